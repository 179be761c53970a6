/*
 * Checks the window's message table and the gate in front of its commands. Lookups through
 * LogWindow::Find show which messages and command ids have a handler. The later tests send
 * commands through EvCommand, which first looks at the open editors and dialogs and may answer
 * with a message box or a beep, and system commands through PreProcessMsg. Their results are read
 * from a recording surface and the fixture's message boxes. Posted messages wait in a queue until
 * it is drained.
 */
#include <gtest/gtest.h>

#include <QWidget>

#include "support/window/ShellFixture.h"
#include "common/CommandIds.h"
#include "common/WindowSurface.h"
#include "drilling/Driller.h"

namespace {

// Every command id the window's menus, accelerators and tool windows send to it.
constexpr int kCommandIds[] = {
    kCmExit, kCmToggleZoom, kCmLagCalculator, kCmLiveUsers, kCmGasChart, kCmLithLegend, kCmOutline,
    kCmHotwire, kCmAlarms, kCmTestGasValues, kCmRemoteMonitor, kCmOffsetRop, kCmGasAsPercent,
    kCmElogDataAsText, kCmDataAsText, kCmEditTops, kCmAbout, kCmNewFeatures, kCmManual,
    kFirstRecentId, kFirstRecentId + 1, kFirstRecentId + 2, kFirstRecentId + 3, kFirstRecentId + 4,
    kFirstTopId, kFirstTopId + 27, kFirstTopId + kMaxTopItems - 1, kCmFileOpen, kCmFileSaveAs,
    kCmChangeFileName, kCmFileNew, kCmPlugBack, kCmAdjustFileDepth, kCmCorrectFileDepth,
    kCmImportMudlogData, kCmImportRopText, kCmCheckFileDepths, kCmInsertDeleteRecords,
    kCmLogColours, kCmSaveEditor, kCmCancelEditor, kCmEnterRates, kCmEnterLithology,
    kCmEditDescriptions, kCmEnterGas, kCmEnterShows, kCmEnterTemperatures, kCmEnterShaleDensity,
    kCmAddNote, kCmEnterFlare, kCmBitRecord, kCmWitsMonitor, kCmWitsConnection, kCmCustomWits,
    kCmCustomWitsSetup, kCmGasMonitor, kCmGasMonitorSetup, kCmDrilling, kCmSetLagTime,
    kCmBackupButton, kCmWitsChart, kCmEndOfWellReport, kCmDowntimeReport, kCmExportVarianData,
    kCmSaveReportsAsText, kCmDstReport, kCmMorningReport, kCmShortReport, kCmShowReport,
    kCmSaveAsImage, kCmPageSetup, kCmPrint, kCmCreateLasFile, kCmImportElogData,
    kCmChooseOffsetWell, kCmChooseCurveFile, kCmViewTvdLog, kCmTvdFileData, kCmSurveyInputs,
    kCmHorizontalOptions, kCmViewHorizontal, kCmImportHorizontalTarget, kCmLinesAndScales,
    kCmHeader, kCmEditSchemes, kCmSchemeMudlog, kCmSchemeCustom, kCmRemoteUpdate,
    kCmRemoteMonitorSetup, kCmSendFile, kCmArchiveAll, kCmRestore, kCmLiveUpdateSetup};

// WM_USER + 2 is left out on purpose; the test after next expects it to have no entry.
constexpr std::uint32_t kMessages[] = {
    WM_LBUTTONDOWN, WM_LBUTTONDBLCLK, WM_LBUTTONUP, WM_MOUSEMOVE, WM_RBUTTONDOWN, WM_KEYDOWN,
    WM_CHAR, WM_TIMER, WM_VSCROLL, WM_HSCROLL, WM_SIZE, WM_MOVE, WM_MOUSEWHEEL,
    MM_JOY1BUTTONDOWN, MM_JOY1BUTTONUP, ui::WM_USER + 1, ui::WM_USER + 3, ui::WM_USER + 4,
    ui::WM_USER + 5, ui::WM_USER + 6};

TEST(MessageTable, HasAnEntryForEveryMessageAndCommand)
{
    for (int id : kCommandIds)
        EXPECT_TRUE(LogWindow::Find(WM_COMMAND, id)) << "command " << id;
    // Messages other than WM_COMMAND are looked up with an id of 0.
    for (std::uint32_t msg : kMessages)
        EXPECT_TRUE(LogWindow::Find(msg, 0)) << "message " << msg;
}

TEST(MessageTable, HasNoEntryForAltDNorForTheSecondDeviceMessage)
{
    EXPECT_FALSE(LogWindow::Find(WM_COMMAND, kCmAltD));
    // An id well past a known one, to show that the lookup does not accept just any command.
    EXPECT_FALSE(LogWindow::Find(WM_COMMAND, kCmEnterShaleDensity + 100));
    EXPECT_FALSE(LogWindow::Find(ui::WM_USER + 2, 0));
    LogWindow window(ui::MessageQueue::Delivery::Manual);
    // Dispatch returns false when no handler is found, so the caller can tell that the message was
    // not dealt with.
    EXPECT_FALSE(window.Dispatch({WM_COMMAND, kCmAltD, 0}));
}

// The window's screen side, reduced to what the message table asks of it.
class RecordingSurface final : public WindowSurface {
public:
    void Invalidate(bool) override {}
    void SetCaption(std::string_view) override {}
    // Only counts the request. The tests send the exit command because this count shows whether
    // its handler ran.
    void RequestClose() override { ++closeRequests; }
    gfx::Size ClientSize() const override { return {}; }
    QWidget& Widget() override { return widget_; }

    int closeRequests = 0;

private:
    QWidget widget_;
};

class Commands : public ShellFixture {
protected:
    Commands() : window_(SetUpWindow()) { window_->surface = &surface_; }
    // Detaches the surface before the members are destroyed, so the window does not call it while
    // closing down. Since window_ is declared after surface_, it also goes first.
    ~Commands() override { window_->surface = nullptr; }

    RecordingSurface surface_;
    std::unique_ptr<LogWindow> window_;
};

TEST_F(Commands, AMenuCommandReachesItsHandler)
{
    window_->EvCommand(kCmExit);
    EXPECT_EQ(surface_.closeRequests, 1);
    EXPECT_TRUE(boxes_.Boxes().empty());
}

// The exit command would raise the close count; here it must give way to the message that tells
// how to end the drag.
TEST_F(Commands, DuringDragGasACommandShowsTheMessageAndIsNotRun)
{
    window_->dragGasMode = true;
    window_->EvCommand(kCmExit);
    EXPECT_EQ(surface_.closeRequests, 0);
    ASSERT_EQ(boxes_.Boxes().size(), 1u);
    EXPECT_EQ(boxes_.Boxes()[0].text,
              "Press enter or escape to terminate drag gas function \nafter closing this dialog ");
    EXPECT_EQ(boxes_.Boxes()[0].caption, "Input Error");
}

TEST_F(Commands, WhileAMemoIsEditedACommandAsksToCloseTheMemoBox)
{
    // Pointers to members let the three flags share one body. Each is set alone and cleared again,
    // and the boxes are emptied on every pass, so each flag must produce its own message.
    for (bool LogWindow::*mode : {&LogWindow::memoEditBoxOpen, &LogWindow::commandDialogOpen,
                                  &LogWindow::rightMemoEditOpen}) {
        boxes_.Clear();
        window_.get()->*mode = true;
        window_->EvCommand(kCmExit);
        window_.get()->*mode = false;
        ASSERT_EQ(boxes_.Boxes().size(), 1u);
        EXPECT_EQ(boxes_.Boxes()[0].text, "You must close the Memo edit box to proceed");
    }
    // Counted over all three passes, so not one of them may have let the command through.
    EXPECT_EQ(surface_.closeRequests, 0);
}

// Unlike the memo flags, this state answers with a beep alone and shows no box.
TEST_F(Commands, WhileAnEntryDialogIsOpenACommandBeeps)
{
    window_->entryDialogOpen = true;
    window_->EvCommand(kCmExit);
    EXPECT_EQ(surface_.closeRequests, 0);
    EXPECT_EQ(boxes_.Beeps(), 1);
    EXPECT_TRUE(boxes_.Boxes().empty());
}

TEST_F(Commands, ASystemCommandWhileTheMemoBoxIsOpenBeepsUnlessMinimised)
{
    window_->memoEditBoxOpen = true;
    // True means that the message was taken and goes no further.
    EXPECT_TRUE(window_->PreProcessMsg({WM_SYSCOMMAND, SC_CLOSE, 0}));
    EXPECT_EQ(boxes_.Beeps(), 1);
    // While minimised the same message passes on, and the beep count stays at 1.
    window_->windowMinimized = true;
    EXPECT_FALSE(window_->PreProcessMsg({WM_SYSCOMMAND, SC_CLOSE, 0}));
    EXPECT_EQ(boxes_.Beeps(), 1);
}

TEST_F(Commands, OtherMessagesPassWhileAnEditorIsOpen)
{
    window_->dragGasMode = true;
    // Key 13 is Enter, one of the two keys that end the gas drag, so it must still reach the
    // window.
    EXPECT_FALSE(window_->PreProcessMsg({WM_KEYDOWN, 13, 0}));
    window_->dragGasMode = false;
    // With no editor open, a close request passes as well.
    EXPECT_FALSE(window_->PreProcessMsg({WM_SYSCOMMAND, SC_CLOSE, 0}));
    EXPECT_EQ(boxes_.Beeps(), 0);
}

TEST_F(Commands, PostedMessagesReachTheTableWhenDrained)
{
    window_->firstPaintPending = false;
    window_->acquisition.driller = std::make_unique<Driller>();
    // Both timer messages are posted with the same id and must both arrive; merging them into one
    // would leave the counter at 1.
    window_->messages->Post(WM_TIMER, 2);
    window_->messages->Post(WM_TIMER, 2);
    EXPECT_EQ(window_->acquisition.driller->tickCounter, 0) << "nothing arrives before the drain";
    // Returns the number of messages delivered.
    EXPECT_EQ(window_->messages->Drain(), 2);
    EXPECT_EQ(window_->acquisition.driller->tickCounter, 2);
}

} // namespace
