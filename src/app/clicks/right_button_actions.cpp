// The right button on the log: the memo dialog and the short report by their boxes, the custom
// tracks and the gas-ratio plot, the gas labels, the casing point and the 500-ft scroll.
#include "app/clicks/LogClicks.h"

#include <algorithm>
#include <array>

#include "app/LogWindow.h"
#include "app/drags/DragSupport.h"
#include "app/view/MemoHitTests.h"
#include "app/view/ScreenRows.h"
#include "curves/custom/CUSTOMDATA.h"
#include "entry/labels/LabelGasDlg.h"
#include "platform/ui/ScrollBar.h"
#include "wellfile/records/FormatText.h"

namespace log_clicks {
namespace {

constexpr uint16_t kCasingPointEvent = 3;
// The first records of a well hold no marks.
constexpr int32_t kFirstMarkedRecord = 5;
constexpr int32_t kScrollStepFt = 500;
constexpr int kScrollBarEnd = 100;

// The short report whose box (mechanical or mud) holds the point; -1 none.
int32_t ShortReportBoxAt(const LogWindow& w, const gfx::Point& p, bool mechanical)
{
    const paint::PageHits& hits = w.pageHits;
    const auto& boxes = mechanical ? hits.mechanicalReportBoxes : hits.mudReportBoxes;
    // The count is capped at the array's size, so a page reporting more boxes than it stores is
    // not read past its end.
    const int32_t count = std::min(mechanical ? hits.mechanicalReportCount : hits.mudReportCount,
                                   paint::PageHits::kReportBoxes);
    for (int32_t i = 0; i < count; ++i)
        if (RectContains(boxes[static_cast<std::size_t>(i)], p))
            return i;
    return -1;
}

// The scroll bar's place for the window top: 0 at the file start, 100 at the deepest top.
int ScrollBarPosition(const LogWindow& w, int32_t lowestTop)
{
    // The deepest top lies above currentDepth by the window's offset, so the division alone would
    // stop short of the end: with start 0, current depth 10000 and top 9600 it gives 96.
    if (w.windowTopDepth == lowestTop)
        return kScrollBarEnd;
    // At least 1, so a well with no depth logged yet does not divide by zero.
    const int32_t span = std::max(1, w.currentDepth - w.startDepth);
    return static_cast<int>(static_cast<double>(w.windowTopDepth - w.startDepth) / span *
                            kScrollBarEnd);
}

} // namespace

// Unlike DoubleClickRefused, this tests for the open description editor but not for the rubber
// band or a note or memo drag.
bool RightButtonRefused(const LogWindow& w)
{
    return w.horizontalView || w.entryDialogOpen || w.descriptionEditorOpen ||
           NoteOrMemoEditorOpen(w) || w.rightMemoEditOpen || w.reportDragActive ||
           w.memoBoxDragActive;
}

bool OpenMemoDialogAtClick(LogWindow& w, const Click& click)
{
    const bool memosShown =
        (w.memoCount > 0 && w.SwitchOn(LogPainter::kSwitchMemoDescriptions)) ||
        w.SwitchOn(LogPainter::kSwitchMemoNotes);
    if (!memosShown)
        return false;
    const int32_t memo = memo_hits::MemoInViewAt(w, click.point);
    if (memo < 0)
        return false;
    w.OpenMemoDialog(memo);
    return true;
}

bool OpenShortReportAtClick(LogWindow& w, const Click& click)
{
    // Mechanical boxes are tried first and win where the two kinds overlap. The index and the
    // array pointer must change together, because the depth lookup below pairs them.
    int32_t box = ShortReportBoxAt(w, click.point, true);
    const gfx::Rect* boxes = w.pageHits.mechanicalReportBoxes.data();
    if (box < 0) {
        box = ShortReportBoxAt(w, click.point, false);
        boxes = w.pageHits.mudReportBoxes.data();
    }
    if (box < 0)
        return false;
    // The depth comes from the box's top edge, not from the click, so every point in one box leads
    // to the same report. A negative search result becomes report 0.
    const int32_t depth = drag_support::EvenRoundedDown(w.DepthFromY(boxes[box].top));
    const int32_t report = std::max(w.reports.ShortReportAtOrBelow(depth), 0);
    // The report dialog holds the well while it runs.
    w.busyEditing = true;
    w.reports.OpenShortReportDialog(report);
    w.busyEditing = false;
    return true;
}

bool CustomTrackAtClick(LogWindow& w, const Click& click)
{
    const gfx::Point& p = click.point;
    if (!click.bands.CustomTracksAt(p.x) || !click.bands.InsideRows(p.y))
        return false;
    // The plot answers 0 when no depth record could be read, and the click then goes on to the
    // track editor.
    if (click.control && w.ShowGasRatioPlot(click.depth, p.x))
        return true;
    if (w.screenCustomData)
        w.screenCustomData->EditTrackAtPoint(p);
    // A click inside the band counts as handled even when no custom data is loaded.
    return true;
}

bool LabelGasAtClick(LogWindow& w, const Click& click)
{
    const int32_t x = click.point.x;
    if (!FiveInchScale(w) || !click.control || !(w.gasTrackX < x && x < w.gasTrackRight))
        return false;
    // A gas's label stands in the row of its record: the click labels the row under it.
    const RECORD* row = screen_rows::RecordOfRowAt(w.pageHits, click.point.y);
    if (!row)
        return false;
    LabelGasesAtDepth(w, row->depth);
    return true;
}

bool ToggleCasingPoint(LogWindow& w, const Click& click)
{
    const int32_t x = click.point.x;
    const int32_t U = w.charWidth;
    // The strip at the depth track's left edge needs Ctrl; the one just left of the lithology
    // track works without it.
    const bool depthMark = click.control && w.depthTrackX <= x && x < w.depthTrackX + U;
    const bool lithologyMark = w.lithologyTrackX - U <= x && x <= w.lithologyTrackX;
    if (!FiveInchScale(w) || !(depthMark || lithologyMark))
        return false;
    // Counts two feet to a record. With start 5000, a click at 5100 gives 50 + 1 = 51, while one
    // at 5004 is raised from 2 to 5 and gives 6.
    const int32_t index = std::max((click.depth - w.startDepth) / 2, kFirstMarkedRecord) + 1;
    std::array<RECORD, 2> records{};
    if (w.ReadDepthRecords(records, w.dvwPath, index, 1) < 1)
        return true;
    // Marking overwrites whatever event the record held, and clearing leaves 0, so an earlier
    // event does not come back.
    const bool clearing = records[0].rigEvent == kCasingPointEvent;
    records[0].rigEvent = clearing ? 0 : kCasingPointEvent;
    (void)w.WriteDepthRecords(std::span<const RECORD>(records).first(1), w.dvwPath, index, 1);
    w.InvalidateWindow(clearing);
    return true;
}

void ScrollPastLog(LogWindow& w, const Click& click)
{
    const int32_t y = click.point.y;
    if (w.logTopY <= y && y <= click.bands.logBottom)
        return;
    const int32_t lowestTop = w.currentDepth - w.windowTopOffset;
    const int32_t top = w.windowTopDepth + (y < w.logTopY ? -kScrollStepFt : kScrollStepFt);
    // With current depth 10000 and offset 400, a step down from 9300 is held at 9600. The start
    // depth is applied last, so it wins when the log is shorter than the window.
    w.windowTopDepth = std::max(std::min(top, lowestTop), w.startDepth);
    // Has to follow the new windowTopDepth, which ScrollBarPosition reads.
    if (w.verticalScrollBar)
        w.verticalScrollBar->SetPosition(ScrollBarPosition(w, lowestTop));
    w.InvalidateWindow(true);
    drag_support::Journal(w,
                          FormatText("Vert Scroll from %d  at  %d  %s  ", w.windowTopDepth,
                                     w.currentDepth, drag_support::TimeOfDay(w).c_str()),
                          false);
}

} // namespace log_clicks
