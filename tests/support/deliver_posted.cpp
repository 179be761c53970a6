/*
 * Waits up to ten seconds for a message, looking each millisecond, then drains the queue; false
 * means nothing came in time.
 */
#include "support/DeliverPosted.h"

#include <chrono>
#include <thread>

#include "platform/ui/MessageQueue.h"

bool DeliverNextPosted(ui::MessageQueue& queue)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (queue.Waiting() == 0) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    queue.Drain();
    return true;
}
