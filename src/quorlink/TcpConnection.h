// A Modbus TCP client connection: the socket, and the connection's I/O thread, which alone
// sends requests, gathers replies, keeps the reply deadline and raises the notices.
//
// The thread is a message loop in place of a hidden window fed by asynchronous socket
// notices: poll() waits on the socket, on a doorbell that other threads ring, and until the
// reply deadline; readiness of the socket becomes the socket notice, the deadline the reply
// timer, and each goes through the connection's procedure (MBAPWndProc).
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include "MBGLOBALS.h"
#include "MbapFraming.h"
#include "Transport.h"

namespace quorlink {

// Messages of the connection's procedure, with the values the window messages had.
constexpr uint32_t kMsgReplyTimer = 0x0113;       // wParam: the timer's id
constexpr uint32_t kMsgDestroy = 0x0400 + 1;      // ends the I/O thread
constexpr uint32_t kMsgSocketNotice = 0x0400 + 2;  // low word of lParam: the event
constexpr uint16_t kSocketRead = 0x01;
constexpr uint16_t kSocketClose = 0x20;

class TcpConnection final : public Transport {
 public:
  // Connects to ip (network byte order) at port within timeoutMs; null on failure.
  static std::unique_ptr<TcpConnection> Open(CONNECTION& slot, uint32_t ip, uint16_t port,
                                             int64_t timeoutMs);
  ~TcpConnection() override;

  // Starts the I/O thread; false when it cannot be started.
  bool Start();
  // Sends the request stored in the slot on the I/O thread: 0 when it went out whole, 268
  // when not, 272 for a write with no TCP form; on failure the slot is idle again.
  int32_t StartExchange() override;
  // Ends the I/O thread and closes the socket; the caller then releases the slot.
  void Close() override;

  // The connection's procedure: runs the message at once on the I/O thread, queues it for
  // the I/O thread from any other. Returns 0.
  intptr_t Message(uint32_t msg, uintptr_t wParam, intptr_t lParam);

 private:
  struct Queued {
    uint32_t msg;
    uintptr_t wParam;
    intptr_t lParam;
  };

  TcpConnection(CONNECTION& slot, int socket, int doorbell);

  bool OnIoThread() const { return std::this_thread::get_id() == io_.get_id(); }
  void RingDoorbell();

  // tcp_connection.cpp: the thread and its messages.
  void MBAP_Proc();
  int WaitMs() const;
  void TakeQueued();
  void Dispatch(uint32_t msg, uintptr_t wParam, intptr_t lParam);
  void ConnectionLost();

  // tcp_exchange.cpp: one request, its reply and its deadline.
  int32_t SendRequest();
  int32_t EndUnsent(int32_t status);
  void ProcessTCPMsg(uint16_t event);
  void TakeGathered();
  void ProcessTimerMsg(uintptr_t timerId);
  bool ProcessSvrResponse(int length);
  void Resynchronise();

  CONNECTION& slot_;
  int SvrSock;
  const int doorbell_;  // eventfd
  std::thread io_;
  std::atomic<bool> stop_{false};
  // Set once by whichever ends the connection first: the caller's close, or the server's.
  std::atomic<bool> ending_{false};

  // Handed between the caller's thread and the I/O thread under mutex_.
  std::mutex mutex_;
  std::condition_variable handed_;
  std::deque<Queued> queue_;
  bool requestWaiting_ = false;
  bool ended_ = false;
  int32_t sendStatus_ = MB_OK;

  // The I/O thread's own.
  uint16_t TransactionId = 0;
  uint32_t TimerId = 0;  // the armed reply deadline's id, 0 when no reply is awaited
  uint32_t lastTimerId_ = 0;
  std::chrono::steady_clock::time_point deadline_;
  uint8_t pTcpBuf[kTcpBufSize]{};
  int TcpIndex = 0;
  int32_t TcpMsgStart = 0;
  int32_t TcpMsgLen = 0;
};

}  // namespace quorlink
