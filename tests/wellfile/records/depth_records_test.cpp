// Reading and writing windows of the main record file.
#include <cstdio>
#include <cstring>
#include <sys/stat.h>

#include "support/files/RefusedWrites.h"
#include "wellfile/StoreFixtures.h"
#include "wellfile/records/RecordFile.h"

namespace {

bool SameBytes(const RECORD& a, const RECORD& b)
{
    // The whole record is compared, so a change in bytes that no test names as a field is caught
    // too.
    return std::memcmp(&a, &b, sizeof(RECORD)) == 0;
}

RECORD Garbage()
{
    RECORD record;
    // The fill is neither zero nor a plausible record, so a slot left alone can be told from one
    // that was cleared or read into.
    std::memset(static_cast<void*>(&record), 0xAB, sizeof record);
    return record;
}

class DepthRecordsTest : public WellFileTest {};

TEST_F(DepthRecordsTest, ReadAtTheLastRecordReturnsOneAndEndsWithDepthZero)
{
    WriteWell(MakeRecords(100, 200));
    // A read needs one slot more than the count asked for, because a record with depth 0 marks the
    // end of what was read.
    std::vector<RECORD> buffer(4, Garbage());
    // A busy flag left set (a timer fired during a long load) does not hold the read up.
    window.recordFileBusy = true;

    // Record 50 is at 100 + 2 * 50 = 200, the last of 51, so one of the three asked for exists.
    EXPECT_EQ(window.ReadDepthRecords(buffer, window.dvwPath, 50, 3), 1);

    EXPECT_TRUE(SameBytes(buffer[0], WellRecords()[50]));
    EXPECT_EQ(buffer[1].depth, 0);
    EXPECT_FALSE(window.recordFileBusy);
}

TEST_F(DepthRecordsTest, ReadWindowReturnsTheRecordsOfItsDepthsAndClearsSlotsNotRead)
{
    WriteWell(MakeRecords(100, 200));
    std::vector<RECORD> buffer(11, Garbage());

    // Record 48 is at 196, which leaves 196, 198 and 200 in the file.
    ASSERT_EQ(window.ReadDepthRecords(buffer, window.dvwPath, 48, 10), 3);

    EXPECT_EQ(buffer[0].depth, 196);
    EXPECT_EQ(buffer[2].depth, 200);
    EXPECT_EQ(buffer[3].depth, 0);
    // Slots of the window beyond the file hold no stale bytes.
    for (std::size_t i = 3; i < 10; ++i)
        EXPECT_TRUE(SameBytes(buffer[i], RECORD{})) << i;
}

// A held file serves the reads of its path only while the hold lives: a hold inside it changes
// nothing, other paths open their own file, and once it ends a replaced file is read afresh.
TEST_F(DepthRecordsTest, AHeldFileServesItsPathUntilTheHoldEnds)
{
    WriteWell(MakeRecords(100, 200));
    // The files start at different depths, so the first depth read tells which file served it: 100
    // for the well, 300 for the other and 500 for the replacement.
    folder.WriteRecords<RECORD>("other.dvw", MakeRecords(300, 400));
    const std::string other = folder.File("other.dvw");
    std::vector<RECORD> buffer(3);
    // Gives the depth of the first record, or -1 when the two records asked for could not be read.
    const auto firstDepth = [&](const std::string& path) {
        return window.ReadDepthRecords(buffer, path, 0, 2) == 2 ? buffer[0].depth : -1;
    };
    {
        const DepthFileReadHold hold(window, window.dvwPath);
        {
            // The inner hold names another path and ends at once. Neither its start nor its end
            // may disturb the outer hold, which is checked right after.
            const DepthFileReadHold inner(window, other);
        }
        ASSERT_TRUE(window.heldDepthFile);
        EXPECT_EQ(firstDepth(other), 300);
        // The held descriptor still reads the file it opened, even once it is replaced.
        const std::vector<RECORD> replaced = MakeRecords(500, 600);
        // The replacement is a new file under the same name, so the descriptor opened earlier
        // still reaches the old records. Rewriting the old file in place would make the next read
        // return 500.
        ASSERT_TRUE(ReplaceRecordFile(window.dvwPath, std::span<const RECORD>(replaced)));
        EXPECT_EQ(firstDepth(window.dvwPath), 100);
    }
    EXPECT_FALSE(window.heldDepthFile);
    EXPECT_EQ(firstDepth(window.dvwPath), 500);

    // A hold on a file that cannot be opened holds nothing, and reads of that path simply fail as
    // they would without it.
    const DepthFileReadHold missing(window, folder.File("missing.dvw"));
    EXPECT_FALSE(window.heldDepthFile);
    EXPECT_EQ(firstDepth(folder.File("missing.dvw")), -1);
}

TEST_F(DepthRecordsTest, ReadIsClampedToTheWellSpanAndTheBuffer)
{
    WriteWell(MakeRecords(100, 200));
    // Records beyond the well's end depth are not the well's.
    window.currentDepth = 110;
    std::vector<RECORD> buffer(21);
    EXPECT_EQ(window.ReadDepthRecords(buffer, window.dvwPath, 0, 20), 6);
    EXPECT_EQ(buffer[6].depth, 0);

    // A buffer smaller than count + 1 is filled up to its room, keeping the end marker slot.
    window.currentDepth = 200;
    // Four slots leave room for three records, 100 to 104, and the end marker. Without the clamp
    // the read would run past the buffer.
    std::vector<RECORD> small(4);
    EXPECT_EQ(window.ReadDepthRecords(small, window.dvwPath, 0, 20), 3);
    EXPECT_EQ(small[2].depth, 104);
    EXPECT_EQ(small[3].depth, 0);
}

TEST_F(DepthRecordsTest, WellOfOneRecordReadsAndWritesExactlyOne)
{
    // Start and end depth are equal here, and the span still has to count as one record, not none.
    WriteWell(MakeRecords(100, 100));
    std::vector<RECORD> buffer(6);
    EXPECT_EQ(window.ReadDepthRecords(buffer, window.dvwPath, 0, 5), 1);

    SetFixedText(buffer[0].note, "one");
    // A second real record in the buffer would reach the file if the write went by the count of 5,
    // and the file would grow to two records.
    buffer[1] = buffer[0];
    EXPECT_EQ(window.WriteDepthRecords(buffer, window.dvwPath, 0, 5), 1);
    ASSERT_EQ(WellRecords().size(), 1u);
    EXPECT_EQ(FixedText(WellRecords()[0].note), "one");
}

TEST_F(DepthRecordsTest, ReadOfAMissingFileLeavesTheBufferUntouched)
{
    std::vector<RECORD> buffer(3, Garbage());
    EXPECT_EQ(window.ReadDepthRecords(buffer, folder.File("none.dvw"), 0, 2), 0);
    // Unlike a short read, a failed open does not clear the buffer, so the caller has to look at
    // the returned count before using it.
    EXPECT_TRUE(SameBytes(buffer[0], Garbage()));
    EXPECT_TRUE(SameBytes(buffer[2], Garbage()));
}

TEST_F(DepthRecordsTest, OffsetWellReadsClampToTheOffsetWellSpan)
{
    WriteWell(MakeRecords(100, 200));
    folder.WriteRecords<RECORD>("offset.dvw", MakeRecords(0, 40));
    // The last argument of the read makes it clamp to these two depths instead of the well's own:
    // 40 / 2 + 1 = 21 records from 0 to 40.
    window.offsetWellStartDepth = 0;
    window.offsetWellEndDepth = 40;
    std::vector<RECORD> buffer(101);

    EXPECT_EQ(window.ReadDepthRecords(buffer, folder.File("offset.dvw"), 0, 100, true), 21);
    EXPECT_EQ(buffer[20].depth, 40);
}

TEST_F(DepthRecordsTest, WriteStopsAtTheCurrentDepthsRecord)
{
    WriteWell(MakeRecords(100, 200));
    // The index of the last record is (121 - 100) / 2 = 10, rounded down, so records 0 to 10 are
    // written, 11 in all. The other nine the caller holds are dropped.
    window.currentDepth = 121; // the record of 120 is the last that may be written
    std::vector<RECORD> window20 = MakeRecords(100, 138);
    for (RECORD& record : window20)
        SetFixedText(record.note, "edited");

    EXPECT_EQ(window.WriteDepthRecords(window20, window.dvwPath, 0, 20), 11);

    const std::vector<RECORD> after = WellRecords();
    // The file keeps its 51 records: the write neither cuts it at the current depth nor adds to
    // it.
    ASSERT_EQ(after.size(), 51u);
    EXPECT_EQ(FixedText(after[10].note), "edited");
    EXPECT_NE(FixedText(after[11].note), "edited");
}

TEST_F(DepthRecordsTest, WriteNeverTakesMoreRecordsThanTheCallerHolds)
{
    WriteWell(MakeRecords(100, 200));
    // Three records are passed with a count of 20. The smaller number has to win, or the write
    // would read past the caller's vector.
    std::vector<RECORD> records = MakeRecords(100, 104);
    for (RECORD& record : records)
        SetFixedText(record.note, "three");

    EXPECT_EQ(window.WriteDepthRecords(records, window.dvwPath, 0, 20), 3);
    EXPECT_NE(FixedText(WellRecords()[3].note), "three");
}

TEST_F(DepthRecordsTest, WriteStartingPastTheCurrentDepthsRecordWritesNothing)
{
    WriteWell(MakeRecords(100, 200));
    const std::string before = folder.ReadBytes("well.dvw");
    const std::vector<RECORD> records = MakeRecords(300, 310);

    // Index 51 is one past the last record at 200, so a write there would lengthen the file beyond
    // the well.
    EXPECT_EQ(window.WriteDepthRecords(records, window.dvwPath, 51, 5), 0);
    EXPECT_EQ(folder.ReadBytes("well.dvw"), before);
}

TEST_F(DepthRecordsTest, WriteToAFileThatCannotBeOpenedIsShownAndLogged)
{
    WriteWell(MakeRecords(100, 200));
    window.wellFileOpen = true; // the journal is kept for an open well
    const std::vector<RECORD> records = MakeRecords(100, 110);
    // The folder itself does not exist, so opening fails even if the file may be created.
    const std::string gone = folder.File("gone/well.dvw");

    EXPECT_EQ(window.WriteDepthRecords(records, gone, 0, 5), 0);

    const std::string log = folder.ReadBytes("download.txt");
    // Finding the text at position 0 makes this a prefix check. The time after "at" is the real
    // clock's and is left out.
    EXPECT_EQ(log.rfind(" " + gone + "    File Open Failed in Save-DVW   at ", 0), 0u) << log;
    ASSERT_EQ(messages.Boxes().size(), 1u);
    EXPECT_TRUE(messages.Boxes()[0].text.starts_with("save error\n")) << messages.Boxes()[0].text;
    EXPECT_EQ(messages.Boxes()[0].caption, gone);
    // The same failure is reported three ways: in the transfer log, in a message box and in the
    // journal.
    EXPECT_NE(folder.ReadBytes("dvdata.txt").find("save error cannot open " + gone),
              std::string::npos);
}

// An editor's save: the records as the file holds them now, changed and written back; a read or
// a write that fails is the save error, and the file keeps its bytes.
TEST_F(DepthRecordsTest, AnUpdateChangesTheRecordsAsTheFileHoldsThemNow)
{
    WriteWell(MakeRecords(100, 200));
    std::vector<RECORD> expected = WellRecords();
    // The record lies inside the updated window, 5 to 7. An update that wrote back a copy read
    // earlier would lose this value.
    expected[6].monitorDepth = 4242; // written meanwhile, as by drilling mode
    folder.WriteRecords<RECORD>("well.dvw", expected);

    // The callback edits the records in place between the read and the write, and it is handed
    // exactly the records asked for.
    EXPECT_TRUE(window.UpdateDepthRecords(window.dvwPath, 5, 3, [](std::span<RECORD> records) {
        ASSERT_EQ(records.size(), 3u);
        for (RECORD& record : records)
            record.totalGas = 12.5f;
    }));

    for (std::size_t i = 5; i < 8; ++i)
        expected[i].totalGas = 12.5f;
    const std::vector<RECORD> after = WellRecords();
    ASSERT_EQ(after.size(), expected.size());
    // The comparison covers the whole file, so it also shows that records outside the window were
    // not touched.
    for (std::size_t i = 0; i < after.size(); ++i)
        EXPECT_TRUE(SameBytes(after[i], expected[i])) << i;
    EXPECT_TRUE(messages.Boxes().empty());
}

TEST_F(DepthRecordsTest, AnUpdateThatCannotReadOrWriteIsTheSaveError)
{
    WriteWell(MakeRecords(100, 200));
    const std::string before = folder.ReadBytes("well.dvw");
    const auto change = [](std::span<RECORD> records) { records[0].totalGas = 1; };

    // The file gone while the editor was open: nothing to change, nothing written.
    ASSERT_EQ(std::rename(window.dvwPath.c_str(), folder.File("away.dvw").c_str()), 0);
    EXPECT_FALSE(window.UpdateDepthRecords(window.dvwPath, 5, 3, change));
    ASSERT_EQ(std::rename(folder.File("away.dvw").c_str(), window.dvwPath.c_str()), 0);
    ASSERT_EQ(messages.Boxes().size(), 1u);
    EXPECT_EQ(messages.Boxes()[0].Headline() + "|" + messages.Boxes()[0].caption,
              "save error|" + window.dvwPath);

    // The disk refuses the write: only what lies before the window fits.
    const std::optional<std::string> refused =
        RunWithWritesRefused(folder.Path(), 5 * int64_t{sizeof(RECORD)}, [&] {
            const bool saved = window.UpdateDepthRecords(window.dvwPath, 5, 3, change);
            // The answer and the headline are joined because the helper hands back a single
            // string, so one comparison covers both.
            return std::string(saved ? "saved" : "refused") + "|" + messages.Boxes().back().Headline();
        });
    ASSERT_TRUE(refused);
    EXPECT_EQ(*refused, "refused|save error");
    // A refused write must not leave the file cut short or half changed.
    EXPECT_EQ(folder.ReadBytes("well.dvw"), before);
}

TEST_F(DepthRecordsTest, UnknownBytesSurviveAReadModifyWrite)
{
    WriteWell(MakeRecords(100, 200));
    const std::vector<RECORD> before = WellRecords();
    std::vector<RECORD> buffer(11);
    ASSERT_EQ(window.ReadDepthRecords(buffer, window.dvwPath, 5, 10), 10);
    for (int i = 0; i < 10; ++i)
        buffer[i].totalGas = 55.5f;
    // The buffer has 11 slots but the count is 10, which keeps the end marker out of the file.
    // Writing it would wipe record 15, checked last.
    ASSERT_EQ(window.WriteDepthRecords(buffer, window.dvwPath, 5, 10), 10);

    const std::vector<RECORD> after = WellRecords();
    for (std::size_t i = 5; i < 15; ++i) {
        // The expected record is the old one with a single field changed, so bytes the program has
        // no name for must come back as they were.
        RECORD expected = before[i];
        expected.totalGas = 55.5f;
        EXPECT_TRUE(SameBytes(after[i], expected)) << i;
    }
    EXPECT_TRUE(SameBytes(after[15], before[15]));
}

TEST_F(DepthRecordsTest, LeadingRecordsRoundTripAndAreZeroWhereTheFileIsShort)
{
    WriteWell(MakeRecords(100, 100));
    // The file holds one record, so the second is zeroed instead of being left undefined.
    std::array<RECORD, 2> leading = window.ReadLeadingRecords(window.dvwPath);
    EXPECT_TRUE(SameBytes(leading[0], WellRecords()[0]));
    EXPECT_TRUE(SameBytes(leading[1], RECORD{}));

    SetFixedText(leading[0].description2, "Drevano Ver 25.1.20b");
    leading[1].depth = 102;
    // The write puts down both records and so lengthens the file from one to two.
    // WriteDepthRecords would have stopped at the well's end depth.
    EXPECT_EQ(window.WriteLeadingRecords(leading, window.dvwPath), 1);
    const std::vector<RECORD> after = WellRecords();
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(FixedText(after[0].description2), "Drevano Ver 25.1.20b");
    EXPECT_EQ(after[1].depth, 102);

    EXPECT_EQ(window.WriteLeadingRecords(leading, folder.File("none.dvw")), 0);
    EXPECT_FALSE(folder.Exists("none.dvw"));
}

TEST_F(DepthRecordsTest, LastRecordIsReadOrRefusedWithTheEndDepthMessage)
{
    WriteWell(MakeRecords(100, 200));
    const std::optional<RECORD> last = window.ReadLastDepthRecord(window.dvwPath);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->depth, 200);
    EXPECT_TRUE(messages.Boxes().empty());

    // A missing file gives no record and no message; the box is kept for a file that opens but
    // ends in depth 0.
    EXPECT_FALSE(window.ReadLastDepthRecord(folder.File("none.dvw")));
    EXPECT_TRUE(messages.Boxes().empty());

    std::vector<RECORD> broken = MakeRecords(100, 104);
    broken.back().depth = 0;
    broken.back().drillRateTwoFoot = 2.5f;
    folder.WriteRecords<RECORD>("broken.dvw", broken);
    EXPECT_FALSE(window.ReadLastDepthRecord(folder.File("broken.dvw")));
    ASSERT_EQ(messages.Boxes().size(), 1u);
    // The text is the last record's depth followed by its two-foot drill rate, 0 and 2.5.
    EXPECT_EQ(messages.Boxes()[0].text, "0 2.5");
    EXPECT_EQ(messages.Boxes()[0].caption, "0 end depth");
}

TEST_F(DepthRecordsTest, NamesMatchWithoutRegardToCase)
{
    folder.WriteRecords<RECORD>("WELL.DVW", MakeRecords(100, 110));
    // The file is written directly under another name, so the depths that bound the read are set
    // by hand: 100 to 110 is six records.
    window.startDepth = 100;
    window.currentDepth = 110;
    std::vector<RECORD> buffer(7);
    EXPECT_EQ(window.ReadDepthRecords(buffer, window.dvwPath, 0, 6), 6);
}

// A read-only well file stays read-only when it is only read; a write takes the attribute off.
TEST_F(DepthRecordsTest, OnlyAWriteClearsTheReadOnlyAttribute)
{
    WriteWell(MakeRecords(100, 200));
    const std::string path = folder.File("well.dvw");
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    // Asks the file system again at every call, and the mask drops the file type bits so the
    // result compares with the plain mode.
    auto mode = [&path] {
        struct stat info {};
        ::stat(path.c_str(), &info);
        return info.st_mode & 0777;
    };

    std::vector<RECORD> buffer(11);
    EXPECT_EQ(window.ReadDepthRecords(buffer, window.dvwPath, 0, 10), 10);
    EXPECT_EQ(mode(), 0444u);

    EXPECT_EQ(window.WriteDepthRecords(buffer, window.dvwPath, 0, 10), 10);
    // The owner's write bit is what matters here, so the rest of the mode is left open.
    EXPECT_EQ(mode() & 0200, 0200u);
}

} // namespace
