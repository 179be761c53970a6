// drilling/clock: the rig clock: its ticks, feet, keys and alarms, the change of day, rig state.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/sys/Clock.h"

class Acquisition;
class STROKES;

// The rig activity clock of drilling mode: times the foot on bottom and the stops off bottom,
// moves the time-based lag, notices the change of day and raises the flagged alarms.
class LogTime {
public:
    // lagTime: minutes, 0 while none is set.
    LogTime(Acquisition& acq, float lagTime);
    ~LogTime();
    LogTime(const LogTime&) = delete;
    LogTime& operator=(const LogTime&) = delete;

    // Ticks up to this many while on bottom (15 off bottom); the lag moves only above 10.
    static constexpr int32_t kWarmUpOnBottom = 20;
    static constexpr int32_t kWarmUpOffBottom = 15;
    static constexpr int32_t kWarmUpBeforeLag = 10;

    bool offBottom = false;
    bool circulating = false;
    int32_t updatesSinceStart = 0;        // warm-up count of 200 ms ticks
    std::unique_ptr<STROKES> strokes;     // present when the lag follows the pump strokes
    float lagTime = 0;                    // minutes; 0 not set
    int64_t footStart = 0;                // monotonic milliseconds: the current foot's timing began
    int64_t offBottomStart = 0;           // monotonic milliseconds: the stop began
    uint16_t day = 0;                     // day and hour seen last, for the day change and noon
    uint16_t hour = 0;
    bool tickGuard = false;
    int32_t footSeconds = 0;              // drilling seconds of the current foot
    int32_t circulatingSeconds = 0;       // circulated off bottom while the lag is behind the bit
    int32_t offBottomSeconds = 0;         // off bottom within the current foot
    int32_t carriedOffBottomSeconds = 0;  // of earlier stops within the same foot
    int32_t tickHour = 0;                 // the local time of the last tick
    int32_t tickMinute = 0;
    // How long each alarm condition has held, in seconds.
    int32_t lowGasSeconds = 0;
    int32_t witsReplySeconds = 0;
    int32_t flowSeconds = 0;
    int32_t casingPressureSeconds = 0;
    int32_t pitVolumeSeconds = 0;
    int32_t rateSeconds = 0;              // the foot time split for the rate line
    int32_t rateMinutes = 0;
    int32_t lastSecond = -1;              // the on-bottom tick's last drawn second
    // The lag moves on an even second only after an odd second has armed the mark.
    bool twoSecondMark = true;
    int32_t lastHandedOffLagDepth = 0;
    // The connection watchdog: last seen poll counters and how long each stood still.
    int32_t gasPolls = 0;
    int32_t gasPollsUnchanged = 0;
    int32_t witsPolls = 0;
    int32_t witsPollsUnchanged = 0;
    int32_t customWitsPolls = 0;
    int32_t customWitsPollsUnchanged = 0;
    // The off-bottom tick's last drawn second, one for the whole program.
    static inline int32_t offBottomLastSecond = 0;

    // The 200 ms tick: nothing while the first paint is pending; else the on- or off-bottom tick.
    void Tick(bool offBottom);
    // The keys of the clock: Ctrl+C circulates, Ctrl+D toggles the bottom, Ctrl+F a manual foot.
    // Returns 1.
    int HandleKey(uint32_t key);
    // Puts the clock off bottom (first call) and is the off-bottom tick after that.
    void SetOffBottom();
    // Back on bottom: the stop's time is carried, circulation ends, the drilling box shows.
    void SetOnBottom();
    // Ends circulating and clears its time area.
    void StopCirculating();
    // Starts the timing of the next foot on bottom; 1.
    int ResetFoot();
    // The lag depth by time from the rings; quiet skips the hand-off to the gas stores and
    // everything after it.
    void UpdateLagDepth(bool quiet);
    // Hands a new lag depth to the lagged-gas stores of the WITS links.
    void HandOffLaggedGas(int32_t lagDepth);
    // "Lag Alarm.wav" once each time the lag depth reaches a multiple of the lag alarm interval.
    void SoundLagAlarm(int32_t lagDepth);
    // With on, a new stroke counter, started (its answer); with off, the counter stopped and
    // deleted (1).
    int SetStrokeCounter(bool on);
    // The date memo and the day's files at midnight, or only the noon memo.
    void MarkDayChange(const sys::SystemTime& now, bool noonOnly);

private:
    Acquisition& acq_;

    void OnBottomTick();
    void NoteDayAndHour(const sys::SystemTime& now);
    void SetTimeAlarmFlag(const sys::SystemTime& now);
    bool AutoDrillDue();
    bool AutoOffBottomDue() const;
    void EverySecondOnBottom(int32_t second);
    void EverySecondOffBottom(int32_t second);
    void MoveLagOnBottom(int32_t second);
    void MoveLagWhileCirculating();
    void WatchConnections(int32_t second);
    void RaiseOnBottomAlarms();
    void RaiseOffBottomAlarms();
    void RaiseWitsAlarmsOffBottom(bool newSecond);
    // Adds one to seconds while the condition holds, else restarts it; true once it has held
    // the minutes.
    static bool HeldFor(int32_t& seconds, bool holds, bool count, int32_t minutes);
    void RestartRingsAtTheBit();
    int64_t SecondsSince(int64_t start) const;
};
