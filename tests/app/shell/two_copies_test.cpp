// Two users' copies of the program on one shared data folder (each with a home and settings of
// its own): what the start of one does to the other's work, wells and start-up.
#include <filesystem>
#include <optional>
#include <string>

#include "platform/sys/FileOps.h"
#include "platform/sys/FileWrite.h"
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

    // The start-up file of the shared data folder names the well, and the last run there
    // closed normally.
    void RememberWell(const std::string& base) const
    {
        temp_.WriteBytes("program/startup.ini",
                         DataFile(base + ".dvw") + "\nLeft=10\nTop=10\nWidth=1000\nHeight=800\n");
        temp_.WriteBytes("program/DV_Exit.txt", "Drevano Exit\n\r");
    }

    // The well the last opening in the shared data folder put first in its recent list.
    bool LastOpened(const std::string& base) const
    {
        const std::string list = sys::ReadWholeFile(DataFile("recent.lst")).value_or("");
        return list.rfind(DataFile(base + ".dvw") + "\n", 0) == 0;
    }

    OtherUsersCopy other_{temp_, DataFile("")};
};

// The other user's program starts while this one's backup has its copies written aside: its
// start leaves them, and the backup is put in place whole.
TEST_F(TwoCopies, AnotherUsersStartLeavesTheBackupUnderWayHere)
{
    auto window = StartedWindow();
    ASSERT_EQ(window->OpenWell(DataFile("W.dvw")), 1);
    RememberWell("X");
    ui::ScriptedDialogHost dialogs;
    dialogs.Script([](ui::Dialog& d) { d.Press(ui::IDOK); });

    const auto copiesWrittenAside = [&] {
        for (const auto& entry : std::filesystem::directory_iterator(DataFile("backup")))
            if (std::filesystem::exists(entry.path() / "W.dvw"))
                return true;
        return false;
    };
    const std::optional<std::string> backedUp = HeldBeforeRename(
        copiesWrittenAside, [&] { return std::to_string(window->transfer.BackupWell(false)); },
        [&] {
            EXPECT_TRUE(other_.Start({}, [&] { return LastOpened("X"); }));
            other_.Kill();
        });

    ASSERT_TRUE(backedUp);
    EXPECT_EQ(*backedUp, "1");
    EXPECT_TRUE(temp_.ReadBytes("program/backup/W.dvw") == temp_.ReadBytes("program/W.dvw"));
}

} // namespace
