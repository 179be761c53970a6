// The rig clock's alarms: the connection watchdog, and the alarms the alarm manager has flagged,
// raised with their texts once they have held long enough.
#include <cmath>

#include "acquisition/Acquisition.h"
#include "acquisition/AcquisitionFrame.h"
#include "acquisition/LiveLog.h"
#include "services/Installation.h"
#include "wellfile/WellStore.h"
#include "drilling/Driller.h"
#include "drilling/alarms/LogAlarm.h"
#include "drilling/clock/LogTime.h"
#include "drilling/clock/RigClockLinks.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/records/StoredNumber.h"

namespace {

// These limits count looks, not seconds. The gas monitor is looked at every second, WITS on even
// seconds and custom WITS on every fifth, so from a zero count a standstill is reported after
// about 6, 42 and 55 seconds.
constexpr int32_t kGasPollLimit = 5;
constexpr int32_t kWitsPollLimit = 20;
constexpr int32_t kCustomWitsPollLimit = 10;
constexpr uint16_t kWatchesWitsProfile = 15;

// A poll counter that stood still since the last look counts towards a lost connection; one
// that moved counts back. True when the limit was passed (the count starts again).
bool ConnectionLost(int32_t polls, int32_t& lastPolls, int32_t& unchanged, int32_t limit)
{
    // A counter still at 0 does not count as standing still, so a link that has had no poll yet is
    // not reported lost. A counter that moves takes off one look only, so a link that mostly
    // stalls still reaches the limit.
    if (polls == lastPolls && polls > 0)
        ++unchanged;
    else if (unchanged > 0)
        --unchanged;
    lastPolls = polls;
    // With a limit of 5, looks one to five return false and the sixth unchanged look reports the
    // loss.
    if (unchanged <= limit)
        return false;
    // Starting from zero makes a link that stays dead report again after another full run of
    // looks, not at every look.
    unchanged = 0;
    return true;
}

} // namespace

// Times how long a condition has held, in a counter the caller owns. One break in the condition
// sets the counter back to zero. With count false the time is tested but not moved on, which lets
// a caller that runs several times a second count only once.
bool LogTime::HeldFor(int32_t& seconds, bool holds, bool count, int32_t minutes)
{
    if (!holds) {
        seconds = 0;
        return false;
    }
    // Tested before counting: for 2 minutes, 120 counted calls return false and the next returns
    // true. It then stays true until the condition drops. With 0 minutes the first call is already
    // true.
    const bool held = seconds >= minutes * 60;
    if (count)
        ++seconds;
    return held;
}

// Runs once a second from the on-bottom tick, which has checked that the driller exists. The
// losses are raised directly under the drilling-break type, whether or not that alarm's own
// condition is set.
void LogTime::WatchConnections(int32_t second)
{
    WellStore& w = acq_.Store();
    LogAlarm* alarms = acq_.driller->alarms.get();
    if (!alarms)
        return;
    if (acq_.gasMonitor && ConnectionLost(rig_links::GasMonitorPollCount(acq_), gasPolls,
                                                   gasPollsUnchanged, kGasPollLimit))
        alarms->Raise(LogAlarm::kDrillingBreak, 0, "Gas Connection Lost");
    // The gas monitor is watched under every site profile, the two WITS links only under this one
    // and with the setting on.
    if (acq_.installation.InstalledSiteProfile() != kWatchesWitsProfile || !w.wellSettings.monitorWitsErrors)
        return;
    // The second is tested before ConnectionLost is called, so the counts move only on the seconds
    // meant for a look.
    if (acq_.witsLink && second % 2 == 0 &&
        ConnectionLost(rig_links::WitsPollCount(acq_), witsPolls, witsPollsUnchanged, kWitsPollLimit))
        alarms->Raise(LogAlarm::kDrillingBreak, 0, " Wits Connection Lost");
    if (acq_.customWits && second % 5 == 0 &&
        ConnectionLost(rig_links::CustomWitsPollCount(acq_), customWitsPolls, customWitsPollsUnchanged,
                       kCustomWitsPollLimit))
        alarms->Raise(LogAlarm::kDrillingBreak, 0, "Cust Wits Connection Lost ");
}

// Raises what is flagged, once a second. The caller must have checked the alarms and set the
// long-foot flag first; the times in the texts are those the running tick stored in tickHour and
// tickMinute.
void LogTime::RaiseOnBottomAlarms()
{
    WellStore& w = acq_.Store();
    Driller& d = *acq_.driller;
    LogAlarm& a = *d.alarms;
    const int32_t depth = w.currentDepth;
    // The text is built before the flag is tested, so its arguments must be valid even when
    // nothing is raised.
    const auto raise = [&](int type, std::string text) {
        if (a.Condition(type))
            a.Raise(type, 0, text);
    };
    raise(LogAlarm::kDrillingBreak,
          FormatText("Alarm Drilling Break at Depth=%d at %d : %d", depth, tickHour, tickMinute));
    raise(LogAlarm::kBottomsUp,
          FormatText("Alarm Bottoms Up at Depth=%d at %d : %d", depth, tickHour, tickMinute));
    raise(LogAlarm::kTimeOfDay,
          FormatText("Alarm Time Depth=%d at %d : %d", depth, tickHour, tickMinute));
    // A long foot takes the place of the depth alarm for that second. Its text gives the foot time
    // in minutes: 750 seconds shows as 12.5.
    if (a.Condition(LogAlarm::kLongFoot))
        raise(LogAlarm::kLongFoot, FormatText("Alarm Long Foot, Depth= %d at %d : %d %.1f", depth,
                                              tickHour, tickMinute,
                                              static_cast<double>(footSeconds) / 60.0));
    else
        raise(LogAlarm::kDepth, FormatText("Alarm Depth= %d at %02d:%02d ", depth, tickHour,
                                           tickMinute));
    raise(LogAlarm::kLagDepth,
          FormatText("Alarm LAG Depth= %d at %02d:%02d ", d.lagDepth, tickHour, tickMinute));
    // Called ahead of the high-gas test so that the low-gas time is counted or reset every second,
    // whichever alarm is raised below.
    const bool lowGasHeld = HeldFor(lowGasSeconds, a.Condition(LogAlarm::kLowGas), true,
                                    a.settings.lowGasMinutes);
    if (a.Condition(LogAlarm::kHighGas)) {
        raise(LogAlarm::kHighGas, FormatText("Alarm High Gas at Depth= %d @ %02d : %02d ", depth,
                                             tickHour, tickMinute));
    } else if (lowGasHeld) {
        raise(LogAlarm::kLowGas, FormatText("Alarm Low Gas at Depth= %d @ %02d : %02d ", depth,
                                            tickHour, tickMinute));
    }
    if (!acq_.witsLink)
        return;
    const int32_t replyMinutes = a.settings.witsPercentMinutes;
    // HeldFor stands first so that its counter moves even when the minutes are below 1; the second
    // test then keeps the alarm silent.
    if (HeldFor(witsReplySeconds, a.Condition(LogAlarm::kOnOffBottom), true, replyMinutes) &&
        replyMinutes >= 1)
        raise(LogAlarm::kOnOffBottom,
              FormatText("Wits Percent = %.1f at Depth= %d @ %d : %d",
                         static_cast<double>(rig_links::WitsGoodReplyPercent(acq_)), depth, tickHour,
                         tickMinute));
    raise(LogAlarm::kWitsBitDepth,
          FormatText("Wits BIT Depth=%.2f at %02d : %02d",
                     static_cast<double>(a.settings.witsBitDepthAlarm), tickHour, tickMinute));
}

// The once-a-second alarms of a stop, fewer than on bottom. The low-gas counter is the one used on
// bottom, so a hold time runs on when the bit leaves bottom or returns.
void LogTime::RaiseOffBottomAlarms()
{
    WellStore& w = acq_.Store();
    LogAlarm& a = *acq_.driller->alarms;
    // Read afresh because tickHour and tickMinute are set by the on-bottom tick and stand still
    // during a stop.
    const sys::SystemTime now = sys::LocalTime();
    const int32_t depth = w.currentDepth;
    const auto raise = [&](int type, std::string text) {
        if (a.Condition(type))
            a.Raise(type, 0, text);
    };
    raise(LogAlarm::kBottomsUp,
          FormatText("Alarm Bottoms Up at Depth= %d @ %d : %d ", depth, now.hour, now.minute));
    raise(LogAlarm::kTimeOfDay,
          FormatText("Alarm Time at Depth= %d @ %d : %d ", depth, now.hour, now.minute));
    const bool lowGasHeld = HeldFor(lowGasSeconds, a.Condition(LogAlarm::kLowGas), true,
                                    a.settings.lowGasMinutes);
    if (a.Condition(LogAlarm::kHighGas)) {
        raise(LogAlarm::kHighGas,
              FormatText("Alarm High Gas at Depth= %d @ %d : %d ", depth, now.hour, now.minute));
    } else if (lowGasHeld) {
        raise(LogAlarm::kLowGas,
              FormatText("Alarm Low Gas at Depth= %d @ %d : %d ", depth, now.hour, now.minute));
    }
}

// Runs at every off-bottom tick while there is a WITS link, not once a second, so newSecond must
// tell the hold counters when to move.
void LogTime::RaiseWitsAlarmsOffBottom(bool newSecond)
{
    WellStore& w = acq_.Store();
    Driller& d = *acq_.driller;
    if (!d.alarms)
        return;
    LogAlarm& a = *d.alarms;
    const sys::SystemTime now = sys::LocalTime();
    const int32_t depth = w.currentDepth;
    const int hourOfDay = now.hour;
    const int minute = now.minute;
    // Only the counting waits for a new second. Once the time is reached, Raise is called at every
    // tick until the condition drops.
    const auto raiseAfter = [&](int type, int32_t& seconds, int32_t minutes, std::string text) {
        if (HeldFor(seconds, a.Condition(type), newSecond, minutes))
            a.Raise(type, 0, text);
    };
    // The bit-depth alarm has no hold time and is raised as soon as it is flagged.
    if (a.Condition(LogAlarm::kWitsBitDepth))
        a.Raise(LogAlarm::kWitsBitDepth, 0,
                FormatText("Wits BIT Depth=%.2f at %02d : %02d",
                           static_cast<double>(a.settings.witsBitDepthAlarm), hourOfDay, minute));
    raiseAfter(LogAlarm::kOnOffBottom, witsReplySeconds, a.settings.witsPercentMinutes,
               FormatText("Wits Percent = %.1f at Depth= %d @ %d : %d",
                          static_cast<double>(rig_links::WitsGoodReplyPercent(acq_)), depth,
                          hourOfDay, minute));
    const WITSSAMPLE& sample = d.witsRecord;
    raiseAfter(LogAlarm::kFlow, flowSeconds, a.settings.flowMinutes,
               FormatText("FLOW = %d at Depth= %d @ %d : %d ", static_cast<int>(sample.flowOut),
                          depth, hourOfDay, minute));
    raiseAfter(LogAlarm::kCasingPressure, casingPressureSeconds, a.settings.casingPressureMinutes,
               FormatText("Casing Psi = %d at Depth= %d @ %d : %d ", Whole(sample.casingPressure),
                          depth, hourOfDay, minute));
    raiseAfter(LogAlarm::kPitVolume, pitVolumeSeconds, a.settings.pitVolumeMinutes,
               FormatText("Pit Volume = %d at Depth= %d @ %d : %d ", Whole(sample.pitVolume),
                          depth, hourOfDay, minute));
}
