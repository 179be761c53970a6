// What the rig clock shows on the drilling status strip: the running rate on bottom, the drilling
// box, and off bottom the down-time box, the circulating time and the lag bypass note.
#include "app/acquisition/RigClockStatus.h"

#include "app/LogWindow.h"
#include "app/acquisition/StatusText.h"
#include "drilling/Driller.h"
#include "drilling/clock/LogTime.h"
#include "platform/gfx/Canvas.h"
#include "wellfile/records/FormatText.h"

namespace {

constexpr gfx::Color kDownTimeBoxColour = gfx::Rgb(255, 0, 0);

// The format takes hours, minutes and seconds in that order. Hours do not wrap at a day: 3725
// seconds give 1, 2, 5 and 90000 give 25, 0, 0.
std::string HoursMinutesSeconds(const char* format, int32_t seconds)
{
    return FormatText(format, seconds / 3600, seconds / 60 % 60, seconds % 60);
}

// The area under the box where the circulating time and the bypass note stand.
gfx::Rect CirculationArea(const paint::LogGeometry& geometry)
{
    // With a character width of 10 and a centre of 400, the area runs from 320 to 600 across and
    // 60 to 80 down, starting at the lower edge of the boxes.
    const int32_t cw = geometry.CharWidth();
    const int32_t centre = geometry.Tracks().halfLogWidth;
    return {centre - 8 * cw, 6 * cw, centre + 20 * cw, 8 * cw};
}

// The left margin is 1.4 character widths in whole numbers. Multiplying before dividing keeps the
// fraction: a width of 9 gives 12.
void DrawRateLine(LogWindow& w, const paint::LogGeometry& geometry, const Driller& d,
                  const LogTime& clock)
{
    std::string rate = FormatText("RATE: %2d:%02d    LF: %4.2f     ", clock.rateMinutes,
                                  clock.rateSeconds,
                                  static_cast<double>(w.acquisition.lastFootMinutes));
    if (d.autoDrill)
        rate += "  AUTO DRILLING ON:";
    // Hung from the depth line's foot, so the running rate takes the row below it.
    DrawStatusText(w, geometry.CharWidth() * 14 / 10, 3 * geometry.RowHeight(), rate,
                   gfx::VAlign::Top);
}

// The box takes the same 18 by 2 character widths as the drilling box drawn around halfLogWidth,
// so either one covers the other when the rig's state changes.
void DrawDownTimeBox(LogWindow& w, const paint::LogGeometry& geometry, const LogTime& clock)
{
    const int32_t cw = geometry.CharWidth();
    const int32_t centre = geometry.Tracks().halfLogWidth;
    const std::string downTime =
        HoursMinutesSeconds("Down time: %02d: %02d: %02d  ", clock.offBottomSeconds);
    DrawOnPanel(w, [&](gfx::Canvas& dc) {
        // During a panel paint this is the panel's own canvas, so the background mode set here
        // must be undone before the next status line is drawn.
        dc.Save();
        dc.FillRect(gfx::Rect{centre - 9 * cw, 4 * cw, centre + 9 * cw, 6 * cw},
                    gfx::Brush::Solid(kDownTimeBoxColour));
        dc.SetBkMode(gfx::BkMode::Transparent);
        gfx::Rect text{centre - 8 * cw, 4 * cw, centre + 9 * cw, 6 * cw};
        dc.DrawText(text, downTime, gfx::kDtLeft | gfx::kDtVCenter | gfx::kDtSingleLine);
        dc.Restore();
    });
}

} // namespace

void DrawRigClockStatus(LogWindow& w, const paint::LogGeometry& geometry, StatusPart part)
{
    // Both pointers are tested before the references below are taken; without a clock there is
    // nothing to show.
    if (!w.acquisition.driller || !w.acquisition.driller->rigClock)
        return;
    const Driller& d = *w.acquisition.driller;
    const LogTime& clock = *d.rigClock;
    const int32_t cw = geometry.CharWidth();
    const gfx::Rect area = CirculationArea(geometry);
    switch (part) {
    case StatusPart::RateLine: DrawRateLine(w, geometry, d, clock); break;
    case StatusPart::DrillingBox:
        DrawOnPanel(w, [&](gfx::Canvas& dc) {
            DrawDrillingBox(dc, w, geometry, geometry.Tracks().halfLogWidth);
        });
        break;
    case StatusPart::DownTime: DrawDownTimeBox(w, geometry, clock); break;
    // The text stands on the area's lower edge. The bypass note uses the same spot, so only one of
    // the two can be read at a time.
    case StatusPart::CirculatingTime:
        DrawStatusText(w, area.left, 8 * cw,
                       HoursMinutesSeconds("Circ time : %02d: %02d: %02d ",
                                           clock.circulatingSeconds));
        break;
    case StatusPart::BypassNote: DrawStatusText(w, area.left, 8 * cw, "Lag Bypass Is Active"); break;
    case StatusPart::CirculationStopped:
        DrawOnPanel(w, [&](gfx::Canvas& dc) {
            dc.Save();
            // The null pen leaves out the outline, and the fill is the canvas's current brush; the
            // cleared case names white itself.
            dc.SetPen(gfx::Pen::Null());
            dc.Rectangle(area);
            dc.Restore();
        });
        break;
    case StatusPart::CirculationCleared:
        DrawOnPanel(w, [&](gfx::Canvas& dc) { dc.FillRect(area, gfx::Brush::Solid(gfx::kWhite)); });
        break;
    // StatusPart also covers parts drawn elsewhere, such as the stroke counter's, and these are
    // passed over here.
    default: break;
    }
}
