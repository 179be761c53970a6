#pragma once

#include <cstdint>

#include "curves/elog/CurveStrokes.h"

class LogWindow;
namespace paint {
class LogGeometry;
}
struct CURVESCALE;

// The porosity scales put value 0 five grid blocks left of their right end.
inline constexpr int32_t kPorosityBlocksRightOfZero = 5;

// The edges and grid blocks of the tracks the e-log curves draw in: the screen's track layout,
// or the printed log's while printing (the block counts are the screen's on both).
struct TrackEdges {
    int32_t rateLeft = 0;
    int32_t rateRight = 0;                // the depth column's left edge
    double rateBlock = 0;
    int32_t rateBlocks = 0;
    int32_t gasLeft = 0;
    int32_t gasRight = 0;
    double gasBlock = 0;
    int32_t gasBlocks = 0;                // both gas tracks' blocks
    int32_t firstGasBlocks = 0;           // the first gas track's alone
    int32_t logRight = 0;                 // the right end of the log
};
TrackEdges TrackEdgesOf(const LogWindow& window, const paint::LogGeometry& geometry, bool printing);

// A plotting position in whole pixels, rounded; far-off and not-a-number positions are held
// as the painters hold them.
int32_t RoundedPixel(double position);

// The gamma's wrap past the rate track's right edge; shaded in the off-scale gamma fill colour.
TrackWrap GammaWrapOf(const LogWindow& window, const paint::LogGeometry& geometry, bool printing,
                      bool shaded);
// A porosity's wrap past its scale's left edge, in from the scale's right end over grey.
TrackWrap PorosityWrapOf(const CURVESCALE& scale);
