/*
 * Opens a loopback listener and exchanges bytes with one accepted client at a time. Accept stores
 * the client, Read and Write use it, and Hang closes it; Hang must come before another Accept,
 * which replaces the descriptor. Reads wait with poll, so a quiet client costs no more than the
 * given time.
 */
#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

#include "TcpPeer.h"

uint32_t Loopback() { return htonl(INADDR_LOOPBACK); }

TcpPeer::TcpPeer() {
  listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (listener_ < 0) throw std::runtime_error("socket failed");
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = Loopback();
  // Port 0 leaves the choice to the kernel; getsockname below reads it back.
  address.sin_port = 0;
  socklen_t size = sizeof address;
  if (bind(listener_, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
      listen(listener_, 4) != 0 ||
      getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) != 0)
    throw std::runtime_error("listen on 127.0.0.1 failed");
  port_ = ntohs(address.sin_port);
}

TcpPeer::~TcpPeer() {
  Hang();
  close(listener_);
}

bool TcpPeer::Accept(int waitMs) {
  pollfd pfd{listener_, POLLIN, 0};
  if (poll(&pfd, 1, waitMs) <= 0) return false;
  client_ = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
  if (client_ < 0) return false;
  const int on = 1;
  setsockopt(client_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  return true;
}

std::vector<uint8_t> TcpPeer::Read(size_t count, int waitMs) {
  std::vector<uint8_t> bytes;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
  while (bytes.size() < count) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    // Without a client the descriptor is -1, which poll ignores: the wait runs out and the result
    // is empty.
    pollfd pfd{client_, POLLIN, 0};
    if (poll(&pfd, 1, static_cast<int>(left.count())) <= 0) break;
    uint8_t buffer[1024];
    const size_t want = std::min(sizeof buffer, count - bytes.size());
    const ssize_t n = recv(client_, buffer, want, 0);
    if (n <= 0) break;
    bytes.insert(bytes.end(), buffer, buffer + n);
  }
  return bytes;
}

void TcpPeer::Write(const std::vector<uint8_t>& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    // MSG_NOSIGNAL turns a write to a closed connection into an error return; SIGPIPE would by
    // default end the process.
    const ssize_t n = send(client_, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
    if (n <= 0) throw std::runtime_error("send to client failed");
    done += static_cast<size_t>(n);
  }
}

void TcpPeer::Hang() {
  if (client_ < 0) return;
  close(client_);
  // With -1 a second Hang, such as the destructor's, does nothing.
  client_ = -1;
}

bool TcpPeer::ClientClosed(int waitMs) {
  pollfd pfd{client_, POLLIN, 0};
  if (poll(&pfd, 1, waitMs) <= 0) return false;
  uint8_t byte = 0;
  // MSG_PEEK leaves a waiting byte for Read. While unread data remains the result is false, as 0
  // means the end of the stream.
  return recv(client_, &byte, 1, MSG_PEEK) == 0;
}
