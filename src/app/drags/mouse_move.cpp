// The mouse moving over the log: the drags that the left button started follow the pointer, and
// without a drag the palette names, the zoom box's depth and the Ctrl gas readout appear.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "app/LogWindow.h"
#include "app/drags/DragSupport.h"
#include "app/view/LogBands.h"
#include "app/view/ScreenRows.h"
#include "curves/elog/Curves.h"
#include "platform/gfx/Canvas.h"
#include "platform/ui/VirtualKeys.h"
#include "wellfile/records/FormatText.h"

namespace mouse_move {
namespace {

constexpr gfx::Color kReadoutRed = gfx::Rgb(255, 0, 0);
constexpr int32_t kReadoutUnits = 15;     // the readout box is 15 units wide
// Drawn before each name, so that a short one leaves no tail of a longer one behind.
const std::string kPaletteBlanks(40, ' ');
const std::string kHighGasBlanks(52, ' ');

bool BoxDragActive(const LogWindow& w)
{
    return w.noteDragActive || w.reportDragActive || w.memoDragActive;
}

// Leaves a box drag or the memo band where the pointer left the log.
void AbandonDrag(LogWindow& w)
{
    w.EndMouseDrag();
    drag_support::EndDrawingDrag(w);
    w.InvalidateWindow(true);
}

// Draws the dragged image at its new place: the screen under the last place comes back first,
// and the screen under the new place is kept for the next move.
void MoveDraggedImage(LogWindow& w, const gfx::Bitmap& image, const gfx::Rect& to)
{
    MouseDrags& d = w.drags;
    if (image.IsNull())
        return;
    gfx::Bitmap screen = w.ScreenImage();
    if (screen.IsNull())
        return;
    const gfx::Bitmap previous = std::move(d.underDragged);
    d.underDragged = {};
    const gfx::Rect previousRect = d.underDraggedRect;
    if (!previous.IsNull()) {
        // The snapshot still shows the image at its last place. It is wiped there first, or an
        // overlapping new place would save part of the image as if it were log.
        gfx::Canvas back(screen);
        w.RestoreScreenRect(back, previous, previousRect);
    }
    gfx::Bitmap under(image.Width(), image.Height());
    w.CaptureScreenRect(screen, under, to);
    // The same repair is made on the visible log, and the image is drawn after it; in the other
    // order the old pixels would cover part of the new image where the two overlap.
    w.DrawOnClient([&](gfx::Canvas& dc) {
        if (!previous.IsNull())
            w.RestoreScreenRect(dc, previous, previousRect);
        w.RestoreScreenRect(dc, image, to);
    });
    // Pixels and rectangle belong together: the next move puts these pixels back at exactly this
    // place.
    d.underDragged = std::move(under);
    d.underDraggedRect = to;
}

gfx::Rect MovedTo(const gfx::Rect& r, int32_t left, int32_t top)
{
    return {left, top, left + r.Width(), top + r.Height()};
}

// The accessory names over the palette; true when the pointer is on a palette cell.
bool PaletteHover(LogWindow& w, const gfx::Point& p)
{
    for (std::size_t index = 0; index < w.accessoryPaletteCells.size(); ++index) {
        if (!RectContains(w.accessoryPaletteCells[index], p))
            continue;
        // Names and cells share one index; a cell without a name shows blanks but still counts as
        // a hit.
        const std::string name =
            index < w.accessoryNames.size() ? w.accessoryNames[index] : "";
        const int32_t x = w.descriptionTrackX + 5 * w.charWidth;
        const int32_t y = w.logTopY - 2 * w.rowHeight;
        w.DrawOnClient([&](gfx::Canvas& dc) {
            dc.TextOut(x, y, kPaletteBlanks);
            dc.TextOut(x, y, name);
        });
        return true;
    }
    return false;
}

void ZoomBoxLabel(LogWindow& w, const gfx::Point& p)
{
    if (!w.zoomViewShown || w.horizontalView)
        return;
    const gfx::Rect& box = w.zoomBox;
    MouseDrags& d = w.drags;
    // A box without height is treated like a pointer outside it, which also keeps the division
    // below from dividing by zero.
    if (!RectContains(box, p) || box.bottom <= box.top) {
        // The redraw that removes the label runs once on leaving, not on every move outside the
        // box.
        if (d.zoomLabelShown) {
            w.DrawZoomOnClient();
            d.zoomLabelShown = false;
        }
        return;
    }
    const double share = static_cast<double>(p.y) / (box.bottom - box.top);
    const auto depth =
        static_cast<int32_t>(w.startDepth + (w.currentDepth - w.startDepth) * share);
    // The label goes right of the pointer in the left half and left of it in the right half, to
    // stay near the box.
    const bool leftHalf = p.x < box.left + box.Width() / 2;
    const int32_t x = leftHalf ? p.x + 5 : p.x - 30;
    w.DrawZoomOnClient([&](gfx::Canvas& dc) { dc.TextOut(x, p.y - 15, FormatText("%d", depth)); });
    d.zoomLabelShown = true;
}

void EndGasReadout(LogWindow& w, const LogBands& b)
{
    MouseDrags::GasReadout& r = w.drags.gasReadout;
    const gfx::Bitmap& saved = r.saved;
    const gfx::Rect box = w.gasScaleEdgeRect;
    w.DrawOnClient([&](gfx::Canvas& dc) {
        dc.TextOut(b.gasRight - 20 * b.GasUnit(), b.logBottom + 5, kHighGasBlanks);
        w.RestoreScreenRect(dc, saved, box);
    });
    // Resetting comes last, since saved refers into r and the restore above still needs its
    // pixels.
    r = {};
}

// With Ctrl held over the gas scale edge: the total gas of the row under the pointer and the
// largest seen since the readout began.
void GasReadout(LogWindow& w, uint32_t modKeys, const gfx::Point& p)
{
    const LogBands b(w);
    MouseDrags::GasReadout& r = w.drags.gasReadout;
    const bool wanted = !w.accessoryPaletteOpen && (modKeys & ui::MK_CONTROL) != 0 &&
                        (w.scaleMode == 1 || w.scaleMode == 2) &&
                        RectContains(w.gasScaleEdgeRect, p);
    if (!wanted) {
        if (r.active)
            EndGasReadout(w, b);
        return;
    }
    const gfx::Rect box = w.gasScaleEdgeRect;
    // The area is captured once, before any readout is drawn; each later move restores it to wipe
    // the previous text.
    if (!r.active) {
        r.active = true;
        const gfx::Bitmap screen = w.ScreenImage();
        r.saved = gfx::Bitmap(kReadoutUnits * b.cw, std::max(w.visibleRows * b.h, 1));
        if (!screen.IsNull())
            w.CaptureScreenRect(screen, r.saved, box);
    }
    const RECORD* row = screen_rows::RecordOfRowAt(w.pageHits, p.y);
    if (!row)
        return;
    const RECORD& record = *row;
    const float totalGas = record.totalGas;
    // A NaN, an infinity or a value of 1e9 and more is shown as 0, because converting a float
    // outside the int32_t range is undefined.
    const int32_t gas = std::isfinite(totalGas) && std::abs(totalGas) < 1e9f
                            ? static_cast<int32_t>(totalGas) : 0;
    const int32_t depth = record.depth;
    gfx::Color colour = gfx::kBlack;
    // An equal reading also counts, so 120 at 5000 followed by 120 at 5040 reports 5040. A new
    // largest value is drawn in red at the pointer.
    if (std::abs(gas) >= r.largest) {
        r.largest = gas;
        r.depth = depth;
        colour = kReadoutRed;
    }
    const gfx::Bitmap& saved = r.saved;
    const int32_t largest = r.largest;
    const int32_t largestDepth = r.depth;
    w.DrawOnClient([&](gfx::Canvas& dc) {
        w.RestoreScreenRect(dc, saved, box);
        if (b.logTop + 15 <= p.y && p.y < b.logBottom) {
            const gfx::Color before = dc.SetTextColor(colour);
            dc.TextOut(b.gasRight - 12 * b.GasUnit(), p.y - 15,
                       FormatText("TG %d at %d", gas, depth));
            dc.SetTextColor(before);
        }
        const gfx::Color before = dc.SetTextColor(kReadoutRed);
        dc.TextOut(b.gasRight - 20 * b.GasUnit(), b.logBottom + 5,
                   FormatText("High Gas= %d at %d", largest, largestDepth));
        dc.SetTextColor(before);
    });
}

// The e-log curves slide in depth with the pointer: half a row is one step of the scale's feet.
void ElogCurveDrag(LogWindow& w, const gfx::Point& p)
{
    MouseDrags& d = w.drags;
    Curves* curves = w.curves.get();
    if (!curves)
        return;
    // The preview covers the visible rows at two feet each, or less near the bottom: with 60 feet
    // drilled below the window top and 40 rows, it covers 60.
    const int32_t feet = std::min(w.currentDepth - w.windowTopDepth, 2 * w.visibleRows);
    // With rows 12 pixels high, 30 pixels up are 5 steps; scale mode 4 makes them 25 and mode 3
    // makes them 50. The floor of 1 prevents a division by zero.
    int32_t steps = (d.curveStartY - p.y) / std::max(w.rowHeight / 2, 1);
    if (w.scaleMode == 4)
        steps *= 5;
    else if (w.scaleMode == 3)
        steps *= 10;
    const int32_t lastShift = d.curveShift;
    int drawn = 0;
    w.DrawOnClient([&](gfx::Canvas& dc) {
        drag_support::UseDragSurface(w, dc);
        // Drawing the preview again at the old shift erases it, so the shift may change only after
        // that call. The first move has nothing to erase and draws at the shift already held.
        if (!d.curveFirstMove) {
            (void)curves->DrawDragPreview(dc, feet, w.windowTopDepth, 1);
            d.curveShift = d.curveBaseShift + steps;
        }
        w.curveOption = d.curveShift;
        drawn = curves->DrawDragPreview(dc, feet, w.windowTopDepth, 1);
    });
    // No curve was drawn at the new shift, so the last one is put back and the drag ends here,
    // before the button is released.
    if (drawn == 0) {
        d.curveShift = lastShift;
        w.curveOption = lastShift;
        d.elogActive = false;
        drag_support::EndDrawingDrag(w);
        return;
    }
    d.curveFirstMove = false;
    w.ShowElogComparison(p);
    if (p.y != d.curveStartY)
        d.curveMoved = true;
}

// The zoom label and gas readout are updated on every call; the tracking below needs a drawing
// surface, and one drag at most follows the pointer.
void HoverAids(LogWindow& w, uint32_t modKeys, const gfx::Point& p)
{
    ZoomBoxLabel(w, p);
    GasReadout(w, modKeys, p);
    MouseDrags& d = w.drags;
    if (!d.surface)
        return;
    if (w.dragGasMode && w.gasBlockImage.IsNull())
        w.TrackGasBlockBand(p.x, p.y);
    else if (d.topLineActive)
        w.TrackTopLine(p.y);
    else if (d.offsetActive)
        w.TrackOffsetCurve(p.y);
    else if (d.elogActive)
        ElogCurveDrag(w, p);
}

} // namespace
} // namespace mouse_move

void LogWindow::EvMouseMove(uint32_t modKeys, const gfx::Point& point)
{
    using namespace mouse_move;
    // While an editor is open the move is ignored, so neither drags nor hover texts draw over it.
    if (inPlaceEditorOpen || descriptionEditor || multiLineNoteEditor)
        return;
    MouseDrags& d = drags;
    if (BoxDragActive(*this) || rubberBandActive) {
        // Reaching the left edge counts as letting go at x = 2. Passing on the real x, say -3,
        // would make EvLButtonUp cancel the drag instead of dropping it.
        if (point.x < 2) {
            EvLButtonUp(modKeys, {2, point.y});
            return;
        }
        // Leaving by the other sides gives the drag up without writing anything.
        if (point.x > logWidth || point.y <= logTopY || point.y >= logRect.bottom) {
            AbandonDrag(*this);
            return;
        }
    }
    if (accessoryPaletteOpen && PaletteHover(*this, point))
        return;

    if (BoxDragActive(*this)) {
        // Both grab offsets are taken off so that the pointer stays on the spot of the box where
        // it was pressed.
        d.boxRect = MovedTo(d.boxRect, point.x - d.grabOffset, point.y - d.grabOffsetY);
        MoveDraggedImage(*this, d.boxImage, d.boxRect);
    } else if (accessoryDragActive) {
        d.accessoryRect = MovedTo(d.accessoryRect, point.x - d.grabOffset, point.y - rowHeight);
        MoveDraggedImage(*this, d.accessoryImage, d.accessoryRect);
    } else if (rubberBandActive || memoBoxDragActive) {
        if (memoCount > 0 && d.boxImage.IsNull())
            TrackMemoBand(point.x, point.y);
    } else if (d.slideActive) {
        // Held to the log's bottom as in DropSlide, so the line drawn matches the interval that
        // will be marked.
        const int32_t y = std::min(point.y, logRect.bottom);
        const int32_t x = rateTrackX + 1;
        DrawOnClient([&](gfx::Canvas& dc) {
            dc.SetPen(d.slidePen);
            dc.MoveTo(x, d.slideStartY);
            dc.LineTo(x, y);
        });
    } else {
        HoverAids(*this, modKeys, point);
    }
}
