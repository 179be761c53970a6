/*
 * Holds the libmodbus tables that the test slaves answer from. One mutex covers the accessors and
 * Reply, since a serving thread may answer while a test reads or changes items. Accessor indexes
 * count from 0 within a table, whatever start address the holding registers have on the wire.
 */
#include <stdexcept>

#include "PeerRegisterMap.h"

PeerRegisterMap::PeerRegisterMap(int holdingStart) {
  map_ = modbus_mapping_new_start_address(0, kItems, 0, kItems, holdingStart, kItems, 0, kItems);
  if (!map_) throw std::runtime_error("modbus_mapping_new failed");
  // Item 5 holds 1005 and 2005; bits 0, 3, 6 and so on are set.
  for (int i = 0; i < kItems; ++i) {
    map_->tab_registers[i] = static_cast<uint16_t>(1000 + i);
    map_->tab_input_registers[i] = static_cast<uint16_t>(2000 + i);
    map_->tab_bits[i] = i % 3 == 0;
    map_->tab_input_bits[i] = i % 3 == 0;
  }
}

PeerRegisterMap::~PeerRegisterMap() { modbus_mapping_free(map_); }

uint16_t PeerRegisterMap::HoldingRegister(int index) {
  std::lock_guard lock(mutex_);
  return map_->tab_registers[index];
}

void PeerRegisterMap::SetHoldingRegister(int index, uint16_t value) {
  std::lock_guard lock(mutex_);
  map_->tab_registers[index] = value;
}

void PeerRegisterMap::SetInputRegister(int index, uint16_t value) {
  std::lock_guard lock(mutex_);
  map_->tab_input_registers[index] = value;
}

uint8_t PeerRegisterMap::Coil(int index) {
  std::lock_guard lock(mutex_);
  return map_->tab_bits[index];
}

void PeerRegisterMap::Reply(modbus_t* ctx, const uint8_t* request, int length) {
  // A write request changes map_ inside modbus_reply, so the lock spans the call.
  std::lock_guard lock(mutex_);
  modbus_reply(ctx, request, length, map_);
}
