// The grids of the gas track and of the rate and gamma track, linear and logarithmic, with the
// vertical depth lines through the image and their depth labels.
#include <algorithm>
#include <cmath>

#include "app/LogWindow.h"
#include "horizontal/HorzDlg.h"
#include "platform/gfx/Canvas.h"
#include "wellfile/records/FormatText.h"

namespace {

const gfx::Color kTrackGrey = gfx::Rgb(192, 192, 192);
const gfx::Color kTrackBlue = gfx::Rgb(0, 0, 255);
constexpr int32_t kGridLines = 20;
constexpr int kGasDecades = 4;
constexpr int kRateDecades = 3;

gfx::Pen GridPen(gfx::Color colour, int32_t width = 1)
{
    return {gfx::PenStyle::Solid, width, colour};
}

void GridLine(gfx::Canvas& dc, int32_t x0, int32_t y0, int32_t x1, int32_t y1)
{
    dc.MoveTo(x0, y0);
    dc.LineTo(x1, y1);
}

// Pixels of multiplier k above its decade line, over a track of trackHeight spanning `decades`.
int32_t LogLineOffset(int k, double spanLog, int32_t trackHeight)
{
    // Over four decades and 160 pixels, multiplier 2 gives 0.693 / 9.21 * 160, or 12 pixels after
    // the fraction is dropped. spanLog must be the natural log of the whole track's range.
    return static_cast<int32_t>(std::log(static_cast<double>(k)) / spanLog * trackHeight);
}

} // namespace

// Narrows the rows to those whose x lies within 400 pixels of the drawn columns: for columns 1000
// to 1500, x from 600 to 1900. It only saves work, as callers still test each x themselves.
std::span<const RECORD> HorzDlg::RowsNearRange(std::span<const RECORD> rows) const
{
    // The binary searches below need x to rise with the row; out of order they could drop rows
    // that belong on the view, so then all rows are returned.
    if (!rowsInDepthOrder_)
        return rows;
    // Beyond what RangeReaches lets a depth line and its labels reach.
    constexpr int32_t kNear = 400;
    const std::pair<int32_t, int32_t> columns = DrawnColumns();
    const int32_t first = columns.first;
    const int32_t end = columns.second;
    const auto xOf = [this](const RECORD& r) { return MdX(static_cast<float>(r.depth)); };
    const auto from = std::partition_point(rows.begin(), rows.end(), [&](const RECORD& r) {
        return xOf(r) < first - kNear;
    });
    const auto to = std::partition_point(from, rows.end(), [&](const RECORD& r) {
        return xOf(r) <= end + kNear;
    });
    return {from, to};
}

// Feet between labelled depth lines. The gas decade labels are placed by half this step, so both
// must come from here.
int32_t HorzDlg::DepthLabelStep() const
{
    return scale == 5 ? 50 : 100;
}

int32_t HorzDlg::TopLabelY() const
{
    return settings.drawCustomTracks != 0 ? layout.customTracksHeight + 10 : 10;
}

// Each depth line or label has to pass this: nothing left of the margin, and nothing the range
// being drawn cannot show.
bool HorzDlg::InScrolledRange(int32_t x) const
{
    return x >= leftMargin && RangeReaches(x, x);
}

// Writes the text, moved right just enough that its cell does not cross the margin: with
// leftMargin 50 and a cell starting at 42 it moves 8 pixels. Returns the cell where the text
// really went, which DrawDepthLines stores.
gfx::Rect HorzDlg::WriteScrolledLabel(gfx::Canvas& dc, int32_t x, int32_t y,
                                      std::string_view text)
{
    // The path pass writes its labels centred: the first depth's would reach into the strip.
    const int32_t shift = std::max(leftMargin - dc.TextCell(x, y, text).left, 0);
    dc.TextOut(x + shift, y, text);
    return dc.TextCell(x + shift, y, text);
}

// Draws the linear gas grid, or hands over to the logarithmic one. Only horizontal lines and depth
// labels are drawn here; the vertical depth lines come from DrawDepthLines in the rate grid's
// pass.
void HorzDlg::DrawGasGrid(std::span<const RECORD> rows)
{
    if (settings.logrithmicGas != 0) {
        DrawGasLogGrid(rows);
        return;
    }
    gfx::Canvas& dc = ImageDc();
    const HorizontalTrackLayout& l = layout;
    dc.SetPen(GridPen(kTrackBlue));
    GridLine(dc, leftMargin + 2, 0, l.rightEnd, 0);
    GridLine(dc, leftMargin + 2, 1, l.rightEnd, 1);
    for (int32_t k = 0; k < kGridLines && l.gasBlocks > 0; ++k) {
        const int32_t y = l.gasBottom + 1 - k * l.blockHeight;
        // Every fifth line, counted up from the bottom of the track, is blue.
        dc.SetPen(GridPen(k % 5 == 0 ? kTrackBlue : kTrackGrey));
        GridLine(dc, leftMargin + 2, y, l.rightEnd, y);
    }
    const int32_t step = DepthLabelStep();
    for (const RECORD& r : RowsNearRange(rows)) {
        const int32_t x = MdX(static_cast<float>(r.depth));
        if (r.depth % step == 0 && InScrolledRange(x))
            (void)WriteScrolledLabel(dc, x + 2, TopLabelY(), FormatText("%d ", r.depth));
    }
}

// Draws four decades, 1 to 10000, up from gasBottom. The rows are not needed, because the labels
// are placed by stepping through depths instead of records.
void HorzDlg::DrawGasLogGrid(std::span<const RECORD>)
{
    gfx::Canvas& dc = ImageDc();
    const HorizontalTrackLayout& l = layout;
    const int32_t height = l.gasTrackHeight();
    const double span = std::log(10000.0) - std::log(1.0);
    const int32_t decade = LogLineOffset(10, span, height);
    for (int d = 0; d < kGasDecades; ++d) {
        // Multiplier 10 is the next decade's own line, which is why it is the blue one and why k
        // starts at 2. The line at 1 is not drawn by this loop.
        for (int k = 2; k <= 10; ++k) {
            const int32_t y = l.gasBottom - d * decade - LogLineOffset(k, span, height);
            dc.SetPen(GridPen(k == 10 ? kTrackBlue : kTrackGrey));
            GridLine(dc, leftMargin, y, l.rightEnd, y);
        }
    }
    dc.SetPen(GridPen(kTrackBlue));
    GridLine(dc, leftMargin, l.gasBottom, leftMargin, l.gasBottom + kTextUnit);
    // Every 200 ft (500 ft below the 5-inch scale) the decade labels stand midway between two
    // labelled depth lines: the depth labels written over the track at the same height never
    // run into them.
    static constexpr const char* kGasDecadeLabels[] = {"1", "10", "100", "1000"};
    const int32_t every = scale == 5 ? 200 : 500;
    const int32_t halfLabelStep = DepthLabelStep() * scale / 2;
    // Starts at the multiple at or before firstMd, for instance 8000 for 8130 with a step of 200.
    // A label that falls left of the margin is skipped below, and the loop ends only at the break
    // on rightEnd.
    for (int32_t depth = firstMd / every * every;; depth += every) {
        // At scale 5 the offset is 50 * 5 / 2 = 125 pixels.
        const int32_t x = MdX(static_cast<float>(depth)) + halfLabelStep;
        if (x >= l.rightEnd)
            break;
        if (!InScrolledRange(x))
            continue;
        for (int d = 0; d < kGasDecades; ++d)
            (void)WriteScrolledLabel(dc, x, l.gasBottom - d * decade - 10, kGasDecadeLabels[d]);
        (void)WriteScrolledLabel(dc, x, l.gasBottom - kGasDecades * decade, "10K");
    }
}

// Draws the borders shared by the linear and logarithmic rate grids. It leaves the two-pixel blue
// pen selected, and DrawRateLogGrid draws its next line with it.
void HorzDlg::DrawRateFrame(gfx::Canvas& dc)
{
    const HorizontalTrackLayout& l = layout;
    dc.SetPen(GridPen(kTrackBlue, 2));
    GridLine(dc, leftMargin + 2, l.sectionPlotBottom, l.rightEnd, l.sectionPlotBottom);
    GridLine(dc, leftMargin + 2, l.rateTop, l.rightEnd, l.rateTop);
    GridLine(dc, leftMargin - 1, 0, leftMargin - 1, imageHeight);
}

// The rate and gamma curves share one track, so either logarithmic setting switches the whole
// grid.
void HorzDlg::DrawRateGrid(std::span<const RECORD> rows)
{
    if (settings.logarithmicRop != 0 || settings.logarithmicGamma != 0) {
        DrawRateLogGrid(rows);
        return;
    }
    gfx::Canvas& dc = ImageDc();
    const HorizontalTrackLayout& l = layout;
    DrawRateFrame(dc);
    for (int32_t k = 0; k < kGridLines && l.rateBlocks > 0; ++k) {
        const int32_t y = l.bottomLine - k * l.blockHeight;
        dc.SetPen(GridPen(k % 5 == 0 ? kTrackBlue : kTrackGrey));
        GridLine(dc, leftMargin + 2, y, l.rightEnd, y);
    }
    DrawDepthLines(dc, rows, false);
    // DrawDepthLines leaves the pen of its last line selected, grey or blue, so blue is chosen
    // again for the closing line under the track.
    dc.SetPen(GridPen(kTrackBlue));
    GridLine(dc, leftMargin + 1, l.bottomLine + 1, l.rightEnd, l.bottomLine + 1);
}

// Draws a vertical line at each record whose depth is a multiple of 10, blue and labelled at the
// label step, grey otherwise. A depth with no record of its own gets no line.
void HorzDlg::DrawDepthLines(gfx::Canvas& dc, std::span<const RECORD> rows, bool logGrid)
{
    const int32_t step = DepthLabelStep();
    const int32_t top = logGrid ? 0 : 1;
    for (const RECORD& r : RowsNearRange(rows)) {
        // The line at lastMd itself is left out, and the walk stops there, so rows after it are
        // not looked at.
        if (r.depth >= lastMd)
            break;
        if (r.depth % 10 != 0)
            continue;
        const int32_t x = MdX(static_cast<float>(r.depth));
        if (!InScrolledRange(x))
            continue;
        const bool labelled = r.depth % step == 0;
        dc.SetPen(GridPen(labelled ? kTrackBlue : kTrackGrey));
        GridLine(dc, x, top, x, client.bottom);
        if (!labelled)
            continue;
        const std::string text = FormatText("%d ", r.depth);
        // The cell of each label in the rate track is kept in rateTrackLabels, as shifted by the
        // margin.
        rateTrackLabels.push_back(WriteScrolledLabel(dc, x + 2, layout.rateTop + 5, text));
        // On the logarithmic rate grid the top label is written here only when the gas grid is
        // logarithmic too, since the linear gas grid writes its own.
        if (!logGrid)
            (void)WriteScrolledLabel(dc, x + 2, TopLabelY(), text);
        else if (settings.logrithmicGas != 0)
            (void)WriteScrolledLabel(dc, x + 2, 10, text);
    }
}

void HorzDlg::DrawRateLogGrid(std::span<const RECORD> rows)
{
    LogWindow& w = owner;
    gfx::Canvas& dc = ImageDc();
    const HorizontalTrackLayout& l = layout;
    DrawRateFrame(dc);
    GridLine(dc, leftMargin + 2, l.rateTop + 1, l.rightEnd, l.rateTop + 1);
    const int32_t height = l.rateTrackHeight();
    // Three decades, .1 to 100. Gamma uses the same lines read as 1 to 1000, so one grid serves
    // both curves.
    const double span = std::log(100.0) - std::log(0.1);
    const int32_t decade = LogLineOffset(10, span, height);
    for (int d = 0; d < kRateDecades; ++d) {
        for (int k = 2; k <= 10; ++k) {
            const int32_t y = l.bottomLine - d * decade - LogLineOffset(k, span, height);
            dc.SetPen(GridPen(k == 10 ? kTrackBlue : kTrackGrey));
            GridLine(dc, leftMargin + 2, y, l.rightEnd, y);
        }
    }
    DrawDepthLines(dc, rows, true);

    static constexpr const char* kRateDecadeLabels[] = {".1", "1", "10", "100"};
    static constexpr const char* kGammaDecadeLabels[] = {"1", "10", "100", "1000"};
    // Pixels here, not feet: 200 * 5 = 1000 at scale 5. The labels are spaced from the left margin
    // and are not tied to round depths.
    const int32_t every = (scale == 5 ? 200 : 500) * scale;
    const gfx::Color before = dc.SetTextColor(gfx::kBlack);
    for (int32_t x = leftMargin + 20; x < l.rightEnd; x += every) {
        // The test spans 50 pixels because the gamma label starts that far right of the rate
        // label.
        if (!RangeReaches(x, x + 50))
            continue;
        // Runs one past the decade count, as three decades have four boundary lines to label.
        for (int d = 0; d <= kRateDecades; ++d) {
            const int32_t lineY = l.bottomLine - d * decade;
            if (settings.logarithmicRop != 0) {
                dc.SetTextColor(w.colourTable[colour_item::kRates].colour);
                dc.TextOut(x, lineY - 12, kRateDecadeLabels[d]);
            }
            if (settings.logarithmicGamma != 0) {
                dc.SetTextColor(w.colourTable[colour_item::kGamma].colour);
                dc.TextOut(x + 50, lineY - 12, kGammaDecadeLabels[d]);
            }
        }
    }
    // The labels change the text colour for each curve, so the caller's colour is put back at the
    // end.
    dc.SetTextColor(before);
}
