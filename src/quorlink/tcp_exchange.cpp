// One Modbus TCP exchange: the caller's thread sends the request with its reply deadline
// armed first, and the deadline belongs to that transaction alone, so whichever of reply and
// deadline comes first ends the exchange on the I/O thread and the other finds nothing left
// to end. The notice is raised with no lock held: its callback may send the next request.
#include <sys/socket.h>

#include <cerrno>
#include <cstring>

#include "CompletionNotice.h"
#include "TcpConnection.h"

namespace quorlink {

namespace {

bool WouldBlock(int error) { return error == EAGAIN || error == EWOULDBLOCK || error == EINTR; }

}  // namespace

int32_t TcpConnection::EndUnsent(int32_t status) {
  slot_.DoTransparent.store(0, std::memory_order_release);
  slot_.PollInProgress.store(0, std::memory_order_release);
  return status;
}

int32_t TcpConnection::SendRequest() {
  uint8_t frame[kTcpBufSize];
  std::unique_lock lock(exchangeMutex_);
  const uint16_t id = static_cast<uint16_t>(TransactionId + 1);
  const MbapRequest request =
      slot_.DoTransparent.load(std::memory_order_acquire)
          ? FormatCustomMBAP(slot_.TransparentBuf, slot_.TransparentOut, id, frame)
          : FormatMBAP(FrameJob{slot_.OutMsg, slot_.Protocol, slot_.pBuf.get()}, id, frame);
  if (request.status != MB_OK) {
    lock.unlock();
    return EndUnsent(request.status);
  }

  TransactionId = id;
  if (++lastTimerId_ == 0) ++lastTimerId_;  // 0 stands for no deadline
  TimerId = lastTimerId_;
  sentAt_ = std::chrono::steady_clock::now();
  deadline_ = sentAt_ + std::chrono::milliseconds(int64_t{slot_.TimeOut} + kReplyGraceMs);
  const ssize_t sent = send(SvrSock, frame, request.length, MSG_NOSIGNAL | MSG_DONTWAIT);
  const int count = sent > 0 ? static_cast<int>(sent) : 0;
  TcpMsgStart = slot_.DebugIn.load(std::memory_order_relaxed);
  LogTraffic(slot_, frame, count, false);
  TcpMsgLen = count;
  if (count == request.length) {
    // A thread that would sleep past the new deadline is woken to wait for it instead.
    const bool wake = ioWakeBy_ > deadline_;
    lock.unlock();
    if (wake) RingDoorbell();
    return MB_OK;
  }
  TimerId = 0;
  lock.unlock();
  return EndUnsent(MB_SEND_FAILED);
}

void TcpConnection::ProcessTCPMsg(uint16_t event) {
  if (event & kSocketClose) {
    ConnectionLost();
    return;
  }
  if (!(event & kSocketRead)) return;
  bool lost = false;
  std::optional<Completion> completion;
  {
    std::lock_guard lock(exchangeMutex_);
    const ssize_t got = recv(SvrSock, pTcpBuf + TcpIndex, kTcpBufSize - TcpIndex, MSG_DONTWAIT);
    if (got == 0 || (got < 0 && !WouldBlock(errno))) {
      lost = true;
    } else if (got > 0) {
      LogTraffic(slot_, pTcpBuf + TcpIndex, static_cast<int>(got), true);
      TcpMsgLen += static_cast<int32_t>(got);
      TcpIndex += static_cast<int>(got);
      completion = TakeGathered(lost);
      if (completion) PlanSpin();
    }
  }
  if (completion) RaiseCompletion(slot_, completion->start, completion->count);
  if (lost && !stop_.load(std::memory_order_acquire)) ConnectionLost();
}

// A reply has ended the exchange. When its request followed the reply before it within the
// spin, the caller is polling back to back and the thread spins for the next reply too; a
// caller that polls now and then costs no spinning.
void TcpConnection::PlanSpin() {
  const auto now = std::chrono::steady_clock::now();
  spinUntil_ = sentAt_ - lastReplyAt_ < kNextReplySpin ? now + kNextReplySpin
                                                       : std::chrono::steady_clock::time_point{};
  lastReplyAt_ = now;
}

// Handles every complete message gathered. Bytes beyond a message are the start of the next:
// a late reply and the reply awaited can come in one read, and the second must not be lost.
// Only one message can end the exchange; what follows it is dropped by its transaction.
std::optional<TcpConnection::Completion> TcpConnection::TakeGathered(bool& lost) {
  std::optional<Completion> completion;
  while (TcpIndex >= kMbapPrefix) {
    const int length = MbapMessageLength(pTcpBuf);
    if (length == 0) {
      lost = !Resynchronise();
      break;
    }
    if (TcpIndex < length) break;
    const bool accepted = ProcessSvrResponse(length);
    TcpIndex -= length;
    std::memmove(pTcpBuf, pTcpBuf + length, TcpIndex);
    if (!accepted) continue;
    TimerId = 0;
    completion = Completion{TcpMsgStart, TcpMsgLen};
  }
  return completion;
}

// A header whose length cannot be trusted leaves no way to find where the next message
// starts: what was gathered and what is already queued are dropped, the exchange is left to
// its deadline, and gathering starts afresh with the next bytes that arrive. False when the
// connection turns out to be gone.
bool TcpConnection::Resynchronise() {
  TcpIndex = 0;
  for (;;) {
    const ssize_t got = recv(SvrSock, pTcpBuf, kTcpBufSize, MSG_DONTWAIT);
    if (got > 0) {
      LogTraffic(slot_, pTcpBuf, static_cast<int>(got), true);
      TcpMsgLen += static_cast<int32_t>(got);
      continue;
    }
    return got < 0 && WouldBlock(errno);
  }
}

bool TcpConnection::ProcessSvrResponse(int length) {
  // Only the reply to the request outstanding ends it; a late reply to an exchange that
  // already ended by its deadline is dropped.
  if (TimerId == 0 || MbapTransactionId(pTcpBuf) != TransactionId) return false;
  if (slot_.DoTransparent.load(std::memory_order_acquire)) {
    // Unit identifier and protocol data unit, all of it gathered: the header was checked.
    const int held = length - kMbapPrefix;
    std::memcpy(slot_.TransparentBuf, pTcpBuf + kMbapPrefix, held);
    slot_.TransparentIn = held;
    return true;
  }
  slot_.Exception =
      InterpretMBAP(FrameJob{slot_.OutMsg, slot_.Protocol, slot_.pBuf.get()}, pTcpBuf, length);
  return true;
}

void TcpConnection::ProcessTimerMsg(uintptr_t timerId) {
  {
    std::lock_guard lock(exchangeMutex_);
    if (TimerId == 0 || timerId != TimerId) return;
    TimerId = 0;
  }
  slot_.TransparentIn = 0;
  slot_.Exception = MB_NO_REPLY;
  RaiseCompletion(slot_, 0, 0);
}

}  // namespace quorlink
