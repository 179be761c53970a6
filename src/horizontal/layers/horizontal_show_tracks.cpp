// The narrow per-record tracks of the horizontal view: porosity, fluorescence and cut shows, the
// HD/CA percentage and the slide marks along the bottom line.
#include <algorithm>

#include "app/LogWindow.h"
#include "horizontal/HorzDlg.h"
#include "paint/tracks/ShowRows.h"
#include "platform/gfx/Canvas.h"

namespace {

constexpr gfx::Color kShowGrey = gfx::Rgb(192, 192, 192);
constexpr gfx::Color kShowBlue = gfx::Rgb(0, 0, 255);
constexpr int32_t kPorosityRows = 3;
// The fluorescence track sits on top of the three porosity blocks and the cut track on top of
// these four, which is where the 7 blocks in DrawCutTrack come from. Change either count and that
// offset has to follow.
constexpr int32_t kFluorescenceRows = 4;
constexpr int32_t kSlideLineWidth = 4;

gfx::Pen ShowPen(gfx::Color c)
{
    return gfx::Pen{gfx::PenStyle::Solid, 1, c};
}

// Under these profiles the show codes are numbers rather than letters.
bool NumericShowProfile(uint16_t profile)
{
    return profile == 8 || profile == 31;
}

void ShowLine(gfx::Canvas& dc, int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    dc.MoveTo(x1, y1);
    dc.LineTo(x2, y2);
}

// Rises to the right: y grows downward in the image, so base - u is one block above the baseline.
void ShowTick(gfx::Canvas& dc, int32_t x, int32_t base, int32_t dx, int32_t u)
{
    ShowLine(dc, x, base, x + dx, base - u);
}

void ShowBar(gfx::Canvas& dc, int32_t x, int32_t base, int32_t w, int32_t height)
{
    // The right side goes one past x + w, where the next record's bar begins, so neighbouring bars
    // overlap by a column instead of leaving a gap.
    dc.Rectangle({x, base - height, x + w + 1, base});
}

// A bar height for a numeric show code: tenths of the three-block track.
int32_t NumericBarHeight(uint16_t code, int32_t u)
{
    // Code 10 fills the three blocks: with u = 5 it gives 10 * 5 * 3 * 0.1 = 15 pixels. Code 5
    // gives 7.5, cut to 7. A code above 10 is not capped and rises past the track.
    return static_cast<int32_t>(static_cast<double>(code) * u * 3 * 0.1);
}

} // namespace

// The records all the tracks here walk, as a view into depthRecords that holds only while that
// vector is unchanged. Both ends are clamped, so a negative firstRow starts at 0 and one past the
// end gives an empty span.
std::span<const RECORD> HorzDlg::ShowTrackRecords() const
{
    const std::size_t first =
        std::min(static_cast<std::size_t>(std::max(firstRow, 0)), depthRecords.size());
    // Half the curve span, rounded up, and never more than what is left: with 100 records,
    // firstRow 90 and a span of 31, the 16 wanted records become 10.
    const std::size_t count = std::min(static_cast<std::size_t>(std::max((curveRecordSpan + 1) / 2, 0)),
                                       depthRecords.size() - first);
    return std::span<const RECORD>(depthRecords).subspan(first, count);
}

// Inverts the record-to-x formula for the two ends of the drawn columns and returns a half-open
// index range into the first count records. With leftMargin 50, width 10 and first column 214, x
// is 150 after the 64 spare pixels, so the range starts at record 11, which stands at 150.
std::pair<std::size_t, std::size_t> HorzDlg::ShowRecordsNearRange(std::size_t count) const
{
    // Record k stands at leftMargin + (k - 1) * width; its marks and letters reach a few widths.
    constexpr int32_t kNear = 64;
    // At least 1 because recordAt divides by it.
    const int32_t width = std::max(static_cast<int32_t>(2.0f * static_cast<float>(scale)), 1);
    const auto [first, end] = DrawnColumns();
    const auto recordAt = [&](int64_t x) {
        const int64_t along = x - leftMargin;
        // Rounds toward minus infinity. Plain division would round toward zero and put an x just
        // left of the margin one record too far right: along = -5 with width 10 must give -1,
        // hence k = 0.
        const int64_t k = (along >= 0 ? along / width : -((-along + width - 1) / width)) + 1;
        return static_cast<std::size_t>(std::clamp<int64_t>(k, 0, static_cast<int64_t>(count)));
    };
    const std::size_t from = recordAt(static_cast<int64_t>(first) - kNear);
    // The end is exclusive, so one more width is added to keep the last record that is near. The
    // max keeps the range from running backwards.
    return {from, std::max(from, recordAt(static_cast<int64_t>(end) + kNear + width))};
}

// The record just ahead of the span from ShowTrackRecords, which seeds the previous value of the
// tracks that draw steps. Null when the span starts at the first record or firstRow lies past the
// end, so callers must test it.
const RECORD* HorzDlg::ShowTrackRecordBefore() const
{
    if (firstRow <= 0 || static_cast<std::size_t>(firstRow) > depthRecords.size())
        return nullptr;
    return &depthRecords[static_cast<std::size_t>(firstRow) - 1];
}

// Draws one mark per record upward from showsTop: a tick for the lowest show, otherwise a black
// bar whose height comes from the code. Save and Restore bracket the pen and brush changes so the
// next layer finds the canvas as it was.
void HorzDlg::DrawPorosityTrack()
{
    const LogWindow& w = owner;
    gfx::Canvas& dc = ImageDc();
    const int32_t u = layout.showsBlockHeight;
    const int32_t width = static_cast<int32_t>(2.0f * static_cast<float>(scale));
    const int32_t base = layout.showsTop;
    const bool numeric = NumericShowProfile(w.siteProfile);
    dc.Save();
    dc.SetPen(ShowPen(kShowBlue));
    ShowLine(dc, leftMargin, base, layout.rightEnd, base);
    dc.SetBrush(gfx::Brush::Solid(gfx::kBlack));
    const std::span<const RECORD> rows = ShowTrackRecords();
    const auto [from, to] = ShowRecordsNearRange(rows.size());
    for (std::size_t k = from; k < to; ++k) {
        // Record 0 of the span lands one width left of the margin and record 1 on it. The other
        // show tracks use the same formula, so their marks line up.
        const int32_t x = leftMargin + (static_cast<int32_t>(k) - 1) * width;
        const uint16_t code = rows[k].porosityCode;
        if (code == 0)
            continue;
        if (numeric) {
            // Bars are fill only, so the pen is null for them, but the tick is a line and needs a
            // real pen.
            dc.SetPen(code == 1 ? ShowPen(gfx::kBlack) : gfx::Pen::Null());
            if (code == 1)
                ShowTick(dc, x, base, width, u);
            else
                ShowBar(dc, x, base, width, NumericBarHeight(code, u));
            continue;
        }
        // Only the low byte is the letter; whatever the high byte holds is ignored here.
        const uint16_t letter = code & 0xFF;
        if (letter == 't') {
            dc.SetPen(ShowPen(kShowGrey));
            ShowTick(dc, x, base, width, u);
            continue;
        }
        // The letter's height in blocks. Zero means the letter has no bar, and the record is left
        // blank.
        const int32_t cells = ShowLetterCells(letter, false);
        if (cells == 0)
            continue;
        dc.SetPen(gfx::Pen::Null());
        ShowBar(dc, x, base, width, cells * u);
    }
    dc.Restore();
}

// Draws a stepped outline of the percentage, with the quality letter choosing a filled bar, a
// slope or a tick. Each step needs the value before it, so every path through the loop must leave
// prev at the current record's percentage.
void HorzDlg::DrawFluorescenceTrack()
{
    const LogWindow& w = owner;
    gfx::Canvas& dc = ImageDc();
    const int32_t u = layout.showsBlockHeight;
    const int32_t width = static_cast<int32_t>(2.0f * static_cast<float>(scale));
    const int32_t r = layout.showsTop - kPorosityRows * u;
    const bool numeric = NumericShowProfile(w.siteProfile);
    const double s = u * kFluorescenceRows * 0.01;
    // Percentages run 0 to 100 over the four blocks, numeric codes 0 to 10. With u = 5 that is 0.2
    // pixels per percent, so 50 percent stands 10 pixels high, and 2 pixels per code step.
    const double barScale = numeric ? u * kFluorescenceRows * 0.1 : s;
    const auto level = [&](int32_t v) { return r - static_cast<int32_t>(v * s); };
    dc.Save();
    dc.SetPen(ShowPen(kShowBlue));
    ShowLine(dc, leftMargin, r, layout.rightEnd, r);
    ShowLine(dc, leftMargin, layout.showsTop, layout.rightEnd, layout.showsTop);
    const std::span<const RECORD> rows = ShowTrackRecords();
    const RECORD* before = ShowTrackRecordBefore();
    const auto [from, to] = ShowRecordsNearRange(rows.size());
    // Each record's step starts from the percentage of the one before it.
    int32_t prev = from > 0 ? rows[from - 1].fluorPercent
                            : (before ? before->fluorPercent : (rows.empty() ? 0 : rows[0].fluorPercent));
    for (std::size_t k = from; k < to; ++k) {
        const int32_t x = leftMargin + (static_cast<int32_t>(k) - 1) * width;
        const RECORD& rec = rows[k];
        const int32_t v = rec.fluorPercent;
        // Numeric profiles are forced to 'g', so they get a filled bar and never the stepped
        // outline, whatever the quality field holds.
        const uint16_t t = numeric ? uint16_t{'g'} : static_cast<uint16_t>(rec.fluorQuality & 0xFF);
        const gfx::Color colour = rec.fluorColour;
        dc.SetPen(ShowPen(colour));
        // Skips only when there is nothing to show and nothing to close. A zero after a nonzero
        // value goes on, because the outline still has to drop to the baseline.
        if (v == 0 && prev == 0 && (rec.fluorQuality & 0xFF) == 0) {
            prev = v;
            continue;
        }
        if (numeric && v == 1) {
            ShowTick(dc, x, r, u, u);
            prev = v;
            continue;
        }
        // Joins the old level to the new one at the column before x, then runs level across the
        // record. With u = 5, going from 50 to 20 percent draws a vertical from r - 10 to r - 4
        // and a level line at r - 4.
        if (t != 'g') {
            const int32_t edge = x - 1;
            if (v < prev) {
                ShowLine(dc, edge, level(v), edge, level(prev));
                // At zero the level line would lie on the track's baseline and paint over it in
                // the record's colour.
                if (v != 0)
                    ShowLine(dc, edge, level(v), x + width, level(v));
            } else {
                dc.MoveTo(edge, level(prev));
                dc.LineTo(edge, level(v));
                dc.LineTo(x + width, level(v));
            }
        }
        if (t == 'g') {
            // The nested Save keeps the fill brush to this one bar.
            dc.Save();
            dc.SetBrush(gfx::Brush::Solid(colour));
            dc.Rectangle({x, r - static_cast<int32_t>(v * barScale), x + width + 1, r + 1});
            dc.Restore();
        } else if (t == 'f') {
            ShowLine(dc, x, r, x + width, level(v));
        } else if (t == 't' && w.siteProfile != 2) {
            ShowTick(dc, x, r, u, u);
        }
        prev = v;
    }
    dc.Restore();
}

void HorzDlg::DrawCutTrack()
{
    const LogWindow& w = owner;
    gfx::Canvas& dc = ImageDc();
    const int32_t u = layout.showsBlockHeight;
    const int32_t width = static_cast<int32_t>(2.0f * static_cast<float>(scale));
    const int32_t r = layout.showsTop - 7 * u;
    const bool numeric = NumericShowProfile(w.siteProfile);
    dc.Save();
    // The track's four horizontal lines, one block apart, with the outer two blue and the inner
    // two grey.
    for (int32_t line = 0; line < 4; ++line) {
        dc.SetPen(ShowPen(line == 0 || line == 3 ? kShowBlue : kShowGrey));
        ShowLine(dc, leftMargin, r - line * u, layout.rightEnd, r - line * u);
    }
    dc.SetPen(ShowPen(kShowGrey));
    // A short grey dash one block above the top line, starting near where record 0 stands.
    ShowLine(dc, leftMargin - width + 2, r - 4 * u, leftMargin - width + 3 * u - 2, r - 4 * u);
    const std::span<const RECORD> rows = ShowTrackRecords();
    const auto [from, to] = ShowRecordsNearRange(rows.size());
    for (std::size_t k = from; k < to; ++k) {
        const int32_t x = leftMargin + (static_cast<int32_t>(k) - 1) * width;
        const uint16_t code = rows[k].cutCode;
        if (code == 0)
            continue;
        const gfx::Color colour = rows[k].cutColour;
        dc.SetPen(ShowPen(colour));
        dc.SetBrush(gfx::Brush::Solid(colour));
        if (numeric) {
            if (code == 1)
                ShowTick(dc, x, r, width, u);
            else
                ShowBar(dc, x, r, width, NumericBarHeight(code, u));
            continue;
        }
        if (code == 't') {
            ShowTick(dc, x, r, width, u);
            continue;
        }
        const int32_t cells = ShowLetterCells(code, true);
        if (cells != 0)
            ShowBar(dc, x, r, width, cells * u);
    }
    dc.Restore();
}

// Draws the percentage as filled bars standing on the top of the lithology strip, four blocks high
// at 100 percent.
void HorzDlg::DrawHdcaTrack()
{
    gfx::Canvas& dc = ImageDc();
    const int32_t u = layout.showsBlockHeight;
    const int32_t width = static_cast<int32_t>(2.0f * static_cast<float>(scale));
    const int32_t base = layout.lithologyStripTop;
    const double s = u * 4 * 0.01;
    dc.Save();
    const std::span<const RECORD> rows = ShowTrackRecords();
    const RECORD* before = ShowTrackRecordBefore();
    const auto [from, to] = ShowRecordsNearRange(rows.size());
    int32_t prev = from > 0 ? rows[from - 1].hdcaPercent : (before ? before->hdcaPercent : 0);
    for (std::size_t k = from; k < to; ++k) {
        const int32_t x = leftMargin + (static_cast<int32_t>(k) - 1) * width;
        const int32_t percent = rows[k].hdcaPercent;
        const gfx::Color colour = rows[k].hdcaColour;
        // The first zero after a nonzero record is still drawn, as a bar of no height on the
        // baseline. Further zeros draw nothing.
        if (percent != 0 || prev != 0) {
            dc.SetPen(ShowPen(colour));
            dc.SetBrush(gfx::Brush::Solid(colour));
            dc.Rectangle({x, base - static_cast<int32_t>(percent * s), x + width + 1, base + 1});
        }
        prev = percent;
    }
    dc.Restore();
}

// Draws a line under each sliding record, with an "S" where a run of them starts and an "R" where
// it ends.
void HorzDlg::DrawSlideMarks()
{
    const LogWindow& w = owner;
    gfx::Canvas& dc = ImageDc();
    const int32_t width = static_cast<int32_t>(2.0f * static_cast<float>(scale));
    const int32_t y = layout.bottomLine - (settings.blockedRop != 0 ? 2 : 4);
    const gfx::Color colour = w.colourTable[colour_item::kSlide].colour;
    dc.Save();
    dc.SetPen(gfx::Pen{gfx::PenStyle::Solid, kSlideLineWidth, colour});
    dc.SetFont(normalFont);
    dc.SetTextColor(colour);
    dc.SetBkMode(gfx::BkMode::Transparent);
    const std::span<const RECORD> rows = ShowTrackRecords();
    // The marks stop one record short of the show tracks.
    const std::size_t count = rows.empty() ? 0 : rows.size() - 1;
    const auto [from, to] = ShowRecordsNearRange(count);
    // Looks at the record before the range, so a partial redraw starting inside a run does not
    // write another "S" there. At record 0 it is false, and a run starting there gets its letter.
    bool previousSliding = from > 0 && rows[from - 1].slideFlag == 1;
    // Record k stands at leftMargin + k * width here, one width right of its place in the show
    // tracks.
    int32_t x = leftMargin + static_cast<int32_t>(from) * width;
    for (std::size_t k = from; k < to; ++k, x += width) {
        const bool sliding = rows[k].slideFlag == 1;
        if (sliding) {
            ShowLine(dc, x, y, x + width, y);
            if (!previousSliding)
                dc.TextOut(x - 10, y - 10, "S");
        } else if (previousSliding) {
            dc.TextOut(x + 5, y - 10, "R");
        }
        previousSliding = sliding;
    }
    dc.Restore();
}
