// An independent Modbus RTU slave: libmodbus serving a register map on a serial device.
#pragma once

#include <modbus/modbus.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

class ModbusSlave {
 public:
  static constexpr int kItems = 200;

  // Serves slave slaveId on device until destroyed, answering each request after the
  // turnaround pause that a half-duplex line asks of a slave. Holding register i starts as
  // 1000 + i, input register i as 2000 + i, coil and discrete input i as i % 3 == 0.
  ModbusSlave(const std::string& device, int slaveId,
              std::chrono::milliseconds turnaround = std::chrono::milliseconds(5));
  ~ModbusSlave();
  ModbusSlave(const ModbusSlave&) = delete;
  ModbusSlave& operator=(const ModbusSlave&) = delete;

  uint16_t HoldingRegister(int index);
  uint8_t Coil(int index);

 private:
  void Serve();

  modbus_t* ctx_ = nullptr;
  modbus_mapping_t* map_ = nullptr;
  std::chrono::milliseconds turnaround_;
  std::mutex mapMutex_;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};
