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

std::optional<std::uint64_t> BytesWaitingOnSocket(int socket)
{
    int unread = 0;
    if (ioctl(socket, SIOCINQ, &unread) != 0 || unread < 0)
        return std::nullopt;
    return static_cast<std::uint64_t>(unread);
}

std::optional<std::uint64_t> BytesReadFromSocket(int socket)
{
    // What waits unread is asked first: what arrives between the two questions then counts as read, and the
    // difference cannot fall below zero.
    const auto waiting = BytesWaitingOnSocket(socket);
    tcp_info info{};
    socklen_t size = sizeof info;
    if (!waiting || getsockopt(socket, IPPROTO_TCP, TCP_INFO, &info, &size) != 0 ||
        size < offsetof(tcp_info, tcpi_bytes_received) + sizeof info.tcpi_bytes_received)
        return std::nullopt;
    return info.tcpi_bytes_received > *waiting ? info.tcpi_bytes_received - *waiting : 0;
}

} // namespace corvane
