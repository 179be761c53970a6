// The drags a press of the left button starts on the log: boxes taken with their screen image,
// the curves slid in depth, and the bands and lines drawn in exclusive-or.
#include <algorithm>
#include <array>

#include "app/LogWindow.h"
#include "app/view/LeftButtonSteps.h"
#include "app/view/MemoHitTests.h"
#include "app/drags/MouseCapture.h"
#include "curves/elog/Curves.h"
#include "paint/layout/ColourDefaults.h"
#include "platform/gfx/Canvas.h"
#include "platform/ui/MessageHost.h"

namespace left_button {
namespace {

constexpr gfx::Color kLightRed = gfx::Rgb(255, 0, 0);
// The e-log and offset-well curves follow the pointer in the drag colour.
const gfx::Pen kCurveDragPen{gfx::PenStyle::Solid, 1, colours::kBlue};
// With this profile the e-log curves can be dragged even when ownCurves is false.
constexpr uint16_t kProfileForeignCurvesDrag = 131;
constexpr uint16_t kProfileGasBlockDrag = 55;
// A memo's box reaches up to its depth; the pointer may lie this far above it.
constexpr int32_t kMemoReachFt = 20;

bool FiveInchScale(const LogWindow& w) { return w.scaleMode == 1 || w.scaleMode == 2; }

// Keeps the screen under the rectangle for the box that is about to move.
gfx::Bitmap CaptureUnder(LogWindow& w, const gfx::Rect& r, int32_t height)
{
    // An empty area gives a null image. When the view has no screen image, the result has the
    // right size but nothing is copied into it. The height is passed apart from the rectangle
    // because accessories keep less than their full height.
    if (r.Width() <= 0 || height <= 0)
        return {};
    const gfx::Bitmap screen = w.ScreenImage();
    gfx::Bitmap image(r.Width(), height);
    if (!screen.IsNull())
        w.CaptureScreenRect(screen, image, r);
    return image;
}

// The bands, the line and the curves follow the pointer even outside the window.
void StartDrawingDrag(LogWindow& w, const gfx::Pen& pen)
{
    // The comparison texts take their colour from this pen, so a drag that shows one has to come
    // through here first.
    w.drags.surface = MouseDrags::Surface{pen, gfx::Brush::Null()};
    CaptureMouse(w);
}

// Returns true as soon as a placed accessory holds the point, even when too few records can be
// read to start the drag. The press is then used up and no other drag is tried.
bool StartAccessoryDrag(LogWindow& w, const Press& press)
{
    const paint::PageHits& hits = w.pageHits;
    for (int32_t i = 0; i < hits.placedAccessoryCount && i < paint::PageHits::kAccessoryCells;
         ++i) {
        const gfx::Rect& r = hits.placedAccessories[static_cast<std::size_t>(i)];
        if (!RectContains(r, press.point))
            continue;
        const int32_t depth = EvenRoundedUp(press.depth);
        // The read begins one record before the rounded depth. With startDepth 1000 and a depth of
        // 1010, (1010 - 1000) / 2 - 1 is 4, so records[1] is the one at index 5. At least three
        // must arrive, since records[2] is the fallback below.
        std::array<RECORD, 6> records{};
        if (w.ReadDepthRecords(records, w.dvwPath, (depth - w.startDepth) / 2 - 1, 5) < 3)
            return true;
        const RECORD* chosen = &records[2];
        // The shallowest of the first two records with an accessoryIndex of 1 or more wins. The
        // third is taken without a check when neither has one.
        if (records[0].accessoryIndex >= 1)
            chosen = &records[0];
        else if (records[1].accessoryIndex >= 1)
            chosen = &records[1];
        MouseDrags& d = w.drags;
        d.accessoryIndex = i;
        d.accessoryStartDepth = chosen->depth;
        d.accessoryNumber = chosen->accessoryIndex;
        d.accessoryRect = r;
        d.accessoryImage = CaptureUnder(w, r, r.Height() - 10);
        d.grabOffset = 0;
        d.underDragged = {};
        w.accessoryDragActive = true;
        return true;
    }
    return false;
}

// The part the report, memo and note drags share. grabOffset keeps the pointer's distance from the
// box's left edge: a press at x 130 on a box starting at 100 gives 30. Callers that need other
// values overwrite them after this call, and each sets its own active flag last.
void TakeBox(LogWindow& w, const Press& press, const gfx::Rect& box, int32_t index)
{
    MouseDrags& d = w.drags;
    d.boxIndex = index;
    d.boxRect = box;
    d.boxDepth = EvenRoundedUp(w.DepthFromY(box.top));
    d.grabOffset = press.point.x - box.left;
    d.boxImage = CaptureUnder(w, box, box.Height());
    d.underDragged = {};
}

// Handles and boxes are parallel arrays: the press is tested against the handle, and the box of
// the same index is what moves. The count is capped at the arrays' size.
bool StartReportDrag(LogWindow& w, const Press& press, bool mechanical)
{
    const paint::PageHits& hits = w.pageHits;
    const auto& handles = mechanical ? hits.mechanicalReportHandles : hits.mudReportHandles;
    const auto& boxes = mechanical ? hits.mechanicalReportBoxes : hits.mudReportBoxes;
    const int32_t count = std::min(mechanical ? hits.mechanicalReportCount : hits.mudReportCount,
                                   paint::PageHits::kReportBoxes);
    for (int32_t i = 0; i < count; ++i) {
        if (!RectContains(handles[static_cast<std::size_t>(i)], press.point))
            continue;
        const gfx::Rect& box = boxes[static_cast<std::size_t>(i)];
        const int32_t report =
            w.reports.ShortReportAtOrBelow(EvenRoundedUp(w.DepthFromY(box.top)));
        // A handle without a matching report still uses up the press, but nothing has been changed
        // and no drag is active.
        if (report < 0)
            return true;
        TakeBox(w, press, box, i);
        w.drags.reportIndex = report;
        w.drags.mechanicalReport = mechanical;
        w.reportDragActive = true;
        return true;
    }
    return false;
}

// The memo in view whose grab band (editBox false) or edit corner holds the point; -1 none.
int32_t MemoAt(LogWindow& w, const Press& press, bool editBox)
{
    using memo_hits::MemoArea;
    // The search depth is 20 ft deeper than the pointer, so a press at 5000 also considers memos
    // down to 5020, whose boxes may reach up to the pointer.
    return memo_hits::MemoAt(w, press.point, press.depth + kMemoReachFt,
                             editBox ? MemoArea::EditCorner : MemoArea::GrabBand);
}

bool StartMemoDrag(LogWindow& w, const Press& press)
{
    const int32_t memo = MemoAt(w, press, false);
    if (memo < 0)
        return false;
    const gfx::Rect box = memo_hits::MemoBox(w, memo);
    // The drag keeps the memo's index twice: counted from the first memo in view and absolute.
    // With firstMemoInView 12, memo 14 is stored as 2 and as 14.
    TakeBox(w, press, box, memo - w.firstMemoInView);
    // The memo keeps its place under the pointer, so it lands where its box was let go.
    w.drags.grabOffsetY = press.point.y - box.top;
    w.drags.memoIndex = memo - w.firstMemoInView;
    w.drags.memoAbsoluteIndex = memo;
    w.memoDragActive = true;
    return true;
}

bool StartMemoEditBoxDrag(LogWindow& w, const Press& press)
{
    const int32_t memo = MemoAt(w, press, true);
    if (memo < 0)
        return false;
    const gfx::Rect box = memo_hits::MemoBox(w, memo);
    MouseDrags& d = w.drags;
    d.memoIndex = memo - w.firstMemoInView;
    d.memoAbsoluteIndex = memo;
    // The band is stretched from the box's upper left corner. It starts empty with bandFirstMove
    // set, as no band has been drawn yet.
    d.bandAnchor = {box.left, box.top};
    d.band = {};
    d.bandFirstMove = true;
    StartDrawingDrag(w, gfx::Pen{gfx::PenStyle::Dash, 1, colours::kLightGrey});
    w.memoBoxDragActive = true;
    return true;
}

bool StartNoteDrag(LogWindow& w, const Press& press)
{
    const paint::PageHits& hits = w.pageHits;
    for (int32_t i = 0; i < hits.noteBoxCount && i < paint::PageHits::kNoteBoxes; ++i) {
        const paint::PageHits::NoteBox& note = hits.noteBoxes[static_cast<std::size_t>(i)];
        if (!RectContains(note.grab, press.point))
            continue;
        TakeBox(w, press, note.box, i);
        // These two values replace what TakeBox has just set, so they must follow it: a note's
        // depth is read at its bottom edge, not at its top.
        w.drags.boxDepth = w.DepthFromY(note.box.bottom);
        // The note's left edge follows the pointer itself.
        w.drags.grabOffset = 0;
        w.noteDragActive = true;
        return true;
    }
    return false;
}

} // namespace

// Keeps a second box drag or rubber band from starting while another drag is active, as they share
// the fields of w.drags.
bool DragInProgress(const LogWindow& w)
{
    const MouseDrags& d = w.drags;
    return w.noteDragActive || w.reportDragActive || w.memoDragActive || w.memoBoxDragActive ||
           w.rubberBandActive || w.accessoryDragActive || w.dragGasMode || d.slideActive ||
           d.topLineActive || d.elogActive || d.offsetActive;
}

// An accessory can be taken without press.control and is tried before the check for a running
// drag. The others need press.control and are tried in a fixed order; the first to return true
// takes the press, so a mechanical report wins over a mud report where their handles overlap.
bool StartBoxDrag(LogWindow& w, const Press& press)
{
    if (!FiveInchScale(w) || !press.bands.InsideRows(press.point.y))
        return false;
    if (StartAccessoryDrag(w, press))
        return true;
    if (!press.control || DragInProgress(w))
        return false;
    return StartReportDrag(w, press, true) || StartReportDrag(w, press, false) ||
           StartMemoDrag(w, press) || StartMemoEditBoxDrag(w, press) || StartNoteDrag(w, press);
}

// All conditions are tested before any state changes, so a refused press leaves the drags as they
// were. The depth must lie strictly between the curves' first and last depth, and the pointer must
// be near the drawn curve.
bool StartElogDrag(LogWindow& w, const Press& press)
{
    const Curves* curves = w.curves.get();
    if (press.control || !curves || !curves->HasData())
        return false;
    if (!w.ownCurves && w.siteProfile != kProfileForeignCurvesDrag)
        return false;
    const gfx::Point& p = press.point;
    if (press.depth <= curves->FirstDepth() || press.depth >= curves->LastDepth() ||
        !press.bands.InsideRows(p.y) || !press.bands.ElogDrag(p.x) || !w.IsNearElogCurve(p.x, p.y))
        return false;
    MouseDrags& d = w.drags;
    d.curveStartY = p.y;
    // Base and running shift both start at the shift already in force, so a new drag continues
    // from the earlier one instead of from zero.
    d.curveBaseShift = w.curveOption;
    d.curveShift = w.curveOption;
    d.curveFirstMove = true;
    d.curveMoved = false;
    StartDrawingDrag(w, kCurveDragPen);
    d.elogActive = true;
    w.ShowElogComparison(p);
    return true;
}

// The press must fall in the strip one b.cw wide at the gas track's left edge, more than two rows
// from either end of the log. With rows of 16 and a log from 40 to 640, y may be 73 to 607.
bool StartGasBlockDrag(LogWindow& w, const Press& press)
{
    const LogBands& b = press.bands;
    const gfx::Point& p = press.point;
    if (w.siteProfile != kProfileGasBlockDrag || !w.drillingMode || press.control ||
        !(b.gasLeft < p.x && p.x < b.gasLeft + b.cw) ||
        !(b.logTop + 2 * b.h < p.y && p.y < b.logBottom - 2 * b.h))
        return false;
    StartDrawingDrag(w, gfx::Pen{gfx::PenStyle::Solid, 2, colours::kLightGrey});
    w.drags.gasBlockAnchor = {b.gasLeft, p.y};
    w.drags.gasBlockBand = {};
    w.drags.gasBlockFirstDraw = true;
    w.dragGasMode = true;
    return true;
}

namespace {

// Needs at least one memo and one of the two memo switches on.
bool StartRubberBand(LogWindow& w, const Press& press)
{
    const bool memosShown = w.SwitchOn(LogPainter::kSwitchMemoDescriptions) ||
                            w.SwitchOn(LogPainter::kSwitchMemoNotes);
    if (!press.control || !press.bands.InsideRows(press.point.y) || DragInProgress(w) ||
        !memosShown || !FiveInchScale(w) || w.memoCount <= 0)
        return false;
    StartDrawingDrag(w, gfx::Pen{gfx::PenStyle::Solid, 2, colours::kLightGrey});
    MouseDrags& d = w.drags;
    d.bandAnchor = press.point;
    d.band = {};
    d.bandFirstMove = true;
    w.rubberBandActive = true;
    return true;
}

bool StartOffsetCurveDrag(LogWindow& w, const Press& press)
{
    const gfx::Point& p = press.point;
    if (w.pageHits.offsetCurvePoints.empty() || !press.bands.InsideRows(p.y) ||
        !w.IsNearOffsetCurve(p.x, p.y))
        return false;
    MouseDrags& d = w.drags;
    d.curveStartY = p.y;
    // Index of the offset well's record level with the window top, at two feet a record. With the
    // window top at 5000, the offset well starting at 4000 and a shift of 10, it is 500 + 5 = 505.
    // A negative index means the offset well starts below the window top; the press then ends with
    // a beep and no drag.
    const int32_t first = (w.windowTopDepth - w.offsetWellStartDepth) / 2 + w.offsetWellShift / 2;
    if (first < 0) {
        ui::Beep();
        return true;
    }
    d.curveBaseShift = w.offsetWellShift;
    d.curveShift = w.offsetWellShift;
    d.curveFirstMove = true;
    d.offsetFirstRecord = first;
    d.offsetLastIndex = first;
    StartDrawingDrag(w, kCurveDragPen);
    // The records are loaded by the first drag that finds them empty; later drags reuse them.
    if (w.offsetWellRecords.empty()) {
        w.LoadOffsetWellRecords();
        w.ReadOffsetWindow();
    }
    d.offsetActive = true;
    // The window's first record lies a row above the log top; the curve's first point comes
    // from the record before the first one drawn, so the drawing starts at the log top.
    if (w.offsetWellRecords.size() >= 2) {
        w.DrawOnClient([&w](gfx::Canvas& dc) {
            // Drawn in exclusive-or, the curve disappears when the same curve is drawn again in
            // the same place, so it can be moved without a page paint.
            dc.SetRop2(gfx::Rop2::Xor);
            dc.SetPen(kCurveDragPen);
            w.dragDc = &dc;
            w.DrawRateCurve(dc, &w.offsetWellRecords[1], w.visibleRows, w.rowHeight, w.logTopY,
                            1);
            // The canvas lives only for this callback, so the pointer to it must not outlast the
            // drawing.
            w.dragDc = nullptr;
        });
    }
    w.ShowOffsetComparison(p.y);
    return true;
}

bool StartTopLineDrag(LogWindow& w, const Press& press)
{
    const gfx::Point& p = press.point;
    if (w.tops.empty() || !w.topsShown || !FiveInchScale(w) || !press.bands.InsideRows(p.y) ||
        !press.bands.TopLine(p.x))
        return false;
    for (std::size_t i = 0; i < w.tops.size(); ++i) {
        const int32_t topDepth = w.tops[i].depth;
        // A top answers from one foot above its depth to two feet below: a top at 5000 takes
        // presses at 4999 to 5002. The first match in the list wins when tops lie close together.
        if (topDepth - 1 > press.depth || press.depth > topDepth + 2)
            continue;
        StartDrawingDrag(w, gfx::Pen{gfx::PenStyle::Dash, 1, kLightRed});
        MouseDrags& d = w.drags;
        d.topLineActive = true;
        d.topIndex = static_cast<int32_t>(i);
        d.topDepth = press.depth;
        d.topStartY = p.y;
        d.topPreviousY = p.y;
        return true;
    }
    return false;
}

} // namespace

// The order matters: the offset curve does not look at press.control, so the rubber band has to
// come first to get a press with it held near that curve.
bool StartBandOrLineDrag(LogWindow& w, const Press& press)
{
    return StartRubberBand(w, press) || StartOffsetCurveDrag(w, press) ||
           StartTopLineDrag(w, press);
}

} // namespace left_button
