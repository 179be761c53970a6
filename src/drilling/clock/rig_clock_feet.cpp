// The rig clock's making, and its part in a completed foot: back on bottom, circulation ended,
// the next foot's timing started.
#include "app/LogWindow.h"
#include "drilling/Driller.h"
#include "drilling/alarms/LogAlarm.h"
#include "drilling/clock/LogTime.h"
#include "drilling/lag/STROKES.h"
#include "drilling/status/StatusText.h"

namespace {

constexpr int kOnBottomSound = 2;

} // namespace

LogTime::LogTime(LogWindow& owner, float lagTimeMinutes)
    : lagTime(lagTimeMinutes), footStart(sys::MonotonicMilliseconds()), owner_(owner)
{
    const sys::SystemTime now = sys::LocalTime();
    day = now.day;
    hour = now.hour;
    boxCentre = owner.halfLogWidth;
}

LogTime::~LogTime() = default;

int64_t LogTime::SecondsSince(int64_t start) const
{
    return (sys::MonotonicMilliseconds() - start) / 1000;
}

void LogTime::SetOnBottom()
{
    LogWindow& w = owner_;
    boxCentre = w.halfLogWidth;
    carriedOffBottomSeconds = offBottomSeconds;
    if (circulating)
        StopCirculating();
    offBottom = false;
    if (w.acquisition.driller && w.acquisition.driller->alarms &&
        w.acquisition.driller->alarms->OnOffBottomSounds())
        w.acquisition.driller->alarms->Raise(LogAlarm::kOnOffBottom, kOnBottomSound, {});
    DrawOnPanel(w, [&](gfx::Canvas& dc) { DrawDrillingBox(dc, w, boxCentre); });
}

void LogTime::StopCirculating()
{
    LogWindow& w = owner_;
    boxCentre = w.halfLogWidth;
    const int32_t cw = w.charWidth;
    DrawOnPanel(w, [&](gfx::Canvas& dc) {
        dc.Save();
        dc.SetPen(gfx::Pen::Null());
        dc.Rectangle(gfx::Rect{boxCentre - 8 * cw, 6 * cw, boxCentre + 20 * cw, 8 * cw});
        dc.Restore();
    });
    circulating = false;
}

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
