// The gas monitor's way back to a Modbus TCP instrument that closed its connection.
#include "gasmon/link/TcpRelink.h"

#include "MBAPI.h"

// Reconnects on a separate thread so that the caller does not wait for ConnectTCP. Lost marks the
// connection down; repeated Step calls start one attempt at a time and later hand over its handle.
// The destructor joins first, then closes a handle nobody collected.
TcpRelink::~TcpRelink()
{
    Join();
    if (const intptr_t unclaimed = made_.exchange(-1); unclaimed > 0)
        (void)CloseConnection(unclaimed);
}

void TcpRelink::Lost(int64_t nowMs)
{
    down_ = true;
    // Backdating by one retry interval lets the next Step try at once.
    lastAttemptMs_ = nowMs - kRetryMs;
}

intptr_t TcpRelink::Step(uint32_t address, const MBAPPARAMS& params, int64_t nowMs)
{
    if (!down_)
        return 0;
    if (attempting_) {
        if (!finished_.load(std::memory_order_acquire))
            return 0;
        Join();
        // Leaving -1 behind keeps the destructor from closing a handle the caller now owns.
        const intptr_t handle = made_.exchange(-1);
        if (handle > 0) {
            down_ = false;
            return handle;
        }
    }
    if (nowMs - lastAttemptMs_ < kRetryMs)
        return 0;
    lastAttemptMs_ = nowMs;
    attempting_ = true;
    finished_.store(false, std::memory_order_release);
    attempt_ = std::thread([this, address, params] {
        // The handle is stored before the finished flag, so a Step that sees the flag also sees
        // the handle.
        made_.store(ConnectTCP(address, &params), std::memory_order_release);
        finished_.store(true, std::memory_order_release);
    });
    return 0;
}

void TcpRelink::Join()
{
    if (attempt_.joinable())
        attempt_.join();
    attempting_ = false;
}
