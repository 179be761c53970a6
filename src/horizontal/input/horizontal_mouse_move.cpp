// Moving the mouse over the horizontal view: the drags end at the image's edges, a dragged memo's
// frame follows the pointer, a resized memo's rubber band and editor follow it, and the dip line
// reads out TVD, MD and inclination.
#include <cmath>

#include "common/RemoveLineBreaks.h"
#include "horizontal/HorzDlg.h"
#include "horizontal/input/HorzNoteEdit.h"
#include "platform/gfx/Canvas.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/FormatText.h"

namespace horizontal_mouse_move {
namespace {

constexpr double kDegreesPerRadian = 57.29577951308232;
constexpr int32_t kReadoutLeft = 150;
constexpr int32_t kReadoutBelow = 30;

} // namespace
} // namespace horizontal_mouse_move

void HorzDlg::EvMouseMove(uint32_t modKeys, const gfx::Point& point)
{
    using namespace horizontal_mouse_move;
    if (memoDialog)
        return;
    const bool dragging = memoDrag || resizeMode || dipLine;
    if (!dragging)
        return;
    gfx::Point at = point;
    bool left = false;
    if (at.y > layout.bottomLine - 10) {
        at.y = layout.bottomLine - 40;
        left = true;
    }
    if (at.y < 10) {
        at.y = 10;
        left = true;
    }
    if (at.x < leftMargin) {
        at.x = leftMargin;
        left = true;
    }
    // At the window's right edge the drag ends where the pointer left it: the image's far end
    // would drop a memo past the current depth, out of sight and out of reach.
    if (at.x > client.right - 50) {
        at.x = client.right - 50;
        left = true;
    }
    if (left) {
        EvLButtonUp(modKeys, at);
        return;
    }

    if (memoDrag && draggedMemo >= 0 && static_cast<std::size_t>(draggedMemo) < memos.size()) {
        HTEXTEX& memo = memos[static_cast<std::size_t>(draggedMemo)];
        const int32_t width = memo.positions[2] - memo.positions[0];
        const int32_t height = memo.positions[3] - memo.positions[1];
        const gfx::Rect frame{at.x - grabOffset, at.y, at.x - grabOffset + width, at.y + height};
        (void)BlitView(leftMargin);
        DrawOnWindow([&](gfx::Canvas& dc) {
            dc.SetRop2(gfx::Rop2::Copy);
            dc.SetPen(gfx::Pen{gfx::PenStyle::Solid, 1, gfx::kBlack});
            dc.SetBrush(gfx::Brush::Null());
            dc.Rectangle(frame);
        });
        return;
    }
    if (resizeMode) {
        DrawOnWindow([&](gfx::Canvas& dc) { TrackMemoRect(dc, at.x, at.y); });
        return;
    }
    if (!dipLine || !dragDc_)
        return;
    const int32_t tvd = TvdAtY(at.y, at.x);
    const double dMd = static_cast<double>(at.x - anchor.x) / scale;
    const double md = anchorMd + dMd;
    const int32_t dTvd = tvd - anchorTvd;
    const double angle = dMd == 0 ? 0 : std::atan(dTvd / dMd) * kDegreesPerRadian;
    dipReadout = FormatText("   TVD= %.2f  MD= %.2f INCL= %.5f  ", static_cast<double>(tvd), md,
                            90 - angle);
    (void)BlitView(leftMargin);
    DrawOnWindow([&](gfx::Canvas& dc) {
        dc.MoveTo(anchor.x, anchor.y);
        dc.LineTo(at.x, at.y);
        dc.SetRop2(gfx::Rop2::Copy);
        dc.TextOut(anchor.x - kReadoutLeft, anchor.y + kReadoutBelow, dipReadout);
    });
}

void HorzDlg::TrackMemoRect(gfx::Canvas& dc, int32_t x, int32_t y)
{
    if (draggedMemo < 0 || static_cast<std::size_t>(draggedMemo) >= memos.size())
        return;
    const HTEXTEX& memo = memos[static_cast<std::size_t>(draggedMemo)];
    if (firstResizeMove) {
        editRect = {memo.positions[0], memo.positions[1], memo.positions[2], memo.positions[3]};
        std::string shown(FixedText(memo.text));
        RemoveLineBreaks(shown);
        OpenMemoEditor(editRect, shown, draggedMemo);
        // What a click away puts back is the memo's own text, line breaks and all.
        editorText = std::string(FixedText(memo.text));
        if (noteEditor_)
            noteEditor_->Show(false);
    } else {
        dc.Rectangle(rubberRect);
    }
    rubberRect = {anchor.x, anchor.y, x, y};
    dc.Rectangle(rubberRect);
    editRect = rubberRect;
    if (!firstResizeMove && noteEditor_) {
        noteEditor_->MoveTo(editRect);
        noteEditor_->Show(true);
    }
    firstResizeMove = false;
}
