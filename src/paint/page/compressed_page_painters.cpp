// The page painters of the compressed page, run in the compressed pages' one track order over the
// rows once the row loop has drawn the grid and the rows; the tracks the log image draws alike.
#include <algorithm>

#include "paint/LogRenderer.h"
#include "paint/layout/ClearPlacement.h"
#include "paint/page/CoarsePage.h"
#include "paint/page/CoarseTracks.h"
#include "paint/tracks/SndShale.h"
#include "wellfile/settings/ProfileTraits.h"

// Draws the compressed page's tracks over the finished rows by visiting them in the order
// ForEachCoarseTrack gives, so what comes later lies over what came before. Tracks needing little
// beyond the page rows go on to DrawCoarseTrackRun, while those that take extended records,
// layers, depth ranges or the zoom image are handled in RunCoarsePainters. columnTexts ties the
// steps together: it is emptied before the walk, and the curves that must not cross the depth
// column's texts clip themselves around it.
void LogPainter::RunCoarsePainters(gfx::Canvas& dc, const CoarsePage& page,
                                   paint::PaintResult& result)
{
    const paint::WellView& well = View();
    const int32_t h = rowHeight;
    const int32_t y0 = logTopY;
    const int32_t v = page.lastRow;
    const int32_t top = page.top;
    const int32_t lastDrawn = page.lastDrawnDepth;
    const bool ropOn = SwitchOn(kSwitchRop);
    const RECORD* first = page.First();
    // Custom tracks and the weight on bit take per-foot points: 10 a row at mode 3, 5 at mode 4.
    const int32_t footPoints = Request().scaleMode == 3 ? 10 * v + 10 : 5 * v + 5;
    const paint::LayerRows rows{.request = Request(),
                                .records = first,
                                .topDepth = top,
                                .lastDrawnDepth = lastDrawn,
                                .rowHeight = h,
                                .y = y0,
                                .count = v + 1,
                                .recordsRead = page.budget};
    // Extended records are indexed by the foot from the well's start: a top of 1200 ft in a well
    // starting at 1000 gives index 200. A top above the start is held at 0, since a negative
    // difference would turn into a huge unsigned index.
    const auto topIndex = static_cast<std::size_t>(std::max(top - well.StartDepth(), 0));
    // False for an empty buffer as well as for a top past its end; the subspan and the element
    // address taken at topIndex below rely on this test.
    const bool topExtRecord = topIndex < extRecordBuffer.size();

    // The curves keep clear of the texts of this page's depth column.
    columnTexts.clear();
    columnLabelBoxes.clear();
    ForEachCoarseTrack([&](CoarseTrack track) {
        switch (track) {
        case CoarseTrack::DepthColumn:
            // The gas drawn as whole curves shows the column only beside the rates.
            if (ropOn || !alternativeGasLayout)
                PaintDepthColumn(dc, first, v, h, charWidth, y0);
            break;
        case CoarseTrack::RateCurve:
        case CoarseTrack::RealTimeGamma:
        case CoarseTrack::Co2Curve:
        case CoarseTrack::GasCurves:
        case CoarseTrack::TemperatureCurve:
        case CoarseTrack::FormationTops:
        case CoarseTrack::Descriptions:
        case CoarseTrack::SandShale:
        case CoarseTrack::ShowTracks:
        case CoarseTrack::HdCaTrack:
        case CoarseTrack::FlareTrack:
            DrawCoarseTrackRun(dc, page, track);
            break;
        case CoarseTrack::AccessoryColumn:
            if (SwitchOn(kSwitchLithology))
                DrawAccessoryColumn(dc, y0, 5 * v, first);
            break;
        case CoarseTrack::OffsetRate:
            DrawOffsetRateCoarse(dc, page);
            break;
        case CoarseTrack::ReportMarkers:
            DrawShowMarkersCoarse(dc, top, lastDrawn);
            DrawDstMarkersCoarse(dc, top, lastDrawn);
            DrawReportMarkersCoarse(dc, top, lastDrawn);
            break;
        case CoarseTrack::ElogCurves:
            if (ropOn) {
                paint::LayerRows curves = rows;
                curves.count = 2 * v + 2;
                const ClippedAround clear(dc, columnTexts);
                DrawLayers(dc, paint::LayerSlot::ElogCurves, curves);
            }
            break;
        case CoarseTrack::Heading:
            renderer().PaintLogHeading(dc);
            break;
        case CoarseTrack::CustomTracks:
            if (options_.customTracksOn && topExtRecord) {
                paint::LayerRows custom = rows;
                custom.extRecords = std::span<const extRecord>(extRecordBuffer).subspan(topIndex);
                custom.count = footPoints;
                DrawLayers(dc, paint::LayerSlot::CustomTracks, custom);
            }
            break;
        case CoarseTrack::WobCurve:
            if (SwitchOn(kSwitchWob) && topExtRecord) {
                const ClippedAround clear(dc, columnTexts);
                DrawWobCurve(dc, &extRecordBuffer[topIndex], footPoints, h, y0, 0);
            }
            break;
        case CoarseTrack::Notes:
            if (SwitchOn(kSwitchMemoDescriptions) || SwitchOn(kSwitchMemoNotes))
                DrawLayers(dc, paint::LayerSlot::Memos, rows);
            if (!well.Settings().hideShortReports && !LayersHide(paint::LayerSlot::ShortReports))
                DrawLayers(dc, paint::LayerSlot::ShortReports, rows);
            break;
        case CoarseTrack::ZoomView:
            if (!Request().zoomView)
                break;
            // Without a miniature the page just reports that it wants one. With one, it is drawn
            // unless zoomRender is set, and a failure becomes a notice instead of stopping the
            // remaining tracks.
            if (!zoomImage) {
                result.zoomImageWanted = true;
            } else if (!zoomRender) {
                if (auto failed = DrawZoomImage(dc, nullptr))
                    result.notices.push_back(std::move(*failed));
            }
            break;
        }
    });
}

// A track gets here through the case list in RunCoarsePainters, so a new one needs a case in both
// switches: missing here, it falls to default and draws nothing.
void LogPainter::DrawCoarseTrackRun(gfx::Canvas& dc, const CoarsePage& page, CoarseTrack track)
{
    const int32_t h = rowHeight;
    const int32_t y0 = logTopY;
    const int32_t v = page.lastRow;
    const int32_t rows = v + 1;
    const RECORD* first = page.First();
    const uint16_t profile = View().SiteProfile();
    switch (track) {
    case CoarseTrack::RateCurve:
        if (SwitchOn(kSwitchRop)) {
            const ClippedAround clear(dc, columnTexts);
            DrawRateCurve(dc, first, CoarseRatePoints(v), h, y0, 0);
        }
        break;
    case CoarseTrack::RealTimeGamma:
        if (SwitchOn(kSwitchRealTimeGamma) && View().Facts().realTimeGamma) {
            const ClippedAround clear(dc, columnTexts);
            DrawRealTimeGammaCurve(dc, first, rows, h, y0, 0);
        }
        break;
    case CoarseTrack::Co2Curve:
        if (SwitchOn(kSwitchCo2)) {
            const ClippedAround clear(dc, columnTexts);
            DrawCo2Curve(dc, first, v, h, y0, 0);
        }
        break;
    case CoarseTrack::GasCurves:
        if (alternativeGasLayout && SwitchOn(kSwitchGas)) {
            const ClippedAround clear(dc, columnTexts);
            DrawGasCurves(dc, first, h, y0, rows, 0);
        }
        break;
    case CoarseTrack::TemperatureCurve:
        // Tested apart from the gas switch, so the temperature can show with the gas curves off;
        // on the five-inch window it needs both.
        if (alternativeGasLayout && SwitchOn(kSwitchTemperature)) {
            const ClippedAround clear(dc, columnTexts);
            DrawTemperatureCurve(dc, first, h, y0, rows);
        }
        break;
    case CoarseTrack::FormationTops:
        // The tops start from the record just before the rows; the fine tops' row above the
        // first stands at y0 - h, behind the heading.
        if (alternativeGasLayout)
            DrawFormationTopsCoarse(dc, first - 1, rows, h, y0);
        else
            DrawFormationTops(dc, first - 1, rows, h, y0 - h);
        break;
    case CoarseTrack::Descriptions: {
        // The descriptions start from the record just before the rows.
        const auto before = static_cast<std::size_t>(page.rowStart - 1);
        // The span begins one record ahead of the first row, so rowStart must be at least 1.
        if (CoarseDescriptionColumnShown())
            DrawDescriptionColumnCoarse(dc, std::span<const RECORD>(page.window).subspan(before), v,
                                        y0 + h, 0, page.pageBottomY);
        break;
    }
    case CoarseTrack::SandShale:
        if (SandShaleTrackOn() && ProfileHas(profile, ProfileTrait::SandShaleLayout)) {
            SndShale sandShale(*this, first, dc);
            sandShale.Paint(dc, first, y0, rows);
        }
        break;
    case CoarseTrack::ShowTracks:
        if (!SwitchOn(kSwitchShows) || ProfileHas(profile, ProfileTrait::NoShowsTrack))
            break;
        if (fluTrackX >= 1)
            DrawFluorescenceTrackCoarse(dc, first, h, rows, y0, 0, 0);
        if (cutTrackX >= 1)
            DrawCutTrack(dc, first, h, v, y0, 0, 0);
        if (porTrackX >= 1)
            DrawPorosityTrack(dc, first, h, v, y0);
        break;
    case CoarseTrack::HdCaTrack:
        // The site profile can bring the track in without the switch or a column, but not on an
        // image, where the switch and at least one column are both required.
        if ((SwitchOn(kSwitchCalcimeterHardness) && hdcaColumnCount >= 1) ||
            (!Request().ForImage() && ProfileHas(profile, ProfileTrait::HdCaTrack)))
            DrawHdCaTrack(dc, first, h, v, y0);
        break;
    case CoarseTrack::FlareTrack:
        if (SwitchOn(kSwitchFlare) && !wideGasTrack) {
            // The flare strip is the last ten gas cells before the track's right edge: a cell
            // width of 8 gives a strip 80 wide, starting at gasTrackRight - 80, with a factor of
            // 0.02 * 80 = 1.6.
            const int32_t tenGasUnits = 10 * gasCellWidth;
            const ClippedAround clear(dc, columnTexts);
            DrawFlareTrack(dc, first, 5 * v + 5, h, y0, gasTrackRight - tenGasUnits, tenGasUnits,
                           0.02f * static_cast<float>(tenGasUnits), 0);
        }
        if (wideGasTrack)
            DrawFlareAndAirPressureTrack(dc, first, rows, h, y0);
        break;
    default:
        break;
    }
}

void LogPainter::DrawOffsetRateCoarse(gfx::Canvas& dc, const CoarsePage& page)
{
    if (!Request().offsetRate || offsetWellRecords.empty())
        return;
    // Five offset records make a point: 1000 records give 200 points, or 400 with five-foot rate
    // rows. From 1600 records on the quotient reaches 320 and the visible row count is taken
    // instead.
    int32_t points = offsetRowCount / 5 < 320 ? offsetRowCount / 5 : visibleRows;
    if (FiveFootRateRows())
        points *= 2;
    // Held to the last record, so that left is at least 1 and the element address stays inside the
    // buffer even for a start past its end.
    const auto at =
        std::min(static_cast<std::size_t>(page.offsetRowStart), offsetWellRecords.size() - 1);
    // Each point averages up to five records, the first those of the row above (the lead the
    // window was read with): the curve keeps within the window.
    const auto left = static_cast<int32_t>(offsetWellRecords.size() - at);
    // Five records are kept back for the last average. With 505 left, 500 / 5 allows 100 points,
    // or 500 / 3 = 166 with five-foot rows; with 3 left the result is 0 and nothing is drawn.
    points = std::min(points, (left - 5) / (FiveFootRateRows() ? 3 : 5));
    const ClippedAround clear(dc, columnTexts);
    if (points > 0 && at >= static_cast<std::size_t>(page.lead))
        DrawRateCurve(dc, &offsetWellRecords[at], points, rowHeight, logTopY, 1);
}

// A last row index of 49 means 50 rows and 50 points. Five-foot rate rows double that to 100, and
// site profile 136 with rates in feet per hour takes five a row, 250.
int32_t LogPainter::CoarseRatePoints(int32_t lastRow) const
{
    const int32_t points = lastRow + 1;
    if (!FiveFootRateRows())
        return points;
    return points * ((View().SiteProfile() == 136 && Request().rateFeetPerHour) ? 5 : 2);
}

// The column gives way to descriptions written in the rows, an open in-place editor and the
// gas-as-percent display. Unlike DescriptionColumnShown, it does not ask for the always-on profile
// trait or for descriptions in a custom track.
bool LogPainter::CoarseDescriptionColumnShown() const
{
    return !descriptionLineInRows && !InPlaceEditorOpen() && !gasAsPercent &&
           SwitchOn(kSwitchDescriptions);
}
