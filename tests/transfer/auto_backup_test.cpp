// Automatic backups while drilling, their pruning, and the drives they may go to.
#include "PackageFixture.h"
#include "drilling/Driller.h"
#include "platform/sys/Clock.h"
#include "transfer/backup/BackupDrives.h"

namespace {

// The third value is the weekday and the fourth the day, so this is Thursday 5 March 2026. The
// casts are needed because braces refuse to narrow an int to uint16_t.
sys::SystemTime At(int hour, int minute)
{
    return {2026, 3, 4, 5, static_cast<uint16_t>(hour), static_cast<uint16_t>(minute), 0, 0};
}

class AutoBackup : public PackageFixture {
protected:
    AutoBackup()
    {
        // The end depth is odd on purpose: the copies' names must show it rounded down to 5312,
        // while the journal keeps 5313.
        MakeWell(1000, 5313);
        // Each companion holds its own path as text, so a copy can be traced to its source.
        for (const char* file : {"data/W.dvx", "data/W.mem", "data/W.hxt", "data/W.topx"})
            temp.WriteBytes(file, std::string(file) + " bytes");
    }

    std::vector<std::string> Backups() const { return temp.Names("data/backup"); }
};

TEST_F(AutoBackup, CopiesAreNamedForTheEvenDepthAndTheTimeAndNeverOverwriteEachOther)
{
    sys::FakeClock clock(At(14, 5));
    ASSERT_EQ(transfer.AutoBackupWellFiles("Auto", false), 1);
    EXPECT_EQ(Backups(), (std::vector<std::string>{"W@5312-1405.dvw", "W@5312-1405.dvx",
                                                   "W@5312-1405.hxt", "W@5312-1405.mem",
                                                   "W@5312-1405.topx"}));
    EXPECT_TRUE(temp.ReadBytes("data/backup/W@5312-1405.dvw") == temp.ReadBytes("data/W.dvw"));
    EXPECT_EQ(temp.ReadBytes("data/backup/W@5312-1405.mem"), "data/W.mem bytes");
    EXPECT_EQ(store.lastWellCopyPath, temp.File("data/backup/W@5312-1405.dvw"));

    // Depth and minute are unchanged for the second backup, so its names would collide with the
    // first set. The new copies take "-2" after the time, and the first set must keep its old
    // bytes even though W.mem has changed.
    const std::string first = temp.ReadBytes("data/backup/W@5312-1405.dvw");
    temp.WriteBytes("data/W.mem", "edited memos");
    ASSERT_EQ(transfer.AutoBackupWellFiles("Insert", false), 1);
    EXPECT_EQ(temp.ReadBytes("data/backup/W@5312-1405-2.mem"), "edited memos");
    EXPECT_EQ(temp.ReadBytes("data/backup/W@5312-1405.mem"), "data/W.mem bytes");
    EXPECT_TRUE(temp.ReadBytes("data/backup/W@5312-1405.dvw") == first);
    // The depth ends at the first dash after the at sign, so the added "-2" does not disturb it.
    EXPECT_EQ(transfer.BackupCopyDepth("W@5312-1405-2.dvw"), 5312);

    // A new minute gives a free name, and 9:07 is padded to 0907.
    clock.Set(At(9, 7));
    ASSERT_EQ(transfer.AutoBackupWellFiles("Auto", false), 1);
    EXPECT_TRUE(temp.Exists("data/backup/W@5312-0907.dvw"));
    const std::string journal = Journal(); // drilling mode journals in capitals
    EXPECT_NE(journal.find("OPEN AUTO BACKUP AUTO AT  5313"), std::string::npos);
    EXPECT_NE(journal.find("CLOSE AUTO BACKUP INSERT AT  5313"), std::string::npos);
}

TEST_F(AutoBackup, PendingEditsAndViewingModeMakeNoCopy)
{
    edits.editorOpen = true;
    EXPECT_EQ(transfer.AutoBackupWellFiles("Auto", false), 0);
    EXPECT_NE(Journal().find("BACK UP FAILED  EDITS ACTIVE AUTO AT  5313"), std::string::npos);
    EXPECT_FALSE(transfer.backupBusy);

    // With the editor closed, viewing mode alone is left to refuse the copy.
    edits.editorOpen = false;
    SetDrillingMode(false);
    EXPECT_EQ(transfer.AutoBackupWellFiles("Auto", false), 0);
    EXPECT_TRUE(Backups().empty());
}

TEST_F(AutoBackup, ALetterWhoseVolumeIsGoneSendsTheCopyToTheLocalFolder)
{
    sys::FakeClock clock(At(14, 5));
    (void)sys::CreateFolders(temp.File("stick"));
    ASSERT_TRUE(sys::MapDriveFolder('E', temp.File("stick")));
    // The folder behind F: is never created, so the letter is mapped but its volume counts as
    // gone.
    ASSERT_TRUE(sys::MapDriveFolder('F', temp.File("unplugged")));
    EXPECT_GE(transfer.ListLogicalDrives(), 2);
    EXPECT_EQ(transfer.driveList.front(), "C:\\");
    EXPECT_TRUE(transfer::ListedDrive(transfer.driveList, "e:\\"));
    EXPECT_FALSE(transfer::ListedDrive(transfer.driveList, "F:\\"));

    // With true the copy goes to the chosen drive, into a folder named for the well; with false it
    // goes to the local backup folder whatever drive is chosen.
    transfer.secondCopyFolder = "E:\\";
    ASSERT_EQ(transfer.AutoBackupWellFiles("Auto", true), 1);
    EXPECT_TRUE(temp.Exists("stick/W/W@5312-1405.dvw"));
    EXPECT_EQ(transfer.secondCopyFolder, "E:\\");
    ASSERT_EQ(transfer.AutoBackupWellFiles("Insert", false), 1);
    EXPECT_TRUE(temp.Exists("data/backup/W@5312-1405.dvw")) << "edits back up locally";
    EXPECT_EQ(transfer.secondCopyFolder, "E:\\") << "and keep the chosen drive";

    // The fallback lands in the local folder, where the Insert backup already took W@5312-1405,
    // hence the "-2". The choice itself is also reset to C:, unlike after the local backup above.
    transfer.secondCopyFolder = "F:\\";
    ASSERT_EQ(transfer.AutoBackupWellFiles("Auto", true), 1);
    EXPECT_TRUE(temp.Exists("data/backup/W@5312-1405-2.dvw"));
    EXPECT_EQ(transfer.secondCopyFolder, "C:\\");

    EXPECT_EQ(transfer.CopyDriveTestFile("E:\\"), 1);
    EXPECT_FALSE(temp.Exists("stick/drivetest.cfg")) << "the test copy goes again";
    EXPECT_EQ(transfer.CopyDriveTestFile("F:\\"), 0);
}

TEST_F(AutoBackup, PruningKeepsTheThirtyDeepestCopySetsWhole)
{
    // This makes 31 sets of five files, at depths 4000 to 4300 in steps of 10: one more than
    // pruning keeps.
    for (int i = 0; i < 31; ++i) {
        const std::string stem = "data/backup/W@" + std::to_string(4000 + 10 * i) + "-1200";
        for (const char* extension : {".dvw", ".dvx", ".mem", ".hxt", ".fit"})
            temp.WriteBytes(stem + extension, "x");
    }
    // Another well's copy, shallower than the rest, must be neither counted nor removed.
    temp.Touch({"data/backup/Other@1000-1200.dvw"});
    // The shallowest set is as deep as the well, so it stays although the answer is 1.
    store.currentDepth = 4000;
    EXPECT_EQ(transfer.PruneBackupCopies(false), 1);
    EXPECT_TRUE(temp.Exists("data/backup/W@4000-1200.dvw")) << "not shallower than the well";

    // Now 4000 lies above the well's depth, so that set goes with its companions and 4010 to 4300
    // remain.
    store.currentDepth = 5313;
    EXPECT_EQ(transfer.PruneBackupCopies(false), 1);
    for (const char* extension : {".dvw", ".dvx", ".mem", ".hxt", ".fit"}) {
        EXPECT_FALSE(temp.Exists(std::string("data/backup/W@4000-1200") + extension));
        EXPECT_TRUE(temp.Exists(std::string("data/backup/W@4010-1200") + extension));
        EXPECT_TRUE(temp.Exists(std::string("data/backup/W@4300-1200") + extension));
    }
    EXPECT_TRUE(temp.Exists("data/backup/Other@1000-1200.dvw"));
    EXPECT_EQ(transfer.PruneBackupCopies(false), 0) << "30 copies stay";
}

} // namespace
