// The pump-stroke threads: each turns its pump's stroke period from the WITS feed into stroke
// pulses for the lag by pump strokes.
#include <system_error>

#include "acquisition/Acquisition.h"
#include "drilling/Driller.h"
#include "drilling/clock/LogTime.h"
#include "platform/ui/MessageHost.h"
#include "wellfile/records/ExtChannels.h"
#include "wellfile/records/FormatText.h"
#include "wits/link/WorkerThreads.h"

namespace {

constexpr int kStrokePumps = 3;
// How often a thread looks again at a pump that has no stroke period.
constexpr int32_t kIdlePumpLookMs = 500;

// A pulse not yet taken when the next one comes is one pulse: the counter takes at most one per
// pump and tick.
void PumpStrokeThread(std::stop_token stop, const std::atomic<int32_t>& periodMs,
                      std::atomic<int32_t>& pulse, StrokeClock& clock)
{
    while (!stop.stop_requested()) {
        const int32_t period = periodMs.load();
        if (!clock.Wait(stop, period > 0 ? period : kIdlePumpLookMs))
            return;
        if (period > 0)
            pulse.store(1);
    }
}

} // namespace

int WitsLinks::CreatePumpStrokeThread(int pump)
{
    if (pump < 1 || pump > kStrokePumps)
        return 0;
    const auto i = static_cast<std::size_t>(pump - 1);
    std::jthread& slot = acq().pumpStrokeThreads[i];
    StopAndJoin(slot);
    try {
        slot = std::jthread([&period = witsStrokePeriodMs[i], &pulse = acq().witsStrokeFlags[i],
                             clock = strokeClock](std::stop_token stop) {
            PumpStrokeThread(stop, period, pulse, *clock);
        });
    } catch (const std::system_error&) {
        ui::MessageBox(FormatText("ERROR: Could not start pump %d thread\n", pump),
                       pump == 1 ? "Thread Initilization Failed" : "Thread Failed");
        return -1;
    }
    return 1;
}

bool WitsLinks::TogglePumpStrokeThread(int pumpIndex)
{
    if (pumpIndex < 0 || pumpIndex >= kStrokePumps)
        return true;
    std::jthread& slot = acq().pumpStrokeThreads[static_cast<std::size_t>(pumpIndex)];
    if (slot.joinable()) {
        StopAndJoin(slot);
        return true;
    }
    const Driller* d = acq().driller.get();
    const bool strokesRun = d && d->rigClock && d->rigClock->strokes;
    if (!strokesRun || !PumpOnHole(d->lagData, static_cast<std::size_t>(pumpIndex)))
        return true;
    if (CreatePumpStrokeThread(pumpIndex + 1) == 1)
        return true;
    ui::MessageBox(FormatText("pump %d error", pumpIndex + 1), "Invalid Handle");
    return false;
}

bool WitsLinks::PumpStrokeThreadRuns(int pumpIndex) const
{
    if (pumpIndex < 0 || pumpIndex >= kStrokePumps)
        return false;
    return acq().pumpStrokeThreads[static_cast<std::size_t>(pumpIndex)].joinable();
}
