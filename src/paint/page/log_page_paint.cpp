// The window's paint at the five-inch scales: guards, page span, buffers, grid and page painters.
#include <algorithm>
#include <new>

#include "app/LogWindow.h"
#include "app/view/WindowSurface.h"
#include "drilling/Driller.h"
#include "paint/page/GuardScope.h"
#include "curves/custom/CUSTOMDATA.h"
#include "platform/ui/MessageHost.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/settings/ProfileTraits.h"

void LogPainter::Paint(gfx::Canvas& dc, bool, const gfx::Rect&)
{
    LogWindow& w = win();
    // With no well open, or one still being opened (its message boxes run their own event
    // loops), the window shows its empty background and nothing else.
    if (!w.wellFileOpen || w.openingWell)
        return;
    // A paint that arrives during a paint (a message box's message loop) is turned away.
    if (paintingGuard) {
        w.AppendJournal(FormatText("Painting True return at  %d  %s  ", w.currentDepth,
                                   w.TimeOfDayNow().c_str()),
                        0);
        return;
    }
    // A completed foot or a record write still under way would be drawn half done. The interface
    // thread is not put to sleep for it: this paint is turned away and the shell asks for the
    // page again a moment later.
    const bool footPending = w.driller && w.driller->depthPulsePending;
    if (footPending || w.recordFileBusy) {
        w.AppendJournal(FormatText(footPending ? "Paint delayed newfoot  %d  %s  "
                                               : "Paint delayed file open at  %d  %s  ",
                                   w.currentDepth, w.TimeOfDayNow().c_str()),
                        0);
        afterPaint.retryPaint = true;
        return;
    }
    if (printing && headerOnlyPrint)
        return;

    const GuardScope guard(paintingGuard);
    // Every window this paint reads of the main record file comes through one descriptor.
    const DepthFileReadHold heldRecords(w, w.dvwPath);
    accessoryDragCursor = false;
    if (w.firstPaintPending) {
        reloadWellData = false;
        // Rebuilt below from the extended records of this well.
        screenCustomData.reset();
        firstPaintDepth = w.currentDepth;
        RecordFirstPaintPlacement();
    }
    if (w.imageComposition)
        return;
    accessoryPick = -1;
    w.customTracksCoverShortReports = false;
    if (w.scaleMode >= 3 && PaintCompressedLog(dc)) {
        w.firstPaintPending = false;
        return;
    }
    connectionLabel = ProfileHas(w.siteProfile, ProfileTrait::KdConnectionLabel) ? "KD" : "_c";
    // A paint that stops early (no well, no memory) leaves the first paint still to come.
    if (PaintFiveInchPage(dc))
        w.firstPaintPending = false;
}

void LogPainter::RecordFirstPaintPlacement()
{
    LogWindow& w = win();
    const bool place = windowPlacementPending || w.zoomViewShown;
    windowPlacementPending = false;
    if (!place || w.surface == nullptr)
        return;
    gfx::Rect r{10, 20, 10 + 5 * charWidth + logWidth, 20 + w.screenHeight - 50};
    if (w.derivedWell)
        r = {50, logTopY, 50 + r.Width(), logTopY + w.screenHeight - 100};
    if (r.Width() > w.screenWidth)
        r.right = r.left + w.screenWidth - 10;
    afterPaint.placeWindow = r;
    afterPaint.transferTick = !w.drillingMode;
}

bool LogPainter::EntryWindowOpen() const
{
    return win().editRecords.size() >= 2;
}

int32_t LogPainter::NormalisedWindowTop() const
{
    const LogWindow& w = win();
    int32_t top = w.windowTopDepth;
    if (top % 2 != 0)
        ++top;
    top = std::max(top, w.startDepth + 2);
    // An open in-place editor keeps its rows where they are, even near TD.
    if (!w.inPlaceEditorOpen && !w.descriptionEditorOpen)
        top = std::min(top, w.currentDepth - w.windowTopOffset);
    top = std::max(top, w.startDepth);
    const bool headerStartApplies = w.siteProfile == 23 && !w.drillingMode &&
                                    top < w.headerDepth && w.headerDepth > w.startDepth + 50 &&
                                    w.headerDepth < w.currentDepth - 100;
    return headerStartApplies ? w.headerDepth : top;
}


bool LogPainter::PaintFiveInchPage(gfx::Canvas& dc)
{
    LogWindow& w = win();
    const int32_t endLimit = w.currentDepth - w.currentDepth % 2;
    // An open entry dialog's window shows its unsaved edits on the page. The page starts at the
    // window's first record wherever that lies, near TD too: the markers, curves and notes
    // placed by the window top then stand beside the rows that show their depths.
    const bool editorWindow = EntryWindowOpen();
    w.windowTopDepth = editorWindow ? w.startDepth + w.editRecordsFirstIndex * w.depthStep
                                    : NormalisedWindowTop();
    const int32_t firstIndex = (w.windowTopDepth - w.startDepth) / w.depthStep;
    std::vector<RECORD> ownWindow;
    try {
        screenRowRecords.assign(kScreenRowRecordCount, RECORD{});
        if (!editorWindow)
            ownWindow.assign(PageWindowCount(), RECORD{});
    } catch (const std::bad_alloc&) {
        ui::MessageBox("Memory Allocation Error", "ERROR");
        return false;
    }
    const std::span<RECORD> records = editorWindow ? w.editRecords : std::span<RECORD>(ownWindow);
    rowsDrawn = 0;
    if (!w.dvwPath.empty())
        LoadPageBuffers({.extra = 10001, .derivedExtra = 200, .spare = 0, .reportFailure = true});

    // The window's client bottom; off screen the canvas's.
    const int32_t clientBottom = w.surface ? w.surface->ClientSize().cy : dc.Height();
    const int32_t pageBottom = TileBackgroundGrid(dc, clientBottom);
    KeepPageBottom(pageBottom);
    if (w.dvwPath.empty()) {
        ui::MessageBox("NO Data File", "ERROR");
        return false;
    }
    int32_t budget = kPageRecordBudget;
    if (!editorWindow)
        budget = w.ReadDepthRecords(records, w.dvwPath, firstIndex, kPageRecordBudget);
    ReadOffsetWindow();
    const int32_t futureRows = AddFutureRows(records);
    const auto copied = std::min({static_cast<std::size_t>(std::max(budget, 0)), records.size(),
                                  screenRowRecords.size()});
    std::copy_n(records.begin(), copied, screenRowRecords.begin());

    const PageRows page = PaintFiveInchRows(dc, records, budget, endLimit, pageBottom);
    RunPagePainters(dc, page, RowForm::Screen, futureRows, firstIndex);
    offsetWellRecords.clear();
    offsetRowCount = 0;
    FinishPage(dc);
    return true;
}
