/*
 * Checks how SetBlockSizes turns the requested screen size into the row height, character width,
 * screen divisor and log top. Tests change the request, the store or the display options, run
 * SetBlockSizes alone or a whole layout, and read the renderer. The request is output as well as
 * input: a divided width is written back to it, so a second call starts from the result of the
 * first.
 */
#include "paint/LayoutFixture.h"
#include "support/painting/DisplayOptionsChange.h"

namespace {

// storedWidth is what the request holds afterwards: the screen width divided by the divisor and
// truncated, so 5999 becomes 2999.
struct UnitCase {
    int32_t screenWidth;
    int32_t unit;
    int32_t storedWidth;
    int32_t divisor;
};

class BlockSizesTest : public LayoutTest, public ::testing::WithParamInterface<UnitCase> {};

TEST_P(BlockSizesTest, RowHeightAndUnitFollowTheScreenWidth)
{
    const UnitCase& c = GetParam();
    request.screenSize.cx = c.screenWidth;
    SetBlockSizes();
    EXPECT_EQ(renderer.rowHeight, c.unit);
    EXPECT_EQ(renderer.charWidth, c.unit);
    EXPECT_EQ(renderer.doubleCharWidth, 2 * c.unit);
    EXPECT_EQ(renderer.visibleRows, 55);
    EXPECT_EQ(request.screenSize.cx, c.storedWidth);
    EXPECT_EQ(renderer.screenDivisor, c.divisor);
}

// The widths stand on both sides of each step. The unit of 7 applies at exactly 800, while the
// divisor changes at 3000 and 6000.
INSTANTIATE_TEST_SUITE_P(Widths, BlockSizesTest,
                         ::testing::Values(UnitCase{640, 6, 640, 1}, UnitCase{799, 6, 799, 1},
                                           UnitCase{800, 7, 800, 1}, UnitCase{801, 10, 801, 1},
                                           UnitCase{1024, 10, 1024, 1},
                                           UnitCase{2999, 10, 2999, 1},
                                           UnitCase{3000, 10, 1500, 2},
                                           UnitCase{5999, 10, 2999, 2},
                                           UnitCase{6000, 10, 2000, 3},
                                           UnitCase{7680, 10, 2560, 3}));

TEST_F(LayoutTest, TheDivisorOfAWideScreenLastsThroughLaterLayouts)
{
    request.screenSize.cx = 6000;
    SetBlockSizes();
    // The second call sees a width of 2000, which alone would give divisor 1. It has to keep 3 and
    // must not divide the width again.
    SetBlockSizes();
    EXPECT_EQ(request.screenSize.cx, 2000);
    EXPECT_EQ(renderer.screenDivisor, 3);
}

TEST_F(LayoutTest, LogTopSitsLowerWhileDrillingAndLowestOverCustomTracks)
{
    SetBlockSizes();
    EXPECT_EQ(renderer.logTopY, 160) << "outside drilling the set-up top stays";

    store.drillingMode = true;
    request.screenSize.cy = 800;
    SetBlockSizes();
    EXPECT_EQ(renderer.logTopY, 150);
    EXPECT_EQ(renderer.paintOriginY, 150);

    // One pixel more than 800 in height moves the drilling log top from 150 to 160.
    request.screenSize.cy = 801;
    SetBlockSizes();
    EXPECT_EQ(renderer.logTopY, 160);

    ChangeDisplayOptions(renderer, [&](paint::DisplayOptions& o) { o.customTracksOn = true; });
    SetBlockSizes();
    EXPECT_EQ(renderer.logTopY, 200);
    EXPECT_EQ(renderer.paintOriginY, 200);
}

TEST_F(LayoutTest, ImageCompositionKeepsTheSizesItSet)
{
    renderer.rowHeight = 26;
    renderer.charWidth = 17;
    // While this target stands, the sizes set above must survive both calls, which would otherwise
    // compute them from the screen width.
    const ImageTarget image(*this);
    SetBlockSizes();
    LayOut(1, 0);
    EXPECT_EQ(renderer.rowHeight, 26);
    EXPECT_EQ(renderer.charWidth, 17);
}

TEST_F(LayoutTest, ZoomViewNarrowsTheUnitBelow1281Pixels)
{
    request.zoomView = true;
    Layout(1);
    EXPECT_EQ(renderer.charWidth, 9);
    // Only the character width shrinks; the row height keeps its 10 pixels.
    EXPECT_EQ(renderer.rowHeight, 10);

    request.screenSize.cx = 1281;
    Layout(1);
    EXPECT_EQ(renderer.charWidth, 10);
}

TEST_F(LayoutTest, ARowHeightArgumentReplacesTheComputedOne)
{
    Layout(1, 14);
    EXPECT_EQ(renderer.rowHeight, 14);
    EXPECT_EQ(renderer.charWidth, 10);
    // This is 768 - 252 - 160 = 356, and 356 / 14 truncates to 25 rows.
    EXPECT_EQ(renderer.visibleRows, (768 - 18 * 14 - 160) / 14);
}

} // namespace
