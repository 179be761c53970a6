// The page painters of the compressed page image, in the image's own order.
#include <algorithm>
#include <span>

#include "paint/LogRenderer.h"
#include "paint/layout/ClearPlacement.h"
#include "paint/page/CoarsePage.h"
#include "paint/tracks/SndShale.h"

void LogPainter::RunCoarseImagePainters(gfx::Canvas& dc, const CoarsePage& page)
{
    const paint::WellView& well = View();
    const int32_t h = rowHeight;
    const int32_t y0 = logTopY;
    const int32_t v = page.lastRow;
    const int32_t top = Request().topDepth;
    const RECORD* first = page.First();
    // The tops and descriptions start from the record just before the rows.
    const auto descriptions = std::span<const RECORD>(page.window)
                                  .subspan(static_cast<std::size_t>(page.rowStart - 1));
    const bool ropOn = SwitchOn(kSwitchRop);

    // The curves come after the depth column, clipped around its texts.
    PaintDepthColumn(dc, first, v, h, charWidth, y0);
    if (ropOn) {
        const ClippedAround clear(dc, columnTexts);
        DrawRateCurve(dc, first, CoarseRatePoints(v), h, y0, 0);
    }
    if (alternativeGasLayout) {
        if (SwitchOn(kSwitchGas)) {
            const ClippedAround clear(dc, columnTexts);
            DrawGasCurves(dc, first, h, y0, v + 1, 0);
        }
        if (CoarseDescriptionColumnShown())
            DrawDescriptionColumnCoarse(dc, descriptions, v, y0 + h, 0, page.pageBottomY);
        DrawFormationTopsCoarse(dc, first - 1, v + 1, h, y0);
    }
    // Drawn again after the tops, so a top's label never covers a description.
    if (CoarseDescriptionColumnShown())
        DrawDescriptionColumnCoarse(dc, descriptions, v, y0 + h, 0, page.pageBottomY);
    if (SandShaleTrackOn()) {
        SndShale sandShale(*this, first, dc);
        sandShale.Paint(dc, first, y0, v + 1);
    }
    const paint::LayerRows rows{.request = Request(),
                                .records = first,
                                .topDepth = top,
                                .lastDrawnDepth = page.lastDrawnDepth,
                                .rowHeight = h,
                                .y = y0,
                                .count = 2 * v + 2,
                                .recordsRead = page.budget};
    if (ropOn) {
        const ClippedAround clear(dc, columnTexts);
        DrawLayers(dc, paint::LayerSlot::ElogCurves, rows);
    }
    renderer().PaintLogHeading(dc);
    const auto topIndex = static_cast<std::size_t>(std::max(top - well.StartDepth(), 0));
    if (customTracksOn && topIndex < extRecordBuffer.size()) {
        paint::LayerRows custom = rows;
        custom.topExtRecord = &extRecordBuffer[topIndex];
        custom.count = Request().scaleMode == 3 ? 10 * v + 10 : 5 * v + 5;
        DrawLayers(dc, paint::LayerSlot::CustomTracks, custom);
    }
}
