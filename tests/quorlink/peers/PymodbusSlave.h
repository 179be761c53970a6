// A second independent Modbus slave: pymodbus serving, on a serial device, the register map
// that the libmodbus peers serve, in RTU or ASCII framing. It runs as a Python process.
#pragma once

#include <sys/types.h>

#include <string>

class PymodbusSlave {
 public:
  enum class Framing { Rtu, Ascii };

  // Starts serving slave slaveId on device; throws when the slave does not come up.
  PymodbusSlave(const std::string& device, Framing framing, int slaveId);
  ~PymodbusSlave();
  PymodbusSlave(const PymodbusSlave&) = delete;
  PymodbusSlave& operator=(const PymodbusSlave&) = delete;

 private:
  pid_t pid_ = -1;
};
