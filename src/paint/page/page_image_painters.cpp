// The page painters of the page image, in the image's own order: the five-inch and the
// compressed pages.
#include <algorithm>
#include <span>

#include "app/LogWindow.h"
#include "curves/CUSTOMDATA.h"
#include "curves/Curves.h"
#include "paint/page/CoarsePage.h"
#include "paint/tracks/SndShale.h"
#include "paint/layout/ProfileTraits.h"

void LogPainter::RunImagePainters(gfx::Canvas& dc, const PageRows& page)
{
    LogWindow& w = win();
    const int32_t h = rowHeight;
    const int32_t y0 = logTopY;
    const int32_t rows = page.lastRowIndex + 1;
    const int32_t top = w.windowTopDepth;
    const int32_t lastDrawn = page.lastDrawnDepth;
    const bool ropOn = SwitchOn(kSwitchRop);

    if (ropOn)
        DrawRateCurve(dc, page.first, rows, h, y0, 0);
    if (SwitchOn(kSwitchCo2))
        DrawCo2Curve(dc, page.first, rows, h, y0, 1);
    if (SwitchOn(kSwitchRealTimeGamma) && w.depthFacts.realTimeGamma)
        DrawRealTimeGammaCurve(dc, page.first, rows, h, y0, 0);
    if (alternativeGasLayout) {
        if (SwitchOn(kSwitchGas))
            DrawGasCurves(dc, page.first, h, y0, rows, 0);
        if (SwitchOn(kSwitchTemperature))
            DrawTemperatureCurve(dc, page.first, h, y0, rows);
    }
    if (SandShaleTrackOn() && ProfileHas(w.siteProfile, ProfileTrait::SandShaleLayout)) {
        SndShale sandShale(w, page.first, dc);
        sandShale.Paint(dc, page.first, y0, rows);
    }
    PaintDepthColumn(dc, page.first, page.lastRowIndex, h, charWidth, y0);
    if (DescriptionColumnShown())
        DrawDescriptionColumn(dc, page.first, rows, y0 + h + h / 2, page.pageBottomY);
    DrawFormationTops(dc, page.first, page.lastRowIndex, h, y0);
    if (SwitchOn(kSwitchCalcimeterHardness) && hdcaColumnCount >= 1)
        DrawHdCaTrack(dc, page.first, h, page.lastRowIndex, y0);
    DrawShowTracks(dc, page);
    DrawPageFlareTrack(dc, page);
    if (w.offsetRopOn && offsetRowCount > 0)
        DrawRateCurve(dc, &offsetWellRecords[1], visibleRows, h, y0, 1);
    if (ropOn && w.curves && w.curves->HasData() && !w.lasImportRunning)
        w.curves->DrawTracks(dc, 2 * rows, top, -1, h, y0, 0, 0);
    PaintLogHeading(dc);
    const auto topIndex = static_cast<std::size_t>(std::max(top - w.startDepth, 0));
    const bool topExtRecord = topIndex < extRecordBuffer.size();
    if (customTracksOn && topExtRecord && screenCustomData)
        screenCustomData->Draw(dc, page.first - 1, &extRecordBuffer[topIndex], y0,
                               2 * page.rowBudget, h, lastDrawn, 0);
    if (SwitchOn(kSwitchWob) && topExtRecord)
        DrawWobCurve(dc, &extRecordBuffer[topIndex], 2 * page.lastRowIndex + 2, h, y0, 0);
    const bool memoSwitch = SwitchOn(kSwitchMemoDescriptions) || SwitchOn(kSwitchMemoNotes);
    if (w.memoCount > 0 && memoSwitch)
        w.DrawMemos(dc, top, lastDrawn, h, y0, 0);
    if (w.shortReportCount > 0 && !w.wellSettings.hideShortReports)
        w.DrawShortReports(dc, top, lastDrawn, h, y0, 0);
    DrawShowMarkers(dc, top, lastDrawn + 2);
    DrawDstMarkers(dc, top, lastDrawn + 2);
    DrawReportMarkers(dc, top, lastDrawn + 2);
}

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

    if (ropOn)
        DrawRateCurve(dc, first, CoarseRatePoints(v), h, y0, 0);
    PaintDepthColumn(dc, first, v, h, charWidth, y0);
    if (alternativeGasLayout) {
        if (SwitchOn(kSwitchGas))
            DrawGasCurves(dc, first, h, y0, v + 1, 0);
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
    if (!w.lasImportRunning && ropOn && w.curves && w.curves->HasData())
        w.curves->DrawTracks(dc, 2 * v + 2, top, -1, h, y0, 0, 0);
    PaintLogHeading(dc);
    const auto topIndex = static_cast<std::size_t>(std::max(top - w.startDepth, 0));
    const int32_t footPoints = w.scaleMode == 3 ? 10 * v + 10 : 5 * v + 5;
    if (customTracksOn && topIndex < extRecordBuffer.size() && screenCustomData)
        screenCustomData->Draw(dc, first, &extRecordBuffer[topIndex], y0, footPoints, h,
                               page.lastDrawnDepth, 0);
}
