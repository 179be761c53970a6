// The log image's file names and the interval it is drawn over.
#include <gtest/gtest.h>

#include "export/LogImageNames.h"

namespace {

TEST(LogImageNames, PathCarriesWellIntervalScaleAndType)
{
    struct Case {
        int mode;
        int type;
        const char* expected;
    };
    const Case cases[] = {
        {1, kLogImagePng, "bitmaps/A1/A1@5000-6000-5in.png"},
        {2, kLogImageBmp, "bitmaps/A1/A1@5000-6000-5in.bmp"},
        {3, kLogImageJpg, "bitmaps/A1/A1@5000-6000-1in.jpg"},
        {4, kLogImageTif, "bitmaps/A1/A1@5000-6000-2in.tif"},
        {4, kLogImageGif, "bitmaps/A1/A1@5000-6000-2in.gif"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LogImageRelativePath("A1", 5000, 6000, c.mode, c.type), c.expected);
}

TEST(LogImageNames, ProposedFromCutsOnlyALongFiveInchJpeg)
{
    const LogImageWell longWell{.startDepth = 100, .currentDepth = 9000, .scale = 1};
    EXPECT_EQ(ProposedLogImageFrom(longWell, kLogImageJpg), 3000);
    EXPECT_EQ(ProposedLogImageFrom(longWell, kLogImagePng), 100);
    EXPECT_EQ(ProposedLogImageFrom({.startDepth = 100, .currentDepth = 9000, .scale = 3},
                                   kLogImageJpg),
              100);
    EXPECT_EQ(ProposedLogImageFrom({.startDepth = 100, .currentDepth = 6100, .scale = 2},
                                   kLogImageJpg),
              100);
}

struct IntervalCase {
    const char* name;
    int mode;
    int type;
    int32_t from, to;
    int32_t h;
    int32_t expectedFrom, expectedTo;
    bool cut;
};

class IntervalTest : public ::testing::TestWithParam<IntervalCase> {};

TEST_P(IntervalTest, LimitsKeepTheDeepestPart)
{
    const IntervalCase c = GetParam();
    const LogImageWell well{.startDepth = 2, .currentDepth = 20000, .scale = c.mode};
    const LogImageInterval r = LimitLogImageInterval(well, c.from, c.to, c.type, c.h);
    EXPECT_EQ(r.from, c.expectedFrom);
    EXPECT_EQ(r.to, c.expectedTo);
    EXPECT_EQ(r.cutForHeight, c.cut);
}

INSTANTIATE_TEST_SUITE_P(
    Table, IntervalTest,
    ::testing::Values(
        // A five-inch JPEG keeps its deepest 6000 ft; the others are never cut.
        IntervalCase{"jpegFiveInch", 1, kLogImageJpg, 1000, 12000, 7, 6000, 12000, false},
        IntervalCase{"jpegShort", 2, kLogImageJpg, 1000, 5000, 7, 1000, 5000, false},
        IntervalCase{"tifLong", 1, kLogImageTif, 2, 20000, 7, 2, 20000, false},
        IntervalCase{"pngLong", 1, kLogImagePng, 2, 20000, 30, 2, 20000, false},
        IntervalCase{"bmpLong", 1, kLogImageBmp, 2, 20000, 30, 2, 20000, false},
        // Coarse: To down to a 10-ft mark, From up to one, 10 ft below the start at least and
        // 200 ft (mode 3) or 150 ft (mode 4) above the current depth at most.
        IntervalCase{"coarseRounds", 3, kLogImageTif, 1003, 5007, 7, 1010, 5000, false},
        IntervalCase{"coarseStart", 3, kLogImagePng, 2, 5000, 7, 20, 5000, false},
        IntervalCase{"mode3NearBottom", 3, kLogImagePng, 19950, 20000, 7, 19800, 20000, false},
        IntervalCase{"mode4NearBottom", 4, kLogImagePng, 19950, 20000, 7, 19850, 20000, false},
        // Taller than the format holds: From moves down, To stays.
        // 300 dpi five inch: 65500 / 30 = 2183 rows, less 45 = 2138 rows of 2 ft.
        IntervalCase{"jpeg300Dpi", 1, kLogImageJpg, 14000, 20000, 30, 15724, 20000, true},
        // Mode 3 JPEG at h 10: 6505 rows of 10 ft.
        IntervalCase{"jpegCoarse", 3, kLogImageJpg, 20, 19800, 10, 20, 19800, false},
        // Mode 4 GIF at h 20: 3231 rows of 5 ft, From up to its 10-ft mark.
        IntervalCase{"gifMode4", 4, kLogImageGif, 20, 19850, 20, 3700, 19850, true},
        IntervalCase{"gifFiveInch", 1, kLogImageGif, 2, 20000, 7, 1366, 20000,
                     true}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
