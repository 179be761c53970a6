/*
 * Keeps outgoing blocks with their depths and hands them out one per call, in the order added.
 * Slots are not reused while a run is being read: once full, the queue refuses blocks until the
 * last one is taken, which clears everything.
 */
#include "wits/link/WitsSendQueue.h"

WitsSendQueue::WitsSendQueue() : lines_(kLength) {}

bool WitsSendQueue::Add(std::string_view block, int32_t depth)
{
    if (count < 0 || count >= kLength)
        return false;
    lines_[static_cast<std::size_t>(count)] = block;
    depths[static_cast<std::size_t>(count)] = depth;
    ++count;
    ready = true;
    return true;
}

bool WitsSendQueue::AppendNext(std::string& text)
{
    if (!ready || count <= 0 || next < 0 || next >= count)
        return false;
    text += lines_[static_cast<std::size_t>(next)];
    ++next;
    if (next >= count)
        Clear();
    return true;
}

void WitsSendQueue::Clear()
{
    for (int32_t i = 0; i < count && i < kLength; ++i)
        lines_[static_cast<std::size_t>(i)].clear();
    ready = false;
    count = 0;
    next = 0;
    depths.fill(0);
}
