// The gas file's reader and the chart day file: the two-second samples land in today's file at
// their slots, ten at a time.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "charts/gas/CHARTSAMPLE.h"
#include "gasmon/AutoGas.h"
#include "gasmon/TestDay.h"
#include "platform/sys/Clock.h"
#include "platform/sys/FileOps.h"
#include "support/PackedValue.h"
#include "support/window/WindowFoldersFixture.h"

namespace {

// A day file holds one record for each two-second slot, 24 * 3600 / 2 = 43200 of them, so a slot
// number is the seconds since midnight halved (10:00:00 is slot 18000) and its record starts at
// slot * sizeof(CHARTSAMPLE).
constexpr std::size_t kChartDayBytes = 43200 * sizeof(CHARTSAMPLE);

class GasAndChartFiles : public WindowFoldersFixture {
protected:
    GasAndChartFiles() { (void)sys::CreateFolders(temp.File("well/chart")); }

    // The file's name carries the date, so this reads the day the fake clock starts on. A file not
    // yet made reads as an empty string, which the batch test relies on.
    std::string ChartBytes() const { return temp.ReadBytes("well/chart/test@12-14-26.cht"); }

    // Time stands still until a test advances or sets it, so the slot of a sample can be worked
    // out beforehand.
    sys::FakeClock clock{At(10, 0, 0)};
};

TEST_F(GasAndChartFiles, AGasFileOfTwoRecordsIsCountedAndReadBack)
{
    AutoGas monitor(window.acquisition, 3);
    std::vector<GASSAMPLE> stored(2);
    stored[0].lagDepth = 5000;
    stored[1].lagDepth = 5002;
    stored[1].totalGas = 42;
    temp.WriteRecords<GASSAMPLE>("data/gas/test.gas", stored);
    // Two records of 520 bytes; the count the reader gives follows from this size.
    ASSERT_EQ(temp.ReadBytes("data/gas/test.gas").size(), 1040u);

    // With no buffer and a count of -1 the reader just tells how many records the file holds.
    EXPECT_EQ(monitor.ReadGasRecords(nullptr, 0, -1), 2);
    std::vector<GASSAMPLE> read(3);
    read[1].lagDepth = 7;
    // Three records are asked for from index 1 on, but the file ends after one. That record, index
    // 1 in the file, goes to the front of the buffer.
    EXPECT_EQ(monitor.ReadGasRecords(read.data(), 1, 3), 0) << "one record read, minus one";
    EXPECT_EQ(read[0].lagDepth, 5002);
    EXPECT_EQ(read[0].totalGas, 42.0f);
    EXPECT_EQ(read[1].lagDepth, 0) << "the buffer is cleared first";
}

TEST_F(GasAndChartFiles, AnEmptyGasFileReadsAsOneZeroedRecordAndAMissingOneIsShown)
{
    AutoGas monitor(window.acquisition, 3);
    temp.WriteBytes("data/gas/test.gas", "");
    GASSAMPLE record;
    record.lagDepth = 9;
    // The result is 0 here too, the same as for one record read, so a caller cannot tell an empty
    // file by the result. The 9 set above shows that the record is zeroed.
    EXPECT_EQ(monitor.ReadGasRecords(&record, 0, 1), 0);
    EXPECT_EQ(record.lagDepth, 0);

    (void)sys::DeleteFile(temp.File("data/gas/test.gas"));
    EXPECT_EQ(monitor.ReadGasRecords(&record, 0, 1), 0);
    // A single box after both reads: the missing file raised it and the empty one raised none.
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, monitor.gasFilePath);
    EXPECT_EQ(boxes.Boxes()[0].caption, "File Read Error In");
}

TEST_F(GasAndChartFiles, TenChartSamplesLandAsOneBatchAtTheirSlots)
{
    AutoGas monitor(window.acquisition, 3);
    window.currentDepth = 8000;
    for (int i = 0; i < 10; ++i) {
        // Set anew on every pass, because taking a sample puts the hot wire value back to zero for
        // the next period.
        monitor.chartHotWire = static_cast<float>(10 * (i + 1));
        monitor.Poll();
        if (i < 9) {
            EXPECT_EQ(ChartBytes(), "") << "nothing is written before the tenth sample";
        }
        clock.Advance(2000);
    }
    const std::string bytes = ChartBytes();
    ASSERT_EQ(bytes.size(), kChartDayBytes);
    // Ten hours of 1800 slots: the first sample was taken at 10:00:00, slot 18000.
    const std::size_t first = 10 * 1800 * sizeof(CHARTSAMPLE);
    // Writing the batch resets its index but leaves the ten samples in memory, so they can be
    // compared byte for byte with the file.
    const std::string batch(reinterpret_cast<const char*>(monitor.chartBatch.data()),
                            10 * sizeof(CHARTSAMPLE));
    EXPECT_EQ(bytes.substr(first, batch.size()), batch);

    std::vector<CHARTSAMPLE> read(10);
    // The count is the whole day's slots, not the ten samples written, as the file has its full
    // length from the first batch on.
    EXPECT_EQ(monitor.ReadChartSamples(nullptr, 0, -1), 43200);
    // Unlike the gas reader, this one returns the number of samples read without taking one off.
    EXPECT_EQ(monitor.ReadChartSamples(read.data(), 10 * 1800, 10), 10);
    for (int i = 0; i < 10; ++i) {
        const CHARTSAMPLE& s = read[static_cast<std::size_t>(i)];
        EXPECT_EQ(s.slot, 18000 + i);
        EXPECT_EQ(s.hour, 10);
        EXPECT_EQ(s.second, 2 * i);
        EXPECT_EQ(s.depth, 8000);
        EXPECT_EQ(Value(s.hotWire), static_cast<float>(10 * (i + 1)));
    }
    EXPECT_EQ(monitor.chartBatchIndex, 0);
    EXPECT_EQ(monitor.chartHotWire, 0.0f) << "each sample starts a new chart period";
}

TEST_F(GasAndChartFiles, ANewDayFileHasEverySlotsTimeAndAMidnightBatchIsWritten)
{
    // No samples and a count of zero still make the day file; 1 is the result of a write that
    // worked.
    ASSERT_EQ(window.charts.WriteChartSamples(nullptr, "", 0), 1);
    const std::string made = ChartBytes();
    ASSERT_EQ(made.size(), kChartDayBytes);
    CHARTSAMPLE noon;
    // Slot 21600 is 12 * 1800, noon. The record is copied out of the string because the bytes
    // there need not be aligned for it.
    std::memcpy(&noon, made.data() + 21600 * sizeof(CHARTSAMPLE), sizeof noon);
    EXPECT_EQ(noon.hour, 12);
    EXPECT_EQ(noon.minute, 0);
    EXPECT_EQ(noon.second, 0);
    EXPECT_EQ(noon.slot, 21600);
    EXPECT_EQ(noon.month, 12);
    EXPECT_EQ(noon.day, 14);

    std::vector<CHARTSAMPLE> batch(10);
    batch[0].hotWire = 99;
    ASSERT_EQ(window.charts.WriteChartSamples(batch.data(), "", 10), 1);
    CHARTSAMPLE midnight;
    std::memcpy(&midnight, ChartBytes().data(), sizeof midnight);
    EXPECT_EQ(Value(midnight.hotWire), 99.0f) << "the 00:00:00 sample is kept";

    // A batch running past the day's last slot keeps the file one day long.
    for (int i = 0; i < 10; ++i)
        batch[static_cast<std::size_t>(i)].slot = 43195 + i;
    // The slots run from 43195 to 43204 and the day's last is 43199, so five samples fit and five
    // would lie past the end.
    ASSERT_EQ(window.charts.WriteChartSamples(batch.data(), "", 10), 1);
    EXPECT_EQ(ChartBytes().size(), kChartDayBytes);
}

// A batch of ten samples written after midnight, or after the clock was set on in its middle:
// every sample lands in the file of its own day at its own slot, and nothing of one day lands in
// the other's file.
TEST_F(GasAndChartFiles, EverySampleOfABatchLandsInItsOwnDaysFileAtItsOwnSlot)
{
    struct Case {
        const char* name;
        sys::SystemTime start;
        sys::SystemTime sixth; // the clock of the sixth sample
        int32_t firstSlot;
        int32_t sixthSlot;
        const char* secondFile;
        int32_t blankSlot; // where the second file holds none of the ten
    };
    // 23:59:50 is slot 43195, so five samples fill the day up to 43199 and the sixth starts the
    // next day's file at slot 0. In the other case the sixth jumps from 18005 to 11:00:00, slot
    // 19800, in the same file.
    const Case cases[] = {
        {"midnight", At(23, 59, 50), {2026, 12, 2, 15, 0, 0, 0, 0}, 43195, 0,
         "well/chart/test@12-15-26.cht", 43195},
        {"the clock set on", At(10, 0, 0), At(11, 0, 0), 18000, 19800,
         "well/chart/test@12-14-26.cht", 18005},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AutoGas monitor(window.acquisition, 3);
        clock.Set(c.start);
        for (int i = 0; i < 10; ++i) {
            monitor.chartHotWire = static_cast<float>(i + 1);
            monitor.Poll();
            // The fifth sample has been taken by now, so the sixth sees the new time in place of
            // the usual two seconds on.
            if (i == 4)
                clock.Set(c.sixth);
            else
                clock.Advance(2000);
        }
        ASSERT_EQ(monitor.chartBatchIndex, 0) << "the batch was written";
        // A slot past the end of the file, or a file not there, gives 0 as a blank slot does. The
        // size check on the second file below keeps its blank slots from passing for that reason.
        const auto hotWireAt = [this](const std::string& file, int32_t slot) {
            CHARTSAMPLE s{};
            const std::string bytes = temp.ReadBytes(file);
            const std::size_t at = static_cast<std::size_t>(slot) * sizeof s;
            if (at + sizeof s <= bytes.size())
                std::memcpy(&s, bytes.data() + at, sizeof s);
            return Value(s.hotWire);
        };
        const std::string firstFile = "well/chart/test@12-14-26.cht";
        EXPECT_EQ(temp.ReadBytes(c.secondFile).size(), kChartDayBytes);
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(hotWireAt(firstFile, c.firstSlot + i), static_cast<float>(i + 1)) << i;
            EXPECT_EQ(hotWireAt(c.secondFile, c.sixthSlot + i), static_cast<float>(i + 6)) << i;
            // These are the slots where samples would land if the batch were written as one run:
            // the first five in the new day's file, or the last five as though the clock had not
            // been set on.
            EXPECT_EQ(hotWireAt(c.secondFile, c.blankSlot + i), 0.0f) << i;
        }
        (void)sys::DeleteFile(temp.File(firstFile));
        (void)sys::DeleteFile(temp.File(c.secondFile));
    }
}

} // namespace
