// The Backup command: the dialog's drive, the copy or the verified zip, the dated day files, a
// damaged record file that never replaces the last good copy, and a set never left mixed.
#include <filesystem>

#include "PackageFixture.h"
#include "platform/sys/Clock.h"
#include "platform/ui/StandardIds.h"
#include "support/files/ChildRun.h"
#include "support/files/DiskOfItsOwn.h"
#include "support/files/Noise.h"
#include "support/window/ComboChoice.h"
#include "transfer/backup/BackupDlg.h"
#include "transfer/backup/BackupSets.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/settings/WELLSETTINGS.h"

namespace {

class BackupCommand : public PackageFixture {
protected:
    BackupCommand() : clock({2026, 3, 4, 5, 14, 5, 0, 0})
    {
        MakeWell(1000, 3000);
        temp.Touch({"data/W.dvx", "data/W.hdr", "data/W.mem"});
        temp.WriteBytes("data/chart/W@3-05-26.cht", "the day's gas chart");
        (void)sys::CreateFolders(temp.File("stick"));
        (void)sys::MapDriveFolder('E', temp.File("stick"));
        WriteSettings("E:\\");
        peers.lastBackupDepth = 2000;
    }

    void WriteSettings(const char* drive) const
    {
        WELLSETTINGS settings;
        SetFixedText(settings.backupDrive, drive);
        temp.WriteBytes("data/W.cfg", BytesOf(settings));
    }

    // The dialog as the user leaves it: the stored drive chosen, Compress as asked, Backup.
    void PressBackup(bool compress)
    {
        dialogs.Script([compress](ui::Dialog& d) {
            EXPECT_TRUE(d.IsChecked(BackupDlg::kCreatePackage));
            EXPECT_FALSE(d.IsEnabled(BackupDlg::kCreatePackage));
            EXPECT_EQ(d.GetText(BackupDlg::kLastBackupDepth), "2000");
            d.Check(BackupDlg::kCompress, compress);
            d.Press(ui::IDOK);
        });
    }

    bool Shown(const std::string& caption) const
    {
        for (const auto& box : boxes.Boxes())
            if (box.caption == caption)
                return true;
        return false;
    }

    sys::FakeClock clock;
};

TEST_F(BackupCommand, ACompressBackupIsAVerifiedZipWithTheDatedChartAndThePackageOnTheDrive)
{
    SetSiteProfile(2); // keeps Compress enabled and checks "Backup Gas Charts"
    PressBackup(true);
    ASSERT_EQ(transfer.BackupWell(false), 1);
    const std::string zip = temp.File("stick/W/W.zip");
    EXPECT_TRUE(PassesUnzipTest(zip));
    EXPECT_EQ(ZipEntries(zip),
              (std::vector<std::string>{"W.cfg", "W.dvw", "W.dvx", "W.hdr", "W.mem"}));
    EXPECT_EQ(peers.lastBackupDepth, 3000);
    EXPECT_EQ(transfer.secondCopyFolder, "E:\\");

    const std::string chart = temp.File("stick/W/W@3-05-26.ch_");
    EXPECT_TRUE(PassesUnzipTest(chart));
    EXPECT_EQ(ZipEntries(chart), std::vector<std::string>{"W@3-05-26.cht"});
    EXPECT_TRUE(Shown("\"" + temp.File("data/chart/W@3-05-26.cht") + "\""));
    EXPECT_TRUE(PassesUnzipTest(temp.File("stick/W.DV_"))) << "the well package on the drive";
}

// The day files of both charts go into the set from the folders their writers keep them in:
// the WITS day files from the WITS folder the start-up makes.
TEST_F(BackupCommand, TheWitsAndGasChartDayFilesAreBothInTheSet)
{
    SetSiteProfile(2);
    WELLSETTINGS settings;
    SetFixedText(settings.backupDrive, "E:\\");
    settings.witsLinkOn = 1;
    temp.WriteBytes("data/W.cfg", BytesOf(settings));
    // The WITS folder spelled as the start-up makes it.
    std::filesystem::rename(temp.File("data/wits"), temp.File("data/WITS"));
    temp.WriteBytes("data/WITS/W@3-05-26.wit", "the day's WITS samples");
    dialogs.Script([](ui::Dialog& d) {
        d.Check(BackupDlg::kCompress, true);
        d.Check(BackupDlg::kGasCharts, true);
        d.Check(BackupDlg::kWitsCharts, true);
        d.Press(ui::IDOK);
    });

    ASSERT_EQ(transfer.BackupWell(false), 1);

    const std::string wits = temp.File("stick/W/W@3-05-26.wi_");
    EXPECT_TRUE(PassesUnzipTest(wits));
    EXPECT_EQ(ZipEntries(wits), std::vector<std::string>{"W@3-05-26.wit"});
    const std::string chart = temp.File("stick/W/W@3-05-26.ch_");
    EXPECT_TRUE(PassesUnzipTest(chart));
    EXPECT_EQ(ZipEntries(chart), std::vector<std::string>{"W@3-05-26.cht"});
    EXPECT_TRUE(Shown("\"" + temp.File("data/WITS/W@3-05-26.wit") + "\""));
    EXPECT_FALSE(Shown("Wits file compression failed"));
}

// A well kept outside the data folder: the gas chart writes its day files beside the well, and
// the backup takes them from there.
TEST_F(BackupCommand, AWellOutsideTheDataFolderHasItsGasChartDayFileInTheSet)
{
    SetSiteProfile(2); // keeps Compress enabled and checks "Backup Gas Charts"
    (void)sys::CreateFolders(temp.File("field/chart"));
    WellBuilder(1000, 3000).Write(temp, "field/W");
    temp.WriteBytes("field/W.cfg", temp.ReadBytes("data/W.cfg"));
    temp.WriteBytes("field/chart/W@3-05-26.cht", "the day's gas chart of the field well");
    store.wellFolder = temp.File("field/");
    store.dvwPath = store.wellFolder + "W.dvw";
    store.dvxPath = store.wellFolder + "W.dvx";
    PressBackup(true);

    ASSERT_EQ(transfer.BackupWell(false), 1);

    const std::string chart = temp.File("stick/W/W@3-05-26.ch_");
    EXPECT_TRUE(PassesUnzipTest(chart));
    EXPECT_EQ(ZipEntries(chart), std::vector<std::string>{"W@3-05-26.cht"});
    EXPECT_TRUE(Shown("\"" + temp.File("field/chart/W@3-05-26.cht") + "\""));
    EXPECT_FALSE(Shown("\"" + temp.File("data/chart/W@3-05-26.cht") + "\""));
}

TEST_F(BackupCommand, AFailedArchiveIsToldAndTheLastBackupDepthStays)
{
    SetSiteProfile(2);
    ASSERT_TRUE(sys::CreateFolders(temp.File("stick/W/W.zip")));
    PressBackup(true);
    EXPECT_EQ(transfer.BackupWell(false), 0);
    EXPECT_TRUE(Shown("Zip failed"));
    EXPECT_EQ(peers.lastBackupDepth, 2000);
}

TEST_F(BackupCommand, ALocalCopyWarnsChecksItsSizeAndMovesTheLastBackupDepth)
{
    WriteSettings("C:\\");
    PressBackup(false);
    ASSERT_EQ(transfer.BackupWell(false), 1);
    EXPECT_TRUE(temp.ReadBytes("data/backup/W.dvw") == temp.ReadBytes("data/W.dvw"));
    EXPECT_TRUE(Shown("Information"));
    EXPECT_TRUE(Shown("Back up Success"));
    EXPECT_EQ(peers.lastBackupDepth, 3000);
    EXPECT_FALSE(sys::FileSize(temp.File("data/sendfile/W.DV_"))) << "no package on the local disk";
}

TEST_F(BackupCommand, ARecordFileWithAMissingStepKeepsTheLastGoodCopyAndIsRepaired)
{
    WriteSettings("C:\\");
    PressBackup(false);
    ASSERT_EQ(transfer.BackupWell(false), 1);
    const std::string good = temp.ReadBytes("data/backup/W.dvw");
    std::vector<RECORD> records = temp.ReadRecords<RECORD>("data/W.dvw");
    records.erase(records.begin() + 10);
    temp.WriteRecords<RECORD>("data/W.dvw", records);
    const std::string damaged = temp.ReadBytes("data/W.dvw");
    boxes.Clear();
    peers.lastBackupDepth = 2000;
    PressBackup(false);
    EXPECT_EQ(transfer.BackupWell(false), 0);
    EXPECT_TRUE(temp.ReadBytes("data/backup/W.dvw") == good) << "the last good copy is kept";
    EXPECT_TRUE(Shown("Backup"));
    EXPECT_NE(temp.ReadBytes("data/W.dvw"), damaged) << "repaired";
    EXPECT_EQ(peers.lastBackupDepth, 2000);
}

// Killed while the new set is written: the set of the last backup stays whole, and the next
// start removes what the killed one wrote.
TEST_F(BackupCommand, ABackupKilledMidWayLeavesTheLastSetWhole)
{
    WriteSettings("C:\\");
    PressBackup(false);
    ASSERT_EQ(transfer.BackupWell(false), 1);
    const std::string dvw = temp.ReadBytes("data/backup/W.dvw");
    const std::string dvx = temp.ReadBytes("data/backup/W.dvx");
    std::vector<RECORD> records = temp.ReadRecords<RECORD>("data/W.dvw");
    records.back().totalGas = 99;
    temp.WriteRecords<RECORD>("data/W.dvw", records);
    temp.WriteBytes("data/W.dvx", std::string(2 << 20, 'x'));

    peers.lastBackupDepth = 2000;
    PressBackup(false);
    ASSERT_TRUE(KilledMidWrite(1 << 20, [&] { (void)transfer.BackupWell(false); }));

    EXPECT_TRUE(temp.ReadBytes("data/backup/W.dvw") == dvw);
    EXPECT_TRUE(temp.ReadBytes("data/backup/W.dvx") == dvx);
    AgeFolder(temp.File("data/backup"));
    (void)transfer.SweepInterruptedWork();
    for (const auto& entry : std::filesystem::directory_iterator(temp.File("data/backup")))
        EXPECT_FALSE(entry.path().filename().string().starts_with(".")) << entry.path();
}

// A set that cannot be put in place (a folder stands where one of its files goes) is told as a
// failure, with no success before it, and the last set stays whole for Restore.
TEST_F(BackupCommand, ASetThatCannotBePlacedKeepsTheLastSetAndClaimsNoSuccess)
{
    WriteSettings("C:\\");
    PressBackup(false);
    ASSERT_EQ(transfer.BackupWell(false), 1);
    std::vector<std::string> lastSet;
    ASSERT_TRUE(transfer::DescribedSetFiles(temp.File("data/backup/W.dvw"), lastSet));
    const std::string lastRecords = temp.ReadBytes("data/backup/W.dvw");
    MakeWell(1000, 3010);
    ASSERT_TRUE(sys::CreateFolders(temp.File("data/backup/W.sho")));
    temp.Touch({"data/W.sho", "data/backup/W.sho/in the way"});
    boxes.Clear();
    peers.lastBackupDepth = 2000;

    PressBackup(false);
    EXPECT_EQ(transfer.BackupWell(false), 0);

    EXPECT_FALSE(Shown("Back up Success"));
    ASSERT_TRUE(Shown("Backup"));
    EXPECT_NE(boxes.Boxes().back().text.find("the last one is kept"), std::string::npos);
    EXPECT_NE(boxes.Boxes().back().text.find("W.sho"), std::string::npos)
        << boxes.Boxes().back().text;
    EXPECT_EQ(peers.lastBackupDepth, 2000);
    std::vector<std::string> kept;
    EXPECT_TRUE(transfer::DescribedSetFiles(temp.File("data/backup/W.dvw"), kept));
    EXPECT_EQ(kept, lastSet);
    EXPECT_TRUE(temp.ReadBytes("data/backup/W.dvw") == lastRecords);
    EXPECT_FALSE(temp.Exists("data/backup/.W.set-placing"));
}

// A disk that refuses the writes: the settings the dialog stores and the copies of the backup
// each say which file failed and the system's own reason.
TEST_F(BackupCommand, FailedWritesNameTheFileAndTheSystemsReason)
{
    if (!DisksCanBeMounted())
        GTEST_SKIP() << "no disk of its own can be mounted here";
    WriteSettings("C:\\");
    struct Case {
        DiskState state;
        const char* reason;
    };
    for (const Case& c : {Case{DiskState::Full, "No space left on device"},
                          Case{DiskState::WriteProtected, "Read-only file system"}}) {
        SCOPED_TRACE(c.reason);
        boxes.Clear();
        PressBackup(false);
        const std::optional<std::string> shown = RunOnDisk(temp.File("data"), c.state, [&] {
            std::string texts = std::to_string(transfer.BackupWell(false));
            for (const auto& box : boxes.Boxes())
                texts += "\n[" + box.caption + "] " + box.text;
            return texts;
        });
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->front(), '0') << *shown;
        // The settings' box, then the backup's: the copy, or the folder it goes into.
        const std::string cfg = temp.File("data/W.cfg");
        const std::size_t settings = shown->find("[" + cfg + "] save error\n");
        EXPECT_NE(settings, std::string::npos) << *shown;
        EXPECT_NE(shown->find(cfg + ": " + c.reason, settings), std::string::npos) << *shown;
        const std::size_t backup = shown->find("\n[", settings + 1);
        ASSERT_NE(backup, std::string::npos) << *shown;
        const std::string told = shown->substr(backup);
        EXPECT_NE(told.find(temp.File("data/backup/")), std::string::npos) << told;
        EXPECT_NE(told.find(std::string(": ") + c.reason), std::string::npos) << told;
        EXPECT_EQ(shown->find("Access Denied"), std::string::npos) << *shown;
    }
}

// A nearly full drive takes the record file but not the grown per-foot file: the backup fails
// naming that file and the system's reason, claims no success, and the last set stays whole.
TEST_F(BackupCommand, ACompanionTheDriveCannotTakeFailsTheBackupAndKeepsTheLastSet)
{
    if (!DisksCanBeMounted())
        GTEST_SKIP() << "no disk of its own can be mounted here";
    WriteSettings("C:\\");
    PressBackup(false);
    ASSERT_EQ(transfer.BackupWell(false), 1);
    std::vector<std::string> lastSet;
    ASSERT_TRUE(transfer::DescribedSetFiles(temp.File("data/backup/W.dvw"), lastSet));
    const std::string lastDvx = temp.ReadBytes("data/backup/W.dvx");
    MakeWell(1000, 3010);
    temp.WriteBytes("data/W.dvx", Noise(2 << 20));
    boxes.Clear();
    peers.lastBackupDepth = 2000;

    PressBackup(false);
    const auto room = *sys::FileSize(temp.File("data/W.dvw")) + (256 << 10);
    const std::optional<std::string> seen = RunOnDiskWithRoom(temp.File("data"), room, [&] {
        std::string texts = "answer " + std::to_string(transfer.BackupWell(false));
        for (const auto& box : boxes.Boxes())
            texts += "\n[" + box.caption + "] " + box.text;
        std::vector<std::string> kept;
        const bool whole = transfer::DescribedSetFiles(temp.File("data/backup/W.dvw"), kept) &&
                           kept == lastSet && temp.ReadBytes("data/backup/W.dvx") == lastDvx;
        texts += whole ? "\nlast set whole" : "\nlast set lost";
        for (const auto& entry : std::filesystem::directory_iterator(temp.File("data/backup")))
            if (entry.path().filename().string().starts_with("."))
                texts += "\nleft behind " + entry.path().string();
        return texts;
    });

    ASSERT_TRUE(seen);
    EXPECT_TRUE(seen->starts_with("answer 0")) << *seen;
    EXPECT_EQ(seen->find("Back up Success"), std::string::npos) << *seen;
    EXPECT_NE(seen->find("W.dvx: No space left on device"), std::string::npos) << *seen;
    EXPECT_NE(seen->find("\nlast set whole"), std::string::npos) << *seen;
    EXPECT_EQ(seen->find("left behind"), std::string::npos) << *seen;
    EXPECT_EQ(peers.lastBackupDepth, 2000);
}

TEST_F(BackupCommand, CancelBacksNothingUp)
{
    dialogs.Script([](ui::Dialog& d) { d.Press(ui::IDCANCEL); });
    EXPECT_EQ(transfer.BackupWell(false), 0);
    EXPECT_FALSE(temp.Exists("stick/W"));
}

// The drives are named by the folders the copies really go to: the warning about the local disk
// and the drive list show the data folder's backup folder and the volume's folder, and the
// letter the settings keep still follows the choice.
TEST_F(BackupCommand, TheWarningAndTheDriveListNameTheFoldersTheCopiesGoTo)
{
    WriteSettings("C:\\");
    const std::string localFolder = temp.File("data") + "/backup/";
    std::vector<std::string> listed;
    dialogs.Script([&](ui::Dialog& d) {
        for (int i = 0; i < d.GetCount(BackupDlg::kDriveList); ++i)
            listed.push_back(d.GetString(BackupDlg::kDriveList, i));
        ChooseComboEntry(d, BackupDlg::kDriveList, 1);
        d.Press(ui::IDOK);
    });

    ASSERT_EQ(transfer.BackupWell(false), 1);

    ASSERT_FALSE(boxes.Boxes().empty());
    const std::string& warning = boxes.Boxes()[0].text;
    EXPECT_NE(warning.find("Back Ups to " + localFolder + " WILL NOT"), std::string::npos)
        << warning;
    EXPECT_EQ(warning.find("C:"), std::string::npos) << warning;
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0], localFolder);
    EXPECT_EQ(listed[1], temp.File("stick") + "/  (E:\\)");
    EXPECT_EQ(transfer.secondCopyFolder, "E:\\");
    EXPECT_TRUE(temp.Exists("stick/W/W.dvw"));
}

} // namespace
