// The main window's own commands: top jumps, gas as percent, the text windows, the remote
// monitor, the scale buttons, the outline, the tops editor, the About box and the recent wells.
#include <QSysInfo>

#include <regex>
#include <string>

#include "support/window/WellOpeningFixture.h"
#include "common/CommandIds.h"
#include "app/dialogs/AboutDlg.h"
#include "platform/ui/KeyboardState.h"
#include "drilling/Driller.h"
#include "app/acquisition/WindowDrillingServices.h"
#include "las/TextDlg.h"
#include "platform/gfx/Windows1252.h"
#include "platform/sys/Paths.h"
#include "platform/ui/ListBox.h"
#include "support/hosts/ui/ScriptedDialogHost.h"
#include "platform/ui/TimerHost.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/companions/TOPSEX.h"
#include "support/painting/DisplayOptionsChange.h"

namespace {

// Opens a window on a well from 1000 to 3000 ft. The tests call the window's command methods
// directly and then read its fields, the message boxes and the files it writes.
class CommandTest : public WellOpeningFixture {
protected:
    CommandTest() : window(OpenWindow())
    {
        path = MakeWell("cmd", 1000, 3000);
        window->OpenWell(path);
    }

    // Appends a top whose other fields are zero. Its place in window->tops matters, because a jump
    // command finds its top by index.
    void AddTop(int32_t depth)
    {
        TOPSEX top{};
        top.depth = depth;
        SetFixedText(top.menuName, "Top");
        window->tops.push_back(top);
    }

    std::string path;
    std::unique_ptr<LogWindow> window;
};

// The message is null where the jump is expected to succeed, and then no box may appear at all.
struct JumpCase {
    const char* name;
    int32_t topDepth;
    int scaleMode;
    int32_t windowTop;       // -1: the window top does not move
    const char* message;
};

class JumpToTop : public CommandTest, public ::testing::WithParamInterface<JumpCase> {};

TEST_P(JumpToTop, MovesTheWindowTopAboveTheTopOrSaysWhyNot)
{
    const JumpCase c = GetParam();
    AddTop(c.topDepth);
    window->scaleMode = c.scaleMode;
    // 2000 is none of the expected tops, so a window that did not move can be told from one that
    // did.
    window->windowTopDepth = 2000;

    // 18873 is the command id of the first top, the one added above; the next top would have
    // 18874.
    window->CmJumpToTop(18873);

    EXPECT_EQ(window->windowTopDepth, c.windowTop < 0 ? 2000 : c.windowTop);
    if (c.message) {
        ASSERT_EQ(boxes_.Boxes().size(), 1u);
        EXPECT_EQ(boxes_.Boxes()[0].text, c.message);
        EXPECT_EQ(boxes_.Boxes()[0].caption, "Error");
    } else {
        EXPECT_TRUE(boxes_.Boxes().empty());
    }
}

// The window top is placed a margin above the top: 10 ft in mode 1 (1000 gives 990, which may lie
// above the file start) and 50 ft in mode 3 (2500 gives 2450). Both file ends are still valid
// targets, while 998 and 3002, one record step outside, are refused.
INSTANTIATE_TEST_SUITE_P(
    Tops, JumpToTop,
    ::testing::Values(JumpCase{"AtTheFileStart", 1000, 1, 990, nullptr},
                      JumpCase{"AtTheEnd", 3000, 1, 2990, nullptr},
                      JumpCase{"OneInchScale", 2500, 3, 2450, nullptr},
                      JumpCase{"AboveTheFile", 998, 1, -1, "Top depth is less than minimum file depth"},
                      JumpCase{"BelowTheEnd", 3002, 1, -1,
                               "Top depth is greater than maximum file depth"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CommandTest, GasAsPercentNeedsAlternateFormatUnderProfile17)
{
    window->siteProfile = 17;
    ChangeDisplayOptions(*window, [&](paint::DisplayOptions& o) { o.alternateFormat = false; });
    // Starts switched on, so the refusal has to turn the option off and not merely leave it alone.
    window->gasAsPercent = true;
    window->CmGasAsPercent();
    ASSERT_EQ(boxes_.Boxes().size(), 1u);
    EXPECT_EQ(boxes_.Boxes()[0].text, "Ratio Plot Not Available");
    EXPECT_EQ(boxes_.Boxes()[0].caption, "Info");
    EXPECT_FALSE(window->gasAsPercent);

    ChangeDisplayOptions(*window, [&](paint::DisplayOptions& o) { o.alternateFormat = true; });
    window->CmGasAsPercent();
    EXPECT_TRUE(window->gasAsPercent);
    // Still the one box from the refused call: the allowed one shows nothing.
    EXPECT_EQ(boxes_.Boxes().size(), 1u);
}

// Records are 2 ft apart, so a hundred of them from 1000 end at 1000 + 99 * 2 = 1198. A depth of 0
// marks an entry that was not filled.
TEST_F(CommandTest, DataAsTextShowsAHundredRecordsFromTheWindowTop)
{
    window->windowTopDepth = 1000;
    window->CmDataAsText();
    ASSERT_TRUE(window->las.dataTextWindow);
    // This reference points into the text window and is dead once the window is reset below; the
    // later checks go through the pointer again.
    const std::vector<RECORD>& records = window->las.dataTextWindow->records;
    EXPECT_EQ(records[0].depth, 1000);
    EXPECT_EQ(records[99].depth, 1198);
    EXPECT_EQ(records[100].depth, 0);

    // An open text window holds the well: the next text command beeps.
    window->CmDataAsText();
    EXPECT_EQ(boxes_.Beeps(), 1);

    // Closing the window lets the command run again. From 2950 there are 26 records left, since
    // 2950 + 25 * 2 = 3000, so index 26 stays at zero.
    window->las.dataTextWindow.reset();
    window->windowTopDepth = 2950;
    window->CmDataAsText();
    EXPECT_EQ(window->las.dataTextWindow->records[25].depth, 3000);
    EXPECT_EQ(window->las.dataTextWindow->records[26].depth, 0) << "fewer records at the end";
}

TEST_F(CommandTest, ControlDataAsTextOpensTheTextWindowOutsideDrillingMode)
{
    // Lives until the end of the test, so the key is held while the command runs. Outside drilling
    // mode that must not bring up the lag table list.
    const HeldControlKey ctrl;
    window->drillingMode = false;
    window->CmDataAsText();
    EXPECT_FALSE(window->lagTableList);
    EXPECT_EQ(boxes_.Beeps(), 0);
}

// The fixture's well has no elog curves, so the command ends with a message and creates no window.
TEST_F(CommandTest, ElogDataAsTextWithoutCurvesSaysSo)
{
    window->CmElogDataAsText();
    ASSERT_EQ(boxes_.Boxes().size(), 1u);
    EXPECT_EQ(boxes_.Boxes()[0].text, "No curves");
    EXPECT_FALSE(window->las.elogTextWindow);
}

TEST_F(CommandTest, RemoteMonitorInASecondCopyStaysOff)
{
    window->firstCopy = false;
    window->firstPaintPending = false;
    window->CmRemoteMonitor();
    ASSERT_EQ(boxes_.Boxes().size(), 1u);
    EXPECT_EQ(boxes_.Boxes()[0].text,
              "Remote Monitor can only be enabled with the\nfirst instance of Drevano");
    EXPECT_FALSE(window->transfer.remoteMonitorOn);
}

TEST_F(CommandTest, RemoteMonitorInTheFirstCopyRunsAndStops)
{
    window->firstCopy = true;
    // A folder that was never chosen holds this text. Switching the monitor on replaces it with
    // the data folder.
    window->transfer.receiveFolder = "not selected\\";
    window->CmRemoteMonitor();
    EXPECT_TRUE(window->transfer.remoteMonitorOn);
    EXPECT_EQ(window->transfer.receiveFolder, window->dataFolder);
    // The same command switches the monitor off again, without a message either time.
    window->CmRemoteMonitor();
    EXPECT_FALSE(window->transfer.remoteMonitorOn);
    EXPECT_TRUE(boxes_.Boxes().empty());
}

// The mode numbers do not follow the scale: one inch is 3, two inch is 4 and five inch is 1. The
// depth of 3000 in the journal lines is the end of the fixture's well.
TEST_F(CommandTest, ScaleButtonsSetTheModeAndJournal)
{
    window->CmScaleOneInch();
    EXPECT_EQ(window->scaleMode, 3);
    window->CmScaleTwoInch();
    EXPECT_EQ(window->scaleMode, 4);
    window->CmScaleFiveInch();
    EXPECT_EQ(window->scaleMode, 1);
    // Read once after all three commands, so it must hold all three lines. A file that can't be
    // read becomes an empty string, and the searches below then fail with the line they missed.
    const std::string journal = sys::ReadWholeFile(DataFile("dvdata.txt")).value_or("");
    for (const char* line : {"Cm 1 Inch at  3000  ", "Cm 2 Inch at  3000  ", "Cm 5 Inch at  3000  "})
        EXPECT_NE(journal.find(line), std::string::npos) << line;

    // The mode is still 1 from the five-inch command; a one-inch command that got through would
    // make it 3.
    window->descriptionEditorOpen = true;
    window->CmScaleOneInch();
    EXPECT_EQ(window->scaleMode, 1) << "the open description editor keeps its scale";
}

TEST_F(CommandTest, ACommandsJournalLineGivesTheHourAndMinuteItRanAt)
{
    window->CmScaleOneInch();
    const std::string journal = sys::ReadWholeFile(DataFile("dvdata.txt")).value_or("");
    // The hour takes two places, padded with a space, as in " 9" or "12". The pattern alone would
    // also let " 0" and "13" to "19" pass, so the range check below rules those out. std::stoi
    // skips the leading space.
    const std::regex line("Cm 1 Inch at  3000  ([ 1][0-9]):([0-5][0-9])( [AP]M)");
    std::smatch found;
    ASSERT_TRUE(std::regex_search(journal, found, line)) << journal;
    const int hour = std::stoi(found[1].str());
    EXPECT_GE(hour, 1);
    EXPECT_LE(hour, 12);
}

// Starts in mode 3, expects mode 2 while the dialog is up and mode 3 again once the command has
// returned.
TEST_F(CommandTest, OutlineRunsAtTheFiveInchScaleAndRestoresTheMode)
{
    window->scaleMode = 3;
    int scaleInDialog = 0;
    ui::ScriptedDialogHost dialogs;
    dialogs.Script([&](ui::Dialog& d) {
        // Has to be read inside the script step, since the changed mode exists only while the
        // dialog is open. The starting value of 0 makes the check fail if the dialog never ran.
        scaleInDialog = window->scaleMode;
        d.Press(ui::IDOK);
    });
    window->CmOutline();
    EXPECT_EQ(scaleInDialog, 2);
    EXPECT_EQ(window->scaleMode, 3);
}

// A drag on the log under way: these commands beep and open nothing (a dialog opened would find
// no script step).
struct DragRefusalCase {
    const char* name;
    void (LogWindow::*command)();
    bool LogWindow::*drag;
};

class DragRefusal : public CommandTest, public ::testing::WithParamInterface<DragRefusalCase> {};

TEST_P(DragRefusal, TheCommandBeepsAndOpensNothing)
{
    const DragRefusalCase& c = GetParam();
    ui::ScriptedDialogHost dialogs;
    window->drillingMode = true; // the alarms are set up while drilling only
    (*window).*c.drag = true;
    // Kept because the outline command changes the scale while it runs; a refused one must leave
    // it as it was.
    const int scale = window->scaleMode;

    ((*window).*c.command)();

    EXPECT_EQ(boxes_.Beeps(), 1);
    EXPECT_TRUE(dialogs.Captions().empty());
    EXPECT_EQ(window->las.dataTextWindow, nullptr);
    EXPECT_EQ(window->las.elogTextWindow, nullptr);
    EXPECT_EQ(window->scaleMode, scale);
}

// Each row sets a different drag flag, so the six rows cover six kinds of drag across four
// commands.
INSTANTIATE_TEST_SUITE_P(
    Commands, DragRefusal,
    ::testing::Values(
        DragRefusalCase{"OutlineDuringANoteDrag", &LogWindow::CmOutline, &LogWindow::noteDragActive},
        DragRefusalCase{"OutlineDuringTheRubberBand", &LogWindow::CmOutline,
                        &LogWindow::rubberBandActive},
        DragRefusalCase{"AlarmsDuringAMemoDrag", &LogWindow::CmAlarms, &LogWindow::memoDragActive},
        DragRefusalCase{"DataAsTextDuringAReportDrag", &LogWindow::CmDataAsText,
                        &LogWindow::reportDragActive},
        DragRefusalCase{"ElogDataAsTextDuringAMemoBoxDrag", &LogWindow::CmElogDataAsText,
                        &LogWindow::memoBoxDragActive},
        DragRefusalCase{"OutlineDuringAnAccessoryDrag", &LogWindow::CmOutline,
                        &LogWindow::accessoryDragActive}),
    [](const auto& info) { return std::string(info.param.name); });

// Records the live-update copies drilling mode's transfer functions are asked for.
class RecordingServices final : public WindowDrillingServices {
public:
    // Keeps a reference to the test's own list, so the test can read the copies after the window
    // has taken ownership of this object.
    RecordingServices(LogWindow& window, std::vector<std::string>& copies)
        : WindowDrillingServices(window), copies_(copies)
    {
    }
    void CopyToLiveUpdateFolder(Acquisition&, std::string_view extension) override
    {
        // Stores a string of its own, because the view is only sure to be valid during the call.
        copies_.emplace_back(extension);
    }

private:
    std::vector<std::string>& copies_;
};

struct TopsCopyCase {
    const char* name;
    bool drilling;
    bool liveUpdate;
    std::vector<std::string> copies;
};

class TopsLiveUpdate : public CommandTest, public ::testing::WithParamInterface<TopsCopyCase> {};

TEST_P(TopsLiveUpdate, AConfirmedEditSendsTheTopsFileThatHoldsTheEdit)
{
    const TopsCopyCase c = GetParam();
    std::vector<std::string> copies;
    // Replaces the services after the fixture has opened the well, so the list holds only what the
    // edit asks for.
    window->acquisition.services = std::make_unique<RecordingServices>(*window, copies);
    window->drillingMode = c.drilling;
    window->liveUpdateOn = c.liveUpdate;
    ui::ScriptedDialogHost dialogs;
    dialogs.Script([](ui::Dialog& d) { d.Press(ui::IDOK); });

    window->CmEditTops();

    EXPECT_EQ(dialogs.StepsLeft(), 0u);
    // Compares the whole list: one ".topx" entry when a copy is due, and an empty list otherwise.
    // A second copy of the same file would fail as well.
    EXPECT_EQ(copies, c.copies);
}

// Both switches are needed for a copy; either one alone sends nothing.
INSTANTIATE_TEST_SUITE_P(
    Modes, TopsLiveUpdate,
    ::testing::Values(TopsCopyCase{"DrillingWithLiveUpdate", true, true, {".topx"}},
                      TopsCopyCase{"DrillingWithoutLiveUpdate", true, false, {}},
                      TopsCopyCase{"OutsideDrilling", false, true, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CommandTest, AboutShowsTheVersionAndTheSystemsOwnName)
{
    ui::ScriptedDialogHost dialogs;
    std::string version;
    std::string system;
    // The texts are read before OK is pressed, while the dialog still exists.
    dialogs.Script([&](ui::Dialog& d) {
        version = d.GetText(AboutDlg::kVersionStatic);
        system = d.GetText(AboutDlg::kSystemStatic);
        d.Press(ui::IDOK);
    });

    window->CmAbout();

    EXPECT_EQ(dialogs.StepsLeft(), 0u);
    // The version is spelled out here, so a new version number in the dialog needs this line
    // changed too.
    EXPECT_EQ(version, "Drevano Ver 25.1.20b");
    // Without this check the next one would also pass if both names were empty.
    EXPECT_FALSE(system.empty());
    EXPECT_EQ(system, gfx::ToWindows1252(QSysInfo::prettyProductName()));
}

TEST_F(CommandTest, RecentWellIsOpenedAndAMissingOneToldAndForgotten)
{
    const std::string other = MakeWell("other", 500, 900);
    // Slot 0 names a well that exists, slot 1 one that was never made; the unused slots are empty
    // strings.
    window->recentFiles = {other, WellPath("gone.dvw"), "", "", ""};
    AddTop(2000);

    // The second slot is tried first, so the well already open must survive the failed attempt.
    window->CmOpenRecent(kFirstRecentId + 1);
    EXPECT_EQ(window->dvwPath, path);
    ASSERT_FALSE(boxes_.Boxes().empty());
    EXPECT_EQ(boxes_.Boxes().back().text, WellPath("gone.dvw") + "\ndoes not exist.");
    // The entry is blanked where it stands and the list does not close up, so each command id
    // keeps its slot.
    EXPECT_EQ(window->recentFiles[1], "");

    window->CmOpenRecent(kFirstRecentId);
    EXPECT_EQ(window->dvwPath, other);
    // 900 is the last depth of the other well, which shows that its records were loaded and not
    // just its path.
    EXPECT_EQ(window->currentDepth, 900);
    const std::string startup = sys::ReadWholeFile(DataFile("startup.ini")).value_or("");
    EXPECT_NE(startup.find("other.dvw"), std::string::npos) << startup;
}

// Without either manual file the command says which files it looked for, so the user knows
// what to install where.
TEST_F(CommandTest, ManualMissingNamesTheFilesLookedFor)
{
    window->CmManual();

    ASSERT_EQ(boxes_.Boxes().size(), 1u);
    const std::string& text = boxes_.Boxes()[0].text;
    // The PDF is looked for by its full path in the installation folder, the RTF file only by its
    // name.
    EXPECT_NE(text.find(sys::JoinPath(window->installationFolder, "DV-Manual.pdf")),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("drlg-man.rtf"), std::string::npos) << text;
}

} // namespace
