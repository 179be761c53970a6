// The equivalent circulating density at an extended record's depth, with the TVD from the
// survey stations.
#include "drilling/Driller.h"
#include "horizontal/SurveyFixture.h"
#include "wellfile/records/extRecord.h"

namespace {

class EcdTest : public SurveyTest {
protected:
    // The depth 10500 ft lies on a station at TVD 10000 ft, with a deeper one below it.
    EcdTest()
    {
        WellBuilder well(1000, 12000);
        well.Station(10500, 10000).Station(11000, 10400);
        Open(well);
    }

    static extRecord Flow(float depth, float strokesPerMinute, float barrelsPerStroke, float hole)
    {
        extRecord record;
        record.depth = depth;
        record.pumpStrokesPerMinute = strokesPerMinute;
        record.pumpOutput = barrelsPerStroke;
        record.bitSize = hole;
        return record;
    }
};

// Expected values from an independent computation in Python (double precision), with
// Q = spm x bbl/stroke x 42, V = 24.5 Q / (Dh^2 - Dp^2),
// dP = 1.4327e-7 x MW x TVD x V^2 / (Dh - Dp), ECD = dP / (0.052 TVD) + MW:
//   MW 10, 100 spm, 0.1 bbl, Dh 8.5, Dp 5.0 (capped), TVD 10000: Q 420, V 217.78, dP 194.14,
//   ECD 10.373346;
//   the same with Dh 0 (taken as 6.0, Dp 4.8): V 793.98, dP 7526.53, ECD 24.474095;
//   the same with Dh 8.5 and the string's mean OD 5.5 (1000 ft of 4.5 in, 1000 ft of 6.5 in):
//   V 245.0, dP 286.66, ECD 10.551268.
TEST_F(EcdTest, AddsTheAnnularLossOverTheTvdToTheMudWeight)
{
    EXPECT_NEAR(window.ComputeEcd(Flow(10500, 100, 0.1f, 8.5f), 10), 10.373346, 1e-3);
    EXPECT_NEAR(window.ComputeEcd(Flow(10500, 100, 0.1f, 0), 10), 24.474095, 1e-2);
}

TEST_F(EcdTest, InDrillingModeThePipeIsTheStringsMeanDiameter)
{
    window.drillingMode = true;
    window.acquisition.driller = std::make_unique<Driller>();
    LAGTABLE& lag = window.acquisition.driller->lagData;
    lag.drillPipe1Od = 4.5f;
    lag.drillPipe1Length = 1000;
    lag.drillPipe2Od = 6.5f;
    lag.drillPipe2Length = 1000;
    EXPECT_NEAR(window.ComputeEcd(Flow(10500, 100, 0.1f, 8.5f), 10), 10.551268, 1e-3);

    // A string as wide as the hole leaves no annulus to compute a loss in.
    lag.drillPipe1Od = 8.5f;
    lag.drillPipe2Od = 8.5f;
    EXPECT_EQ(window.ComputeEcd(Flow(10500, 100, 0.1f, 8.5f), 10), 1.0f);

    // Under 100 ft of string the pipe is taken from the hole again.
    lag.drillPipe1Length = 40;
    lag.drillPipe2Length = 40;
    EXPECT_NEAR(window.ComputeEcd(Flow(10500, 100, 0.1f, 8.5f), 10), 10.373346, 1e-3);
}

struct NoEcdCase {
    const char* why;
    float depth;
    float mudWeight;
    float strokesPerMinute;
    float barrelsPerStroke;
    float hole;
};

class NoEcdTest : public EcdTest, public ::testing::WithParamInterface<NoEcdCase> {};

TEST_P(NoEcdTest, GivesOne)
{
    const NoEcdCase& c = GetParam();
    EXPECT_EQ(window.ComputeEcd(Flow(c.depth, c.strokesPerMinute, c.barrelsPerStroke, c.hole),
                                c.mudWeight),
              1.0f)
        << c.why;
}

INSTANTIATE_TEST_SUITE_P(
    MissingInputs, NoEcdTest,
    ::testing::Values(NoEcdCase{"light mud", 10500, 4.9f, 100, 0.1f, 8.5f},
                      NoEcdCase{"slow pumps", 10500, 10, 19, 0.1f, 8.5f},
                      NoEcdCase{"no pump output", 10500, 10, 100, 0, 8.5f},
                      NoEcdCase{"below the deepest survey", 11000, 10, 100, 0.1f, 8.5f},
                      NoEcdCase{"a damaged hole size", 10500, 10, 100, 0.1f, -8.5f}));

} // namespace
