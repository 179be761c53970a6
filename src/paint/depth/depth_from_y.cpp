#include "paint/LogRenderer.h"
#include "paint/LogPainter.h"
#include "paint/layout/FeetPerRow.h"

namespace {

// The depth below or at d that is a multiple of 2.
int32_t EvenAtOrBelow(int32_t d) { return d - (d & 1); }

} // namespace

int32_t LogPainter::DepthFromY(int32_t y) const
{
    if (y < logTopY || y > visibleBottomY || rowHeight <= 0)
        return EvenAtOrBelow(View().CurrentDepth());

    const int32_t rows = (y - logTopY) / rowHeight;
    int32_t depth =
        static_cast<int32_t>(static_cast<double>(Request().topDepth) +
                             static_cast<double>(rows) * FeetPerRow(Request().scaleMode));
    // The lower half of a row reads as the deeper foot; the remainder is of y itself.
    if (y % rowHeight > rowHeight / 2.0)
        depth += 1;
    if (depth > View().CurrentDepth())
        depth = View().CurrentDepth();
    if (depth < View().StartDepth() + 12)
        depth = View().StartDepth() + 12;
    return depth;
}
