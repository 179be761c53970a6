#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "paint/view/PageRequest.h"
#include "platform/gfx/Geometry.h"
#include "wellfile/records/RECORD.h"
#include "wellfile/records/extRecord.h"

namespace gfx {
class Canvas;
}

namespace paint {

// Where among painting's own painters a layer is drawn. Each page runs its painters in one
// fixed order; a layer comes in at its slot, after the painters before it.
enum class LayerSlot {
    ElogCurves,                           // the e-log curve tracks, after the rate curves
    CustomTracks,                         // the custom tracks, after the heading
    Memos,                                // the memos, before the formation tops
    ShortReports,                         // the short reports, after the weight on bit
};

// The rows of a page as a layer draws over them.
struct LayerRows {
    const PageRequest& request;
    // The record the layer starts from: the custom tracks take the record before the first row
    // on the five-inch scales, the others the first row's.
    const RECORD* records = nullptr;
    // The extended records from the top depth to the end of the page's buffer; none if not read.
    std::span<const extRecord> extRecords;
    int32_t topDepth = 0;
    int32_t lastDrawnDepth = 0;
    int32_t rowHeight = 0;
    int32_t y = 0;                        // where the layer's first row starts
    // What the layer draws: points for the curves and custom tracks (two, five or ten a row),
    // rows for the others.
    int32_t count = 0;
    int32_t recordsRead = 0;              // records the page read for its rows
};

// What another subsystem draws over the log's rows (memos, short reports, e-log curves, custom
// tracks): the subsystem implements it and the caller of a page passes it in, so painting knows
// none of them.
class LogLayer {
public:
    virtual LayerSlot Slot() const = 0;
    virtual void Draw(gfx::Canvas& dc, const LayerRows& rows) = 0;
    // The page has read the well's extended records, or found none: a layer drawn from them
    // sets itself up before the rows.
    virtual void ExtendedRecordsRead(bool present) {}
    // The layer draws the cuttings pictures in a track of its own: the page leaves them out.
    virtual bool DrawsPictures() const { return false; }
    // The layer has drawn over where the layers of another slot would stand: the window's page
    // leaves those out.
    virtual bool Hides(LayerSlot other) const { return false; }
    // The layer has something to draw on the page at all; the custom tracks have nothing until
    // a page found the extended records they are drawn from.
    virtual bool Shown() const { return true; }
    // The boxes of the texts the layer will write over the rows, added to boxes: the depth
    // column's scale labels keep clear of them as of the markers.
    virtual void TextBoxes(gfx::Canvas& dc, const LayerRows& rows,
                           std::vector<gfx::Rect>& boxes) {}

protected:
    ~LogLayer() = default;
};

} // namespace paint
