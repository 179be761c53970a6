#pragma once

namespace ui {
class MessageQueue;
}

// Waits, at most 10 s, until a worker thread has posted to the queue, then delivers every waiting
// message as the event loop would; false when none came.
bool DeliverNextPosted(ui::MessageQueue& queue);
