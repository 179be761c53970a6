// The left button on the horizontal view: the Ctrl-click that moves the draw-from depth, the dip
// line, pictures, picking patterns and placing stamps, and picking memos to resize or drag; the
// button's release ends those drags, and a dragged memo is dropped at its new depth.
#include <QLabel>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "app/LogWindow.h"
#include "horizontal/HorzDlg.h"
#include "horizontal/input/HorzNoteEdit.h"
#include "paint/layout/ColourDefaults.h"
#include "paint/hits/RectContains.h"
#include "platform/gfx/Canvas.h"
#include "platform/ui/MessageHost.h"
#include "platform/ui/VirtualKeys.h"

namespace horizontal_left_button {
namespace {

// A press runs through a fixed series of tests, and the first one that claims the click returns.
// Drags are remembered in shared members: `dipLine`, `resizeMode` and `memoDrag` tell which one
// runs, `anchor` and `draggedMemo` what it works on, and `dragDc_` whether a drag drawing is open.
// The release reads those flags to end the right drag. Draw-from moves and stamps go through the
// state file, while a dropped memo is written to the memo file and read back.
constexpr int32_t kDrawFromStep = 100;
constexpr int32_t kGasLineDropSnap = 10;
constexpr int32_t kDropAboveEnd = 50;
constexpr int32_t kLookKeptWithin = 50;
// The Ctrl-click strip left of the plot: from 50 to 2 pixels left of the left margin.
constexpr int32_t kStripOuter = 50;
constexpr int32_t kStripInner = 2;

} // namespace
} // namespace horizontal_left_button

// Gates patterns, stamps and memo moves; the draw-from strip, dip line and pictures are handled
// before it is asked.
bool HorzDlg::InEditMode() const
{
    return owner.drillingMode || owner.reports.officeEditMode;
}

// Only flags are set here: DrawOnWindow reads the brush choice, and EvLButtonUp takes an open drag
// as a sign that there is something to end.
void HorzDlg::CreateDragDc(bool hollowBrush)
{
    dragDc_ = true;
    dragHollowBrush_ = hollowBrush;
}

void HorzDlg::DeleteDragDc()
{
    dragDc_ = false;
    dragHollowBrush_ = false;
}

// Draws into the held window surface, not the window, and asks Qt for a repaint. Because the pen
// works by XOR, drawing the same shape a second time removes it. Without a surface, `draw` is
// never called.
void HorzDlg::DrawOnWindow(const std::function<void(gfx::Canvas&)>& draw)
{
    HoldShownOnSurface();
    if (windowSurface.IsNull())
        return;
    {
        gfx::Canvas dc(windowSurface);
        // Black would leave every pixel as it is under XOR: light grey shows on white and
        // on the coloured strips, as the log's own drag lines do.
        dc.SetPen(gfx::Pen{gfx::PenStyle::Dash, 1, colours::kLightGrey});
        dc.SetRop2(gfx::Rop2::Xor);
        // The memo resize asks for this, so its frame is an outline and its inside is not inverted
        // too.
        if (dragHollowBrush_)
            dc.SetBrush(gfx::Brush::Null());
        draw(dc);
    }
    Window()->update();
}

// Reads the state file, changes the depth, writes it and recomputes; a failed recompute puts
// everything back. False means the file could not be used or the depth was refused.
bool HorzDlg::MoveDrawFrom(const gfx::Point& point)
{
    auto record = std::make_unique<HORZSTATE>();
    if (!ReadStateForUpdate(*record))
        return false;
    int32_t drawFrom = record->drawFrom;
    // A click in the section plot takes the depth under the pointer. One at or above its top steps
    // 100 up from the stored depth: 8450 becomes 8350, and 60 ends at 0.
    if (point.y > layout.sectionPlotTop)
        drawFrom = TvdAtY(point.y, point.x);
    else
        drawFrom -= horizontal_left_button::kDrawFromStep;
    drawFrom = std::max(drawFrom, 0);
    // Copied before the first change, so a refusal can restore the whole record.
    const auto before = std::make_unique<HORZSTATE>(*record);
    const HORZSECTION viewFirstSection = settings.sections[0];
    const int32_t viewDrawFrom = settings.drawFrom;
    record->drawFrom = drawFrom;
    // At depth 0 the first section keeps its own start.
    if (drawFrom > 0) {
        record->sections[0].startTvd = static_cast<float>(drawFrom);
        // The view writes its own section table back when it closes.
        settings.sections[0].startTvd = static_cast<float>(drawFrom);
    }
    settings.drawFrom = drawFrom;
    (void)WriteState(*record);
    if (Recompute(false) != 0)
        return true;
    // Below the deepest station nothing is left to draw, and the next opening would find no
    // horizontal data: the depth is refused and the view drawn as it was.
    *record = *before;
    // The view's copies must go back as well, or StoreCloseState would write the refused depth
    // when the view closes.
    settings.sections[0] = viewFirstSection;
    settings.drawFrom = viewDrawFrom;
    (void)WriteState(*record);
    (void)Recompute(false);
    ui::Beep();
    return false;
}

// Adds the stamp to the view and draws it. With `keepPattern` the pattern stays chosen for further
// clicks and nothing is written now; StoreCloseState saves those stamps.
void HorzDlg::PlaceStamp(bool keepPattern, const gfx::Point& point)
{
    if (settings.stampCount >= HORZSTATE::kStamps) {
        ui::Beep();
        return;
    }
    auto record = std::make_unique<HORZSTATE>();
    const bool fileRead = ReadStateForUpdate(*record);
    HORZSTAMP stamp;
    stamp.pattern = static_cast<uint16_t>(chosenPattern);
    stamp.md = static_cast<uint16_t>(MdAtX(point.x));
    stamp.tvd = static_cast<int16_t>(TvdAtY(point.y, point.x));
    stamp.onWellTrack = settings.drawLithologyOnWellTrack;
    int32_t below = point.y - layout.lithologyStripTop;
    // The offset is measured from the lithology strip's top, or from the well track when stamps
    // follow it. With the click at y 430, a strip top of 400 gives 30 and a trace at 410 gives 20.
    // A column outside the trace falls back to the strip.
    if (stamp.onWellTrack != 0 && !path.trace.Empty()) {
        const int32_t column = MdX(static_cast<float>(stamp.md)) - path.trace.Front().x;
        if (column >= 0 && column < static_cast<int32_t>(path.trace.Size()))
            below = point.y - path.trace.At(static_cast<std::size_t>(column)).y;
    }
    stamp.verticalOffset = below;
    const uint16_t index = settings.stampCount;
    settings.stamps[index] = stamp;
    settings.stampCount = static_cast<uint16_t>(index + 1);
    DrawPatternStamps(true);
    if (keepPattern)
        return;
    chosenPattern = 0;
    Window()->unsetCursor();
    if (!fileRead)
        return;
    record->stamps[index] = stamp;
    const uint16_t stored = record->stampCount;
    const uint16_t placed = settings.stampCount;
    // The larger count wins, so stamps already counted in the file are not cut off.
    record->stampCount = std::max(stored, placed);
    (void)WriteState(*record);
}

void HorzDlg::EvLButtonDown(uint32_t modKeys, const gfx::Point& point)
{
    using namespace horizontal_left_button;
    // The memo dialog edits the view's memo array in place, so clicks must not touch it meanwhile.
    if (memoDialog)
        return;
    if (noteEditor_)
        SettleMemoEditor();
    const bool control = (modKeys & ui::MK_CONTROL) != 0;
    const int32_t x = point.x;
    const int32_t y = point.y;
    // With a left margin of 100, x from 51 to 97 counts.
    if (viewSectionCount <= 1 && control && x > leftMargin - kStripOuter &&
        x < leftMargin - kStripInner) {
        (void)MoveDrawFrom(point);
        return;
    }
    if (StationInfoShown())
        stationInfo_->deleteLater();
    // deleteLater only schedules the deletion, so the pointer is dropped at once.
    stationInfo_ = nullptr;

    // Markers and memo frames lie in image coordinates, which scroll sideways; only x needs
    // converting.
    const gfx::Point image{ImageX(x), y};
    if (RectContains(path.endMarker, image)) {
        dipLine = true;
        anchor = point;
        anchorMd = MdAtX(x);
        anchorTvd = TvdAtY(y, x);
        CreateDragDc(false);
        // The grab brings the release here even when the pointer has left the window.
        Window()->grabMouse();
        return;
    }
    if (!control) {
        for (std::size_t i = 0; i < visiblePictures.size() && i < pictureMarkers.size(); ++i) {
            if (RectContains(pictureMarkers[i], image)) {
                EditPicture(static_cast<int32_t>(i));
                return;
            }
        }
    }
    if (y < layout.sectionPlotTop || y > layout.bottomLine)
        (void)BlitView(leftMargin);
    if (!InEditMode())
        return;

    if (chosenPattern == 0 && scale == 5 && headerShown && x < leftMargin) {
        for (std::size_t i = 0; i < legendRects.size(); ++i) {
            // The legend sits in the header strip, which does not scroll, so the window point is
            // tested. Patterns count from 1 because 0 means none chosen.
            if (RectContains(legendRects[i], point)) {
                chosenPattern = static_cast<int32_t>(i) + 1;
                Window()->setCursor(Qt::CrossCursor);
                return;
            }
        }
    }
    if (chosenPattern != 0) {
        PlaceStamp(control, point);
        return;
    }
    // Memos are picked up only with Ctrl at 5 pixels per foot; other clicks just take the focus.
    if (scale != 5 || !control) {
        SetFocus();
        return;
    }
    if (settings.drawCustomTracks != 0) {
        ui::MessageBox("You must turn off custom tracks to move notes", "INFO");
        return;
    }
    if (settings.drawMemos == 0)
        return;
    const int32_t shift = image.x - x;
    const int32_t count = std::min<int32_t>(memoCount, static_cast<int32_t>(memos.size()));
    // Corners are tried before whole frames, so a press where both match resizes instead of
    // dragging.
    for (int32_t i = 0; i < count && i < static_cast<int32_t>(memoCorners.size()); ++i) {
        if (!RectContains(memoCorners[static_cast<std::size_t>(i)], image))
            continue;
        const HTEXTEX& memo = memos[static_cast<std::size_t>(i)];
        draggedMemo = i;
        // Back to window coordinates: with image x 900 under window x 300 the shift is 600, and a
        // memo at 850 anchors at 250.
        anchor = {memo.positions[0] - shift, memo.positions[1]};
        CreateDragDc(true);
        Window()->grabMouse();
        resizeMode = true;
        firstResizeMove = true;
        return;
    }
    for (int32_t i = std::max(firstDrawnMemo, 0); i < count; ++i) {
        const HTEXTEX& memo = memos[static_cast<std::size_t>(i)];
        const gfx::Rect frame{memo.positions[0], memo.positions[1], memo.positions[2],
                              memo.positions[3]};
        if (frame.left > leftMargin && frame.top > 0 && RectContains(frame, image)) {
            memoDrag = true;
            draggedMemo = i;
            // Remembers how far into the memo it was grabbed, so its left edge does not jump to
            // the pointer on the drop.
            grabOffset = image.x - frame.left;
            pickupDepth = memo.depth;
            return;
        }
    }
}

void HorzDlg::EndMemoResize()
{
    if (QWidget::mouseGrabber() == Window())
        Window()->releaseMouse();
    DeleteDragDc();
    anchor = {};
    resizeMode = false;
    firstResizeMove = false;
}

void HorzDlg::EndDipLine()
{
    if (QWidget::mouseGrabber() == Window())
        Window()->releaseMouse();
    DeleteDragDc();
    anchor = {};
    anchorMd = 0;
    anchorTvd = 0;
    SetFocus();
}

// The order matters: a resize also has `dragDc_` set, so it is tested first, and a drag drawing
// still open after that is the dip line.
void HorzDlg::EvLButtonUp(uint32_t, const gfx::Point& point)
{
    dipLine = false;
    if (resizeMode) {
        EndMemoResize();
        memoDrag = false;
        if (noteEditor_)
            noteEditor_->SetFocus();
        return;
    }
    if (dragDc_) {
        EndDipLine();
        return;
    }
    if (!memoDrag)
        return;
    // Odd coordinates go up to the next even one: 301 becomes 302.
    const int32_t x = point.x + (point.x & 1);
    const int32_t y = point.y + (point.y & 1);
    DropMemo(draggedMemo, x - grabOffset, y);
    (void)WriteMemos(memos, memoCount);
    (void)ReadMemos();
    memoDrag = false;
    draggedMemo = -1;
    RefreshMemos();
    SetFocus();
}

// Converts the drop point to a depth and derives the left edge from that depth again, so frame and
// depth agree. `y` becomes the new top, and the size is kept.
void HorzDlg::DropMemo(int32_t memoIndex, int32_t x, int32_t y)
{
    using namespace horizontal_left_button;
    if (memoIndex < 0 || static_cast<std::size_t>(memoIndex) >= memos.size())
        return;
    HTEXTEX& memo = memos[static_cast<std::size_t>(memoIndex)];
    int32_t depth = MdAtX(x);
    // A drop outside the log lands 50 above its last depth: 11950 when that is 12000.
    if (depth > lastMd || depth < owner.startDepth)
        depth = lastMd - kDropAboveEnd;
    // With margin 100, first depth 8000, scale 5 and depth 8120, the left edge is 702.
    const int32_t left = leftMargin + (depth - firstMd) * scale + 2;
    const int32_t gasLine = layout.gasBottom;
    // With the gas line at 240, a drop at 233 snaps to 245, while one at 255 stays.
    const int32_t top = std::abs(y - gasLine) <= kGasLineDropSnap ? gasLine + 5 : y;
    const int32_t width = memo.positions[2] - memo.positions[0];
    const int32_t height = memo.positions[3] - memo.positions[1];
    memo.positions[0] = left;
    memo.positions[1] = top;
    memo.positions[2] = left + width;
    memo.positions[3] = top + height;
    // Picked up at 8120, a memo dropped at 8170 keeps both values; at 8171 they are cleared.
    if (std::abs(depth - pickupDepth) > kLookKeptWithin) {
        memo.bottomEnd = 0;
        memo.bottom = 0;
    }
    memo.option = 0;
    memo.depth = depth;
}
