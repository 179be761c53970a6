// The double click on the memo area: the memo editor over the memo box clicked, or over a new
// memo's place, widened to the description column for description memos.
#include "app/clicks/LogClicks.h"

#include "app/LogWindow.h"
#include "app/view/MemoHitTests.h"
#include "wellfile/records/FixedText.h"

namespace log_clicks {
namespace {

// A new memo's editor outside the description column, and how far every new editor reaches down.
constexpr int32_t kNewMemoWidth = 200;
constexpr int32_t kNewMemoRows = 15;
// A description memo's editor reaches this far below its box.
constexpr int32_t kDescriptionMemoExtraRows = 10;

struct Span {
    int32_t left = 0;
    int32_t right = 0;
};

// Where a description memo's editor stands across the description column: an existing memo's
// or a new one's, by the site profile and the layout.
Span DescriptionMemoSpan(const LogWindow& w, bool existing)
{
    const int32_t L = w.descriptionTrackX;
    const int32_t W = w.descriptionUnits * w.descriptionUnitWidth;
    const int32_t U = w.charWidth;
    const int32_t G = w.gasTrackX;
    const bool wideFormat = w.Options().alternateFormat || w.siteProfile == 11;
    Span span;
    switch (w.siteProfile) {
    case 136: span = existing ? Span{L, L + W - U} : Span{L + U / 2, L + U / 2 + W - U}; break;
    case 37:
    case 35:
    case 140: span = {L, L + W - U}; break;
    case 110: span = {L, L + W}; break;
    case 23:
    case 141: span = {L, L + W + 2}; break;
    default:
        if (w.Options().upperCaseDescriptions)
            span = existing ? Span{L, wideFormat ? L + W + 2 * U : G + 1} : Span{L, L + W + U};
        else
            span = existing ? Span{L, wideFormat ? L + W : G + 2}
                            : Span{L + U / 2, L + U / 2 + W - U};
    }
    if (w.siteProfile == 17)
        span.right = existing ? L + W - U : span.left + W - U;
    return span;
}

void EditMemo(LogWindow& w, int32_t index, bool inDescriptionColumn)
{
    const DVMEMO& memo = w.memos[static_cast<std::size_t>(index)];
    gfx::Rect rect = memo_hits::FromStored(memo.textRect);
    if (memo.isDescription) {
        const Span span = DescriptionMemoSpan(w, true);
        rect.left = span.left;
        rect.right = span.right;
        rect.bottom += kDescriptionMemoExtraRows * w.rowHeight;
    }
    MouseDrags& d = w.drags;
    d.memoAbsoluteIndex = index;
    d.memoIndex = index - w.firstMemoInView;
    d.boxRect = rect;
    d.descriptionMemo = inDescriptionColumn && !w.SwitchOn(LogPainter::kSwitchDescriptions) &&
                        memo.isDescription != 0;
    w.OpenMemoEditor(rect, FixedText(memo.text));
    if (w.drillingMode)
        w.JournalCommand("Screen EDIT MEMO at %d  %s %s", w.RigActivityName());
}

void OpenNewMemo(LogWindow& w, const Click& click, bool inDescriptionColumn)
{
    const gfx::Point& p = click.point;
    gfx::Rect rect{p.x, p.y, p.x + kNewMemoWidth, p.y + kNewMemoRows * w.rowHeight};
    if (inDescriptionColumn) {
        const Span span = DescriptionMemoSpan(w, false);
        rect.left = span.left;
        rect.right = span.right;
    }
    MouseDrags& d = w.drags;
    d.memoAbsoluteIndex = -1;
    d.memoIndex = -1;
    d.descriptionMemo = inDescriptionColumn;
    w.OpenMemoEditor(rect);
    if (w.drillingMode)
        w.JournalCommand("Open New MEMO on screen at %d  %s %s", w.RigActivityName());
}

} // namespace

bool EditMemoAtClick(LogWindow& w, const Click& click)
{
    const gfx::Point& p = click.point;
    const bool inDescriptionColumn = InDescriptionColumn(w, p.x);
    const bool memosShown = w.SwitchOn(LogPainter::kSwitchMemoDescriptions) ||
                            (w.SwitchOn(LogPainter::kSwitchMemoNotes) && !inDescriptionColumn);
    if (click.control || !FiveInchScale(w) || !memosShown || !click.bands.InsideRows(p.y))
        return false;
    const int32_t U = w.charWidth;
    const bool memoArea = p.x < w.lithologyTrackX ||
                          (w.lithologyTrackX + 10 * U < p.x && p.x < w.logWidth - 2 * U);
    if (!memoArea)
        return false;
    const int32_t memo = memo_hits::MemoAt(w, p, click.depth, memo_hits::MemoArea::TextBox);
    if (memo >= 0)
        EditMemo(w, memo, inDescriptionColumn);
    else
        OpenNewMemo(w, click, inDescriptionColumn);
    return true;
}

} // namespace log_clicks
