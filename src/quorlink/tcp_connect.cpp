// A non-blocking connect bounded by a deadline: the system's own connect may wait minutes for
// a server that drops the handshake, and the caller is the program's interface thread.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <limits>

#include "TcpConnect.h"

namespace quorlink {

namespace {

using Clock = std::chrono::steady_clock;

// Waits until the connect in progress has finished; false when the deadline passed first.
bool WaitConnected(int fd, Clock::time_point deadline) {
  for (;;) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) return false;
    pollfd pfd{fd, POLLOUT, 0};
    const int wait =
        static_cast<int>(std::min<int64_t>(left.count(), std::numeric_limits<int>::max()));
    const int ready = poll(&pfd, 1, wait);
    if (ready > 0) break;
    if (ready < 0 && errno != EINTR) return false;
  }
  int error = 0;
  socklen_t size = sizeof error;
  return getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
}

}  // namespace

int ConnectWithin(uint32_t ip, uint16_t port, int64_t timeoutMs) {
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  const int fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  address.sin_addr.s_addr = ip;
  if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) return fd;
  if (errno == EINPROGRESS && WaitConnected(fd, deadline)) return fd;
  close(fd);
  return -1;
}

}  // namespace quorlink
