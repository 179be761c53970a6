// The sample well the tool and the first start make: its survey is one a hole can have, down to
// the deepest well a test builds with it.
#include <cmath>
#include <vector>

#include "wellfile/StoreFixtures.h"

namespace {

class SampleWellTest : public DataFolderTest {};

constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180;

// Between two stations the hole is an arc as long as their MDs differ: its TVD and sideways
// change fit within that length, and the TVD change follows the inclinations at both ends.
TEST_F(SampleWellTest, EveryStationLiesOnAHoleThatCouldBeDrilled)
{
    for (const int32_t end : {3000, 8000, 20000, 40000}) {
        SCOPED_TRACE(end);
        const std::string path = folder.File("DEMO" + std::to_string(end) + ".dvw");
        ASSERT_EQ(window.MakeSampleWell(path, end), 1);
        std::vector<RECORD> stations;
        for (const RECORD& r : folder.ReadRecords<RECORD>("DEMO" + std::to_string(end) + ".dvw"))
            if (r.surveyTvd != 0)
                stations.push_back(r);
        ASSERT_GT(stations.size(), 10u);

        RECORD above{};
        above.surveyMd = 1500;
        above.surveyTvd = 1500;
        for (const RECORD& s : stations) {
            SCOPED_TRACE(s.depth);
            EXPECT_EQ(float{s.surveyMd}, static_cast<float>(s.depth));
            EXPECT_GE(float{s.surveyInclination}, 0.0f);
            EXPECT_LE(float{s.surveyInclination}, 90.0f);
            EXPECT_GE(float{s.surveyAzimuth}, 0.0f);
            EXPECT_LT(float{s.surveyAzimuth}, 360.0f);
            EXPECT_GT(float{s.surveyTvd}, 0.0f);
            EXPECT_LE(float{s.surveyTvd}, float{s.surveyMd});
            EXPECT_LE(std::fabs(s.verticalSection), s.surveyMd - 1500);
            EXPECT_GE(float{s.dogLegSeverity}, 0.0f);
            EXPECT_LE(float{s.dogLegSeverity}, 5.0f);

            const double length = s.surveyMd - above.surveyMd;
            const double down = s.surveyTvd - above.surveyTvd;
            const double aside = s.verticalSection - above.verticalSection;
            EXPECT_GE(down, 0.0) << "the hole never climbs";
            EXPECT_LE(down * down + aside * aside, length * length * 1.0001);
            const double meanCos = (std::cos(above.surveyInclination * kRadiansPerDegree) +
                                    std::cos(s.surveyInclination * kRadiansPerDegree)) /
                                   2;
            EXPECT_NEAR(down / length, meanCos, 0.01);
            above = s;
        }
    }
}

} // namespace
