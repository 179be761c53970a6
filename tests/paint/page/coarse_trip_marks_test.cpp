// The trip marks of the one- and two-inch screen pages read whole over their rows: the row lines
// and the gas curves drawn through them pass behind the word's white.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "paint/RendererFixture.h"
#include "support/readback/ColourGroups.h"

namespace {

constexpr gfx::Color kTripBlue = gfx::Rgb(0, 0, 255);

// The one-inch (3) and two-inch (4) scales.
class CoarseTripMarks : public RendererTest, public ::testing::WithParamInterface<int> {
protected:
    CoarseTripMarks()
    {
        OpenWell(3000);
        request.scaleMode = GetParam();
        SetBlockSizes();
        renderer.colourTable[colour_item::kLagText].colour = kTripBlue;
    }
};

TEST_P(CoarseTripMarks, TripReadsWholeOverTheLinesAndCurvesOfItsRows)
{
    // A trip every 30 ft: some stand on a heavy line's row, some over a gas curve.
    EditRecords(0, 1400, [](RECORD& r) { r.rigEvent = r.depth % 30 == 0 ? 4 : 0; });
    (void)PaintAt(2000);
    const gfx::Rect gasTrack{renderer.gasTrackX - 8, renderer.logTopY, renderer.gasTrackRight,
                             page.Height()};
    const std::vector<gfx::Rect> words = ColourGroups(page, kTripBlue, gasTrack, 3);
    ASSERT_GE(words.size(), 5u);
    for (const gfx::Rect& word : words) {
        SCOPED_TRACE("the word at y " + std::to_string(word.top));
        // Inside the word only its own blue, blended with its white, shows.
        int foreign = 0;
        for (int32_t y = word.top; y < word.bottom; ++y)
            for (int32_t x = word.left; x < word.right; ++x) {
                const gfx::Color c = page.Pixel(x, y);
                foreign += gfx::RedOf(c) == gfx::GreenOf(c) && gfx::BlueOf(c) >= 200 ? 0 : 1;
            }
        EXPECT_EQ(foreign, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(OneAndTwoInch, CoarseTripMarks, ::testing::Values(3, 4));

} // namespace
