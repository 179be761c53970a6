// Restore: the latest automatic copy or a chosen one of the open well, never a shallower one,
// its whole set put back in the well folder.
#include <filesystem>

#include "WindowPackageFixture.h"
#include "platform/sys/Clock.h"
#include "platform/ui/StandardIds.h"
#include "support/files/DiskOfItsOwn.h"
#include "support/files/Noise.h"
#include "transfer/backup/BackupDlg.h"
#include "wellfile/settings/WELLSETTINGS.h"

#include <unistd.h>

namespace {

class Restore : public WindowPackageFixture {
protected:
    Restore()
    {
        MakeWell(1000, 5313);
        for (const char* file : {"data/W.dvx", "data/W.mem", "data/W.hxt", "data/W.topx"})
            temp.WriteBytes(file, std::string(file) + " as backed up");
    }

    // Changes every file of the set after its backup.
    void EditWell()
    {
        for (const char* file : {"data/W.dvx", "data/W.mem", "data/W.hxt", "data/W.topx"})
            temp.WriteBytes(file, "edited later");
        std::vector<RECORD> records = temp.ReadRecords<RECORD>("data/W.dvw");
        records.back().totalGas = 99;
        temp.WriteRecords<RECORD>("data/W.dvw", records);
    }

    // The opening that follows may stamp the record file, so its records are compared by what
    // the later edit changed.
    void ExpectSetRestored() const
    {
        const std::vector<RECORD> records = temp.ReadRecords<RECORD>("data/W.dvw");
        ASSERT_FALSE(records.empty());
        EXPECT_EQ(records.back().depth, 5312);
        EXPECT_EQ(records.back().totalGas, 0.0f) << "the edit after the backup is gone";
        for (const char* file : {"data/W.mem", "data/W.hxt", "data/W.topx"})
            EXPECT_TRUE(temp.ReadBytes(file) == std::string(file) + " as backed up") << file;
        // The opening makes a per-foot file of its own from the text that stands in for it.
        EXPECT_EQ(temp.ReadBytes("data/W.dvx").find("edited later"), std::string::npos);
    }

    bool Shown(const std::string& text) const
    {
        for (const auto& box : boxes.Boxes())
            if (box.text == text)
                return true;
        return false;
    }
};

TEST_F(Restore, TheLatestCopyReopensTheWellWithTheCopysBytes)
{
    sys::FakeClock clock({2026, 3, 4, 5, 14, 5, 0, 0});
    ASSERT_EQ(window.transfer.AutoBackupWellFiles("Auto", false), 1);
    EditWell();
    window.drillingMode = false;
    boxes.Answer(ui::IDOK);
    window.transfer.CmRestore();
    ExpectSetRestored();
    EXPECT_EQ(window.dvwPath, temp.File("data/W.dvw"));
    EXPECT_EQ(window.currentDepth, 5312);
}

TEST_F(Restore, AChosenCopyOfTheWellPutsTheWholeSetBack)
{
    sys::FakeClock clock({2026, 3, 4, 5, 14, 5, 0, 0});
    ASSERT_EQ(window.transfer.AutoBackupWellFiles("Auto", false), 1);
    window.lastWellCopyPath.clear(); // the list stays reachable without an automatic backup
    EditWell();
    window.drillingMode = false;
    fileDialogs.AnswerFile(temp.File("data/backup/W@5312-1405.dvw"));
    window.transfer.CmRestore();
    ExpectSetRestored();
    EXPECT_TRUE(Shown("You need to close, then reopen Drevano to complete the restore process"));
}

TEST_F(Restore, AShallowerCopyOrACopyOfAnotherWellIsRefused)
{
    temp.Touch({"data/backup/W@5000-1200.dvw", "data/backup/Other@5312-1200.dvw"});
    const std::string well = temp.ReadBytes("data/W.dvw");
    fileDialogs.AnswerFile(temp.File("data/backup/W@5000-1200.dvw"));
    window.transfer.CmRestore();
    EXPECT_TRUE(Shown("Can not restore to sa shallower depth\nUse Options..Correct File Depth to "
                      "truncate file depth"));
    fileDialogs.AnswerFile(temp.File("data/backup/Other@5312-1200.dvw"));
    window.transfer.CmRestore();
    ASSERT_FALSE(boxes.Boxes().empty());
    EXPECT_EQ(boxes.Boxes().back().caption, "Restore Failed");
    EXPECT_TRUE(temp.ReadBytes("data/W.dvw") == well);

    // The latest copy is held to the same rule.
    window.lastWellCopyPath = temp.File("data/backup/W@5000-1200.dvw");
    boxes.Answer(ui::IDOK);
    window.transfer.CmRestore();
    EXPECT_TRUE(Shown("Can not restore to a shallower depth\nUse Options..Correct File Depth to "
                      "truncate file depth"));
    EXPECT_TRUE(temp.ReadBytes("data/W.dvw") == well);
}

// A backup killed between moving its files into place left the new record file beside the last
// backup's per-foot file: Restore refuses the set and names the file that does not belong.
TEST_F(Restore, AMixedBackupSetIsRefusedNamingTheFileThatDisagrees)
{
    temp.WriteBytes("data/W.cfg", BytesOf(WELLSETTINGS{}));
    const auto backUp = [this] {
        dialogs.Script([](ui::Dialog& d) {
            d.Check(BackupDlg::kCompress, false);
            d.Press(ui::IDOK);
        });
        ASSERT_EQ(window.transfer.BackupWell(false), 1);
    };
    backUp();
    const std::string earlierDvx = temp.ReadBytes("data/backup/W.dvx");
    EditWell();
    backUp();
    temp.WriteBytes("data/backup/W.dvx", earlierDvx);
    temp.WriteBytes("data/W.topx", "edited after both backups");
    const std::string well = temp.ReadBytes("data/W.dvw");
    window.lastWellCopyPath.clear();
    boxes.Clear();

    fileDialogs.AnswerFile(temp.File("data/backup/W.dvw"));
    window.transfer.CmRestore();

    ASSERT_FALSE(boxes.Boxes().empty());
    EXPECT_EQ(boxes.Boxes().back().caption, "Restore Failed");
    EXPECT_NE(boxes.Boxes().back().text.find(temp.File("data/backup/W.dvx")), std::string::npos)
        << boxes.Boxes().back().text;
    EXPECT_TRUE(temp.ReadBytes("data/W.dvw") == well);
    EXPECT_EQ(temp.ReadBytes("data/W.topx"), "edited after both backups");
}

TEST_F(Restore, ALinkInTheBackupFolderIsNotFollowedAndIsNamed)
{
    sys::FakeClock clock({2026, 3, 4, 5, 14, 5, 0, 0});
    ASSERT_EQ(window.transfer.AutoBackupWellFiles("Auto", false), 1);
    window.lastWellCopyPath.clear();
    EditWell();
    window.drillingMode = false;
    (void)sys::CreateFolders(temp.File("elsewhere"));
    temp.WriteBytes("elsewhere/secret.txt", "not a file of this well");
    const std::string link = temp.File("data/backup/W@5312-1405.topx");
    (void)sys::DeleteFile(link);
    ASSERT_EQ(::symlink(temp.File("elsewhere/secret.txt").c_str(), link.c_str()), 0);

    fileDialogs.AnswerFile(temp.File("data/backup/W@5312-1405.dvw"));
    window.transfer.CmRestore();

    EXPECT_EQ(temp.ReadBytes("data/W.topx"), "edited later");
    EXPECT_TRUE(temp.ReadBytes("data/W.mem") == "data/W.mem as backed up");
    EXPECT_TRUE(Shown("Not restored, as they are not plain files:\n" + link));
}

// The well's files may be links to where they are really kept (an absolute link and one
// relative to the well's folder): Restore writes through them, so the links stay and the files
// they lead to take the backup's bytes.
TEST_F(Restore, LinkedWellFilesStayLinksAndWhatTheyLeadToIsRestored)
{
    sys::FakeClock clock({2026, 3, 4, 5, 14, 5, 0, 0});
    // Opened once, as a well at the rig has been: the opening has no repair left to write.
    ASSERT_EQ(window.OpenWell(temp.File("data/W.dvw")), 1);
    window.drillingMode = true;
    ASSERT_EQ(window.transfer.AutoBackupWellFiles("Auto", false), 1);
    window.lastWellCopyPath.clear();
    EditWell();
    window.drillingMode = false;
    ASSERT_TRUE(sys::CreateFolders(temp.File("kept")));
    const struct {
        const char* file;
        std::string leadsTo;
    } links[] = {{"W.dvw", temp.File("kept/W.dvw")}, {"W.mem", "../kept/W.mem"}};
    for (const auto& link : links) {
        const std::string path = temp.File(std::string("data/") + link.file);
        ASSERT_TRUE(sys::MoveFile(path, temp.File(std::string("kept/") + link.file)));
        ASSERT_EQ(::symlink(link.leadsTo.c_str(), path.c_str()), 0);
    }

    fileDialogs.AnswerFile(temp.File("data/backup/W@5312-1405.dvw"));
    window.transfer.CmRestore();

    for (const auto& link : links)
        EXPECT_TRUE(std::filesystem::is_symlink(temp.File(std::string("data/") + link.file)))
            << link.file;
    const std::vector<RECORD> records = temp.ReadRecords<RECORD>("kept/W.dvw");
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(records.back().depth, 5312);
    EXPECT_EQ(records.back().totalGas, 0.0f) << "the edit after the backup is gone";
    EXPECT_EQ(temp.ReadBytes("kept/W.mem"), "data/W.mem as backed up");
    EXPECT_EQ(temp.ReadBytes("data/W.hxt"), "data/W.hxt as backed up");
}

// A disk that can hold the restored record file but not the per-foot file: nothing is restored,
// the box names the file and the system's reason, and every file of the well is as it was.
TEST_F(Restore, ARestoreTheDiskCannotHoldLeavesTheWellAsItWas)
{
    if (!DisksCanBeMounted())
        GTEST_SKIP() << "no disk of its own can be mounted here";
    sys::FakeClock clock({2026, 3, 4, 5, 14, 5, 0, 0});
    temp.WriteBytes("data/W.dvx", Noise(2 << 20));
    ASSERT_EQ(window.transfer.AutoBackupWellFiles("Auto", false), 1);
    window.lastWellCopyPath.clear();
    EditWell();
    window.drillingMode = false;
    const auto wellFiles = [this] {
        std::string files;
        for (const std::string& name : sys::ListMatchingNames(temp.File("data/*")))
            if (sys::IsPlainFile(temp.File("data/" + name)) && name != "dvdata.txt")
                files += "\n" + name + " " + *sys::FileDigest(temp.File("data/" + name));
        return files;
    };
    const std::string before = wellFiles();

    fileDialogs.AnswerFile(temp.File("data/backup/W@5312-1405.dvw"));
    const auto room = *sys::FileSize(temp.File("data/W.dvw")) + (256 << 10);
    const std::optional<std::string> seen = RunOnDiskWithRoom(temp.File("data"), room, [&] {
        window.transfer.CmRestore();
        std::string texts = wellFiles() == before ? "well as it was" : "well changed" + wellFiles();
        for (const auto& box : boxes.Boxes())
            texts += "\n[" + box.caption + "] " + box.text;
        return texts;
    });

    ASSERT_TRUE(seen);
    EXPECT_TRUE(seen->starts_with("well as it was")) << *seen << "\nbefore:" << before;
    EXPECT_NE(seen->find("[Restore Failed] " + temp.File("data/W.dvx")), std::string::npos)
        << *seen;
    EXPECT_NE(seen->find("No space left on device"), std::string::npos) << *seen;
}

} // namespace
