#include "platform/ui/MessageQueue.h"

#include <QMetaObject>
#include <QObject>

namespace ui {

MessageQueue::MessageQueue(Handler handler, Delivery delivery)
    : handler_(std::move(handler)), delivery_(delivery), receiver_(std::make_unique<QObject>())
{
}

MessageQueue::~MessageQueue() = default;

void MessageQueue::Post(std::uint32_t msg, std::uintptr_t wParam, std::intptr_t lParam,
                        std::uint32_t ticket)
{
    bool requestDelivery = false;
    {
        const std::lock_guard lock(mutex_);
        waiting_.push_back({msg, wParam, lParam, ticket});
        // One queued delivery drains a whole burst.
        if (delivery_ == Delivery::Queued && !deliveryRequested_) {
            deliveryRequested_ = true;
            requestDelivery = true;
        }
    }
    if (requestDelivery)
        QMetaObject::invokeMethod(receiver_.get(), [this] { Drain(); }, Qt::QueuedConnection);
}

// One message at a time leaves the queue: a handler that opens a message box runs a nested event
// loop, which may drain the rest, and the order still holds.
int MessageQueue::Drain()
{
    {
        const std::lock_guard lock(mutex_);
        deliveryRequested_ = false;
    }
    int delivered = 0;
    for (;;) {
        PostedMessage message;
        {
            const std::lock_guard lock(mutex_);
            if (waiting_.empty())
                return delivered;
            message = waiting_.front();
            waiting_.pop_front();
        }
        handler_(message);
        ++delivered;
    }
}

std::size_t MessageQueue::Waiting() const
{
    const std::lock_guard lock(mutex_);
    return waiting_.size();
}

} // namespace ui
