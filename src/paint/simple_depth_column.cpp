// Site profile 16's depth column and the labels of its piecewise gas scales.
#include <array>
#include <string>

#include "app/LogWindow.h"
#include "paint/SimpleDepthLabels.h"

// Depth 1220 gives "20", 1200 gives "1200" and 0 gives "0". Nothing is zero-padded, which is
// enough for the multiples of 20 and 100 that PaintDepthColumnSimple passes in.
std::string SimpleDepthLabel(int32_t depth)
{
    // Between the hundreds only the last two digits are written.
    const int32_t shown = depth % 100 == 0 ? depth : depth % 100;
    return std::to_string(shown);
}

// The span views static arrays and so stays valid after the return. An empty span makes
// DrawPiecewiseGasScaleLabels draw nothing.
std::span<const char* const> PiecewiseGasScaleLabels(uint16_t gasScaleCode)
{
    static constexpr std::array<const char*, 4> kScale9 = {"10", "100", "500", "1k"};
    static constexpr std::array<const char*, 4> kScale10 = {"100", "1000", "5000", "10k"};
    if (gasScaleCode == 9)
        return kScale9;
    if (gasScaleCode == 10)
        return kScale10;
    // Scales without a row in the table have no piecewise labels.
    return {};
}

// Reads record[-1] on every row, so a record must exist before first.
int LogPainter::PaintDepthColumnSimple(gfx::Canvas& dc, const RECORD* first, int32_t count,
                                       int32_t h, int32_t u, int32_t y0)
{
    const LogWindow& w = win();
    if (count <= 0 || first == nullptr)
        return 1;
    const bool compressed = w.scaleMode >= 3;
    const int32_t spacing = compressed ? 100 : 20;
    // Scale labels repeat where the depth leaves the remainder phase: 10, 110, 210 uncompressed,
    // 40, 540 in scale mode 3 and 40, 240 in mode 4.
    const int32_t phaseModulus = w.scaleMode == 3 ? 500 : (w.scaleMode == 4 ? 200 : 100);
    const int32_t phase = compressed ? 40 : 10;

    dc.Save();
    dc.SetFont(DepthFont());
    dc.SetPen(gfx::Pen{gfx::PenStyle::Solid, 1, gfx::kBlack});
    dc.SetBrush(gfx::Brush::Solid(gfx::kWhite));
    dc.SetBkMode(gfx::BkMode::Transparent);
    dc.SetTextColor(gfx::kBlack);
    dc.SetTextAlign({gfx::HAlign::Right, gfx::VAlign::Top});
    const RECORD* record = first;
    int32_t y = y0;
    for (int32_t i = 0; i < count; ++i, y += h) {
        const RECORD& previous = record[-1];
        // A record at 1222 therefore carries the line and label of 1220.
        const int32_t depth = record->depth - 2;
        const bool inPhase = depth % phaseModulus == phase;
        if (y > logTopY + 10) {
            if (record->rateScaleCode != previous.rateScaleCode || (inPhase && y > logTopY))
                DrawRateScaleLabels(dc, *record, y, u, h);
            if (SwitchOn(kSwitchGas) && (record->gasScaleCode != previous.gasScaleCode || inPhase))
                DrawGasScaleLabels(dc, *record, y, u, 0);
        }
        if (depth % spacing == 0) {
            const std::string label = SimpleDepthLabel(depth);
            const int32_t x = depthTrackX;
            const auto length = static_cast<int32_t>(label.size());
            // The white box must go down before the text, or it would cover it. With u at 8,
            // "1200" gets 4 * 8 + 1 = 33 pixels left of x, where the right-aligned text ends.
            dc.Rectangle({x - (u * length + u / 8), y - 2 * h - 1, x, y + 1});
            dc.TextOut(x, y - h - 4, label);
            const bool piecewise = record->gasScaleCode == 9 || record->gasScaleCode == 10;
            dc.MoveTo(rateTrackX, y);
            dc.LineTo(rateTrackX + rateColumnCount * rateUnitWidth, y);
            dc.MoveTo(porTrackX, y);
            dc.LineTo(lithologyTrackX, y);
            dc.MoveTo(gasTrackX + 1, y);
            dc.LineTo(gasLineEndX + (piecewise ? u : 0), y);
        }
        // With records 2 ft apart, mode 4 averages 5 ft a row: a previous depth of 10 moves 2
        // records to 14, and 14 moves 3 to 20.
        const int32_t step = w.scaleMode == 3 ? 5 : (w.scaleMode == 4 ? (previous.depth % 10 != 0 ? 3 : 2) : 1);
        record += step;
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
    // The cast truncates before the multiplication: a cell of 9 gives 8.1, then 8, so the labels
    // stand 80, 160, 240 and 320 pixels from left.
    const int32_t step = 10 * static_cast<int32_t>(0.9 * (printing ? printGasUnitWidth : gasCellWidth));
    const int32_t left = printing ? printGasTrackX : gasTrackX;
    dc.Save();
    dc.SetFont(DepthFont());
    dc.SetBkMode(gfx::BkMode::Transparent);
    dc.SetTextAlign({gfx::HAlign::Center, gfx::VAlign::Baseline});
    const int32_t baseline = y - static_cast<int32_t>(1.2 * u);
    int32_t x = left;
    for (const char* label : labels) {
        x += step;
        dc.TextOut(x, baseline, label);
    }
    dc.Restore();
}
