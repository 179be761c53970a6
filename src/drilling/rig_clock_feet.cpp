// The rig clock's part in a completed foot: back on bottom, circulation ended, the next foot's
// timing started.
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
    : lagTime(lagTimeMinutes), footStart(std::chrono::steady_clock::now()), owner_(owner)
{
}

LogTime::~LogTime() = default;

void LogTime::SetOnBottom()
{
    carriedOffBottomSeconds = offBottomSeconds;
    if (circulating)
        StopCirculating();
    offBottom = false;
    LogWindow& w = owner_;
    if (w.driller && w.driller->alarms && w.driller->alarms->OnOffBottomSounds())
        w.driller->alarms->Raise(LogAlarm::kOnOffBottom, kOnBottomSound, {});
    const int32_t centre = w.halfLogWidth;
    const int32_t cw = w.charWidth;
    w.DrawOnClient([&](gfx::Canvas& dc) {
        dc.Save();
        gfx::Rect box{centre - 9 * cw, 4 * cw, centre + 9 * cw, 6 * cw};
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
    const int32_t centre = w.halfLogWidth;
    const int32_t cw = w.charWidth;
    w.DrawOnClient([&](gfx::Canvas& dc) {
        dc.Save();
        dc.SetPen(gfx::Pen::Null());
        dc.Rectangle(gfx::Rect{centre - 8 * cw, 6 * cw, centre + 20 * cw, 8 * cw});
        dc.Restore();
    });
    circulating = false;
}

int LogTime::ResetFoot()
{
    footStart = std::chrono::steady_clock::now();
    carriedOffBottomSeconds = 0;
    offBottomSeconds = 0;
    offBottom = false;
    circulating = false;
    circulatingSeconds = 0;
    footSeconds = 0;
    return 1;
}
