// The far end of a Modbus TCP connection in a test: a server on 127.0.0.1 at a port the
// kernel picks, whose one client the test reads and writes byte by byte.
#pragma once

#include <cstdint>
#include <vector>

class TcpPeer {
 public:
  TcpPeer();
  ~TcpPeer();
  TcpPeer(const TcpPeer&) = delete;
  TcpPeer& operator=(const TcpPeer&) = delete;

  uint16_t port() const { return port_; }

  // Takes the client that connected; false when none came within waitMs.
  bool Accept(int waitMs = 5000);
  // Reads count bytes, waiting at most waitMs in all; returns what came.
  std::vector<uint8_t> Read(size_t count, int waitMs = 3000);
  // Writes bytes as one segment (no coalescing with the next write).
  void Write(const std::vector<uint8_t>& bytes);
  // Closes the client's connection.
  void Hang();
  // True once the client has closed its end (the next read sees the end of the stream).
  bool ClientClosed(int waitMs = 3000);

 private:
  int listener_ = -1;
  int client_ = -1;
  uint16_t port_ = 0;
};

// The IPv4 loopback address as the driver library takes it (network byte order).
uint32_t Loopback();
