// The gas-ratio plot, read back from the pixels it leaves on the window: the measured ratios on
// the logarithmic scale, the reference lines' labels, and the empty square beyond the well.
#include <cmath>

#include "app/clicks/ClickFixture.h"
#include "support/painting/DisplayOptionsChange.h"

namespace clicks_test {
namespace {

// Writes gas values into a record, has the window draw the plot and compares single pixels of the
// bitmap that Drawn() gives. RatioChart works out independently where a ratio must lie, from the
// window's track position, log top and character width. Most tests call ShowGasRatioPlot directly,
// which returns 1 for a plot and 0 beyond the well; the last one goes through the right button
// with Ctrl. Gas is given before the plot is asked for.
constexpr gfx::Color kMeasuredBlue = gfx::Rgb(0, 0, 255);

// The chart as the window's geometry places it: 30 grid units square at the lithology track's
// left edge and the log top.
struct RatioChart {
    int32_t left = 0;
    int32_t top = 0;
    int32_t side = 0;

    int32_t Bottom() const { return top + side; }
    int32_t Step() const { return side / 4; }
    // The ratio columns stand in the middle of the quarters: with a side of 240 the step is 60,
    // and columns 0 and 1 are 30 and 90 pixels from the left edge.
    int32_t ColumnX(int k) const { return left + Step() / 2 + k * Step(); }
    // Truncated toward zero as a whole: y = bottom - ln(ratio) / ln(1000) x side.
    int32_t RatioY(double ratio) const
    {
        // Ratio 1 falls on the bottom line, 10 a third of the way up and 1000 on the top. With top
        // 0 and side 240, ratio 15 gives 240 - 94.09 = 145.91, cut to 145. The ratio must be above
        // zero.
        return static_cast<int32_t>(Bottom() - std::log(ratio) / std::log(1000.0) * side);
    }
};

class GasRatioPlotPixels : public ClickFixture {
protected:
    RatioChart Chart() const
    {
        return {window_->lithologyTrackX, window_->logTopY, 30 * window_->charWidth};
    }
    // Changes the three gases of a record the well already has and leaves its other fields as they
    // were.
    void GiveGas(int32_t depth, float c1, float c2, float c3)
    {
        RECORD record = RecordAt(depth);
        record.c1 = c1;
        record.c2 = c2;
        record.c3 = c3;
        WriteRecord(record);
    }
    // True when a pixel of the colour lies within a pixel of the point.
    bool ColourNear(gfx::Color colour, int32_t x, int32_t y)
    {
        for (int32_t dy = -1; dy <= 1; ++dy)
            for (int32_t dx = -1; dx <= 1; ++dx)
                if (Drawn().Pixel(x + dx, y + dy) == colour)
                    return true;
        return false;
    }
    int PixelsOfColour(gfx::Color colour, const gfx::Rect& r)
    {
        int count = 0;
        for (int32_t y = r.top; y < r.bottom; ++y)
            for (int32_t x = r.left; x < r.right; ++x)
                count += Drawn().Pixel(x, y) == colour ? 1 : 0;
        return count;
    }
    int32_t PlotX() const { return window_->lithologyTrackX + 5; }
};

TEST_F(GasRatioPlotPixels, RatiosAreWholeNumberDivisionsDrawnOnTheLogScaleInSolidBlue)
{
    auto& w = Window(2000);
    // 150 div 10: C1/C2 and C1/C3 are 15, not 14.1.
    GiveGas(2042, 150.9f, 10.7f, 10.7f);

    // The plot is asked for at 2040 and shows the gas given to the record at 2042.
    ASSERT_EQ(w.ShowGasRatioPlot(2040, PlotX()), 1);

    const RatioChart c = Chart();
    const int32_t y = c.RatioY(15);
    ASSERT_FALSE(Drawn().IsNull());
    EXPECT_EQ(Drawn().Pixel(c.ColumnX(0), y), kMeasuredBlue);
    // Both ratios are 15, so the line between columns 0 and 1 is level and a quarter step along it
    // has the same y.
    EXPECT_EQ(Drawn().Pixel(c.ColumnX(0) + c.Step() / 4, y), kMeasuredBlue);
    const int32_t unrounded = c.RatioY(150.9 / 10.7);
    // The true quotient, about 14.1, lies lower on the chart. The two heights must be more than a
    // pixel apart, or the next check could not tell them apart.
    ASSERT_GT(unrounded - y, 1);
    EXPECT_NE(Drawn().Pixel(c.ColumnX(0) + c.Step() / 4, unrounded), kMeasuredBlue);
}

TEST_F(GasRatioPlotPixels, WithoutC2TheFirstRatioIsDrawnAsOneOnTheBottomLine)
{
    auto& w = Window(2000);
    GiveGas(2042, 1000, 0, 1); // C1/C3 = 1000

    ASSERT_EQ(w.ShowGasRatioPlot(2040, PlotX()), 1);

    // A quarter of the way from (column 0, bottom) to (column 1, top).
    const RatioChart c = Chart();
    // The line climbs from ratio 1 to ratio 1000 across one step. A slanted line may round to a
    // neighbouring pixel, so one pixel either way is accepted.
    EXPECT_TRUE(ColourNear(kMeasuredBlue, c.ColumnX(0) + c.Step() / 4, c.Bottom() - c.side / 4));
}

TEST_F(GasRatioPlotPixels, ARatioAboveThousandIsDrawnAboveTheChart)
{
    auto& w = Window(2000);
    // Drawn before the gas is given, to show that the blue found later comes from the plot and not
    // from the log beneath.
    const gfx::Bitmap plain = Render();
    GiveGas(2042, 5000, 2, 0); // C1/C2 = 2500

    ASSERT_EQ(w.ShowGasRatioPlot(2040, PlotX()), 1);

    const RatioChart c = Chart();
    const int32_t y = c.RatioY(2500);
    // ln(2500) / ln(1000) is about 1.13, so the point lies some 13 percent of the side above the
    // chart, but must still be on the bitmap to be read.
    ASSERT_LT(y, c.top);
    ASSERT_GE(y, 0);
    EXPECT_NE(plain.Pixel(c.ColumnX(0), y), kMeasuredBlue);
    EXPECT_EQ(Drawn().Pixel(c.ColumnX(0), y), kMeasuredBlue);
}

TEST_F(GasRatioPlotPixels, TheReferenceLinesCarryTheirLabelsInTheirColours)
{
    auto& w = Window(2000);
    GiveGas(2042, 150, 10, 10);

    ASSERT_EQ(w.ShowGasRatioPlot(2040, PlotX()), 1);

    const RatioChart c = Chart();
    const double a = c.Step();
    struct Label {
        const char* text;
        gfx::Color colour;
        double x;
        double y;
    };
    for (const Label& label : {Label{"Dry Gas", gfx::Rgb(50, 255, 255), 1.1, 0.6},
                               Label{"Condensate", gfx::Rgb(0, 210, 210), 2.1, 1.65},
                               Label{"OIL", gfx::Rgb(0, 255, 0), 2.1, 2.5}}) {
        // Label positions are counted in steps from the chart's top left corner: with a step of
        // 60, Dry Gas starts 66 pixels across and 36 down.
        const auto left = static_cast<int32_t>(c.left + label.x * a);
        const auto top = static_cast<int32_t>(c.top + label.y * a);
        // One pixel of the label's colour within three characters is enough, so the check does not
        // depend on the shapes of the letters.
        EXPECT_GT(PixelsOfColour(label.colour, {left, top, left + 3 * w.charWidth, top + w.rowHeight}), 0)
            << label.text;
    }
}

TEST_F(GasRatioPlotPixels, BeyondTheLastRecordOnlyTheEmptySquareIsDrawnUntilTheNextPaint)
{
    auto& w = Window(2000);

    EXPECT_EQ(w.ShowGasRatioPlot(kEnd + 100, PlotX()), 0);

    const RatioChart c = Chart();
    ASSERT_FALSE(Drawn().IsNull());
    // The square still gets its black left edge although the call returned 0; the two points
    // inside it stay white.
    EXPECT_EQ(Drawn().Pixel(c.left, c.top + c.side / 2), gfx::kBlack);
    EXPECT_EQ(Drawn().Pixel(c.left + c.Step(), c.RatioY(10)), gfx::kWhite);
    EXPECT_EQ(Drawn().Pixel(c.ColumnX(0), c.Bottom() - 1 - c.side / 3), gfx::kWhite);
    Render();
    EXPECT_TRUE(Drawn().IsNull());
}

TEST_F(GasRatioPlotPixels, CtrlWithTheRightButtonOnTheCustomTracksShowsThePlot)
{
    auto& w = Window(2000);
    GiveGas(2042, 150.9f, 10.7f, 10.7f);
    ChangeDisplayOptions(w, [&](paint::DisplayOptions& o) { o.customTracksOn = true; });
    w.customAreaX = w.gasTrackRight + 2 * w.charWidth;
    w.customAreaWidth = 100;

    // The click lands in the custom tracks, yet the plot is looked for at the lithology track: its
    // place does not follow the click.
    RightClick(w.customAreaX + 20, EvenYForDepth(2040), true);

    const RatioChart c = Chart();
    ASSERT_FALSE(Drawn().IsNull());
    EXPECT_EQ(Drawn().Pixel(c.ColumnX(0), c.RatioY(15)), kMeasuredBlue);
}

} // namespace
} // namespace clicks_test
