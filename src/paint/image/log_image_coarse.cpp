// The log image at the one- and two-inch scales: the compressed rows over the whole interval,
// then the painters that draw runs of rows, in the image's own order.
#include <algorithm>
#include <span>

#include "app/LogWindow.h"
#include "curves/custom/CUSTOMDATA.h"
#include "curves/elog/Curves.h"
#include "paint/layout/ClearPlacement.h"
#include "wellfile/settings/ProfileTraits.h"
#include "paint/page/CoarsePage.h"
#include "paint/tracks/SndShale.h"

int32_t LogPainter::ComposeLogImageCoarse(gfx::Canvas& dc, const LogImageRows& run)
{
    const LogWindow& w = win();
    CoarsePage page;
    page.lead = w.scaleMode == 3 ? 5 : 3;
    // The records before the first row feed its aggregation: 6 of them at mode 3, 3 at mode 4.
    page.rowStart = w.scaleMode == 3 ? 6 : 3;
    page.window = run.records;
    page.budget = static_cast<int32_t>(run.records.size());
    // The pass ends at the first record at or below To.
    page.endLimit = run.to - 1;
    const int32_t savedRows = visibleRows;
    visibleRows = run.rows;
    gasLineEndX = gasTrackRight;
    page.pageBottomY = TileCoarseGrid(dc, run.rows + 4, true);
    visibleBottomY = page.pageBottomY;
    rowsDrawn = 0;
    // The rows carry their slide, connection and mud-weight marks as on screen.
    if (run.records.size() > static_cast<std::size_t>(page.rowStart))
        PaintCoarseRows(dc, page);
    RunLogImageCoarsePainters(dc, page, run.from);
    visibleRows = savedRows;
    return page.lastDrawnDepth;
}

void LogPainter::RunLogImageCoarsePainters(gfx::Canvas& dc, const CoarsePage& page, int32_t from)
{
    LogWindow& w = win();
    const int32_t h = rowHeight;
    const int32_t u = charWidth;
    const int32_t y0 = logTopY;
    const int32_t i = page.lastRow;
    const int32_t m = i + 1;
    const int32_t lastDrawn = page.lastDrawnDepth;
    const bool ropOn = SwitchOn(kSwitchRop);
    const RECORD* first = page.First();
    const RECORD* before = first - 1;
    const int32_t footPoints = w.scaleMode == 3 ? 10 * m : 5 * i + 5;

    // The curves come after the depth column, clipped around its texts.
    PaintDepthColumn(dc, first, i, h, u, y0);
    {
        const ClippedAround clear(dc, columnTexts);
        if (ropOn)
            DrawRateCurve(dc, first, CoarseRatePoints(i), h, y0, 0);
        if (SwitchOn(kSwitchRealTimeGamma) && w.depthFacts.realTimeGamma)
            DrawRealTimeGammaCurve(dc, first, m, h, y0, 0);
        if (SwitchOn(kSwitchCo2))
            DrawCo2Curve(dc, first, i, h, y0, 0);
        if (alternativeGasLayout && SwitchOn(kSwitchGas))
            DrawGasCurves(dc, first, h, y0, m, 0);
        if (alternativeGasLayout && SwitchOn(kSwitchTemperature))
            DrawTemperatureCurve(dc, first, h, y0, m);
    }
    if (alternativeGasLayout) {
        DrawFormationTopsCoarse(dc, before, m, h, y0);
    } else {
        DrawFormationTops(dc, before, m, h, y0 - h);
    }
    if (CoarseDescriptionColumnShown())
        DrawDescriptionColumnCoarse(
            dc, std::span<const RECORD>(page.window).subspan(static_cast<std::size_t>(page.rowStart - 1)),
            i, y0 + h, 0, page.pageBottomY);
    if (SandShaleTrackOn() && ProfileHas(w.siteProfile, ProfileTrait::SandShaleLayout)) {
        SndShale sandShale(w, first, dc);
        sandShale.Paint(dc, first, y0, m);
    }
    if (SwitchOn(kSwitchCalcimeterHardness) && hdcaColumnCount >= 1)
        DrawHdCaTrack(dc, first, h, i, y0);
    if (SwitchOn(kSwitchShows) && !ProfileHas(w.siteProfile, ProfileTrait::NoShowsTrack)) {
        if (fluTrackX >= 1)
            DrawFluorescenceTrackCoarse(dc, first, h, m, y0, 0, 0);
        if (cutTrackX >= 1)
            DrawCutTrack(dc, first, h, i, y0, 0, 0);
        if (porTrackX >= 1)
            DrawPorosityTrack(dc, first, h, i, y0);
    }
    if (SwitchOn(kSwitchFlare) && !wideGasTrack) {
        const int32_t tenGasUnits = 10 * gasCellWidth;
        const ClippedAround clear(dc, columnTexts);
        DrawFlareTrack(dc, first, 5 * i + 5, h, y0, gasTrackRight - tenGasUnits, tenGasUnits,
                       0.02f * static_cast<float>(tenGasUnits), 0);
    }
    if (wideGasTrack)
        DrawFlareAndAirPressureTrack(dc, first, m, h, y0);
    const bool memoSwitch = SwitchOn(kSwitchMemoDescriptions) || SwitchOn(kSwitchMemoNotes);
    if (w.memoCount > 0 && memoSwitch)
        w.DrawMemos(dc, from, lastDrawn, h, y0, 0);
    if (w.shortReportCount > 0 && !w.wellSettings.hideShortReports)
        w.DrawShortReports(dc, from, lastDrawn, h, y0, 0);
    if (ropOn && w.curves && w.curves->HasData() && !w.lasImportRunning) {
        const ClippedAround clear(dc, columnTexts);
        w.curves->DrawTracks(dc, 2 * m, from, -1, h, y0, 0, 1);
    }
    PaintHeadingAboveRows(dc);
    const auto fromIndex = static_cast<std::size_t>(std::max(from - w.startDepth, 0));
    const bool extRecordLoaded = fromIndex < extRecordBuffer.size();
    // The custom tracks do not scale to the 300-dpi rows; that image leaves them out.
    if (!image300Dpi && customTracksOn && extRecordLoaded && win().screenCustomData)
        win().screenCustomData->Draw(dc, first, &extRecordBuffer[fromIndex], y0, footPoints, h,
                               lastDrawn, 0);
    if (SwitchOn(kSwitchWob) && extRecordLoaded) {
        const ClippedAround clear(dc, columnTexts);
        DrawWobCurve(dc, &extRecordBuffer[fromIndex], footPoints, h, y0, 0);
    }
}
