// The exclusive-or feedback of the drags on the log (the memo band, the gas block band, the top
// line) and the in-place memo editor that a band opens.
#include <QClipboard>
#include <QGuiApplication>
#include <algorithm>
#include <string>

#include "app/LogWindow.h"
#include "common/RemoveLineBreaks.h"
#include "app/drags/DragSupport.h"
#include "entry/memos/MemoEdit.h"
#include "platform/gfx/Canvas.h"
#include "platform/ui/MessageHost.h"
#include "wellfile/records/FixedText.h"

namespace drag_feedback {
namespace {

constexpr uint16_t kProfileWiderDescriptionBand = 2;
constexpr uint16_t kProfileUpperCaseMemos = 21;
constexpr int32_t kMemoEditorMinWidth = 100;
constexpr int32_t kMemoTextLimit = 500;

// A rectangle from two corners in any order, as the bands are drawn.
gfx::Rect Spanned(const gfx::Point& a, int32_t x, int32_t y)
{
    // An anchor at (50, 80) with the pointer at (20, 100) gives left 20, top 80, right 50, bottom
    // 100.
    return {std::min(a.x, x), std::min(a.y, y), std::max(a.x, x), std::max(a.y, y)};
}

// The text of the memo whose edit box is dragged, without its line breaks.
std::string EditedMemoText(LogWindow& w)
{
    const int32_t index = w.drags.memoAbsoluteIndex;
    // The index is checked against both the count and the vector's size, as the two are separate
    // values; a failed check gives an empty text.
    if (index < 0 || index >= w.memoCount || static_cast<std::size_t>(index) >= w.memos.size())
        return {};
    std::string text(FixedText(w.memos[static_cast<std::size_t>(index)].text));
    RemoveLineBreaks(text);
    return text;
}

// Null when the index names no memo. The pointer leads into the memos vector, so it holds only
// until that vector is resized.
const DVMEMO* EditedMemo(const LogWindow& w)
{
    const int32_t index = w.drags.memoAbsoluteIndex;
    if (index < 0 || index >= w.memoCount || static_cast<std::size_t>(index) >= w.memos.size())
        return nullptr;
    return &w.memos[static_cast<std::size_t>(index)];
}

} // namespace
} // namespace drag_feedback

// Each move draws the old band again, which erases it under exclusive-or, and then the new one.
// The first move has no old band; when a memo box is dragged it also creates the editor, still
// hidden, and later moves place, fill and show it.
void LogWindow::TrackMemoBand(int32_t x, int32_t y)
{
    using namespace drag_feedback;
    MouseDrags& d = drags;
    const bool firstMove = d.bandFirstMove;
    const gfx::Point anchor = d.bandAnchor;
    if (firstMove) {
        d.band = {};
        if (memoBoxDragActive) {
            const DVMEMO* memo = EditedMemo(*this);
            d.descriptionMemo = memo && memo->isDescription != 0;
            OpenMemoEditor(Spanned(anchor, x, y), EditedMemoText(*this), false);
        }
    }
    if (d.descriptionMemo) {
        // A description band started left of this edge is held at it: with the track at 40 and 10
        // units of 8 the edge is 120, so x 150 becomes 120. A band started at or beyond the edge
        // is not limited.
        int32_t right = descriptionTrackX + descriptionUnits * descriptionUnitWidth;
        if (siteProfile == kProfileWiderDescriptionBand)
            right += charWidth;
        if (anchor.x < right)
            x = std::min(x, right);
    }
    const gfx::Rect previous = d.band;
    const gfx::Rect band = Spanned(anchor, x, y);
    DrawOnClient([&](gfx::Canvas& dc) {
        drag_support::UseDragSurface(*this, dc);
        if (!firstMove)
            dc.Rectangle(previous);
        dc.Rectangle(band);
    });
    d.bandFirstMove = false;
    // Pulling the pointer above or left of the anchor cancels the drag, except on the first move.
    // The band just drawn is not erased by hand; the repaint removes it.
    if (!firstMove && (y < anchor.y || x < anchor.x)) {
        EndMouseDrag();
        drag_support::EndDrawingDrag(*this);
        InvalidateWindow(true);
        return;
    }
    d.band = band;
    if (!firstMove && memoEditor) {
        // The editor may be wider than the band: a band 60 wide gets an editor 100 wide from the
        // same left edge.
        memoEditor->MoveTo({band.left, band.top, band.left + std::max(band.Width(),
                                                                      kMemoEditorMinWidth),
                            band.bottom});
        memoEditor->SetText(EditedMemoText(*this));
        memoEditor->Show(true);
    }
}

void LogWindow::TrackGasBlockBand(int32_t x, int32_t y)
{
    MouseDrags& d = drags;
    const gfx::Rect previous = d.gasBlockBand;
    const bool firstDraw = d.gasBlockFirstDraw;
    const gfx::Point anchor = d.gasBlockAnchor;
    const gfx::Rect band{std::min(anchor.x, x), std::min(anchor.y, y), std::max(anchor.x, x),
                         std::max(anchor.y, y)};
    DrawOnClient([&](gfx::Canvas& dc) {
        drag_support::UseDragSurface(*this, dc);
        if (!firstDraw)
            dc.Rectangle(previous);
        dc.Rectangle(band);
    });
    // Kept for the next move and for CaptureGasBlock, which erases the last band by drawing it
    // once more if the first-draw flag has been cleared.
    d.gasBlockBand = band;
    d.gasBlockFirstDraw = false;
}

void LogWindow::TrackTopLine(int32_t y)
{
    // Outside the log the line and topPreviousY both stay put, so the next valid move still erases
    // the line where it really stands.
    if (y < logTopY || y > logRect.bottom) {
        ui::Beep();
        return;
    }
    MouseDrags& d = drags;
    const int32_t previous = d.topPreviousY;
    DrawOnClient([&](gfx::Canvas& dc) {
        drag_support::UseDragSurface(*this, dc);
        // There is no first-move test here, so a line must already stand at topPreviousY when the
        // drag begins.
        dc.MoveTo(rateTrackX, previous);
        dc.LineTo(gasTrackRight, previous);
        dc.MoveTo(rateTrackX, y);
        dc.LineTo(gasTrackRight, y);
    });
    d.topPreviousY = y;
}

void LogWindow::OpenMemoEditor(const gfx::Rect& rect, std::string_view text, bool shown)
{
    using namespace drag_feedback;
    const MouseDrags& d = drags;
    gfx::Font font = memoFont;
    // An existing memo keeps its own font; a new description takes the default description's font
    // if there is one, and anything else memoFont.
    if (const DVMEMO* memo = EditedMemo(*this))
        font = ToFont(memo->font);
    else if (d.descriptionMemo && defaultDescriptionMemo)
        font = ToFont(defaultDescriptionMemo->font);

    // The clipboard is handed back empty: the editor's paste starts from nothing.
    if (QGuiApplication::clipboard())
        QGuiApplication::clipboard()->clear();

    // The old editor is destroyed before the new one is built, so text must not point into the old
    // editor's own storage.
    memoEditor.reset();
    const gfx::Rect place{rect.left, rect.top,
                          rect.left + std::max(rect.Width(), kMemoEditorMinWidth), rect.bottom};
    memoEditor = std::make_unique<MemoEdit>(*this, 1, text, place, kMemoTextLimit, true);
    memoEditor->SetUpperCase((d.descriptionMemo && Options().upperCaseDescriptions) ||
                             siteProfile == kProfileUpperCaseMemos);
    // An existing text starts out selected, so that typing replaces it.
    if (!text.empty())
        memoEditor->SelectAll();
    memoEditor->Show(shown);
    if (shown)
        memoEditor->SetFocus();
    memoEditor->SetFont(font);
    memoEditorFont = font;
    memoEditBoxOpen = true;
}
