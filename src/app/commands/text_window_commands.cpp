// The data-as-text windows of the depth records and the e-log curves, and the lag-table list
// drilling mode shows in their place.
#include "platform/ui/KeyboardState.h"
#include "app/LogWindow.h"
#include "common/WindowSurface.h"
#include "curves/elog/Curves.h"
#include "drilling/Driller.h"
#include "drilling/clock/LogTime.h"
#include "las/TextDlg.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MessageHost.h"
#include "wellfile/records/FormatText.h"

namespace {

// Two commands list log data as text in a TextDlg: one reads depth records from the well file, the
// other takes rows from the loaded curves. Both beep and stop while an editor or drag holds the
// window, and both hand a finished window to its slot in las only if it has not ended by then. The
// depth-record command also works as the on/off switch of the lag-table list, which lagTableList
// owns.
constexpr int kTextWindowDialog = 15;
constexpr int kCurveRecordsMode = 1;
constexpr int kDepthRecordsMode = 2;
constexpr int32_t kTextWindowRows = 100;
constexpr int32_t kLagListSize = 300;

} // namespace

void LogWindow::CmDataAsText()
{
    if (EditorOrDragHoldsWindow(false)) {
        ui::Beep();
        return;
    }
    // Ctrl in drilling mode asks for the lag list. A list already up takes the command whatever
    // the keys or mode, so it can still be closed after drilling mode has ended.
    if ((!ControlKeyDown() || !drillingMode) && !lagTableList) {
        OpenDataTextWindow();
        return;
    }
    if (lagTableList) {
        lagTableList.reset();
        return;
    }
    ShowLagTableList();
}

void LogWindow::OpenDataTextWindow()
{
    auto window = std::make_unique<TextDlg>(las, kTextWindowDialog, kDepthRecordsMode);
    window->records.assign(kTextWindowRows + 1, RECORD{});
    // The index of the record at the window's top: with a start of 1000, a step of 2 and a top of
    // 1200 it is 100, and a top of 1201 gives 100 too.
    const int32_t first = (windowTopDepth - startDepth) / depthStep;
    ReadDepthRecords(window->records, dvwPath, first, kTextWindowRows);
    window->Create();
    // The slot holds the well against edits: only a window on screen may take it.
    if (!window->Ended())
        las.dataTextWindow = std::move(window);
}

void LogWindow::CloseDataTextWindows()
{
    if (TextDlg* open = las.dataTextWindow ? las.dataTextWindow.get() : las.elogTextWindow.get())
        open->CmClose();
}

void LogWindow::ShowLagTableList()
{
    if (!surface)
        return;
    const gfx::Rect place{gasTrackX, logTopY, gasTrackX + kLagListSize, logTopY + kLagListSize};
    lagTableList = std::make_unique<ui::ListBox>(surface->Widget(), place);
    // Without a driller the list stays up with no rows.
    if (!acquisition.driller)
        return;
    // Both columns must use one measure: pumped against annular volume when strokes are counted,
    // otherwise elapsed against lag minutes.
    const bool strokesCounted =
        acquisition.driller->rigClock && acquisition.driller->rigClock->strokes;
    int row = 0;
    for (const LagTableEntry& entry : acquisition.driller->LagTable()) {
        const double done = strokesCounted ? entry.pumpedVolume : entry.cumulativeMinutes;
        const double needed = strokesCounted ? entry.annularVolume : entry.lagMinutes;
        lagTableList->AddString(
            FormatText(" %d  %3.2f  %3.2f   %d  ", entry.depth, done, needed, row++));
    }
}

void LogWindow::CmElogDataAsText()
{
    if (EditorOrDragHoldsWindow(false)) {
        ui::Beep();
        return;
    }
    if (!curves) {
        ui::MessageBox("No curves", "");
        return;
    }
    // A window top above the curves starts the rows at their first depth: top 500 with curves from
    // 800 gives 800.
    const int32_t from = std::max(windowTopDepth, curves->FirstDepth());
    if (from >= curves->LastDepth()) {
        ui::MessageBox("Data not available at this depth", "Error");
        return;
    }
    auto window = std::make_unique<TextDlg>(las, kTextWindowDialog, kCurveRecordsMode);
    window->Create();
    window->FillRows(curves->RecordsFromDepth(from), kTextWindowRows, kCurveRecordsMode);
    if (!window->Ended())
        las.elogTextWindow = std::move(window);
}
