// The off-screen page image: the screen's page drawn whole, for the sideways scroll to copy slices
// of instead of painting again; at the five-inch scales here.
#include "paint/page/PageImageTop.h"

#include <algorithm>
#include <new>
#include <vector>

#include "paint/LogRenderer.h"
#include "paint/page/GuardScope.h"

int32_t FiveInchImageTop(int32_t top, int32_t start, int32_t current)
{
    return std::max(std::min(top, current - 60), start);
}

paint::PaintResult LogPainter::DrawPageImage(const paint::PageRequest& request,
                                             std::span<paint::LogLayer* const> layers)
{
    const paint::WellView& well = View();
    paint::PaintResult result;
    result.topDepth = request.topDepth;
    // The live rows of drilling and a well whose curves are being rewritten never reach it.
    if (well.DrillingMode() || well.CurveImportRunning())
        return result;
    if (request.Coarse() && !well.HasRecordFile())
        return result;
    paint::PageRequest image = request;
    image.topDepth =
        request.Coarse()
            ? CoarseImageTop(request.topDepth, well.StartDepth(), well.CurrentDepth(),
                             request.scaleMode)
            : FiveInchImageTop(request.topDepth, well.StartDepth(), well.CurrentDepth());
    result.topDepth = image.topDepth;
    const PageInputs inputs{
        .request = image, .overlay = nullptr, .layers = layers, .result = &result};
    const PageScope scope(*this, inputs);
    result.coarse = image.Coarse();
    result.drawn = result.coarse ? ComposePageImageCoarse(result) : ComposeFiveInchImage(result);
    return result;
}

bool LogPainter::ComposeFiveInchImage(paint::PaintResult& result)
{
    const paint::WellView& well = View();
    const GuardScope guard(paintingGuard);
    const int32_t endLimit = well.CurrentDepth() - well.CurrentDepth() % 2;
    const int32_t firstIndex = (Request().topDepth - well.StartDepth()) / well.DepthStep();
    std::vector<RECORD> records;
    try {
        records.assign(kRecordWindowCount, RECORD{});
    } catch (const std::bad_alloc&) {
        result.notices.push_back({"Memory Allocation Error", "ERROR"});
        return false;
    }
    rowsDrawn = 0;

    pageImage = gfx::Bitmap{};
    pageImage = gfx::Bitmap(logWidth, visibleRows * rowHeight + logTopY);
    // No pixels (a window not laid out yet, or no memory for them): nothing to draw into.
    if (pageImage.IsNull())
        return false;
    gfx::Canvas dc(pageImage);
    const int32_t pageBottom = TileBackgroundGrid(dc, pageImage.Height(), RowForm::Image);
    if (!well.HasRecordFile()) {
        result.notices.push_back({"NO Data File", "ERROR"});
        return false;
    }
    // The entry dialog's unsaved edits are not the file's: the image then shows no data rows.
    int32_t budget = 0;
    if (!EntryWindowOpen())
        budget = std::max(well.ReadDepthRecords(records, firstIndex, kPageRecordBudget), 0);
    ReadOffsetWindow();
    const PageRows page =
        PaintFiveInchRows(dc, records, budget, endLimit, pageBottom, RowForm::Image);
    RunPagePainters(dc, page, RowForm::Image, 0, Request().topDepth);
    offsetWellRecords.clear();
    offsetRowCount = 0;
    return true;
}
