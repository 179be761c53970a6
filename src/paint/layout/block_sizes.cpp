#include "paint/LogRenderer.h"
#include "paint/LogPainter.h"

namespace {

constexpr int32_t kSmallBlockUnit = 6;
constexpr int32_t kBlockUnitAt800 = 7;
constexpr int32_t kLargeBlockUnit = 10;
constexpr int32_t kDefaultVisibleRows = 55;
constexpr int32_t kHalvedScreen = 3000;
constexpr int32_t kThirdedScreen = 6000;
constexpr int32_t kLowScreen = 800;
constexpr int32_t kLowScreenTopRows = 15;
constexpr int32_t kTallScreenTopRows = 16;
constexpr int32_t kCustomTrackTopRows = 20;

} // namespace

int32_t LogPainter::LayOutBlocks()
{
    const paint::PageRequest& request = Request();
    int32_t screenWidth = request.screenSize.cx;
    // A log image being composed has set its own sizes.
    if (request.ForImage())
        return layoutScreenWidth = screenWidth;

    int32_t unit = kSmallBlockUnit;
    if (screenWidth == kScreen800)
        unit = kBlockUnitAt800;
    else if (screenWidth > kScreen800)
        unit = kLargeBlockUnit;
    rowHeight = unit;
    charWidth = unit;
    visibleRows = kDefaultVisibleRows;

    // Very wide screens are laid out as a half or a third of their width; the stored width
    // stays divided, so a later layout keeps the divisor.
    if (screenWidth >= kHalvedScreen) {
        screenDivisor = screenWidth >= kThirdedScreen ? 3 : 2;
        screenWidth /= screenDivisor;
    }

    // The heading strip is taller while drilling and taller still over custom tracks.
    bool topChanged = false;
    if (View().DrillingMode()) {
        const bool lowScreen = request.screenSize.cy <= kLowScreen;
        logTopY = rowHeight * (lowScreen ? kLowScreenTopRows : kTallScreenTopRows);
        topChanged = true;
    }
    if (options_.customTracksOn) {
        logTopY = rowHeight * kCustomTrackTopRows;
        topChanged = true;
    }
    if (topChanged)
        paintOriginY = logTopY;
    doubleCharWidth = 2 * charWidth;
    layoutScreenWidth = screenWidth;
    return screenWidth;
}
