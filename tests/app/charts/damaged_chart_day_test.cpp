// A chart day file the store finds damaged is kept aside and told once by the window, and a
// blank day takes its place.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/charts/WindowChartFixture.h"
#include "support/PackedValue.h"

namespace {

constexpr std::size_t kDayBytes = 2419200;

class DamagedChartDay : public WindowChartFixture {};

TEST_F(DamagedChartDay, ShortAndMissingDaysReadAsTheirRulesSay)
{
    std::vector<CHARTSAMPLE> buffer(2);
    buffer[0].depth = 7;
    temp.WriteBytes("data/chart/empty.cht", "");
    EXPECT_EQ(window.charts.ReadChartSamples(buffer.data(), 0, 1, temp.File("data/chart/empty.cht")), 0);
    EXPECT_EQ(buffer[0].depth, 0) << "one zeroed record";

    // A day cut short is kept aside under its own name and said once; a blank day takes its
    // place at once.
    temp.WriteBytes("data/chart/cut.cht", std::string(1000, 'x'));
    EXPECT_EQ(window.charts.ReadChartSamples(buffer.data(), 0, 1, temp.File("data/chart/cut.cht")), 0);
    EXPECT_EQ(temp.ReadBytes("data/chart/cut-cht.damaged"), std::string(1000, 'x'));
    EXPECT_EQ(temp.ReadBytes("data/chart/cut.cht").size(), kDayBytes);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].caption, "Damaged File");
    boxes.Clear();

    std::vector<CHARTSAMPLE> day(43200);
    const std::string missing = temp.File("data/chart/other@2-10-24.cht");
    EXPECT_EQ(window.charts.ReadChartSamples(day.data(), 0, 43200, missing), 43200);
    EXPECT_EQ(temp.ReadBytes("data/chart/other@2-10-24.cht").size(), kDayBytes);
    EXPECT_EQ(day[43199].hour, 23);
    EXPECT_EQ(day[43199].second, 58);
    EXPECT_EQ(day[43199].day, 1) << "a missing day is made with today's date";
    EXPECT_TRUE(boxes.Boxes().empty());
}

// The gas monitor's batch into a day file of another size: the file is kept aside and said once,
// and a new day takes the samples at once.
TEST_F(DamagedChartDay, ADayFileOfAnotherSizeIsKeptAsideAndANewDayTakesTheBatch)
{
    temp.WriteBytes(DayName(kToday), std::string(kDayBytes - 56, 'x'));
    std::vector<CHARTSAMPLE> batch(2);
    for (int i = 0; i < 2; ++i) {
        batch[static_cast<std::size_t>(i)].slot = 18000 + i;
        batch[static_cast<std::size_t>(i)].hotWire = static_cast<float>(40 + i);
    }

    ASSERT_EQ(window.charts.WriteChartSamples(batch.data(), "", 2), 1);
    ASSERT_EQ(window.charts.WriteChartSamples(batch.data(), "", 2), 1);

    EXPECT_EQ(temp.ReadBytes("data/chart/test@3-01-24-cht.damaged"), std::string(kDayBytes - 56, 'x'));
    const std::vector<CHARTSAMPLE> day = ReadDay(kToday);
    ASSERT_EQ(day.size(), 43200u);
    EXPECT_EQ(Value(day[18001].hotWire), 41.0f);
    EXPECT_EQ(day[18002].second, 4) << "the new day is stamped";
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].caption, "Damaged File");
}

} // namespace
