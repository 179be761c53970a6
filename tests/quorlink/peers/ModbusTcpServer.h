// An independent Modbus TCP server: libmodbus serving a register map on this machine, to one
// client at a time.
#pragma once

#include <modbus/modbus.h>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

#include "PeerRegisterMap.h"

class ModbusTcpServer {
 public:
  static constexpr int kItems = PeerRegisterMap::kItems;

  // Serves a PeerRegisterMap (holding registers from holdingStart) at `port`, or at a port
  // the kernel picks when it is 0, on a loopback address. Throws std::runtime_error when the
  // port cannot be bound.
  explicit ModbusTcpServer(uint16_t port = 0, int holdingStart = 0,
                           const char* host = "127.0.0.1");
  ~ModbusTcpServer();
  ModbusTcpServer(const ModbusTcpServer&) = delete;
  ModbusTcpServer& operator=(const ModbusTcpServer&) = delete;

  uint16_t port() const { return port_; }
  uint16_t HoldingRegister(int index) { return map_.HoldingRegister(index); }
  void SetHoldingRegister(int index, uint16_t value) { map_.SetHoldingRegister(index, value); }
  void SetInputRegister(int index, uint16_t value) { map_.SetInputRegister(index, value); }
  uint8_t Coil(int index) { return map_.Coil(index); }
  // Every request received so far, whole, MBAP header included.
  std::vector<std::vector<uint8_t>> Requests();

 private:
  void Serve();
  void ServeClient();

  modbus_t* ctx_ = nullptr;
  PeerRegisterMap map_;
  int listener_ = -1;
  uint16_t port_ = 0;
  std::mutex requestsMutex_;
  std::vector<std::vector<uint8_t>> requests_;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};
