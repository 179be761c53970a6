// The grid bitmaps: pixels read back from the bitmaps built for real layouts and the default
// grid pens (grid light grey, heavy grid blue, heavy border black and 2 pixels wide).
#include <set>

#include "paint/LayoutFixture.h"
#include "support/readback/PlainColours.h"

namespace {

// These three have equal red, green and blue parts, so they read the same whichever way round a
// colour stores its channels.
constexpr gfx::Color kWhite = 0xFFFFFF;
constexpr gfx::Color kGrey = 0x828282;
constexpr gfx::Color kBlack = 0x000000;

class GridBitmapsTest : public LayoutTest {
protected:
    // The screen width has to be in the request before Layout runs, and the layout and colour
    // table have to be in place before the bitmaps are drawn from them. A test may call this again
    // to get bitmaps for another width or profile.
    void Build(int32_t screenWidth, uint16_t profile)
    {
        request.screenSize.cx = screenWidth;
        Layout(profile);
        (void)renderer.SetUpColourTable(0);
        renderer.BuildGridBitmaps();
    }

    // Pixels of the middle of the row, below the top line.
    gfx::Color At(const gfx::Bitmap& bitmap, int32_t x) const
    {
        return bitmap.Pixel(x, renderer.rowHeight / 2);
    }

    // Comparing the whole set, not chosen pixels, also catches a line drawn where none belongs.
    std::set<int32_t> InkedColumns(const gfx::Bitmap& bitmap) const
    {
        std::set<int32_t> inked;
        for (int32_t x = 0; x < bitmap.Width(); ++x)
            if (At(bitmap, x) != kWhite)
                inked.insert(x);
        return inked;
    }
};

TEST_F(GridBitmapsTest, LogRowHasTheHeavyBorderAtTheRateXAndHeavyGridEveryFifthRateLine)
{
    Build(1024, 1);
    const gfx::Bitmap& row = renderer.grids.logRow;
    ASSERT_EQ(row.Width(), renderer.logWidth);
    ASSERT_EQ(row.Height(), renderer.rowHeight);
    EXPECT_EQ(At(row, renderer.rateTrackX), kBlack);
    for (int32_t k = 1; k < renderer.rateColumnCount; ++k) {
        SCOPED_TRACE(k);
        const int32_t x = renderer.rateTrackX + k * renderer.rateUnitWidth;
        EXPECT_EQ(At(row, x), k % 5 == 0 ? kBlue : kLightGrey);
        // A white neighbour shows that the line is one pixel wide and that no second line was
        // drawn beside it.
        EXPECT_EQ(At(row, x + 1), kWhite);
    }
    EXPECT_EQ(row.Pixel(renderer.rateTrackX + 3, 0), kLightGrey); // the rate track's top line
}

TEST_F(GridBitmapsTest, ProfileWithQuietFifthLinesDrawsThemGrey)
{
    Build(1024, 23);
    const int32_t x = renderer.rateTrackX + 5 * renderer.rateUnitWidth;
    EXPECT_EQ(At(renderer.grids.logRow, x), kGrey);
}

TEST_F(GridBitmapsTest, RateRowLosesPixelsBeforeSomeLinesByScreenWidth)
{
    struct Case {
        int32_t screenWidth;
        std::set<int> onePixel;
        std::set<int> twoPixels;
    };
    const Case cases[] = {
        {800, {0, 6, 12, 18, 24}, {}},
        {1024, {4, 6, 8, 16, 18, 20, 28}, {12, 24}},
        {1920, {4, 6, 8, 16, 18, 20, 28}, {12, 24}},
        {900, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screenWidth);
        Build(c.screenWidth, 1);
        const gfx::Bitmap& row = renderer.grids.rateRow;
        ASSERT_EQ(row.Width(), renderer.depthTrackX + 2);

        std::set<int32_t> expected;
        int32_t x = renderer.rateTrackX;
        for (int k = 0; k < 30; ++k, x += renderer.rateUnitWidth - 1) {
            x -= static_cast<int32_t>(c.onePixel.count(k) + 2 * c.twoPixels.count(k));
            // Without the moves the last lines run past the row and are cut off.
            if (x >= row.Width())
                continue;
            expected.insert(x);
            if (k == 0)
                expected.insert(x - 1); // the heavy border is two pixels wide
            // The heavy grid falls on every fourth line here, against every fifth in the log row.
            EXPECT_EQ(At(row, x), k == 0 ? kBlack : k % 4 == 0 ? kBlue : kLightGrey) << k;
        }
        // The set also covers the gaps, so a line that missed its lost pixel fails twice: as a
        // missing column and as a stray one.
        EXPECT_EQ(InkedColumns(row), expected);
    }
}

TEST_F(GridBitmapsTest, AlternativeGasLayoutDoublesTheLineBetweenTheGasTracks)
{
    Build(1024, 88);
    ASSERT_TRUE(renderer.alternativeGasLayout);
    ASSERT_EQ(renderer.gasExtraCellCount, 20);
    const gfx::Bitmap& row = renderer.grids.logRow;
    // The closing line of the first gas track and the opening line of the second stand side by
    // side, which gives two blue pixels with white on both sides.
    const int32_t between = renderer.gasTrackX + renderer.gasCellCount * renderer.gasCellWidth;
    EXPECT_EQ(At(row, between - 1), kWhite);
    EXPECT_EQ(At(row, between), kBlue);
    EXPECT_EQ(At(row, between + 1), kBlue);
    EXPECT_EQ(At(row, between + 2), kWhite);
    // Here the border covers last and last + 1; without a second track the pixel after the last
    // line is white.
    const int32_t last = between + renderer.gasExtraCellCount * renderer.secondGasCellWidth;
    EXPECT_EQ(At(row, last), kBlack);
    EXPECT_EQ(At(row, last + 1), kBlack);
}

TEST_F(GridBitmapsTest, WithoutASecondGasTrackTheLastGasLineIsTheHeavyBorder)
{
    Build(1024, 1);
    const gfx::Bitmap& row = renderer.grids.logRow;
    const int32_t last = renderer.gasTrackX + renderer.gasCellCount * renderer.gasCellWidth;
    EXPECT_EQ(At(row, renderer.gasTrackX + 20 * renderer.gasCellWidth), kBlue);
    EXPECT_EQ(At(row, renderer.gasTrackX + 21 * renderer.gasCellWidth), kLightGrey);
    EXPECT_EQ(At(row, last), kBlack);
    EXPECT_EQ(At(row, last + 1), kWhite);
}

TEST_F(GridBitmapsTest, GasBlockIsOneDecadeOfTwentyUnitsFramedByTheHeavyBorder)
{
    Build(1024, 1);
    const gfx::Bitmap& block = renderer.grids.gasBlock;
    const int32_t unit = renderer.gasCellWidth;
    // With a unit of 9 this is 182: the last line stands at 180, and the two extra columns leave
    // room for the border.
    ASSERT_EQ(block.Width(), 20 * unit + 2);
    EXPECT_EQ(At(block, 0), kBlack);
    EXPECT_EQ(At(block, unit), kLightGrey);
    EXPECT_EQ(At(block, 5 * unit), kBlue);
    EXPECT_EQ(At(block, 20 * unit), kBlack);
    EXPECT_EQ(block.Pixel(unit + 3, 0), kLightGrey);
    EXPECT_EQ(renderer.grids.blankStrip.Width(), 500);
    EXPECT_EQ(InkedColumns(renderer.grids.blankStrip), std::set<int32_t>{});
    // Profile 1 leaves this grid unbuilt; profile 16 is the one that gets it, as the next test
    // shows.
    EXPECT_TRUE(renderer.grids.gasGridNineTenths.IsNull());
}

TEST_F(GridBitmapsTest, NineTenthsGasGridOfItsProfileStepsFromTruncatedPositions)
{
    Build(1024, 16);
    ASSERT_EQ(renderer.gasCellWidth, 10);
    const gfx::Bitmap& grid = renderer.grids.gasGridNineTenths;
    ASSERT_EQ(grid.Width(), 362);
    std::set<int32_t> expected;
    for (int32_t k = 0; k <= 40; ++k)
        expected.insert(9 * k);
    EXPECT_EQ(InkedColumns(grid), expected);
    EXPECT_EQ(At(grid, 90), kBlue);
    EXPECT_EQ(At(grid, 99), kLightGrey);
    // The top line runs from 1 up to 369 - 10, its end left out.
    EXPECT_EQ(grid.Pixel(358, 0), kLightGrey);
    EXPECT_EQ(grid.Pixel(359, 0), kWhite);
}

TEST_F(GridBitmapsTest, WideRateGridHasHeavyGridEveryFifthLineFromTheFirst)
{
    Build(1024, 1);
    const gfx::Bitmap& wide = renderer.grids.wideRate;
    const int32_t unit = renderer.wideRateUnitWidth;
    ASSERT_EQ(unit, 15);
    EXPECT_EQ(At(wide, 0), kBlue);
    EXPECT_EQ(At(wide, unit), kLightGrey);
    EXPECT_EQ(At(wide, 5 * unit), kBlue);
    // The bitmap is 20 units, or 300 pixels, wide, so column 299 is its last. The border's other
    // pixel would fall at 300, outside the bitmap.
    EXPECT_EQ(At(wide, 20 * unit - 1), kBlack); // the closing border's inner pixel
}

TEST_F(GridBitmapsTest, LogarithmicGasGridsStepWholeDecades)
{
    // Standard layout on 1024 pixels: 35 gas units of 9 pixels, 315 pixels for four decades of
    // 78 pixels; 1 lies at trunc(log10(5) / 4 * 315) = 55 on the 0.2-to-2000 grid.
    Build(1024, 1);
    ASSERT_EQ(renderer.gasTrackRight - renderer.gasTrackX, 315);
    const gfx::Bitmap& from02 = renderer.grids.logGas02To2000;
    EXPECT_EQ(from02.Width(), 315 + 5 * renderer.charWidth);
    // The heavy lines are the values 1, 10, 100 and 1000, each 78 pixels after the one before.
    // Stepping by the truncated decade keeps the spacing even, where 78.75 would not.
    for (int32_t x : {55, 133, 211, 289})
        EXPECT_EQ(At(from02, x), kBlue) << x;
    EXPECT_EQ(At(from02, 312), kLightGrey);
    // 2000 lies trunc(log10(2) / 4 * 315) = 23 pixels after 1000 at 289, which gives both the end
    // at 312 and the top step of 23.
    EXPECT_EQ(renderer.grids.logGas02To2000EndX, 312);
    EXPECT_EQ(renderer.grids.logGas02To2000TopStep, 23.0f);

    const gfx::Bitmap& from1 = renderer.grids.logGas1To10000;
    EXPECT_EQ(from1.Width(), 315);
    for (int32_t x : {0, 78, 156, 234, 312})
        EXPECT_EQ(At(from1, x), kBlue) << x;
    EXPECT_EQ(At(from1, 313), kLightGrey);
    // Four truncated decades end at 4 * 78 = 312, and the light closing line stands one pixel
    // further, still inside the 315 wide bitmap.
    EXPECT_EQ(renderer.grids.logGas1To10000EndX, 313);
}

TEST_F(GridBitmapsTest, TheFlareAndPressureTrackStandsOnTheLinesTheRowGridDrawsForIt)
{
    // The flag has to be set before Build, because the layout places the track. The assertion
    // after it checks that this profile's layout keeps the flag.
    renderer.flareAirPressureTrack = true;
    Build(1024, 37);
    ASSERT_TRUE(renderer.flareAirPressureTrack);
    EXPECT_EQ(renderer.flareTrackX, renderer.gasTrackRight + renderer.secondGasCellWidth -
                                      renderer.gasCellWidth);
    // Its first line is the flare grid's heavy line, drawn over the gas track's closing border.
    EXPECT_EQ(At(renderer.grids.logRow, renderer.flareTrackX), kBlue);
}

TEST_F(GridBitmapsTest, EveryRelayoutIsFollowedByBitmapsOfTheNewSizes)
{
    Build(800, 1);
    const int32_t narrowRow = renderer.grids.logRow.Width();
    EXPECT_EQ(renderer.grids.logRow.Height(), 7);
    Build(1024, 1);
    // Comparing with the width saved from the first build shows that the old bitmap was replaced,
    // not kept.
    EXPECT_GT(renderer.grids.logRow.Width(), narrowRow);
    EXPECT_EQ(renderer.grids.logRow.Height(), 10);
    EXPECT_EQ(renderer.grids.wideRate.Width(), 20 * renderer.wideRateUnitWidth);
    EXPECT_EQ(renderer.grids.logRate01To100.Width(), renderer.rateColumnCount * renderer.rateUnitWidth);
    EXPECT_EQ(renderer.paintOriginY, 0);
}

} // namespace
