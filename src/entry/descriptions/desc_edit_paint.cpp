// The description editor on the page: the two lines above the first one for context, the lines
// on their rows and the caret, drawn after the log.
#include "entry/DescEdit.h"

#include "app/LogWindow.h"
#include "platform/gfx/Trunc.h"
#include "platform/gfx/Canvas.h"
#include "wellfile/records/DescriptionSpacer.h"
#include "wellfile/records/FixedText.h"

namespace {

bool ContextLine(const RECORD& record)
{
    return !FixedText(record.description).empty() && !IsDescriptionSpacer(record);
}

} // namespace

void DescEdit::PaintLines(gfx::Canvas& dc)
{
    const LogWindow& w = owner_;
    dc.Save();
    dc.SetFont(w.dataFont);
    dc.SetTextColor(gfx::kBlack);
    dc.SetBkMode(gfx::BkMode::Transparent);
    dc.SetTextAlign({gfx::HAlign::Left, gfx::VAlign::Top});
    // The one-inch rows above the first line are the log's own rows.
    if (!oneInch_ && records_.size() > 4 && ContextLine(records_[4])) {
        dc.TextOut(textX_, geometry_.LogTopY() + 2 * spacing_, FixedText(records_[4].description));
        if (ContextLine(records_[3]))
            dc.TextOut(textX_, Trunc(geometry_.LogTopY() + 0.5 * spacing_),
                       FixedText(records_[3].description));
    }
    const auto known = static_cast<int32_t>(lines_.size());
    for (int32_t line = 0; line < known && line <= lineCount_ + 1; ++line) {
        const int32_t y = LineY(line);
        if (y == kUnknownY || y <= geometry_.LogTopY() || y >= geometry_.VisibleBottomY())
            continue;
        const std::string_view text = LineText(line);
        if (!text.empty())
            dc.TextOut(textX_, y, text);
    }
    dc.Restore();
    caret_.Paint(dc);
}
