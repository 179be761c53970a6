// WITS day files moved to today's dated name or merged into it, and WITS days received from a
// rig merged into today's file, through the window's day files on real files under a stopped clock.
#include <cstring>

#include "WindowTransferFixture.h"
#include "platform/sys/Clock.h"
#include "support/PackedValue.h"
#include "wellfile/dayfiles/WitsDayFile.h"

namespace {

using NameList = std::vector<std::string>;

// Year, month, day of the week (left at 0), day, then the time: 1 March 2026 at 9:30, which gives
// the "@3-01-26" in the file names. The day before it is 28 February, as 2026 is no leap year.
constexpr sys::SystemTime kToday{2026, 3, 0, 1, 9, 30, 0, 0};
constexpr sys::SystemTime kYesterday{2026, 2, 0, 28, 0, 0, 0, 0};

class DatedFiles : public WindowTransferFixture {
protected:
    DatedFiles() { window.wellFolder = window.dataFolder; } // as in drilling mode

    // A day as the WITS link makes it, with a reading of hole depth at each given slot.
    static std::vector<WITSSAMPLE> Day(std::initializer_list<std::pair<int, float>> readings)
    {
        // The samples are stamped for yesterday although the tests file them under today's name.
        // Slots without a given reading stay as the pre-stamped day has them.
        std::vector<WITSSAMPLE> day = wits_day::PreStampedDay(kYesterday);
        for (const auto& [slot, depth] : readings)
            day[static_cast<std::size_t>(slot)].holeDepth = depth;
        return day;
    }
    void WriteDay(const std::string& name, const std::vector<WITSSAMPLE>& day) const
    {
        temp.WriteRecords<WITSSAMPLE>(name, day);
    }
    // The sample at slot of the day file, read at its byte place slot x 208.
    WITSSAMPLE SampleAt(const std::string& name, int slot) const
    {
        const std::string bytes = temp.ReadBytes(name);
        WITSSAMPLE sample{};
        const std::size_t at = static_cast<std::size_t>(slot) * sizeof(WITSSAMPLE);
        // A file too short for the slot gives a zeroed sample instead of a read past its end. Slot
        // 100 starts at byte 20800, so the file needs at least 21008 bytes.
        if (bytes.size() >= at + sizeof sample)
            std::memcpy(&sample, bytes.data() + at, sizeof sample);
        return sample;
    }

    // Stands still at today for the whole test, so the dated names cannot change between two
    // calls.
    sys::FakeClock clock{kToday};
};

TEST_F(DatedFiles, AWitsFileMovesToTodaysNameOrIsMergedIntoItWithBothDaysSamples)
{
    WriteDay("data/test@3-01-26.wit", Day({{100, 5000.0f}}));
    EXPECT_EQ(window.transfer.MoveToDatedWitsFile(temp.File("data/test@3-01-26.wit")), 1);
    EXPECT_EQ(Value(SampleAt("data/wits/test@3-01-26.wit", 100).holeDepth), 5000.0f);

    // The same source name again, but now today's file exists, so this call merges where the first
    // one moved. Slot 100 must survive from the first day and slot 200 arrive from the second.
    WriteDay("data/test@3-01-26.wit", Day({{200, 5010.0f}}));
    EXPECT_EQ(window.transfer.MoveToDatedWitsFile(temp.File("data/test@3-01-26.wit")), 1);
    EXPECT_EQ(Value(SampleAt("data/wits/test@3-01-26.wit", 100).holeDepth), 5000.0f)
        << "an empty slot of the merged day wipes no reading";
    EXPECT_EQ(Value(SampleAt("data/wits/test@3-01-26.wit", 200).holeDepth), 5010.0f);
    // Still the length of one day: the merge fills slots in place and appends nothing.
    EXPECT_EQ(temp.ReadBytes("data/wits/test@3-01-26.wit").size(),
              static_cast<std::size_t>(wits_day::kFileBytes));
    EXPECT_FALSE(temp.Exists("data/test@3-01-26.wit"));
}

TEST_F(DatedFiles, AWitsFileThatCannotBeMergedStays)
{
    WriteDay("data/wits/test@3-01-26.wit", Day({{100, 5000.0f}}));
    temp.WriteBytes("data/test@3-01-26.wit", std::string(1000, 'x'));
    // The result is 1 although nothing was merged, so it does not tell a merge from a file left
    // behind. The test looks at the files themselves.
    EXPECT_EQ(window.transfer.MoveToDatedWitsFile(temp.File("data/test@3-01-26.wit")), 1);
    EXPECT_EQ(temp.ReadBytes("data/test@3-01-26.wit"), std::string(1000, 'x'));

    // Today's file damaged: the whole day waits beside it rather than being lost.
    WriteDay("data/test@3-01-26.wit", Day({{200, 5010.0f}}));
    // 2080 bytes are exactly ten samples of 208, so a check for whole samples would accept this
    // file. Only the length of a full day shows the damage.
    temp.WriteBytes("data/wits/test@3-01-26.wit", std::string(2080, 'd'));
    EXPECT_EQ(window.transfer.MoveToDatedWitsFile(temp.File("data/test@3-01-26.wit")), 1);
    EXPECT_TRUE(temp.Exists("data/test@3-01-26.wit"));
    EXPECT_NE(Journal().find("not a whole WITS day"), std::string::npos) << Journal();
    EXPECT_NE(Journal().find("the merge into"), std::string::npos) << Journal();
}

class ReceivedWits : public DatedFiles {
protected:
    ReceivedWits()
    {
        (void)sys::CreateFolders(temp.File("receive"));
        window.transfer.receiveFolder = temp.File("receive/");
    }
};

TEST_F(ReceivedWits, AWholeDayLandsAtItsSlotsOfTodaysFileAndMovesToTheArchives)
{
    // Slots are six seconds long, so 600 is 01:00 and 6000 is 10:00. The second lies past the
    // clock's 9:30 and is merged all the same.
    std::vector<WITSSAMPLE> received = Day({{600, 7000.0f}, {6000, 7400.0f}});
    received[6000].totalGas = 250.0f;
    WriteDay("receive/W.zl8", received);

    EXPECT_EQ(window.transfer.MergeReceivedWitsFiles(), 1);
    // The name joins the received file's base name, W, with the clock's date, not with the day the
    // samples were stamped for.
    const std::string today = "data/wits/W@3-01-26.wit";
    const std::string bytes = temp.ReadBytes(today);
    ASSERT_EQ(bytes.size(), static_cast<std::size_t>(wits_day::kFileBytes));
    // Compares all 208 bytes of each sample, slot 600 starting at byte 124800, so every field must
    // arrive unchanged and not only the readings set above.
    for (const int slot : {600, 6000})
        EXPECT_EQ(bytes.substr(static_cast<std::size_t>(slot) * 208, 208),
                  BytesOf(received[static_cast<std::size_t>(slot)]))
            << "slot " << slot;
    EXPECT_EQ(temp.Names("receive"), NameList{});
    EXPECT_EQ(temp.ReadBytes("data/archives/W.zl8").size(), static_cast<std::size_t>(wits_day::kFileBytes));

    // The next day's copy from the rig adds its readings to what today's file holds.
    WriteDay("receive/W.zl8", Day({{9000, 7600.0f}}));
    // The received file has the same name as the one already archived, and the merge must still go
    // through and keep both earlier slots.
    EXPECT_EQ(window.transfer.MergeReceivedWitsFiles(), 1);
    EXPECT_EQ(Value(SampleAt(today, 600).holeDepth), 7000.0f);
    EXPECT_EQ(Value(SampleAt(today, 6000).totalGas), 250.0f);
    EXPECT_EQ(Value(SampleAt(today, 9000).holeDepth), 7600.0f);
}

// The bad file sorts before the good one, so B.zl8 is still waiting when the merge stops. The
// result is 0, both files stay where they were, and no file is made for today.
TEST_F(ReceivedWits, AFileThatIsNoWholeDayStopsTheMergeAndTheFilesAfterItWait)
{
    temp.WriteBytes("receive/A.zl8", std::string(1000, 'x'));
    WriteDay("receive/B.zl8", Day({{600, 7000.0f}}));
    EXPECT_EQ(window.transfer.MergeReceivedWitsFiles(), 0);
    EXPECT_EQ(temp.Names("receive"), (NameList{"A.zl8", "B.zl8"}));
    EXPECT_EQ(temp.Names("data/wits"), NameList{});
}

TEST_F(ReceivedWits, WithoutAReceiveFolderTheDataFolderIsLookedIn)
{
    // This text stands in the setting when no folder was chosen, so it must not be taken for a
    // path. The day is then found in the data folder and archived as usual.
    window.transfer.receiveFolder = "Not Selected\\";
    WriteDay("data/W.zl8", Day({{600, 7000.0f}}));
    EXPECT_EQ(window.transfer.MergeReceivedWitsFiles(), 1);
    EXPECT_EQ(Value(SampleAt("data/wits/W@3-01-26.wit", 600).holeDepth), 7000.0f);
    EXPECT_TRUE(temp.Exists("data/archives/W.zl8"));
}

} // namespace
