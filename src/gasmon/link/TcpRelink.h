#pragma once

#include <atomic>
#include <cstdint>
#include <thread>

#include "MODBUSM.h"

// Brings back a Modbus TCP connection that the instrument closed. The driver's connect waits up
// to its time-out for an instrument that does not answer, so each attempt runs on a thread of its
// own and the interface thread only looks for its outcome; attempts are spaced, so an instrument
// that stays away costs the network one connect every few seconds.
class TcpRelink {
public:
    static constexpr int64_t kRetryMs = 5000;

    TcpRelink() = default;
    // Waits for an attempt under way; a connection it made that nobody took is closed.
    ~TcpRelink();
    TcpRelink(const TcpRelink&) = delete;
    TcpRelink& operator=(const TcpRelink&) = delete;

    // The connection went down at nowMs: the first attempt may start at once.
    void Lost(int64_t nowMs);
    bool Down() const { return down_; }
    // While down: takes the outcome of a finished attempt, and starts the next one when none
    // runs and the pace allows. The handle of the connection made (the caller's from then on),
    // or 0 while it is still down.
    intptr_t Step(uint32_t address, const MBAPPARAMS& params, int64_t nowMs);

private:
    void Join();

    bool down_ = false;
    bool attempting_ = false;
    int64_t lastAttemptMs_ = 0;
    std::thread attempt_;
    std::atomic<bool> finished_{false};
    std::atomic<intptr_t> made_{-1};
};
