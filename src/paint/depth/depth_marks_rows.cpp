// Site profile 8's depth column: a depth number and a heavy line across the tracks at every
// interval, the scale labels written again where a record's scale changes, and its own line of
// gas scale numbers.
#include <array>
#include <string>

#include "paint/LogRenderer.h"
#include "paint/depth/SimpleDepthLabels.h"
#include "paint/grid/HorizontalLine.h"
#include "paint/layout/PrintChains.h"
#include "paint/page/CoarseRows.h"

namespace {

// How often a layout marks its depths and refreshes its scale labels (where depth mod
// labelModulus is labelPhase).
struct MarkCadence {
    int32_t markStep;
    int32_t labelModulus;
    int32_t labelPhase;
};

MarkCadence CadenceOf(int scaleMode)
{
    if (scaleMode == 3)
        return {100, 500, 40};
    if (scaleMode == 4)
        return {100, 200, 40};
    return {20, 100, 20};
}

} // namespace

int LogPainter::DrawDepthMarksRows(gfx::Canvas& dc, const RECORD* first, int32_t count,
                                   int32_t h, int32_t u, int32_t y0)
{
    if (first == nullptr)
        return 1;
    const MarkCadence cadence = CadenceOf(Request().scaleMode);
    const bool gasTrackOn = SwitchOn(kSwitchGas);
    // On paper the heavy line over the gas track stops where its logarithmic grid ends, once
    // the print has drawn that grid.
    int32_t printedGasEnd = printGasTrackRight;
    if (options_.gasLogScale && gasTrackOn && printGasGridRight > printGasTrackX)
        printedGasEnd = printGasGridRight;
    else if (gasSideCurveTracks && printElogGridWidth > 0)
        printedGasEnd = printGasTrackX + printElogGridWidth;

    dc.Save();
    dc.SetBkMode(gfx::BkMode::Transparent);
    dc.SetTextColor(gfx::kBlack);
    dc.SetTextAlign({gfx::HAlign::Right, gfx::VAlign::Top});
    const RECORD* record = first;
    int32_t y = y0;
    for (int32_t i = 0; i < count; ++i, y += h) {
        const RECORD& previous = record[-1];
        const int32_t depth = record->depth - 2;
        const bool labelDepth = depth % cadence.labelModulus == cadence.labelPhase;
        // Below TD the rows keep their marks and depths, not the scale labels.
        if (y > logTopY + 10 && !PastWellDepth(record->depth)) {
            if (record->rateScaleCode != previous.rateScaleCode || (labelDepth && y > logTopY))
                DrawRateScaleLabels(dc, *record, y, u, h);
            if (gasTrackOn && (record->gasScaleCode != previous.gasScaleCode || labelDepth))
                DrawGasScaleLabels(dc, *record, y, h, 0);
        }
        if (depth % cadence.markStep == 0) {
            const std::string label = SimpleDepthLabel(depth);
            if (Printing()) {
                dc.SetFont(printLabelFont);
                dc.TextOut(printPorTrackX - u / 2, Trunc(y - 1.5 * h), label);
                dc.SetPen(printPens[kPrintHeavyGridPen]);
                HorizontalLine(dc, printRateTrackX, printDepthTrackX, y);
                HorizontalLine(dc, printFluTrackX + 1, printDescriptionX, y);
                HorizontalLine(dc, printGasTrackX + 1, printedGasEnd, y);
            } else {
                dc.SetFont(labelFont);
                dc.TextOut(porTrackX - u / 2, y - h - 4, label);
                dc.SetPen(renderer().lithPen);
                HorizontalLine(dc, rateTrackX, depthTrackX, y);
                HorizontalLine(dc, porTrackX, lithologyTrackX, y);
                HorizontalLine(dc, fluTrackX + 1, descriptionTrackX, y);
                HorizontalLine(dc, gasTrackX + 1, logWidth, y);
            }
        }
        record += RecordsInRow(Request().scaleMode, previous);
    }
    dc.Restore();
    return 1;
}

gfx::BkMode LogPainter::DrawGasScaleNumbers(gfx::Canvas& dc, const RECORD& record, int32_t y,
                                            int32_t h)
{
    using Numbers = std::array<const char*, 4>;
    static constexpr std::array<Numbers, 4> kRows = {{
        {"50", "100", "200", "400"},
        {"100", "200", "400", "800"},
        {"200", "400", "800", "1600"},
        {"500", "1000", "2000", "4000"},
    }};
    const uint16_t code = record.gasScaleCode;
    const Numbers& numbers = kRows[code >= 1 && code <= 4 ? code - 1u : 3u];
    const int32_t cell = Printing() ? printGasUnitWidth : gasCellWidth;
    int32_t x = (Printing() ? printGasTrackX : gasTrackX) + 10 * cell;

    const gfx::Font font = dc.SetFont(Printing() ? printLabelFont : labelFont);
    const gfx::TextAlign align = dc.SetTextAlign({gfx::HAlign::Center, gfx::VAlign::Top});
    const gfx::BkMode mode = dc.SetBkMode(gfx::BkMode::Transparent);
    const int32_t top = Trunc(y - 1.2 * h);
    for (const char* text : numbers) {
        dc.TextOut(x, top, text);
        x += 10 * cell;
    }
    dc.SetBkMode(mode);
    dc.SetTextAlign(align);
    dc.SetFont(font);
    return mode;
}
