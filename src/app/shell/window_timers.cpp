// The timer dispatcher: one re-entrancy guard per timer, no timer work before the first paint.
#include "app/LogWindow.h"

#include <algorithm>
#include <stdexcept>

#include "common/TimerIds.h"

namespace {

struct TimerEntry {
    int id;
    void (LogWindow::*tick)(); // none: acquisition's own timer, whose tick it runs
};

// Timer 7 (the UDP gas feed's watchdog) has no entry: its ticks do nothing here.
constexpr TimerEntry kTimers[] = {
    {kGasMonitorTimer, nullptr},
    {kDrillingTimer, nullptr},
    {kRemoteMonitorTimer, &LogWindow::RemoteMonitorTick},
    {kWitsTimer, nullptr},
    {kHousekeepingTimer, &LogWindow::HousekeepingTick},
    {kCustomWitsTimer, nullptr},
    {kHandOffTimer, &LogWindow::PictureHandOff},
    {kLagBypassTimer, nullptr},
    {kTgaWitsTimer, nullptr},
};
static_assert(std::size(kTimers) == LogWindow::kGuardedTimerCount);

std::ptrdiff_t TimerIndex(int timerId)
{
    const auto* found = std::find_if(std::begin(kTimers), std::end(kTimers),
                                     [timerId](const TimerEntry& e) { return e.id == timerId; });
    return found == std::end(kTimers) ? -1 : found - std::begin(kTimers);
}

// Holds a timer's guard on for the tick's work, and releases it however the work ends.
class GuardHold {
public:
    explicit GuardHold(bool& guard) : guard_(guard) { guard_ = true; }
    ~GuardHold() { guard_ = false; }
    GuardHold(const GuardHold&) = delete;
    GuardHold& operator=(const GuardHold&) = delete;

private:
    bool& guard_;
};

} // namespace

bool& LogWindow::TimerGuard(int timerId)
{
    const std::ptrdiff_t index = TimerIndex(timerId);
    if (index < 0)
        throw std::invalid_argument("no guarded timer " + std::to_string(timerId));
    return timerGuards[static_cast<std::size_t>(index)];
}

void LogWindow::EvTimer(int timerId)
{
    if (firstPaintPending)
        return;
    const std::ptrdiff_t index = TimerIndex(timerId);
    if (index < 0)
        return;
    bool& guard = timerGuards[static_cast<std::size_t>(index)];
    if (guard)
        return;
    GuardHold hold(guard);
    if (const auto tick = kTimers[index].tick)
        (this->*tick)();
    else
        (void)acquisition.Tick(timerId);
}

void LogWindow::RemoteMonitorTick()
{
    if (transfer.remoteMonitorOn)
        (void)transfer.TakeReceivedPackages(transfer.receiveFolder);
}

void LogWindow::HousekeepingTick()
{
    if (!drillingMode)
        transfer.TransferTimerTick();
}
