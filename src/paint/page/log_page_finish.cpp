// What the five-inch page does after its painters: the description editor and the zoom view
// over the page, the quick-view bar, the focus, the accessory drop target and the release notes.
#include <cmath>

#include <QWidget>

#include "app/LogWindow.h"
#include "app/dialogs/QBTNDLG.h"
#include "app/shell/ShellOpenFile.h"
#include "app/view/WindowSurface.h"
#include "entry/DescEdit.h"
#include "horizontal/HorzDlg.h"
#include "platform/sys/Clock.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/FileSearch.h"
#include "platform/sys/Paths.h"
#include "wellfile/records/FormatText.h"

namespace {

constexpr gfx::Color kDropTargetYellow = gfx::Rgb(255, 255, 185);

void SetArrowCursor(LogWindow& w)
{
    if (w.surface)
        w.surface->Widget().setCursor(Qt::ArrowCursor);
}

} // namespace

void LogPainter::FinishPage(gfx::Canvas& dc)
{
    LogWindow& w = win();
    if (w.descriptionEditor)
        w.descriptionEditor->PaintLines();
    if (w.zoomViewShown && !zoomRender) {
        if (!zoomImage) {
            BuildZoomImage();
        } else {
            DrawZoomImage(dc, nullptr);
            zoomBoxY = static_cast<int32_t>(
                std::lround((w.windowTopDepth - w.startDepth) * zoomPixelsPerFoot));
        }
    }
    EnsureQuickViewBar();
    if (w.horizontalView && w.horizontalView->IsVisible())
        w.horizontalView->SetFocus();
    DrawAccessoryDropTarget(dc);
    HandleReleaseNotes();
}

void LogPainter::EnsureQuickViewBar()
{
    LogWindow& w = win();
    if (w.quickViewBar)
        return;
    w.quickViewBar = std::make_unique<QBTNDLG>(w, 62, w.horizontalSectionFound ? 1 : 0);
    w.quickViewBar->Create();
}

void LogPainter::FocusWindowWhenVisible()
{
    LogWindow& w = win();
    if (w.surface && w.surface->Widget().isVisible())
        w.surface->Widget().setFocus();
}

void LogPainter::DrawAccessoryDropTarget(gfx::Canvas& dc)
{
    LogWindow& w = win();
    const int32_t start = w.startDepth;
    const bool wanted = w.drillingMode && !customTracksOn && accessoryBitmapCount >= 1 &&
                        w.currentDepth - start > 50 && SwitchOn(kSwitchLithology) &&
                        w.depthFacts.lastLithologyDepth > start + 50;
    if (!wanted)
        return;
    SetArrowCursor(w);
    dc.FillRect(accessoryTargetRect, gfx::Brush::Solid(kDropTargetYellow));
    const gfx::BkMode bkBefore = dc.SetBkMode(gfx::BkMode::Transparent);
    const gfx::TextAlign alignBefore = dc.SetTextAlign({});
    dc.TextOut(accessoryTargetRect.left, accessoryTargetRect.top, "+ Acc");
    dc.SetTextAlign(alignBefore);
    dc.SetBkMode(bkBefore);
    if (accessoryDragCursor) {
        accessoryDragCursor = false;
        accessoryPick = -1;
    }
}

void LogPainter::HandleReleaseNotes()
{
    LogWindow& w = win();
    const std::string path = sys::JoinPath(w.dataFolder, kReleaseNotesFile);
    if (!w.firstPaintPending) {
        // Shown once: later paints remove what the first one showed.
        if (sys::Exists(path)) {
            (void)sys::ClearReadOnly(path);
            (void)sys::DeleteFile(path);
        }
        return;
    }
    FocusWindowWhenVisible();
    if (!sys::Exists(path))
        return;
    releaseNotesPresent = true;
    ShellOpenFile(w, path);
    const sys::SystemTime now = sys::LocalTime();
    const std::string dated = FormatText("@%d-%d-%d", now.month, now.day, now.year - 2000);
    const std::string copy = sys::JoinPath(w.dataFolder, "NEW_FEATURES" + dated + ".txt");
    (void)sys::CopyFile(path, copy, true);
}
