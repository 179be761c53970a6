/*
 * Lets the curve host's custom-track state take part in the page as a layer; whether that state
 * exists decides whether the layer is shown and draws.
 */
#include "curves/custom/CustomTrackLayer.h"

#include <memory>

#include "curves/CurveHost.h"
#include "curves/custom/CUSTOMDATA.h"

void CustomTrackLayer::ExtendedRecordsRead(bool present)
{
    if (!present) {
        host_.screenCustomData.reset();
    } else if (!host_.screenCustomData) {
        host_.screenCustomData =
            std::make_unique<CUSTOMDATA>(host_.win(), host_.win().PageGeometry(), 0);
        // The constructor leaves the pens null and the tracks unplaced, so a new state must read
        // the layout file here; an existing one is kept without rereading.
        host_.screenCustomData->Refresh();
    }
}

void CustomTrackLayer::Draw(gfx::Canvas& dc, const paint::LayerRows& rows)
{
    CUSTOMDATA* state = host_.screenCustomData.get();
    if (state == nullptr)
        return;
    state->Draw(dc, rows.records, rows.extRecords, rows.y, rows.count, rows.rowHeight,
                rows.lastDrawnDepth, 0);
}

bool CustomTrackLayer::Shown() const { return host_.screenCustomData != nullptr; }

bool CustomTrackLayer::DrawsPictures() const { return host_.customTracksCoverPictures; }

bool CustomTrackLayer::Hides(paint::LayerSlot other) const
{
    return other == paint::LayerSlot::ShortReports && host_.customTracksCoverShortReports;
}
