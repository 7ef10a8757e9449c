#include "paper/socket_reading.h"

// The kernel's own record of a connection, which has more than that of the C library. The two cannot be
// included together, so this file includes no header of libcups.
#include <linux/sockios.h>
#include <linux/tcp.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/socket.h>

#include <cstddef>

namespace corvane {

std::optional<std::uint64_t> BytesReadFromSocket(int socket)
{
    tcp_info info{};
    socklen_t size = sizeof info;
    int unread = 0;
    // What arrives between the two questions counts as unread; what is read then, as read.
    if (getsockopt(socket, IPPROTO_TCP, TCP_INFO, &info, &size) != 0 ||
        size < offsetof(tcp_info, tcpi_bytes_received) + sizeof info.tcpi_bytes_received ||
        ioctl(socket, SIOCINQ, &unread) != 0)
        return std::nullopt;
    return info.tcpi_bytes_received - static_cast<std::uint64_t>(unread);
}

} // namespace corvane
