// The window work that follows a paint, in the order the paint would have done it: the paint
// only draws and records it, so no widget is made, moved or focused and no file or program is
// touched while the page is drawn.
#include <QTimer>
#include <QWidget>

#include "app/LogWindow.h"
#include "app/dialogs/QBTNDLG.h"
#include "app/shell/ShellOpenFile.h"
#include "common/WindowSurface.h"
#include "horizontal/HorzDlg.h"
#include "platform/sys/Clock.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/FileSearch.h"
#include "platform/sys/Paths.h"
#include "transfer/live/DV_LIVEDLG.h"
#include "wellfile/records/FormatText.h"

namespace {

// A refused paint is asked for again after the time a foot or a record write under way takes.
constexpr int kRetryPaintMs = 200;

void PlaceFrame(QWidget& frame, const gfx::Rect& r)
{
    frame.hide();
    frame.setGeometry(r.left, r.top, r.Width(), r.Height());
    frame.showNormal();
}

void FocusWhenVisible(WindowSurface* surface)
{
    if (surface && surface->Widget().isVisible())
        surface->Widget().setFocus();
}

} // namespace

void LogWindow::RunAfterPaint()
{
    const AfterPaint work = afterPaint;
    afterPaint = {};
    if (work.placeWindow && surface)
        PlaceFrame(*surface->Widget().window(), *work.placeWindow);
    if (work.transferTick)
        transfer.TransferTimerTick();
    if (work.makeQuickViewBar && !quickViewBar) {
        quickViewBar = std::make_unique<QBTNDLG>(*this, 62, horizontalSectionFound ? 1 : 0);
        quickViewBar->Create();
    }
    if (sharedLiveWellView && !liveWellsBar) {
        liveWellsBar = std::make_unique<DV_LIVEDLG>(transfer, DV_LIVEDLG::kResourceId);
        liveWellsBar->Create();
    }
    if (work.refocusHorizontalView && horizontalView && horizontalView->IsVisible())
        horizontalView->SetFocus();
    if (work.arrowCursor && surface)
        surface->Widget().setCursor(Qt::ArrowCursor);
    if (work.focusWindow)
        FocusWhenVisible(surface);
    const std::string notes = sys::JoinPath(dataFolder, kReleaseNotesFile);
    if (work.showReleaseNotes && sys::Exists(notes)) {
        releaseNotesPresent = true;
        ShellOpenFile(*this, notes);
        const sys::SystemTime now = sys::LocalTime();
        const std::string dated = FormatText("@%d-%d-%d", now.month, now.day, now.year - 2000);
        const sys::Result copied =
            sys::CopyFile(notes, sys::JoinPath(dataFolder, "NEW_FEATURES" + dated + ".txt"), true);
        if (!copied)
            AppendJournal("save error " + copied.error, 0);
    }
    if (work.removeReleaseNotes && sys::Exists(notes)) {
        (void)sys::ClearReadOnly(notes);
        const sys::Result removed = sys::DeleteFile(notes);
        if (!removed)
            AppendJournal("delete error " + removed.error, 0);
    }
    if (work.fitScrollBar && verticalScrollBar)
        RecreateDepthScrollBar();
    if (work.retryPaint && surface) {
        QTimer::singleShot(kRetryPaintMs, &surface->Widget(),
                           [this] { if (surface) surface->Invalidate(false); });
    }
}
