// The lag depth by time: the search of the rings, the hand-off of the new lag depth to the gas
// stores, the fresh start of the rings at the bit, the lag alarm and sound, and the lag line.
#include <algorithm>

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
#include "platform/gfx/Canvas.h"
#include "wits/custom/CUSTWITS.h"
#include "platform/ui/Sound.h"
#include "wellfile/records/FormatText.h"
#include "drilling/LoggedDepth.h"

namespace {

// Finds the depth whose returns are now at the surface by comparing elapsed minutes with the time
// rings, then passes that lag depth on. UpdateLagDepth runs the search and, unless quiet, sets the
// alarm condition, hands off the gas, restarts the rings when the lag has reached the bit, and
// refreshes the status and sound. The marks for stored gas and the sound flag last between calls,
// so that repeated calls at one depth act once.
constexpr int32_t kWitsSriGas = 14;
constexpr int32_t kCustomLaggedGasMode = 2;

} // namespace

void LogTime::UpdateLagDepth(bool quiet)
{
    WellStore& w = acq_.Store();
    if (!acq_.driller)
        return;
    Driller& d = *acq_.driller;
    const int32_t drilled = w.currentDepth - w.startDepth;
    const bool wrapped = drilled > Driller::kRingFeet - 1;
    const int32_t slot = lag_rings::NewestSlot(d, wrapped);

    // Minutes up to the newest slot, plus the time spent on the present foot and circulating.
    const float now = static_cast<float>(footSeconds) / 60.0f +
                      static_cast<float>(circulatingSeconds) / 60.0f +
                      d.cumulativeMinutesRing[static_cast<std::size_t>(slot)];
    // A foot is up once its lag has passed since it was drilled: at minute 300, a lag of 50 admits
    // a foot drilled at minute 240, since 250 >= 240.
    lag_rings::SearchBack(d, slot, wrapped, [&](std::size_t s) {
        return now - d.lagMinutesRing[s] >= d.cumulativeMinutesRing[s];
    });
    // The rebuild and the catch-up search many times over and must not set off alarms or store
    // gas.
    if (quiet)
        return;

    if (d.lagDepth <= w.startDepth)
        d.lagDepth = w.maxGasDepth > w.startDepth + kLoggedDepthAboveStart ? w.maxGasDepth
                                                                          : w.currentDepth;
    if (d.alarms) {
        const int32_t alarmDepth = d.alarms->settings.lagAlarmDepth;
        d.alarms->SetCondition(LogAlarm::kLagDepth, alarmDepth >= 1 && d.lagDepth >= alarmDepth);
    }
    HandOffLaggedGas(d.lagDepth);
    if (drilled > kLoggedDepthAboveStart && d.lagDepth == w.currentDepth &&
        !w.wellSettings.airDrilling)
        RestartRingsAtTheBit();
    d.ShowLagStatus();
    SoundLagAlarm(d.lagDepth);
}

void LogTime::HandOffLaggedGas(int32_t lagDepth)
{
    WellStore& w = acq_.Store();
    if (acq_.customWits && acq_.customWits->massSpectrometer) {
        // This runs on every update, so data is stored just when the lag depth has changed.
        if (lagDepth != lastHandedOffLagDepth) {
            lastHandedOffLagDepth = lagDepth;
            rig_links::StoreCustomData(acq_);
        }
        return;
    }
    const bool gasFromWits =
        acq_.useWitsGas || acq_.installation.GasSystemInUse() == kWitsSriGas || w.wellSettings.spanishHeader != 0;
    // Gas is stored at even depths and the mark is cleared at odd ones: 8000 stores once, 8001
    // clears, 8002 stores again.
    const bool evenAndDrilled = lagDepth % 2 == 0 && lagDepth > 0 && lagDepth <= w.currentDepth;
    if (acq_.witsLink && gasFromWits) {
        if (evenAndDrilled && !rig_links::WitsLaggedGasStored(acq_))
            rig_links::StoreWitsLaggedGas(acq_);
        else if (lagDepth % 2 != 0)
            rig_links::ClearWitsLaggedGasStored(acq_);
    }
    if (acq_.customWits && acq_.customWits->mode == kCustomLaggedGasMode) {
        if (evenAndDrilled && !rig_links::CustomLaggedGasStored(acq_))
            rig_links::StoreCustomLaggedGas(acq_);
        else if (lagDepth % 2 != 0)
            rig_links::ClearCustomLaggedGasStored(acq_);
    }
}

// The returns of the bit itself are at the surface: the time rings start afresh.
void LogTime::RestartRingsAtTheBit()
{
    Driller& d = *acq_.driller;
    d.minutesRing.fill(0);
    d.cumulativeMinutesRing.fill(0);
    d.depthRing.fill(0);
    d.lagMinutesRing.fill(0);
    if (acq_.witsLink)
        rig_links::ClearWitsSurfaceLagBuffer(acq_);
    d.ringIndex = 0;
    StopCirculating();
    // These seconds count towards the elapsed time, so left standing they would age the emptied
    // rings.
    circulatingSeconds = 0;
}

void LogTime::SoundLagAlarm(int32_t lagDepth)
{
    Driller& d = *acq_.driller;
    const int32_t interval = d.lagAlarmIntervalFt;
    // Also keeps the remainder below from dividing by zero.
    if (interval <= 0) {
        d.lagAlarmSound = false;
        return;
    }
    // Depths between the multiples arm the sound. With an interval of 10, 8009 arms it, 8010 plays
    // it once, and further calls at 8010 stay silent.
    if (lagDepth % interval != 0) {
        d.lagAlarmSound = true;
        return;
    }
    if (d.lagAlarmSound) {
        d.lagAlarmSound = false;
        ui::PlaySound("Lag Alarm.wav");
    }
}
