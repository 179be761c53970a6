// The gas chart day file and the chart's settings file, read back as the disk holds them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ChartFixture.h"
#include "charts/gas/DVCHARTCFG.h"
#include "support/PackedValue.h"

namespace {

constexpr std::size_t kDayBytes = 2419200;

class ChartDayFile : public ChartFixture {};

TEST_F(ChartDayFile, ANewDayIsOneDayOfStampedSlotsAsAnIndependentReaderSeesIt)
{
    ASSERT_EQ(window.CreateChartDayFile(""), 1);
    EXPECT_EQ(temp.ReadBytes(DayName(kToday)).size(), kDayBytes) << "today's file in the well's chart/";
    EXPECT_EQ(CommandOutput(std::string("python3 ") + CHART_DAY_DECODER + " '" + DayFile(kToday) + "'"),
              "bytes 2419200 records 43200 unstamped 0 date 3/1 noon 12:00:00 slot 21600\n");
    EXPECT_EQ(window.ReadChartSamples(nullptr, 0, -1, DayFile(kToday)), 43200);
}

TEST_F(ChartDayFile, ShortAndMissingDaysReadAsTheirRulesSay)
{
    std::vector<CHARTSAMPLE> buffer(2);
    buffer[0].depth = 7;
    temp.WriteBytes("data/chart/empty.cht", "");
    EXPECT_EQ(window.ReadChartSamples(buffer.data(), 0, 1, temp.File("data/chart/empty.cht")), 0);
    EXPECT_EQ(buffer[0].depth, 0) << "one zeroed record";

    temp.WriteBytes("data/chart/cut.cht", std::string(1000, 'x'));
    EXPECT_EQ(window.ReadChartSamples(buffer.data(), 0, 1, temp.File("data/chart/cut.cht")), 0);
    EXPECT_FALSE(temp.Exists("data/chart/cut.cht"));
    EXPECT_EQ(temp.ReadBytes("data/chart/test@3-01-24.old"), std::string(1000, 'x'));

    std::vector<CHARTSAMPLE> day(43200);
    const std::string missing = temp.File("data/chart/other@2-10-24.cht");
    EXPECT_EQ(window.ReadChartSamples(day.data(), 0, 43200, missing), 43200);
    EXPECT_EQ(temp.ReadBytes("data/chart/other@2-10-24.cht").size(), kDayBytes);
    EXPECT_EQ(day[43199].hour, 23);
    EXPECT_EQ(day[43199].second, 58);
    EXPECT_EQ(day[43199].day, 1) << "a missing day is made with today's date";
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(ChartDayFile, EverySlotOfTheDayIsWrittenAndOnlySlotsOutsideItAreRefused)
{
    MakeDay(kToday);
    const std::string before = temp.ReadBytes(DayName(kToday));
    CHARTSAMPLE midnight{};
    midnight.hotWire = 42;
    ASSERT_EQ(window.WriteChartSamples(&midnight, "", 1), 1);
    EXPECT_EQ(Value(ReadDay(kToday)[0].hotWire), 42.0f) << "the 00:00:00 sample is kept";

    const std::string kept = temp.ReadBytes(DayName(kToday));
    for (int32_t slot : {-1, 43200}) {
        CHARTSAMPLE outside{};
        outside.slot = slot;
        outside.hotWire = 9;
        ASSERT_EQ(window.WriteChartSamples(&outside, "", 1), 1);
        EXPECT_EQ(temp.ReadBytes(DayName(kToday)), kept) << "slot " << slot;
    }
    EXPECT_NE(kept, before);
}

TEST_F(ChartDayFile, ASettingsFileLongerThanItsBlockIsIgnored)
{
    auto chart = std::make_unique<ChartDlg>(window, 49);
    DVCHARTCFG block;
    block.scaleIndex = 5;
    temp.WriteBytes("data/DVCHART.cfg", std::string(1025, '\x01'));
    EXPECT_EQ(chart->ReadSettings(block), 0);
    EXPECT_EQ(block.scaleIndex, 0) << "the block is zeroed first";

    DVCHARTCFG missing;
    missing.scaleIndex = 5;
    (void)sys::DeleteFile(temp.File("data/DVCHART.cfg"));
    EXPECT_EQ(chart->ReadSettings(missing), 0);
    EXPECT_EQ(missing.scaleIndex, 5) << "a missing file leaves the block as it was";
}

TEST_F(ChartDayFile, TheReservedBytesOfTheSettingsAreCarriedOverByTheClose)
{
    DVCHARTCFG saved;
    saved.scaleIndex = 3;
    saved.reserved[0] = 0xAB;
    saved.reserved[999] = 0xCD;
    temp.WriteRecords<DVCHARTCFG>("data/DVCHART.cfg", std::span<const DVCHARTCFG>(&saved, 1));
    auto chart = OpenChart();
    chart->scaleIndex = 4;
    chart->CloseChart();
    const std::vector<DVCHARTCFG> written = temp.ReadRecords<DVCHARTCFG>("data/DVCHART.cfg");
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0].scaleIndex, 4);
    EXPECT_EQ(written[0].reserved[0], 0xAB);
    EXPECT_EQ(written[0].reserved[999], 0xCD);
}

} // namespace
