// The rate track of a painted five-inch page of the demo well, read back from its pixels.
#include "paint/RendererFixture.h"

namespace {

class RateTrackPage : public RendererTest {
protected:
    void SetUp() override
    {
        OpenWell(3000);
        ASSERT_EQ(store.MakeSampleWell(folder.File("DEMO.dvw"), 3000), 1);
    }
};

} // namespace

TEST_F(RateTrackPage, TheRateCurveEndsAtTheFootOfTheLog)
{
    constexpr gfx::Color kRate = gfx::Rgb(10, 200, 200);
    renderer.colourTable[colour_item::kRates] = COLORITEM{kRate, 1, 0};
    renderer.colourPens[colour_item::kRates] = gfx::Pen{gfx::PenStyle::Solid, 1, kRate};
    PaintAt(1000);
    ASSERT_GT(renderer.visibleBottomY, renderer.logTopY);
    int32_t lowest = 0;
    for (int32_t y = 0; y < page.Height(); ++y)
        for (int32_t x = renderer.rateTrackX; x < renderer.depthTrackX; ++x)
            if (page.Pixel(x, y) == kRate)
                lowest = y;
    EXPECT_GT(lowest, renderer.visibleBottomY - 2 * renderer.rowHeight) << "drawn down to the foot";
    EXPECT_LE(lowest, renderer.visibleBottomY) << "and not past the track's bottom border";
}
