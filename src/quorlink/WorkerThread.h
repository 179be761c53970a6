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
        current_ = this;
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
  // True when the caller is any connection's thread.
  static bool CallerIsWorker() { return current_ != nullptr; }
  // Marks the caller's connection thread as running a callback, for as long as it lives.
  class CallbackScope {
   public:
    CallbackScope() : worker_(current_) {
      if (worker_) worker_->inCallback_.store(true);
    }
    ~CallbackScope() {
      if (!worker_) return;
      worker_->inCallback_.store(false);
      // Pairs with StopUnlessInCallback's fence: either the closer saw the callback running,
      // or this thread sees the stop its next look at the flag makes.
      std::atomic_thread_fence(std::memory_order_seq_cst);
    }
    CallbackScope(const CallbackScope&) = delete;
    CallbackScope& operator=(const CallbackScope&) = delete;

   private:
    WorkerThread* worker_;
  };
  // Raises the thread's stop flag, then answers whether the thread is running a callback. When
  // it is, the thread sees the flag as soon as the callback returns and touches its slot no
  // more, so the caller need not wait for it.
  bool StopUnlessInCallback(std::atomic<bool>& stop) const {
    stop.store(true);
    std::atomic_thread_fence(std::memory_order_seq_cst);
    return inCallback_.load();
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
  std::atomic<bool> inCallback_{false};
  static inline thread_local WorkerThread* current_ = nullptr;
};

}  // namespace quorlink
