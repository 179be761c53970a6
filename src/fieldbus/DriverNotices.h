#pragma once

#include <cstdint>

#include "platform/ui/MessageQueue.h"

// The field-bus driver's notices to the windows of this process. The driver takes one poster
// for the process; each notice carries the token its connection was hooked with, which names
// the window queue it goes to.

// Makes the queue a notice target and installs the poster; answers the queue's token.
std::uint32_t RegisterNoticeQueue(ui::MessageQueue& queue);
// No notice reaches the queue after this returns.
void UnregisterNoticeQueue(const ui::MessageQueue& queue);
// The token to hook connections with; 0 for a queue that is not registered.
std::uint32_t NoticeToken(const ui::MessageQueue& queue);

// Posts msg to the queue of token from any thread, as the driver posts its notices: once the
// queue is unregistered the message is dropped.
void PostWindowNotice(std::uint32_t token, std::uint32_t msg);

// A completion notice of a connection that has closed since (its slot may already serve
// another) is dropped on delivery. The notice of a lost Modbus TCP connection names a slot that
// is free by the time it is posted, so it is passed on without that test.
bool IsStaleDriverNotice(const ui::PostedMessage& message);
