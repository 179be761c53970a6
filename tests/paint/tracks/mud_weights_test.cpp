// The mud-weight bars at the gas track and in a custom track, and the printed mud-weight track.
#include <vector>

#include "paint/ValuePlotFixture.h"

namespace {

constexpr gfx::Color kBarColour = gfx::Rgb(0, 0, 200);

// The gas track from 600, 40 cells of 10 px: 10 px per pound per gallon for the bars.
class MudWeightTest : public ValuePlotTest {
protected:
    static constexpr int32_t kGasLeft = 600;
    static constexpr int32_t kH = 20;
    static constexpr int32_t kY = 200;     // the bottom of the row

    void SetUp() override
    {
        ValuePlotTest::SetUp();
        renderer.gasTrackX = kGasLeft;
        renderer.gasCellCount = 40;
        renderer.gasCellWidth = 10;
        renderer.colourPens[colour_item::kRates] = gfx::Pen{gfx::PenStyle::Solid, 1, kBarColour};
    }
};

} // namespace

TEST_F(MudWeightTest, WeightOfTwoDrawsNothing)
{
    RECORD record;
    record.mudWeightIn = 2.0f;
    record.mudWeightOut = 1.0f;
    gfx::Canvas dc(page);
    renderer.DrawMudWeightBars(dc, record, 0, kH, kY, 0);
    EXPECT_FALSE(Inked(0, 0, 1024, 768));
}

TEST_F(MudWeightTest, WeightInAboveTwoDrawsAShortBarAndItsValue)
{
    RECORD record;
    record.mudWeightIn = 2.1f;
    gfx::Canvas dc(page);
    renderer.DrawMudWeightBars(dc, record, 0, kH, kY, 0);
    // 21 px from the gas track's left edge, half a row above the row's bottom.
    EXPECT_EQ(page.Pixel(kGasLeft + 10, kY - kH / 2), kBarColour);
    EXPECT_EQ(page.Pixel(kGasLeft + 25, kY - kH / 2), gfx::kWhite);
    // " 2.1 IN" starts a row height right of the bar's end, a row above the bottom.
    EXPECT_TRUE(Inked(kGasLeft + 21 + kH, kY - kH, kGasLeft + 21 + kH + 80, kY));
}

TEST_F(MudWeightTest, CustomTrackBarsSpanThirtyPoundsOverTheTrack)
{
    RECORD record;
    record.mudWeightOut = 10.0f;
    gfx::Canvas dc(page);
    renderer.DrawMudWeightBars(dc, record, 300, kH, kY, 50);
    EXPECT_EQ(page.Pixel(51, kY + kH / 2), kBarColour);
    EXPECT_EQ(page.Pixel(148, kY + kH / 2), kBarColour);
    EXPECT_EQ(page.Pixel(155, kY + kH / 2), gfx::kWhite);
}

TEST_F(MudWeightTest, PrintedTrackRepeatsTheLastWeightOverAMissingOne)
{
    const PrinterTarget printer(*this);
    renderer.printMudTrackX = 100;
    renderer.printMudCellWidth = 10;
    renderer.mudTrackCellCount = 10;         // 10 px per pound from 8 ppg
    renderer.printGasTrackX = 300;
    std::vector<RECORD> records = Run(100, 3);
    records[1].mudWeightIn = 9.5f;
    records[2].mudWeightIn = 0;
    records[3].mudWeightIn = 9.5f;
    gfx::Canvas dc(page);
    EXPECT_EQ(renderer.DrawMudWeightTrack(dc, &records[1], 3, kH, 100, 0), 1);
    // 9.5 ppg lies at 115 in every row, the middle one included.
    for (int32_t row = 0; row < 3; ++row) {
        const int32_t y = 100 + row * kH + kH / 2;
        const bool red = page.Pixel(114, y) == gfx::kRed || page.Pixel(115, y) == gfx::kRed ||
                         page.Pixel(116, y) == gfx::kRed;
        EXPECT_TRUE(red) << row;
    }
}
