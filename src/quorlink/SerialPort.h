// A serial device opened for one connection: termios line settings, RTS, and reads and
// writes bounded by millisecond deadlines (poll(), not VTIME's tenths of seconds).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "MODBUSM.h"

namespace quorlink {

class SerialPort {
 public:
  // Opens the device for this process alone (TIOCEXCL and an flock() that also stops root);
  // null when it is missing, not a terminal, or open already.
  static std::unique_ptr<SerialPort> OpenExclusive(const std::string& path);
  ~SerialPort();
  SerialPort(const SerialPort&) = delete;
  SerialPort& operator=(const SerialPort&) = delete;

  // Raw binary line with the baud rate, framing, parity checking and CTS flow control of
  // cfg; false when the settings are refused.
  bool Configure(const SERIALCONFIG& cfg);

  // RTS under program control; pseudo-terminals have no modem lines, which is harmless.
  void SetRts(bool raised);

  // Writes until every byte is accepted or timeoutMs passes; returns the bytes written.
  int Write(const uint8_t* bytes, int count, int timeoutMs);
  // Returns once the bytes written have left the port.
  void WaitUntilSent();
  // Drops what has been received and not yet read.
  void DiscardInput();
  // Drops both queues; a worker waiting for its bytes to leave is released.
  void DiscardAll();

  // Reads up to count bytes; stops when all have come, when totalMs has passed, or when
  // gapMs (0: no limit) passes after a byte without another. Returns the bytes read.
  int Read(uint8_t* bytes, int count, int totalMs, int gapMs);

 private:
  explicit SerialPort(int fd) : fd_(fd) {}
  // Waits for input until the deadline (steady clock, ms); false when none came.
  bool WaitReadable(int64_t deadlineMs);
  int fd_;
};

}  // namespace quorlink
