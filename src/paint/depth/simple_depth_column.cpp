// Site profile 16's depth column and the labels of its piecewise gas scales.
#include <array>
#include <string>

#include "paint/LogRenderer.h"
#include "paint/page/CoarseRows.h"
#include "paint/grid/HorizontalLine.h"
#include "paint/depth/SimpleDepthLabels.h"

// Paints a simple form of the depth column row by row: scale labels where a scale code changes or
// the depth reaches a set phase, then a depth label and grid lines at each multiple of the
// spacing. PaintDepthColumnSimple takes its label text from SimpleDepthLabel and the right end of
// its gas line from SimpleDepthLineEnd. The piecewise gas labels are drawn separately from a small
// table keyed by scale code. Both painters choose screen or print geometry through Printing() and
// restore the canvas state they change.
std::string SimpleDepthLabel(int32_t depth)
{
    // Between the hundreds only the last two digits are written.
    const int32_t shown = depth % 100 == 0 ? depth : depth % 100;
    // 1500 gives "1500" and 1520 gives "20"; there is no zero padding, so 1505 would give "5".
    return std::to_string(shown);
}

std::span<const char* const> PiecewiseGasScaleLabels(uint16_t gasScaleCode)
{
    // Static storage keeps the arrays alive after the return, since the span handed back only
    // points at them.
    static constexpr std::array<const char*, 4> kScale9 = {"10", "100", "500", "1k"};
    static constexpr std::array<const char*, 4> kScale10 = {"100", "1000", "5000", "10k"};
    if (gasScaleCode == 9)
        return kScale9;
    if (gasScaleCode == 10)
        return kScale10;
    // Scales without a row in the table have no piecewise labels.
    return {};
}

int32_t LogPainter::SimpleDepthLineEnd(const RECORD& record, int32_t u) const
{
    const bool piecewise = record.gasScaleCode == 9 || record.gasScaleCode == 10;
    if (!Printing())
        return gasLineEndX + (piecewise ? u : 0);
    // On paper the grid beside the gas track decides where the line stops.
    if (options_.gasLogScale && SwitchOn(kSwitchGas))
        return printGasTrackX + grids.logGas1To10000EndX;
    if (gasSideCurveTracks)
        return printGasTrackX + grids.logGas02To2000EndX;
    if (!piecewise)
        return printGasTrackRight;
    // The offset is added before the cast, so the sum is what gets truncated: with a right edge of
    // 1000, u = 25 gives 992.5 and so 992, while u = 40 gives 1030.
    return static_cast<int32_t>(printGasTrackRight + (u <= 30 ? -0.3 : 0.75) * u);
}

int LogPainter::PaintDepthColumnSimple(gfx::Canvas& dc, const RECORD* first, int32_t count,
                                       int32_t h, int32_t u, int32_t y0)
{
    if (count <= 0 || first == nullptr)
        return 1;
    const bool compressed = Request().scaleMode >= 3;
    const int32_t spacing = compressed ? 100 : 20;
    // Scale labels repeat at this interval, shifted by the phase: mode 3 puts them at 40, 540 and
    // 1040, mode 4 at 40, 240 and 440, and modes below 3 at 10, 110 and 210.
    const int32_t phaseModulus =
        Request().scaleMode == 3 ? 500 : (Request().scaleMode == 4 ? 200 : 100);
    const int32_t phase = compressed ? 40 : 10;
    const int32_t depthEdge = Printing() ? printDepthTrackX : depthTrackX;
    const int32_t rateLeft = Printing() ? printRateTrackX : rateTrackX;
    const int32_t rateRight = rateLeft + rateColumnCount * (Printing() ? printRateUnitWidth : rateUnitWidth);
    const int32_t porLeft = Printing() ? printPorTrackX : porTrackX;
    const int32_t lithologyLeft = Printing() ? printLithologyTrackX : lithologyTrackX;
    const int32_t gasLeft = Printing() ? printGasTrackX : gasTrackX;

    dc.Save();
    dc.SetFont(Printing() ? printDepthFont : DepthFont());
    dc.SetPen(Printing() ? printPens[kPrintHeavyGridPen] : gfx::Pen{gfx::PenStyle::Solid, 1, gfx::kBlack});
    dc.SetBrush(gfx::Brush::Solid(gfx::kWhite));
    dc.SetBkMode(gfx::BkMode::Transparent);
    dc.SetTextColor(gfx::kBlack);
    dc.SetTextAlign({gfx::HAlign::Right, gfx::VAlign::Top});
    const RECORD* record = first;
    int32_t y = y0;
    for (int32_t i = 0; i < count; ++i, y += h) {
        // Reads one record before the current one, even on the first row, so the caller must pass
        // a pointer with a valid record in front of it.
        const RECORD& previous = record[-1];
        const int32_t depth = record->depth - 2;
        const bool inPhase = depth % phaseModulus == phase;
        // Below TD the rows keep their lines and depths, not the scale labels.
        if (y > logTopY + 10 && !PastWellDepth(record->depth)) {
            if (record->rateScaleCode != previous.rateScaleCode || (inPhase && y > logTopY))
                DrawRateScaleLabels(dc, *record, y, u, h);
            if (SwitchOn(kSwitchGas) && (record->gasScaleCode != previous.gasScaleCode || inPhase))
                DrawGasScaleLabels(dc, *record, y, u, 0);
        }
        if (depth % spacing == 0) {
            const std::string label = SimpleDepthLabel(depth);
            if (Printing()) {
                dc.TextOut(depthEdge, static_cast<int32_t>(y - 1.5 * h), label);
            } else {
                const auto length = static_cast<int32_t>(label.size());
                // The white box goes down before the text, or it would cover the digits. Its width
                // follows the label: at u = 8, "1500" gets 33 pixels and "20" gets 17.
                dc.Rectangle({depthEdge - (u * length + u / 8), y - 2 * h - 1, depthEdge, y + 1});
                dc.TextOut(depthEdge, y - h - 4, label);
            }
            HorizontalLine(dc, rateLeft, rateRight, y);
            HorizontalLine(dc, porLeft, lithologyLeft, y);
            HorizontalLine(dc, gasLeft + 1, SimpleDepthLineEnd(*record, u), y);
        }
        // count is a number of rows, not records: y moves by h per row while the record pointer
        // moves by as many records as the row holds.
        record += RecordsInRow(Request().scaleMode, previous);
    }
    dc.Restore();
    return 1;
}

void LogPainter::DrawPiecewiseGasScaleLabels(gfx::Canvas& dc, const RECORD& record, int32_t y,
                                             int32_t u)
{
    const std::span<const char* const> labels = PiecewiseGasScaleLabels(record.gasScaleCode);
    if (labels.empty())
        return;
    // The cast comes before the multiplication by ten, so each decade is ten equal whole-pixel
    // steps: a unit width of 7 gives 6.3, then 6, then a step of 60.
    const int32_t step = 10 * static_cast<int32_t>(0.9 * (Printing() ? printGasUnitWidth : gasCellWidth));
    const int32_t left = Printing() ? printGasTrackX : gasTrackX;
    dc.Save();
    dc.SetFont(Printing() ? printDepthFont : DepthFont());
    dc.SetBkMode(gfx::BkMode::Transparent);
    dc.SetTextAlign({gfx::HAlign::Center, gfx::VAlign::Baseline});
    const int32_t baseline = y - static_cast<int32_t>(1.2 * u);
    int32_t x = left;
    for (const char* label : labels) {
        // Stepping first puts each label at the end of its decade, and leaves the track's left
        // edge without one.
        x += step;
        dc.TextOut(x, baseline, label);
    }
    dc.Restore();
}
