/*
 * Checks how a start of the program decides which wells to open, and what else it sets up, by
 * running it on a temporary data folder. A test first lays out the start-up file, the exit marker,
 * the wells and the process-wide ProcessCommandLine().path, because SetUpWindow() and the steps
 * after it act on them. Then it either looks at the plan PlanStartupOpenings() returns, without
 * opening anything, or lets Initialize() carry the start through. Refusals and questions are read
 * back from the recorded message boxes and file dialogs. Two windows alive at once stand for two
 * running copies, of which the one set up earlier is the first copy.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include "support/window/ShellFixture.h"
#include "app/shell/StartupOpenings.h"
#include "platform/sys/FileSearch.h"
#include "platform/sys/Clock.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/FileWrite.h"
#include "platform/ui/TimerHost.h"
#include "support/wells/WellBuilder.h"

namespace {

using Startup = ShellFixture;

constexpr const char* kCloseCopiesText =
    "Please Close all copies of Drevano before opening the dv_ file";

// The first line names the last well without a folder; the plan gives it back inside the data
// folder, so LAST.dvw becomes DataFile("LAST.dvw").
constexpr const char* kStartupText = "LAST.dvw\nLeft=10\nTop=10\nWidth=800\nHeight=600\nEnd=988\n";

// Appends rather than replaces, so a second call on the same path would add to the earlier text. A
// failed assertion here leaves only this helper: the test is marked failed but runs on.
void WriteFile(const std::string& path, std::string_view text)
{
    ASSERT_TRUE(sys::AppendToFile(path, text));
}

// The one dialog comes from making the plan itself. openCommand must then stay false, or the user
// would be asked a second time for the same start.
TEST_F(Startup, WithNoStartupFileAndNoWellTheOpenDialogRunsOnce)
{
    auto window = SetUpWindow();
    const StartupOpenings plan = window->PlanStartupOpenings();
    EXPECT_EQ(fileDialogs_.FileRequests().size(), 1u);
    EXPECT_TRUE(plan.commandLineWell.empty());
    EXPECT_TRUE(plan.lastWell.empty());
    EXPECT_FALSE(plan.openCommand) << "the reading of the start-up file has asked already";
}

// A newcomer's first start: the start script has put the demo well into the data folder and
// names it; no start-up file and no exit marker are there yet.
TEST_F(Startup, AFirstStartOpensTheCommandLineWellWithoutAsking)
{
    const std::string demo = DataFile("DEMO.dvw");
    temp_.WriteRecords<RECORD>("program/DEMO.dvw", WellBuilder(1000, 1400).Records());
    ProcessCommandLine().path = demo;

    auto window = SetUpWindow();
    window->Initialize();

    EXPECT_TRUE(fileDialogs_.FileRequests().empty()) << "no Open dialog";
    EXPECT_TRUE(boxes_.Boxes().empty());
    EXPECT_EQ(window->dvwPath, demo);
    EXPECT_TRUE(window->wellFileOpen);
    EXPECT_FALSE(window->reopenLast) << "a first start is no crash";
    EXPECT_FALSE(window->drillingMode);
}

// A file of another kind named on the command line (a zip a user double-clicked) is refused
// with the reason File > Open gives, before the sample well stands in.
TEST_F(Startup, ACommandLineFileThatIsNoWellIsRefusedWithTheReason)
{
    const std::string zip = StartFile("Pozo Norte.zip");
    // Four leading bytes are enough to make the content something other than a well; the explicit
    // length keeps the string to those bytes.
    WriteFile(zip, std::string("PK\x03\x04", 4));
    ProcessCommandLine().path = zip;

    auto window = SetUpWindow();
    window->Initialize();

    ASSERT_EQ(boxes_.Boxes().size(), 1u);
    EXPECT_EQ(boxes_.Boxes()[0].text, "This file is not a Drevano file or is corrupted.");
    EXPECT_EQ(boxes_.Boxes()[0].caption, zip);
    EXPECT_TRUE(window->wellFileOpen) << "the sample well stands in";
    EXPECT_NE(window->dvwPath, zip);
    EXPECT_TRUE(ProcessCommandLine().path.empty());
}

// A privileged user follows every shared well: the last well gone from its shared folder, the
// newest well written there opens in its place; anyone else is told the well was not found.
TEST_F(Startup, APrivilegedUsersLastWellGoneOpensTheNewestWellOfItsFolder)
{
    (void)sys::CreateFolders(temp_.File("shared"));
    WriteFile(temp_.File("shared/OLD.dvw"), "old");
    WriteFile(temp_.File("shared/NEW.dvw"), "new");
    // The first entry is the access time, which UTIME_OMIT leaves alone; the second sets the
    // modification time to 1000000 seconds, under twelve days after the epoch. Without it both
    // files would be moments apart and "newest" could hang on the file system's clock resolution.
    const timespec older[2] = {{0, UTIME_OMIT}, {1000000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, temp_.File("shared/OLD.dvw").c_str(), older, 0), 0);
    WriteFile(DataFile("startup.ini"), temp_.File("shared/GONE.dvw") +
                                           "\nLeft=10\nTop=10\nWidth=800\nHeight=600\nEnd=988\n");

    // Both passes use the same files, and GONE.dvw is never written, so the list of privileged
    // users alone makes the difference. The boxes are cleared so that the count belongs to one
    // pass.
    for (const bool privileged : {true, false}) {
        boxes_.Clear();
        auto window = SetUpWindow();
        window->transfer.liveWells.privilegedUsers.clear();
        if (privileged)
            window->transfer.liveWells.privilegedUsers.push_back(window->userName);
        const StartupOpenings plan = window->PlanStartupOpenings();
        if (privileged) {
            EXPECT_EQ(plan.lastWell, temp_.File("shared/NEW.dvw"));
            EXPECT_TRUE(boxes_.Boxes().empty());
        } else {
            ASSERT_EQ(boxes_.Boxes().size(), 1u);
            EXPECT_EQ(boxes_.Boxes()[0].caption, "File Not Found");
        }
    }
}

// Both wells are planned, each in its own field, so the reopened well does not displace the one
// the user named.
TEST_F(Startup, AfterACrashTheLastWellIsReopenedBesideTheCommandLineWell)
{
    // An empty file will do, since the test stops at the plan and no well is read.
    WriteFile(DataFile("LAST.dvw"), "");
    WriteFile(DataFile("startup.ini"), kStartupText);
    ProcessCommandLine().path = StartFile("GIVEN.dvw");

    auto window = SetUpWindow(); // no exit marker: the last run did not close normally
    const StartupOpenings plan = window->PlanStartupOpenings();
    EXPECT_TRUE(window->reopenLast);
    EXPECT_EQ(plan.commandLineWell, StartFile("GIVEN.dvw"));
    EXPECT_EQ(plan.lastWell, DataFile("LAST.dvw"));
    EXPECT_FALSE(plan.openCommand);
}

// A new installation has no exit marker either, just like a crashed run, so a missing marker alone
// must not set reopenLast. Removing the whole data folder before the window is set up makes that
// case.
TEST_F(Startup, ANewInstallationIsNotTakenForACrash)
{
    ASSERT_TRUE(sys::RemoveFolder(DataFile("")));
    ProcessCommandLine().path = StartFile("GIVEN.dvw");

    auto window = SetUpWindow();
    const StartupOpenings plan = window->PlanStartupOpenings();
    EXPECT_FALSE(window->reopenLast);
    EXPECT_EQ(plan.commandLineWell, StartFile("GIVEN.dvw"));
    EXPECT_FALSE(plan.openCommand);
}

// LAST.dvw exists and the start-up file names it, as in the crash test; the marker alone keeps it
// out of the plan. The marker has to be gone afterwards, or a crash of this run would look like a
// normal close at the next start.
TEST_F(Startup, AfterANormalCloseOnlyTheCommandLineWellOpensAndTheMarkerIsConsumed)
{
    WriteFile(DataFile("LAST.dvw"), "");
    WriteFile(DataFile("startup.ini"), kStartupText);
    WriteFile(DataFile("DV_Exit.txt"), "Drevano Exit\n\r");
    ProcessCommandLine().path = StartFile("GIVEN.dvw");

    auto window = SetUpWindow();
    const StartupOpenings plan = window->PlanStartupOpenings();
    EXPECT_FALSE(window->reopenLast);
    EXPECT_EQ(plan.commandLineWell, StartFile("GIVEN.dvw"));
    EXPECT_TRUE(plan.lastWell.empty());
    EXPECT_FALSE(sys::Exists(DataFile("DV_Exit.txt")));
}

TEST_F(Startup, ASecondCopyRefusesAnArchiveAndLeavesTheMarkerToTheFirst)
{
    // Kept alive to the end of the test: once it is destroyed, the next window would be a first
    // copy again.
    auto first = SetUpWindow();
    ASSERT_TRUE(first->firstCopy);
    // Written after the first window is set up, so if it were missing at the end, the second copy
    // would have taken it.
    WriteFile(DataFile("DV_Exit.txt"), "Drevano Exit\n\r");
    const std::string archive = StartFile("WELL.dv_");
    ProcessCommandLine().path = archive;

    auto second = SetUpWindow();
    EXPECT_FALSE(second->firstCopy);
    const StartupOpenings plan = second->PlanStartupOpenings();
    ASSERT_EQ(boxes_.Boxes().size(), 1u);
    EXPECT_EQ(boxes_.Boxes()[0].text, kCloseCopiesText);
    EXPECT_EQ(boxes_.Boxes()[0].caption, archive);
    EXPECT_TRUE(plan.commandLineWell.empty());
    EXPECT_TRUE(ProcessCommandLine().path.empty());
    EXPECT_FALSE(second->reopenLast);
    EXPECT_TRUE(sys::Exists(DataFile("DV_Exit.txt"))) << "only the first copy consumes the marker";
}

// A save of the recent list or the start-up file killed mid-way leaves its temporary file in the
// data folder; the next start clears it, but no file a save may be writing now.
TEST_F(Startup, TheFirstCopyClearsTheDataFoldersAbandonedTemporaryFiles)
{
    const timespec old[2] = {{1000000000, 0}, {1000000000, 0}};
    // A temporary name is a dot, the name of the file being saved, a tilde and six characters.
    for (const char* name : {".recent.lst~Ab12Cd", ".startup.ini~zz9ZZ9", ".default.cfg~Qw3Er4"}) {
        WriteFile(DataFile(name), "half a save");
        ASSERT_EQ(::utimensat(AT_FDCWD, DataFile(name).c_str(), old, 0), 0);
    }
    // Has the same form of name as the files above but a fresh modification time, so age is what
    // must spare it.
    WriteFile(DataFile(".recent.lst~Young1"), "a save under way now");
    WriteFile(DataFile("recent.lst"), "C:\\wells\\kept.dvw\n");

    // Setting up the window is enough to clear the folder; neither the plan nor Initialize() is
    // asked for here.
    auto first = SetUpWindow();
    ASSERT_TRUE(first->firstCopy);
    for (const char* gone : {".recent.lst~Ab12Cd", ".startup.ini~zz9ZZ9", ".default.cfg~Qw3Er4"})
        EXPECT_FALSE(sys::Exists(DataFile(gone))) << gone;
    EXPECT_TRUE(sys::Exists(DataFile(".recent.lst~Young1")));
    EXPECT_TRUE(sys::Exists(DataFile("recent.lst")));

    // A second copy leaves the data folder to the first, which may be saving there.
    WriteFile(DataFile(".recent.lst~Ab12Cd"), "the first copy's save");
    // Made old again, so that age cannot be what saves it: it stays because the window set up next
    // is not the first copy.
    ASSERT_EQ(::utimensat(AT_FDCWD, DataFile(".recent.lst~Ab12Cd").c_str(), old, 0), 0);
    auto second = SetUpWindow();
    EXPECT_FALSE(second->firstCopy);
    EXPECT_TRUE(sys::Exists(DataFile(".recent.lst~Ab12Cd")));
}

// The inner block destroys the first window before the next is set up. Were it still alive, the
// next would be a second copy, as in the tests above.
TEST_F(Startup, ALockLeftByAnEndedCopyDoesNotMakeTheNextOneASecondCopy)
{
    { auto ended = SetUpWindow(); }
    auto next = SetUpWindow();
    EXPECT_TRUE(next->firstCopy);
}

TEST_F(Startup, AWellOnTheDesktopIsRefusedInAWellSiteInstallation)
{
    // The test writes no such file, so the refusal has to come from the path and not from the
    // content.
    const std::string desktopWell = temp_.File("Desktop/well.dvw");
    ProcessCommandLine().path = desktopWell;
    auto window = SetUpWindow();
    ASSERT_FALSE(window->officeInstallation);
    const StartupOpenings plan = window->PlanStartupOpenings();
    ASSERT_EQ(boxes_.Boxes().size(), 1u);
    // The expected sentence is 51 characters long, so only the start of the message is compared
    // and text after it may change freely.
    EXPECT_EQ(boxes_.Boxes()[0].text.substr(0, 51),
              "FILES ON THE DESKTOP CAN NOT BE OPENDED BY DREVANO.");
    EXPECT_EQ(boxes_.Boxes()[0].caption, desktopWell);
    EXPECT_TRUE(plan.commandLineWell.empty());
    EXPECT_EQ(fileDialogs_.FileRequests().size(), 1u) << "the user is asked for a well instead";
    EXPECT_FALSE(plan.openCommand);
}

// The path is held twice, in the process-wide command line and in the window's commandLinePath.
// Both must be empty after the opening, so that neither can lead to opening the well again.
TEST_F(Startup, TheCommandLineWellIsOpenedOncePerProcess)
{
    ProcessCommandLine().path = StartFile("GIVEN.dvw");
    WriteFile(DataFile("DV_Exit.txt"), "Drevano Exit\n\r");
    auto window = SetUpWindow();
    window->Initialize();
    EXPECT_EQ(ProcessCommandLine().openCount, 1);
    EXPECT_TRUE(ProcessCommandLine().path.empty());
    EXPECT_TRUE(window->commandLinePath.empty());
}

TEST_F(Startup, InitializeStartsHousekeepingAndMakesTheWorkingFolders)
{
    auto window = SetUpWindow();
    // These paths are already set before Initialize() runs, and they end in a slash so that a file
    // name can be added directly.
    EXPECT_EQ(window->dataFolder, DataFile(""));
    EXPECT_EQ(window->chartFolder, DataFile("chart/"));
    EXPECT_EQ(window->documentsFolder, temp_.File("docs/Drevano/"));
    EXPECT_EQ(window->wellFolder, StartFile(""));
    EXPECT_EQ(window->Initialize(), 1);

    EXPECT_TRUE(window->timers->IsRunning(5));
    for (const char* folder : {"DELETED", "VIEWS", "WITS", "HELP", "chart", "gas", "sendfile",
                               "mudloglas", "bitmaps", "archives", "backup"})
        EXPECT_TRUE(sys::IsFolder(DataFile(folder))) << folder;
    // Initialize() makes the data folder current, so relative file names resolve there from then
    // on.
    EXPECT_EQ(sys::CurrentFolder(), DataFile(""));
    EXPECT_EQ(window->witsFolder, DataFile("WITS/")) << "the folder made, as it is spelled";
}

TEST_F(Startup, LiveWellShareFoldersAreNamedForTheInstallation)
{
    auto window = SetUpWindow();
    (void)sys::CreateFolders(DataFile("DROPBOX"));
    // Set before CreateFolders(), which builds the folder names from them: ACME and 7, padded to
    // three digits, give ACME007, and the chart folder adds _chart to that.
    window->liveWellSharing = true;
    window->installationNumber = 7;
    window->companyCode = "ACME";
    window->CreateFolders();
    EXPECT_EQ(window->shareSendFolder, DataFile("DROPBOX/ACME007/"));
    EXPECT_EQ(window->shareChartFolder, DataFile("DROPBOX/ACME007_chart/"));
    EXPECT_TRUE(sys::IsFolder(DataFile("DROPBOX/ACME007/Bitmaps")));
    EXPECT_TRUE(sys::IsFolder(DataFile("DROPBOX/ACME007_chart")));
}

TEST_F(Startup, TheDeveloperSwitchIsARegistrySettingAndIsOffByDefault)
{
    WriteFile(DataFile("devmode.txt"), "");
    // This window lasts only for the one statement, so the next one is set up afresh and sees the
    // registry file written in between.
    EXPECT_FALSE(SetUpWindow()->developerSwitch) << "a file does not switch it on";

    WriteFile(temp_.File("config/registry.ini"), "[SOFTWARE\\DREVANO\\SITE]\nDEVELOPER SWITCH=1\n");
    auto window = SetUpWindow();
    EXPECT_TRUE(window->developerSwitch);
    window->wellFileOpen = true; // the journal records only while a well is open
    window->Initialize();
    const auto journal = sys::ReadWholeFile(DataFile("startup.txt"));
    ASSERT_TRUE(journal.has_value());
    EXPECT_NE(journal->find("Developer switch on"), std::string::npos);
}

} // namespace

namespace {

TEST_F(Startup, TheLoginLogRecordsWhoOpenedAndClosedTheWell)
{
    auto window = SetUpWindow();
    window->userName = "mudlogger";
    window->dvwPath = "/wells/A.dvw";
    // Year 2026, month 3, day 9, hour 7 and minute 5 come out as "7:05 ,  3/9/2026": the minute is
    // padded to two digits, the hour, month and day are not. The 0 after the month does not appear
    // in the line.
    sys::FakeClock clock({2026, 3, 0, 9, 7, 5, 0, 0});
    // The argument says whether the well is being closed: false writes "opened", true writes
    // "closed". The second call adds its line below the first, so the log keeps both.
    EXPECT_EQ(window->WriteUserLoginLine(false), 1);
    EXPECT_EQ(window->WriteUserLoginLine(true), 1);
    EXPECT_EQ(sys::ReadWholeFile(temp_.File("docs/Drevano/userlogin.txt")).value_or(""),
              " mudlogger opened /wells/A.dvw  at  7:05 ,  3/9/2026\n"
              " mudlogger closed /wells/A.dvw  at  7:05 ,  3/9/2026\n");
}

} // namespace
