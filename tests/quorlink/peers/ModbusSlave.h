// An independent Modbus RTU slave: libmodbus serving a register map on a serial device.
#pragma once

#include <modbus/modbus.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>
#include <thread>

#include "PeerRegisterMap.h"

class ModbusSlave {
 public:
  static constexpr int kItems = PeerRegisterMap::kItems;

  // Serves slave slaveId on device until destroyed, answering each request after the
  // turnaround pause that a half-duplex line asks of a slave, from a PeerRegisterMap.
  ModbusSlave(const std::string& device, int slaveId,
              std::chrono::milliseconds turnaround = std::chrono::milliseconds(5));
  ~ModbusSlave();
  ModbusSlave(const ModbusSlave&) = delete;
  ModbusSlave& operator=(const ModbusSlave&) = delete;

  uint16_t HoldingRegister(int index) { return map_.HoldingRegister(index); }
  void SetHoldingRegister(int index, uint16_t value) { map_.SetHoldingRegister(index, value); }
  void SetInputRegister(int index, uint16_t value) { map_.SetInputRegister(index, value); }
  uint8_t Coil(int index) { return map_.Coil(index); }
  // A silent slave takes the requests off the line and answers none: the master times out.
  void SetSilent(bool silent) { silent_ = silent; }
  // A refusing slave answers every request with exception 4 (slave device failure).
  void SetRefusing(bool refusing) { refusing_ = refusing; }

 private:
  void Serve();

  modbus_t* ctx_ = nullptr;
  PeerRegisterMap map_;
  std::chrono::milliseconds turnaround_;
  std::atomic<bool> silent_{false};
  std::atomic<bool> refusing_{false};
  std::atomic<bool> stop_{false};
  std::thread thread_;
};
