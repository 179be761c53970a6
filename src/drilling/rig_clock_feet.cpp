// The rig clock's making, and its part in a completed foot: back on bottom, circulation ended,
// the next foot's timing started.
#include "app/LogWindow.h"
#include "drilling/Driller.h"
#include "drilling/LogAlarm.h"
#include "drilling/LogTime.h"
#include "drilling/STROKES.h"

namespace {

constexpr gfx::Color kDrillingBoxColour = gfx::Rgb(0, 255, 0);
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

// Whole seconds, the rest dropped: 1999 milliseconds count as 1.
int64_t LogTime::SecondsSince(int64_t start) const
{
    return (sys::MonotonicMilliseconds() - start) / 1000;
}

// Ends the off-bottom state within the current foot without restarting its timing; ResetFoot does
// that later.
void LogTime::SetOnBottom()
{
    LogWindow& w = owner_;
    boxCentre = w.halfLogWidth;
    carriedOffBottomSeconds = offBottomSeconds;
    // This clears the state and its box but leaves circulatingSeconds, which AccumulateFoot still
    // adds to the foot's minutes.
    if (circulating)
        StopCirculating();
    offBottom = false;
    if (w.driller && w.driller->alarms && w.driller->alarms->OnOffBottomSounds())
        w.driller->alarms->Raise(LogAlarm::kOnOffBottom, kOnBottomSound, {});
    const int32_t cw = w.charWidth;
    w.DrawOnClient([&](gfx::Canvas& dc) {
        dc.Save();
        // With a character width of 8 and the centre at 400, the box spans 328 to 472 across and
        // 32 to 48 down.
        gfx::Rect box{boxCentre - 9 * cw, 4 * cw, boxCentre + 9 * cw, 6 * cw};
        dc.FillRect(box, gfx::Brush::Solid(kDrillingBoxColour));
        dc.SetBkMode(gfx::BkMode::Transparent);
        dc.DrawText(box, "          DRILLING          ",
                    gfx::kDtCenter | gfx::kDtVCenter | gfx::kDtSingleLine);
        dc.Restore();
    });
}

void LogTime::StopCirculating()
{
    LogWindow& w = owner_;
    boxCentre = w.halfLogWidth;
    const int32_t cw = w.charWidth;
    w.DrawOnClient([&](gfx::Canvas& dc) {
        dc.Save();
        // Without a pen the rectangle is filled but gets no outline.
        dc.SetPen(gfx::Pen::Null());
        dc.Rectangle(gfx::Rect{boxCentre - 8 * cw, 6 * cw, boxCentre + 20 * cw, 8 * cw});
        dc.Restore();
    });
    circulating = false;
}

// Starts the next foot's timing from now. The finished foot's seconds have to be read before this
// call, which zeroes them along with the off-bottom and circulation times. The result is always 1.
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
