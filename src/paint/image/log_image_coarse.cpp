// The log image at the one- and two-inch scales: the compressed rows over the whole interval,
// then the painters that draw runs of rows, in the compressed pages' one track order.
#include <algorithm>
#include <span>

#include "paint/LogRenderer.h"
#include "paint/layout/ClearPlacement.h"
#include "paint/page/CoarsePage.h"
#include "paint/page/CoarseTracks.h"

int32_t LogPainter::ComposeLogImageCoarse(gfx::Canvas& dc, const LogImageRows& run)
{
    const bool mode3 = Request().scaleMode == 3;
    CoarsePage page;
    page.lead = mode3 ? 5 : 3;
    // The records before the first row feed its aggregation: 6 of them at mode 3, 3 at mode 4.
    page.rowStart = mode3 ? 6 : 3;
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
    const paint::WellView& well = View();
    const int32_t h = rowHeight;
    const int32_t y0 = logTopY;
    const int32_t i = page.lastRow;
    const int32_t m = i + 1;
    const RECORD* first = page.First();
    const int32_t footPoints = Request().scaleMode == 3 ? 10 * m : 5 * i + 5;
    // The rows from From as the layers draw over them.
    const paint::LayerRows rows{.request = Request(),
                                .records = first,
                                .topDepth = from,
                                .lastDrawnDepth = page.lastDrawnDepth,
                                .rowHeight = h,
                                .y = y0,
                                .count = m,
                                .recordsRead = page.budget};
    const auto fromIndex = static_cast<std::size_t>(std::max(from - well.StartDepth(), 0));
    const bool extRecordLoaded = fromIndex < extRecordBuffer.size();

    ForEachCoarseTrack([&](CoarseTrack track) {
        switch (track) {
        case CoarseTrack::DepthColumn:
            PaintDepthColumn(dc, first, i, h, charWidth, y0);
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
        case CoarseTrack::ElogCurves:
            if (SwitchOn(kSwitchRop)) {
                paint::LayerRows curves = rows;
                curves.count = 2 * m;
                const ClippedAround clear(dc, columnTexts);
                DrawLayers(dc, paint::LayerSlot::ElogCurves, curves);
            }
            break;
        case CoarseTrack::Heading:
            PaintHeadingAboveRows(dc);
            break;
        case CoarseTrack::CustomTracks:
            // The custom tracks do not scale to the 300-dpi rows; that image leaves them out.
            if (!Request().image300Dpi && options_.customTracksOn && extRecordLoaded) {
                paint::LayerRows custom = rows;
                custom.extRecords = std::span<const extRecord>(extRecordBuffer).subspan(fromIndex);
                custom.count = footPoints;
                DrawLayers(dc, paint::LayerSlot::CustomTracks, custom);
            }
            break;
        case CoarseTrack::WobCurve:
            if (SwitchOn(kSwitchWob) && extRecordLoaded) {
                const ClippedAround clear(dc, columnTexts);
                DrawWobCurve(dc, &extRecordBuffer[fromIndex], footPoints, h, y0, 0);
            }
            break;
        case CoarseTrack::Notes:
            if (SwitchOn(kSwitchMemoDescriptions) || SwitchOn(kSwitchMemoNotes))
                DrawLayers(dc, paint::LayerSlot::Memos, rows);
            if (!well.Settings().hideShortReports)
                DrawLayers(dc, paint::LayerSlot::ShortReports, rows);
            break;
        default:
            break;
        }
    });
}
