// Closing the horizontal view: what it stores into the state file, what it lets go of, and its
// own close box.
#include <QWidget>

#include "app/LogWindow.h"
#include "common/CommandIds.h"
#include "app/dialogs/QBTNDLG.h"
#include "horizontal/HorzDlg.h"
#include "horizontal/HorzSetupDlg.h"
#include "platform/ui/MessageHost.h"
#include "platform/ui/ScrollBar.h"

void HorzDlg::SaveStateAndRelease()
{
    if (released_)
        return;
    // Text typed in the in-place editor is kept or dropped on the logger's answer, as at a
    // click away, before the view lets go of its memos.
    SettleMemoEditor();
    released_ = true;
    owner.CheckMenuItem(kCmViewHorizontal, false);
    StoreCloseState();
    ReleaseDrawingState();
}

void HorzDlg::ReleaseDrawingState()
{
    CloseMemoEditor();
    memos = {};
    memoCount = 0;
    editedMemo = -1;
    CloseImageDc();
    workingImage = gfx::Bitmap();
    cleanImage = gfx::Bitmap();
    marginImage = gfx::Bitmap();
    stripImage = gfx::Bitmap();
    FreeCurveArrays();
    windowRangeDrawn_ = false;
    cleanCopyOwed = false;
    windowSurface = gfx::Bitmap();
    for (gfx::Bitmap& pattern : patternBitmaps)
        pattern = gfx::Bitmap();
    scrollBar_.reset();
    depthRecords = {};
    path = {};
    tops = {};
    normalFont = {};
    secondFont = {};
    boldFont = {};
}

bool HorzDlg::MemoDialogHoldsView()
{
    if (!memoDialog)
        return false;
    ui::Beep();
    memoDialog->Window()->activateWindow();
    return true;
}

bool HorzDlg::ChildDialogHoldsView()
{
    if (setupDialog) {
        ui::Beep();
        setupDialog->SetFocus();
        return true;
    }
    return MemoDialogHoldsView();
}

// The view is kept, unreleased, while a child dialog is open: it still works on the view.
bool HorzDlg::CanClose()
{
    if (ChildDialogHoldsView())
        return false;
    SaveStateAndRelease();
    return true;
}

// The window has closed itself: the main window lets go of it once this event is over.
void HorzDlg::Finished()
{
    SaveStateAndRelease();
    LogWindow& w = owner;
    if (w.horizontalView.get() == this) {
        (void)w.horizontalView.release();
        DeleteLater();
    }
    w.windowServices.SetBusyEditing(false);
    if (w.quickViewBar)
        w.quickViewBar->UpdateCaptions(0);
}
