// A connection over a serial port: the port, and the worker thread that runs each exchange.
#pragma once

#include <cstdint>
#include <memory>
#include <thread>

#include "AutoResetEvent.h"
#include "MBGLOBALS.h"
#include "SerialPort.h"
#include "Transport.h"

namespace quorlink {

class SerialConnection final : public Transport {
 public:
  // Opens and sets up the port of COM port portNo and starts the worker; null on failure.
  static std::unique_ptr<SerialConnection> Open(CONNECTION& slot, int portNo,
                                                const SERIALCONFIG& cfg);
  ~SerialConnection() override;

  int32_t StartExchange() override;
  void Close() override;

 private:
  SerialConnection(CONNECTION& slot, std::unique_ptr<SerialPort> port, uint8_t charTimeOut);

  void Control_Proc();
  void RunExchange();
  // Sends the frame with RTS raised around it; returns the bytes written.
  int Transmit(const uint8_t* frame, int length);
  // Reads a raw-text reply into TransparentBuf by the rule of the slot's protocol.
  int ReadRawReply();
  // Stores bytes one at a time while each arrives within its time-out.
  int ReadRawBytes(uint8_t* into, int room, int firstTimeoutMs, int nextTimeoutMs);

  CONNECTION& slot_;
  std::unique_ptr<SerialPort> port_;
  uint8_t charTimeOut_;
  AutoResetEvent ThreadEnable;
  std::thread worker_;
};

}  // namespace quorlink
