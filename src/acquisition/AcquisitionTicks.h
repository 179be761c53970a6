#pragma once

#include <cstdint>

namespace ui {
class MessageQueue;
}

// The periodic work of the links and drilling mode, and the queue their device threads post
// replies to: the window's timers tick and its queue delivers them on the interface thread,
// each to acquisition's handler of that timer or message id.
class AcquisitionTicks {
public:
    // Starts (or restarts) the timer of the id at the period; StopTicks is harmless when it
    // does not run.
    virtual void StartTicks(int timerId, uint32_t periodMs) = 0;
    virtual void StopTicks(int timerId) = 0;
    // Where a device thread posts its replies.
    virtual ui::MessageQueue& DeviceMessages() = 0;

protected:
    ~AcquisitionTicks() = default;
};
