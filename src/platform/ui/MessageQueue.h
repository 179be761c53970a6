#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

class QObject;

namespace ui {

// Messages worker threads send to the window are numbered from here (WM_USER + n).
inline constexpr std::uint32_t WM_USER = 0x0400;

struct PostedMessage {
    std::uint32_t msg;
    std::uintptr_t wParam;
    std::intptr_t lParam;
    // The sender's mark, which the receiver may check on delivery (a driver notice names the
    // connection that raised it); 0 none.
    std::uint32_t ticket = 0;
};

// Messages from any thread to the interface thread. Post never blocks on the handler and may be
// called from any thread; the handler runs on the thread that made the queue, in posting order.
// With Delivery::Queued the event loop delivers them; with Delivery::Manual (tests) only Drain()
// does, so a test decides when they arrive.
class MessageQueue {
public:
    enum class Delivery { Queued, Manual };
    using Handler = std::function<void(const PostedMessage&)>;

    explicit MessageQueue(Handler handler, Delivery delivery = Delivery::Queued);
    ~MessageQueue();
    MessageQueue(const MessageQueue&) = delete;
    MessageQueue& operator=(const MessageQueue&) = delete;

    void Post(std::uint32_t msg, std::uintptr_t wParam = 0, std::intptr_t lParam = 0,
              std::uint32_t ticket = 0);
    // Delivers every waiting message, and those posted meanwhile; interface thread only.
    // Answers how many it delivered.
    int Drain();
    std::size_t Waiting() const;

private:
    Handler handler_;
    Delivery delivery_;
    std::unique_ptr<QObject> receiver_; // lives on the interface thread: the queued deliveries run there
    mutable std::mutex mutex_;
    std::deque<PostedMessage> waiting_;
    bool deliveryRequested_ = false;
};

} // namespace ui
