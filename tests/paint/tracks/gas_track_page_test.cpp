// The gas track of a painted five-inch page of the demo well: the curves row after row and the
// scale labels where the depth column asks for them.
#include <algorithm>
#include <array>

#include "TextPixels.h"
#include "paint/RendererFixture.h"
#include "paint/layout/PrintChains.h"

namespace {

constexpr gfx::Color kTotalGasColour = gfx::Rgb(220, 30, 30);

class GasTrackPage : public RendererTest {
protected:
    void SetUp() override
    {
        OpenWell(3000);
        ASSERT_EQ(store.MakeSampleWell(folder.File("DEMO.dvw"), 3000), 1);
        request.gasLineStyle = 0;
        // The detector's total: the demo well's components add up far past the scale.
        renderer.hotWireTotal = true;
        renderer.colourTable[0] = COLORITEM{kTotalGasColour, 1, 0};
        renderer.colourPens[0] = gfx::Pen{gfx::PenStyle::Solid, 1, kTotalGasColour};
    }

    // Pixels of the total-gas colour inside the gas track on row y.
    int32_t TotalGasPixels(int32_t y) const
    {
        int32_t n = 0;
        for (int32_t x = renderer.gasTrackX; x <= renderer.gasTrackRight + 1; ++x)
            n += page.Pixel(x, y) == kTotalGasColour ? 1 : 0;
        return n;
    }
};

} // namespace

TEST_F(GasTrackPage, FiveInchPageShowsTheCurvesAndTheScaleLabels)
{
    PaintAt(1000);
    ASSERT_GT(renderer.rowsDrawn, 20);
    // Every row of the demo well carries gas: each row's segment runs down its whole height.
    for (int32_t row = 1; row < renderer.rowsDrawn; ++row) {
        const int32_t y = renderer.logTopY + row * renderer.rowHeight + renderer.rowHeight / 2;
        EXPECT_GE(TotalGasPixels(y), 1) << row;
    }
    // The demo well's scale code 1 labels its first column "25", five cells in.
    const int32_t x = renderer.gasTrackX + 5 * renderer.gasCellWidth;
    bool labelled = false;
    for (int32_t row = 0; row < renderer.rowsDrawn && !labelled; ++row) {
        const int32_t y = renderer.logTopY + (row + 1) * renderer.rowHeight;
        labelled = ContainsText(page, "25", renderer.labelFont, x, Trunc(y - 1.4 * renderer.rowHeight));
    }
    EXPECT_TRUE(labelled);
}

TEST_F(GasTrackPage, GasAsPercentOfTotalAddsTheCompositionCurves)
{
    renderer.gasAsPercent = true;
    renderer.colourTable[1] = COLORITEM{gfx::Rgb(30, 200, 30), 1, 0};
    renderer.colourPens[1] = gfx::Pen{gfx::PenStyle::Solid, 1, gfx::Rgb(30, 200, 30)};
    PaintAt(1000);
    // C1 is 600 of the 701 parts of the demo well's components: 17 of the 20 cells.
    const int32_t left = renderer.descriptionTrackX + renderer.charWidth;
    const int32_t y = renderer.logTopY + 5 * renderer.rowHeight + renderer.rowHeight / 2;
    int32_t inside = 0;
    for (int32_t x = left; x <= left + renderer.compositionCellCount * renderer.gasCellWidth; ++x)
        inside += page.Pixel(x, y) == gfx::Rgb(30, 200, 30) ? 1 : 0;
    EXPECT_GE(inside, 1);
}
