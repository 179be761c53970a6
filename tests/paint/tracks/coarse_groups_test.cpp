// One value for the records of a compressed row: how many records a row takes, the rate means
// with their floors, the show letters and percentages, and the maxima.
#include <array>

#include "calc/GroupRates.h"
#include "paint/ValuePlotFixture.h"
#include "support/PackedValue.h"

namespace {

class CoarseGroupsTest : public ValuePlotTest {
protected:
    // Records from 1000 ft on; element 0 is the record before the group.
    std::vector<RECORD> records = Run(1000, 12);
    const RECORD* Group() const { return &records[1]; }
};

TEST_F(CoarseGroupsTest, AtModeFourRowsAlternateTwoAndThreeRecords)
{
    request.scaleMode = 4;
    std::vector<RECORD> run = Run(1002, 8);   // the record before lies at 1000 ft
    int32_t size = 0;
    renderer.TemperatureGroupMax(&run[1], size);
    EXPECT_EQ(size, 2);
    renderer.TemperatureGroupMax(&run[3], size); // its predecessor lies at 1004 ft
    EXPECT_EQ(size, 3);
    request.scaleMode = 3;
    renderer.TemperatureGroupMax(&run[3], size);
    EXPECT_EQ(size, 5);
}

TEST_F(CoarseGroupsTest, RateMeansOfFiveFootAndTenFootRows)
{
    // Group of 2 after 1000 ft: both feet of two records and the first foot of the third.
    std::vector<RECORD> run = Run(1002, 8);
    const std::array<float, 6> feet = {1, 2, 3, 4, 5, 100};
    for (std::size_t i = 0; i < 3; ++i) {
        run[i + 1].drillRateShallowFoot = feet[2 * i];
        run[i + 1].drillRateDeepFoot = feet[2 * i + 1];
        run[i + 1].drillRateTwoFoot = 10;
    }
    request.scaleMode = 4;
    int32_t size = 0;
    EXPECT_FLOAT_EQ(renderer.AverageRateOverGroup(&run[1], size), 3.0f);
    EXPECT_EQ(size, 2);
    // Group of 3 after 1004 ft: the second foot of the first and both feet of the next two.
    std::vector<RECORD> after1004 = Run(1006, 8);
    after1004[1].drillRateDeepFoot = 2;
    after1004[2].drillRateShallowFoot = 2;
    after1004[2].drillRateDeepFoot = 2;
    after1004[3].drillRateShallowFoot = 2;
    after1004[3].drillRateDeepFoot = 7;
    EXPECT_FLOAT_EQ(renderer.AverageRateOverGroup(&after1004[1], size), 3.0f);
    EXPECT_EQ(size, 3);
    // Ten-foot rows average the two-foot rates of five records.
    request.scaleMode = 3;
    for (std::size_t i = 1; i <= 5; ++i)
        run[i].drillRateTwoFoot = static_cast<float>(i);
    EXPECT_FLOAT_EQ(renderer.AverageRateOverGroup(&run[1], size), 3.0f);
    EXPECT_EQ(size, 5);
}

TEST_F(CoarseGroupsTest, RowsWithoutRateGetTheFloorsOfTheirMeans)
{
    int32_t size = 0;
    request.scaleMode = 3;
    EXPECT_FLOAT_EQ(renderer.AverageRateOverGroup(Group(), size), 0.01f);
    request.scaleMode = 4;
    EXPECT_FLOAT_EQ(renderer.AverageRateOverGroup(Group(), size), 0.1f);
}

TEST_F(CoarseGroupsTest, AnExplicitModeIgnoresTheFiveFootOption)
{
    request.scaleMode = 3;
    store.wellSettings.fiveFootRatesOnOneInch = 1;
    int32_t size = 0;
    renderer.AverageRateOverGroup(Group(), size);
    EXPECT_EQ(size, 3);                     // the log's own rows: five-foot groups (after 998 ft)
    request.scaleMode = 2;
    RateMeanOverGroup(Group(), size, true);
    EXPECT_EQ(size, 3);                     // an explicit mode 4 whatever the log shows
    request.scaleMode = 3;
    RateMeanOverGroup(Group(), size, false);
    EXPECT_EQ(size, 5);                     // the export's ten-foot mean
    EXPECT_EQ(Value(store.wellSettings.fiveFootRatesOnOneInch), 1);
}

struct ShowCase {
    std::array<uint16_t, 5> codes;
    uint16_t letter;
};

class ShowLetterTest : public CoarseGroupsTest, public ::testing::WithParamInterface<ShowCase> {};

TEST_P(ShowLetterTest, ScoresEveryRecordOfTheRow)
{
    request.scaleMode = 3;
    for (std::size_t i = 0; i < 5; ++i) {
        records[i + 1].porosityCode = GetParam().codes[i];
        records[i + 1].cutCode = GetParam().codes[i];
    }
    uint16_t porosity = 99;
    uint16_t cut = 99;
    EXPECT_EQ(renderer.ShowCodeGroupMean(Group(), porosity), 5);
    EXPECT_EQ(renderer.CutCodeGroupMean(Group(), cut), 5);
    EXPECT_EQ(porosity, GetParam().letter);
    EXPECT_EQ(cut, GetParam().letter);
}

INSTANTIATE_TEST_SUITE_P(
    Letters, ShowLetterTest,
    ::testing::Values(ShowCase{{'t', 't', 'g', 0, 0}, 't'},   // 6 / 5
                      ShowCase{{'g', 'g', 'g', 'g', 'f'}, 'f'}, // 19 / 5
                      ShowCase{{'g', 'g', 'g', 'g', 'g'}, 'g'},
                      ShowCase{{'t', 'x', 0, 0, 0}, 0},          // unknown letters score 0
                      ShowCase{{'G', 'G', 'G', 'G', 'G'}, 0}));  // letters are stored lower case

TEST_F(CoarseGroupsTest, NumericCutCodesAverageTheNumbers)
{
    request.scaleMode = 3;
    const std::array<uint16_t, 5> cuts = {10, 20, 30, 40, 51};
    for (std::size_t i = 0; i < 5; ++i)
        records[i + 1].cutCode = cuts[i];
    uint16_t cut = 0;
    renderer.numericCutCodes = true;
    renderer.CutCodeGroupMean(Group(), cut);
    EXPECT_EQ(cut, 30);
    renderer.numericCutCodes = false;
    store.siteProfile = 116;
    renderer.CutCodeGroupMean(Group(), cut);
    EXPECT_EQ(cut, 30);
}

TEST_F(CoarseGroupsTest, FluorescenceAndHdcaMeans)
{
    request.scaleMode = 3;
    const std::array<uint16_t, 5> percents = {0, 0, 20, 40, 1};
    for (std::size_t i = 0; i < 5; ++i) {
        records[i + 1].fluorPercent = percents[i];
        records[i + 1].hdcaPercent = percents[i];
    }
    records[2].fluorQuality = 'p';         // a kind without a percentage does not count
    records[3].fluorQuality = 'f';
    records[4].fluorQuality = 't';
    EXPECT_EQ(renderer.FluorescenceGroupMean(Group()), 12);
    EXPECT_EQ(renderer.FluorescenceGroupKind(Group()), 'f');
    records[2].fluorQuality = 't';          // a trace wins as soon as it comes
    EXPECT_EQ(renderer.FluorescenceGroupKind(Group()), 't');
    int32_t mean = 0;
    EXPECT_EQ(renderer.HdcaGroupMean(Group(), mean), 5);
    EXPECT_EQ(mean, 12);
    for (RECORD& r : records)
        r = RECORD{r.depth};
    EXPECT_EQ(renderer.FluorescenceGroupKind(Group()), 0);
}

TEST_F(CoarseGroupsTest, MaximaStartFromZero)
{
    request.scaleMode = 3;
    records[1].temperature = -5;
    records[2].flareLength = 7;
    records[3].flareLength = 9;
    records[4].airPressure = 300;
    records[5].gammaFirst = 88;
    records[3].gammaSecond = 900;           // the second gamma is not the real-time value
    int32_t size = 0;
    EXPECT_FLOAT_EQ(renderer.TemperatureGroupMax(Group(), size), 0);
    EXPECT_EQ(renderer.FlareGroupMax(Group(), size, false), 9);
    EXPECT_EQ(renderer.FlareGroupMax(Group(), size, true), 300);
    EXPECT_FLOAT_EQ(renderer.RealTimeGammaGroupMax(Group(), size), 88);
}

TEST_F(CoarseGroupsTest, Co2StopsAtTheFirstRecordOutsideTheWell)
{
    request.scaleMode = 3;
    store.currentDepth = 1006;
    records[1].co2 = 1;
    records[3].co2 = 4;                     // 1004 ft: still drilled
    records[4].co2 = 9;                     // 1006 ft: at TD, not yet
    int32_t size = 0;
    EXPECT_FLOAT_EQ(renderer.Co2GroupMax(Group(), size), 4);
    EXPECT_EQ(size, 5);
}

TEST_F(CoarseGroupsTest, GasMaximaOfTheSevenFields)
{
    request.scaleMode = 4;                   // the record before lies at 998 ft: a group of 3
    records[1].totalGas = 5;
    records[3].totalGas = 7;
    records[4].totalGas = 99;               // the next row's
    records[2].c1 = 3;
    records[3].ic5 = 2;
    std::array<float, 8> values{};
    values.fill(-1);
    EXPECT_EQ(renderer.GasGroupMax(Group(), values), 1);
    const std::array<float, 8> expected = {7, 3, 0, 0, 0, 0, 2, 0};
    EXPECT_EQ(values, expected);
}

// A label-marked peak is stored negative: the row keeps the largest reading by size, with its
// mark, so the curve reaches the peak and the label still finds it.
TEST_F(CoarseGroupsTest, GasMaximaCompareSizesAndKeepTheLabelMark)
{
    request.scaleMode = 4;                   // a group of 3
    struct Case {
        std::array<float, 3> totals;
        float kept;
    };
    const std::array<Case, 4> cases = {{{{5, -9, 2}, -9},
                                        {{-5, 9, 2}, 9},
                                        {{5, -5, 0}, -5},
                                        {{-0.5f, 0, 0}, -0.5f}}};
    for (const Case& c : cases) {
        for (std::size_t i = 0; i < c.totals.size(); ++i)
            records[i + 1].totalGas = c.totals[i];
        std::array<float, 8> values{};
        renderer.GasGroupMax(Group(), values);
        EXPECT_FLOAT_EQ(values[0], c.kept) << c.totals[0] << " " << c.totals[1];
    }
}

} // namespace
