#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "paint/hits/PageHits.h"
#include "wellfile/records/RECORD.h"

namespace paint {

// What a drawing could not do, for its owner to tell the user: a message box's text and caption.
struct PaintNotice {
    std::string text;
    std::string caption;
    friend bool operator==(const PaintNotice&, const PaintNotice&) = default;
};

// What drawing a page learned that its caller acts on: painting itself changes nothing outside
// the renderer.
struct PaintResult {
    // The page ran its painters; false when it stopped before them (no record file, no memory).
    bool drawn = false;
    // Drawn at a compressed scale; a compressed page without a record file is drawn at five
    // inches, which says why.
    bool coarse = false;
    // The record at which the five-inch rows stopped: the last one drawn when the well's depth
    // ended them, else the next. Drilling continues from it after an opening.
    std::optional<RECORD> stopRecord;
    // The file index of the page's first record, for the windows that list the page's records.
    int32_t firstIndex = 0;
    // The records the page read for its rows.
    int32_t recordsRead = 0;
    // The accessory drop target was drawn: the cursor is the arrow over it.
    bool accessoryTargetDrawn = false;
    // The rows end at another y than the last page's (a layout moved them): a scroll bar made
    // for the old page follows.
    bool pageBottomMoved = false;
    // The zoom view shows and has no miniature of the well yet: its owner builds one.
    bool zoomImageWanted = false;
    // The depth at the top of the rows drawn; the page image moves it within the well.
    int32_t topDepth = 0;
    // What the page could not do (no record file, no memory, a picture it could not read), in
    // the order it came upon it.
    std::vector<PaintNotice> notices;
    // What the page drew where, for the mouse.
    PageHits hits;
};

} // namespace paint
