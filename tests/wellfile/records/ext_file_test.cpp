// The extended record file and the per-foot files beside the main record file.
#include <cstring>
#include <limits>
#include <string>

#include "support/PackedValue.h"
#include "support/wells/PerFootRecords.h"
#include "wellfile/StoreFixtures.h"
#include "wellfile/records/FITRECORD.h"
#include "wellfile/records/RecordFile.h"
#include "wellfile/records/extRecord.h"

namespace {

float ChannelAt(const extRecord& record, std::size_t offset)
{
    float value = 0;
    std::memcpy(&value, reinterpret_cast<const char*>(&record) + offset, sizeof value);
    return value;
}

void SetChannelAt(extRecord& record, std::size_t offset, float value)
{
    std::memcpy(reinterpret_cast<char*>(&record) + offset, &value, sizeof value);
}

class ExtFileTest : public RepairTest {
protected:
    // A well from 1000 to 1400 ft with an extended file of one record per foot.
    void MakeWell(std::vector<extRecord> ext)
    {
        WriteWell(CleanRecords(1000, 1400));
        folder.WriteRecords<extRecord>("well.dvx", ext);
    }
};

TEST_F(ExtFileTest, ANewWellGetsOneRecordPerFootButTheLast)
{
    window.startDepth = 0;
    window.currentDepth = 100;
    ASSERT_EQ(window.CreateExtFile(0, 100), 1);
    const std::vector<extRecord> ext = folder.ReadRecords<extRecord>("well.dvx");
    ASSERT_EQ(ext.size(), 100u);
    EXPECT_EQ(ext.front().depth, 0.0f);
    EXPECT_EQ(Value(ext.back().depth), 99.0f);
}

TEST_F(ExtFileTest, RepairZeroesChannelsOutOfRangeAndInTheFirstFiftyFeet)
{
    std::vector<extRecord> ext = Feet<extRecord>(1000, 401);
    SetChannelAt(ext[10], 4, 500);       // 1010: within the first 50 ft
    SetChannelAt(ext[100], 4, 20000);    // out of its range
    SetChannelAt(ext[101], 4, 9000);
    SetChannelAt(ext[102], 174, -4000);
    SetChannelAt(ext[103], 174, -6000);
    MakeWell(ext);
    ASSERT_EQ(window.LoadAndRepairExtFile(), 1);

    const std::vector<extRecord> after = folder.ReadRecords<extRecord>("well.dvx");
    EXPECT_EQ(ChannelAt(after[10], 4), 0.0f);
    EXPECT_EQ(ChannelAt(after[100], 4), 0.0f);
    EXPECT_EQ(ChannelAt(after[101], 4), 9000.0f);
    EXPECT_EQ(ChannelAt(after[102], 174), -4000.0f);
    EXPECT_EQ(ChannelAt(after[103], 174), 0.0f);
    EXPECT_EQ(window.extStartDepth, 1000);
    EXPECT_EQ(window.extEndDepth, 1400);
}

TEST_F(ExtFileTest, AveragePumpRateOfTheLastFiftyFeet)
{
    // Rates 100, 110 and 120 foot by foot over the last 50 ft (the last two feet at 110).
    std::vector<extRecord> ext = Feet<extRecord>(1000, 401);
    for (int32_t depth = 1351; depth <= 1400; ++depth) {
        const float rate = depth > 1398 ? 110.0f : 100.0f + 10.0f * float((depth - 1351) % 3);
        SetChannelAt(ext[static_cast<std::size_t>(depth - 1000)], 60, rate);
    }
    SetChannelAt(ext[340], 60, 500); // before the last 50 ft
    MakeWell(ext);
    window.averagePumpRate = 0;
    ASSERT_EQ(window.LoadAndRepairExtFile(), 1);
    EXPECT_EQ(window.averagePumpRate, 110);
}

TEST_F(ExtFileTest, ACleanExtendedFileIsNotRewritten)
{
    MakeWell(Feet<extRecord>(1000, 401));
    const ino_t inode = Inode("well.dvx");
    ASSERT_EQ(window.LoadAndRepairExtFile(), 1);
    EXPECT_EQ(Inode("well.dvx"), inode);
}

// Files of several read windows: a file in step is checked through them all and left alone,
// and damage in a later window is still found and repaired.
TEST_F(ExtFileTest, PerFootFilesLongerThanOneReadWindow)
{
    constexpr int32_t kEnd = 5000; // 4001 feet: over three windows of either file
    static_assert(4001 > 3 * kReadWindowRecords<extRecord>);
    static_assert(4001 > 3 * kReadWindowRecords<FITRECORD>);
    struct Case {
        const char* what;
        std::size_t damagedFoot; // 0: none
        bool rewritten;
    };
    const std::size_t inThirdFitWindow = 2 * kReadWindowRecords<FITRECORD> + 7;
    for (const Case c : {Case{"in step", 0, false}, Case{"last foot", 4000, true},
                         Case{"third window of the .fit", inThirdFitWindow, true}}) {
        SCOPED_TRACE(c.what);
        WriteWell(CleanRecords(1000, kEnd));
        std::vector<extRecord> ext = Feet<extRecord>(1000, 4001);
        std::vector<FITRECORD> fit = Feet<FITRECORD>(1000, 4001);
        if (c.damagedFoot != 0) {
            SetChannelAt(ext[c.damagedFoot], 4, 20000);
            fit[c.damagedFoot].depth = 7;
        }
        folder.WriteRecords<extRecord>("well.dvx", ext);
        folder.WriteRecords<FITRECORD>("well.fit", fit);
        const ino_t extInode = Inode("well.dvx");
        const ino_t fitInode = Inode("well.fit");
        ASSERT_EQ(window.LoadAndRepairExtFile(), 1);

        EXPECT_EQ(Inode("well.dvx") != extInode, c.rewritten);
        EXPECT_EQ(Inode("well.fit") != fitInode, c.rewritten);
        const std::vector<extRecord> extAfter = folder.ReadRecords<extRecord>("well.dvx");
        const std::vector<FITRECORD> fitAfter = folder.ReadRecords<FITRECORD>("well.fit");
        ASSERT_EQ(extAfter.size(), 4001u);
        ASSERT_EQ(fitAfter.size(), 4001u);
        EXPECT_EQ(ChannelAt(extAfter[c.damagedFoot], 4), 0.0f);
        EXPECT_EQ(Value(fitAfter[c.damagedFoot].depth), 1000.0f + float(c.damagedFoot));
        EXPECT_EQ(window.extStartDepth, 1000);
        EXPECT_EQ(window.extEndDepth, kEnd);
        EXPECT_EQ(window.fitEndDepth, kEnd);
    }
}

TEST_F(ExtFileTest, TheOddFootDrilledAfterTheLastDepthRecordStays)
{
    // 1401 was completed by drilling before the even foot that would have written 1402.
    MakeWell(Feet<extRecord>(1000, 402));
    const ino_t inode = Inode("well.dvx");
    ASSERT_EQ(window.LoadAndRepairExtFile(), 1);
    EXPECT_EQ(Inode("well.dvx"), inode) << "nothing to repair";
    EXPECT_EQ(window.extEndDepth, 1401);

    MakeWell(Feet<extRecord>(1000, 405));
    ASSERT_EQ(window.LoadAndRepairExtFile(), 1);
    const std::vector<extRecord> after = folder.ReadRecords<extRecord>("well.dvx");
    ASSERT_EQ(after.size(), 402u) << "feet beyond it go";
    EXPECT_EQ(Value(after.back().depth), 1401.0f);
}

TEST_F(ExtFileTest, ExtendingToTheLastDepthAppendsNothing)
{
    MakeWell(Feet<extRecord>(1000, 400));
    window.firstPaintPending = false;
    window.extEndDepth = 1234;
    ASSERT_EQ(window.ExtendExtFile(1399), 1);
    EXPECT_EQ(folder.ReadRecords<extRecord>("well.dvx").size(), 400u);
    EXPECT_EQ(window.extEndDepth, 1399);

    ASSERT_EQ(window.ExtendExtFile(1403), 1);
    const std::vector<extRecord> after = folder.ReadRecords<extRecord>("well.dvx");
    ASSERT_EQ(after.size(), 404u);
    EXPECT_EQ(Value(after.back().depth), 1403.0f);
    EXPECT_EQ(window.extEndDepth, 1403);
}

TEST_F(ExtFileTest, ADamagedLastDepthOrAnEndBeyondAnyWellIsRefusedUnwritten)
{
    struct Case {
        float lastDepth;
        int32_t newEnd;
        const char* reason;
    };
    const Case cases[] = {
        {-1.0e9f, 1403, "last depth -1e+09 is outside 0 to 100000 ft"},
        {1.6106127e9f, 1403, "last depth 1.61061e+09 is outside 0 to 100000 ft"},
        {std::numeric_limits<float>::quiet_NaN(), 1403, "last depth nan is outside 0 to 100000 ft"},
        {1399, 100001, "extending it to 100001 ft would pass 100000 ft"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        std::vector<extRecord> ext = Feet<extRecord>(1000, 400);
        ext.back().depth = c.lastDepth;
        MakeWell(ext);
        const std::string before = folder.ReadBytes("well.dvx");
        window.firstPaintPending = false;
        messages.Clear();
        EXPECT_EQ(window.ExtendExtFile(c.newEnd), 0);
        EXPECT_EQ(folder.ReadBytes("well.dvx"), before);
        ASSERT_EQ(messages.Boxes().size(), 1u);
        EXPECT_EQ(messages.Boxes()[0].text,
                  "Append DVX Read Error\n" + window.dvxPath + ": " + c.reason);
    }
}

TEST_F(ExtFileTest, ShrinkingTheMassSpectrometerFileStoresItsRealLastDepth)
{
    struct Case {
        int32_t newEnd;
        std::size_t records;
        int32_t storedEnd;
    };
    for (const Case c : {Case{4950, 951, 4950}, Case{4800, 801, 4800}}) {
        SCOPED_TRACE(c.newEnd);
        window.startDepth = 4000;
        folder.WriteRecords<FITRECORD>("well.fit", Feet<FITRECORD>(4000, 1001));
        window.fitFileInUse = true;
        window.fitEndDepth = 5000;
        ASSERT_EQ(window.ResizeFitFile(c.newEnd), 1);
        const std::vector<FITRECORD> after = folder.ReadRecords<FITRECORD>("well.fit");
        EXPECT_EQ(after.size(), c.records);
        EXPECT_EQ(window.fitEndDepth, c.storedEnd);
        EXPECT_EQ(after.back().depth, static_cast<float>(c.storedEnd));
    }
}

TEST_F(ExtFileTest, ShiftingTheStartBelowZeroChangesNothing)
{
    folder.WriteRecords<extRecord>("well.dvx", Feet<extRecord>(100, 50));
    const std::string before = folder.ReadBytes("well.dvx");
    EXPECT_EQ(window.ShiftExtDepths(-200), 0);
    ASSERT_EQ(messages.Boxes().size(), 1u);
    EXPECT_EQ(messages.Boxes()[0].text, "Can not adjust start depth to less than zero");
    EXPECT_EQ(folder.ReadBytes("well.dvx"), before);

    EXPECT_EQ(window.ShiftExtDepths(-50), 1);
    EXPECT_EQ(Value(folder.ReadRecords<extRecord>("well.dvx").back().depth), 99.0f);
}

TEST_F(ExtFileTest, SyncCutsTheMassSpectrometerFileAtTheMainEnd)
{
    WriteWell(CleanRecords(1000, 1100));
    folder.WriteRecords<FITRECORD>("well.fit", Feet<FITRECORD>(990, 200));
    ASSERT_EQ(window.SyncFitFile(), 1);
    const std::vector<FITRECORD> after = folder.ReadRecords<FITRECORD>("well.fit");
    // Every foot through the main end stays, and the odd foot drilled after it.
    ASSERT_EQ(after.size(), 102u);
    EXPECT_EQ(after.front().depth, 1000.0f);
    EXPECT_EQ(Value(after.back().depth), 1101.0f);
    EXPECT_EQ(window.fitEndDepth, 1101);
}

} // namespace
