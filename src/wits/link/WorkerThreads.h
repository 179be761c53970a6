#pragma once

#include <array>
#include <cstddef>
#include <thread>

// Asks a worker thread to stop through its stop token and waits until it has; the slot is empty
// afterwards, so a new thread may take it. Nothing for an empty slot.
inline void StopAndJoin(std::jthread& thread)
{
    if (!thread.joinable())
        return;
    thread.request_stop();
    thread.join();
}

template <std::size_t N>
void StopAndJoin(std::array<std::jthread, N>& threads)
{
    for (std::jthread& thread : threads)
        StopAndJoin(thread);
}
