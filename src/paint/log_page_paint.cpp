// The window's paint at the five-inch scales: guards, page span, buffers, grid and page painters.
#include <algorithm>
#include <chrono>
#include <new>
#include <thread>

#include <QMetaObject>
#include <QWidget>

#include "app/LogWindow.h"
#include "app/WindowSurface.h"
#include "drilling/Driller.h"
#include "platform/ui/MessageHost.h"
#include "wellfile/FormatText.h"

namespace {

// Clears the painting guard on every way out of a paint that set it.
class GuardScope {
public:
    // Holds a reference, so the flag must outlive this object.
    explicit GuardScope(bool& guard) : guard_(guard) { guard_ = true; }
    ~GuardScope() { guard_ = false; }
    // A copy would clear the flag at its own end while the first object still guards a running
    // paint.
    GuardScope(const GuardScope&) = delete;
    GuardScope& operator=(const GuardScope&) = delete;

private:
    bool& guard_;
};

void HorizontalLine(gfx::Canvas& dc, int32_t x1, int32_t x2, int32_t y)
{
    dc.MoveTo(x1, y);
    dc.LineTo(x2, y);
}

std::string JournalTimeText(LogWindow& w)
{
    const sys::SystemTime now = sys::LocalTime();
    std::string time;
    w.FormatTimeOfDay(time, now.hour, now.minute, now.second);
    return time;
}

} // namespace

// The early exits run from the cheapest check to the full page. The ones before the GuardScope
// leave the painting flag as they found it, which matters for a nested call: clearing it there
// would open the outer paint to further calls.
void LogPainter::Paint(gfx::Canvas& dc, bool, const gfx::Rect&)
{
    LogWindow& w = win();
    // A paint that arrives during a paint (a message box's message loop) is turned away.
    if (paintingGuard) {
        w.AppendJournal(FormatText("Painting True return at  %d  %s  ", w.currentDepth,
                                   JournalTimeText(w).c_str()),
                        0);
        return;
    }
    // When both conditions hold, the journal names the new foot.
    const bool footPending = w.driller && w.driller->depthPulsePending;
    if (footPending || w.recordFileBusy) {
        w.AppendJournal(FormatText(footPending ? "Paint delayed newfoot  %d  %s  "
                                               : "Paint delayed file open at  %d  %s  ",
                                   w.currentDepth, JournalTimeText(w).c_str()),
                        0);
        // This is a single pause, not a wait for the condition to end: the paint goes on after 200
        // ms even if the foot or the file is still pending.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    if (printing && headerOnlyPrint)
        return;

    const GuardScope guard(paintingGuard);
    // The pending flag is cleared only after a page has been painted, so a return for image
    // composition leaves these steps to be repeated by the next paint.
    if (w.firstPaintPending) {
        reloadWellData = false;
        firstPaintDepth = w.currentDepth;
        PlaceWindowAtFirstPaint();
    }
    if (w.imageComposition)
        return;
    // When the compressed painter returns false, control falls through to the five-inch page.
    if (w.scaleMode >= 3 && PaintCompressedLog(dc)) {
        w.firstPaintPending = false;
        return;
    }
    connectionLabel = w.siteProfile == 120 ? "KD" : "_c";
    PaintFiveInchPage(dc);
    w.firstPaintPending = false;
}

// The request is used up even when there is no surface to place. The zoom view asks for placement
// at each first paint, whatever the flag says.
void LogPainter::PlaceWindowAtFirstPaint()
{
    LogWindow& w = win();
    const bool place = windowPlacementPending || w.zoomViewShown;
    windowPlacementPending = false;
    if (!place || w.surface == nullptr)
        return;
    gfx::Rect r{10, 20, 10 + 5 * charWidth + logWidth, 20 + w.screenHeight - 50};
    // The new rectangle is built from the old width before it is assigned, so only the position
    // and the height change.
    if (w.derivedWell)
        r = {50, logTopY, 50 + r.Width(), logTopY + w.screenHeight - 100};
    // The frame ends up 10 pixels narrower than the screen: on a screen of 800, a width of 840
    // becomes 790.
    if (r.Width() > w.screenWidth)
        r.right = r.left + w.screenWidth - 10;
    // The frame is moved once this paint has finished: a window is not hidden from its own paint.
    QWidget* frame = w.surface->Widget().window();
    // The rectangle is captured by value because the call runs after this method has returned.
    // With the frame as context object, Qt drops the call if the frame is destroyed first.
    QMetaObject::invokeMethod(frame, [frame, r] {
        frame->hide();
        frame->setGeometry(r.left, r.top, r.Width(), r.Height());
        frame->showNormal();
    }, Qt::QueuedConnection);
    if (!w.drillingMode)
        w.TransferTimerTick();
}

// The limits are applied in order and a later one wins. With start 1000, current depth 1020 and an
// offset of 60, a top of 1001 becomes 1002, then 960, and the last limit brings it back to 1000.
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
    // Profile 23 opens at the header depth instead, if that lies more than 50 below the start and
    // more than 100 above the current depth. With start 1000, header 1200 and current depth 5000,
    // a top of 1100 becomes 1200.
    const bool headerStartApplies = w.siteProfile == 23 && !w.drillingMode &&
                                    top < w.headerDepth && w.headerDepth > w.startDepth + 50 &&
                                    w.headerDepth < w.currentDepth - 100;
    return headerStartApplies ? w.headerDepth : top;
}

// The buffer is kept between paints, and reloadWellData forces a new read. After a failure it is
// left empty, which RunPagePainters takes as a sign to skip the WOB curve, and the next call tries
// again.
void LogPainter::LoadExtRecordBuffer()
{
    LogWindow& w = win();
    // The margin leaves room past the current depth: start 1000 and current depth 5000 give 4000 +
    // 10001 = 14001 records.
    int32_t count = (w.currentDepth - w.startDepth) + (w.derivedWell ? 200 : 10001);
    if (count >= 18800 && count <= 18999)
        count += 250;
    if (reloadWellData)
        extRecordBuffer.clear();
    if (!extRecordBuffer.empty())
        return;
    try {
        extRecordBuffer.assign(static_cast<std::size_t>(std::max(count, 1)), extRecord{});
    } catch (const std::bad_alloc&) {
        extRecordBuffer.clear();
    }
    // The empty test must come first, so that a failed allocation is not handed to the reader.
    // Both failures share one message.
    if (extRecordBuffer.empty() ||
        w.ReadExtRecords(extRecordBuffer, w.dvxPath, 0, count) < 1) {
        ui::MessageBox("Load custom data failed", "");
        extRecordBuffer.clear();
        customTracksOn = false;
    }
}

// Returns where the base grid stopped, which PaintFiveInchRows takes as its page bottom. The
// overlays go on top of that grid, and lastStop follows the latest one so that the closing lines
// meet its end.
int32_t LogPainter::TileBackgroundGrid(gfx::Canvas& dc)
{
    const int32_t y0 = logTopY;
    const int32_t n = visibleRows;
    // The window's client bottom; off screen the image's.
    const LogWindow& w = win();
    const int32_t clientBottom = w.surface ? w.surface->ClientSize().cy : dc.Height();
    const int32_t pageBottom = TileGridRows(dc, grids.logRow, 0, y0, rowHeight, n, clientBottom);
    int32_t lastStop = pageBottom;
    gasLineEndX = gasTrackRight;

    // The logarithmic grid wins when both scales are on, and the linear one is used only without
    // the alternative gas layout. If the chosen bitmap is null, the base grid shows and the gas
    // line ends at the track's right edge.
    const bool gasOn = SwitchOn(kSwitchGas);
    const gfx::Bitmap* gasGrid = nullptr;
    if (gasOn && gasLogScale)
        gasGrid = &grids.logGas1To10000;
    else if (gasOn && gasLinearScales && !alternativeGasLayout)
        gasGrid = &grids.logGas02To2000;
    if (gasGrid && !gasGrid->IsNull()) {
        lastStop = TileGridRows(dc, *gasGrid, gasTrackX, y0, rowHeight, n, pageBottom);
        gasLineEndX = gasTrackX + gasGrid->Width();
    }
    if (rateLogScale)
        lastStop = TileGridRows(dc, grids.logRate01To100, rateTrackX, y0, rowHeight, n, pageBottom);
    if (gasAsPercent)
        lastStop = TileGridRows(dc, grids.gasBlock, descriptionTrackX + charWidth, y0, rowHeight, n, 1 << 30);

    // The tracks are closed where the last tiling stopped.
    const gfx::Pen before = dc.SetPen(gfx::Pen{});
    HorizontalLine(dc, rateTrackX, depthTrackX, lastStop);
    HorizontalLine(dc, lithologyTrackX, lithologyTrackX + 10 * lithCellWidth, lastStop);
    if (cutColumnCount > 0)
        HorizontalLine(dc, cutTrackX, cutTrackX + cutColumnCount * showCellWidth, lastStop);
    HorizontalLine(dc, gasTrackX, gasLineEndX, lastStop);
    if (gasAsPercent) {
        HorizontalLine(dc, descriptionTrackX + charWidth, gasTrackX, lastStop);
        for (const int32_t x : {gasTrackX + charWidth - 1, descriptionTrackX + charWidth - 1}) {
            dc.MoveTo(x, y0);
            dc.LineTo(x, y0 + n * rowHeight);
        }
    }
    // The caller's pen goes back, since the canvas is used by the painters that follow.
    dc.SetPen(before);
    return pageBottom;
}

void LogPainter::PaintFiveInchPage(gfx::Canvas& dc)
{
    LogWindow& w = win();
    // Rounded down to an even depth: 5001 gives 5000.
    const int32_t endLimit = w.currentDepth - w.currentDepth % 2;
    // Stored back in the window because the record index below and the painters in RunPagePainters
    // read it from there.
    w.windowTopDepth = NormalisedWindowTop();
    // Records are one depthStep apart: top 5000, start 1000 and a step of 2 give index 2000.
    const int32_t firstIndex = (w.windowTopDepth - w.startDepth) / w.depthStep;

    std::vector<RECORD> records;
    try {
        screenRowRecords.assign(kScreenRowRecordCount, RECORD{});
        records.assign(kRecordWindowCount, RECORD{});
    } catch (const std::bad_alloc&) {
        ui::MessageBox("Memory Allocation Error", "ERROR");
        return;
    }
    rowsDrawn = 0;
    if (!w.dvwPath.empty())
        LoadExtRecordBuffer();

    const int32_t pageBottom = TileBackgroundGrid(dc);
    // Tested after the grid is drawn, so a window without a data file still shows an empty page
    // behind the message.
    if (w.dvwPath.empty()) {
        ui::MessageBox("NO Data File", "ERROR");
        return;
    }
    const int32_t budget = w.ReadDepthRecords(records, w.dvwPath, firstIndex, kPageRecordBudget);
    // The copy is limited by both the records read and the size of the screen buffer. Rows past
    // the end keep the blank records assigned above.
    std::copy_n(records.begin(), std::min<std::size_t>(budget, kScreenRowRecordCount),
                screenRowRecords.begin());

    const PageRows page = PaintFiveInchRows(dc, records, budget, endLimit, pageBottom);
    RunPagePainters(dc, page);
}

// Runs after the rows, because it needs the last row and depth they reached. Later painters draw
// over earlier ones, so the order of the calls decides what stays on top.
void LogPainter::RunPagePainters(gfx::Canvas& dc, const PageRows& page)
{
    LogWindow& w = win();
    const int32_t h = rowHeight;
    const int32_t y0 = logTopY;
    // Some painters take this count and others the last index, which is one less; swapping them
    // gains or loses a row.
    const int32_t rows = page.lastRowIndex + 1;
    const bool ropOn = SwitchOn(kSwitchRop);
    const bool editorOpen = w.inPlaceEditorOpen || w.descriptionEditorOpen;

    if (ropOn) {
        PaintDepthColumn(dc, page.first, rows, h, charWidth, y0);
        DrawRateCurve(dc, page.first, rows, h, y0, 0);
    }
    if (SwitchOn(kSwitchCo2))
        DrawCo2Curve(dc, page.first, rows, h, y0, 1);
    // The curve is drawn only near the bottom of the well: at current depth 5000 a window top of
    // 4600 shows it with the limit of 500 but not with 300.
    const int32_t gammaWindow = (w.siteProfile == 2 || w.siteProfile == 92) ? 300 : 500;
    if (SwitchOn(kSwitchRealTimeGamma) && w.windowTopDepth > w.currentDepth - gammaWindow)
        DrawRealTimeGammaCurve(dc, page.first, rows, h, y0, 0);
    if (SwitchOn(kSwitchGas) && alternativeGasLayout)
        DrawGasCurves(dc, page.first, h, y0, rows, 0);
    if (w.siteProfile == 62)
        trackSwitches[kSwitchDescriptions] = 1;
    // The column is left blank under an open editor, and with gas as percent its place is taken by
    // the gas block grid.
    if (SwitchOn(kSwitchDescriptions) && !editorOpen && !gasAsPercent &&
        !descriptionsInCustomTrack)
        DrawDescriptionColumn(dc, page.first, rows, y0 + h + h / 2, page.pageBottomY);
    if (SwitchOn(kSwitchShows) && w.siteProfile != 4 && w.siteProfile != 64) {
        // An x of 0 means the track does not exist: the chains without POR and CUT set both to 0.
        if (porTrackX >= 1)
            DrawPorosityTrack(dc, page.first, h, page.lastRowIndex, y0);
        if (fluTrackX >= 1)
            DrawFluorescenceTrack(dc, page.first, h, page.lastRowIndex, y0, 0, 0);
        if (cutTrackX >= 1)
            DrawCutTrack(dc, page.first, h, page.lastRowIndex, y0, 0, 0);
    }
    if (w.siteProfile == 115 || (SwitchOn(kSwitchCalcimeterHardness) && hdcaColumnCount >= 1))
        DrawHdCaTrack(dc, page.first, h, page.lastRowIndex, y0);
    // The flare takes the last ten gas units of the gas track: with a unit of 7 it is 70 pixels
    // wide, and the 0.02 factor gives 1.4.
    if (SwitchOn(kSwitchFlare)) {
        const int32_t tenGasUnits = 10 * gasCellWidth;
        DrawFlareTrack(dc, page.first - 1, page.lastRowIndex, h, y0, gasTrackRight - tenGasUnits,
                       tenGasUnits, 0.02f * static_cast<float>(tenGasUnits), 0);
    }
    if (ropOn) {
        DrawShowMarkers(dc, w.windowTopDepth, page.lastDrawnDepth + 2);
        DrawDstMarkers(dc, w.windowTopDepth, page.lastDrawnDepth + 2);
        DrawReportMarkers(dc, w.windowTopDepth, page.lastDrawnDepth + 2);
        DrawDowntimeMarkers(dc, w.windowTopDepth, page.lastDrawnDepth + 2);
    }
    PaintLogHeading(dc);
    if (w.horizontalScrollBar && !editorOpen)
        w.renderPending = true;
    DrawFormationTops(dc, page.first, page.lastRowIndex, h, y0);
    // This buffer is indexed by depth itself, without the division by depthStep used for the
    // records, and two entries are passed per row: a last row index of 40 gives 81. The size test
    // covers a top beyond what was allocated.
    if (SwitchOn(kSwitchWob) && !extRecordBuffer.empty()) {
        const auto topIndex = static_cast<std::size_t>((w.windowTopDepth - w.startDepth));
        if (topIndex < extRecordBuffer.size())
            DrawWobCurve(dc, &extRecordBuffer[topIndex], 2 * page.lastRowIndex + 1, h, y0, 0);
    }
    if (SwitchOn(kSwitchLithology))
        DrawAccessoryColumn(dc, y0, rows, page.first);
}
