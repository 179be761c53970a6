// Files that are not wells, and numbers in well files that no well holds: each is refused or
// replaced, never carried into a cast, a sum or an allocation. Each case is a hand-made file of
// the kind that once overflowed, wrapped or cast NaN to an integer.
#include <climits>
#include <cmath>
#include <cstring>
#include <limits>
#include <unistd.h>

#include "platform/sys/FileOps.h"
#include "support/files/ChildRun.h"

#include "support/PackedValue.h"
#include "wellfile/StoreFixtures.h"
#include "wellfile/companions/TOPSEX.h"
#include "wellfile/records/StoredNumber.h"
#include "wellfile/records/extRecord.h"
#include "wellfile/settings/HeaderText.h"

namespace {

using StoredValues = RepairTest;

TEST_F(StoredValues, FilesThatAreNotWellsAreRefusedWithoutABoxOrAWrite)
{
    struct Case {
        const char* what;
        const char* bytes; // nullptr: no file
    };
    const std::string letter(900, 'a');
    for (const Case c : {Case{"missing", nullptr}, Case{"empty", ""}, Case{"short", "0123456789"},
                         Case{"text", letter.c_str()}}) {
        SCOPED_TRACE(c.what);
        TempWellFolder other;
        if (c.bytes)
            other.WriteBytes("x.dvw", c.bytes);
        EXPECT_FALSE(window.ValidateWellFile(other.File("x.dvw")));
        EXPECT_EQ(window.validationRefusal, c.bytes ? WellStore::WellRefusal::NotAWell
                                                    : WellStore::WellRefusal::Missing);
        EXPECT_TRUE(messages.Boxes().empty());
        EXPECT_FALSE(window.wellFileOpen);
        EXPECT_FALSE(other.Exists("x.cfg"));
        EXPECT_FALSE(other.Exists("x.dvx"));
    }
}

TEST_F(StoredValues, DepthsNearTheIntegerLimitsAreRefusedAsOutOfRange)
{
    for (const int32_t start : {INT_MAX - 1, INT_MAX - 50, WellStore::kDeepestRecordDepth}) {
        SCOPED_TRACE(start);
        messages.Clear();
        std::vector<RECORD> records = CleanRecords(0, 60);
        records[0].depth = start;
        WriteWell(records);
        EXPECT_FALSE(window.ValidateWellFile(window.dvwPath));
        ASSERT_EQ(messages.Boxes().size(), 1u);
        EXPECT_EQ(messages.Boxes()[0].caption, "Depth Out Of Range");
    }
}

// A well whose first depth puts its renumbered depths out of range is refused before its repair
// writes: neither its records nor its extended file, made by an earlier opening, change.
TEST_F(StoredValues, AWellRefusedForItsRangeIsNeverWrittenFirst)
{
    struct Case {
        int32_t firstDepth;
        const char* ends; // as the refusal tells them
    };
    for (const Case c :
         {Case{2147483644, "2147483644  2147483647"}, Case{100000, "100000  102000"}}) {
        SCOPED_TRACE(c.firstDepth);
        WriteWell(CleanRecords(1000, 3000));
        ASSERT_TRUE(window.ValidateWellFile(window.dvwPath));
        ASSERT_TRUE(folder.Exists("well.dvx"));
        std::string dvw = folder.ReadBytes("well.dvw");
        std::memcpy(dvw.data(), &c.firstDepth, sizeof c.firstDepth);
        folder.WriteBytes("well.dvw", dvw);
        const std::string dvx = folder.ReadBytes("well.dvx");
        messages.Clear();

        EXPECT_FALSE(window.ValidateWellFile(window.dvwPath));
        ASSERT_EQ(messages.Boxes().size(), 1u);
        EXPECT_EQ(messages.Boxes()[0].caption, "Depth Out Of Range");
        EXPECT_NE(messages.Boxes()[0].text.find(c.ends), std::string::npos)
            << messages.Boxes()[0].text;
        EXPECT_EQ(folder.ReadBytes("well.dvw"), dvw);
        EXPECT_EQ(folder.ReadBytes("well.dvx"), dvx);
    }
}

// A record file far larger than its well (a sparse file, one record past the deepest well) is
// refused from its size and first record: its records are never read into memory, so a child
// with little memory to spare gets the range refusal, not an allocation failure.
TEST_F(StoredValues, ARecordFileLargerThanAnyWellIsRefusedFromItsSize)
{
    if (!MemoryLimitsCanBeTried())
        GTEST_SKIP() << "memory limits cannot be tried in this build";
    struct Case {
        const char* what;
        int64_t bytes;
        const char* ends;
    };
    const int64_t onePast = (WellStore::kDeepestRecordDepth - 1000) / 2 + 2;
    for (const Case c : {Case{"4 GiB sparse", int64_t{1} << 32, "1000  20649878"},
                         Case{"one record past the deepest", onePast * 416, "1000  100002"}}) {
        SCOPED_TRACE(c.what);
        WriteWell(CleanRecords(1000, 1100));
        ASSERT_EQ(::truncate(window.dvwPath.c_str(), c.bytes), 0);
        const std::optional<std::string> seen = RunWithMemoryLimited(64LL << 20, [this] {
            std::string told = window.ValidateWellFile(window.dvwPath) ? "opened" : "refused";
            for (const auto& box : messages.Boxes())
                told += "; " + box.caption + ": " + box.text;
            return told;
        });
        ASSERT_TRUE(seen) << "the opening did not end in the child";
        EXPECT_EQ(seen->rfind("refused; Depth Out Of Range: ", 0), 0u) << *seen;
        EXPECT_NE(seen->find(c.ends), std::string::npos) << *seen;
        EXPECT_EQ(sys::FileSize(window.dvwPath).value_or(0), static_cast<uint64_t>(c.bytes));
    }
}

// The per-foot file's depths are floats: NaN and 1e30 are damage, not depths.
TEST_F(StoredValues, PerFootDepthsThatAreNoNumberOpenTheWellAnyway)
{
    for (const float depth : {std::numeric_limits<float>::quiet_NaN(), 1e30f, -1e30f,
                              std::numeric_limits<float>::infinity()}) {
        SCOPED_TRACE(depth);
        WriteWell(CleanRecords(1000, 1100));
        std::vector<extRecord> ext(100);
        for (std::size_t i = 0; i < ext.size(); ++i)
            ext[i].depth = static_cast<float>(1000 + i);
        ext[0].depth = depth;
        ext[50].depth = depth;
        folder.WriteRecords<extRecord>("well.dvx", ext);
        int32_t start = -1;
        int32_t end = -1;
        ASSERT_EQ(window.ReadExtDepthRange(start, end), 1);
        EXPECT_EQ(start, 0);
        EXPECT_TRUE(window.ValidateWellFile(window.dvwPath));
        EXPECT_EQ(window.currentDepth, 1100);
    }
}

TEST_F(StoredValues, ATopsTvdBeyondEveryDepthKeepsItsMeasuredDepth)
{
    window.BeginWellFileName(folder.File("~derived.dvw"));
    window.startDepth = 1000;
    std::vector<TOPSEX> tops(2);
    tops[0].depth = 1200;
    tops[0].tvd = 1e20f;
    tops[1].depth = 1400;
    tops[1].tvd = 1390;
    folder.WriteRecords<TOPSEX>("~derived.topx", tops);
    ASSERT_EQ(window.LoadTops(), 1);
    ASSERT_EQ(window.tops.size(), 2u);
    EXPECT_EQ(window.tops[0].depth, 1200);
    EXPECT_EQ(Value(window.tops[1].depth), 1390);
}

TEST(StoredNumbers, OnlyNumbersThatFitBecomeWholeNumbers)
{
    struct Case {
        double value;
        std::optional<int32_t> whole;
    };
    for (const Case c : {Case{12.9, 12}, Case{-12.9, -12}, Case{2147483647.0, INT_MAX},
                         Case{-2147483648.0, INT_MIN}, Case{2147483648.0, std::nullopt},
                         Case{1e20, std::nullopt}, Case{-1e30, std::nullopt},
                         Case{std::nan(""), std::nullopt},
                         Case{std::numeric_limits<double>::infinity(), std::nullopt}}) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(StoredWhole(c.value), c.whole);
    }
}

TEST(StoredNumbers, LongDigitRunsStopAtTheIntegerLimit)
{
    int major = 0;
    int minor = 0;
    int patch = 0;
    WellStore::ParseVersionText("Drevano Ver " + std::string(40, '9') + ".1.20b", major, minor,
                                patch);
    EXPECT_EQ(major, INT_MAX);
    EXPECT_EQ(minor, 1);
    EXPECT_EQ(patch, 20);
    EXPECT_EQ(WholeNumberValue(std::string(29, '9')), INT_MAX);
    EXPECT_EQ(WholeNumberValue("-" + std::string(29, '9')), INT_MIN);
}

} // namespace
