// The stroke counter's panel on the main window: a line per pump, the totals, the lag time at
// the present rate, the bottoms-up count and the lag line; and the bottoms-up count's switch.
#include <functional>

#include "app/LogWindow.h"
#include "drilling/Driller.h"
#include "drilling/alarms/LogAlarm.h"
#include "drilling/lag/STROKES.h"
#include "app/acquisition/StatusText.h"
#include "platform/gfx/Canvas.h"
#include "wellfile/records/ExtChannels.h"
#include "wellfile/records/FormatText.h"

namespace {

constexpr int32_t kNoticeWidth = 350;
constexpr int32_t kNoticeAbove = 20;
// One limit with two uses: a pump on the hole below it is shown in red, and a pump not on the hole
// must run above it to bring up the notice.
constexpr int32_t kSlowPumpSpm = 20;

// Each format takes a long, an int and a double in that order, as DrawPanel passes them. The
// trailing blanks, drawn opaque, cover what a longer earlier line left behind.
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
void DrawPanelText(LogWindow& w, const std::function<void(gfx::Canvas&)>& draw)
{
    // The save and restore let the callback change colours and pens freely. Opaque text replaces
    // the old figures without a separate erase, and every y passed in is the bottom edge of the
    // text.
    DrawOnPanel(w, [&](gfx::Canvas& dc) {
        dc.Save();
        dc.SetFont(gfx::Font{.face = "Arial Bold", .height = w.rowHeight + 6, .weight = 400});
        dc.SetTextAlign(gfx::TextAlign{gfx::HAlign::Left, gfx::VAlign::Bottom});
        dc.SetTextColor(w.colourTable[colour_item::kLagText].colour);
        dc.SetBkColor(PanelBackground(w));
        dc.SetBkMode(gfx::BkMode::Opaque);
        draw(dc);
        dc.Restore();
    });
}

} // namespace

// Draws the pump lines from the top down, then the total and the lag time, with y moving on only
// for lines really drawn. It also stores panelX, which the bottoms-up line, the lag line and
// ClearPanel rely on, so it has to run before them.
void STROKES::DrawPanel()
{
    LogWindow& w = acq_.Window();
    if (!w.acquisition.driller)
        return;
    Driller& d = *w.acquisition.driller;
    const LAGTABLE& lag = d.lagData;
    // With strokes from WITS the rates are taken over from the feed's record at each drawing; the
    // stroke totals are not touched here.
    if (w.acquisition.strokesFromWits != 0) {
        for (std::size_t p = 0; p < kPumps; ++p)
            spm[p] = d.witsRecord.pumpSpm[p];
    }
    panelX = 20 * w.charWidth;
    const int32_t x = panelX;
    const int32_t lineStep = 2 * w.rowHeight;
    // Multiplied before dividing, to keep the half row: a row height of 15 gives 97, where 13 / 2
    // taken first would give 90.
    int32_t y = w.rowHeight * 13 / 2;
    int32_t totalRate = 0;
    DrawPanelText(w, [&](gfx::Canvas& dc) {
        const gfx::Color lagText = w.colourTable[colour_item::kLagText].colour;
        for (std::size_t p = 0; p < kPumps; ++p) {
            const bool onHole = PumpOnHole(lag, p);
            // A pump on the hole always gets its line, and so does an idle one off the hole. A
            // pump off the hole at 1 to 20 strokes per minute gets neither line nor notice, and
            // the lines below move up.
            if (onHole || spm[p] == 0) {
                // Only pumps on the hole move mud through the annulus, so only their rates enter
                // the total and the lag time.
                if (onHole)
                    totalRate += spm[p];
                dc.SetTextColor(onHole && spm[p] < kSlowPumpSpm ? gfx::kRed : lagText);
                dc.TextOut(x, y, FormatText(kPumpLines[p], static_cast<long>(pumpStrokes[p]),
                                            spm[p], static_cast<double>(pumpBarrels[p])));
                dc.SetTextColor(lagText);
                y += lineStep;
            } else if (spm[p] > kSlowPumpSpm) {
                dc.SetPen(gfx::Pen::Null());
                dc.Rectangle(gfx::Rect{x, y - kNoticeAbove, x + kNoticeWidth, y + 1});
                dc.SetTextColor(gfx::kRed);
                dc.TextOut(x, y, FormatText("Pump %d is running but not selected,click HERE for "
                                            "more info",
                                            static_cast<int>(p) + 1));
                dc.SetTextColor(lagText);
                // The click zone repeats the rectangle just drawn, so the two must change
                // together. The pump number counts from 1, as in the text: index 2 is pump 3.
                w.acquisition.pumpNoticeZone = {x, y - kNoticeAbove, x + kNoticeWidth, y + 1};
                DrillingHost::noticePump = static_cast<int32_t>(p) + 1;
                y += lineStep;
            }
        }
        totalStrokesPerMinute = static_cast<float>(totalRate);
        // The totals count from the last foot, not from the start: 12500 cumulative strokes less
        // 12380 at the last foot show as 120.
        dc.TextOut(x, y,
                   FormatText("TOTAL STROKES: %8ld     SPM: %3d      BBLS=%5.2f      ",
                              static_cast<long>(cumulativeStrokes - lastFootStrokes), totalRate,
                              static_cast<double>(cumulativePumpedVolume - lastFootVolume)));
        y += lineStep;
        // Lag strokes over strokes per minute give minutes: 2400 strokes at 60 SPM are 40.0 MIN. A
        // total rate of 0 takes the other text, which also avoids the division by zero.
        const double lagStrokesNow = LagValue(lag, lag_field::kLagStrokes);
        dc.TextOut(x, y,
                   totalRate > 0
                       ? FormatText("LAG TIME NOW AT: %5d SPM = %.1f MIN.    ", totalRate,
                                    lagStrokesNow / totalRate)
                       : std::string("PUMPS NOT RUNNING                              "));
    });
    // Drawn after the panel's own drawing has ended, because the line opens a drawing of its own;
    // it stands one step below the lag time.
    if (bottomsUpCounting)
        DrawBottomsUpLine(y + lineStep);
}

// Relies on the caller, DrawPanel, having checked that the drilling state exists.
void STROKES::DrawBottomsUpLine(int32_t y)
{
    LogWindow& w = acq_.Window();
    // Judged before a finished count is zeroed: the alarm sees the count that reached bottoms up.
    if (w.acquisition.driller->alarms)
        w.acquisition.driller->alarms->SetCondition(
            LogAlarm::kBottomsUp, static_cast<int32_t>(lagStrokes) == bottomsUpStrokes);
    std::string line;
    // Both sides are whole strokes, lag strokes of 2400.7 counting as 2400. At a count of 900 that
    // leaves 1500 strokes; with an annulus of 250 barrels and 90 pumped since the start, 160
    // barrels remain. Lag strokes below 1 finish the count at once.
    if (static_cast<int32_t>(lagStrokes) > bottomsUpStrokes) {
        line = FormatText("COUNT %5d   %5d STBU  %5.2f BTBU   ", bottomsUpStrokes,
                          static_cast<int32_t>(lagStrokes) - bottomsUpStrokes,
                          static_cast<double>(annularVolume -
                                              (cumulativePumpedVolume - countStartBarrels)));
    } else {
        (void)w.FormatTimeOfDay(bottomsUpTime, -1, 0, 0);
        // Composed before the count is zeroed, so the line still shows the final figure.
        line = FormatText("%5ld   BOTTOMS UP AT %-20s           ",
                          static_cast<long>(bottomsUpStrokes), bottomsUpTime.c_str());
        // Ends the count, so DrawPanel stops asking for this line until the count is switched on
        // again.
        bottomsUpCounting = false;
        bottomsUpStrokes = 0;
    }
    // Kept for ToggleBottomsUpCount, which blanks the line at the same height.
    bottomsUpLineY = y;
    DrawPanelText(w, [&](gfx::Canvas& dc) { dc.TextOut(panelX, y, line); });
}

void STROKES::ToggleBottomsUpCount()
{
    if (bottomsUpCounting) {
        DrawPanelText(acq_.Window(),
                      [&](gfx::Canvas& dc) { dc.TextOut(panelX, bottomsUpLineY, "          "); });
    }
    // The bases are taken anew on either switch; the barrels still to pump are reckoned from
    // countStartBarrels.
    bottomsUpCounting = !bottomsUpCounting;
    bottomsUpStrokes = 0;
    countStartBarrels = cumulativePumpedVolume;
    countStartStrokes = cumulativeStrokes;
}

void STROKES::DrawLagLine()
{
    LogWindow& w = acq_.Window();
    if (!w.acquisition.driller)
        return;
    const int32_t lagDepth = w.acquisition.driller->lagDepth;
    DrawPanelText(w, [&](gfx::Canvas& dc) {
        // The heading starts five character widths left of the figures and stands two rows above
        // them; both lie above the first pump line at 6.5 rows.
        dc.TextOut(panelX - 5 * w.charWidth, w.rowHeight * 5 / 2,
                   "LAG:   DEPTH    STROKES    BARRELS");
        dc.TextOut(panelX, w.rowHeight * 9 / 2,
                   FormatText("%5d          %5.0f         %5.2f   ", lagDepth,
                              static_cast<double>(lagStrokes),
                              static_cast<double>(annularVolume)));
    });
}

void STROKES::ClearPanel()
{
    LogWindow& w = acq_.Window();
    // The cleared area begins where the lag figures end, since their bottom edge is also at 4.5
    // rows; a row height of 20 gives 90.
    panelY = w.rowHeight * 9 / 2;
    DrawOnPanel(w, [&](gfx::Canvas& dc) {
        dc.Save();
        dc.SetPen(gfx::Pen::Null());
        dc.Rectangle(gfx::Rect{panelX, panelY, panelX + 450, panelY + 100});
        dc.Restore();
    });
}
