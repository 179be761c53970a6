// The rate track of a painted five-inch page of the demo well, read back from its pixels.
#include "paint/RendererFixture.h"

#include <string>
#include <vector>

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

namespace {

constexpr gfx::Color kCurve = gfx::Rgb(10, 200, 200);
constexpr gfx::Color kLabels = gfx::Rgb(0, 160, 0);

class RateSpikeOnLabelRow : public RendererTest {
protected:
    void SetUp() override
    {
        OpenWell(3000);
        renderer.colourTable[colour_item::kRates] = COLORITEM{kLabels, 1, 0};
        renderer.colourPens[colour_item::kRates] = gfx::Pen{gfx::PenStyle::Solid, 1, kCurve};
        // A slow well with one slow record, whose spike runs across the track and back.
        EditRecords(1, 1400, [](RECORD& r) {
            const float rate = r.depth == kSpikeDepth ? 4.6f : 0.5f;
            r.drillRateShallowFoot = rate;
            r.drillRateDeepFoot = rate;
            r.drillRateTwoFoot = rate;
            r.rateScaleCode = 1;
        });
    }

    // The record whose row carries the rate scale labels of a page topped at 1000.
    static constexpr int32_t kSpikeDepth = 1010;
};

} // namespace

// The spike on the scale labels' row keeps its runs across the track: the curve leaves out only
// the labels' own letters, not the white boxes round them.
TEST_F(RateSpikeOnLabelRow, TheSpikeRunsOnBehindTheLabelsInsteadOfBreakingIntoDashes)
{
    PaintAt(1000);
    const int32_t h = renderer.rowHeight;
    const int32_t rowY = RowY(kSpikeDepth);
    const int32_t middle = (renderer.rateTrackX + renderer.depthTrackX) / 2;
    // The letters' columns on the labels' rows, and a pixel of air round them.
    std::vector<bool> letters(static_cast<std::size_t>(page.Width()), false);
    int32_t letterCount = 0;
    for (int32_t y = rowY - 2 * h; y < rowY + 2 * h; ++y)
        for (int32_t x = renderer.rateTrackX; x < renderer.depthTrackX; ++x)
            if (page.Pixel(x, y) == kLabels) {
                ++letterCount;
                for (int32_t k = x - 3; k <= x + 3; ++k)
                    letters[static_cast<std::size_t>(k)] = true;
            }
    ASSERT_GT(letterCount, 0) << "the scale labels stand on the spike's row";

    // The curve's line above the spike, where the runs start.
    int32_t base = renderer.rateTrackX;
    while (base < middle && page.Pixel(base, rowY - 3 * h) != kCurve)
        ++base;
    ASSERT_LT(base, middle);

    int32_t runs = 0;
    for (int32_t y = rowY - h; y < rowY + 2 * h; ++y) {
        // A run crosses the track's right half; the spike's side crosses it in one pixel.
        int32_t tip = -1;
        int32_t inRightHalf = 0;
        for (int32_t x = middle; x < renderer.depthTrackX; ++x)
            if (page.Pixel(x, y) == kCurve) {
                tip = x;
                ++inRightHalf;
            }
        if (inRightHalf < 3)
            continue;
        ++runs;
        SCOPED_TRACE("run at y " + std::to_string(y));
        int32_t missing = 0;
        for (int32_t x = base + 1; x < tip; ++x)
            if (page.Pixel(x, y) != kCurve && !letters[static_cast<std::size_t>(x)])
                ++missing;
        EXPECT_EQ(missing, 0);
    }
    EXPECT_EQ(runs, 2) << "out to the spike's tip and back";
}
