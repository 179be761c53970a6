// The rig clock's 200 ms ticks: on bottom it times the foot and shows the rate, off bottom it
// times the stop and the circulation; both move the time-based lag every two seconds.
#include "acquisition/Acquisition.h"
#include "acquisition/AcquisitionFrame.h"
#include "acquisition/LiveLog.h"
#include "services/Installation.h"
#include "wellfile/WellStore.h"
#include "drilling/Driller.h"
#include "drilling/alarms/LogAlarm.h"
#include "drilling/clock/LogTime.h"
#include "drilling/clock/RigClockLinks.h"
#include "drilling/lag/STROKES.h"
#include "gasmon/AutoGas.h"
#include "paint/page/GuardScope.h"
#include "wellfile/records/ExtChannels.h"
#include "wellfile/records/FormatText.h"

namespace {

float Minutes(int32_t seconds)
{
    return static_cast<float>(seconds) / 60.0f;
}

} // namespace

// SetOffBottom serves both as the change to off bottom and as the tick of a stop, so it is called
// again at each tick while the stop lasts.
void LogTime::Tick(bool offBottomNow)
{
    if (acq_.liveLog.BeforeFirstPaint())
        return;
    if (offBottomNow)
        SetOffBottom();
    else
        OnBottomTick();
}

// Shared by both kinds of tick. The new day or hour is stored before the change is marked, so each
// change is marked once.
void LogTime::NoteDayAndHour(const sys::SystemTime& now)
{
    if (now.day != day) {
        day = now.day;
        MarkDayChange(now, false);
    }
    if (now.hour != hour) {
        hour = now.hour;
        // The noon marker comes with the change to 12 o'clock, so once a day.
        if (acq_.installation.InstalledSiteProfile() == 55 && hour == 12)
            MarkDayChange(now, true);
    }
}

void LogTime::SetTimeAlarmFlag(const sys::SystemTime& now)
{
    LogAlarm* alarms =
        acq_.driller ? acq_.driller->alarms.get() : nullptr;
    if (!alarms)
        return;
    const int32_t alarmHour = alarms->settings.alarmHour;
    const int32_t alarmMinute = alarms->settings.alarmMinute;
    // Within the alarm hour the flag follows the minute: for 14:30 it goes up at 14:30 and down at
    // 14:31. A negative alarm hour leaves the flag as it stands.
    if (alarmHour >= 0 && alarmHour == now.hour)
        alarms->SetCondition(LogAlarm::kTimeOfDay, alarmMinute >= 0 && alarmMinute == now.minute);
}

bool LogTime::AutoDrillDue()
{
    Driller& d = *acq_.driller;
    const float minutesPerFoot = d.autoDrillMinutesPerFoot;
    // At 2 minutes per foot the foot is due from 120 seconds on. With autoDrill set and a rate of
    // 0 it is due at every call.
    return (d.autoDrill || minutesPerFoot > 0) && Minutes(footSeconds) >= minutesPerFoot;
}

bool LogTime::AutoOffBottomDue() const
{
    if (!acq_.gasMonitor || acq_.useWitsDepth != 0)
        return false;
    const float minutes = acq_.gasMonitor->auxValue;
    // An exact match, not a threshold: 1.5 minutes is due only while footSeconds is 90.
    return minutes > 0 && Minutes(footSeconds) == minutes;
}

void LogTime::OnBottomTick()
{
    // A tick that arrives while another is still at work is dropped.
    if (tickGuard || !acq_.driller)
        return;
    const GuardScope guard(tickGuard);
    const sys::SystemTime now = sys::LocalTime();
    tickHour = now.hour;
    tickMinute = now.minute;
    NoteDayAndHour(now);
    SetTimeAlarmFlag(now);

    // Drilling time is the time since the foot began less all its stops: 400 seconds with 150 off
    // bottom leaves 250, shown below as 4 minutes 10 seconds.
    footSeconds = static_cast<int32_t>(SecondsSince(footStart)) - offBottomSeconds;
    // More stop time than elapsed time cannot be a foot, so timing starts again from now at one
    // second.
    if (footSeconds < 0) {
        footStart = sys::MonotonicMilliseconds();
        footSeconds = 1;
        offBottomSeconds = 0;
    }
    if (AutoDrillDue()) {
        acq_.driller->TakeDrilledFoot();
        // The tick ends with the foot; rate, alarms and lag wait for the next one.
        return;
    }
    if (AutoOffBottomDue())
        SetOffBottom();
    rateMinutes = footSeconds / 60;
    rateSeconds = footSeconds % 60;
    if (updatesSinceStart < kWarmUpOnBottom)
        ++updatesSinceStart;
    // Several ticks fall in one second, so the second's work is done on the first of them.
    if (now.second != lastSecond)
        EverySecondOnBottom(now.second);
    // An odd second arms the mark and a lag move clears it, which holds the even-second moves to
    // one for each pair of seconds.
    if (now.second % 2 != 0)
        twoSecondMark = true;
}

void LogTime::EverySecondOnBottom(int32_t second)
{
    Driller& d = *acq_.driller;
    acq_.liveLog.ShowStatus(StatusPart::RateLine);
    WatchConnections(second);
    if (d.alarms) {
        const float longFoot = d.alarms->settings.longFootMinutes;
        // Set before RaiseOnBottomAlarms, so a foot that has just become long is raised in the
        // same second.
        if (longFoot > 0)
            d.alarms->SetCondition(LogAlarm::kLongFoot, Minutes(footSeconds) > longFoot);
        RaiseOnBottomAlarms();
    }
    lastSecond = second;
    MoveLagOnBottom(second);
}

void LogTime::MoveLagOnBottom(int32_t second)
{
    WellStore& w = acq_.Store();
    const Driller& d = *acq_.driller;
    // This method is called once a second, so the very fast setting moves the lag every second
    // rather than at every 200 ms tick.
    const bool everyTick = w.wellSettings.veryFastRop != 0;
    // Second 0 is passed over: after a move at 58 the next comes at 2.
    const bool evenSecond = second % 2 == 0 && second > 0 && twoSecondMark;
    if (acq_.lagDialogOpen || updatesSinceStart <= kWarmUpBeforeLag || acq_.liveLog.Painting() ||
        d.completingFoot || !(everyTick || evenSecond))
        return;
    // A stroke counter takes precedence over the time-based lag, but here both need a lag time
    // above 0.
    if (strokes && lagTime > 0)
        strokes->UpdateLagDepth(false);
    else if (lagTime > 0)
        UpdateLagDepth(false);
    twoSecondMark = false;
}

void LogTime::SetOffBottom()
{
    if (!acq_.driller)
        return;
    Driller& d = *acq_.driller;
    const sys::SystemTime now = sys::LocalTime();
    if (day == 0) {
        day = now.day;
        hour = now.hour;
    }
    NoteDayAndHour(now);
    SetTimeAlarmFlag(now);
    // Only the first call of a stop stores its start; later ticks must not move it, or the stop
    // would never grow.
    if (!offBottom) {
        offBottomStart = sys::MonotonicMilliseconds();
        offBottom = true;
    }
    // Eleven minutes or more of a plain stop: the hold count starts again from its reload value.
    if (offBottomSeconds / 60 > 10 && !circulating)
        d.holdCount = d.holdCountReload;
    if (updatesSinceStart < kWarmUpOffBottom)
        ++updatesSinceStart;
    // This stop plus the earlier stops of the same foot.
    offBottomSeconds = static_cast<int32_t>(SecondsSince(offBottomStart)) + carriedOffBottomSeconds;
    // Sounds during the first two seconds of each minute off bottom: at 0 and 1, then at 60 and
    // 61.
    if (offBottomSeconds % 60 < 2 && d.alarms && d.alarms->OnOffBottomSounds())
        d.alarms->Raise(LogAlarm::kOnOffBottom, 0, {});
    // Worked out once, before offBottomLastSecond is updated, because both the second's work and
    // the WITS hold times depend on it.
    const bool newSecond = now.second != offBottomLastSecond;
    if (newSecond)
        EverySecondOffBottom(now.second);
    if (acq_.witsLink)
        RaiseWitsAlarmsOffBottom(newSecond);
    if (now.second % 2 != 0)
        twoSecondMark = true;
    offBottomLastSecond = now.second;
    if (strokes) {
        bool pumping = false;
        for (std::size_t p = 0; p < 3; ++p) {
            static constexpr std::size_t kRates[] = {lag_field::kPump1StrokesPerMinute,
                                                     lag_field::kPump2StrokesPerMinute,
                                                     lag_field::kPump3StrokesPerMinute};
            // A pump counts only when it is on the hole and stroking. The on-hole flags lie four
            // bytes apart, so the third is at offset 8. With a stroke counter this result replaces
            // the circulating state at each tick, including one set by key.
            pumping = pumping || (LagValue<int32_t>(d.lagData, lag_field::kPumpsOnHole + 4 * p) != 0 &&
                                  LagValue(d.lagData, kRates[p]) > 0);
        }
        circulating = pumping;
    }
}

void LogTime::EverySecondOffBottom(int32_t)
{
    WellStore& w = acq_.Store();
    const Driller& d = *acq_.driller;
    acq_.liveLog.ShowStatus(StatusPart::DownTime);
    if (circulating) {
        // Circulating time grows only until the lag depth has caught up with the current depth.
        if (d.lagDepth < w.currentDepth)
            ++circulatingSeconds;
        acq_.liveLog.ShowStatus(StatusPart::CirculatingTime);
        MoveLagWhileCirculating();
    }
    // The valve may run on a connection of its own, with no gas monitor.
    const bool bypassActive =
        acq_.bypassActive || (acq_.witsLink && rig_links::WitsRelaySwitched(acq_));
    // The bypass note comes before the cleared circulation status, so only one of them is shown.
    if (bypassActive)
        acq_.liveLog.ShowStatus(StatusPart::BypassNote);
    else if (!circulating)
        acq_.liveLog.ShowStatus(StatusPart::CirculationCleared);
    if (d.alarms)
        RaiseOffBottomAlarms();
}

void LogTime::MoveLagWhileCirculating()
{
    WellStore& w = acq_.Store();
    const Driller& d = *acq_.driller;
    const bool lagSet = lagTime > 0 || strokes;
    // Counts circulating seconds, not clock seconds, and skips full minutes: 58 moves the lag, 60
    // does not, 62 does.
    const bool evenSecond = circulatingSeconds % 60 > 0 && circulatingSeconds % 2 == 0;
    if (!lagSet || !evenSecond || !twoSecondMark || d.lagDepth >= w.currentDepth ||
        w.wellSettings.secondVeryFastRop != 0)
        return;
    if (strokes)
        strokes->UpdateLagDepth(false);
    else
        UpdateLagDepth(false);
    twoSecondMark = false;
}
