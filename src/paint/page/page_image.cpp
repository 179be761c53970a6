// The off-screen page image at the five-inch scales: the page drawn whole, for the sideways scroll
// to copy slices of instead of painting again.
#include "paint/page/PageImageTop.h"

#include <algorithm>
#include <new>
#include <vector>

#include "app/LogWindow.h"
#include "paint/page/GuardScope.h"
#include "platform/ui/MessageHost.h"

int32_t FiveInchImageTop(int32_t top, int32_t start, int32_t current)
{
    return std::max(std::min(top, current - 60), start);
}

void LogPainter::ComposePageImage()
{
    LogWindow& w = win();
    // The live rows of drilling and a half-read well never reach the image.
    const bool declined = w.drillingMode || w.firstPaintPending || w.lasImportRunning ||
                          w.imageComposition;
    if (!declined) {
        if (w.scaleMode == 3 || w.scaleMode == 4)
            ComposePageImageCoarse();
        else
            ComposeFiveInchImage();
    }
    w.renderPending = false;
}

void LogPainter::ComposeFiveInchImage()
{
    LogWindow& w = win();
    const GuardScope guard(paintingGuard);
    w.windowTopDepth = FiveInchImageTop(w.windowTopDepth, w.startDepth, w.currentDepth);
    const int32_t endLimit = w.currentDepth - w.currentDepth % 2;
    const int32_t firstIndex = (w.windowTopDepth - w.startDepth) / w.depthStep;
    std::vector<RECORD> records;
    try {
        records.assign(kRecordWindowCount, RECORD{});
    } catch (const std::bad_alloc&) {
        ui::MessageBox("Memory Allocation Error", "ERROR");
        return;
    }
    rowsDrawn = 0;

    pageImage = gfx::Bitmap{};
    pageImage = gfx::Bitmap(logWidth, visibleRows * rowHeight + logTopY);
    // No pixels (a window not laid out yet, or no memory for them): nothing to draw into.
    if (pageImage.IsNull())
        return;
    gfx::Canvas dc(pageImage);
    const int32_t pageBottom = TileBackgroundGrid(dc, pageImage.Height(), RowForm::Image);
    if (w.dvwPath.empty()) {
        ui::MessageBox("NO Data File", "ERROR");
        return;
    }
    // The entry dialog's unsaved edits are not the file's: the image then shows no data rows.
    int32_t budget = 0;
    if (!EntryWindowOpen())
        budget = std::max(w.ReadDepthRecords(records, w.dvwPath, firstIndex, kPageRecordBudget), 0);
    ReadOffsetWindow();
    const PageRows page =
        PaintFiveInchRows(dc, records, budget, endLimit, pageBottom, RowForm::Image);
    RunPagePainters(dc, page, RowForm::Image, 0, Request().topDepth);
    offsetWellRecords.clear();
    offsetRowCount = 0;
}
