// Main-window commands that run a dialog of another part of the program: test gas, the lag
// calculator, the live users, the alarms, the outline and the formation tops.
#include <vector>

#include "app/LogWindow.h"
#include "drilling/Driller.h"
#include "drilling/alarms/LogAlarm.h"
#include "drilling/clock/LogTime.h"
#include "drilling/lag/LagCalcDlg.h"
#include "drilling/mode/DrillingServices.h"
#include "entry/OutLineDlg.h"
#include "entry/tops/TopsDlg.h"
#include "gasmon/GasPercDlg.h"
#include "horizontal/HorzDlg.h"
#include "platform/ui/MessageHost.h"
#include "platform/ui/StandardIds.h"
#include "transfer/live/LIVEUSERDLG.h"

namespace {

constexpr int kTestGasDialog = 39;
constexpr int kTopsDialog = 3;
constexpr int kOutlineDialog = 27;
constexpr int kLagCalculatorDialog = 45;
constexpr int kLiveUsersDialog = 46;
// Rig clock updates after the start of drilling mode before its lag figures mean anything.
constexpr int32_t kRigClockWarmUp = 15;

} // namespace

void LogWindow::CmTestGasValues()
{
    std::vector<RECORD> last(2);
    if (ReadDepthRecords(last, dvwPath, (currentDepth - startDepth) / depthStep, 1) < 1)
        return;
    GasPercDlg dialog(acquisition, kTestGasDialog, last[0]);
    if (dialog.Execute() == ui::IDOK)
        InvalidateWindow(true);
    JournalCommand("Close Test Gas Dialog at  %d  %s  ");
}

void LogWindow::CmEditTops()
{
    if (EditorHoldsWindow(false)) {
        ui::Beep();
        return;
    }
    if (horizontalView)
        CmViewHorizontal();
    JournalCommand("EDIT TOPS at %d  %s %s", JournalDateText());
    TopsDlg dialog(*this, kTopsDialog, tops);
    if (dialog.Execute() != ui::IDOK)
        return;
    RebuildMenu(-1);
    InvalidateWindow(true);
    topsChanged = true;
    // The live-update copy takes the file that holds the edited tops, not the older ".top".
    if (drillingMode && liveUpdateOn)
        acquisition.services->CopyToLiveUpdateFolder(acquisition, ".topx");
    JournalCommand("Close TOPS at %d  %s %s", JournalDateText());
}

void LogWindow::CmLagCalculator()
{
    if (wellSettings.airDrilling) {
        ui::MessageBox("Lag calculator is not available when AIR DRILLING is checked\n"
                       "in Setup..Lines and Scales. Enter lagtime thru Enterdata Menu..lagtime\n"
                       "If NOT drilling on air, uncheck Air drilling in Setup..Lines and Scales\n",
                       "");
        return;
    }
    const LogTime* clock = acquisition.driller ? acquisition.driller->rigClock.get() : nullptr;
    if (drillingMode && (!clock || clock->updatesSinceStart < kRigClockWarmUp)) {
        ui::MessageBox("Lag calculator not available, try again in about 10 seconds", "");
        return;
    }
    LagCalcDlg dialog(acquisition, kLagCalculatorDialog);
    if (drillingMode && clock && clock->strokes && !clock->offBottom)
        ui::MessageBox("DO NOT LEAVE DIALOG OPEN.\nLag is not running when Lag Dialog is open.\n"
                       "Make any edits while in downtime if possible.\n"
                       "Edits are only necessary if there are ERRORS in lag info\n",
                       "Lag Info");
    acquisition.lagDialogOpen = true;
    dialog.Execute();
    acquisition.lagDialogOpen = false;
    JournalCommand("Close Lag Calc at  %d  %s  ");
}

void LogWindow::CmLiveUsers()
{
    LIVEUSERDLG dialog(transfer, kLiveUsersDialog);
    dialog.Execute();
}

void LogWindow::CmAlarms()
{
    if (!drillingMode)
        return;
    if (EditorOrDragHoldsWindow(true)) {
        ui::Beep();
        return;
    }
    JournalCommand("EDIT ALARMS at  %d  %s ");
    LogAlarm::RunSetupDialog(acquisition, Options().rateFeetPerHour);
}

void LogWindow::CmOutline()
{
    if (EditorOrDragHoldsWindow(true)) {
        ui::Beep();
        return;
    }
    // The outline dialog works on the five-inch rows; the compressed scale comes back after it.
    const int scaleBefore = scaleMode;
    scaleMode = std::min(scaleMode, 2);
    OutLineDlg dialog(*this, PageGeometry(), kOutlineDialog);
    dialog.Execute();
    scaleMode = scaleBefore;
}
