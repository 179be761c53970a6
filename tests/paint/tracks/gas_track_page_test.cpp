// The gas track of a painted five-inch page of the demo well: the curves row after row and the
// scale labels where the depth column asks for them.
#include <algorithm>
#include <array>

#include "TextPixels.h"
#include "paint/PaintFixture.h"
#include "paint/layout/PrintChains.h"

namespace {

constexpr gfx::Color kTotalGasColour = gfx::Rgb(220, 30, 30);

class GasTrackPage : public PaintTest {
protected:
    void SetUp() override
    {
        OpenWell(3000);
        ASSERT_EQ(window.MakeSampleWell(folder.File("DEMO.dvw"), 3000), 1);
        window.wellFileOpen = true;
        window.wellSettings.gasLineStyle = 0;
        // The detector's total: the demo well's components add up far past the scale.
        window.hotWireTotal = true;
        window.colourTable[0] = COLORITEM{kTotalGasColour, 1, 0};
        window.colourPens[0] = gfx::Pen{gfx::PenStyle::Solid, 1, kTotalGasColour};
    }

    // Pixels of the total-gas colour inside the gas track on row y.
    int32_t TotalGasPixels(int32_t y) const
    {
        int32_t n = 0;
        for (int32_t x = window.gasTrackX; x <= window.gasTrackRight + 1; ++x)
            n += page.Pixel(x, y) == kTotalGasColour ? 1 : 0;
        return n;
    }
};

} // namespace

TEST_F(GasTrackPage, FiveInchPageShowsTheCurvesAndTheScaleLabels)
{
    PaintAt(1000);
    ASSERT_GT(window.rowsDrawn, 20);
    // Every row of the demo well carries gas: each row's segment runs down its whole height.
    for (int32_t row = 1; row < window.rowsDrawn; ++row) {
        const int32_t y = window.logTopY + row * window.rowHeight + window.rowHeight / 2;
        EXPECT_GE(TotalGasPixels(y), 1) << row;
    }
    // The demo well's scale code 1 labels its first column "25", five cells in.
    const int32_t x = window.gasTrackX + 5 * window.gasCellWidth;
    bool labelled = false;
    for (int32_t row = 0; row < window.rowsDrawn && !labelled; ++row) {
        const int32_t y = window.logTopY + (row + 1) * window.rowHeight;
        labelled = ContainsText(page, "25", window.labelFont, x, Trunc(y - 1.4 * window.rowHeight));
    }
    EXPECT_TRUE(labelled);
}

TEST_F(GasTrackPage, GasAsPercentOfTotalAddsTheCompositionCurves)
{
    window.gasAsPercent = true;
    window.colourTable[1] = COLORITEM{gfx::Rgb(30, 200, 30), 1, 0};
    window.colourPens[1] = gfx::Pen{gfx::PenStyle::Solid, 1, gfx::Rgb(30, 200, 30)};
    PaintAt(1000);
    // C1 is 600 of the 701 parts of the demo well's components: 17 of the 20 cells.
    const int32_t left = window.descriptionTrackX + window.charWidth;
    const int32_t y = window.logTopY + 5 * window.rowHeight + window.rowHeight / 2;
    int32_t inside = 0;
    for (int32_t x = left; x <= left + window.compositionCellCount * window.gasCellWidth; ++x)
        inside += page.Pixel(x, y) == gfx::Rgb(30, 200, 30) ? 1 : 0;
    EXPECT_GE(inside, 1);
}
