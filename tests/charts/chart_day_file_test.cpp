// The gas chart day file and the chart's settings file, read back as the disk holds them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ChartFixture.h"
#include "charts/gas/DVCHARTCFG.h"
#include "support/PackedValue.h"
#include "support/files/RefusedWrites.h"

namespace {

// 43,200 slots of two seconds, 56 bytes each.
constexpr std::size_t kDayBytes = 2419200;

class ChartDayFile : public ChartFixture {};

TEST_F(ChartDayFile, ANewDayIsOneDayOfStampedSlotsAsAnIndependentReaderSeesIt)
{
    ASSERT_EQ(charts.CreateChartDayFile(""), 1);
    EXPECT_EQ(temp.ReadBytes(DayName(kToday)).size(), kDayBytes) << "today's file in the well's chart/";
    // The script reads the file without the program's own record type, so a layout mistake shared
    // by writer and reader would still show. Noon is 43,200 seconds into the day, hence slot
    // 21,600.
    EXPECT_EQ(CommandOutput(std::string("python3 ") + CHART_DAY_DECODER + " '" + DayFile(kToday) + "'"),
              "bytes 2419200 records 43200 unstamped 0 date 3/1 noon 12:00:00 slot 21600\n");
    EXPECT_EQ(charts.ReadChartSamples(nullptr, 0, -1, DayFile(kToday)), 43200);
}

TEST_F(ChartDayFile, EverySlotOfTheDayIsWrittenAndOnlySlotsOutsideItAreRefused)
{
    MakeDay(kToday);
    const std::string before = temp.ReadBytes(DayName(kToday));
    CHARTSAMPLE midnight{};
    midnight.hotWire = 42;
    ASSERT_EQ(charts.WriteChartSamples(&midnight, "", 1), 1);
    EXPECT_EQ(Value(ReadDay(kToday)[0].hotWire), 42.0f) << "the 00:00:00 sample is kept";

    const std::string kept = temp.ReadBytes(DayName(kToday));
    // The nearest slots on either side of the valid 0 to 43,199. The write still returns 1 for
    // them, so only the unchanged bytes show that the sample was dropped.
    for (int32_t slot : {-1, 43200}) {
        CHARTSAMPLE outside{};
        outside.slot = slot;
        outside.hotWire = 9;
        ASSERT_EQ(charts.WriteChartSamples(&outside, "", 1), 1);
        EXPECT_EQ(temp.ReadBytes(DayName(kToday)), kept) << "slot " << slot;
    }
    // Proves that the midnight write did change the file; otherwise the comparisons above could
    // pass with nothing ever written.
    EXPECT_NE(kept, before);
}

// A day file that cannot be made, or a batch the disk refuses, is told with the file and the
// reason; the gas monitor's retries of the same batch say nothing more.
TEST_F(ChartDayFile, ARefusedDayOrBatchIsToldWithTheFileAndTheReason)
{
    // The result and the box text come back joined in one string, because what the child process
    // records in its own copy of the fixture is not seen here.
    const std::optional<std::string> made =
        RunWithWritesRefused(temp.File("data/chart"), 100000, [this] {
            const int result = charts.CreateChartDayFile("");
            return std::to_string(result) + "|" +
                   (boxes.Boxes().empty() ? std::string() : boxes.Boxes().back().text);
        });
    ASSERT_TRUE(made.has_value());
    EXPECT_EQ(made->rfind("0|Chart File Open Failed\n", 0), 0u) << *made;
    EXPECT_NE(made->find("test@3-01-24.cht"), std::string::npos) << *made;

    // Made in full before writes are limited, so that the batch and not the creation of the day is
    // what fails.
    MakeDay(kToday);
    CHARTSAMPLE sample{};
    sample.slot = 18000; // a megabyte into the file, past the child's limit
    const std::optional<std::string> written =
        RunWithWritesRefused(temp.File("data/chart"), 100000, [this, &sample] {
            const int first = charts.WriteChartSamples(&sample, "", 1);
            const int retry = charts.RetryChartSamples(&sample, 1);
            std::string told;
            for (const auto& box : boxes.Boxes())
                told += "|" + box.text;
            return std::to_string(first) + std::to_string(retry) + told;
        });
    ASSERT_TRUE(written.has_value());
    // The two zeros are the results of the first write and of the retry, followed by the text of
    // the one box.
    EXPECT_EQ(written->rfind("00|Chart File Write Failed\ncannot write ", 0), 0u) << *written;
    EXPECT_NE(written->find("test@3-01-24.cht"), std::string::npos) << *written;
    // The first separator is at index 2, so a search from 3 finds one only if a second box was
    // shown.
    EXPECT_EQ(written->find('|', 3), std::string::npos) << "the retry says nothing: " << *written;
}

TEST_F(ChartDayFile, ASettingsFileLongerThanItsBlockIsIgnored)
{
    auto chart = std::make_unique<ChartDlg>(charts, 49);
    DVCHARTCFG block;
    block.scaleIndex = 5;
    // Filled with ones rather than zeros, so that any byte of the file reaching scaleIndex would
    // make it differ from the expected 0.
    temp.WriteBytes("data/DVCHART.cfg", std::string(1025, '\x01'));
    EXPECT_EQ(chart->ReadSettings(block), 0);
    EXPECT_EQ(block.scaleIndex, 0) << "the block is zeroed first";

    DVCHARTCFG missing;
    missing.scaleIndex = 5;
    (void)sys::DeleteFile(temp.File("data/DVCHART.cfg"));
    // Both failures return 0, so a caller cannot tell them apart by the result: the overlong file
    // leaves a zeroed block, the missing one leaves the caller's values standing.
    EXPECT_EQ(chart->ReadSettings(missing), 0);
    EXPECT_EQ(missing.scaleIndex, 5) << "a missing file leaves the block as it was";
}

TEST_F(ChartDayFile, TheReservedBytesOfTheSettingsAreCarriedOverByTheClose)
{
    DVCHARTCFG saved;
    saved.scaleIndex = 3;
    // The first byte and one far into the reserved area are marked, so a copy that is shifted or
    // cut short is noticed.
    saved.reserved[0] = 0xAB;
    saved.reserved[999] = 0xCD;
    temp.WriteRecords<DVCHARTCFG>("data/DVCHART.cfg", std::span<const DVCHARTCFG>(&saved, 1));
    auto chart = OpenChart();
    chart->scaleIndex = 4;
    chart->CloseChart();
    const std::vector<DVCHARTCFG> written = temp.ReadRecords<DVCHARTCFG>("data/DVCHART.cfg");
    ASSERT_EQ(written.size(), 1u);
    // The change from 3 to 4 shows that the close rewrote the file. Without it the reserved bytes
    // below would also match in a file nobody had touched.
    EXPECT_EQ(written[0].scaleIndex, 4);
    EXPECT_EQ(written[0].reserved[0], 0xAB);
    EXPECT_EQ(written[0].reserved[999], 0xCD);
}

} // namespace
