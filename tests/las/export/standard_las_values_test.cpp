// What the standard LAS file's cells and names hold: gas in PPM on every row, the total
// gas with and without the hotwire, the specific gravity, the K.B. text, custom data names, the
// per-foot values of each row, the rows of the well's last record, and the TVD past the last
// survey.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "fixtures/LasExportFixture.h"
#include "support/las/LasReadBack.h"
#include "wellfile/companions/CUSTCHARTCFGEX.h"
#include "platform/sys/FileWrite.h"
#include "wellfile/records/FormatText.h"

namespace {

using StandardLasValues = LasExportFixture;

// The row of that depth, its cells numbered from 1 as the curve section numbers them.
struct StandardRowCells {
    std::vector<std::string> cells;
    const std::string& operator[](int column) const
    {
        return cells.at(static_cast<std::size_t>(column - 1));
    }
};

StandardRowCells RowAt(const LasFileParts& parts, int32_t depth)
{
    for (const auto& row : parts.rows)
        if (!row.empty() && row[0] == std::to_string(depth))
            return {row};
    ADD_FAILURE() << "no row at " << depth;
    return {std::vector<std::string>(81, "?")};
}

constexpr int kTvd = 2;
constexpr int kC1 = 40;
constexpr int kC2 = 41;
constexpr int kIc4 = 43;
constexpr int kNc4 = 44;
constexpr int kTotalGas = 47;

TEST_F(StandardLasValues, EveryRowOfAPpmExportIsInPpm)
{
    FillWell();
    // C1 and C2 over their test gas of 50, in parts per million from the interval's first row
    // on: the menu's default From (the start + 50), and the writer's own rows above it.
    const auto expectPpm = [](const LasFileParts& parts, int32_t depth) {
        const int32_t record = depth - depth % 2;
        const double feet = record - kStart;
        EXPECT_EQ(RowAt(parts, depth)[kC1], FormatText("%.2f", (1000 + 10 * feet) / 50 * 10000))
            << depth;
        EXPECT_EQ(RowAt(parts, depth)[kC2], FormatText("%.2f", (200 + feet) / 50 * 10000))
            << depth;
    };
    const LasFileParts menu = [&] {
        (void)ExportMenu("1050", "1060", true);
        return CheckLasFile(temp.File("data/mudloglas/w1.las"));
    }();
    EXPECT_NE(menu.lines.end(),
              std::find(menu.lines.begin(), menu.lines.end(), "C1.PPM           :PPM C1"));
    for (int32_t depth = 1050; depth <= 1060; ++depth)
        expectPpm(menu, depth);

    const std::string path = temp.File("data/mudloglas/top.las");
    {
        sys::AtomicWriter file(path);
        ASSERT_TRUE(las.WriteStandardLas(file, 1040, 1055, true, header));
        ASSERT_TRUE(file.Commit());
    }
    const LasFileParts top = CheckLasFile(path);
    for (int32_t depth = 1040; depth <= 1055; ++depth)
        expectPpm(top, depth);
}

TEST_F(StandardLasValues, TotalGasIsTheSumOfTheConvertedGasesOrTheHotwiresWholeReading)
{
    struct Case {
        bool hotwire;
        bool percent;
        bool combine;
        const char* total;
        const char* ic4;
        const char* nc4;
    };
    // The record at 1060: C1 1600, C2 260, C3 100, IC4 20, NC4 -30, IC5 5, NC5 2, test gases
    // 50, total gas -102.7. NC5 is no part of the sum; IC4 and NC4 combine after it.
    const Case cases[] = {
        {false, false, false, "2015", "20.00", "30.00"},
        {false, true, false, "40", "0.40", "0.60"},
        {false, false, true, "2015", "50.00", "0.00"},
        {true, false, false, "102", "20.00", "30.00"},
        {true, true, false, "102", "0.40", "0.60"},
    };
    FillWell();
    At(1060).totalGas = -102.7f;
    WriteWell();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.hotwire ? "hotwire " : "") + (c.percent ? "percent " : "") +
                     (c.combine ? "combined" : ""));
        logFacts.hotWireTotal = c.hotwire;
        store.wellSettings.chromatographPercent = c.percent ? 1 : 0;
        store.wellSettings.combineIc4Nc4 = c.combine ? 1 : 0;
        (void)ExportMenu("1060", "1061");
        const LasFileParts parts = CheckLasFile(temp.File("data/mudloglas/w1.las"));
        for (const int32_t depth : {1060, 1061}) {
            EXPECT_EQ(RowAt(parts, depth)[kTotalGas], c.total);
            EXPECT_EQ(RowAt(parts, depth)[kIc4], c.ic4);
            EXPECT_EQ(RowAt(parts, depth)[kNc4], c.nc4);
        }
    }
}

TEST_F(StandardLasValues, SpecificGravityDividesByTheGasSumBeforeItIsRounded)
{
    // In percent of the test gas the gases sum to about 40.7 and the total column shows 40:
    // the gravity is that of the gases themselves, below 1 whatever the rounding.
    FillWell();
    store.wellSettings.chromatographPercent = 1;
    (void)ExportMenu("1060", "1061");
    const LasFileParts parts = CheckLasFile(temp.File("data/mudloglas/w1.las"));
    constexpr int kSpecificGravity = 63;
    constexpr double kWeights[] = {0.5537, 0.8939, 1.5219, 2.0061, 2.01, 2.487};
    for (const int32_t depth : {1060, 1061}) {
        const StandardRowCells row = RowAt(parts, depth);
        double weighted = 0;
        double sum = 0;
        for (int i = 0; i < 6; ++i) {
            const double gas = std::stod(row[kC1 + i]);
            weighted += kWeights[i] * gas;
            sum += gas;
        }
        ASSERT_EQ(row[kTotalGas], std::to_string(static_cast<int>(sum)));
        ASSERT_GT(sum - static_cast<int>(sum), 0.2);
        EXPECT_NEAR(std::stod(row[kSpecificGravity]), weighted / sum, 0.002) << depth;
    }
}

TEST_F(StandardLasValues, TheKellyBushingLosesItsFootMarkOrIsWrittenWholeUpperCased)
{
    struct Case {
        const char* typed;
        const char* line;
    };
    const Case cases[] = {
        {"2510'", "EKB.FT    2510                                              :ELEVATION KELLY "
                  "BUSHING "},
        {"2510 ft gl", "EKB.FT    2510 FT GL                                        :ELEVATION "
                       "KELLY BUSHING "},
    };
    FillWell();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        SetFixedText(header.kellyBushing, c.typed);
        WriteWell();
        las.CreateLasFile(true);
        const LasFileParts parts = SplitLasFile(temp.ReadBytes("data/mudloglas/w1.las"));
        EXPECT_NE(parts.lines.end(), std::find(parts.lines.begin(), parts.lines.end(), c.line));
    }
}

TEST_F(StandardLasValues, CustomDataColumnsTakeTheirTrackLabels)
{
    // One track names custom data 1 "h2s ppm" and shows custom data 5 without a label; a
    // track without blocks names nothing.
    CUSTCHARTCFGEX layout{};
    layout.track[0].wd = 10;
    layout.track[0].blks = 5;
    layout.track[0].Id[0] = 21;
    SetFixedText(layout.track[0].label[0], "h2s ppm");
    layout.track[0].Id[1] = 53;
    layout.track[1].wd = 10;
    layout.track[1].Id[0] = 22;
    SetFixedText(layout.track[1].label[0], "Unseen");
    // The layout as the custom tracks read it from the well's layout file.
    curveSources.layout = layout;
    curveSources.layoutReadable = true;
    FillWell();

    las.CreateLasFile(true);

    const LasFileParts parts = CheckLasFile(temp.File("data/mudloglas/w1.las"));
    const std::vector<std::string> custom(parts.mnemonics.end() - 5, parts.mnemonics.end());
    EXPECT_EQ(custom, (std::vector<std::string>{"H2S PPM", "CUST", "CUST_2", "CUST_3", "CUST_4"}));
    const auto has = [&](const std::string& line) {
        return std::find(parts.lines.begin(), parts.lines.end(), line) != parts.lines.end();
    };
    EXPECT_TRUE(has("H2S PPM.PPM          :Custom Data"));
    EXPECT_TRUE(has("CUST.UNITS          :Custom Data"));
    EXPECT_TRUE(has("CUST_2.UNITS        :Custom Data"));
    const auto heading = std::find_if(parts.lines.begin(), parts.lines.end(),
                                      [](const std::string& l) { return l.rfind("~A", 0) == 0; });
    ASSERT_NE(heading, parts.lines.end());
    EXPECT_TRUE(heading->ends_with("   ECD   h2s ppm   CUST   CUST    CUST    CUST    "))
        << *heading;
}

TEST_F(StandardLasValues, EveryRowTakesTheExtendedRecordOfItsOwnFoot)
{
    FillWell();
    for (int32_t depth = kStart; depth < kCurrent; ++depth)
        SetExtChannel(Foot(depth), ext_channel::kCasingPressure, static_cast<float>(depth));
    WriteWell();
    // An odd From starts with the foot above it, the first of its record.
    (void)ExportMenu("1061", "1066");
    const LasFileParts parts = CheckLasFile(temp.File("data/mudloglas/w1.las"));
    ASSERT_EQ(parts.rows.size(), 7u);
    for (const auto& row : parts.rows)
        EXPECT_EQ(row.at(72), row.at(0)) << "casing pressure of row " << row.at(0);
}

TEST_F(StandardLasValues, TheWellsLastRecordCarriesItsOwnValues)
{
    FillWell();
    (void)ExportMenu("1060", "1080");
    const LasFileParts parts = CheckLasFile(temp.File("data/mudloglas/w1.las"));
    ASSERT_EQ(parts.rows.back()[0], "1080");

    // Every row shows the record of its own depth, the well's last one too.
    EXPECT_EQ(RowAt(parts, 1078)[kC1], "1780.00");
    EXPECT_EQ(RowAt(parts, 1080)[kC1], "1800.00");
    // The extended file ends at 1079: row 1080 has no extended values, and the mud weights,
    // the weight on bit and the hole size carry on.
    const StandardRowCells last = RowAt(parts, 1080);
    const StandardRowCells before = RowAt(parts, 1079);
    for (const int extended : {56, 57, 58, 59, 68, 73, 74})
        EXPECT_EQ(last[extended], "-999.25") << "column " << extended;
    for (const int carried : {54, 55, 69, 70})
        EXPECT_EQ(last[carried], before[carried]) << "column " << carried;
    EXPECT_EQ(last[54], "9.5");           // 30 lb/gal from 1066 down is no mud weight
    EXPECT_EQ(last[69], "20");
}

TEST_F(StandardLasValues, InterpolatedTvdStopsAtTheLastSurvey)
{
    FillWell();
    store.wellSettings.interpolateTvdInLas = 1;
    (void)ExportMenu("1050", "1080");
    const LasFileParts parts = CheckLasFile(temp.File("data/mudloglas/w1.las"));

    // Above the first survey the TVD is the row's depth; the survey at 1060 (TVD 1059.5) leads
    // at 0.9 ft a foot to the one at 1070.
    EXPECT_EQ(RowAt(parts, 1050)[kTvd], "1050.00");
    EXPECT_EQ(RowAt(parts, 1059)[kTvd], "1059.00");
    EXPECT_EQ(RowAt(parts, 1060)[kTvd], "1059.50");
    EXPECT_EQ(RowAt(parts, 1061)[kTvd], "1060.40");
    EXPECT_EQ(RowAt(parts, 1069)[kTvd], "1067.60");
    EXPECT_EQ(RowAt(parts, 1070)[kTvd], "1068.50");
    // No survey follows the one at 1070 before the well's end: no TVD is guessed past it.
    for (int32_t depth = 1071; depth <= 1080; ++depth)
        EXPECT_EQ(RowAt(parts, depth)[kTvd], "-999.25") << depth;
}

} // namespace
