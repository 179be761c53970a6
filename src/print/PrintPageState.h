#pragma once

#include <array>
#include <cstdint>
#include <string>

// What the printed pages of one run carry from page to page; the printout resets it when a run
// begins.
struct PrintPageState {
    float compression = 1.0f;             // the layout's width compression, at most 1
    float laidOutWidth = 0;               // the printed log's width, device pixels
    int32_t pageHeight = 0;               // device pixels
    int32_t dstStartY = 0;                // two rows below the last log row: where DST reports go
    int32_t lastPrintedDepth = 0;
    // Continuous-form pages overlap a little: each page of a cycle of five lifts its rows, adds
    // rows and steps back records by its entry of these tables.
    int32_t cycleIndex = 0;
    std::array<int32_t, 5> lift = kLift;  // device pixels
    std::array<int32_t, 5> extraRows = {1, 1, 2, 1, 1};
    std::array<int32_t, 5> stepBack = {0, 1, 2, 3, 4}; // records
    bool trackTitlesDue = true;
    // The flare track starts its first page at the track's edge; later pages go on from the
    // row above.
    bool flareFirstPage = true;
    int32_t lastPageBottomY = 0;          // y below the last printed row of the last page
    std::string previousPageDescription;  // the description of the last row of the last page
    std::string carriedDescription;       // a description the last page's foot cut

    // The lifts of 3072-pixel pages; 6144-pixel pages lift twice as far.
    static constexpr std::array<int32_t, 5> kLift = {0, 12, 24, 6, 18};
};
