// Coil writes on a driver connection, one at a time, confirmed by the slave's reply.
#include "gasmon/outputs/CoilWriter.h"

#include <algorithm>
#include <thread>

#include "MBAPI.h"

namespace {

// Modbus function 15 writes several coils in one request, so each write carries the whole block of
// four and not just the coil that changed.
constexpr uint8_t kForceCoils = 15;
constexpr uint16_t kFirstCoil = 1;
constexpr uint16_t kCoilsPerBlock = 4;

} // namespace

bool CoilWriter::IsWaiting(const CoilBlock* block) const
{
    const auto end = waiting_.begin() + waitingCount_;
    return std::find(waiting_.begin(), end, block) != end;
}

// Only the block's address is kept, so the block must outlive its wait. One entry per block is
// enough: SendNext reads the asked states at sending time, so changes made while it waits go out
// together. A full queue drops the request.
void CoilWriter::Queue(CoilBlock& block)
{
    if (IsWaiting(&block) || waitingCount_ == static_cast<int>(waiting_.size()))
        return;
    waiting_[static_cast<std::size_t>(waitingCount_++)] = &block;
}

void CoilWriter::PushFront(CoilBlock* block)
{
    if (waitingCount_ == static_cast<int>(waiting_.size()))
        return;
    // Source and target overlap by all but one place, so the copy runs from the back.
    std::copy_backward(waiting_.begin(), waiting_.begin() + waitingCount_,
                       waiting_.begin() + waitingCount_ + 1);
    waiting_[0] = block;
    ++waitingCount_;
}

bool CoilWriter::SendNext(intptr_t connection)
{
    if (inFlight_ || waitingCount_ == 0 || connection == 0)
        return false;
    CoilBlock* block = waiting_[0];
    const MODBUSMSG header{block->slave, kForceCoils, kFirstCoil, kCoilsPerBlock};
    // The reply confirms this snapshot, not a state asked for while the write was under way.
    sent_ = block->asked;
    // A refused request stays first in line for the next idle moment.
    if (WriteMODBUS(connection, &header, sent_.data()) != MB_OK)
        return false;
    std::copy(waiting_.begin() + 1, waiting_.begin() + waitingCount_, waiting_.begin());
    --waitingCount_;
    // Counts sends of the same block in a row. Finish clears lastSent_ once a block is settled,
    // which starts the next count at 1.
    attempts_ = block == lastSent_ ? attempts_ + 1 : 1;
    lastSent_ = block;
    inFlight_ = block;
    return true;
}

// Returns the block only when its write was confirmed. Null covers a failed write, whether or not
// a retry was put back in line, and a call with nothing in flight.
CoilBlock* CoilWriter::Finish(int32_t status)
{
    CoilBlock* block = inFlight_;
    inFlight_ = nullptr;
    if (!block)
        return nullptr;
    if (status == MB_OK) {
        block->confirmed = sent_;
        lastSent_ = nullptr;
        return block;
    }
    // A newer state of the block already waits: that write supersedes this one.
    if (IsWaiting(block)) {
        lastSent_ = nullptr;
        return nullptr;
    }
    if (attempts_ < kAttempts) {
        PushFront(block);
        return nullptr;
    }
    // After the last attempt the request is given up: asked falls back to the confirmed state, so
    // the next toggle starts from what the slave last acknowledged.
    block->asked = block->confirmed;
    lastSent_ = nullptr;
    return nullptr;
}

// Waits in steps of 2 ms on the calling thread. The bound is checked between steps only, and the
// function returns in the same way whether the work finished or time ran out.
void RunExchangesOut(const std::function<bool()>& busy,
                     const std::function<bool()>& exchangeEnded,
                     const std::function<void()>& takeResult,
                     std::chrono::milliseconds bound)
{
    const auto deadline = std::chrono::steady_clock::now() + bound;
    while (busy() && std::chrono::steady_clock::now() < deadline) {
        if (!exchangeEnded()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            continue;
        }
        takeResult();
    }
}
