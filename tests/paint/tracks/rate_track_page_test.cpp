// The rate track of a painted five-inch page of the demo well, read back from its pixels.
#include "paint/PaintFixture.h"

namespace {

class RateTrackPage : public PaintTest {
protected:
    void SetUp() override
    {
        OpenWell(3000);
        ASSERT_EQ(window.MakeSampleWell(folder.File("DEMO.dvw"), 3000), 1);
        window.wellFileOpen = true;
    }
};

} // namespace

TEST_F(RateTrackPage, TheRateCurveEndsAtTheFootOfTheLog)
{
    constexpr gfx::Color kRate = gfx::Rgb(10, 200, 200);
    window.colourTable[colour_item::kRates] = COLORITEM{kRate, 1, 0};
    window.colourPens[colour_item::kRates] = gfx::Pen{gfx::PenStyle::Solid, 1, kRate};
    PaintAt(1000);
    ASSERT_GT(window.visibleBottomY, window.logTopY);
    int32_t lowest = 0;
    for (int32_t y = 0; y < page.Height(); ++y)
        for (int32_t x = window.rateTrackX; x < window.depthTrackX; ++x)
            if (page.Pixel(x, y) == kRate)
                lowest = y;
    EXPECT_GT(lowest, window.visibleBottomY - 2 * window.rowHeight) << "drawn down to the foot";
    EXPECT_LE(lowest, window.visibleBottomY) << "and not past the track's bottom border";
}
