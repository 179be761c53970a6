// Two copies of the program on one well, as in an office where two people open it from a shared
// folder: the copy that opens it second is told who has it and writes none of its files.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <csignal>
#include <map>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <functional>
#include <sys/wait.h>
#include <thread>
#include <vector>

#include "common/CommandIds.h"
#include "common/MainMenuIds.h"
#include "curves/custom/CUSTOMDATA.h"
#include "las/import/ImportDlg.h"
#include "las/import/MudlogImport.h"
#include "platform/sys/FileSearch.h"
#include "platform/sys/FileWrite.h"
#include "platform/sys/Paths.h"
#include "platform/sys/Process.h"
#include "platform/sys/User.h"
#include "platform/sys/WellLock.h"
#include "platform/ui/menus/MenuBar.h"
#include "settings/HeaderDlg.h"
#include "settings/HeaderFields.h"
#include "support/files/ChildRun.h"
#include "support/las/MudlogImportFixture.h"
#include "support/programs/ProgramCrash.h"
#include "support/wells/ReceivedPackages.h"
#include "app/shell/NEWFILEPARAMS.h"
#include "support/window/WellOpeningFixture.h"
#include "support/hosts/ui/ScriptedDialogHost.h"
#include "wellfile/settings/WELLHEADER.h"

namespace {

class WellOpenElsewhere : public WellOpeningFixture {
protected:
    WellOpenElsewhere()
    {
        for (const sys::FoundFile& file : sys::FindFiles(DREVANO_DEMO_WELL "/DEMO.*"))
            EXPECT_TRUE(sys::CopyFile(DREVANO_DEMO_WELL "/" + file.name, WellPath(file.name), true));
    }

    ~WellOpenElsewhere() override { EndFirstCopy(); }

    bool StartFirstCopy() { return StartFirstCopyOn(well); }

    // What the command tables run over: the demo well in the data folder, a free well beside
    // it, and a received package "packages/DEMO.DV_" of the given entries.
    void PlaceDemoBesideAFreeWell(const std::vector<PackageEntry>& packageEntries)
    {
        for (const sys::FoundFile& file : sys::FindFiles(DREVANO_DEMO_WELL "/DEMO.*"))
            ASSERT_TRUE(
                sys::CopyFile(DREVANO_DEMO_WELL "/" + file.name, DataFile(file.name), true));
        ASSERT_TRUE(sys::MoveFile(MakeWell("FREE", 1000, 1100), DataFile("FREE.dvw")));
        ASSERT_TRUE(sys::CreateFolders(temp_.File("entries")));
        ASSERT_TRUE(sys::CreateFolders(DataFile("packages")));
        ASSERT_EQ(WriteReceivedPackages(temp_, "program/packages", {{"DEMO.DV_", packageEntries}}),
                  0);
    }

    // The real program started on the well by someone at another machine (its own settings
    // and data folders); answers once it holds the well, as its lock file says, and has opened
    // it, as the recent list its opening ends with says.
    bool StartFirstCopyOn(const std::string& held)
    {
        // A fresh one for each start: no crash of an earlier start is reopened.
        const std::string home = temp_.File("elsewhere" + std::to_string(++firstCopyStarts_));
        std::vector<std::string> command{"env",
                                         "HOME=" + home,
                                         "XDG_CONFIG_HOME=" + home + "/config",
                                         "XDG_DATA_HOME=" + home + "/data",
                                         "QT_QPA_PLATFORM=offscreen",
                                         DREVANO_PROGRAM,
                                         held};
        if (!sys::StartProgram(command, &firstCopy_))
            return false;
        const std::string mark = "(process " + std::to_string(firstCopy_) + ")";
        const std::string recentList = home + "/data/drevano/C/Drevano/recent.lst";
        for (int i = 0; i < 300; ++i) {
            if (sys::ReadWholeFile(sys::WellLock::LockPathOf(held)).value_or("").find(mark) !=
                    std::string::npos &&
                sys::ReadWholeFile(recentList).value_or("").find(held) != std::string::npos)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }

    // The first copy crashes, with no chance to let go of anything.
    void EndFirstCopy() { CrashProgram(firstCopy_); }

    // The program's start on the well named on its command line, each in a process of its own.
    std::unique_ptr<LogWindow> StartSecondCopy()
    {
        ProcessCommandLine().path = well;
        ProcessCommandLine().openCount = 0;
        auto window = OpenWindow();
        window->Initialize();
        return window;
    }

    void SaveHeaderWithCompany(LogWindow& window, const std::string& company)
    {
        dialogs_.Script([company](ui::Dialog& d) {
            d.SetText(header_control::kCompany, company);
            d.Press(HeaderDlg::kSave);
            if (!d.Ended())
                d.Press(ui::IDCANCEL);
        });
        window.EvCommand(kCmHeader);
    }

    std::string HeaderCompany() const
    {
        const std::string bytes = sys::ReadWholeFile(WellPath("DEMO.hdr")).value_or("");
        return bytes.size() == sizeof(WELLHEADER) ? std::string(bytes.c_str()) : "";
    }

    // Every file the pattern matches, with its bytes.
    static std::map<std::string, std::string> FilesMatching(const std::string& pattern)
    {
        std::map<std::string, std::string> files;
        for (const std::string& name : sys::ListMatchingNames(pattern))
            files[name] = sys::ReadWholeFile(sys::JoinPath(sys::FolderOf(pattern), name)).value_or("");
        return files;
    }

    // The first copy may lay its tracks out meanwhile; what stood is as it stood.
    static void ExpectUnchanged(const std::map<std::string, std::string>& before,
                                const std::string& pattern)
    {
        std::map<std::string, std::string> after = FilesMatching(pattern);
        for (const auto& [name, bytes] : before)
            EXPECT_TRUE(after[name] == bytes) << name;
    }

    int32_t StoredViewTop() const
    {
        const std::string bytes = sys::ReadWholeFile(WellPath("DEMO.cfg")).value_or("");
        int32_t top = 0;
        if (bytes.size() >= offsetof(WELLSETTINGS, viewTopDepth) + sizeof top)
            std::memcpy(&top, bytes.data() + offsetof(WELLSETTINGS, viewTopDepth), sizeof top);
        return top;
    }

    // The LAS file an import reads, as the program's reader takes its header.
    std::string LasPath() const { return temp_.File("import.las"); }
    LASHEADER WriteLasFile(const std::string& text)
    {
        temp_.WriteBytes("import.las", text);
        LASHEADER header;
        float bitSize = 0;
        EXPECT_EQ(ReadLasHeader(header, LasPath(), bitSize), 1);
        return header;
    }

    const std::string kGammaLas =
        MudlogLas(1000, 1004, 2, {"GR"}, {{1000, {11}}, {1002, {12}}, {1004, {13}}});
    const std::string well = WellPath("DEMO.dvw");
    ui::ScriptedDialogHost dialogs_;
    pid_t firstCopy_ = 0;
    int firstCopyStarts_ = 0;
};

TEST_F(WellOpenElsewhere, TheSecondCopyIsToldWhoHasTheWellAndWritesNothingOfIt)
{
    ASSERT_TRUE(StartFirstCopy());
    // A save of the first copy under way, older than the second copy's start.
    temp_.WriteBytes("wells/.DEMO.dvw~Ab12Cd", "the first copy's save");
    AgeFolder(temp_.File("wells"));
    const std::string holder = sys::UserName();

    auto second = StartSecondCopy();

    ASSERT_EQ(second->dvwPath, well);
    ASSERT_EQ(boxes_.Boxes().size(), 1u) << boxes_.Boxes().back().caption << ": " << boxes_.Boxes().back().text;
    EXPECT_EQ(boxes_.Boxes()[0].caption, "Well Open Elsewhere");
    const std::string told = boxes_.Boxes()[0].text;
    EXPECT_EQ(told.rfind(well + "\nis open in another copy of Drevano (" + holder + " on ", 0), 0u)
        << told;
    EXPECT_NE(told.find("(process " + std::to_string(firstCopy_) + "))"), std::string::npos)
        << told;
    EXPECT_NE(told.find("read-only"), std::string::npos) << told;
    EXPECT_TRUE(second->windowTitle.ends_with("  (Read Only)")) << second->windowTitle;
    EXPECT_TRUE(sys::Exists(WellPath(".DEMO.dvw~Ab12Cd"))) << "the first copy may be saving";
    // A page drawn lays the custom tracks out from the layout file, which this copy reads only,
    // and makes the default layout when the first copy has not drawn its log yet.
    CUSTOMDATA(*second, second->PageGeometry(), 1).Refresh();
    ::unlink(WellPath("DEMO.grdx").c_str());
    CUSTOMDATA(*second, second->PageGeometry(), 1).Refresh();
    ASSERT_EQ(boxes_.Boxes().size(), 1u) << boxes_.Boxes().back().text;

    // An edit saved here reaches the user as a refused save naming the file and why.
    const std::string companyBefore = HeaderCompany();
    SaveHeaderWithCompany(*second, "Typed In The Second Copy");
    EXPECT_EQ(HeaderCompany(), companyBefore);
    ASSERT_EQ(boxes_.Boxes().size(), 2u);
    EXPECT_EQ(boxes_.Boxes()[1].caption, "Well Open Elsewhere");
    EXPECT_NE(boxes_.Boxes()[1].text.find(WellPath("DEMO.hdr")), std::string::npos)
        << boxes_.Boxes()[1].text;
    EXPECT_NE(boxes_.Boxes()[1].text.find("is open in another copy of Drevano (" + holder),
              std::string::npos)
        << boxes_.Boxes()[1].text;

    // Drilling belongs to the copy that holds the well.
    EXPECT_FALSE(menu_->IsEnabled(kCmDrilling));
    second->EvCommand(kCmDrilling);
    EXPECT_FALSE(second->drillingMode);
    ASSERT_EQ(boxes_.Boxes().size(), 3u);
    EXPECT_NE(boxes_.Boxes()[2].text.find("Drilling can only be enabled in that copy."),
              std::string::npos);

    // Its view is not stored into the well at the close.
    second->windowTopDepth = 4321;
    ASSERT_NE(StoredViewTop(), 4321);
    ASSERT_TRUE(second->CanClose());
    EXPECT_NE(StoredViewTop(), 4321);
    EXPECT_EQ(boxes_.Boxes().size(), 3u) << "the close says nothing more";
}

TEST_F(WellOpenElsewhere, AWellLeftByACrashedCopyOpensForWritingWithoutAWord)
{
    ASSERT_TRUE(StartFirstCopy());
    EndFirstCopy();
    ASSERT_TRUE(sys::Exists(sys::WellLock::LockPathOf(well))) << "the crash left its lock file";

    auto next = StartSecondCopy();

    EXPECT_TRUE(boxes_.Boxes().empty()) << boxes_.Boxes()[0].text;
    EXPECT_FALSE(next->windowTitle.ends_with("(Read Only)"));
    SaveHeaderWithCompany(*next, "Saved After The Crash");
    EXPECT_EQ(HeaderCompany(), "Saved After The Crash");
    EXPECT_TRUE(menu_->IsEnabled(kCmDrilling));

    ASSERT_TRUE(next->CanClose());
    EXPECT_FALSE(sys::Exists(sys::WellLock::LockPathOf(well))) << "an orderly close cleans up";
}

} // namespace

TEST_F(WellOpenElsewhere, ANewWellOverAWellAnotherCopyHoldsIsRefusedAndReplacesNothing)
{
    ASSERT_TRUE(StartFirstCopy());
    const std::string before = sys::ReadWholeFile(well).value_or("");
    const std::string previous = MakeWell("previous", 1000, 1100);
    auto window = OpenWindow();
    ASSERT_EQ(window->OpenWell(previous), 1);
    ASSERT_TRUE(boxes_.Boxes().empty()) << boxes_.Boxes()[0].text;
    NEWFILEPARAMS params{well, 60, 1, 1, false, false};
    WELLSETTINGS templ;

    EXPECT_EQ(window->ArchiveAndCreateWellFile(params, templ), 0);

    ASSERT_EQ(boxes_.Boxes().size(), 1u);
    EXPECT_EQ(boxes_.Boxes()[0].caption, "Well Open Elsewhere");
    EXPECT_EQ(boxes_.Boxes()[0].text.rfind(well + "\nis open in another copy of Drevano (", 0), 0u)
        << boxes_.Boxes()[0].text;
    EXPECT_EQ(sys::ReadWholeFile(well).value_or(""), before);
    EXPECT_EQ(window->dvwPath, previous);
    EXPECT_TRUE(sys::Exists(previous));
    EXPECT_FALSE(window->wellLock.HeldElsewhere());
}

TEST_F(WellOpenElsewhere, APlugBackOntoAWellAnotherCopyHoldsIsRefusedAndChangesNothingOfIt)
{
    ASSERT_TRUE(StartFirstCopy());
    const std::map<std::string, std::string> before = FilesMatching(WellPath("DEMO.*"));
    const std::string previous = MakeWell("previous", 1000, 1100);
    auto window = OpenWindow();
    ASSERT_EQ(window->OpenWell(previous), 1);
    ASSERT_TRUE(boxes_.Boxes().empty()) << boxes_.Boxes()[0].text;
    // Kicked off at the current depth, so no cut is asked about.
    NEWFILEPARAMS params{well, window->currentDepth, 1, 1, false, false};
    WELLSETTINGS templ;

    EXPECT_EQ(window->CreateDerivedWell(params, templ), 0);

    ASSERT_EQ(boxes_.Boxes().size(), 1u) << boxes_.Boxes().back().text;
    EXPECT_EQ(boxes_.Boxes()[0].caption, "Well Open Elsewhere");
    EXPECT_EQ(boxes_.Boxes()[0].text.rfind(well + "\nis open in another copy of Drevano (", 0), 0u)
        << boxes_.Boxes()[0].text;
    ExpectUnchanged(before, WellPath("DEMO.*"));
    EXPECT_EQ(window->dvwPath, previous);
    EXPECT_TRUE(sys::Exists(previous));
    EXPECT_FALSE(window->wellLock.HeldElsewhere());
}

// The office's data folder holds the well another copy has open when the rig's package of it
// arrives: the package waits in the receive folder, and nothing of that copy's well is replaced.
TEST_F(WellOpenElsewhere, AReceivedPackageOfAWellAnotherCopyHoldsWaitsAndReplacesNothingOfIt)
{
    for (const sys::FoundFile& file : sys::FindFiles(DREVANO_DEMO_WELL "/DEMO.*"))
        ASSERT_TRUE(sys::CopyFile(DREVANO_DEMO_WELL "/" + file.name, DataFile(file.name), true));
    const std::string held = DataFile("DEMO.dvw");
    ASSERT_TRUE(StartFirstCopyOn(held));
    const std::map<std::string, std::string> before = FilesMatching(DataFile("DEMO.*"));
    auto window = OpenWindow();
    ASSERT_EQ(window->OpenWell(MakeWell("previous", 1000, 1100)), 1);
    ASSERT_TRUE(boxes_.Boxes().empty()) << boxes_.Boxes()[0].text;
    // The rig's whole well, deeper than the office's copy of it.
    ASSERT_TRUE(sys::CreateFolders(DataFile("receive")));
    ASSERT_TRUE(sys::CreateFolders(temp_.File("entries")));
    ASSERT_EQ(WriteReceivedPackages(temp_, "program/receive",
                                    {{"DEMO.dv_",
                                      {{"DEMO.dvw", WellFileBytes(1000, 9000)},
                                       {"DEMO.hdr", "the rig's header"}}}}),
              0);
    const std::string package = DataFile("receive/DEMO.dv_");
    window->transfer.receiveFolder = DataFile("receive/");

    // Opened by hand, and compared by depth: each refused with a box naming who holds the well.
    EXPECT_EQ(window->transfer.UnzipArchive(package), 0);
    EXPECT_EQ(window->transfer.UnzipIfDeeper(package, {}), -1);
    ASSERT_EQ(boxes_.Boxes().size(), 2u) << boxes_.Boxes().back().text;
    for (const auto& box : boxes_.Boxes()) {
        EXPECT_EQ(box.caption, "Well Open Elsewhere");
        EXPECT_EQ(box.text.rfind(held + "\nis open in another copy of Drevano (", 0), 0u) << box.text;
        EXPECT_NE(box.text.find(package), std::string::npos) << box.text;
    }
    // Taken at the remote monitor's tick, with no one to answer a box: it waits there still.
    window->transfer.remoteMonitorOn = true;
    EXPECT_EQ(window->transfer.ApplyReceivedPackages(), 0);
    EXPECT_EQ(boxes_.Boxes().size(), 2u) << boxes_.Boxes().back().text;

    EXPECT_TRUE(sys::Exists(package));
    EXPECT_FALSE(sys::Exists(DataFile("quarantine/DEMO.dv_")));
    ExpectUnchanged(before, DataFile("DEMO.*"));
    EXPECT_FALSE(window->wellLock.HeldElsewhere());
}

// The copy that only reads the well is asked to restore it, from its latest copy or one from the
// list: the logger is told who holds the well before any question or file dialog, and nothing of
// the well changes; so too once that copy has crashed, as the well stays read-only here until
// it is opened again.
TEST_F(WellOpenElsewhere, ARestoreOfAWellOnlyReadHereIsRefusedBeforeAnyChoice)
{
    ASSERT_TRUE(StartFirstCopy());
    auto second = StartSecondCopy();
    ASSERT_TRUE(second->wellLock.HeldElsewhere());
    ASSERT_EQ(boxes_.Boxes().size(), 1u) << "the read-only notice";
    const int32_t depth = temp_.ReadRecords<RECORD>("wells/DEMO.dvw").back().depth;
    const std::string copy = WellPath("backup/DEMO@" + std::to_string(depth) + "-1405.dvw");
    ASSERT_TRUE(sys::CreateFolders(WellPath("backup")));
    ASSERT_TRUE(sys::CopyFile(well, copy, true));
    ASSERT_TRUE(sys::CopyFile(WellPath("DEMO.mem"), WellPath("backup/DEMO@" +
                                                                 std::to_string(depth) +
                                                                 "-1405.mem"),
                              true));
    const std::map<std::string, std::string> before = FilesMatching(WellPath("DEMO.*"));

    for (const bool crashed : {false, true}) {
        SCOPED_TRACE(crashed ? "after the first copy crashed" : "while the first copy runs");
        if (crashed)
            EndFirstCopy();
        const std::size_t shown = boxes_.Boxes().size();
        second->lastWellCopyPath = copy;
        fileDialogs_.AnswerFile(copy);

        second->EvCommand(kCmRestore);

        ASSERT_EQ(boxes_.Boxes().size(), shown + 1) << boxes_.Boxes().back().text;
        const auto& told = boxes_.Boxes().back();
        EXPECT_EQ(told.caption, "Well Open Elsewhere");
        EXPECT_NE(told.text.find("is open in another copy of Drevano (" + sys::UserName() + " on "),
                  std::string::npos)
            << told.text;
        EXPECT_NE(told.text.find(well), std::string::npos) << told.text;
        EXPECT_NE(told.text.find("Nothing was restored"), std::string::npos) << told.text;
        EXPECT_TRUE(fileDialogs_.FileRequests().empty());
        ExpectUnchanged(before, WellPath("DEMO.*"));
        EXPECT_TRUE(second->wellLock.HeldElsewhere());
    }
    // While the first copy ran, the refusal began as every other one does.
    EXPECT_EQ(boxes_.Boxes()[1].text.rfind(well + "\nis open in another copy of Drevano (", 0), 0u)
        << boxes_.Boxes()[1].text;
}

// Partial record files of the well another copy holds lie in the data folder: they wait there,
// logged and told with who holds the well, and nothing of the well is written. Parts of a free
// well beside them are appended as always.
TEST_F(WellOpenElsewhere, PartialUpdatesOfAWellAnotherCopyHoldsWaitBesideIt)
{
    for (const sys::FoundFile& file : sys::FindFiles(DREVANO_DEMO_WELL "/DEMO.*"))
        ASSERT_TRUE(sys::CopyFile(DREVANO_DEMO_WELL "/" + file.name, DataFile(file.name), true));
    const std::string held = DataFile("DEMO.dvw");
    const int32_t heldEnd = temp_.ReadRecords<RECORD>("program/DEMO.dvw").back().depth;
    const std::string part = WellFileBytes(heldEnd - 10, heldEnd + 20);
    temp_.WriteBytes("program/DEMO.501", part);
    ASSERT_TRUE(sys::MoveFile(MakeWell("FREE", 1000, 1100), DataFile("FREE.dvw")));
    temp_.WriteBytes("program/FREE.501", WellFileBytes(1090, 1200));
    ASSERT_TRUE(StartFirstCopyOn(held));
    const std::map<std::string, std::string> before = FilesMatching(DataFile("DEMO.*"));
    // The message window shows its texts in capitals.
    const auto expectWaiting = [&](const std::string& told, bool capitals) {
        const auto shown = [capitals](std::string text) {
            if (capitals)
                std::transform(text.begin(), text.end(), text.begin(),
                               [](unsigned char c) { return std::toupper(c); });
            return text;
        };
        EXPECT_EQ(told.rfind(shown(held + "\nis open in another copy of Drevano (" +
                                   sys::UserName() + " on "),
                             0),
                  0u)
            << told;
        EXPECT_NE(told.find(shown(DataFile("DEMO.501"))), std::string::npos) << told;
        EXPECT_TRUE(temp_.ReadBytes("program/DEMO.501") == part);
        EXPECT_FALSE(temp_.Exists("program/quarantine/DEMO.501"));
        ExpectUnchanged(before, DataFile("DEMO.*"));
        const std::string log = temp_.ReadBytes("program/download.txt");
        EXPECT_NE(log.find("Append put off for " + DataFile("DEMO.501")), std::string::npos) << log;
    };

    {
        SCOPED_TRACE("taken at the remote monitor's tick by a copy on another well");
        auto window = OpenWindow();
        ASSERT_EQ(window->OpenWell(MakeWell("previous", 1000, 1100)), 1);
        window->transfer.remoteMonitorOn = true;
        EXPECT_EQ(window->transfer.ApplyReceivedPackages(), 0);
        EXPECT_TRUE(boxes_.Boxes().empty()) << "no one is there to answer a box";
        expectWaiting(window->acquisition.messageText, true);
        EXPECT_EQ(temp_.ReadRecords<RECORD>("program/FREE.dvw").back().depth, 1200);
        EXPECT_FALSE(temp_.Exists("program/FREE.501"));
    }
    {
        SCOPED_TRACE("found by the start of a copy on the well itself");
        ProcessCommandLine().path = held;
        auto window = OpenWindow();
        window->Initialize();
        ASSERT_TRUE(window->wellLock.HeldElsewhere());
        ASSERT_EQ(boxes_.Boxes().size(), 2u) << boxes_.Boxes().back().text;
        EXPECT_EQ(boxes_.Boxes()[1].caption, "Well Open Elsewhere");
        expectWaiting(boxes_.Boxes()[1].text, false);
    }
}

namespace {

// Runs the operation in a child killed before each of its renames in turn, each try from what
// `reset` lays out, until a kill leaves what `cutOff` looks for: work stopped part-way, as a
// kill or a power cut stops it. False when no kill did.
bool CutOffWhere(const std::function<void()>& reset, const std::function<void()>& operation,
                 const std::function<bool()>& cutOff)
{
    for (int step = 1;; ++step) {
        reset();
        if (!KilledBeforeRename(step, operation))
            return false;
        if (cutOff())
            return true;
    }
}

} // namespace

// A restore cut off after its commit, and a copy started on its well since: the next start of
// another copy leaves it waiting, nothing of the well or of the staged files touched, and tells
// who holds the well; the start after that copy is gone finishes it. So too for the journal of
// an earlier version, which does not name the well.
TEST_F(WellOpenElsewhere, ARestoreCutOffOfAWellAnotherCopyHoldsWaitsForAStartThatCanWriteIt)
{
    const std::vector<RECORD> records = temp_.ReadRecords<RECORD>("wells/DEMO.dvw");
    const std::string copy =
        WellPath("backup/DEMO@" + std::to_string(records.back().depth) + "-1405.dvw");
    ASSERT_TRUE(sys::CreateFolders(WellPath("backup")));
    ASSERT_TRUE(sys::CopyFile(well, copy, true));
    // The well went on a foot since that copy.
    RECORD drilled = records.back();
    drilled.depth = records.back().depth + 1;
    const std::string edited =
        temp_.ReadBytes("wells/DEMO.dvw") +
        std::string(reinterpret_cast<const char*>(&drilled), sizeof drilled);
    const std::string journal = DataFile(".DEMO.restore");
    const std::string staged = WellPath(".DEMO.dvw.restored");

    for (const bool earlierVersion : {false, true}) {
        SCOPED_TRACE(earlierVersion ? "a journal of an earlier version" : "a journal of this one");
        {
            auto window = OpenWindow();
            temp_.WriteBytes("wells/DEMO.dvw", edited);
            ASSERT_EQ(window->OpenWell(well), 1);
            ASSERT_TRUE(CutOffWhere(
                [&] { temp_.WriteBytes("wells/DEMO.dvw", edited); },
                [&] {
                    fileDialogs_.AnswerFile(copy);
                    window->CmRestore();
                },
                [&] {
                    return sys::ReadWholeFile(journal).value_or("").find("\nplacing ") !=
                           std::string::npos;
                }));
        }
        ASSERT_TRUE(sys::Exists(staged));
        if (earlierVersion)
            ASSERT_TRUE(sys::ReplaceFile(journal, "Drevano restore\nplacing\n" + staged + "\t" +
                                                      well + "\n"));
        const std::string journalBytes = sys::ReadWholeFile(journal).value_or("");
        ASSERT_TRUE(StartFirstCopy());
        const std::map<std::string, std::string> before = FilesMatching(WellPath("DEMO.*"));
        boxes_.Clear();
        {
            auto second = StartSecondCopy();

            ASSERT_GE(boxes_.Boxes().size(), 1u);
            const auto& told = boxes_.Boxes()[0];
            EXPECT_EQ(told.caption, "Restore");
            EXPECT_EQ(told.text.rfind(well + "\nis open in another copy of Drevano (" +
                                          sys::UserName() + " on ",
                                      0),
                      0u)
                << told.text;
            EXPECT_NE(told.text.find("The restore of DEMO waits"), std::string::npos) << told.text;
            EXPECT_EQ(sys::ReadWholeFile(journal).value_or(""), journalBytes);
            EXPECT_TRUE(sys::ReadWholeFile(staged) == sys::ReadWholeFile(copy));
            ExpectUnchanged(before, WellPath("DEMO.*"));
            const std::string log = sys::ReadWholeFile(DataFile("download.txt")).value_or("");
            EXPECT_NE(log.find("Restore put off for " + journal), std::string::npos) << log;
            EXPECT_TRUE(second->wellLock.HeldElsewhere());
        }
        {
            SCOPED_TRACE("a restore of a namesake well of another folder meanwhile");
            const std::string namesake = temp_.File("namesake/DEMO.dvw");
            const std::string namesakeCopy = temp_.File(
                "namesake/backup/DEMO@" + std::to_string(records.back().depth) + "-1405.dvw");
            ASSERT_TRUE(sys::CreateFolders(temp_.File("namesake/backup")));
            for (const sys::FoundFile& file : sys::FindFiles(DREVANO_DEMO_WELL "/DEMO.*"))
                ASSERT_TRUE(sys::CopyFile(DREVANO_DEMO_WELL "/" + file.name,
                                          temp_.File("namesake/" + file.name), true));
            ASSERT_TRUE(sys::CopyFile(namesake, namesakeCopy, true));
            auto window = OpenWindow();
            ASSERT_EQ(window->OpenWell(namesake), 1);
            const std::string namesakeBefore = sys::ReadWholeFile(namesake).value_or("");
            boxes_.Clear();
            window->lastWellCopyPath.clear(); // chosen from the list
            fileDialogs_.AnswerFile(namesakeCopy);

            window->CmRestore();

            ASSERT_FALSE(boxes_.Boxes().empty());
            const auto& told = boxes_.Boxes().back();
            EXPECT_EQ(told.caption, "Restore Failed");
            EXPECT_EQ(told.text.rfind(well + "\nis open in another copy of Drevano (", 0), 0u)
                << told.text;
            EXPECT_NE(told.text.find("Nothing was restored."), std::string::npos) << told.text;
            EXPECT_EQ(sys::ReadWholeFile(journal).value_or(""), journalBytes);
            EXPECT_TRUE(sys::ReadWholeFile(staged) == sys::ReadWholeFile(copy));
            EXPECT_EQ(sys::ReadWholeFile(namesake).value_or(""), namesakeBefore);
        }
        EndFirstCopy();
        boxes_.Clear();

        auto next = StartSecondCopy();

        ASSERT_GE(boxes_.Boxes().size(), 1u);
        EXPECT_EQ(boxes_.Boxes()[0].text,
                  "The restore of DEMO was stopped part-way and has now been finished.");
        // The opening that follows may repair the records: the copy's depth tells it.
        EXPECT_EQ(temp_.ReadRecords<RECORD>("wells/DEMO.dvw").back().depth, records.back().depth);
        EXPECT_FALSE(sys::Exists(journal));
        EXPECT_FALSE(sys::Exists(staged));
        ::unlink(DataFile("download.txt").c_str());
    }
}

// A backup cut off after its set became the one being placed, and a copy started on the well
// since, which may be backing it up itself: another copy's start leaves the set where it is and
// tells who holds the well; the start after that copy is gone puts the set in place.
TEST_F(WellOpenElsewhere, ABackupSetCutOffOfAWellAnotherCopyHoldsWaitsForAStartThatCanWriteIt)
{
    const std::string placing = DataFile("backup/.DEMO.set-placing/");
    {
        auto window = OpenWindow();
        ASSERT_EQ(window->OpenWell(well), 1);
        ASSERT_TRUE(CutOffWhere([&] { std::filesystem::remove_all(DataFile("backup")); },
                                [&] { (void)window->transfer.BackupWell(true); },
                                [&] { return sys::IsFolder(placing); }));
    }
    const std::map<std::string, std::string> waiting = FilesMatching(placing + "*");
    ASSERT_GT(waiting.count("DEMO.dvw"), 0u);
    ASSERT_TRUE(StartFirstCopy());
    boxes_.Clear();

    {
        auto second = StartSecondCopy();

        ASSERT_GE(boxes_.Boxes().size(), 1u);
        const auto& told = boxes_.Boxes()[0];
        EXPECT_EQ(told.caption, "Backup");
        EXPECT_NE(told.text.find(well + "\nis open in another copy of Drevano (" +
                                 sys::UserName() + " on "),
                  std::string::npos)
            << told.text;
        EXPECT_NE(told.text.find("Its backup set waits in " + placing), std::string::npos)
            << told.text;
        EXPECT_TRUE(FilesMatching(placing + "*") == waiting);
        EXPECT_FALSE(sys::Exists(DataFile("backup/DEMO.dvw")));
        const std::string log = sys::ReadWholeFile(DataFile("download.txt")).value_or("");
        EXPECT_NE(log.find("Backup set not put in place"), std::string::npos) << log;
    }

    EndFirstCopy();
    boxes_.Clear();
    auto next = StartSecondCopy();

    for (const auto& box : boxes_.Boxes())
        EXPECT_NE(box.caption, "Backup") << box.text;
    EXPECT_FALSE(sys::Exists(placing));
    EXPECT_TRUE(sys::ReadWholeFile(DataFile("backup/DEMO.dvw")) == waiting.at("DEMO.dvw"));
}

namespace {

// A row of the table below: a command of the second copy that would write, move or remove files
// of the well the first copy holds.
struct WellCommand {
    const char* name;
    std::function<void(LogWindow&)> run;
    // The box that names the holder: the command's own where it tells of more than the lock.
    const char* caption = "Well Open Elsewhere";
};

} // namespace

// Every command that writes, moves or removes a well's files, from a copy on another well of the
// same folder while the first copy holds the well: none changes a byte of it, and each says who
// holds it.
TEST_F(WellOpenElsewhere, NoCommandOfACopyOnAnotherWellChangesTheWellAnotherCopyHolds)
{
    const std::string held = DataFile("DEMO.dvw");
    ASSERT_NO_FATAL_FAILURE(PlaceDemoBesideAFreeWell({{"DEMO.dvw", WellFileBytes(1000, 9000)},
                                                      {"DEMO.hdr", "the package's header"},
                                                      {"DEMO.sho", "the package's shows"}}));
    const std::string package = DataFile("packages/DEMO.DV_");
    ASSERT_TRUE(StartFirstCopyOn(held));
    const std::map<std::string, std::string> before = FilesMatching(DataFile("DEMO.*"));

    const std::vector<WellCommand> commands = {
        {"File > Archive All", [](LogWindow& w) { w.EvCommand(kCmArchiveAll); }},
        {"File > Open of its package, replacing",
         [&](LogWindow& w) {
             boxes_.Answer(ui::IDYES);
             (void)w.OpenFileOrArchive(package);
         }},
        {"File > New over it",
         [&](LogWindow& w) {
             const NEWFILEPARAMS params{held, 60, 1, 1, false, false};
             (void)w.ArchiveAndCreateWellFile(params, WELLSETTINGS{});
         }},
        {"Plug Back onto it",
         [&](LogWindow& w) {
             const NEWFILEPARAMS params{held, w.currentDepth, 1, 1, false, false};
             (void)w.CreateDerivedWell(params, WELLSETTINGS{});
         }},
        {"its received package", [&](LogWindow& w) { (void)w.transfer.UnzipArchive(package); }},
        {"File > Save As onto it",
         [&](LogWindow& w) {
             fileDialogs_.AnswerFile(held);
             w.EvCommand(kCmFileSaveAs);
         }},
        {"File > Change File Name onto it",
         [&](LogWindow& w) {
             fileDialogs_.AnswerFile(held);
             w.EvCommand(kCmChangeFileName);
         }},
        {"an e-log LAS import into its curve file",
         [&](LogWindow& w) {
             const LASHEADER header = WriteLasFile(kGammaLas);
             std::array<int32_t, ImportDlg::kElogSlotCount> columns{};
             columns[0] = 2;
             (void)w.las.ImportLasToCurveFile(LasPath(), DataFile("DEMO.dvc"), header, columns);
             EXPECT_FALSE(sys::Exists(DataFile("DEMO.dvc")));
         }},
    };
    for (const WellCommand& command : commands) {
        SCOPED_TRACE(command.name);
        auto window = OpenWindow();
        ASSERT_EQ(window->OpenWell(DataFile("FREE.dvw")), 1);
        boxes_.Clear();

        command.run(*window);

        ExpectUnchanged(before, DataFile("DEMO.*"));
        EXPECT_FALSE(sys::Exists(DataFile("archives/DEMO/DEMO.DV_")));
        const auto& shown = boxes_.Boxes();
        const auto told = std::find_if(shown.begin(), shown.end(), [](const auto& box) {
            return box.caption == "Well Open Elsewhere";
        });
        ASSERT_NE(told, shown.end()) << (shown.empty() ? "no box" : shown.back().text);
        // Named by the well, or by the file of it that was refused.
        EXPECT_TRUE(told->text.rfind(DataFile("DEMO."), 0) == 0 ||
                    told->text.rfind("cannot write " + DataFile("DEMO."), 0) == 0)
            << told->text;
        EXPECT_NE(told->text.find("is open in another copy of Drevano (" + sys::UserName() +
                                  " on "),
                  std::string::npos)
            << told->text;
        EXPECT_NE(told->text.find("(process " + std::to_string(firstCopy_) + ")"),
                  std::string::npos)
            << told->text;
    }
}

// The same commands from the copy that opened the held well read-only, and its exit: nothing of
// the well is written, and no "save error" is shown for what it was told would not be saved.
TEST_F(WellOpenElsewhere, NoCommandOfTheReadOnlyCopyChangesTheWellOrShowsASaveError)
{
    const std::string held = DataFile("DEMO.dvw");
    ASSERT_NO_FATAL_FAILURE(PlaceDemoBesideAFreeWell({{"DEMO.dvw", WellFileBytes(1000, 9000)}}));
    const std::string latestCopy = DataFile("backup/DEMO@1000-1405.dvw");
    ASSERT_TRUE(sys::CreateFolders(DataFile("backup")));
    ASSERT_TRUE(sys::CopyFile(held, latestCopy, true));
    ASSERT_TRUE(StartFirstCopyOn(held));
    ProcessCommandLine().path = held;
    ProcessCommandLine().openCount = 0;
    auto window = OpenWindow();
    window->Initialize();
    ASSERT_TRUE(window->wellLock.HeldElsewhere());
    // The quick-view bar the first paint shows, whose place is kept in the well's settings.
    window->afterPaint.makeQuickViewBar = true;
    window->RunAfterPaint();
    ASSERT_TRUE(window->quickViewBar);
    const std::map<std::string, std::string> before = FilesMatching(DataFile("DEMO.*"));
    const std::string startup = sys::ReadWholeFile(DataFile("startup.ini")).value_or("");

    const std::vector<WellCommand> commands = {
        {"Header > Save", [&](LogWindow& w) { SaveHeaderWithCompany(w, "Typed Here"); }},
        {"File > New POZO2",
         [&](LogWindow& w) {
             const NEWFILEPARAMS params{DataFile("POZO2.dvw"), 60, 1, 1, false, false};
             (void)w.ArchiveAndCreateWellFile(params, WELLSETTINGS{});
         }},
        {"Plug Back",
         [&](LogWindow& w) {
             const NEWFILEPARAMS params{DataFile("PB1.dvw"), w.currentDepth, 1, 1, false, false};
             (void)w.CreateDerivedWell(params, WELLSETTINGS{});
         }},
        {"its archive", [](LogWindow& w) { (void)w.transfer.ArchiveWell(); }},
        {"File > Adjust File Depth by 10 ft", [](LogWindow& w) { (void)w.AdjustFileDepth(10); }},
        {"File > Archive All", [](LogWindow& w) { w.EvCommand(kCmArchiveAll); }},
        {"File > Open of its package, replacing",
         [&](LogWindow& w) {
             boxes_.Answer(ui::IDYES);
             (void)w.OpenFileOrArchive(DataFile("packages/DEMO.DV_"));
         }},
        {"well settings saved from a dialog",
         [](LogWindow& w) {
             WELLSETTINGS settings;
             ASSERT_TRUE(w.LoadWellSettings(settings));
             settings.viewTopDepth += 100;
             (void)w.SaveWellSettings(settings);
         }},
        {"File > Correct File Depth",
         [](LogWindow& w) { (void)w.CorrectFileDepth(w.currentDepth + 40, false, true); }},
        {"a mud-log LAS import into its records",
         [&](LogWindow& w) {
             const LASHEADER header = WriteLasFile(kGammaLas);
             IMPORTMAP map;
             map.columns[kRopSlot] = 2;
             (void)w.las.ImportLasToDepthRecords(LasPath(), header, map);
         }},
        {"File > Restore from its latest copy",
         [&](LogWindow& w) {
             w.lastWellCopyPath = latestCopy;
             w.CmRestore();
         }},
        {"its backup, putting the set in place",
         [&](LogWindow& w) {
             (void)w.transfer.BackupWell(true);
             EXPECT_FALSE(sys::Exists(DataFile("backup/DEMO.dvw")));
         },
         "Backup"},
    };
    for (const WellCommand& command : commands) {
        SCOPED_TRACE(command.name);
        if (!window->wellLock.HeldElsewhere())
            ASSERT_EQ(window->OpenWell(held), 1);
        boxes_.Clear();

        command.run(*window);

        ExpectUnchanged(before, DataFile("DEMO.*"));
        EXPECT_FALSE(sys::Exists(DataFile("POZO2.dvw")));
        EXPECT_FALSE(sys::Exists(DataFile("archives/DEMO/DEMO.DV_")));
        EXPECT_EQ(sys::ReadWholeFile(DataFile("startup.ini")).value_or(""), startup);
        bool told = false;
        for (const auto& box : boxes_.Boxes()) {
            EXPECT_EQ(box.text.find("save error"), std::string::npos) << box.text;
            told = told || (box.caption == command.caption &&
                            box.text.find("is open in another copy of Drevano (" +
                                          sys::UserName() + " on ") != std::string::npos);
        }
        EXPECT_TRUE(told) << (boxes_.Boxes().empty() ? "no box" : boxes_.Boxes().back().text);
    }

    ASSERT_EQ(window->OpenWell(held), 1);
    window->afterPaint.makeQuickViewBar = true;
    window->RunAfterPaint();
    boxes_.Clear();
    ASSERT_TRUE(window->CanClose());
    ExpectUnchanged(before, DataFile("DEMO.*"));
    EXPECT_TRUE(boxes_.Boxes().empty()) << boxes_.Boxes()[0].caption << ": " << boxes_.Boxes()[0].text;
}

// A lock that cannot be taken (here a folder where the lock file goes) is not taken as the
// well's being free: the start says why, and the well opens read-only.
TEST_F(WellOpenElsewhere, AWellWhoseLockCannotBeTakenOpensReadOnlyAndSaysWhy)
{
    {
        // Opened once where it can be written, as its first opening brings its files up to date.
        auto settled = OpenWindow();
        ASSERT_EQ(settled->OpenWell(well), 1);
    }
    const std::string lockPath = sys::WellLock::LockPathOf(well);
    ASSERT_TRUE(sys::CreateFolders(lockPath));
    const std::string companyBefore = HeaderCompany();
    boxes_.Clear();

    auto window = StartSecondCopy();

    ASSERT_TRUE(window->wellLock.HeldElsewhere())
        << window->dvwPath << " " << sys::IsFolder(lockPath) << " "
        << (boxes_.Boxes().empty() ? "no box" : boxes_.Boxes()[0].text);
    ASSERT_EQ(boxes_.Boxes().size(), 1u) << boxes_.Boxes().back().text;
    EXPECT_EQ(boxes_.Boxes()[0].caption, "Well Not Locked");
    EXPECT_EQ(boxes_.Boxes()[0].text.rfind(well + "\ncould not be locked", 0), 0u)
        << boxes_.Boxes()[0].text;
    EXPECT_NE(boxes_.Boxes()[0].text.find(lockPath), std::string::npos) << boxes_.Boxes()[0].text;
    EXPECT_NE(boxes_.Boxes()[0].text.find("read-only"), std::string::npos);
    EXPECT_TRUE(window->windowTitle.ends_with("  (Read Only)")) << window->windowTitle;
    SaveHeaderWithCompany(*window, "Typed Unlocked");
    EXPECT_EQ(HeaderCompany(), companyBefore);
    EXPECT_FALSE(menu_->IsEnabled(kCmDrilling));

    // No other copy exists to drill in: the refusal names the lock and why it failed.
    boxes_.Clear();
    window->EvCommand(kCmDrilling);
    EXPECT_FALSE(window->drillingMode);
    ASSERT_EQ(boxes_.Boxes().size(), 1u);
    const std::string refused = boxes_.Boxes()[0].text;
    EXPECT_EQ(refused.rfind(well + "\ncould not be locked", 0), 0u) << refused;
    EXPECT_NE(refused.find(lockPath), std::string::npos) << refused;
    EXPECT_NE(refused.find("until the well can be locked"), std::string::npos) << refused;
    EXPECT_EQ(refused.find("that copy"), std::string::npos) << refused;
}

// A start on a well that is not there makes nothing for it.
TEST_F(WellOpenElsewhere, AStartOnAMissingWellMakesNoFolderForIt)
{
    ProcessCommandLine().path = temp_.File("somewhere/NOPE/MISSING.dvw");
    ProcessCommandLine().openCount = 0;
    auto window = OpenWindow();
    window->Initialize();

    EXPECT_FALSE(sys::Exists(temp_.File("somewhere")));
}

// A later copy opens a well its settings say is drilled (the one another copy drills, or another
// left drilling): drilling is refused there, and the menu stays that of a well not drilled.
TEST_F(WellOpenElsewhere, AWellOpenedWhereDrillingIsRefusedKeepsTheMenuOfAWellNotDrilled)
{
    std::vector<WELLSETTINGS> settings = temp_.ReadRecords<WELLSETTINGS>("wells/DEMO.cfg");
    ASSERT_EQ(settings.size(), 1u);
    settings[0].drillingModeOn = 1;
    const std::string free = MakeWell("FREE", 1000, 1100);
    WriteSettings("FREE", settings[0]);
    auto window = OpenWindow();
    window->firstCopy = false; // another copy of this installation runs

    ASSERT_EQ(window->OpenWell(free), 1);

    EXPECT_FALSE(window->drillingMode);
    EXPECT_EQ(window->menuResource, kStandardMenuId);
}
