// An independent Modbus TCP server: libmodbus serving a register map on 127.0.0.1 at a port
// the kernel picks, to one client at a time.
#pragma once

#include <modbus/modbus.h>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

class ModbusTcpServer {
 public:
  static constexpr int kItems = 200;

  // Holding register i starts as 1000 + i, input register i as 2000 + i, coil and discrete
  // input i as i % 3 == 0.
  ModbusTcpServer();
  ~ModbusTcpServer();
  ModbusTcpServer(const ModbusTcpServer&) = delete;
  ModbusTcpServer& operator=(const ModbusTcpServer&) = delete;

  uint16_t port() const { return port_; }
  uint16_t HoldingRegister(int index);
  uint8_t Coil(int index);
  // Every request received so far, whole, MBAP header included.
  std::vector<std::vector<uint8_t>> Requests();

 private:
  void Serve();
  void ServeClient();

  modbus_t* ctx_ = nullptr;
  modbus_mapping_t* map_ = nullptr;
  int listener_ = -1;
  uint16_t port_ = 0;
  std::mutex mutex_;
  std::vector<std::vector<uint8_t>> requests_;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};
