// The two commands that open the survey dialog, and what the window does around it.
#include <algorithm>
#include <span>
#include <vector>

#include <QWidget>

#include "app/LogWindow.h"
#include "app/dialogs/QBTNDLG.h"
#include "common/WindowSurface.h"
#include "drilling/Driller.h"
#include "drilling/clock/LogTime.h"
#include "horizontal/TvdDlg.h"
#include "paint/page/GuardScope.h"
#include "platform/ui/MessageHost.h"

namespace {

// The survey lines of the journal name the rig clock's state; without a running clock, none.
void JournalSurveyEdit(LogWindow& w, const char* format)
{
    if (!w.drillingMode || !w.acquisition.driller || !w.acquisition.driller->rigClock)
        return;
    w.JournalCommand(format, w.acquisition.driller->rigClock->offBottom ? "downtime" : "drilling");
}

} // namespace

void HorizontalHost::CmTvdFileData()
{
    LogWindow& w = win();
    if (w.DepthEditsRefused()) {
        ui::Beep();
        return;
    }
    if (w.derivedWell) {
        ui::MessageBox("Can't update tvd file while\nviewing tvd file", "");
        return;
    }
    RunSurveyDialog(0);

    w.quickViewBar.reset();
    w.quickViewBar = std::make_unique<QBTNDLG>(w, 62, horizontalSectionFound ? 1 : 0);
    w.quickViewBar->Create();
    if (w.surface && w.surface->Widget().isVisible())
        w.surface->Widget().setFocus();
    JournalSurveyEdit(w, "Close Survey Edit at  %d  %s %s");
}

void HorizontalHost::CmSurveyInputs()
{
    LogWindow& w = win();
    if (w.DepthEditsRefused()) {
        ui::Beep();
        return;
    }
    RunSurveyDialog(1);

    if (w.quickViewBar) {
        w.quickViewBar->SavePosition();
        w.quickViewBar.reset();
    }
    w.InvalidateWindow(true);
    JournalSurveyEdit(w, "Close Survey Edit at  %d %s  %s");
}

void HorizontalHost::RunSurveyDialog(int mode)
{
    LogWindow& w = win();
    JournalSurveyEdit(w, "Open Survey Edit at  %d  %s %s");
    {
        // Other edit commands beep while the dialog writes the records.
        const GuardScope editing(w.entryDialogOpen);
        const int32_t count = std::max(0, (w.currentDepth - w.startDepth) / 2 + 1);
        std::vector<RECORD> records(static_cast<std::size_t>(count) + 10);
        const int read = std::max(0, w.ReadDepthRecords(records, w.dvwPath, 0, count));
        TvdDlg dialog(w, std::span<const RECORD>(records).first(static_cast<std::size_t>(read)),
                      mode);
        dialog.Execute();
    }
    // The menu offers the TVD log only to a deviated well.
    const bool wasDeviated = surveys.deviatedWell;
    ScanSurveys();
    if (surveys.deviatedWell != wasDeviated)
        w.RebuildMenu(-1);
}
