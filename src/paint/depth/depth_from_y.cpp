#include "paint/LogRenderer.h"
#include "paint/LogPainter.h"
#include "paint/page/CoarseRows.h"

namespace {

// The depth below or at d that is a multiple of 2.
int32_t EvenAtOrBelow(int32_t d) { return d - (d & 1); }

} // namespace

int32_t LogPainter::DepthFromY(int32_t y) const
{
    if (y < logTopY || y > visibleBottomY || rowHeight <= 0)
        return EvenAtOrBelow(View().CurrentDepth());

    // The foot under the pointer as the rows place the feet, the 2-inch rows' 4- and 6-ft groups
    // too. Inside a row the remainder is of y itself, and a point on a foot's line reads the foot
    // above it: at five inches the lower half of a row is the deeper foot.
    const int scaleMode = Request().scaleMode;
    const int64_t rows = (y - logTopY) / rowHeight;
    const int64_t inRow = y % rowHeight;
    const int64_t withinRow = inRow > 0 ? (inRow * 60 - 1) / rowHeight : 0;
    int32_t depth = DepthAtRowSixtieths(
        scaleMode, RowSixtieths(scaleMode, Request().topDepth) + rows * 60 + withinRow);
    if (depth > View().CurrentDepth())
        depth = View().CurrentDepth();
    if (depth < View().StartDepth() + 12)
        depth = View().StartDepth() + 12;
    return depth;
}
