#include <stdexcept>

#include "ModbusSlave.h"

ModbusSlave::ModbusSlave(const std::string& device, int slaveId,
                         std::chrono::milliseconds turnaround)
    : turnaround_(turnaround) {
  ctx_ = modbus_new_rtu(device.c_str(), 9600, 'N', 8, 1);
  if (!ctx_) throw std::runtime_error("modbus_new_rtu failed");
  modbus_set_slave(ctx_, slaveId);
  if (modbus_connect(ctx_) != 0) throw std::runtime_error("modbus_connect failed");
  // A short wait for each request lets the slave notice that it should stop.
  modbus_set_indication_timeout(ctx_, 0, 100000);
  map_ = modbus_mapping_new(kItems, kItems, kItems, kItems);
  for (int i = 0; i < kItems; ++i) {
    map_->tab_registers[i] = static_cast<uint16_t>(1000 + i);
    map_->tab_input_registers[i] = static_cast<uint16_t>(2000 + i);
    map_->tab_bits[i] = i % 3 == 0;
    map_->tab_input_bits[i] = i % 3 == 0;
  }
  thread_ = std::thread(&ModbusSlave::Serve, this);
}

ModbusSlave::~ModbusSlave() {
  stop_ = true;
  thread_.join();
  modbus_mapping_free(map_);
  modbus_close(ctx_);
  modbus_free(ctx_);
}

uint16_t ModbusSlave::HoldingRegister(int index) {
  std::lock_guard lock(mapMutex_);
  return map_->tab_registers[index];
}

uint8_t ModbusSlave::Coil(int index) {
  std::lock_guard lock(mapMutex_);
  return map_->tab_bits[index];
}

void ModbusSlave::Serve() {
  uint8_t request[MODBUS_RTU_MAX_ADU_LENGTH];
  while (!stop_) {
    const int length = modbus_receive(ctx_, request);
    if (length <= 0) continue;
    std::this_thread::sleep_for(turnaround_);
    std::lock_guard lock(mapMutex_);
    modbus_reply(ctx_, request, length, map_);
  }
}
