// A slave whose every reply to a register read carries new values, so that a reader can tell
// a whole reply from one torn between two: in reply k, register i holds k * 1000 + i (modulo
// 64000). It answers RTU or ASCII requests on a pseudo-terminal, or Modbus TCP requests from
// each client of a TCP peer in turn, at once and from its own thread.
#pragma once

#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

#include "PtyPeer.h"
#include "TcpPeer.h"

class CountingSlave {
 public:
  static constexpr uint8_t kSlave = 1;

  enum class Framing { Rtu, Ascii };

  explicit CountingSlave(PtyPeer& line, Framing framing = Framing::Rtu);
  explicit CountingSlave(TcpPeer& server);
  ~CountingSlave();
  CountingSlave(const CountingSlave&) = delete;
  CountingSlave& operator=(const CountingSlave&) = delete;

  // True when values are the registers of one reply.
  static bool IsOneReply(const uint16_t* values, int count);
  // The RTU request for count registers from register 1, which both framings answer.
  static std::vector<uint8_t> ReadRequest(int count);

 private:
  void ServeRtu(PtyPeer& line);
  void ServeAscii(PtyPeer& line);
  void ServeClients(TcpPeer& server);
  // Slave, function, byte count and the registers of the next reply.
  std::vector<uint8_t> NextReply(int count);

  std::atomic<bool> stop_{false};
  uint32_t replies_ = 0;
  std::thread thread_;
};
