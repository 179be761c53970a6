// The WITS day file: its creation with every slot stamped, the writes at the samples' slots
// with the gap fill and the refusal of files that are not a whole day.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "WitsFixture.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/Process.h"
#include "support/files/RefusedWrites.h"
#include "wellfile/dayfiles/WitsDayFile.h"

namespace {

// A day of 86,400 seconds in six-second slots is 14,400 samples, and 14,400 times 208 bytes is
// 2,995,200.
constexpr std::size_t kDayBytes = 2995200;

// The tests save through the acquisition and check the bytes on disk, since a sample's place in
// the file matters as much as its content.
class WitsDayFile : public WitsFixture {
protected:
    std::string DayFile() const { return temp.File("data/wits/test@3-05-24.wit"); }

    // A sample as the intake stamps it, at the slot of its time of day.
    static WITSSAMPLE Sample(int hour, int minute, int second, float holeDepth)
    {
        WITSSAMPLE s;
        s.day = 5;
        s.month = 3;
        s.yearSince2000 = 24;
        s.hour = static_cast<uint16_t>(hour);
        s.minute = static_cast<uint16_t>(minute);
        // Rounded down to the start of the six seconds, so 27 becomes 24. The slot is taken from
        // the full second but comes out the same: 13 * 600 + 45 * 10 + 4 = 8254.
        s.second = static_cast<uint16_t>(second - second % 6);
        s.slot = static_cast<uint16_t>(wits_day::SlotOf(hour, minute, second));
        s.holeDepth = holeDepth;
        // Ten less than the hole depth, so a sample with hole depth 0 still carries -10 here and
        // can be told from a slot that was only stamped.
        s.bitDepth = holeDepth - 10;
        return s;
    }

    // Without a path the save goes to the file of the day. With create set, a whole new day is
    // laid down, even for an empty batch.
    int Save(const std::vector<WITSSAMPLE>& samples, bool create, std::string path = {})
    {
        return acq.SaveWitsSamples(samples, path, create);
    }

    // The slot must lie inside a day file of full size, because the copy is taken at slot times
    // the sample's size with no check of its own.
    WITSSAMPLE SlotOfFile(int32_t slot) const
    {
        const std::string bytes = temp.ReadBytes("data/wits/test@3-05-24.wit");
        WITSSAMPLE s;
        std::memcpy(&s, bytes.data() + static_cast<std::size_t>(slot) * sizeof s, sizeof s);
        return s;
    }

    // The file size, then the date, time and slot of each sample asked for, decoded with
    // Python's struct module.
    std::vector<std::string> DecodeSlots(const std::vector<int32_t>& slotNumbers)
    {
        const std::string out = temp.File("decoded.txt");
        static const char* kScript =
            "import struct, sys\n"
            "data = open(sys.argv[1], 'rb').read()\n"
            "lines = ['%d' % len(data)]\n"
            "for slot in sys.argv[3:]:\n"
            "    base = int(slot) * 208\n"
            "    d, mo, y, h, mi, s = struct.unpack_from('<6H', data, base)\n"
            "    number = struct.unpack_from('<H', data, base + 44)[0]\n"
            "    lines.append('%d/%d/%d %02d:%02d:%02d slot %d' % (mo, d, y, h, mi, s, number))\n"
            "open(sys.argv[2], 'w').write('\\n'.join(lines))\n";
        // With "-c" Python puts that switch in argv[0], so the day file is argv[1], the output
        // argv[2], and the slots start at argv[3].
        std::vector<std::string> args = {"python3", "-c", kScript, DayFile(), out};
        for (const int32_t slot : slotNumbers)
            args.push_back(std::to_string(slot));
        // Starts at a value other than 0, so that a program that never ran cannot pass for a
        // success.
        int code = -1;
        EXPECT_TRUE(sys::RunProgram(args, code));
        EXPECT_EQ(code, 0);
        std::vector<std::string> lines;
        const std::string text = sys::ReadWholeFile(out).value_or("");
        // Splits at the line ends. The last line has none, so its end is held to the text's size;
        // the next start is then one past it, which ends the loop. An empty output gives a single
        // empty line.
        for (std::size_t start = 0; start <= text.size();) {
            const std::size_t end = std::min(text.find('\n', start), text.size());
            lines.push_back(text.substr(start, end - start));
            start = end + 1;
        }
        return lines;
    }
};

// The stamp is the end of the slot, so seconds run from 6 to 60 and the minute never carries over.
// Slot 9 reads 00:00:60, not 00:01:00, and the last slot 23:59:60.
TEST_F(WitsDayFile, ANewDayFileHoldsEverySlotStampedWithTheEndOfItsSixSeconds)
{
    ASSERT_EQ(Save({}, true), 1);
    EXPECT_EQ(temp.ReadBytes("data/wits/test@3-05-24.wit").size(), kDayBytes);
    EXPECT_EQ(DecodeSlots({0, 9, 8254, 14399}),
              (std::vector<std::string>{"2995200", "3/5/24 00:00:06 slot 0",
                                        "3/5/24 00:00:60 slot 9", "3/5/24 13:45:30 slot 8254",
                                        "3/5/24 23:59:60 slot 14399"}));
}

TEST_F(WitsDayFile, ASampleLandsAtItsSlotTimes208)
{
    const WITSSAMPLE sample = Sample(13, 45, 27, 5012.5f);
    EXPECT_EQ(sample.second, 24);
    EXPECT_EQ(sample.slot, 8254);
    ASSERT_EQ(Save({}, true), 1);
    ASSERT_EQ(Save({sample}, false), 1);
    const std::string bytes = temp.ReadBytes("data/wits/test@3-05-24.wit");
    ASSERT_EQ(bytes.size(), kDayBytes);
    // Slot 8254 times 208 bytes is 1,716,832.
    EXPECT_EQ(bytes.substr(1716832, sizeof sample), BytesOf(sample));
    // The slot before keeps its stamp.
    EXPECT_EQ(DecodeSlots({8253, 8254}),
              (std::vector<std::string>{"2995200", "3/5/24 13:45:24 slot 8253",
                                        "3/5/24 13:45:24 slot 8254"}));
}

// The copy takes the slot after the sample before it, not the slot of the empty sample. 10:00:00
// is slot 6000, so the batch stands at 6000, 6001, 6005, 6003 and 6004, and the copy goes to 6002.
TEST_F(WitsDayFile, ASampleWithoutHoleDepthBetweenTwoWithOneBecomesACopyOfTheOneBefore)
{
    ASSERT_EQ(Save({}, true), 1);
    std::vector<WITSSAMPLE> batch = {Sample(10, 0, 0, 5000), Sample(10, 0, 6, 5001),
                                     Sample(10, 0, 30, 0), Sample(10, 0, 18, 5003),
                                     Sample(10, 0, 24, 5004)};
    // Marks the empty sample, so that any trace of it in the file would show.
    batch[2].totalGas = 99;
    ASSERT_EQ(Save(batch, false), 1);

    // Everything comes from the sample before, its time included; only the slot number moves on by
    // one.
    WITSSAMPLE copy = batch[1];
    copy.slot = static_cast<uint16_t>(batch[1].slot + 1);
    EXPECT_EQ(BytesOf(SlotOfFile(6002)), BytesOf(copy));
    EXPECT_EQ(BytesOf(SlotOfFile(6003)), BytesOf(batch[3]));
    // The empty sample's own slot is never written.
    EXPECT_EQ(SlotOfFile(6005).totalGas, 0.0f);
    // Slot 6005 still has the stamp of a new day, the end of its six seconds: 36.
    EXPECT_EQ(SlotOfFile(6005).second, 36);
}

// A fill needs a sample with hole depth on both sides, and the ends of a batch have only one
// neighbour. They are written as they came, with hole depth 0.
TEST_F(WitsDayFile, TheFirstAndLastSamplesOfABatchAreNeverFilled)
{
    ASSERT_EQ(Save({}, true), 1);
    const std::vector<WITSSAMPLE> batch = {Sample(10, 0, 0, 0), Sample(10, 0, 6, 5001),
                                           Sample(10, 0, 12, 0)};
    ASSERT_EQ(Save(batch, false), 1);
    EXPECT_EQ(BytesOf(SlotOfFile(6000)), BytesOf(batch[0]));
    EXPECT_EQ(BytesOf(SlotOfFile(6002)), BytesOf(batch[2]));
}

TEST_F(WitsDayFile, TheSampleOfMidnightIsWrittenAndOnePastTheDayIsSkipped)
{
    ASSERT_EQ(Save({}, true), 1);
    // Slot 0 is a real slot, the first of the day, and must not be taken for a sample without one.
    WITSSAMPLE midnight = Sample(0, 0, 3, 5000);
    WITSSAMPLE pastTheDay = Sample(23, 59, 59, 5000);
    // Set by hand, since 23:59:59 gives 14399. Written at 14400, the sample would make the file
    // longer than a day, and a file of any other size is set aside by the next save.
    pastTheDay.slot = 14400;
    const std::vector<WITSSAMPLE> batch = {Sample(10, 0, 0, 5000), midnight,
                                           Sample(10, 0, 12, 5002), pastTheDay};
    // The skipped sample does not fail the batch: the answer is still 1 and the others are
    // written.
    ASSERT_EQ(Save(batch, false), 1);
    EXPECT_EQ(temp.ReadBytes("data/wits/test@3-05-24.wit").size(), kDayBytes);
    EXPECT_EQ(BytesOf(SlotOfFile(6000)), BytesOf(batch[0]));
    EXPECT_EQ(BytesOf(SlotOfFile(6002)), BytesOf(batch[2]));
    EXPECT_EQ(BytesOf(SlotOfFile(0)), BytesOf(midnight));
}

// A day file of another size is kept aside with its samples and told once; a new day takes the
// batch at once, and the next batches follow without a word. The window is told it as found by
// the intake, so it says it without waiting: no sample waits for the logger.
TEST_F(WitsDayFile, AFileOfAnyOtherSizeIsKeptAsideToldOnceAndANewDayTakesTheSamples)
{
    store.wellFileOpen = true;
    struct Case {
        std::size_t size;
        const char* kept;
    };
    // Nothing at all, one sample short and one byte over. The files kept earlier stay in place, so
    // each later one gets the next number in its name.
    const Case cases[] = {{0, "data/wits/test@3-05-24-wit.damaged"},
                          {kDayBytes - 208, "data/wits/test@3-05-24-wit-2.damaged"},
                          {kDayBytes + 1, "data/wits/test@3-05-24-wit-3.damaged"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        // Cleared for each case, so that the count of 1 below speaks of this file alone.
        store.damagedFiles.clear();
        temp.WriteBytes("data/wits/test@3-05-24.wit", std::string(c.size, 'x'));

        EXPECT_EQ(Save({Sample(13, 45, 27, 5000)}, false), 1);
        // By now the file is a whole day again, so this batch goes straight in and adds no second
        // notice.
        EXPECT_EQ(Save({Sample(13, 45, 33, 5001)}, false), 1);
        EXPECT_TRUE(boxes.Boxes().empty()) << "the intake waited for the logger";

        EXPECT_EQ(temp.ReadBytes(c.kept), std::string(c.size, 'x'));
        EXPECT_EQ(temp.ReadBytes("data/wits/test@3-05-24.wit").size(), kDayBytes);
        EXPECT_EQ(BytesOf(SlotOfFile(8254)), BytesOf(Sample(13, 45, 27, 5000)));
        EXPECT_EQ(BytesOf(SlotOfFile(8255)), BytesOf(Sample(13, 45, 33, 5001)));
        EXPECT_EQ(SlotOfFile(8256).second, 42) << "the new day is stamped";
        ASSERT_EQ(store.damagedFiles.size(), 1u);
        EXPECT_EQ(store.damagedFiles[0].path, DayFile());
        EXPECT_EQ(store.damagedFiles[0].keptAs, temp.File(c.kept));
        EXPECT_TRUE(store.damagedFiles[0].foundByIntake);
    }
}

// An empty batch must leave the file untouched, so the bytes are compared and not just the size.
TEST_F(WitsDayFile, CountZeroWithoutCreateOnlyChecksTheSize)
{
    ASSERT_EQ(Save({}, true), 1);
    const std::string before = temp.ReadBytes("data/wits/test@3-05-24.wit");
    EXPECT_EQ(Save({}, false), 1);
    EXPECT_EQ(temp.ReadBytes("data/wits/test@3-05-24.wit"), before);
}

// The batch makes the missing file without the create flag. It is a full day and not just the one
// sample: the slot before carries its stamp.
TEST_F(WitsDayFile, TheMissingFileOfASamplesDayIsMadeForIt)
{
    store.wellFileOpen = true;
    ASSERT_EQ(Save({Sample(13, 45, 27, 5000)}, false), 1);
    EXPECT_EQ(BytesOf(SlotOfFile(8254)), BytesOf(Sample(13, 45, 27, 5000)));
    EXPECT_EQ(DecodeSlots({8253}), (std::vector<std::string>{"2995200", "3/5/24 13:45:24 slot 8253"}));
}

// A folder made under the day file's own name is there but cannot be opened as a file. The save
// answers 0 and writes the reason to the journal.
TEST_F(WitsDayFile, AFileThatCannotBeOpenedIsJournalled)
{
    store.wellFileOpen = true;
    (void)sys::CreateFolders(DayFile());
    EXPECT_EQ(Save({Sample(13, 45, 27, 5000)}, false), 0);
    EXPECT_NE(temp.ReadBytes("data/dvdata.txt").find("Wits File Open Failed (In Save Wits Data)"),
              std::string::npos);
}

TEST_F(WitsDayFile, AFailedSlotWriteAnswersZeroAndIsJournalledOnceARun)
{
    store.wellFileOpen = true;
    ASSERT_EQ(Save({}, true), 1);
    const std::string before = temp.ReadBytes("data/wits/test@3-05-24.wit");
    // The slot of 13:45 lies 1.7 MB into the file: past the child's 100 kB limit its write
    // fails as a full disk's would.
    const std::optional<std::string> answers =
        RunWithWritesRefused(temp.File("data/wits"), 100000, [&] {
            const int first = Save({Sample(13, 45, 27, 5000)}, false);
            const int second = Save({Sample(13, 45, 33, 5001)}, false);
            // The two answers come back as one text, because the saves run in a child process and
            // its variables are not the test's.
            return std::to_string(first) + " " + std::to_string(second);
        });
    ASSERT_TRUE(answers.has_value());
    EXPECT_EQ(*answers, "0 0");
    // The failed writes leave the size at a whole day, so the file is not set aside and the save
    // below can go on with it.
    EXPECT_EQ(temp.ReadBytes("data/wits/test@3-05-24.wit"), before);
    const std::string journal = temp.ReadBytes("data/dvdata.txt");
    const std::string line = "Wits File Write Failed (In Save Wits Data)";
    const std::size_t at = journal.find(line);
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(journal.find(line, at + 1), std::string::npos) << "once a run";
    EXPECT_EQ(Save({Sample(13, 45, 39, 5002)}, false), 1) << "the writes go on";
}

// The folder is missing, so the create fails. Unlike the failures of a batch, which go to the
// journal, this one is shown in a box.
TEST_F(WitsDayFile, AFileThatCannotBeCreatedIsReported)
{
    EXPECT_EQ(Save({}, true, temp.File("no/such/folder/day.wit")), 0);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "Wits File Create Failed");
    EXPECT_EQ(boxes.Boxes()[0].caption, "ERROR");
}

// The given path stands for both calls, the create and the batch. The file of the day must not
// appear beside it.
TEST_F(WitsDayFile, AGivenPathIsWrittenInPlaceOfTodaysFile)
{
    const std::string received = temp.File("data/wits/other@3-04-24.wit");
    ASSERT_EQ(Save({}, true, received), 1);
    ASSERT_EQ(Save({Sample(13, 45, 27, 5000)}, false, received), 1);
    EXPECT_FALSE(temp.Exists("data/wits/test@3-05-24.wit"));
    EXPECT_EQ(temp.ReadBytes("data/wits/other@3-04-24.wit").substr(1716832, 208),
              BytesOf(Sample(13, 45, 27, 5000)));
}

TEST_F(WitsDayFile, TheRemoteStagingFileHoldsTheLatestBatchGapsFilled)
{
    (void)sys::CreateFolders(temp.File("data/sendfile/remote"));
    // Longer than the batch of 3 * 208 = 624 bytes, so that old bytes left behind the new ones
    // would show.
    temp.WriteBytes("data/sendfile/remote/test.zl8", std::string(5000, 'x'));
    const std::vector<WITSSAMPLE> batch = {Sample(10, 0, 0, 5000), Sample(10, 0, 6, 0),
                                           Sample(10, 0, 12, 5002)};
    ASSERT_EQ(link().StageRemoteSamples(batch), 1);
    // The gap is filled as in the day file: a copy of the sample before with its slot raised by
    // one. The samples stand one after another here, not at their slots' places.
    WITSSAMPLE filled = batch[0];
    filled.slot = static_cast<uint16_t>(batch[0].slot + 1);
    EXPECT_EQ(temp.ReadBytes("data/sendfile/remote/test.zl8"),
              BytesOf(batch[0]) + BytesOf(filled) + BytesOf(batch[2]));
}

} // namespace
