// Files written by other programs while the window shows them: the change detectors, the
// recent WITS samples in the well's local time.
#include <functional>

#include "TransferFixture.h"
#include "platform/sys/Clock.h"
#include "support/PackedValue.h"
#include "support/files/StampWithin.h"
#include "wellfile/dayfiles/WitsDayFile.h"

namespace {

// Adds only a suite name to TransferFixture. The tests point the path fields of store and peers at
// temporary files, then ask the detectors of transfer, which answer by comparing with what an
// earlier look remembered.
class WatchedFiles : public TransferFixture {};

TEST_F(WatchedFiles, TheRecordAndCurveFilesChangeWithinOneSecondAndOtherPathsNever)
{
    store.dvwPath = temp.File("data/test.dvw");
    peers.curvePath = temp.File("data/test.dvc");
    temp.WriteBytes("data/other.dvw", "o");
    const std::vector<std::pair<std::string, std::function<int(const std::string&)>>> watched = {
        {"data/test.dvw",
         [&](const std::string& p) { return transfer.HasWellFileChanged(p); }},
        {"data/test.dvc",
         [&](const std::string& p) { return transfer.HasCurveFileChanged(p); }}};
    for (const auto& [name, look] : watched) {
        const std::string path = temp.File(name);
        temp.WriteBytes(name, "version 1");
        // Both versions are nine bytes long, so the size cannot give the rewrite away. Only the
        // stamp, 100 and then 900 inside one second, and the text differ, so a comparison of whole
        // seconds would miss it.
        StampWithin(path, 100);
        EXPECT_EQ(look(path), 0) << path << ": the first look only remembers";
        EXPECT_EQ(look(path), 0) << path << ": unchanged";
        temp.WriteBytes(name, "version 2");
        StampWithin(path, 900);
        EXPECT_EQ(look(path), 1) << path << ": rewritten within the same second";
        // The look that reports a change also remembers the new state, so one rewrite is reported
        // once.
        EXPECT_EQ(look(path), 0) << path;
        // This file exists, so the 0 comes from its path not being the one watched.
        EXPECT_EQ(look(temp.File("data/other.dvw")), 0) << "another path";
        ASSERT_TRUE(sys::DeleteFile(path));
        EXPECT_EQ(look(path), 0) << path << ": gone";
    }
}

TEST_F(WatchedFiles, TheGasChartsFileIsOnlyRememberedWhileItsFirstLookIsDue)
{
    peers.gasChartWatched = temp.File("data/chart/test@3-01-26.cht");
    temp.WriteBytes("data/chart/test@3-01-26.cht", "day");
    StampWithin(peers.gasChartWatched, 1);
    EXPECT_EQ(transfer.HasWatchedFileChanged(peers.gasChartWatched), 0);
    StampWithin(peers.gasChartWatched, 2);
    EXPECT_EQ(transfer.HasWatchedFileChanged(peers.gasChartWatched), 1);

    // The file goes from stamp 2 to 3, which would otherwise count as a change. With the flag set
    // the look answers 0, remembers stamp 3 and clears the flag, so stamp 4 is reported again.
    transfer.watchedChartFirstLook = true; // a chart opened anew
    StampWithin(peers.gasChartWatched, 3);
    EXPECT_EQ(transfer.HasWatchedFileChanged(peers.gasChartWatched), 0);
    EXPECT_FALSE(transfer.watchedChartFirstLook);
    StampWithin(peers.gasChartWatched, 4);
    EXPECT_EQ(transfer.HasWatchedFileChanged(peers.gasChartWatched), 1);
    EXPECT_EQ(transfer.HasWatchedFileChanged(temp.File("data/chart/test@3-02-26.cht")), 0);
}

// The clock's time, the well's offset from it in hours, and the samples expected. A day has ten
// slots a minute, and firstSlot plus count is the slot of the local time: 10:00 is slot 6000, so
// 100 samples start at 5900.
struct RecentCase {
    uint16_t hour;
    uint16_t minute;
    int32_t timeZone;
    int32_t firstSlot;
    int32_t count;
};

class RecentSamples : public TransferFixture, public ::testing::WithParamInterface<RecentCase> {};

TEST_P(RecentSamples, EndNowInTheWellsLocalTimeAndNeverLeaveTheDay)
{
    const RecentCase& c = GetParam();
    const sys::FakeClock clock({2026, 3, 0, 1, c.hour, c.minute, 0, 0});
    session.wellTimeZone = c.timeZone;
    std::vector<WITSSAMPLE> day = wits_day::PreStampedDay({2026, 3, 0, 1, 0, 0, 0, 0});
    // Each depth is its own slot number, so the samples read back tell where they came from.
    for (std::size_t k = 0; k < day.size(); ++k)
        day[k].holeDepth = static_cast<float>(k);
    temp.WriteRecords<WITSSAMPLE>("data/wits/test.wit", day);

    int64_t bytes = -1;
    const std::vector<WITSSAMPLE> recent =
        transfer.ReadRecentWitsSamples(temp.File("data/wits/test.wit"), bytes);
    // The result has 110 records in each case, however few are filled; the byte count tells how
    // many hold samples. At 208 bytes each, 50 samples give 10400.
    ASSERT_EQ(recent.size(), 110u);
    EXPECT_EQ(bytes, c.count * 208);
    EXPECT_EQ(Value(recent[0].holeDepth), static_cast<float>(c.firstSlot));
    EXPECT_EQ(Value(recent[static_cast<std::size_t>(c.count - 1)].holeDepth),
              static_cast<float>(c.firstSlot + c.count - 1));
    for (std::size_t i = static_cast<std::size_t>(c.count); i < recent.size(); ++i)
        EXPECT_EQ(BytesOf(recent[i]), BytesOf(WITSSAMPLE{})) << "zeroed room at " << i;
}

// An offset may cross midnight: 0:05 less one hour is 23:05, slot 23 * 600 + 50 = 13850, so the
// samples start at 13750. In the last case only 50 slots have passed since midnight, and the count
// shrinks instead of reaching back before slot 0.
INSTANTIATE_TEST_SUITE_P(Times, RecentSamples,
                         ::testing::Values(RecentCase{0, 5, -1, 13750, 100}, // 23:05 of the well
                                           RecentCase{0, 5, -2, 13150, 100},
                                           RecentCase{10, 0, 0, 5900, 100},
                                           RecentCase{10, 0, -1, 5300, 100},
                                           RecentCase{0, 5, 0, 0, 50})); // the day so far

TEST_F(WatchedFiles, RecentSamplesOfAMissingFileAreNone)
{
    // Starting at -1 shows that the call itself sets the count to 0.
    int64_t bytes = -1;
    EXPECT_TRUE(
        transfer.ReadRecentWitsSamples(temp.File("data/wits/none.wit"), bytes).empty());
    EXPECT_EQ(bytes, 0);
}

} // namespace
