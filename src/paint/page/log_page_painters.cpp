// The page painters of the five-inch page, run over the rows in their fixed order once the row
// loop has drawn the page's grid and rows.
#include <algorithm>

#include "app/LogWindow.h"
#include "app/shell/OneOf.h"
#include "curves/CUSTOMDATA.h"
#include "curves/Curves.h"
#include "las/TextDlg.h"
#include "paint/tracks/SndShale.h"

void LogPainter::RunPagePainters(gfx::Canvas& dc, const PageRows& page, int32_t futureRows,
                                 int32_t firstIndex)
{
    LogWindow& w = win();
    const int32_t h = rowHeight;
    const int32_t y0 = logTopY;
    const int32_t rows = page.lastRowIndex + 1;
    const int32_t top = w.windowTopDepth;
    const int32_t lastDrawn = page.lastDrawnDepth;
    const bool ropOn = SwitchOn(kSwitchRop);
    const bool editorOpen = InPlaceEditorOpen();
    const bool gammaData = SwitchOn(kSwitchRealTimeGamma) && w.depthFacts.realTimeGamma;

    if (ropOn) {
        PaintDepthColumn(dc, page.first, rows + futureRows, h, charWidth, y0);
        DrawRateCurve(dc, page.first, rows, h, y0, 0);
    }
    if (SwitchOn(kSwitchCo2))
        DrawCo2Curve(dc, page.first, rows, h, y0, 1);
    const int32_t gammaWindow = OneOf(w.siteProfile, {2, 92}) ? 300 : 500;
    if (gammaData && top > w.currentDepth - gammaWindow)
        DrawRealTimeGammaCurve(dc, page.first, rows, h, y0, 0);
    if (SwitchOn(kSwitchGas) && alternativeGasLayout) {
        DrawGasCurves(dc, page.first, h, y0, rows, 0);
        if (SwitchOn(kSwitchTemperature))
            DrawTemperatureCurve(dc, page.first, h, y0, rows);
    }
    if (SandShaleTrackOn() && OneOf(w.siteProfile, {4, 64, 11, 20})) {
        SndShale sandShale(w, page.first, dc);
        sandShale.Paint(dc, page.first, y0, rows);
    }
    if (DescriptionColumnShown())
        DrawDescriptionColumn(dc, page.first, rows, y0 + h + h / 2, page.pageBottomY);
    DrawShowTracks(dc, page);
    if (w.siteProfile == 115 || hdcaOption ||
        (SwitchOn(kSwitchCalcimeterHardness) && hdcaColumnCount >= 1))
        DrawHdCaTrack(dc, page.first, h, page.lastRowIndex, y0);
    DrawPageFlareTrack(dc, page);
    if (w.offsetRopOn && offsetRowCount > 0)
        DrawRateCurve(dc, &offsetWellRecords[1], visibleRows, h, y0, 1);
    if (ropOn && w.curves && w.curves->HasData() && !w.lasImportRunning) {
        w.curves->DrawTracks(dc, 2 * rows, top, -1, h, y0, 0, 0);
        if (w.elogTextWindow)
            w.elogTextWindow->FillRows(w.curves->RecordsFromDepth(top), page.rowBudget, 1);
    }
    if (w.dataTextWindow)
        FillRecordTextWindow(firstIndex);
    if (ropOn) {
        DrawShowMarkers(dc, top, lastDrawn + 2);
        DrawDstMarkers(dc, top, lastDrawn + 2);
        DrawReportMarkers(dc, top, lastDrawn + 2);
        DrawDowntimeMarkers(dc, top, lastDrawn + 2);
    }
    if (w.noteDialog)
        w.DrawNoteRuler(0);
    if (picturesListed && picturesShown && !w.customTracksCoverPictures)
        DrawPagePictures(dc, page);
    PaintLogHeading(dc);
    if (w.horizontalScrollBar && !editorOpen)
        w.renderPending = true;
    if (picturesListed)
        DrawPictureMarkers(dc);
    const auto topIndex = static_cast<std::size_t>(std::max(top - w.startDepth, 0));
    const bool topExtRecord = topIndex < extRecordBuffer.size();
    if (customTracksOn && topExtRecord && screenCustomData)
        screenCustomData->Draw(dc, page.first - 1, &extRecordBuffer[topIndex], y0, 2 * rows, h,
                               lastDrawn, 0);
    const bool memoSwitch = SwitchOn(kSwitchMemoDescriptions) || SwitchOn(kSwitchMemoNotes);
    if (w.memoCount > 0 && memoSwitch && !editorOpen && !gasAsPercent)
        w.DrawMemos(dc, top, lastDrawn, h, y0 - h, 0);
    DrawFormationTops(dc, page.first, page.lastRowIndex, h, y0);
    if (SwitchOn(kSwitchWob) && topExtRecord)
        DrawWobCurve(dc, &extRecordBuffer[topIndex], 2 * page.lastRowIndex + 1, h, y0, 0);
    if (w.shortReportCount > 0 && !w.wellSettings.hideShortReports &&
        !w.customTracksCoverShortReports)
        w.DrawShortReports(dc, top, lastDrawn, h, y0 - h, 0);
    if (gammaData && (!SwitchOn(kSwitchGammaRay) || !w.curves))
        DrawRealTimeGammaScale(dc, page.pageBottomY, h);
    if (SwitchOn(kSwitchLithology))
        DrawAccessoryColumn(dc, y0, rows, page.first);
}

bool LogPainter::DescriptionColumnShown()
{
    if (win().siteProfile == 62)
        trackSwitches[kSwitchDescriptions] = 1;
    return SwitchOn(kSwitchDescriptions) && !descriptionLineInRows && !InPlaceEditorOpen() &&
           !gasAsPercent && !descriptionsInCustomTrack;
}

void LogPainter::DrawShowTracks(gfx::Canvas& dc, const PageRows& page)
{
    if (!SwitchOn(kSwitchShows) || OneOf(win().siteProfile, {4, 64}))
        return;
    const int32_t h = rowHeight;
    if (porTrackX >= 1)
        DrawPorosityTrack(dc, page.first, h, page.lastRowIndex, logTopY);
    if (fluTrackX >= 1)
        DrawFluorescenceTrack(dc, page.first, h, page.lastRowIndex, logTopY, 0, 0);
    if (cutTrackX >= 1)
        DrawCutTrack(dc, page.first, h, page.lastRowIndex, logTopY, 0, 0);
}

void LogPainter::DrawPageFlareTrack(gfx::Canvas& dc, const PageRows& page)
{
    if (!SwitchOn(kSwitchFlare) || wideGasTrack)
        return;
    const int32_t tenGasUnits = 10 * gasCellWidth;
    DrawFlareTrack(dc, page.first - 1, page.lastRowIndex, rowHeight, logTopY,
                   gasTrackRight - tenGasUnits, tenGasUnits,
                   0.02f * static_cast<float>(tenGasUnits), 0);
}

void LogPainter::FillRecordTextWindow(int32_t firstIndex)
{
    LogWindow& w = win();
    TextDlg& window = *w.dataTextWindow;
    window.records.assign(kTextWindowRecordCount + 1, RECORD{});
    const int32_t count = w.ReadDepthRecords(window.records, w.dvwPath, firstIndex,
                                             kTextWindowRecordCount);
    window.FillRows(window.records.data(), count, 2);
}

void LogPainter::DrawPagePictures(gfx::Canvas& dc, const PageRows& page)
{
    const LogWindow& w = win();
    const int32_t h = rowHeight;
    int32_t lastFound = 0;
    int32_t y = logTopY;
    for (int32_t row = 0; row <= page.lastRowIndex; ++row, y += h) {
        const int32_t depth = page.first[row].depth;
        if (depth >= w.currentDepth || depth < w.startDepth)
            return;
        if (depth > w.startDepth + 50) {
            const int found = FindPictureAtDepth(depth, lastFound);
            if (found >= 0) {
                lastFound = found;
                DrawPicture(dc, found, y, 0, 0, 0);
            }
        }
        if (y + h >= page.pageBottomY - 5 * h)
            return;
    }
}
