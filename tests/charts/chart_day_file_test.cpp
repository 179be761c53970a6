// The gas chart day file and the chart's settings file, read back as the disk holds them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ChartFixture.h"
#include "charts/gas/DVCHARTCFG.h"
#include "support/PackedValue.h"
#include "support/RefusedWrites.h"

namespace {

constexpr std::size_t kDayBytes = 2419200;

class ChartDayFile : public ChartFixture {};

TEST_F(ChartDayFile, ANewDayIsOneDayOfStampedSlotsAsAnIndependentReaderSeesIt)
{
    ASSERT_EQ(window.charts.CreateChartDayFile(""), 1);
    EXPECT_EQ(temp.ReadBytes(DayName(kToday)).size(), kDayBytes) << "today's file in the well's chart/";
    EXPECT_EQ(CommandOutput(std::string("python3 ") + CHART_DAY_DECODER + " '" + DayFile(kToday) + "'"),
              "bytes 2419200 records 43200 unstamped 0 date 3/1 noon 12:00:00 slot 21600\n");
    EXPECT_EQ(window.charts.ReadChartSamples(nullptr, 0, -1, DayFile(kToday)), 43200);
}

TEST_F(ChartDayFile, ShortAndMissingDaysReadAsTheirRulesSay)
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

TEST_F(ChartDayFile, EverySlotOfTheDayIsWrittenAndOnlySlotsOutsideItAreRefused)
{
    MakeDay(kToday);
    const std::string before = temp.ReadBytes(DayName(kToday));
    CHARTSAMPLE midnight{};
    midnight.hotWire = 42;
    ASSERT_EQ(window.charts.WriteChartSamples(&midnight, "", 1), 1);
    EXPECT_EQ(Value(ReadDay(kToday)[0].hotWire), 42.0f) << "the 00:00:00 sample is kept";

    const std::string kept = temp.ReadBytes(DayName(kToday));
    for (int32_t slot : {-1, 43200}) {
        CHARTSAMPLE outside{};
        outside.slot = slot;
        outside.hotWire = 9;
        ASSERT_EQ(window.charts.WriteChartSamples(&outside, "", 1), 1);
        EXPECT_EQ(temp.ReadBytes(DayName(kToday)), kept) << "slot " << slot;
    }
    EXPECT_NE(kept, before);
}

// The gas monitor's batch into a day file of another size: the file is kept aside and said once,
// and a new day takes the samples at once.
TEST_F(ChartDayFile, ADayFileOfAnotherSizeIsKeptAsideAndANewDayTakesTheBatch)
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

// A day file that cannot be made, or a batch the disk refuses, is told with the file and the
// reason; the gas monitor's retries of the same batch say nothing more.
TEST_F(ChartDayFile, ARefusedDayOrBatchIsToldWithTheFileAndTheReason)
{
    const std::optional<std::string> made =
        RunWithWritesRefused(temp.File("data/chart"), 100000, [this] {
            const int result = window.charts.CreateChartDayFile("");
            return std::to_string(result) + "|" +
                   (boxes.Boxes().empty() ? std::string() : boxes.Boxes().back().text);
        });
    ASSERT_TRUE(made.has_value());
    EXPECT_EQ(made->rfind("0|Chart File Open Failed\n", 0), 0u) << *made;
    EXPECT_NE(made->find("test@3-01-24.cht"), std::string::npos) << *made;

    MakeDay(kToday);
    CHARTSAMPLE sample{};
    sample.slot = 18000; // a megabyte into the file, past the child's limit
    const std::optional<std::string> written =
        RunWithWritesRefused(temp.File("data/chart"), 100000, [this, &sample] {
            const int first = window.charts.WriteChartSamples(&sample, "", 1);
            const int retry = window.charts.RetryChartSamples(&sample, 1);
            std::string told;
            for (const auto& box : boxes.Boxes())
                told += "|" + box.text;
            return std::to_string(first) + std::to_string(retry) + told;
        });
    ASSERT_TRUE(written.has_value());
    EXPECT_EQ(written->rfind("00|Chart File Write Failed\ncannot write ", 0), 0u) << *written;
    EXPECT_NE(written->find("test@3-01-24.cht"), std::string::npos) << *written;
    EXPECT_EQ(written->find('|', 3), std::string::npos) << "the retry says nothing: " << *written;
}

TEST_F(ChartDayFile, ASettingsFileLongerThanItsBlockIsIgnored)
{
    auto chart = std::make_unique<ChartDlg>(window.charts, 49);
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
