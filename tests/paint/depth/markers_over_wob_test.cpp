// Show, DST and report markers stand beside the depth column, where the WOB scale writes its
// words: whatever depth a marker has, the scale's words on the window's page stay whole.
#include <algorithm>
#include <string>
#include <vector>

#include "paint/RendererFixture.h"
#include "paint/depth/DepthColumnGeometry.h"
#include "support/readback/ColourGroups.h"

namespace {

// The WOB item gets this colour in SetUp, so the test finds the scale's words on the page by
// colour alone.
constexpr gfx::Color kScaleText = gfx::Rgb(0, 150, 200);
constexpr int32_t kTop = 1000;

enum class Kind { Show, Dst, Report };

// feetPerRow is not worked out from scaleMode here, so a new mode needs its matching value beside
// it, as 10 ft goes with mode 3.
struct MarkerCase {
    int scaleMode;
    int32_t feetPerRow;
    Kind kind;
};

class MarkersOverWob : public RendererTest, public ::testing::WithParamInterface<MarkerCase> {
protected:
    void SetUp() override
    {
        OpenWell(3000);
        request.scaleMode = GetParam().scaleMode;
        renderer.colourTable[colour_item::kWob].colour = kScaleText;
        PlaceMarker(0);
    }

    // The marker of the case's kind at depth d alone; none at 0.
    void PlaceMarker(int32_t d)
    {
        // Clearing all three lists keeps a marker of an earlier call from lingering. With d at 0
        // they stay all zero, which gives the page without markers.
        store.showDepths = {};
        store.dstDepths = {};
        store.reportDepths = {};
        const Kind kind = GetParam().kind;
        int32_t& first = kind == Kind::Show  ? store.showDepths[0]
                         : kind == Kind::Dst ? store.dstDepths[0]
                                             : store.reportDepths[0];
        first = d;
    }

    // The depth of the first WOB scale row below the page's top few rows.
    int32_t FirstWobDepth() const
    {
        const DepthCadence cadence = ColumnCadence(GetParam().scaleMode, false);
        // Starting eight rows below kTop keeps the test's sweep, which begins eight rows above the
        // result, from going above the page's top depth. d stays even, so an even modulus needs an
        // even wobOffset or the loop would not end.
        int32_t d = kTop + 8 * GetParam().feetPerRow;
        while (d % cadence.labelModulus != cadence.wobOffset)
            d += 2;
        return d;
    }
};

TEST_P(MarkersOverWob, TheWobScalesWordsStayWholeWhereverTheMarkerStands)
{
    PaintAt(kTop);
    // The later paints change page, so the comparison needs its own copy from before any marker.
    const gfx::Bitmap bare = page.Clone();
    const gfx::Rect column{renderer.rateTrackX - 2, renderer.logTopY, renderer.depthTrackX + 2,
                           bare.Height()};
    const std::vector<gfx::Rect> words = ColourGroups(bare, kScaleText, column, 2);
    // With no words found, covered would stay 0 and the test would pass without checking anything.
    ASSERT_GE(words.size(), 3u) << "0, WOB klb and the full scale";

    const int32_t wob = FirstWobDepth();
    const int32_t feet = GetParam().feetPerRow;
    // The step is 4 ft in mode 3, where feet / 5 is 2, and 2 ft in the others. At 2 ft a row feet
    // / 5 is 0, and max keeps the loop moving.
    for (int32_t d = wob - 8 * feet; d <= wob + 2 * feet; d += std::max(feet / 5, 1) * 2) {
        SCOPED_TRACE("marker at " + std::to_string(d));
        PlaceMarker(d);
        PaintAt(kTop);
        // Only pixels that held text on the bare page count, so a marker may fill the ground
        // between letters.
        int32_t covered = 0;
        for (const gfx::Rect& word : words)
            for (int32_t y = word.top; y < word.bottom; ++y)
                for (int32_t x = word.left; x < word.right; ++x)
                    if (bare.Pixel(x, y) == kScaleText && page.Pixel(x, y) != kScaleText)
                        ++covered;
        EXPECT_EQ(covered, 0);
    }
}

std::string CaseName(const ::testing::TestParamInfo<MarkerCase>& info)
{
    // The names are indexed by the enum's value and must keep the order of Kind.
    const char* kinds[] = {"Show", "Dst", "Report"};
    return kinds[static_cast<int>(info.param.kind)] + std::string("AtScale") +
           std::to_string(info.param.scaleMode);
}

INSTANTIATE_TEST_SUITE_P(
    ScalesAndKinds, MarkersOverWob,
    ::testing::Values(MarkerCase{1, 2, Kind::Show}, MarkerCase{1, 2, Kind::Dst},
                      MarkerCase{1, 2, Kind::Report}, MarkerCase{3, 10, Kind::Show},
                      MarkerCase{3, 10, Kind::Dst}, MarkerCase{3, 10, Kind::Report},
                      MarkerCase{4, 5, Kind::Show}, MarkerCase{4, 5, Kind::Dst},
                      MarkerCase{4, 5, Kind::Report}),
    CaseName);

} // namespace
