// The register map the libmodbus peers serve: known starting values that tests read back, and
// the lock that keeps a test's reads apart from the peer thread's replies.
#pragma once

#include <modbus/modbus.h>

#include <cstdint>
#include <mutex>

class PeerRegisterMap {
 public:
  static constexpr int kItems = 200;

  // Holding register i starts as 1000 + i, input register i as 2000 + i, coil and discrete
  // input i as i % 3 == 0. The holding registers may start at another register number than 0
  // (instruments that keep their data high in the map); their index i counts from there.
  explicit PeerRegisterMap(int holdingStart = 0);
  ~PeerRegisterMap();
  PeerRegisterMap(const PeerRegisterMap&) = delete;
  PeerRegisterMap& operator=(const PeerRegisterMap&) = delete;

  uint16_t HoldingRegister(int index);
  // Presets what the instrument reads, for the replies that follow.
  void SetHoldingRegister(int index, uint16_t value);
  void SetInputRegister(int index, uint16_t value);
  uint8_t Coil(int index);
  // Answers a request from the map, as the peer's thread does for each one received.
  void Reply(modbus_t* ctx, const uint8_t* request, int length);

 private:
  modbus_mapping_t* map_ = nullptr;
  std::mutex mutex_;
};
