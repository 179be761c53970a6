// The page painters of the compressed page, run in their fixed order over the rows once the row
// loop has drawn the grid and the rows.
#include <algorithm>

#include "paint/LogRenderer.h"
#include "paint/layout/ClearPlacement.h"
#include "paint/page/CoarsePage.h"
#include "paint/tracks/SndShale.h"
#include "wellfile/settings/ProfileTraits.h"

void LogPainter::RunCoarsePainters(gfx::Canvas& dc, const CoarsePage& page,
                                   paint::PaintResult& result)
{
    const paint::WellView& well = View();
    const uint16_t profile = well.SiteProfile();
    const int32_t h = rowHeight;
    const int32_t u = charWidth;
    const int32_t y0 = logTopY;
    const int32_t v = page.lastRow;
    const int32_t top = page.top;
    const int32_t lastDrawn = page.lastDrawnDepth;
    const bool mode3 = Request().scaleMode == 3;
    const bool ropOn = SwitchOn(kSwitchRop);
    const RECORD* first = page.First();
    // The tops and descriptions start from the record just before the rows.
    const RECORD* before = first - 1;
    const auto beforeAt = static_cast<std::size_t>(page.rowStart - 1);
    // Custom tracks and the weight on bit take per-foot points: 10 a row at mode 3, 5 at mode 4.
    const int32_t footPoints = mode3 ? 10 * v + 10 : 5 * v + 5;

    // The curves keep clear of the texts of this page's depth column.
    columnTexts.clear();
    if (ropOn) {
        PaintDepthColumn(dc, first, v, h, u, y0);
        const ClippedAround clear(dc, columnTexts);
        DrawRateCurve(dc, first, CoarseRatePoints(v), h, y0, 0);
    }
    {
        const ClippedAround clear(dc, columnTexts);
        if (SwitchOn(kSwitchRealTimeGamma) && well.Facts().realTimeGamma)
            DrawRealTimeGammaCurve(dc, first, v + 1, h, y0, 0);
        if (SwitchOn(kSwitchCo2))
            DrawCo2Curve(dc, first, v, h, y0, 0);
    }
    if (alternativeGasLayout) {
        if (ropOn)
            PaintDepthColumn(dc, first, v, h, u, y0);
        {
            const ClippedAround clear(dc, columnTexts);
            if (SwitchOn(kSwitchGas))
                DrawGasCurves(dc, first, h, y0, v + 1, 0);
            if (SwitchOn(kSwitchTemperature))
                DrawTemperatureCurve(dc, first, h, y0, v + 1);
        }
        DrawFormationTopsCoarse(dc, before, v + 1, h, y0);
    } else {
        // Drawn once, before the heading: the row above the first stands at y0 - h, behind it.
        DrawFormationTops(dc, before, v + 1, h, y0 - h);
    }
    if (CoarseDescriptionColumnShown())
        DrawDescriptionColumnCoarse(dc, std::span<const RECORD>(page.window).subspan(beforeAt), v,
                                    y0 + h, 0, page.pageBottomY);
    if (SandShaleTrackOn() && ProfileHas(profile, ProfileTrait::SandShaleLayout)) {
        SndShale sandShale(*this, first, dc);
        sandShale.Paint(dc, first, y0, v + 1);
    }
    if (SwitchOn(kSwitchShows) && !ProfileHas(profile, ProfileTrait::NoShowsTrack)) {
        if (fluTrackX >= 1)
            DrawFluorescenceTrackCoarse(dc, first, h, v + 1, y0, 0, 0);
        if (cutTrackX >= 1)
            DrawCutTrack(dc, first, h, v, y0, 0, 0);
        if (porTrackX >= 1)
            DrawPorosityTrack(dc, first, h, v, y0);
    }
    if (ProfileHas(profile, ProfileTrait::HdCaTrack) ||
        (SwitchOn(kSwitchCalcimeterHardness) && hdcaColumnCount >= 1))
        DrawHdCaTrack(dc, first, h, v, y0);
    if (SwitchOn(kSwitchFlare) && !wideGasTrack) {
        const int32_t tenGasUnits = 10 * gasCellWidth;
        const ClippedAround clear(dc, columnTexts);
        DrawFlareTrack(dc, first, 5 * v + 5, h, y0, gasTrackRight - tenGasUnits, tenGasUnits,
                       0.02f * static_cast<float>(tenGasUnits), 0);
    }
    if (wideGasTrack)
        DrawFlareAndAirPressureTrack(dc, first, v + 1, h, y0);
    if (SwitchOn(kSwitchLithology))
        DrawAccessoryColumn(dc, y0, 5 * v, first);
    if (Request().offsetRate && !offsetWellRecords.empty()) {
        int32_t points = offsetRowCount / 5 < 320 ? offsetRowCount / 5 : visibleRows;
        if (FiveFootRateRows())
            points *= 2;
        const auto at = std::min(static_cast<std::size_t>(page.offsetRowStart),
                                 offsetWellRecords.size() - 1);
        // Each point averages up to five records, the first those of the row above (the lead
        // the window was read with): the curve keeps within the window.
        const auto left = static_cast<int32_t>(offsetWellRecords.size() - at);
        points = std::min(points, (left - 5) / (FiveFootRateRows() ? 3 : 5));
        const ClippedAround clear(dc, columnTexts);
        if (points > 0 && at >= static_cast<std::size_t>(page.lead))
            DrawRateCurve(dc, &offsetWellRecords[at], points, h, y0, 1);
    }
    if (!alternativeGasLayout)
        PaintDepthColumn(dc, first, v, h, u, y0);
    DrawShowMarkersCoarse(dc, top, lastDrawn);
    DrawDstMarkersCoarse(dc, top, lastDrawn);
    DrawReportMarkersCoarse(dc, top, lastDrawn);
    const paint::LayerRows rows{.request = Request(),
                                .records = first,
                                .topDepth = top,
                                .lastDrawnDepth = lastDrawn,
                                .rowHeight = h,
                                .y = y0,
                                .count = v + 1,
                                .recordsRead = page.budget};
    if (ropOn) {
        paint::LayerRows curves = rows;
        curves.count = 2 * v + 2;
        const ClippedAround clear(dc, columnTexts);
        DrawLayers(dc, paint::LayerSlot::ElogCurves, curves);
    }
    renderer().PaintLogHeading(dc);
    const auto topIndex = static_cast<std::size_t>(std::max(top - well.StartDepth(), 0));
    const bool topExtRecord = topIndex < extRecordBuffer.size();
    if (customTracksOn && topExtRecord) {
        paint::LayerRows custom = rows;
        custom.topExtRecord = &extRecordBuffer[topIndex];
        custom.count = footPoints;
        DrawLayers(dc, paint::LayerSlot::CustomTracks, custom);
    }
    if (SwitchOn(kSwitchWob) && topExtRecord) {
        const ClippedAround clear(dc, columnTexts);
        DrawWobCurve(dc, &extRecordBuffer[topIndex], footPoints, h, y0, 0);
    }
    const bool memoSwitch = SwitchOn(kSwitchMemoDescriptions) || SwitchOn(kSwitchMemoNotes);
    if (memoSwitch)
        DrawLayers(dc, paint::LayerSlot::Memos, rows);
    if (!well.Settings().hideShortReports && !LayersHide(paint::LayerSlot::ShortReports))
        DrawLayers(dc, paint::LayerSlot::ShortReports, rows);
    if (Request().zoomView) {
        if (!zoomImage) {
            result.zoomImageWanted = true;
        } else if (!zoomRender) {
            if (auto failed = DrawZoomImage(dc, nullptr))
                result.notices.push_back(std::move(*failed));
        }
    }
}

int32_t LogPainter::CoarseRatePoints(int32_t lastRow) const
{
    const int32_t points = lastRow + 1;
    if (!FiveFootRateRows())
        return points;
    return points * ((View().SiteProfile() == 136 && Request().rateFeetPerHour) ? 5 : 2);
}

bool LogPainter::CoarseDescriptionColumnShown() const
{
    return !descriptionLineInRows && !InPlaceEditorOpen() && !gasAsPercent &&
           SwitchOn(kSwitchDescriptions);
}
