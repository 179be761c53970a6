#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "paint/LogPainter.h"

// What one page at the compressed scales keeps between its steps: the record window, where its
// rows start in it and where they ended.
struct LogPainter::CoarsePage {
    int32_t top = 0;                      // the window top depth the page is drawn from
    int32_t lead = 5;                     // records read before the window top: 5 (mode 3), 3 (mode 4)
    int32_t firstIndex = 0;               // file index of the window's first record
    int32_t rowStart = 0;                 // window position of the first row's first record
    int32_t budget = 0;                   // records read: 10 per visible row
    std::vector<RECORD> ownWindow;
    std::span<RECORD> window;             // ownWindow, or the open entry dialog's window
    bool editorWindow = false;
    int32_t pageBottomY = 0;
    int32_t endLimit = 0;                 // current depth rounded down to 10 ft
    int32_t lastRow = 0;                  // index from 0 of the last row drawn
    int32_t lastDrawnDepth = 0;
    int32_t offsetRowStart = 0;           // the same position in the offset well's window
    std::vector<CoarseMarkRow> markRows;  // the rows whose event marks follow the painters

    const RECORD* First() const { return &window[static_cast<std::size_t>(rowStart)]; }
};
