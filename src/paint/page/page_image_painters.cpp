// The page painters of the compressed page image, in the image's own order.
#include <algorithm>
#include <span>

#include "app/LogWindow.h"
#include "curves/custom/CUSTOMDATA.h"
#include "curves/elog/Curves.h"
#include "paint/layout/ClearPlacement.h"
#include "paint/page/CoarsePage.h"
#include "paint/tracks/SndShale.h"

void LogPainter::RunCoarseImagePainters(gfx::Canvas& dc, const CoarsePage& page)
{
    LogWindow& w = win();
    const int32_t h = rowHeight;
    const int32_t y0 = logTopY;
    const int32_t v = page.lastRow;
    const int32_t top = w.windowTopDepth;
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
        SndShale sandShale(w, first, dc);
        sandShale.Paint(dc, first, y0, v + 1);
    }
    if (!w.lasImportRunning && ropOn && w.curves && w.curves->HasData()) {
        const ClippedAround clear(dc, columnTexts);
        w.curves->DrawTracks(dc, 2 * v + 2, top, -1, h, y0, 0, 0);
    }
    w.PaintLogHeading(dc);
    const auto topIndex = static_cast<std::size_t>(std::max(top - w.startDepth, 0));
    const int32_t footPoints = w.scaleMode == 3 ? 10 * v + 10 : 5 * v + 5;
    if (customTracksOn && topIndex < extRecordBuffer.size() && win().screenCustomData)
        win().screenCustomData->Draw(dc, first, &extRecordBuffer[topIndex], y0, footPoints, h,
                               page.lastDrawnDepth, 0);
}
