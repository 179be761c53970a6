// Modbus TCP connections: connecting, the I/O thread's message loop, and the ways a
// connection ends (the caller's close from another thread or from a callback, the server's).
#include <poll.h>
#include <sched.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <limits>

#include "CompletionNotice.h"
#include "TcpConnect.h"
#include "TcpConnection.h"

namespace quorlink {

namespace {

constexpr int32_t kConnectionLost = 4;

}  // namespace

std::unique_ptr<TcpConnection> TcpConnection::Open(CONNECTION& slot, uint32_t ip, uint16_t port,
                                                   int64_t timeoutMs) {
  const int doorbell = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  if (doorbell < 0) return nullptr;
  const int socket = ConnectWithin(ip, port, timeoutMs);
  if (socket < 0) {
    close(doorbell);
    return nullptr;
  }
  return std::unique_ptr<TcpConnection>(new TcpConnection(slot, socket, doorbell));
}

TcpConnection::TcpConnection(CONNECTION& slot, int socket, int doorbell)
    : slot_(slot), SvrSock(socket), doorbell_(doorbell) {}

TcpConnection::~TcpConnection() {
  stop_.store(true, std::memory_order_release);
  RingDoorbell();
  io_.Join();
  close(SvrSock);
  close(doorbell_);
}

bool TcpConnection::Start() {
  return io_.Start([this] { MBAP_Proc(); });
}

// From another thread: the I/O thread ends and the caller destroys the connection, closing
// the socket. From a callback on the I/O thread: the server is told at once, and the thread
// ends when the callback returns.
void TcpConnection::Close() {
  stop_.store(true, std::memory_order_release);
  if (OnOwnThread()) {
    shutdown(SvrSock, SHUT_RDWR);
    return;
  }
  RingDoorbell();
  io_.Join();
}

bool TcpConnection::CloseIfInCallback() {
  if (!io_.StopUnlessInCallback(stop_)) return false;
  shutdown(SvrSock, SHUT_RDWR);
  return true;
}

void TcpConnection::RingDoorbell() {
  const uint64_t one = 1;
  // The counter only saturates if the I/O thread stopped reading it, and then it has ended.
  [[maybe_unused]] const ssize_t written = write(doorbell_, &one, sizeof one);
}

intptr_t TcpConnection::Message(uint32_t msg, uintptr_t wParam, intptr_t lParam) {
  if (msg == kMsgReplyTimer) {
    // A timer that is not armed does not fire, even once a later request arms one.
    std::lock_guard lock(exchangeMutex_);
    if (wParam == 0 || wParam != TimerId) return 0;
  }
  {
    std::lock_guard lock(queueMutex_);
    queue_.push_back({msg, wParam, lParam});
  }
  RingDoorbell();
  return 0;
}

int32_t TcpConnection::StartExchange() { return SendRequest(); }

void TcpConnection::Dispatch(uint32_t msg, uintptr_t wParam, intptr_t lParam) {
  switch (msg) {
    case kMsgReplyTimer:
      ProcessTimerMsg(wParam);
      return;
    case kMsgDestroy:
      stop_.store(true, std::memory_order_release);
      return;
    case kMsgSocketNotice:
      ProcessTCPMsg(static_cast<uint16_t>(lParam & 0xFFFF));
      return;
    default:
      return;
  }
}

int TcpConnection::WaitMs() {
  std::lock_guard lock(exchangeMutex_);
  const auto now = std::chrono::steady_clock::now();
  // With no reply awaited the thread still wakes one reply time-out from now: a request sent
  // meanwhile has a later deadline, so it need not ring the doorbell to be timed.
  const auto until = TimerId != 0 ? deadline_
                                  : now + std::chrono::milliseconds(int64_t{slot_.TimeOut} +
                                                                    kReplyGraceMs);
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - now);
  const auto waitMs = std::clamp<int64_t>(left.count(), 0, std::numeric_limits<int>::max());
  ioWakeBy_ = now + std::chrono::milliseconds(waitMs);
  return static_cast<int>(waitMs);
}

// The armed reply timer once its deadline has passed, else 0.
uint32_t TcpConnection::DueTimer() {
  std::lock_guard lock(exchangeMutex_);
  if (TimerId == 0 || std::chrono::steady_clock::now() < deadline_) return 0;
  return TimerId;
}

// Runs the messages other threads queued.
void TcpConnection::TakeQueued() {
  uint64_t rings = 0;
  [[maybe_unused]] const ssize_t got = read(doorbell_, &rings, sizeof rings);
  std::deque<Queued> messages;
  {
    std::lock_guard lock(queueMutex_);
    messages.swap(queue_);
  }
  for (const Queued& m : messages) {
    if (stop_.load(std::memory_order_acquire)) return;
    Dispatch(m.msg, m.wParam, m.lParam);
  }
}

// Every step that can raise a notice is followed by a look at the stop flag: a callback may
// have closed the connection, and then the slot is no longer this connection's.
void TcpConnection::MBAP_Proc() {
  while (!stop_.load(std::memory_order_acquire)) {
    pollfd fds[2] = {{SvrSock, POLLIN, 0}, {doorbell_, POLLIN, 0}};
    const bool spinning = std::chrono::steady_clock::now() < spinUntil_;
    // A caller that the notice woke on this processor runs before the next look.
    if (spinning) sched_yield();
    const int ready = poll(fds, 2, spinning ? 0 : WaitMs());
    if (ready < 0 && errno != EINTR) {
      ConnectionLost();
      return;
    }
    if (fds[1].revents & POLLIN) TakeQueued();
    if (stop_.load(std::memory_order_acquire)) return;
    if (fds[0].revents & POLLIN)
      Dispatch(kMsgSocketNotice, static_cast<uintptr_t>(SvrSock), kSocketRead);
    else if (fds[0].revents & (POLLHUP | POLLERR))
      Dispatch(kMsgSocketNotice, static_cast<uintptr_t>(SvrSock), kSocketClose);
    if (stop_.load(std::memory_order_acquire)) return;
    // While it spins the thread leaves the deadline alone, so as not to contend for the lock
    // with a caller sending its next request: a deadline that passes meanwhile is seen once
    // the spin ends, at most that much later.
    if (spinning) continue;
    if (const uint32_t due = DueTimer()) Dispatch(kMsgReplyTimer, due, 0);
  }
}

// The server closed the connection or it failed: the slot is freed at once, so every later
// call with the handle gives 256, and the loss is announced. A close already under way
// keeps the slot and announces nothing.
void TcpConnection::ConnectionLost() {
  stop_.store(true, std::memory_order_release);
  NoticeTarget target;
  if (!LoseSlot(slot_, *this, target)) return;
  AnnounceConnectionState(target, kConnectionLost);
}

}  // namespace quorlink
