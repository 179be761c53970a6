// A connection's own thread: started once, asked whether the caller is that thread, and
// joined only from another thread once it has returned or been told to end.
#pragma once

#include <atomic>
#include <system_error>
#include <thread>
#include <utility>

namespace quorlink {

class WorkerThread {
 public:
  WorkerThread() = default;
  WorkerThread(const WorkerThread&) = delete;
  WorkerThread& operator=(const WorkerThread&) = delete;
  ~WorkerThread() { Join(); }

  // Runs body on a new thread; false when the thread cannot be started.
  template <typename Body>
  bool Start(Body body) {
    try {
      thread_ = std::thread([this, body = std::move(body)]() mutable {
        // Stored by the thread itself: others read it while the std::thread is still being
        // assigned, and a thread that has not stored it yet is not the caller anyway.
        id_.store(std::this_thread::get_id(), std::memory_order_release);
        body();
        ended_.store(true, std::memory_order_release);
      });
    } catch (const std::system_error&) {
      return false;
    }
    return true;
  }

  bool IsCurrent() const {
    return id_.load(std::memory_order_acquire) == std::this_thread::get_id();
  }
  // The body has returned: joining does not wait.
  bool Ended() const { return ended_.load(std::memory_order_acquire); }
  // Waits for the body to return; never from the thread itself.
  void Join() {
    if (thread_.joinable() && !IsCurrent()) thread_.join();
  }

 private:
  std::thread thread_;
  std::atomic<std::thread::id> id_{};
  std::atomic<bool> ended_{false};
};

}  // namespace quorlink
