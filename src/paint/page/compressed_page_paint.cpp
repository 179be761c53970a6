// The window's paint at the compressed scales 3 and 4: page span, record window, grid, and the row
// loop over each row's group of records.
#include <algorithm>
#include <limits>
#include <new>

#include "paint/LogRenderer.h"
#include "paint/page/CoarsePage.h"
#include "paint/page/CoarseRows.h"
#include "paint/grid/HorizontalLine.h"

namespace {

// Passed to TileGridRows for whichever of its two limits, row count or bottom y, is not to end the
// tiling.
constexpr int32_t kNoStop = std::numeric_limits<int32_t>::max();

// Records a row reaches back and ahead of its first one: the painters of a row read its group
// and the five records before it.
constexpr std::size_t kRowReach = 5;

// Within the well and short of TD by 200 ft (mode 3) or 150 ft (mode 4), on a 10-ft mark.
int32_t CoarseWindowTop(int32_t top, int32_t start, int32_t current, int scaleMode)
{
    // The start limit is applied after the TD limit, so it wins in a short well: start 1000 and
    // current depth 1100 at mode 3 give 900 first, then 1010.
    top = std::min(top, current - (scaleMode == 3 ? 200 : 150));
    top = std::max(top, start + 10);
    // Rounds down the hole to the next mark, 1013 becoming 1020, but not past the current depth.
    while (top % 10 != 0 && top < current)
        ++top;
    return top;
}

// Rows with these codes get the grids.rateRow strip laid over the tiled rate grid.
bool AlternateRateCode(uint16_t code)
{
    return code == 2 || code == 3;
}

} // namespace

// PaintCompressedLog uses the request's topDepth as it stands, so this limit has to be applied
// when the request is made.
int32_t LogPainter::CoarseTopDepth(const paint::PageRequest& request) const
{
    return CoarseWindowTop(request.topDepth, View().StartDepth(), View().CurrentDepth(),
                           request.scaleMode);
}

// Paints the whole page in a fixed order: window, grid, records, rows, then the track painters and
// the event marks. Returns 0 with nothing drawn when there is no record file or no memory for the
// window.
int LogPainter::PaintCompressedLog(gfx::Canvas& dc, paint::PaintResult& result)
{
    const paint::WellView& well = View();
    const paint::PageRequest& request = Request();
    if (!well.HasRecordFile())
        return 0;

    CoarsePage page;
    page.lead = request.scaleMode == 3 ? 5 : 3;
    page.budget = std::max(10 * visibleRows, 0);
    page.top = request.topDepth;
    // Must come before dc.Save, since the early return does not restore the canvas.
    if (!ReadCoarseWindow(page))
        return 0;

    dc.Save();
    // The default end of the gas track's bottom line; TileCoarseGrid replaces it when it tiles a
    // logarithmic or linear gas grid, so it is set first.
    gasLineEndX = gasTrackRight;
    // One row fewer than visibleRows is tiled. With 40 rows of 16 and logTopY 50 the page bottom
    // is 50 + 39 * 16 = 674.
    page.pageBottomY = TileCoarseGrid(dc, std::max(visibleRows - 1, 0), true);
    result.pageBottomMoved = KeepPageBottom(page.pageBottomY);
    rowsDrawn = 0;
    // An open entry dialog's window was already filled by CopyEntryWindow; reading the file here
    // would overwrite its records.
    if (!page.editorWindow)
        well.ReadDepthRecords(page.window, page.firstIndex, page.budget);
    ReadCoarseOffsetWindow(page);
    hits.rowRecords.assign(static_cast<std::size_t>(page.budget) + 50, RECORD{});
    // The editor's window can be shorter than the budget, so the copy stops at the shortest of the
    // three and the rest stays blank.
    const auto copied = std::min({static_cast<std::size_t>(page.budget), page.window.size(),
                                  hits.rowRecords.size()});
    std::copy_n(page.window.begin(), copied, hits.rowRecords.begin());
    // A current depth of 5237 gives 5230: a row starting deeper than that is not drawn.
    page.endLimit = well.CurrentDepth() - well.CurrentDepth() % 10;
    LoadPageBuffers({.extra = 10000, .derivedExtra = 1000, .spare = 10, .reportFailure = false});

    // Fills in page.lastRow, lastDrawnDepth and markRows, so it runs before the steps that take
    // the page. The marks point into page.window, which must not be resized or replaced until they
    // are drawn.
    PaintCoarseRows(dc, page);
    RunCoarsePainters(dc, page, result);
    DrawCoarseRowMarks(dc, page.markRows, rowHeight, charWidth, page.pageBottomY);
    dc.Restore();
    if (SwitchOn(kSwitchRealTimeGamma) &&
        (!SwitchOn(kSwitchGammaRay) || well.ElogCurves() == nullptr))
        DrawRealTimeGammaScale(dc, page.pageBottomY, rowHeight);
    if (paint::ScreenOverlay* overlay = Overlay())
        overlay->DrawEditors(dc);

    offsetWellRecords.clear();
    offsetRowCount = 0;
    // The page's first record is the one at its top, not the first of those read before it.
    result.firstIndex = (page.top - well.StartDepth()) / well.DepthStep();
    result.recordsRead = page.budget;
    return 1;
}

// Finds the window's place in the file and where its first row starts. At mode 3, top 5000, start
// 1000 and a 2-ft step give index 2000, a window from 1995 and rowStart 6, the record at 5002.
bool LogPainter::ReadCoarseWindow(CoarsePage& page)
{
    const paint::WellView& well = View();
    const int scaleMode = Request().scaleMode;
    const int32_t topIndex = (page.top - well.StartDepth()) / well.DepthStep();
    page.firstIndex = std::max(topIndex - page.lead, 0);
    page.rowStart = CoarseRowStart(scaleMode, topIndex - page.firstIndex);
    page.editorWindow = EntryWindowOpen();
    if (page.editorWindow)
        return CopyEntryWindow(page, topIndex);
    return AllocateCoarseWindow(page);
}

// Builds one continuous window from file records followed by the editor's own, so the painters
// need not know where one ends and the other begins.
bool LogPainter::CopyEntryWindow(CoarsePage& page, int32_t topIndex)
{
    const paint::WellView& well = View();
    // The rows' painters also read the records before the first row, which the editor's window
    // may not hold: the page reads those from the file in front of a copy of the window, placed
    // by the window's own first index.
    const int32_t lead = std::min(page.lead, topIndex);
    const int32_t first = topIndex - lead;
    int32_t editFirst = 0;
    const std::span<const RECORD> editRecords = well.EntryWindow(editFirst);
    const auto edits = static_cast<int32_t>(editRecords.size());
    // Of fromFile and skipped at most one is above 0. With first 1995, an editor window from 1998
    // needs 3 records from the file; one from 1990 has its first 5 dropped.
    const int32_t fromFile = std::max(editFirst - first, 0);
    const int32_t skipped = std::clamp(first - editFirst, 0, edits);
    try {
        page.ownWindow.assign(static_cast<std::size_t>(fromFile + edits - skipped), RECORD{});
    } catch (const std::bad_alloc&) {
        Tell({"Not enough memory to draw log", "ERROR"});
        return false;
    }
    // The read keeps one slot past its records for its end mark: the copy then covers it.
    const std::span<RECORD> before(page.ownWindow.data(), static_cast<std::size_t>(fromFile) + 1);
    if (fromFile > 0)
        well.ReadDepthRecords(before, first, fromFile);
    std::copy(editRecords.begin() + skipped, editRecords.end(), page.ownWindow.begin() + fromFile);
    page.window = page.ownWindow;
    page.firstIndex = first;
    page.rowStart = CoarseRowStart(Request().scaleMode, lead);
    return true;
}

// Only makes room; PaintCompressedLog reads the records later. The 10 extra blank ones have depth
// 0, which ends the row loop after the data.
bool LogPainter::AllocateCoarseWindow(CoarsePage& page)
{
    try {
        page.ownWindow.assign(static_cast<std::size_t>(page.budget) + 10, RECORD{});
    } catch (const std::bad_alloc&) {
        Tell({"Not enough memory to draw log", "ERROR"});
        return false;
    }
    page.window = page.ownWindow;
    return true;
}

// The old offset records are cleared before any test, so each early return leaves the page without
// offset rows.
void LogPainter::ReadCoarseOffsetWindow(CoarsePage& page)
{
    offsetWellRecords.clear();
    offsetRowCount = 0;
    const int32_t top = page.top;
    const paint::WellView::OffsetWell offset = View().Offset();
    if (!Request().offsetRate || !offset.present)
        return;
    if (top < offset.startDepth || top >= offset.endDepth)
        return;
    offsetWellRecords.assign(static_cast<std::size_t>(page.budget) + 10, RECORD{});
    // Offset records lie 2 ft apart: top 5000 in a well starting at 4000 is index 500, and mode 3
    // reads from 495. A shift of 20 ft moves that read 10 records on, to 505.
    const int32_t topIndex = (top - offset.startDepth) / 2;
    const int32_t index = std::max(topIndex - page.lead, 0);
    page.offsetRowStart = topIndex - index + (Request().scaleMode == 3 ? 1 : 0);
    // An offset window reaching back to the offset well's first records stays empty.
    if (index <= 4)
        return;
    offsetRowCount =
        View().ReadOffsetRecords(offsetWellRecords, offset.shift / 2 + index, page.budget);
}

// Tiles the empty grid, draws the line closing each track, and returns that line's y. With
// wholeRow false the common log row is left out and only the special gas and rate grids are tiled.
int32_t LogPainter::TileCoarseGrid(gfx::Canvas& dc, int32_t rows, bool wholeRow, RowForm form)
{
    const int32_t y0 = logTopY;
    const int32_t h = rowHeight;
    if (wholeRow)
        TileGridRows(dc, grids.logRow, 0, y0, h, rows, kNoStop);
    if (SwitchOn(kSwitchGas) && !alternativeGasLayout &&
        (options_.gasLogScale || options_.gasLinearScales)) {
        // The side columns of the e-log curves widen the gas grid row.
        const gfx::Bitmap& gasRow =
            gasSideCurveTracks ? grids.logGas02To2000 : grids.logGas1To10000;
        TileGridRows(dc, gasRow, gasTrackX, y0, h, rows, kNoStop);
        gasLineEndX = gasTrackX + (gasSideCurveTracks ? gasRow.Width()
                                                      : gasCellCount * gasCellWidth);
    }
    const int32_t bottom = y0 + rows * h;
    if (options_.rateLogScale)
        TileGridRows(dc, grids.logRate01To100, rateTrackX, y0, h, rows, kNoStop);

    const gfx::Pen before = dc.SetPen(gfx::Pen{});
    HorizontalLine(dc, rateTrackX, depthTrackX, bottom);
    HorizontalLine(dc, lithologyTrackX, fluTrackX, bottom);
    // The page image carries the line on to just before the descriptions; the other form ends it
    // with the cut columns.
    const int32_t cutEnd = form == RowForm::Image ? descriptionTrackX - 1
                                                  : cutTrackX + cutColumnCount * showCellWidth;
    HorizontalLine(dc, cutTrackX, cutEnd, bottom);
    HorizontalLine(dc, gasTrackX, gasLineEndX, bottom);
    dc.SetPen(before);
    return bottom;
}

// Paints row by row from page.rowStart until the data, the page or visibleRows ends, and leaves
// the end position in the page and in nextRowY and moreBelow.
void LogPainter::PaintCoarseRows(gfx::Canvas& dc, CoarsePage& page, RowForm form)
{
    const int scaleMode = Request().scaleMode;
    const int32_t h = rowHeight;
    const int32_t u = charWidth;
    const std::size_t size = page.window.size();
    const bool mpfLinear = !Request().rateFeetPerHour && !options_.rateLogScale;
    auto at = static_cast<std::size_t>(page.rowStart);
    int32_t y = logTopY;
    int32_t v = 0;
    // The step below reads p[-1], hence at least 1; the other bound keeps a row's five records
    // inside the window.
    while (at >= 1 && at + kRowReach <= size) {
        const RECORD* p = &page.window[at];
        // Laid down before the row's curves, which it would otherwise cover.
        if (mpfLinear && AlternateRateCode(RowRateScaleCode(*p)))
            dc.BitBlt(0, y, std::min(depthTrackX, grids.rateRow.Width()), h, grids.rateRow, 0, 0,
                      gfx::BlitOp::SrcCopy);
        if (SwitchOn(kSwitchLithology) && !SandShaleTrackOn())
            renderer().PaintLithologyRow(dc, *p, h, y, false, false);
        if (SwitchOn(kSwitchGas) && !alternativeGasLayout)
            DrawGasCurvesRow(dc, *p, y, 0, 0, 0);
        PaintCoarseRowDescription(dc, page, static_cast<int32_t>(at), y);
        // The image's compressed rows carry no slide, event or mud-weight marks.
        const bool screen = form == RowForm::Screen;
        if (screen && v >= 1 && SwitchOn(kSwitchRop)) {
            DrawSlideBarsCoarse(dc, p, v, h, u, y);
            page.markRows.push_back({p, y});
        }
        if (screen && v >= 1 && SwitchOn(kSwitchMudWeight))
            PaintCoarseMudWeight(dc, page, at, y);

        // At mode 4 the record before the row decides the step: after 5010 a row takes 5012 and
        // 5014, and the next takes 5016, 5018 and 5020.
        at += static_cast<std::size_t>(RecordsInRow(scaleMode, p[-1]));
        // Leaving here keeps y on the row just painted; leaving at the page bottom has y one row
        // lower, which is what sets moreBelow.
        if (at >= size || page.window[at].depth == 0 || page.window[at].depth > page.endLimit)
            break;
        y += h;
        if (y >= page.pageBottomY)
            break;
        ++rowsDrawn;
        if (v + 1 >= visibleRows)
            break;
        ++v;
    }

    // The last step can land past the window, so the position is brought back to its last record
    // before it is read.
    at = std::min(at, size - 1);
    page.lastRow = v;
    page.lastDrawnDepth = page.window[at - 1].depth;
    nextRowY = y;
    moreBelow = y >= page.pageBottomY;
    const RECORD& stop = page.window[at];
    // Carries the rate grid on from y to the page bottom, in the form the stopping record asks
    // for.
    if (options_.rateLogScale)
        TileGridRows(dc, grids.logRate01To100, rateTrackX, y, h, kNoStop, page.pageBottomY);
    else if (!Request().rateFeetPerHour && AlternateRateCode(RowRateScaleCode(stop)))
        TileGridRows(dc, grids.rateRow, 0, y, h, kNoStop, page.pageBottomY);
}

void LogPainter::PaintCoarseRowDescription(gfx::Canvas& dc, const CoarsePage& page, int32_t row,
                                           int32_t y)
{
    const RECORD& p = page.window[static_cast<std::size_t>(row)];
    if (!descriptionLineInRows || p.depth <= View().StartDepth() + 10 || InPlaceEditorOpen() ||
        gasAsPercent || !SwitchOn(kSwitchDescriptions))
        return;
    std::string text;
    const std::span<const RECORD> window(page.window);
    // The line is built from the record before the row on, so row must be at least 1, as the
    // caller's loop ensures.
    if (!BuildDescriptionLine(window.subspan(static_cast<std::size_t>(row) - 1), text))
        return;
    const gfx::Color before = dc.SetTextColor(colourTable[colour_item::kDescriptions].colour);
    // The text stands one row above the row it is built for.
    dc.TextOut(descriptionTrackX + 1, y - rowHeight, text);
    dc.SetTextColor(before);
}

void LogPainter::PaintCoarseMudWeight(gfx::Canvas& dc, const CoarsePage& page, std::size_t row,
                                      int32_t y)
{
    // The five records before the row, oldest first, each against its own predecessor; the
    // first change of weight is drawn.
    for (std::size_t k = row >= 6 ? row - 5 : 1; k < row; ++k) {
        const RECORD& r = page.window[k];
        const RECORD& previous = page.window[k - 1];
        // A weight of 0 is no change in itself, but the return from it is: in 9.2, 0, 9.2 the
        // third record counts.
        const bool outChanged = r.mudWeightOut > 0 && r.mudWeightOut != previous.mudWeightOut;
        const bool inChanged = r.mudWeightIn > 0 && r.mudWeightIn != previous.mudWeightIn;
        if (outChanged || inChanged) {
            DrawMudWeightBars(dc, r, 0, rowHeight, y, 0);
            return;
        }
    }
}
