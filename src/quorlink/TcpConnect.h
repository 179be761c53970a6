// Opening a TCP client socket without blocking the caller beyond a deadline.
#pragma once

#include <cstdint>

namespace quorlink {

// Connects to the IPv4 address ip (network byte order) at port, giving up after timeoutMs;
// returns the connected non-blocking socket, or -1.
int ConnectWithin(uint32_t ip, uint16_t port, int64_t timeoutMs);

}  // namespace quorlink
