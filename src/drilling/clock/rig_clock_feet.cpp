// The rig clock's making, and its part in a completed foot: back on bottom, circulation ended,
// the next foot's timing started.
#include "acquisition/Acquisition.h"
#include "acquisition/AcquisitionFrame.h"
#include "acquisition/LiveLog.h"
#include "services/Installation.h"
#include "wellfile/WellStore.h"
#include "drilling/Driller.h"
#include "drilling/alarms/LogAlarm.h"
#include "drilling/clock/LogTime.h"
#include "drilling/lag/STROKES.h"

namespace {

constexpr int kOnBottomSound = 2;

} // namespace

LogTime::LogTime(Acquisition& acq, float lagTimeMinutes)
    : lagTime(lagTimeMinutes), footStart(sys::MonotonicMilliseconds()), acq_(acq)
{
    // Day and hour start at the present, so the first tick does not take them for a change and
    // write a date memo.
    const sys::SystemTime now = sys::LocalTime();
    day = now.day;
    hour = now.hour;
}

LogTime::~LogTime() = default;

int64_t LogTime::SecondsSince(int64_t start) const
{
    return (sys::MonotonicMilliseconds() - start) / 1000;
}

// Keeps the stop's length in carriedOffBottomSeconds, so a second stop in the same foot adds to
// it: 120 seconds, then 30, gives 150 to take off the foot time.
void LogTime::SetOnBottom()
{
    carriedOffBottomSeconds = offBottomSeconds;
    if (circulating)
        StopCirculating();
    offBottom = false;
    if (acq_.driller && acq_.driller->alarms &&
        acq_.driller->alarms->OnOffBottomSounds())
        acq_.driller->alarms->Raise(LogAlarm::kOnOffBottom, kOnBottomSound, {});
    acq_.liveLog.ShowStatus(StatusPart::DrillingBox);
}

void LogTime::StopCirculating()
{
    acq_.liveLog.ShowStatus(StatusPart::CirculationStopped);
    circulating = false;
}

// Clears the carried stop time too, so the next foot starts with none. The bottom state is set
// directly, without the sound and status of SetOnBottom. The result is 1 in every case.
int LogTime::ResetFoot()
{
    footStart = sys::MonotonicMilliseconds();
    carriedOffBottomSeconds = 0;
    offBottomSeconds = 0;
    offBottom = false;
    offBottomStart = 0;
    circulating = false;
    circulatingSeconds = 0;
    footSeconds = 0;
    return 1;
}
