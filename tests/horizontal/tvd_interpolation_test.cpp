// The three TVD routines on the stations of a well's record file (and of a LAS export's copy of
// it): direct hits, interpolation, the missing stations above and below and the deepest survey.
#include <limits>

#include "horizontal/SurveyFixture.h"

namespace {

struct TvdCase {
    int32_t depth;
    float tvd;
};

class TvdAtDepthTest : public SurveyTest, public ::testing::WithParamInterface<TvdCase> {};

TEST_P(TvdAtDepthTest, ReadsTheStationsAroundTheDepthInTheRecordFile)
{
    Open(FourStations());
    EXPECT_FLOAT_EQ(window.TvdAtDepth(GetParam().depth), GetParam().tvd);
}

INSTANTIATE_TEST_SUITE_P(
    FourStations, TvdAtDepthTest,
    ::testing::Values(TvdCase{5000, 4900},  // on a station
                      TvdCase{5051, 4940},  // made even, between 5000 and 5100
                      TvdCase{5998, 5600},  // a station within 2 ft below
                      TvdCase{6100, 6100},  // the station below is 300 ft away
                      TvdCase{3001, 3000},  // above the first station
                      TvdCase{7000, 0}));   // deeper than the deepest survey, 6400

struct TwinCase {
    int32_t depth;
    float exportTvd;
    int32_t tvdWithIncl;
    float inclination;                    // -1: left as it was
};

class TvdTwinsTest : public SurveyTest, public ::testing::WithParamInterface<TwinCase> {};

TEST_P(TvdTwinsTest, FollowTheirOwnRulesOnTheSameStations)
{
    const WellBuilder well = FourStations();
    Open(well);
    window.las.lasExportRecords = well.Records();
    const TwinCase& c = GetParam();

    EXPECT_FLOAT_EQ(window.las.TvdAtDepthInExport(c.depth), c.exportTvd);
    float inclination = -1;
    EXPECT_EQ(window.TvdAndInclAtDepth(c.depth, inclination), c.tvdWithIncl);
    EXPECT_FLOAT_EQ(inclination, c.inclination);
    EXPECT_TRUE(messages.Boxes().empty());
}

// The export copy takes the depth as it is; the inclination is that of the record the walk
// below ended on.
INSTANTIATE_TEST_SUITE_P(
    FourStations, TvdTwinsTest,
    ::testing::Values(TwinCase{5000, 4900, 4900, -1},
                      TwinCase{5051, 4940.8f, 4940, 20},
                      TwinCase{6100, 6100, 0, 0},
                      TwinCase{3001, 0, 0, -1},
                      TwinCase{7000, 7000, 0, -1}));

// An export asks for every row: a depth outside the well has no TVD and stops nothing.
TEST_F(SurveyTest, TheExportCopyHasNoTvdOutsideTheWellAndSaysNothing)
{
    Open(FourStations());
    window.las.lasExportRecords = FourStations().Records();
    EXPECT_EQ(window.las.TvdAtDepthInExport(0), 0);
    EXPECT_EQ(window.las.TvdAtDepthInExport(9002), 0);
    EXPECT_TRUE(messages.Boxes().empty());
}

// A station is taken as it stands only when its TVD lies below the file start; else it is the
// upper end of an interpolation, and without a station below the depth stands for itself.
TEST_F(SurveyTest, AStationAboveTheFileStartIsInterpolatedNeverReturned)
{
    WellBuilder well(5000, 9000);
    well.Survey({5201.5f, 4990}).Station(5300, 5080).Station(5600, 5350).Station(6000, 5700);
    Open(well);

    // The station at 5200 was entered at 5201.5: the slope to 5300 places 5200 1.5 ft higher.
    EXPECT_NEAR(window.TvdAtDepth(5200), 4990 - 1.5f * 90 / 98.5f, 1e-3);
    EXPECT_FLOAT_EQ(window.TvdAtDepth(5600), 5350);

    WellBuilder alone(5000, 9000);
    alone.Station(5200, 4990).Station(6000, 5700);
    Open(alone);
    EXPECT_FLOAT_EQ(window.TvdAtDepth(5200), 5200);
}

TEST_F(SurveyTest, StationsInTheFirstFiftyFeetAreNeverTheUpperStation)
{
    WellBuilder shallow(1000, 9000);
    shallow.Station(1040, 1039).Station(1200, 1190);
    Open(shallow);
    EXPECT_FLOAT_EQ(window.TvdAtDepth(1100), 1100);

    WellBuilder deeper(1000, 9000);
    deeper.Station(1060, 1059).Station(1200, 1190);
    Open(deeper);
    EXPECT_FLOAT_EQ(window.TvdAtDepth(1100), 1059 + 40 * 131 / 140.0f);
}

TEST_F(SurveyTest, TwoStationsEnteredAtOneMdGiveTheUpperStation)
{
    WellBuilder well(1000, 9000);
    well.Survey({5000, 4900}).Station(5800, 5500);
    well.At(5000).surveyMd = 5010;
    well.Survey({5010, 4906});
    Open(well);

    const float tvd = window.TvdAtDepth(5006);
    EXPECT_FLOAT_EQ(tvd, 4900);
    float inclination = 0;
    EXPECT_EQ(window.TvdAndInclAtDepth(5006, inclination), 4900);
}

} // namespace
