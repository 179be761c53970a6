// gasmon/outputs: the instrument's outputs and their rules, the coil writer, the lag bypass valve.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>

// Four coils of one slave (coils 1 to 4, one word each: 0 off, any other value on): what the
// program has asked for, and what the slave last confirmed.
struct CoilBlock {
    using Coils = std::array<uint16_t, 4>;
    uint8_t slave = 0;
    Coils asked{};
    Coils confirmed{};
};

// The coil writes of one driver connection: each goes out whole with function 15 (coils 1 to
// 4) and only while the connection has no other exchange under way. A write counts once the
// slave has answered it; one answered by an exception or not at all is sent again, and after
// its last attempt the block's asked coils fall back to the confirmed ones, so whatever asked
// for them asks again.
class CoilWriter {
public:
    static constexpr int kAttempts = 3;

    // Queues the block's asked coils; a block that already waits goes out once, with its latest.
    void Queue(CoilBlock& block);
    // Sends the first waiting block on the idle connection; true when a write went out.
    bool SendNext(intptr_t connection);
    // The write under way has ended with the driver's status (not "in progress"); answers its
    // block when the slave confirmed it, else null.
    CoilBlock* Finish(int32_t status);
    bool Writing() const { return inFlight_ != nullptr; }
    bool Waiting() const { return waitingCount_ > 0; }

private:
    bool IsWaiting(const CoilBlock* block) const;
    void PushFront(CoilBlock* block);

    std::array<CoilBlock*, 4> waiting_{};
    int waitingCount_ = 0;
    CoilBlock* inFlight_ = nullptr;
    CoilBlock::Coils sent_{};
    CoilBlock* lastSent_ = nullptr;       // the block the attempt count belongs to
    int attempts_ = 0;
};

// Runs the connection's exchanges to their end on the calling thread, as their notices would,
// until nothing is under way or waiting: `busy` tells whether an exchange or a write is left,
// `exchangeEnded` whether the driver holds the result of the one under way, and `takeResult`
// handles that result and sends what waits. Gives up after `bound`. For closing, when no notice
// will be delivered before the connection goes.
void RunExchangesOut(const std::function<bool()>& busy,
                     const std::function<bool()>& exchangeEnded,
                     const std::function<void()>& takeResult,
                     std::chrono::milliseconds bound);
