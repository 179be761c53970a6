// The page painters of the compressed page image, in the compressed pages' one track order.
#include <algorithm>
#include <span>

#include "paint/LogRenderer.h"
#include "paint/layout/ClearPlacement.h"
#include "paint/page/CoarsePage.h"
#include "paint/page/CoarseTracks.h"
#include "paint/tracks/SndShale.h"

// Runs the track painters over the compressed image once its rows are in place, using the first
// record, last row and last depth that the row loop left in the page. ForEachCoarseTrack sets the
// order, not the order of the cases, and that order decides which track lies on top. Layers drawn
// through DrawLayers share one description of the rows, which the custom tracks copy and adjust.
void LogPainter::RunCoarseImagePainters(gfx::Canvas& dc, const CoarsePage& page)
{
    const paint::WellView& well = View();
    const int32_t h = rowHeight;
    const int32_t y0 = logTopY;
    const int32_t v = page.lastRow;
    const int32_t top = Request().topDepth;
    const RECORD* first = page.First();
    const paint::LayerRows rows{.request = Request(),
                                .records = first,
                                .topDepth = top,
                                .lastDrawnDepth = page.lastDrawnDepth,
                                .rowHeight = h,
                                .y = y0,
                                .count = 2 * v + 2,
                                .recordsRead = page.budget};

    ForEachCoarseTrack([&](CoarseTrack track) {
        switch (track) {
        case CoarseTrack::DepthColumn:
            PaintDepthColumn(dc, first, v, h, charWidth, y0);
            break;
        case CoarseTrack::RateCurve:
        case CoarseTrack::GasCurves:
        case CoarseTrack::Descriptions:
            DrawCoarseTrackRun(dc, page, track);
            break;
        // The painter is given first - 1 and one row more, so a record must exist in front of
        // page.First().
        case CoarseTrack::FormationTops:
            // The image draws the tops only with the gas drawn as whole curves.
            if (alternativeGasLayout)
                DrawFormationTopsCoarse(dc, first - 1, v + 1, h, y0);
            break;
        case CoarseTrack::SandShale:
            if (SandShaleTrackOn()) {
                SndShale sandShale(*this, first, dc);
                sandShale.Paint(dc, first, y0, v + 1);
            }
            break;
        case CoarseTrack::ElogCurves:
            if (SwitchOn(kSwitchRop)) {
                // The object needs its name: it then lives to the end of the block and so across
                // DrawLayers, where a temporary would be gone before the call.
                const ClippedAround clear(dc, columnTexts);
                DrawLayers(dc, paint::LayerSlot::ElogCurves, rows);
            }
            break;
        case CoarseTrack::Heading:
            renderer().PaintLogHeading(dc);
            break;
        case CoarseTrack::CustomTracks: {
            // Clamped before the cast, because a negative difference would wrap to a huge index.
            // Top 5150 in a well starting at 5000 gives index 150.
            const auto topIndex = static_cast<std::size_t>(std::max(top - well.StartDepth(), 0));
            if (options_.customTracksOn && topIndex < extRecordBuffer.size()) {
                // Changes go into a copy, so the ElogCurves layers keep their own count.
                paint::LayerRows custom = rows;
                custom.extRecords = std::span<const extRecord>(extRecordBuffer).subspan(topIndex);
                // Rows are counted from 0, so v = 17 means 18 rows: 180 records at scale 3, 90
                // otherwise.
                custom.count = Request().scaleMode == 3 ? 10 * v + 10 : 5 * v + 5;
                DrawLayers(dc, paint::LayerSlot::CustomTracks, custom);
            }
            break;
        }
        default:
            break;
        }
    });
}
