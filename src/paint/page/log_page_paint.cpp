// The page at the five-inch scales: page span, buffers, grid and page painters.
#include <algorithm>
#include <new>

#include "paint/LogRenderer.h"

bool LogPainter::EntryWindowOpen() const
{
    int32_t firstIndex = 0;
    return View().EntryWindow(firstIndex).size() >= 2;
}

int32_t LogPainter::PageTopDepth(const paint::PageRequest& request, bool editorOpen) const
{
    // A compressed page without a record file falls back to the five-inch page.
    if (request.Coarse() && View().HasRecordFile())
        return editorOpen ? request.topDepth : CoarseTopDepth(request);
    return FiveInchTopDepth(request, editorOpen);
}

int32_t LogPainter::FiveInchTopDepth(const paint::PageRequest& request, bool editorOpen) const
{
    const paint::WellView& well = View();
    // An open entry dialog's page starts at its window's first record wherever that lies, near TD
    // too: the markers, curves and notes placed by the window top then stand beside the rows
    // that show their depths.
    int32_t editFirstIndex = 0;
    if (well.EntryWindow(editFirstIndex).size() >= 2)
        return well.StartDepth() + editFirstIndex * well.DepthStep();
    int32_t top = request.topDepth;
    const int32_t start = well.StartDepth();
    const int32_t current = well.CurrentDepth();
    if (top % 2 != 0)
        ++top;
    top = std::max(top, start + 2);
    // An open in-place editor keeps its rows where they are, even near TD.
    if (!editorOpen)
        top = std::min(top, current - request.topMarginAboveTd);
    top = std::max(top, start);
    const int32_t headerDepth = well.HeaderDepth();
    const bool headerStartApplies = well.SiteProfile() == 23 && !well.DrillingMode() &&
                                    top < headerDepth && headerDepth > start + 50 &&
                                    headerDepth < current - 100;
    return headerStartApplies ? headerDepth : top;
}

bool LogPainter::PaintFiveInchPage(gfx::Canvas& dc, paint::PaintResult& result)
{
    const paint::WellView& well = View();
    const paint::PageRequest& request = Request();
    const int32_t current = well.CurrentDepth();
    const int32_t endLimit = current - current % 2;
    const int32_t top = request.topDepth;
    const int32_t firstIndex = (top - well.StartDepth()) / well.DepthStep();

    // An open entry dialog's window, unsaved edits included, is the page's records.
    int32_t editFirstIndex = 0;
    const std::span<const RECORD> editWindow = well.EntryWindow(editFirstIndex);
    const bool editorWindow = editWindow.size() >= 2;
    std::vector<RECORD> records;
    try {
        hits.rowRecords.assign(kScreenRowRecordCount, RECORD{});
        if (editorWindow)
            records.assign(editWindow.begin(), editWindow.end());
        else
            records.assign(PageWindowCount(), RECORD{});
    } catch (const std::bad_alloc&) {
        Tell({"Memory Allocation Error", "ERROR"});
        return false;
    }
    rowsDrawn = 0;
    if (well.HasRecordFile())
        LoadPageBuffers({.extra = 10001, .derivedExtra = 200, .spare = 0, .reportFailure = true});

    // The window's client bottom; off screen the canvas's.
    const int32_t clientBottom = request.rowsBottomY > 0 ? request.rowsBottomY : dc.Height();
    const int32_t pageBottom = TileBackgroundGrid(dc, clientBottom);
    result.pageBottomMoved = KeepPageBottom(pageBottom);
    if (!well.HasRecordFile()) {
        Tell({"NO Data File", "ERROR"});
        return false;
    }
    int32_t budget = kPageRecordBudget;
    if (!editorWindow)
        budget = well.ReadDepthRecords(records, firstIndex, kPageRecordBudget);
    ReadOffsetWindow(top);
    const int32_t futureRows = AddFutureRows(records, top);
    const auto copied = std::min({static_cast<std::size_t>(std::max(budget, 0)), records.size(),
                                  hits.rowRecords.size()});
    std::copy_n(records.begin(), copied, hits.rowRecords.begin());

    const PageRows page = PaintFiveInchRows(dc, records, budget, endLimit, pageBottom);
    result.stopRecord = page.stop;
    result.firstIndex = firstIndex;
    result.recordsRead = page.rowBudget;
    RunPagePainters(dc, page, RowForm::Screen, futureRows, top);
    offsetWellRecords.clear();
    offsetRowCount = 0;
    FinishPage(dc, top, result);
    return true;
}
