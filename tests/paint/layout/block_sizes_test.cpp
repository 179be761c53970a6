#include "paint/LayoutFixture.h"
#include "support/TargetDrawing.h"

namespace {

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
    window.screenWidth = c.screenWidth;
    window.SetBlockSizes();
    EXPECT_EQ(window.rowHeight, c.unit);
    EXPECT_EQ(window.charWidth, c.unit);
    EXPECT_EQ(window.doubleCharWidth, 2 * c.unit);
    EXPECT_EQ(window.visibleRows, 55);
    EXPECT_EQ(window.screenWidth, c.storedWidth);
    EXPECT_EQ(window.screenDivisor, c.divisor);
}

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
    window.screenWidth = 6000;
    window.SetBlockSizes();
    window.SetBlockSizes();
    EXPECT_EQ(window.screenWidth, 2000);
    EXPECT_EQ(window.screenDivisor, 3);
}

TEST_F(LayoutTest, LogTopSitsLowerWhileDrillingAndLowestOverCustomTracks)
{
    window.SetBlockSizes();
    EXPECT_EQ(window.logTopY, 160) << "outside drilling the set-up top stays";

    window.drillingMode = true;
    window.screenHeight = 800;
    window.SetBlockSizes();
    EXPECT_EQ(window.logTopY, 150);
    EXPECT_EQ(window.paintOriginY, 150);

    window.screenHeight = 801;
    window.SetBlockSizes();
    EXPECT_EQ(window.logTopY, 160);

    window.customTracksOn = true;
    window.SetBlockSizes();
    EXPECT_EQ(window.logTopY, 200);
    EXPECT_EQ(window.paintOriginY, 200);
}

TEST_F(LayoutTest, ImageCompositionKeepsTheSizesItSet)
{
    window.rowHeight = 26;
    window.charWidth = 17;
    const ImageDrawing image(window);
    window.SetBlockSizes();
    window.ApplyLogLayout(1, 0);
    EXPECT_EQ(window.rowHeight, 26);
    EXPECT_EQ(window.charWidth, 17);
}

TEST_F(LayoutTest, ZoomViewNarrowsTheUnitBelow1281Pixels)
{
    window.zoomViewShown = true;
    Layout(1);
    EXPECT_EQ(window.charWidth, 9);
    EXPECT_EQ(window.rowHeight, 10);

    window.screenWidth = 1281;
    Layout(1);
    EXPECT_EQ(window.charWidth, 10);
}

TEST_F(LayoutTest, ARowHeightArgumentReplacesTheComputedOne)
{
    Layout(1, 14);
    EXPECT_EQ(window.rowHeight, 14);
    EXPECT_EQ(window.charWidth, 10);
    EXPECT_EQ(window.visibleRows, (768 - 18 * 14 - 160) / 14);
}

} // namespace
