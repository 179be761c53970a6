// The gas data listing and "gasdata.txt": every record of the gas file, the listing newest
// first, the file in file order; an NC5 out of range reads 10.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "gasmon/setup/GasListings.h"

namespace {

// The components run from 1.75 to 6.75, so a column that rounded would show 2 to 7 instead of the
// expected 1 to 6. The bit depth is always 40 more than the lag depth.
GASSAMPLE Record(int32_t lagDepth, float totalGas, float nc5)
{
    GASSAMPLE record;
    record.lagDepth = lagDepth;
    record.bitDepth = lagDepth + 40;
    record.totalGas = totalGas;
    for (int k = 0; k < 6; ++k)
        record.components[k] = static_cast<float>(k + 1) + 0.75f;
    record.sampleTotalOrNc5 = nc5;
    record.errorCount = 2;
    return record;
}

TEST(GasListing, ListsEveryRecordNewestFirstAndTheFileHoldsThemInFileOrder)
{
    const std::vector<GASSAMPLE> records = {Record(1001, 12.9f, 4), Record(1002, 13, 5),
                                            Record(1003, 14, 6)};
    const std::vector<std::string> lines = GasListingLines(records);
    ASSERT_EQ(lines.size(), 3u);
    // The last column is the error count of 2, which the file text below does not have.
    EXPECT_EQ(lines[0], "1003      1043    14    1    2    3    4    5    6    6    6     2");
    EXPECT_EQ(lines[1].substr(0, 4), "1002");
    EXPECT_EQ(lines[2].substr(0, 4), "1001");

    const std::string text = GasDataText(records);
    // Each record line begins with a space and ends with six. The total gas of 12.9 is cut to 12,
    // and the S-TG column takes sampleTotalOrNc5.
    EXPECT_EQ(text,
              "LagDepth   Depth     TG       C1       C2      C3      IC4      NC4      IC5    S-TG\n"
              " 1001      1041      12       1        2        3        4       5          6    4      \n"
              " 1002      1042      13       1        2        3        4       5          6    5      \n"
              " 1003      1043      14       1        2        3        4       5          6    6      \n");
}

TEST(GasListing, AnNc5OutOfRangeReadsTen)
{
    std::vector<GASSAMPLE> records = {Record(1, 0, 1001), Record(2, 0, -1), Record(3, 0, NAN),
                                      Record(4, 0, 1000), Record(5, 0, 1e30f)};
    MendListedNc5(records);
    // The limit itself is allowed: 1000 stays while 1001 becomes 10. A NAN left in place would
    // fail the comparison, since it equals nothing.
    const float expected[] = {10, 10, 10, 1000, 10};
    for (std::size_t i = 0; i < records.size(); ++i) {
        const float nc5 = records[i].sampleTotalOrNc5;
        EXPECT_EQ(nc5, expected[i]) << i;
    }
}

TEST(GasListing, NoRecordsListNothing)
{
    EXPECT_TRUE(GasListingLines({}).empty());
    // Even without records the heading keeps its line break.
    EXPECT_EQ(GasDataText({}),
              "LagDepth   Depth     TG       C1       C2      C3      IC4      NC4      IC5    S-TG\n");
}

struct ListingFontCase {
    int32_t screenWidth;
    int32_t textHeightUnit;
    int32_t charWidthUnit;
    int32_t height;
    int32_t width;
};

TEST(GasListing, TheListingFontFollowsTheScreenAndTheWindowsUnits)
{
    // The pair 1025 and 1024 marks the border. Above 1024 the height is the text unit plus 2,
    // negated, so 10 gives -12, and the width is 0. From 1024 down it is the unit plus 4, so 10
    // gives -14, and the width is set as well.
    const ListingFontCase cases[] = {
        {1280, 10, 8, -12, 0}, {1025, 16, 13, -18, 0}, {1024, 10, 8, -14, -7},
        {800, 12, 13, -16, -14}, {640, 9, 7, -13, -5},
    };
    for (const ListingFontCase& c : cases) {
        const gfx::Font font = SetupListingFont(c.screenWidth, c.textHeightUnit, c.charWidthUnit);
        EXPECT_EQ(font.face, "Courier New") << c.screenWidth;
        EXPECT_EQ(font.weight, 400) << c.screenWidth;
        EXPECT_EQ(font.height, c.height) << c.screenWidth;
        EXPECT_EQ(font.width, c.width) << c.screenWidth;
    }
}

} // namespace
