// The stroke counter's panel on the main window: a line per pump, the totals, the lag time at
// the present rate, the bottoms-up count and the lag line.
#include "app/acquisition/StrokePanel.h"

#include <functional>

#include "app/LogWindow.h"
#include "drilling/Driller.h"
#include "drilling/clock/LogTime.h"
#include "drilling/lag/STROKES.h"
#include "app/acquisition/StatusText.h"
#include "platform/gfx/Canvas.h"
#include "wellfile/records/ExtChannels.h"
#include "wellfile/records/FormatText.h"

namespace {

// The notice box reaches 350 right of the panel's x and 20 above its text line. DrawStrokePanel
// uses both numbers for the painted box and for pumpNoticeZone, so a change here keeps the two the
// same size.
constexpr int32_t kNoticeWidth = 350;
constexpr int32_t kNoticeAbove = 20;
// The limit is strict on both sides: a selected pump is red below 20 SPM, an unselected one gets
// the notice above 20. At exactly 20 the first shows in the normal colour and the second gets no
// line.
constexpr int32_t kSlowPumpSpm = 20;

// Each format takes a long, an int and a double, in that order. The trailing blanks are drawn
// opaque, so a shorter line also paints over the end of a longer one.
constexpr std::array<const char*, STROKES::kPumps> kPumpLines = {
    "PUMP 1 TOTAL: %8ld     SPM: %3d      BBLS=%4.2f     ",
    "PUMP 2 TOTAL: %8ld     SPM: %3d      BBLS=%4.2f       ",
    "PUMP 3 TOTAL: %8ld     SPM: %3d      BBLS=%4.2f      "};


// The lines stand on the heading's background colour while the heading text is drawn opaque
// on it, else on white.
gfx::Color PanelBackground(const LogWindow& w)
{
    const bool headerBackground = w.colourTable[colour_item::kHeaderText].textTransparent == 0;
    return headerBackground ? w.colourTable[colour_item::kHeaderBackground].colour : gfx::kWhite;
}

// Draws on the main window in the panel's font and " LAG TEXT " colour, text on its bottom edge.
void DrawPanelText(LogWindow& w, const paint::LogGeometry& geometry,
                   const std::function<void(gfx::Canvas&)>& draw)
{
    // Save and Restore enclose the callback, so colours and pens it changes do not reach the next
    // drawing. With bottom alignment the y given to TextOut is the lower edge of the text, and
    // callers place their lines by that edge.
    DrawOnPanel(w, [&](gfx::Canvas& dc) {
        dc.Save();
        dc.SetFont(gfx::Font{.face = "Arial Bold", .height = geometry.RowHeight() + 6, .weight = 400});
        dc.SetTextAlign(gfx::TextAlign{gfx::HAlign::Left, gfx::VAlign::Bottom});
        dc.SetTextColor(w.colourTable[colour_item::kLagText].colour);
        dc.SetBkColor(PanelBackground(w));
        dc.SetBkMode(gfx::BkMode::Opaque);
        draw(dc);
        dc.Restore();
    });
}

// Stacks the lines from the top, moving y down only for a line that is drawn, so the totals close
// up under the last pump shown. It also stores panelX, and bottomsUpLineY while a count runs; the
// other stroke drawings take their place from these.
void DrawStrokePanel(LogWindow& w, const paint::LogGeometry& geometry, STROKES& counter)
{
    if (!w.acquisition.driller)
        return;
    const LAGTABLE& lag = w.acquisition.driller->lagData;
    counter.panelX = 20 * geometry.CharWidth();
    const int32_t x = counter.panelX;
    const int32_t lineStep = 2 * geometry.RowHeight();
    // Multiplying before dividing keeps the half row: a row height of 11 gives 143 / 2 = 71, where
    // 13 / 2 taken first would give 66.
    int32_t y = geometry.RowHeight() * 13 / 2;
    // The cast drops any fraction, so a total rate under 1 becomes 0. The last line then reads as
    // pumps not running and the division by the rate is not reached.
    const int32_t totalRate = static_cast<int32_t>(counter.totalStrokesPerMinute);
    DrawPanelText(w, geometry, [&](gfx::Canvas& dc) {
        const gfx::Color lagText = w.colourTable[colour_item::kLagText].colour;
        for (std::size_t p = 0; p < STROKES::kPumps; ++p) {
            const int32_t spm = counter.spm[p];
            const bool onHole = PumpOnHole(lag, p);
            // A selected pump has its line at any rate, an unselected one only at rest. An
            // unselected pump at 12 SPM meets neither branch: it takes no line and the next pump
            // moves up into its place.
            if (onHole || spm == 0) {
                // Red marks a selected pump under the limit, standing still included; an
                // unselected pump at rest keeps the lag text colour.
                dc.SetTextColor(onHole && spm < kSlowPumpSpm ? gfx::kRed : lagText);
                dc.TextOut(x, y, FormatText(kPumpLines[p], static_cast<long>(counter.pumpStrokes[p]),
                                            spm, static_cast<double>(counter.pumpBarrels[p])));
                dc.SetTextColor(lagText);
                y += lineStep;
            } else if (spm > kSlowPumpSpm) {
                dc.SetPen(gfx::Pen::Null());
                dc.Rectangle(gfx::Rect{x, y - kNoticeAbove, x + kNoticeWidth, y + 1});
                dc.SetTextColor(gfx::kRed);
                dc.TextOut(x, y, FormatText("Pump %d is running but not selected,click HERE for "
                                            "more info",
                                            static_cast<int>(p) + 1));
                dc.SetTextColor(lagText);
                w.acquisition.pumpNoticeZone = {x, y - kNoticeAbove, x + kNoticeWidth, y + 1};
                // Pumps are numbered from 1 here, as in the notice text, while p counts from 0.
                DrillingHost::noticePump = static_cast<int32_t>(p) + 1;
                y += lineStep;
            }
        }
        // The totals are what has been added since the last-foot marks: 12500 cumulative strokes
        // with the mark at 12380 print 120. The barrels are taken the same way.
        dc.TextOut(x, y,
                   FormatText("TOTAL STROKES: %8ld     SPM: %3d      BBLS=%5.2f      ",
                              static_cast<long>(counter.cumulativeStrokes - counter.lastFootStrokes),
                              totalRate,
                              static_cast<double>(counter.cumulativePumpedVolume -
                                                  counter.lastFootVolume)));
        y += lineStep;
        const double lagStrokesNow = LagValue(lag, lag_field::kLagStrokes);
        // Strokes divided by strokes per minute give minutes: 2400 lag strokes at 80 SPM print
        // 30.0. The padding of the other text covers a lag time left from the previous drawing.
        dc.TextOut(x, y,
                   totalRate > 0
                       ? FormatText("LAG TIME NOW AT: %5d SPM = %.1f MIN.    ", totalRate,
                                    lagStrokesNow / totalRate)
                       : std::string("PUMPS NOT RUNNING                              "));
    });
    // The bottoms-up count's line, when one runs, stands under the panel's lines.
    if (counter.bottomsUpCounting)
        counter.bottomsUpLineY = y + lineStep;
}

// Needs the panelX and bottomsUpLineY left by DrawStrokePanel. That line position is not touched
// once counting stops, so ClearBottomsUpLine still finds the place.
void DrawBottomsUpLine(LogWindow& w, const paint::LogGeometry& geometry, const STROKES& counter)
{
    DrawPanelText(w, geometry, [&](gfx::Canvas& dc) {
        dc.TextOut(counter.panelX, counter.bottomsUpLineY, counter.bottomsUpLine);
    });
}

// The blanks erase through the opaque background that DrawPanelText sets; in transparent mode they
// would leave the old text standing.
void ClearBottomsUpLine(LogWindow& w, const paint::LogGeometry& geometry, const STROKES& counter)
{
    DrawPanelText(w, geometry, [&](gfx::Canvas& dc) {
        dc.TextOut(counter.panelX, counter.bottomsUpLineY, "          ");
    });
}

// The depth comes from the driller, the strokes and barrels from the counter. The values start at
// panelX and the title five character widths to its left, so panelX has to be set beforehand.
void DrawStrokeLagLine(LogWindow& w, const paint::LogGeometry& geometry, const STROKES& counter)
{
    if (!w.acquisition.driller)
        return;
    const int32_t lagDepth = w.acquisition.driller->lagDepth;
    const int32_t h = geometry.RowHeight();
    DrawPanelText(w, geometry, [&](gfx::Canvas& dc) {
        dc.TextOut(counter.panelX - 5 * geometry.CharWidth(), h * 5 / 2,
                   "LAG:   DEPTH    STROKES    BARRELS");
        dc.TextOut(counter.panelX, h * 9 / 2,
                   FormatText("%5d          %5.0f         %5.2f   ", lagDepth,
                              static_cast<double>(counter.lagStrokes),
                              static_cast<double>(counter.annularVolume)));
    });
}

void ClearStrokePanel(LogWindow& w, const paint::LogGeometry& geometry, const STROKES& counter)
{
    // This is the lower edge of the lag line's values, so clearing starts beneath them and leaves
    // them on the panel.
    const int32_t top = geometry.RowHeight() * 9 / 2;
    DrawOnPanel(w, [&](gfx::Canvas& dc) {
        dc.Save();
        dc.SetPen(gfx::Pen::Null());
        dc.Rectangle(gfx::Rect{counter.panelX, top, counter.panelX + 450, top + 100});
        dc.Restore();
    });
}

} // namespace

void DrawStrokeStatus(LogWindow& w, const paint::LogGeometry& geometry, StatusPart part)
{
    // The counter hangs from the rig clock and the clock from the driller; if one of them is
    // absent, nothing is drawn. The const on the driller does not pass through its smart pointers,
    // so DrawStrokePanel can still store positions in the counter.
    const Driller* d = w.acquisition.driller.get();
    STROKES* counter = d && d->rigClock ? d->rigClock->strokes.get() : nullptr;
    if (!counter)
        return;
    switch (part) {
    case StatusPart::StrokePanel: DrawStrokePanel(w, geometry, *counter); break;
    case StatusPart::StrokeLagLine: DrawStrokeLagLine(w, geometry, *counter); break;
    case StatusPart::StrokePanelCleared: ClearStrokePanel(w, geometry, *counter); break;
    case StatusPart::BottomsUpLine: DrawBottomsUpLine(w, geometry, *counter); break;
    case StatusPart::BottomsUpCleared: ClearBottomsUpLine(w, geometry, *counter); break;
    default: break;
    }
}
