/*
 * Routes timer ticks and posted device messages to the parts that take in rig data: the drilling
 * clock, the gas monitor and the WITS links. Tick picks the part by timer id and TakeDeviceMessage
 * finds a handler in a table; both answer false for what is not theirs, so the caller can look
 * elsewhere. Each opens an IntakeStep on the well store around the work, except for the lag bypass
 * tick. Shutdown gives up the game port, the driller and the pump stroke threads.
 */
#include "acquisition/Acquisition.h"

#include "common/TimerIds.h"
#include "common/WindowMessages.h"

#include "drilling/Driller.h"
#include "drilling/clock/LogTime.h"
#include "drilling/lag/STROKES.h"
#include "gasmon/AutoGas.h"
#include "gasmon/outputs/LAGBYPASS.h"
#include "services/Installation.h"
#include "services/WellSession.h"
#include "wellfile/WellStore.h"
#include "wits/Wits.h"
#include "wits/analyser/TGAWITS.h"
#include "wits/custom/CUSTWITS.h"
#include "wits/link/WorkerThreads.h"

namespace {

// The drilling timer counts its 200 ms ticks from 1 to 10,000; every tenth renews the game port.
constexpr int32_t kLastDrillingTick = 10000;
constexpr int32_t kGamePortRenewalTicks = 10;

} // namespace

Acquisition::Acquisition(WellSession& wellSession, Installation& installation,
                         Notices& notices, RedrawRequests& redraws, LocalClock& localClock,
                         EditState& editState, AcquisitionPeers peers)
    : wellSession(wellSession), installation(installation), notices(notices), redraws(redraws),
      localClock(localClock), editState(editState), frame(peers.frame), ticks(peers.ticks),
      liveLog(peers.liveLog), depthCorrection(peers.depthCorrection), curveData(peers.curveData)
{
}

WellStore& Acquisition::Store()
{
    return wellSession.Store();
}

const WellStore& Acquisition::Store() const
{
    return wellSession.Store();
}

Acquisition::~Acquisition() = default;

void Acquisition::Shutdown()
{
    // The game port's thread and the stroke threads post into the window's message queue.
    ReleaseGamePort();
    driller.reset();
    StopAndJoin(pumpStrokeThreads);
}

// True means the timer id belongs to acquisition, even when its part does not exist and nothing
// ran.
bool Acquisition::Tick(int timerId)
{
    // The valve's tick only switches a coil: it is no step of the intake.
    if (timerId == kLagBypassTimer) {
        if (lagBypass)
            lagBypass->Update();
        return true;
    }
    // Foreign timers are turned away before the IntakeStep is made, so they never open a step on
    // the store. A new intake timer must be added both here and in the chain below.
    if (timerId != kGasMonitorTimer && timerId != kWitsTimer && timerId != kCustomWitsTimer &&
        timerId != kTgaWitsTimer && timerId != kDrillingTimer)
        return false;
    const IntakeStep step(Store());
    if (timerId == kDrillingTimer)
        DrillingTick();
    else if (timerId == kGasMonitorTimer && gasMonitor)
        gasMonitor->Poll();
    else if (timerId == kWitsTimer && witsLink)
        witsLink->Tick();
    else if (timerId == kCustomWitsTimer && customWits)
        customWits->Tick();
    else if (timerId == kTgaWitsTimer && tgaWits)
        tgaWits->Tick();
    return true;
}

namespace {

using DeviceHandler = void (Acquisition::*)(std::uintptr_t wParam, std::intptr_t lParam);

struct DeviceEntry {
    std::uint32_t msg;
    DeviceHandler handler;
};

// Handlers receive only wParam and lParam, not the message id, so EvJoystickButton cannot tell
// from the message whether the button went down or up.
constexpr DeviceEntry kDeviceMessages[] = {
    {MM_JOY1BUTTONDOWN, &Acquisition::EvJoystickButton},
    {MM_JOY1BUTTONUP, &Acquisition::EvJoystickButton},
    {WM_GASMONITOR_DATA, &Acquisition::EvGasMonitorData},
    {WM_WITS_DATA, &Acquisition::EvWitsData},
    {WM_CUSTOMWITS_DATA, &Acquisition::EvCustomWitsData},
    {WM_MODBUS_CONNECT_STATE, &Acquisition::EvModbusConnectState},
    {WM_TGAWITS_DATA, &Acquisition::EvTgaWitsData},
    {WM_WITS_TCP_REPLY, &Acquisition::EvWitsTcpReply},
};

} // namespace

void Acquisition::DrillingTick()
{
    // Shutdown empties driller, so a drilling tick that comes later ends here.
    if (!driller)
        return;
    Driller& drilling = *driller;
    // The last tick is a multiple of the renewal interval, so wrapping keeps the spacing even:
    // after the renewal at 10,000 the counter goes to 1 and the next renewal comes at 10, ten
    // ticks later.
    if (++drilling.tickCounter > kLastDrillingTick)
        drilling.tickCounter = 1;
    LogTime* rigClock = drilling.rigClock.get();
    if (rigClock && rigClock->strokes)
        rigClock->strokes->CountPumpStrokes();
    // Only a capture already held is renewed; this never takes the port for the first time.
    if (installation.RunsDrillingMode() && gamePortCaptured &&
        drilling.tickCounter % kGamePortRenewalTicks == 0)
        CaptureGamePort();
    if (rigClock)
        rigClock->Tick(rigClock->offBottom);
}

bool Acquisition::TakeDeviceMessage(const ui::PostedMessage& message)
{
    for (const DeviceEntry& entry : kDeviceMessages) {
        if (entry.msg != message.msg)
            continue;
        // What the step finds wrong is queued for the logger, never waited on.
        const IntakeStep step(Store());
        (this->*entry.handler)(message.wParam, message.lParam);
        return true;
    }
    return false;
}

// Each part reaches the acquisition it is a part of.
#define DEFINE_FACET_REACH(Facet)                                                                 \
    Acquisition& Facet::acq() { return static_cast<Acquisition&>(*this); }                       \
    const Acquisition& Facet::acq() const { return static_cast<const Acquisition&>(*this); }

// The downcast is valid only while the facet is a base of an Acquisition object; calling acq() on
// a facet created by itself would be undefined behaviour.
DEFINE_FACET_REACH(DrillingHost)
DEFINE_FACET_REACH(GasMonitorHost)
DEFINE_FACET_REACH(WitsLinks)

#undef DEFINE_FACET_REACH
