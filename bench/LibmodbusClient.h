#pragma once

// libmodbus as the round trips' other client: it reads the same registers of the same slave on
// a context the caller made for its line, connected here and closed and freed when it goes.
#include <modbus/modbus.h>

#include <cstdint>

#include "QuorlinkPolling.h"

struct LibmodbusClient {
  explicit LibmodbusClient(modbus_t* made) : ctx(made) {
    modbus_set_slave(ctx, kRoundTripSlave);
    connected = modbus_connect(ctx) == 0;
  }
  ~LibmodbusClient() {
    if (connected) modbus_close(ctx);
    modbus_free(ctx);
  }
  LibmodbusClient(const LibmodbusClient&) = delete;
  LibmodbusClient& operator=(const LibmodbusClient&) = delete;

  bool Read() {
    return modbus_read_registers(ctx, 0, kRoundTripRegisters, values) == kRoundTripRegisters;
  }

  modbus_t* ctx;
  bool connected = false;
  uint16_t values[kRoundTripRegisters]{};
};
