/*
 * Inserts and deletes depth records in a well's files and reads the files back to compare them
 * with their earlier contents. The well runs from 3000 to 6000 with a record every two feet, while
 * the dvx and fit files hold one record per foot, so a count of n shifts what lies deeper by 2n
 * feet. The fixture writes the well and its companions, and a test then calls the window's
 * operation. The templates build the expected contents by cutting, renumbering and joining the
 * earlier records.
 */
#include "DepthShiftFixture.h"
#include "support/PackedValue.h"
#include "support/files/RefusedWrites.h"

#include <gmock/gmock.h>

#include <cstring>

namespace {

// Takes the raw memory, padding included, so a comparison covers whole records; R has to be plain
// copyable data.
template <class R>
std::string BytesOf(const std::vector<R>& records)
{
    return std::string(reinterpret_cast<const char*>(records.data()), records.size() * sizeof(R));
}

// Per-foot records whose bytes after the depth carry a pattern of their foot, so a test sees
// whether each moved whole.
template <class R>
std::vector<R> PatternedFeet(int32_t first, int32_t last)
{
    std::vector<R> records;
    for (int32_t depth = first; depth <= last; ++depth) {
        R record;
        auto* bytes = reinterpret_cast<unsigned char*>(&record);
        // The depth is added to a multiple of the byte's position: at 3000 bytes 0 and 1 are 184
        // and 197, at 3001 they are 185 and 198. A record landing a few feet off therefore differs
        // in its bytes and not only in its depth.
        for (std::size_t i = 0; i < sizeof(R); ++i)
            bytes[i] = static_cast<unsigned char>((i * 13 + static_cast<std::size_t>(depth)) & 0xFF);
        // The depth goes in last because the pattern has just filled its bytes too.
        record.depth = static_cast<float>(depth);
        records.push_back(record);
    }
    return records;
}

// The records with depths first, first + step, ...; every other byte as it was.
template <class R>
std::vector<R> Renumbered(std::vector<R> records, int32_t first, int32_t step)
{
    // The records came in by value, so the caller's stay as they were. A step of 0 gives them one
    // shared depth, which lets records be compared apart from their depths.
    for (R& record : records) {
        record.depth = static_cast<decltype(R::depth)>(first);
        first += step;
    }
    return records;
}

template <class R>
std::vector<R> Slice(const std::vector<R>& records, std::size_t from, std::size_t to)
{
    // Takes from up to but not including to, so slices ending and starting at the same index
    // neither overlap nor leave a gap. Needs from <= to <= size.
    return std::vector<R>(records.begin() + static_cast<std::ptrdiff_t>(from),
                          records.begin() + static_cast<std::ptrdiff_t>(to));
}

template <class R>
std::vector<R> Joined(std::vector<R> a, const std::vector<R>& b, const std::vector<R>& c = {})
{
    a.insert(a.end(), b.begin(), b.end());
    a.insert(a.end(), c.begin(), c.end());
    return a;
}

class InsertDeleteRecordsTest : public DepthShiftTest {
protected:
    void SetUp() override
    {
        // The memo sits at 5100, the top at 5200 and the show starts at 5300, so a test can pick a
        // depth between two of them.
        MakeWell(6000);
        AddCompanionsAt(5100, 5200, 5300);
    }

    static bool Contiguous(const std::vector<int32_t>& depths, int32_t step)
    {
        // Starts at the second entry, so an empty or single-entry list counts as contiguous; the
        // callers check the size beside it.
        for (std::size_t i = 1; i < depths.size(); ++i)
            if (depths[i] != depths[i - 1] + step)
                return false;
        return true;
    }
};

TEST_F(InsertDeleteRecordsTest, InsertGrowsEveryFileAndMovesWhatLiesBelow)
{
    const std::vector<RECORD> before = WellRecords();
    // Three records take 5002, 5004 and 5006, so the old 5002 lands on 5008 and the last depth
    // goes from 6000 to 6006.
    ASSERT_EQ(window.InsertDepthRecords(5002, 3), 1);

    const std::vector<RECORD> after = WellRecords();
    ASSERT_EQ(after.size(), before.size() + 3);
    std::vector<int32_t> depths;
    for (const RECORD& r : after)
        depths.push_back(r.depth);
    EXPECT_TRUE(Contiguous(depths, 2));
    EXPECT_EQ(after.back().depth, 6006);
    EXPECT_EQ(window.currentDepth, 6006);
    const RECORD& inserted = after[(5002 - kStart) / 2];
    EXPECT_EQ(inserted.drillRateTwoFoot, 0.1f);
    EXPECT_EQ(FixedText(inserted.lithology), "100bl");
    EXPECT_EQ(Value(inserted.accessoryIndex), -1);
    EXPECT_EQ(inserted.fileFlagOrSandShale, -1);
    // The record that sat at 5002 keeps its data six feet deeper.
    EXPECT_EQ(after[(5008 - kStart) / 2].c1, before[(5002 - kStart) / 2].c1);

    const std::vector<int32_t> dvx = Depths<extRecord>("well.dvx");
    EXPECT_EQ(dvx.size(), 3000u + 6);
    EXPECT_TRUE(Contiguous(dvx, 1));
    EXPECT_EQ(Depths<FITRECORD>("well.fit").size(), 3000u + 6);
    EXPECT_EQ(MemoFileDepth(), 5106);
    EXPECT_EQ(TopFileDepth(), 5206);
    EXPECT_EQ(ShowInterval(), "5306 to 5316");
}

TEST_F(InsertDeleteRecordsTest, InsertAboveTheDepthLeavesShallowerCompanions)
{
    // 5250 lies between the top and the show, so of the three companions just the show shifts, by
    // 3 * 2 = 6 feet.
    ASSERT_EQ(window.InsertDepthRecords(5250, 3), 1);
    EXPECT_EQ(window.memos.at(0).depth, 5100);
    EXPECT_EQ(window.tops.at(0).depth, 5200);
    EXPECT_EQ(ShowInterval(), "5306 to 5316");
}

TEST_F(InsertDeleteRecordsTest, DeleteMovesAMemoInsideTheIntervalUpAndKeepsIt)
{
    const std::vector<RECORD> before = WellRecords();
    ASSERT_EQ(window.DeleteDepthRecords(5096, 5), 1); // 5096..5104, the memo at 5100

    const std::vector<RECORD> after = WellRecords();
    ASSERT_EQ(after.size(), before.size() - 5);
    // Five records are ten feet, so 6000 becomes 5990. The memo inside the block shifts by the
    // same ten feet, from 5100 to 5090, and so ends up above the start of the deleted range.
    EXPECT_EQ(window.currentDepth, 5990);
    EXPECT_EQ(after[(5096 - kStart) / 2].c1, before[(5106 - kStart) / 2].c1);
    EXPECT_EQ(after[(5096 - kStart) / 2].depth, 5096);
    EXPECT_EQ(MemoFileDepth(), 5090);
    EXPECT_EQ(TopFileDepth(), 5190);
    EXPECT_EQ(ShowInterval(), "5290 to 5300");
    const std::vector<int32_t> dvx = Depths<extRecord>("well.dvx");
    EXPECT_EQ(dvx.size(), 3000u - 10);
    EXPECT_TRUE(Contiguous(dvx, 1));
}

// Every byte of the three files: above the depth untouched, below it moved whole with only the
// depth renumbered, the per-foot block zeroed but for its depths; the delete of the same block
// gives back the files as they were.
TEST_F(InsertDeleteRecordsTest, InsertMovesEveryByteAndDeleteOfTheBlockRestoresTheFiles)
{
    struct Case {
        int32_t depth;
        int32_t count;
    };
    // A start ten feet below the top, one in the middle, a block of 99 records that moves the tail
    // by 198 feet, and a start two records before the last.
    const Case cases[] = {{kStart + 10, 1}, {5002, 3}, {4000, 99}, {5996, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.depth);
        MakeWell(6000);
        folder.WriteRecords<extRecord>("well.dvx", PatternedFeet<extRecord>(kStart, 5999));
        folder.WriteRecords<FITRECORD>("well.fit", PatternedFeet<FITRECORD>(kStart, 5999));
        const std::vector<RECORD> dvw = WellRecords();
        const auto dvx = folder.ReadRecords<extRecord>("well.dvx");
        const auto fit = folder.ReadRecords<FITRECORD>("well.fit");
        const std::string dvwBytes = BytesOf(dvw);
        const std::string dvxBytes = BytesOf(dvx);
        const std::string fitBytes = BytesOf(fit);

        ASSERT_EQ(window.InsertDepthRecords(c.depth, c.count), 1);

        const auto at = static_cast<std::size_t>((c.depth - kStart) / 2);
        const auto count = static_cast<std::size_t>(c.count);
        const std::vector<RECORD> after = WellRecords();
        ASSERT_EQ(after.size(), dvw.size() + count);
        EXPECT_EQ(BytesOf(Slice(after, 0, at)), BytesOf(Slice(dvw, 0, at)));
        EXPECT_EQ(BytesOf(Slice(after, at + count, after.size())),
                  BytesOf(Renumbered(Slice(dvw, at, dvw.size()), c.depth + 2 * c.count, 2)));
        const std::vector<RECORD> inserted = Slice(after, at, at + count);
        // With their depths set to 0 the new records must be byte-equal, so they are compared with
        // copies of the first. This pins that they are alike, not what they hold.
        EXPECT_EQ(BytesOf(Renumbered(inserted, 0, 0)),
                  BytesOf(std::vector<RECORD>(count, Renumbered(inserted, 0, 0).front())));
        EXPECT_EQ(inserted.front().depth, c.depth);

        const auto feetAt = static_cast<std::size_t>(c.depth - kStart);
        const int32_t feet = 2 * c.count;
        // For 3 records at 5002 the block is six feet, numbered 5002 to 5007, and the old foot at
        // 5002 follows as 5008.
        const std::vector<extRecord> dvxBlock =
            Renumbered(std::vector<extRecord>(static_cast<std::size_t>(feet)), c.depth, 1);
        EXPECT_EQ(folder.ReadBytes("well.dvx"),
                  BytesOf(Joined(Slice(dvx, 0, feetAt), dvxBlock,
                                 Renumbered(Slice(dvx, feetAt, dvx.size()), c.depth + feet, 1))));
        const std::vector<FITRECORD> fitBlock =
            Renumbered(std::vector<FITRECORD>(static_cast<std::size_t>(feet)), c.depth, 1);
        EXPECT_EQ(folder.ReadBytes("well.fit"),
                  BytesOf(Joined(Slice(fit, 0, feetAt), fitBlock,
                                 Renumbered(Slice(fit, feetAt, fit.size()), c.depth + feet, 1))));

        EXPECT_EQ(window.extEndDepth, 5999 + feet);
        EXPECT_EQ(window.fitEndDepth, 5999 + feet);

        // The same depth and count name exactly the block just put in, so the tail returns to its
        // old depths.
        ASSERT_EQ(window.DeleteDepthRecords(c.depth, c.count), 1);
        EXPECT_EQ(window.extEndDepth, 5999);
        EXPECT_EQ(window.fitEndDepth, 5999);
        EXPECT_EQ(folder.ReadBytes("well.dvw"), dvwBytes);
        EXPECT_EQ(folder.ReadBytes("well.dvx"), dvxBytes);
        EXPECT_EQ(folder.ReadBytes("well.fit"), fitBytes);
        EXPECT_EQ(window.currentDepth, 6000);
        EXPECT_TRUE(messages.Boxes().empty());
    }
}

// A disk that refuses the new record file: the failure is shown, the operation answers 0, and
// no file of the well changes.
TEST_F(InsertDeleteRecordsTest, AWriteTheDiskRefusesIsShownAndLeavesTheFiles)
{
    constexpr std::int64_t kJournalRoom = 4096; // too small for any file of this well
    const std::string dvw = folder.ReadBytes("well.dvw");
    const std::string dvx = folder.ReadBytes("well.dvx");
    const std::string fit = folder.ReadBytes("well.fit");
    const std::function<int()> operations[] = {
        [&] { return window.InsertDepthRecords(5002, 3); },
        [&] { return window.DeleteDepthRecords(5002, 3); },
    };
    for (const auto& operation : operations) {
        const std::optional<std::string> outcome =
            RunWithWritesRefused(folder.Path(), kJournalRoom, [&] {
                // The return value and the boxes are folded into one string, since text is what
                // comes back from the refused run. The exact match below then proves a single box.
                std::string text = std::to_string(operation());
                for (const ui::ScriptedMessageHost::Shown& box : messages.Boxes())
                    text += "\n" + box.Headline() + "|" + box.caption;
                return text;
            });
        ASSERT_TRUE(outcome);
        EXPECT_EQ(*outcome, "0\nsave error|" + window.dvwPath);
        EXPECT_EQ(folder.ReadBytes("well.dvw"), dvw);
        EXPECT_EQ(folder.ReadBytes("well.dvx"), dvx);
        EXPECT_EQ(folder.ReadBytes("well.fit"), fit);
    }
}

TEST_F(InsertDeleteRecordsTest, RangesAreRefusedWithoutWriting)
{
    const std::string before = folder.ReadBytes("well.dvw");
    // 3004 is too near the top and 5998 too near the end, while deleting 20 records from 5990
    // would run to 6028. Each refusal shows one box, which makes the three counted below.
    EXPECT_EQ(window.InsertDepthRecords(kStart + 4, 3), 0);
    EXPECT_EQ(window.InsertDepthRecords(5998, 3), 0);
    EXPECT_EQ(window.DeleteDepthRecords(5990, 20), 0); // reaches past the last record
    EXPECT_EQ(folder.ReadBytes("well.dvw"), before);
    ASSERT_EQ(messages.Boxes().size(), 3u);
    EXPECT_EQ(messages.Boxes()[0].text, "Invalid Starting Depth");
}

TEST_F(InsertDeleteRecordsTest, CheckOfAnUnbrokenFileWritesNothing)
{
    const std::string before = folder.ReadBytes("well.dvw");
    std::string status;
    EXPECT_EQ(window.CheckFileDepths([&](const std::string& s) { status = s; }), 1);
    EXPECT_EQ(status, "No Errors Found");
    EXPECT_EQ(folder.ReadBytes("well.dvw"), before);
    EXPECT_TRUE(messages.Boxes().empty());
}

TEST_F(InsertDeleteRecordsTest, CheckRepairsABreak)
{
    std::vector<RECORD> records = WellRecords();
    // Index 100 should read 3000 + 2 * 100 = 3200. The message names 3198, the last depth still in
    // order, and the check returns 0 although it repaired the break.
    records[100].depth = 7777;
    folder.WriteRecords<RECORD>("well.dvw", records);

    EXPECT_EQ(window.CheckFileDepths([](const std::string&) {}), 0);
    ASSERT_FALSE(messages.Boxes().empty());
    EXPECT_EQ(messages.Boxes()[0].text, "File error corrected at 3198 ");
    EXPECT_EQ(messages.Boxes()[0].caption, "File Error");
    EXPECT_EQ(WellRecords()[100].depth, 3200);
}

} // namespace
