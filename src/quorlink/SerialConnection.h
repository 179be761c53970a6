// A connection over a serial port: the port, and the worker thread that runs each exchange.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "AutoResetEvent.h"
#include "MBGLOBALS.h"
#include "SerialPort.h"
#include "Transport.h"
#include "WorkerThread.h"

namespace quorlink {

class SerialConnection final : public Transport {
 public:
  // Opens and sets up the port of COM port portNo; null on failure.
  static std::unique_ptr<SerialConnection> Open(CONNECTION& slot, int portNo,
                                                const SERIALCONFIG& cfg);
  ~SerialConnection() override;

  bool Start() override;
  int32_t StartExchange() override;
  void Close() override;
  bool CloseIfInCallback() override;
  bool OnOwnThread() const override { return worker_.IsCurrent(); }
  bool Ended() const override { return worker_.Ended(); }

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
  // Ends the worker from another thread and waits for it.
  void StopWorker();

  CONNECTION& slot_;
  std::unique_ptr<SerialPort> port_;
  uint8_t charTimeOut_;
  AutoResetEvent ThreadEnable;
  // The worker's own end: the slot may serve another connection before the worker has seen it.
  std::atomic<bool> IsClosing{false};
  WorkerThread worker_;
};

}  // namespace quorlink
