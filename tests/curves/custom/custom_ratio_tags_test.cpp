// The "WRAT" and "BRAT" tags of a ratio track name the depths ending in 10 of every 100 ft: each
// stands on the row of its own foot, beside the ratio points of that foot, on every page that
// shows it, wherever the page's top falls.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "CustomTrackViewFixture.h"
#include "curves/custom/CUSTOMDATA.h"
#include "platform/gfx/Canvas.h"
#include "support/painting/CustomTrackLayouts.h"
#include "support/wells/PerFootRecords.h"

namespace {

constexpr uint16_t kWetnessRatioId = 25;
constexpr uint16_t kBalanceRatioId = 26;
constexpr gfx::Color kTagRed = gfx::Rgb(255, 0, 0);

struct TagCase {
    int32_t top;                   // the page's top depth
    std::vector<int32_t> tagFeet;  // the feet whose rows carry the tags
};

void PrintTo(const TagCase& c, std::ostream* out) { *out << "page top " << c.top; }

// A well of 1000 to 3000 ft whose gases give a wetness ratio of 12 % and a balance ratio of 90 on
// every record, shown in rows of 10 px (5 px a foot) with one ratio track of 200 px on 0 to 100:
// its wetness points stand near its left edge and its balance points near its right, so both
// tags fall inside the track.
class CustomRatioTags : public CustomTrackViewFixture,
                        public ::testing::WithParamInterface<TagCase> {
protected:
    LogWindow& Window(int32_t top)
    {
        WellBuilder well(kStart, kEnd);
        for (int32_t depth = kStart; depth <= kEnd; depth += 2) {
            RECORD& r = well.At(depth);
            r.c1 = 80;
            r.c2 = 10;
            r.c3 = 1;
            r.totalGas = 91;
        }
        CUSTOMTRACKENTRY ratios = CustomTrack(20, 10, {kWetnessRatioId, kBalanceRatioId});
        for (int c = 0; c < 2; ++c)
            ratios.penWidth[c] = 1;
        return ShowWell(well, Feet<extRecord>(kStart, kEnd - kStart + 1), CustomLayout({ratios}),
                        top);
    }

    // The first row of each run of rows in which the track shows the tags' red.
    static std::vector<int32_t> TagTops(const gfx::Bitmap& page, const CUSTOMTRACKENTRY& track,
                                        int32_t fromY, int32_t toY)
    {
        std::vector<int32_t> tops;
        bool inTag = false;
        for (int32_t y = fromY; y < toY; ++y) {
            bool red = false;
            for (int32_t x = track.xLeft; x < track.xRight && !red; ++x)
                red = page.Pixel(x, y) == kTagRed;
            if (red && !inTag)
                tops.push_back(y);
            inTag = red;
        }
        return tops;
    }

    // How far below the point it is written at a tag's first red row lies, in the track's font.
    static int32_t GlyphTop(const gfx::Font& font)
    {
        gfx::Bitmap scratch(100, 40, gfx::kWhite);
        gfx::Canvas dc(scratch);
        dc.SetFont(font);
        dc.SetTextColor(kTagRed);
        dc.SetTextAlign({gfx::HAlign::Left, gfx::VAlign::Top});
        dc.TextOut(0, 0, "WRAT");
        for (int32_t y = 0; y < scratch.Height(); ++y)
            for (int32_t x = 0; x < scratch.Width(); ++x)
                if (scratch.Pixel(x, y) == kTagRed)
                    return y;
        return -1;
    }
};

TEST_P(CustomRatioTags, EachTagStandsOnTheRowOfTheFootItNames)
{
    const TagCase& c = GetParam();
    LogWindow& w = Window(c.top);
    ASSERT_NE(w.screenCustomData, nullptr);
    const CUSTOMTRACKENTRY& track = w.screenCustomData->screenTrack[0];
    const auto footY = [&](int32_t foot) { return w.logTopY + (foot - c.top) * w.rowHeight / 2; };
    const int32_t glyphTop = GlyphTop(w.screenCustomData->screenFont);
    ASSERT_GE(glyphTop, 0);

    // A tag is written 3 px above its point.
    std::vector<int32_t> expected;
    for (const int32_t foot : c.tagFeet)
        expected.push_back(footY(foot) - 3 + glyphTop);
    EXPECT_EQ(TagTops(Render(), track, w.logTopY, w.logRect.bottom), expected);
}

// Pages whose top is a record 10, 8, 6 and 2 ft above a tag, and tags further down
// the page.
INSTANTIATE_TEST_SUITE_P(PageTops, CustomRatioTags,
                         ::testing::Values(TagCase{2800, {2810}}, TagCase{2802, {2810}},
                                           TagCase{2804, {2810}}, TagCase{2808, {2810}},
                                           TagCase{2850, {2910}}, TagCase{2890, {2910}}),
                         [](const auto& info) { return "top" + std::to_string(info.param.top); });

} // namespace
