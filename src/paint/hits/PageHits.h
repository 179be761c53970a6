#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "paint/hits/RectContains.h"
#include "platform/gfx/Color.h"
#include "platform/gfx/Geometry.h"
#include "wellfile/records/RECORD.h"

namespace paint {

// What a page drew where, for the mouse. The painters fill it as they draw (each table again on
// every page) and the page hands it back in its result; the window keeps the last page's and the
// mouse code reads that, so nothing drawn afterwards (a printout, an image, a drilled row) moves
// what a click finds. A drag moves an entry of the window's copy until the next page.
struct PageHits {
    static constexpr int kAccessoryCells = 100;
    static constexpr int kReportBoxes = 200;
    static constexpr int kNoteBoxes = 100;
    // Offset-well points the mouse looks at, from the first.
    static constexpr int kOffsetPointsTested = 31;

    // ---- The rows as drawn: the page's top depth, the y and height of its rows and the y
    // where they stop, and its window of records, from the record before the first row (the
    // slots after the last record read are blank).
    int32_t topDepth = 0;
    int32_t firstRowY = 0;
    int32_t rowHeight = 0;
    int32_t bottomY = 0;
    std::vector<RECORD> rowRecords;

    // ---- Accessory bitmaps drawn in the lithology track.
    std::array<gfx::Rect, kAccessoryCells> placedAccessories{};
    int32_t placedAccessoryCount = 0;
    // ---- Short-report blocks and their grab handles: box i goes with handle i.
    std::array<gfx::Rect, kReportBoxes> mudReportBoxes{};
    std::array<gfx::Rect, kReportBoxes> mudReportHandles{};
    int32_t mudReportCount = 0;
    std::array<gfx::Rect, kReportBoxes> mechanicalReportBoxes{};
    std::array<gfx::Rect, kReportBoxes> mechanicalReportHandles{};
    int32_t mechanicalReportCount = 0;
    // ---- Curves: the first e-log curve (points 2r and 2r + 1 belong to row r), and the offset
    // well's rate curve, which is kept while it is dragged.
    std::vector<gfx::Point> elogCurvePoints;
    std::vector<gfx::Point> offsetCurvePoints;
    // ---- The parts of the show, DST, report and downtime markers' boxes left unpainted round
    // the words in front of them, with the box's fill: a click there finds the marker as a
    // click on its colour does.
    struct MarkerGap {
        gfx::Rect gap;
        gfx::Color fill;
    };
    std::vector<MarkerGap> markerGaps;
    // ---- The cuttings pictures of the page, with the y of their markers.
    struct Picture {
        int32_t depth = 0;
        std::string fileName;
        int32_t y = 0;
    };
    std::vector<Picture> pictures;
    // ---- The notes drawn on screen, for the mouse to pick and drag.
    struct NoteBox {
        int32_t depth = 0;                // the record's depth
        gfx::Rect box;                    // around the text
        int32_t slotIndex = 0;            // which of the record's note slots
        std::string text;                 // the first 44 characters
        gfx::Rect grab;
    };
    std::array<NoteBox, kNoteBoxes> noteBoxes{};
    int32_t noteBoxCount = 0;
};

} // namespace paint
