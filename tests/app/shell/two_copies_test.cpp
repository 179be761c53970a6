// Two users' copies of the program on one shared data folder (each with a home and settings of
// its own): what the start of one does to the other's work, wells and start-up.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/archive/Extract.h"
#include "common/CommandIds.h"
#include "common/MainMenuIds.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/FileWrite.h"
#include "platform/sys/RegistryFile.h"
#include "platform/sys/WellLock.h"
#include "platform/ui/StandardIds.h"
#include "platform/ui/dialogs/Dialog.h"
#include "support/files/ChildRun.h"
#include "support/hosts/ui/ScriptedDialogHost.h"
#include "support/programs/OtherUsersCopy.h"
#include "support/wells/WellBuilder.h"
#include "support/window/ShellFixture.h"

namespace {

class TwoCopies : public ShellFixture {
protected:
    TwoCopies()
    {
        for (const char* base : {"W", "X"})
            WellBuilder(1000, 1200).Write(temp_, std::string("program/") + base);
    }

    // This user's copy, set up on the shared data folder as the program's start sets it up.
    std::unique_ptr<LogWindow> StartedWindow()
    {
        auto window = SetUpWindow();
        window->CreateFolders();
        window->wellFolder = DataFile("");
        return window;
    }

    // The start-up file of the shared data folder names the well, as the last close there wrote
    // it.
    void RememberWell(const std::string& base) const
    {
        temp_.WriteBytes("program/startup.ini",
                         DataFile(base + ".dvw") + "\nLeft=10\nTop=10\nWidth=1000\nHeight=800\n");
    }

    // Answers true once an opening of the well, after those journalled so far, is journalled
    // in the shared data folder: the start of a copy journals its opening after its sweep.
    std::function<bool()> OpeningJournalled(const std::string& base) const
    {
        const auto openings = [this, line = "Open " + DataFile(base + ".dvw") + " "] {
            const std::string journal = sys::ReadWholeFile(DataFile("startup.txt")).value_or("");
            std::size_t count = 0;
            for (std::size_t at = journal.find(line); at != std::string::npos;
                 at = journal.find(line, at + 1))
                ++count;
            return count;
        };
        return [openings, before = openings()] { return openings() > before; };
    }

    // Answers true once the other user's copy holds the well, as its lock file says.
    std::function<bool()> OtherCopyHolds(const std::string& base) const
    {
        return [this, lock = sys::WellLock::LockPathOf(DataFile(base + ".dvw"))] {
            return sys::ReadWholeFile(lock).value_or("").find(
                       "(process " + std::to_string(other_.Pid()) + ")") != std::string::npos;
        };
    }

    // This user's copy started as main starts it, with a well named on its command line or none.
    std::unique_ptr<LogWindow> StartThisCopy(const std::string& commandLine = {})
    {
        ProcessCommandLine().path = commandLine;
        auto window = SetUpWindow();
        window->Initialize();
        return window;
    }

    OtherUsersCopy other_{temp_, DataFile("")};
};

// The other user's program starts while this one's backup has its copies written aside, and
// again while it puts its set in place: its start leaves them (and asks nothing about them), and
// the backup is put in place whole.
TEST_F(TwoCopies, AnotherUsersStartLeavesTheBackupUnderWayHere)
{
    const auto copiesWrittenAside = [&] {
        for (const auto& entry : std::filesystem::directory_iterator(DataFile("backup")))
            if (std::filesystem::exists(entry.path() / "W.dvw"))
                return true;
        return false;
    };
    const auto setBeingPlaced = [&] { return sys::IsFolder(DataFile("backup/.W.set-placing")); };
    struct Step {
        const char* name;
        std::function<bool()> reached;
    };
    for (const Step& step : {Step{"copies written aside", copiesWrittenAside},
                             Step{"set being placed", setBeingPlaced}}) {
        SCOPED_TRACE(step.name);
        std::filesystem::remove_all(DataFile("backup"));
        auto window = StartedWindow();
        ASSERT_EQ(window->OpenWell(DataFile("W.dvw")), 1);
        RememberWell("X");
        ui::ScriptedDialogHost dialogs;
        dialogs.Script([](ui::Dialog& d) { d.Press(ui::IDOK); });

        const std::optional<std::string> backedUp = HeldBeforeRename(
            step.reached,
            [&] { return std::to_string(window->transfer.BackupWell(false)); },
            [&] {
                EXPECT_TRUE(other_.Start({}, OpeningJournalled("X")));
                other_.Kill();
            });

        ASSERT_TRUE(backedUp);
        EXPECT_EQ(*backedUp, "1");
        EXPECT_EQ(temp_.ReadBytes("program/download.txt").find("not put in place"),
                  std::string::npos)
            << "the other start logs no refusal of work it has no part in";
        EXPECT_TRUE(temp_.ReadBytes("program/backup/W.dvw") == temp_.ReadBytes("program/W.dvw"));
    }
}

// The other user's program starts while this one puts a package's files in place: its start
// neither finishes nor undoes the placing, nor tells of it, and the package goes in whole.
TEST_F(TwoCopies, AnotherUsersStartLeavesAPackageOpeningUnderWayHere)
{
    (void)sys::CreateFolders(temp_.File("package"));
    WellBuilder(1000, 1400).Write(temp_, "package/W");
    temp_.WriteBytes("package/W.sho", "package's shows");
    const std::string archive = temp_.File("W.dv_");
    ASSERT_TRUE(archive::CreateArchive(archive, {temp_.File("package/W.dvw"),
                                                 temp_.File("package/W.sho")}));
    auto window = StartedWindow();
    RememberWell("X");
    const auto committed = [&] {
        return sys::ReadWholeFile(DataFile(".W.unpack")).value_or("").find("\nplacing ") !=
               std::string::npos;
    };

    const std::optional<std::string> unpacked = HeldBeforeRename(
        committed,
        [&] {
            boxes_.Answer(ui::IDYES); // "Replace them?"
            return std::to_string(window->UnpackWellArchive(archive, "W"));
        },
        [&] {
            EXPECT_TRUE(other_.Start({}, OpeningJournalled("X")));
            other_.Kill();
        });

    ASSERT_TRUE(unpacked);
    EXPECT_EQ(*unpacked, "1");
    EXPECT_TRUE(temp_.ReadBytes("program/W.dvw") == temp_.ReadBytes("package/W.dvw"));
    EXPECT_EQ(temp_.ReadBytes("program/W.sho"), "package's shows");
    EXPECT_FALSE(temp_.Exists("program/.W.unpack"));
    EXPECT_FALSE(temp_.Exists("program/download.txt"))
        << "the other start logs nothing of work it has no part in";
}

// The other user's copy holds W, which the shared start-up file names, and consumed what an
// earlier version left of a shared exit marker: this copy, which closed normally, opens the well
// named on its command line and that one alone.
TEST_F(TwoCopies, AWellNamedOnTheCommandLineIsTheOneThatOpens)
{
    RememberWell("W");
    temp_.WriteBytes("program/DV_Exit.txt", "Drevano Exit\n\r");
    ASSERT_TRUE(other_.Start({DataFile("W.dvw")}, OtherCopyHolds("W")));
    temp_.WriteBytes("config/DV_Exit.txt", "Drevano Exit\n\r");

    auto window = StartThisCopy(DataFile("X.dvw"));

    EXPECT_EQ(window->dvwPath, DataFile("X.dvw"));
    EXPECT_FALSE(window->wellLock.HeldElsewhere());
    EXPECT_FALSE(window->drillingMode);
}

// Started on the shared start-up file's well, which the other user's copy holds, this copy
// opens it read-only; after File > Open of another well it stays out of drilling mode, whether
// its own last run closed normally or not, until the logger chooses Drilling.
TEST_F(TwoCopies, ACopyRefusedDrillingStaysOutOfItOnTheNextWell)
{
    ASSERT_TRUE(other_.Start({DataFile("W.dvw")}, OtherCopyHolds("W")));
    for (const bool closedNormally : {true, false}) {
        SCOPED_TRACE(closedNormally ? "closed normally" : "crashed");
        RememberWell("W");
        (void)sys::DeleteFile(ConfigFile("DV_Exit.txt"));
        if (closedNormally)
            temp_.WriteBytes("config/DV_Exit.txt", "Drevano Exit\n\r");

        auto window = StartThisCopy();
        ASSERT_EQ(window->dvwPath, DataFile("W.dvw"));
        EXPECT_TRUE(window->wellLock.HeldElsewhere());
        EXPECT_FALSE(window->drillingMode);
        fileDialogs_.AnswerFile(DataFile("X.dvw"));
        window->EvCommand(kCmFileOpen);

        EXPECT_EQ(window->dvwPath, DataFile("X.dvw"));
        EXPECT_FALSE(window->wellLock.HeldElsewhere());
        EXPECT_FALSE(window->drillingMode);
        EXPECT_NE(window->menuResource, kDrillingMenuId);
        window->drillingMode = false;
        EXPECT_TRUE(window->CanClose());
    }
}

// This user's first start on the data folder another user's copy shares (and left, closing
// normally, with its well in the start-up file) is no crash: it opens that well as the start-up
// file says and starts no drilling on it.
TEST_F(TwoCopies, AUsersFirstStartOnASharedDataFolderIsNoCrash)
{
    RememberWell("W");
    (void)sys::DeleteFile(ConfigFile("running.lock"));

    auto window = StartThisCopy();

    EXPECT_FALSE(window->reopenLast);
    EXPECT_EQ(window->dvwPath, DataFile("W.dvw"));
    EXPECT_FALSE(window->drillingMode);
}

// An office follows the rig's well in the share it synchronises: the office, another user's
// program on a data folder of its own, only views the well and holds no lock of it, so the
// rig's Update Now into the share goes through while the office looks.
TEST_F(TwoCopies, AnOfficeViewingTheSharedWellNeverRefusesTheRigsUpdate)
{
    const std::string share = temp_.File("share/DROPBOX/RigAlpha-1/");
    (void)sys::CreateFolders(share);
    const std::string followed = WellBuilder(1000, 1200).Write(temp_, "share/DROPBOX/RigAlpha-1/W");
    OtherUsersCopy office(temp_, temp_.File("office-data/"), "office");
    const sys::RegistryFile officeRegistry(office.ConfigFile("registry.ini"));
    (void)officeRegistry.SetInt("SOFTWARE\\DREVANO\\SITE", "SITE PROFILE", 23);
    (void)officeRegistry.SetInt("SOFTWARE\\DREVANO\\SITE", "OFFICE INSTALLATION", 1);
    ASSERT_TRUE(office.Start({followed}, [&] {
        const std::string recent = temp_.File("office-data/recent.lst");
        return sys::ReadWholeFile(recent).value_or("").find(followed) != std::string::npos;
    }));

    auto rig = StartedWindow();
    WellBuilder(1000, 1400).Write(temp_, "program/W");
    ASSERT_EQ(rig->OpenWell(DataFile("W.dvw")), 1);
    rig->shareSendFolder = share;
    boxes_.Clear();
    rig->transfer.UpdateLiveFolderNow(false);

    ASSERT_EQ(boxes_.Boxes().size(), 1u);
    EXPECT_EQ(boxes_.Boxes()[0].text, "Files Updated");
    EXPECT_TRUE(temp_.ReadBytes("share/DROPBOX/RigAlpha-1/W.dvw") ==
                temp_.ReadBytes("program/W.dvw"));
    EXPECT_FALSE(sys::Exists(sys::WellLock::LockPathOf(followed)));
}

} // namespace
