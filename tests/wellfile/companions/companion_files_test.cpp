// Companion record files of a well and the depth indexes built from them.
#include <cstring>

#include "support/PackedValue.h"
#include "wellfile/StoreFixtures.h"
#include "wellfile/records/FormatText.h"

namespace {

// Tests write record files named after the base name "well" into folder, call window, and then
// check both its fields and the bytes on disk.
class CompanionTest : public RepairTest {
protected:
    CompanionTest()
    {
        // The depth range matters to the shift tests: a top at 9500 lies beyond the current depth
        // of 9000 and must not move.
        window.startDepth = 1000;
        window.currentDepth = 9000;
    }

    // The interval is plain text, from which the store later parses the depths of the show.
    static SHOWREPORT Show(int16_t number, const char* interval)
    {
        SHOWREPORT show;
        show.showNumber = number;
        SetFixedText(show.interval, interval);
        return show;
    }

    static TOPSEX Top(int32_t depth, int32_t number)
    {
        TOPSEX top;
        top.depth = depth;
        top.number = number;
        return top;
    }
};

// An item is in use when its depth is not 0, whatever its text: the second one has a text but is
// not counted. The vector holds the three records of the file and ten more, so its size is not the
// number of memos.
TEST_F(CompanionTest, HorizontalMemosCountOnlyItemsInUse)
{
    std::vector<HTEXTEX> items(3);
    items[0].depth = 2000;
    SetFixedText(items[0].text, "first");
    items[1].depth = 0;
    SetFixedText(items[1].text, "unused");
    items[2].depth = 3000;
    SetFixedText(items[2].text, "second");
    folder.WriteRecords<HTEXTEX>("well.hxt", items);

    int count = 0;
    const std::vector<HTEXTEX> loaded = window.LoadHorizontalTexts(count);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(loaded.size(), 13u);
}

TEST_F(CompanionTest, WithoutAMemoFileTwoEmptyItemsAndCountOne)
{
    // Starting at 0 shows that the call sets the count to 1, although both items are empty.
    int count = 0;
    EXPECT_EQ(window.LoadHorizontalTexts(count).size(), 2u);
    EXPECT_EQ(count, 1);
}

TEST_F(CompanionTest, MemosTheViewDoesNotShowAreWrittenBackAndNoMemoLeftIsAnEmptyFile)
{
    folder.WriteBytes("well.hxt", "keep");
    std::vector<HTEXTEX> items(3);
    items[0].depth = 1020;
    SetFixedText(items[0].text, "shallow");
    items[2].depth = 3000;
    SetFixedText(items[2].text, "x");
    // The count covers all three items, but the middle one has depth 0 and is skipped, so two
    // records replace the old contents.
    EXPECT_EQ(window.SaveHorizontalTexts(items, 3), 1);
    const std::string bytes = folder.ReadBytes("well.hxt");
    ASSERT_EQ(bytes.size(), 2 * sizeof(HTEXTEX)) << "the empty item is left out";

    items[0] = {};
    items[1] = {};
    // The third item still holds a memo, but a count of 2 keeps it out. Nothing is left to write,
    // and the file ends up empty and no longer holds the earlier memos.
    EXPECT_EQ(window.SaveHorizontalTexts(items, 2), 1);
    EXPECT_EQ(folder.ReadBytes("well.hxt"), "");
}

// Loading also changes the disk: the top at 30 is dropped, the others are renumbered from 1, and
// the file is written back. The top at 2000 therefore goes from number 2 to 1.
TEST_F(CompanionTest, ATopShallowerThanFiftyFeetIsRemovedOnLoading)
{
    folder.WriteRecords<TOPSEX>("well.topx",
                                std::vector<TOPSEX>{Top(30, 1), Top(2000, 2), Top(3000, 3)});
    ASSERT_EQ(window.LoadTops(), 1);
    ASSERT_EQ(window.tops.size(), 2u);
    const std::vector<TOPSEX> saved = folder.ReadRecords<TOPSEX>("well.topx");
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[0].depth, 2000);
    EXPECT_EQ(saved[0].number, 1);
    EXPECT_EQ(Value(saved[1].number), 2);
}

TEST_F(CompanionTest, ShiftTopsMovesTopsFromTheDepthOnAndReplacesTheFileWhole)
{
    folder.WriteRecords<TOPSEX>("well.topx",
                                std::vector<TOPSEX>{Top(2000, 1), Top(3000, 2), Top(9500, 3)});
    ASSERT_EQ(window.LoadTops(), 1);
    // A different inode after the shift shows that a new file took the place of the old one, which
    // was not rewritten in place.
    const ino_t inode = Inode("well.topx");
    // Adds 10 to the tops from 2500 down to the current depth of 9000: 2000 lies above that range
    // and stays, 3000 becomes 3010, and 9500 lies below it and stays.
    ASSERT_EQ(window.ShiftTops(10, 2500), 1);
    EXPECT_NE(Inode("well.topx"), inode);
    const std::vector<TOPSEX> saved = folder.ReadRecords<TOPSEX>("well.topx");
    ASSERT_EQ(saved.size(), 3u);
    EXPECT_EQ(saved[0].depth, 2000);
    EXPECT_EQ(Value(saved[1].depth), 3010);
    EXPECT_EQ(Value(saved[2].depth), 9500); // beyond the current depth
}

// A shared live well whose tops this computer keeps in the data folder: the shift reads and
// replaces those tops and leaves the field's file in the well folder alone.
TEST_F(CompanionTest, ShiftTopsWorksOnTheTopsFileInUse)
{
    TempWellFolder local;
    window.dataFolder = local.Path();
    window.sharedLiveWellView = true;
    // This entry, together with the shared view, makes the data folder's tops file the one in use.
    window.filesInDataFolder[WellStore::kTopsKind] = 1;
    // The field's file has one top and the local one two, so the counts below show which of them
    // was read.
    folder.WriteRecords<TOPSEX>("well.topx", std::vector<TOPSEX>{Top(2000, 1)});
    const std::string field = folder.ReadBytes("well.topx");
    local.WriteRecords<TOPSEX>("well.topx", std::vector<TOPSEX>{Top(2000, 1), Top(3000, 2)});
    ASSERT_EQ(window.LoadTops(), 1);

    ASSERT_EQ(window.ShiftTops(10, 2500), 1);
    const std::vector<TOPSEX> saved = local.ReadRecords<TOPSEX>("well.topx");
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(Value(saved[1].depth), 3010);
    EXPECT_EQ(folder.ReadBytes("well.topx"), field);
    // The tops in memory follow the shift too, without another LoadTops.
    ASSERT_EQ(window.tops.size(), 2u);
    EXPECT_EQ(Value(window.tops[1].depth), 3010);
}

// The old record keeps the pattern in labelValues[1] and the new one in patternIndex, so the 7
// must arrive there. The result goes to well.topx, a different name from the old file.
TEST_F(CompanionTest, OldTopsAreConvertedIntoTheNewFile)
{
    OLDTOP old;
    old.depth = 4000;
    old.number = 1;
    SetFixedText(old.menuName, "Dakota");
    SetFixedText(old.text, "Dakota Sand");
    old.labelValues[1] = 7;
    old.tvd = 3990;
    folder.WriteRecords<OLDTOP>("well.top", std::vector<OLDTOP>{old});
    ASSERT_EQ(window.ConvertOldTops(), 1);
    const std::vector<TOPSEX> saved = folder.ReadRecords<TOPSEX>("well.topx");
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].depth, 4000);
    EXPECT_EQ(FixedText(saved[0].menuName), "Dakota");
    EXPECT_EQ(FixedText(saved[0].text), "Dakota Sand");
    EXPECT_EQ(saved[0].patternIndex, 7);
    EXPECT_EQ(Value(saved[0].tvd), 3990.0f);
}

TEST_F(CompanionTest, ThreeShowsLoadWithAnEmptySpare)
{
    folder.WriteRecords<SHOWREPORT>(
        "well.sho", std::vector<SHOWREPORT>{Show(1, " 5000 to  5010"), Show(2, " 6000 to  6010"),
                                            Show(3, " 7000 to  7010")});
    int64_t size = 0;
    const std::vector<SHOWREPORT> shows = window.LoadShows(size);
    // The size counts the spare record as well: 4 * 1320 = 5280 bytes, while the file holds three
    // records.
    EXPECT_EQ(size, 5280);
    ASSERT_EQ(shows.size(), 4u);
    EXPECT_EQ(shows[2].showNumber, 3);
    EXPECT_EQ(FixedText(shows[3].interval), "");
    EXPECT_FALSE(folder.Exists("well.sho.old"));
}

// Conversion changes the form of some fields: the gas value 250 becomes the text "250", and
// description3 becomes the third entry of an array. The file then holds 2 * 1320 = 2640 bytes, and
// the reported size is 3960 because of the spare. The original bytes stay in well.sho.old.
TEST_F(CompanionTest, OldShowsAreConvertedOnceAndTheOriginalKept)
{
    std::vector<OLDSHOWREPORT> old(2);
    for (std::size_t i = 0; i < old.size(); ++i) {
        old[i].showNumber = static_cast<uint16_t>(i + 1);
        SetFixedText(old[i].interval, FormatText(" %5d to %5d", 5000 + 100 * int(i), 5010));
        old[i].gasRows[1][0] = 250;
        SetFixedText(old[i].description3, "line three");
    }
    folder.WriteRecords<OLDSHOWREPORT>("well.sho", old);
    const std::string original = folder.ReadBytes("well.sho");
    int64_t size = 0;
    const std::vector<SHOWREPORT> shows = window.LoadShows(size);
    EXPECT_EQ(folder.ReadBytes("well.sho").size(), 2640u);
    EXPECT_EQ(folder.ReadBytes("well.sho.old"), original);
    EXPECT_EQ(size, 3960);
    ASSERT_EQ(shows.size(), 3u);
    EXPECT_EQ(FixedText(shows[1].gasRows[1][0]), "250");
    EXPECT_EQ(FixedText(shows[1].description[2]), "line three");
    EXPECT_EQ(shows[1].showNumber, 2);
}

TEST_F(CompanionTest, ANewShowFileOfASizeBothFormsFitIsNotConverted)
{
    // 1049 shows of the new form are also 1320 records of the old form.
    std::vector<SHOWREPORT> shows(1049);
    for (std::size_t i = 0; i < shows.size(); ++i)
        shows[i] = Show(static_cast<int16_t>(i + 1), " 5000 to  5010");
    folder.WriteRecords<SHOWREPORT>("well.sho", shows);
    int64_t size = 0;
    // The file is 1049 * 1320 = 1384680 bytes, a whole number of records either way, so the size
    // alone cannot tell the forms apart. The 1050 are the shows and their spare.
    EXPECT_EQ(window.LoadShows(size).size(), 1050u);
    EXPECT_FALSE(folder.Exists("well.sho.old"));
}

TEST_F(CompanionTest, ShowIntervalTexts)
{
    struct Case {
        const char* text;
        int32_t top;
        int32_t bottom;
    };
    // The separator needs spaces around it. Without them the top is 0 and bottom keeps the -1 the
    // caller put there.
    for (const Case c : {Case{"5000 - 5010", 5000, 5010}, Case{"5000 to 5010", 5000, 5010},
                         Case{" 5000 to  5010", 5000, 5010}, Case{"5000-5010", 0, -1}}) {
        SCOPED_TRACE(c.text);
        int32_t bottom = -1;
        EXPECT_EQ(window.ParseShowInterval(Show(1, c.text), bottom), c.top);
        EXPECT_EQ(bottom, c.bottom);
    }
}

// Loading the depth index also converts the file when extendedMorningReports is set. Ten records
// grow from 1264 to 1600 bytes each, 12640 to 16000 in all, and the old bytes are kept beside
// them.
TEST_F(CompanionTest, OldMorningReportsAreConvertedForTheDepthIndex)
{
    std::vector<REPORT> old(10);
    for (std::size_t i = 0; i < old.size(); ++i) {
        old[i].reportNumber = static_cast<uint16_t>(i + 1);
        old[i].depth = static_cast<uint16_t>(2000 + 100 * i);
        SetFixedText(old[i].comments[1], "second comment");
        old[i].gasRows[0][5] = 40;
    }
    folder.WriteRecords<REPORT>("well.rpt", old);
    window.extendedMorningReports = true;
    window.LoadReportDepths();

    EXPECT_EQ(folder.ReadBytes("well.rpt").size(), 16000u);
    EXPECT_EQ(folder.ReadBytes("well.rpt.old").size(), 12640u);
    EXPECT_EQ(window.reportDepths[0], 2000);
    EXPECT_EQ(window.reportDepths[9], 2900);
    // The slot after the last report is 0, which marks the end of the depths in use.
    EXPECT_EQ(window.reportDepths[10], 0);
    const std::vector<REPORTEX> reports = folder.ReadRecords<REPORTEX>("well.rpt");
    EXPECT_EQ(reports[3].dayNumber, 4);
    EXPECT_EQ(FixedText(reports[3].comments[1]), "second comment");
    EXPECT_EQ(reports[3].gasRows[0][5], 40.0f);
    // The old value in column 5 keeps its place, and the column after it stays 0.
    EXPECT_EQ(reports[3].gasRows[0][6], 0.0f);
}

TEST_F(CompanionTest, DowntimeNotesFillAtMostThreeHundredSlots)
{
    // The files stand for depths 1001 to 1400, a hundred more than there are slots.
    for (int i = 1; i <= 400; ++i)
        folder.WriteBytes(FormatText("well-DT@%d.txt", 1000 + i), "note");
    // Taking this file for the well's own would put depth 5 in the list and fail the lower bound
    // below.
    folder.WriteBytes("other-DT@5.txt", "note");
    window.LoadDowntimeDepths();
    EXPECT_NE(window.downtimeDepths[299], 0);
    // Which 300 of the 400 notes are kept is not fixed here, only that each slot holds one of
    // their depths.
    for (int32_t depth : window.downtimeDepths) {
        EXPECT_GT(depth, 1000);
        EXPECT_LE(depth, 1400);
    }
}

TEST_F(CompanionTest, ShowAndDstDepthIndexes)
{
    folder.WriteRecords<SHOWREPORT>(
        "well.sho", std::vector<SHOWREPORT>{Show(1, " 5000 to  5010"), Show(2, " 6000 to  6010")});
    DSTREPORT dst;
    SetFixedText(dst.fromDepth, "7450");
    folder.WriteRecords<DSTREPORT>("well.dst", std::vector<DSTREPORT>{dst});
    window.LoadShowDepths();
    window.LoadDstDepths();
    // A show is indexed by the top of its interval, so " 5000 to  5010" gives 5000. A DST is
    // indexed by the number in its fromDepth text.
    EXPECT_EQ(window.showDepths[0], 5000);
    EXPECT_EQ(window.showDepths[1], 6000);
    EXPECT_EQ(window.showDepths[2], 0);
    EXPECT_EQ(window.dstDepths[0], 7450);
}

TEST_F(CompanionTest, LagTableRoundTrip)
{
    LAGTABLE table;
    table.liner1Length = 42.5f;
    ASSERT_EQ(window.SaveLagTable(table), 1);
    LAGTABLE read;
    ASSERT_EQ(window.LoadLagTable(read), 1);
    EXPECT_EQ(read.liner1Length, 42.5f);
    // The file is one bare record of 256 bytes.
    EXPECT_EQ(folder.ReadBytes("well.lag").size(), 256u);
}

} // namespace
