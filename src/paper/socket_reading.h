// How much of what a connection brought the program has read: for a limit that libcups does not offer.
#pragma once

#include <cstdint>
#include <optional>

namespace corvane {

/// Any thread may ask. While the reader goes on, it may count a little more or less than was read, but it
/// never wraps round below zero. Nothing when the system cannot tell, as for a socket that is not TCP.
std::optional<std::uint64_t> BytesReadFromSocket(int socket);

/// What has arrived and waits to be read; nothing when the system cannot tell.
std::optional<std::uint64_t> BytesWaitingOnSocket(int socket);

} // namespace corvane
