// The multi-line note editor's line on the page: the note being typed, boxed at its slot, and the
// caret, drawn over the log by the window's paint.
#include "entry/MultiNote.h"

#include <algorithm>

#include "app/LogWindow.h"
#include "platform/gfx/Trunc.h"
#include "platform/gfx/Canvas.h"

void MultiNote::PaintLine(gfx::Canvas& dc)
{
    const LogWindow& w = owner_;
    const bool compact = geometry_.AltLayout();
    const int32_t right = slotX_ + std::max(eraseWidth_, caretExtent_ + 2) + 2;
    const int32_t top = compact ? currentY_ : currentY_ - 1;
    const int32_t bottom = Trunc(currentY_ + (compact ? 1.3 : 1.8) * rowHeight_);
    dc.Save();
    dc.SetBrush(gfx::Brush::Solid(gfx::kWhite));
    dc.SetPen(notePosition_ == 0 ? gfx::Pen::Null() : gfx::Pen{});
    dc.Rectangle({slotX_, top, right, bottom});
    dc.SetFont(compact ? w.dataFont : w.labelFont);
    dc.SetTextColor(gfx::kBlack);
    dc.SetBkMode(gfx::BkMode::Transparent);
    dc.SetTextAlign({gfx::HAlign::Left, gfx::VAlign::Top});
    dc.TextOut(slotX_, currentY_, Note());
    dc.Restore();
    caret_.Paint(dc);
}
