// The off-screen page image at the compressed scales 3 and 4: the page drawn whole with 18 rows
// more than the window shows.
#include "paint/page/PageImageTop.h"

#include <algorithm>

#include "paint/LogRenderer.h"
#include "paint/page/CoarsePage.h"
#include "paint/page/CoarseRows.h"

namespace {

// Rows the image holds beyond the window's.
constexpr int32_t kExtraImageRows = 18;

// Raises the row count for a scope and puts it back on every way out.
class RaisedRowCount {
public:
    RaisedRowCount(int32_t& rows, int32_t by) : rows_(rows), by_(by) { rows_ += by_; }
    ~RaisedRowCount() { rows_ -= by_; }
    RaisedRowCount(const RaisedRowCount&) = delete;
    RaisedRowCount& operator=(const RaisedRowCount&) = delete;

private:
    int32_t& rows_;
    int32_t by_;
};

} // namespace

int32_t CoarseImageTop(int32_t top, int32_t start, int32_t current, int scaleMode)
{
    if (scaleMode == 4 && top > current - 150)
        top = current - 150;
    if (scaleMode == 3 && top >= current - 200)
        top = current - 200;
    top = std::max(top, start);
    while (top % 10 != 0 && top > start + 10)
        --top;
    if (start % 10 != 0 && top == start + 10)
        top += 10 - top % 10;
    return top;
}

bool LogPainter::ComposePageImageCoarse(paint::PaintResult& result)
{
    const paint::WellView& well = View();
    const bool mode3 = Request().scaleMode == 3;
    CoarsePage page;
    page.lead = mode3 ? 5 : 3;
    const int32_t topIndex = (Request().topDepth - well.StartDepth()) / well.DepthStep();
    page.firstIndex = std::max(topIndex - page.lead, page.lead);
    page.rowStart = page.lead + FirstRowLead(Request().scaleMode);
    page.budget = std::max(15 * visibleRows, 0);
    if (!AllocateCoarseWindow(page))
        return false;

    const RaisedRowCount raised(visibleRows, kExtraImageRows);
    const int32_t h = rowHeight;
    pageImage = gfx::Bitmap{};
    pageImage = gfx::Bitmap(logWidth + 2 * charWidth, visibleRows * h);
    // No pixels (a window not laid out yet, or no memory for them): nothing to draw into.
    if (pageImage.IsNull())
        return false;
    gfx::Canvas dc(pageImage);
    gasLineEndX = gasTrackRight;
    page.pageBottomY = TileCoarseGrid(dc, visibleRows, true, RowForm::Image);
    (void)well.ReadDepthRecords(page.window, page.firstIndex, page.budget);
    rowsDrawn = 0;
    page.endLimit = well.CurrentDepth() - 10;
    PaintCoarseRows(dc, page, RowForm::Image);
    RunCoarseImagePainters(dc, page);
    return true;
}
