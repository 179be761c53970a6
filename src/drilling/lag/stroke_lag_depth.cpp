// The lag depth by pump strokes: the deepest foot with a whole annular volume pumped behind it.
#include "acquisition/Acquisition.h"
#include "acquisition/AcquisitionFrame.h"
#include "acquisition/LiveLog.h"
#include "services/Installation.h"
#include "wellfile/WellStore.h"
#include "drilling/Driller.h"
#include "drilling/lag/LagRingSearch.h"
#include "drilling/alarms/LogAlarm.h"
#include "drilling/clock/LogTime.h"
#include "drilling/clock/RigClockLinks.h"
#include "drilling/lag/STROKES.h"
#include "drilling/LoggedDepth.h"

void STROKES::UpdateLagDepth(bool quiet)
{
    WellStore& w = acq_.Store();
    if (!acq_.driller)
        return;
    Driller& d = *acq_.driller;
    const int32_t drilled = w.currentDepth - w.startDepth;
    const bool wrapped = drilled > Driller::kRingFeet - 1;
    // The newest slot that qualifies is the deepest foot whose cuttings are at the surface.
    lag_rings::SearchBack(d, lag_rings::NewestSlot(d, wrapped), wrapped, [&](std::size_t s) {
        return cumulativePumpedVolume - d.pumpedVolumeRing[s] > d.annularVolumeRing[s];
    });
    SettleLagDepthBounds();
    if (d.alarms) {
        const int32_t alarmDepth = d.alarms->settings.lagAlarmDepth;
        d.alarms->SetCondition(LogAlarm::kLagDepth, alarmDepth > 0 && d.lagDepth >= alarmDepth);
    }
    if (quiet || !d.rigClock)
        return;

    d.rigClock->HandOffLaggedGas(d.lagDepth);
    // A lag error found by a gas store turns lag by strokes off, which deletes this counter.
    if (d.rigClock->strokes.get() != this)
        return;
    if (d.lagDepth == w.currentDepth && drilled > kLoggedDepthAboveStart)
        RestartRingsAtTheBit();
    ShowLagLine();
    d.rigClock->SoundLagAlarm(d.lagDepth);
}

void STROKES::SettleLagDepthBounds()
{
    WellStore& w = acq_.Store();
    Driller& d = *acq_.driller;
    if (d.lagDepth > w.startDepth && d.lagDepth <= w.currentDepth)
        return;
    d.lagDepth = w.maxGasDepth > w.startDepth + kLoggedDepthAboveStart ? w.maxGasDepth
                                                                      : w.currentDepth;
}

// The returns of the bit itself are at the surface: every ring starts afresh.
void STROKES::RestartRingsAtTheBit()
{
    acq_.driller->ZeroLagRings();
    if (acq_.witsLink)
        rig_links::ClearWitsSurfaceLagBuffer(acq_);
    acq_.driller->ringIndex = 0;
}
