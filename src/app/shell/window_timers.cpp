// The timer dispatcher: one re-entrancy guard per timer, no timer work before the first paint.
#include "app/LogWindow.h"

#include <algorithm>
#include <stdexcept>

#include "common/TimerIds.h"
#include "drilling/Driller.h"
#include "drilling/clock/LogTime.h"
#include "drilling/lag/STROKES.h"
#include "gasmon/AutoGas.h"
#include "gasmon/outputs/LAGBYPASS.h"
#include "wits/Wits.h"
#include "wits/analyser/TGAWITS.h"
#include "wits/custom/CUSTWITS.h"

namespace {

struct TimerEntry {
    int id;
    void (LogWindow::*tick)();
};

// Timer 7 (the UDP gas feed's watchdog) has no entry: its ticks do nothing here.
constexpr TimerEntry kTimers[] = {
    {kGasMonitorTimer, &LogWindow::GasMonitorTick},
    {kDrillingTimer, &LogWindow::DrillingTick},
    {kRemoteMonitorTimer, &LogWindow::RemoteMonitorTick},
    {kWitsTimer, &LogWindow::WitsTick},
    {kHousekeepingTimer, &LogWindow::HousekeepingTick},
    {kCustomWitsTimer, &LogWindow::CustomWitsTick},
    {kHandOffTimer, &LogWindow::PictureHandOff},
    {kLagBypassTimer, &LogWindow::LagBypassTick},
    {kTgaWitsTimer, &LogWindow::TgaWitsTick},
};
static_assert(std::size(kTimers) == LogWindow::kGuardedTimerCount);

constexpr int32_t kLastDrillingTick = 10000;
constexpr int32_t kGamePortRenewalTicks = 10;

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
    (this->*kTimers[index].tick)();
}

void LogWindow::GasMonitorTick()
{
    const IntakeStep step(*this);
    if (acquisition.gasMonitor)
        acquisition.gasMonitor->Poll();
}

void LogWindow::DrillingTick()
{
    const IntakeStep step(*this);
    if (!acquisition.driller)
        return;
    Driller& drilling = *acquisition.driller;
    if (++drilling.tickCounter > kLastDrillingTick)
        drilling.tickCounter = 1;
    LogTime* rigClock = drilling.rigClock.get();
    if (rigClock && rigClock->strokes)
        rigClock->strokes->CountPumpStrokes();
    if (drillingMode && acquisition.gamePortCaptured &&
        drilling.tickCounter % kGamePortRenewalTicks == 0)
        acquisition.CaptureGamePort();
    if (rigClock)
        rigClock->Tick(rigClock->offBottom);
}

void LogWindow::RemoteMonitorTick()
{
    if (transfer.remoteMonitorOn)
        (void)transfer.TakeReceivedPackages(transfer.receiveFolder);
}

void LogWindow::WitsTick()
{
    const IntakeStep step(*this);
    if (acquisition.witsLink)
        acquisition.witsLink->Tick();
}

void LogWindow::HousekeepingTick()
{
    if (!drillingMode)
        transfer.TransferTimerTick();
}

void LogWindow::CustomWitsTick()
{
    const IntakeStep step(*this);
    if (acquisition.customWits)
        acquisition.customWits->Tick();
}

void LogWindow::LagBypassTick()
{
    if (acquisition.lagBypass)
        acquisition.lagBypass->Update();
}

void LogWindow::TgaWitsTick()
{
    const IntakeStep step(*this);
    if (acquisition.tgaWits)
        acquisition.tgaWits->Tick();
}
