#pragma once

#include <cstdint>

#include "wellfile/records/RECORD.h"

namespace gfx {
class Canvas;
}
class LogPainter;

// Where the printed gas curves may run, as the printed gas grid drew it.
struct PrintedGasBounds {
    int32_t left = 0;
    int32_t right = 0;
    int32_t cell = 0;                     // the printed cell the curves map their values with
    int32_t labelLeft = 0;                // curve labels stand strictly between these
    int32_t labelRight = 0;
};

// The row painter draws the grid of one printed row; the run painter draws gridRows rows of it
// at once and also for an empty gas track.
enum class PrintedGasGridForm { Row, Run };

// Draws the gas track's (or with composition the composition curves') printed grid from y:
// the e-log or logarithmic grid where the settings ask for it, else the linear grid of the
// first record's scale, and profile 25's side grid.
PrintedGasBounds DrawPrintedGasTrackGrid(LogPainter& painter, gfx::Canvas& dc,
                                         const RECORD& record, int32_t h, int32_t y,
                                         int32_t gridRows, bool composition,
                                         PrintedGasGridForm form);
