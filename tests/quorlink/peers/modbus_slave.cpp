/*
 * Serves the register map over RTU with libmodbus from its own thread, which waits for a request,
 * pauses for the turnaround time, then answers from the map or with an exception.
 */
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
  thread_ = std::thread(&ModbusSlave::Serve, this);
}

ModbusSlave::~ModbusSlave() {
  stop_ = true;
  // The thread uses ctx_ until it returns, so the join comes before the close and free.
  thread_.join();
  modbus_close(ctx_);
  modbus_free(ctx_);
}

void ModbusSlave::Serve() {
  uint8_t request[MODBUS_RTU_MAX_ADU_LENGTH];
  while (!stop_) {
    const int length = modbus_receive(ctx_, request);
    // A silent slave still takes the request off the line, so it is not answered later.
    if (length <= 0 || silent_) continue;
    std::this_thread::sleep_for(turnaround_);
    if (refusing_) {
      modbus_reply_exception(ctx_, request, MODBUS_EXCEPTION_SLAVE_OR_SERVER_FAILURE);
      continue;
    }
    map_.Reply(ctx_, request, length);
  }
}
