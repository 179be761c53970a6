// The survey summary a scan of the record file makes: the stations' flags, the first station,
// the deepest survey, the horizontal section and the real-time gamma flag.
#include "support/PackedValue.h"
#include "horizontal/SurveyFixture.h"

namespace {

TEST_F(SurveyTest, TheScanSummarisesTheStations)
{
    WellBuilder well = FourStations();
    // A station whose TVD is not below the file start is no first station.
    well.Station(1900, 990);
    Open(well);

    EXPECT_TRUE(window.wellHasSurveys);
    EXPECT_EQ(Value(window.surveys.firstStationDepth), 5000);
    EXPECT_EQ(Value(window.surveys.firstStationTvd), 4900);
    EXPECT_EQ(Value(window.surveys.firstStationOffset), 100);
    EXPECT_FLOAT_EQ(Value(window.surveys.deepestSurveyTvd), 5800);
    EXPECT_EQ(Value(window.depthFacts.maxSurveyDepth), 6400);
    EXPECT_TRUE(window.surveys.deviatedWell);
    EXPECT_FALSE(window.depthFacts.realTimeGamma);
}

TEST_F(SurveyTest, AWellWithoutStationsHasAnEmptySummary)
{
    WellBuilder well(1000, 9000);
    well.At(4000).gammaSecond = 55;
    Open(well);

    EXPECT_FALSE(window.wellHasSurveys);
    EXPECT_FALSE(window.horizontalSectionFound);
    EXPECT_FALSE(window.surveys.deviatedWell);
    EXPECT_EQ(Value(window.surveys.firstStationDepth), 0);
    EXPECT_EQ(Value(window.depthFacts.maxSurveyDepth), 0);
    EXPECT_TRUE(window.depthFacts.realTimeGamma);
}

// More than three stations of 10 degrees or more within the last 3000 ft make a horizontal
// section; steep stations further up do not count.
struct SectionCase {
    int steepStations;
    int32_t firstSteepDepth;
    bool horizontal;
};

class HorizontalSectionTest : public SurveyTest,
                              public ::testing::WithParamInterface<SectionCase> {};

TEST_P(HorizontalSectionTest, NeedsFourSteepStationsInTheLastThreeThousandFeet)
{
    const SectionCase& c = GetParam();
    WellBuilder well(1000, 9000);
    well.Station(4000, 3990, 2).Station(4500, 4480, 9.9f);
    for (int k = 0; k < c.steepStations; ++k) {
        const int32_t md = c.firstSteepDepth + 200 * k;
        well.Station(static_cast<float>(md), static_cast<float>(md - 100), 10.0f + k);
    }
    Open(well);
    EXPECT_EQ(window.horizontalSectionFound, c.horizontal);
}

INSTANTIATE_TEST_SUITE_P(Stations, HorizontalSectionTest,
                         ::testing::Values(SectionCase{3, 7000, false},
                                           SectionCase{4, 7000, true},
                                           SectionCase{4, 6002, true},
                                           SectionCase{4, 6000, false})); // 6000 is not within

// A station deviates when it lies more than 6 ft above its depth and over 50 ft below the start.
struct DeviationCase {
    float md;
    float tvd;
    bool deviated;
};

class DeviatedWellTest : public SurveyTest, public ::testing::WithParamInterface<DeviationCase> {};

TEST_P(DeviatedWellTest, FollowsTheStationsOffTheVertical)
{
    WellBuilder well(1000, 9000);
    well.Station(GetParam().md, GetParam().tvd);
    Open(well);
    EXPECT_EQ(window.surveys.deviatedWell, GetParam().deviated);
}

INSTANTIATE_TEST_SUITE_P(Stations, DeviatedWellTest,
                         ::testing::Values(DeviationCase{5000, 4993, true},
                                           DeviationCase{5000, 4994, false},
                                           DeviationCase{1200, 1051, true},
                                           DeviationCase{1200, 1050, false}));

} // namespace
