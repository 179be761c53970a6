// Modbus TCP connections: connecting, the I/O thread's message loop, and the two ways a
// connection ends (the caller's close, the server's).
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <limits>
#include <system_error>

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
  if (io_.joinable()) Close();
  if (SvrSock >= 0) close(SvrSock);
  close(doorbell_);
}

bool TcpConnection::Start() {
  try {
    io_ = std::thread(&TcpConnection::MBAP_Proc, this);
  } catch (const std::system_error&) {
    return false;
  }
  return true;
}

void TcpConnection::Close() {
  ending_.store(true, std::memory_order_release);
  Message(kMsgDestroy, 0, 0);
  if (io_.joinable()) io_.join();
  if (SvrSock >= 0) close(SvrSock);
  SvrSock = -1;
}

void TcpConnection::RingDoorbell() {
  const uint64_t one = 1;
  // The counter only saturates if the I/O thread stopped reading it, and then it has ended.
  [[maybe_unused]] const ssize_t written = write(doorbell_, &one, sizeof one);
}

intptr_t TcpConnection::Message(uint32_t msg, uintptr_t wParam, intptr_t lParam) {
  if (OnIoThread()) {
    Dispatch(msg, wParam, lParam);
    return 0;
  }
  {
    std::lock_guard lock(mutex_);
    queue_.push_back({msg, wParam, lParam});
  }
  RingDoorbell();
  return 0;
}

int32_t TcpConnection::StartExchange() {
  // A completion callback may start the next request from the I/O thread itself.
  if (OnIoThread()) return SendRequest();
  std::unique_lock lock(mutex_);
  requestWaiting_ = true;
  RingDoorbell();
  handed_.wait(lock, [this] { return !requestWaiting_ || ended_; });
  if (!requestWaiting_) return sendStatus_;
  requestWaiting_ = false;
  return EndUnsent(MB_SEND_FAILED);
}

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

int TcpConnection::WaitMs() const {
  if (TimerId == 0) return -1;
  const auto left =
      std::chrono::ceil<std::chrono::milliseconds>(deadline_ - std::chrono::steady_clock::now());
  return static_cast<int>(std::clamp<int64_t>(left.count(), 0, std::numeric_limits<int>::max()));
}

// Runs the messages other threads queued, then the request a caller waits to have sent.
void TcpConnection::TakeQueued() {
  uint64_t rings = 0;
  [[maybe_unused]] const ssize_t got = read(doorbell_, &rings, sizeof rings);
  std::deque<Queued> messages;
  {
    std::lock_guard lock(mutex_);
    messages.swap(queue_);
  }
  for (const Queued& m : messages) Dispatch(m.msg, m.wParam, m.lParam);
  std::unique_lock lock(mutex_);
  if (!requestWaiting_ || stop_.load(std::memory_order_acquire)) return;
  lock.unlock();
  const int32_t status = SendRequest();
  lock.lock();
  sendStatus_ = status;
  requestWaiting_ = false;
  lock.unlock();
  handed_.notify_all();
}

void TcpConnection::MBAP_Proc() {
  while (!stop_.load(std::memory_order_acquire)) {
    pollfd fds[2] = {{SvrSock, POLLIN, 0}, {doorbell_, POLLIN, 0}};
    const int ready = poll(fds, 2, WaitMs());
    if (ready < 0 && errno != EINTR) {
      ConnectionLost();
      break;
    }
    if (fds[1].revents & POLLIN) TakeQueued();
    if (stop_.load(std::memory_order_acquire)) break;
    if (fds[0].revents & POLLIN)
      Dispatch(kMsgSocketNotice, static_cast<uintptr_t>(SvrSock), kSocketRead);
    else if (fds[0].revents & (POLLHUP | POLLERR))
      Dispatch(kMsgSocketNotice, static_cast<uintptr_t>(SvrSock), kSocketClose);
    // A lost connection raises no completion notice: its slot is already free.
    if (stop_.load(std::memory_order_acquire)) break;
    if (TimerId != 0 && WaitMs() == 0) Dispatch(kMsgReplyTimer, TimerId, 0);
  }
  {
    std::lock_guard lock(mutex_);
    ended_ = true;
  }
  handed_.notify_all();
}

// The server closed the connection or it failed: the slot is freed at once, so every later
// call with the handle gives 256, and the loss is announced.
void TcpConnection::ConnectionLost() {
  stop_.store(true, std::memory_order_release);
  if (ending_.exchange(true, std::memory_order_acq_rel)) return;  // the caller is closing it
  close(SvrSock);
  SvrSock = -1;
  AbandonSlot(slot_);
  AnnounceConnectionState(slot_, kConnectionLost);
}

}  // namespace quorlink
