// A Modbus TCP client connection: the socket, and the connection's I/O thread, which gathers
// replies, keeps the reply deadline and raises the notices. Requests are sent from the
// caller's thread.
//
// The thread is a message loop in place of a hidden window fed by asynchronous socket
// notices: poll() waits on the socket, on a doorbell that other threads ring, and until the
// reply deadline; readiness of the socket becomes the socket notice, the deadline the reply
// timer, and each goes through the connection's procedure (MBAPWndProc).
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>

#include "MBGLOBALS.h"
#include "MbapFraming.h"
#include "Transport.h"
#include "WorkerThread.h"

namespace quorlink {

// Messages of the connection's procedure, with the values the window messages had.
constexpr uint32_t kMsgReplyTimer = 0x0113;        // wParam: the timer's id
constexpr uint32_t kMsgDestroy = 0x0400 + 1;       // ends the I/O thread
constexpr uint32_t kMsgSocketNotice = 0x0400 + 2;  // low word of lParam: the event
constexpr uint16_t kSocketRead = 0x01;
constexpr uint16_t kSocketClose = 0x20;

class TcpConnection final : public Transport {
 public:
  // Connects to ip (network byte order) at port within timeoutMs; null on failure.
  static std::unique_ptr<TcpConnection> Open(CONNECTION& slot, uint32_t ip, uint16_t port,
                                             int64_t timeoutMs);
  ~TcpConnection() override;

  bool Start() override;
  // Sends the request stored in the slot: 0 when it went out whole, 268 when not, 272 for a
  // write with no TCP form; on failure the slot is idle again.
  int32_t StartExchange() override;
  void Close() override;
  bool CloseIfInCallback() override;
  bool OnOwnThread() const override { return io_.IsCurrent(); }
  bool Ended() const override { return io_.Ended(); }

  // The connection's procedure: queues the message for the I/O thread, which runs it on its
  // next turn (so a callback that calls it is not re-entered). Returns 0.
  intptr_t Message(uint32_t msg, uintptr_t wParam, intptr_t lParam);

 private:
  struct Queued {
    uint32_t msg;
    uintptr_t wParam;
    intptr_t lParam;
  };
  // The traffic of an exchange that a reply has ended, announced once the exchange's lock is
  // let go: the callback may send the next request.
  struct Completion {
    int32_t start;
    int32_t count;
  };

  TcpConnection(CONNECTION& slot, int socket, int doorbell);

  void RingDoorbell();

  // tcp_connection.cpp: the thread and its messages.
  void MBAP_Proc();
  int WaitMs();
  uint32_t DueTimer();
  void TakeQueued();
  void Dispatch(uint32_t msg, uintptr_t wParam, intptr_t lParam);
  void ConnectionLost();

  // tcp_exchange.cpp: one request, its reply and its deadline.
  int32_t SendRequest();
  int32_t EndUnsent(int32_t status);
  void ProcessTCPMsg(uint16_t event);
  std::optional<Completion> TakeGathered(bool& lost);
  void ProcessTimerMsg(uintptr_t timerId);
  bool ProcessSvrResponse(int length);
  void PlanSpin();
  bool Resynchronise();

  // The server is given this long beyond the slot's time-out to answer.
  static constexpr int kReplyGraceMs = 500;
  // A caller that polls back to back sends its next request as soon as the notice reaches
  // it, and the reply follows within tens of microseconds: for this long after such an
  // exchange ends the thread looks at the socket without sleeping, so that reply is taken
  // without a wake-up. Only after back-to-back polls and bounded, so an idle or slowly polled
  // link costs no processor time and a slow server at most this much an exchange.
  static constexpr auto kNextReplySpin = std::chrono::microseconds(50);

  CONNECTION& slot_;
  int SvrSock;
  const int doorbell_;  // eventfd
  std::atomic<bool> stop_{false};

  // Messages for the I/O thread.
  std::mutex queueMutex_;
  std::deque<Queued> queue_;

  // The exchange: armed by the thread that sends the request, ended by the I/O thread.
  std::mutex exchangeMutex_;
  uint16_t TransactionId = 0;
  uint32_t TimerId = 0;  // the armed reply deadline's id, 0 when no reply is awaited
  uint32_t lastTimerId_ = 0;
  std::chrono::steady_clock::time_point deadline_;
  // When the I/O thread's wait ends at the latest. A request whose deadline is no earlier needs
  // no doorbell: the thread looks at the deadline again when it wakes.
  std::chrono::steady_clock::time_point ioWakeBy_ = std::chrono::steady_clock::time_point::max();
  int32_t TcpMsgStart = 0;
  int32_t TcpMsgLen = 0;
  // When the request outstanding went out and when the last reply came: a request sent
  // within the spin after the reply before it is one of back-to-back polls.
  std::chrono::steady_clock::time_point sentAt_{};
  std::chrono::steady_clock::time_point lastReplyAt_{};
  // Until when the I/O thread looks at the socket without sleeping; its own.
  std::chrono::steady_clock::time_point spinUntil_{};
  // Gathered by the I/O thread, under exchangeMutex_ as what it ends depends on them.
  uint8_t pTcpBuf[kTcpBufSize]{};
  int TcpIndex = 0;

  WorkerThread io_;  // last: the thread ends before the members it uses go
};

}  // namespace quorlink
