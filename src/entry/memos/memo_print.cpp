// Memos on paper: the memo fonts scaled to the printed rows, and the rest of a memo cut at the
// foot of the page before, drawn at the top of the next.
#include <algorithm>

#include "app/LogWindow.h"
#include "entry/memos/MemoLines.h"
#include "wellfile/records/FixedText.h"
#include "platform/gfx/Trunc.h"

namespace {

// The carried-over part may run one line longer than a memo on the log.
constexpr std::size_t kCarriedOverLines = 50;
constexpr uint16_t kTallerPrintProfile = 35;
constexpr int32_t kWeightIncrease = 100;

} // namespace

gfx::Font DataEntry::CreateMemoPrintFont(const DVMEMO& memo) const
{
    const LogWindow& w = win();
    gfx::Font font = ToFont(memo.font);
    const int32_t rowHeight = w.printRowHeight;
    // The division is in whole numbers: row heights 36 to 39 all give 3 and 40 gives 4. A font
    // height of 12 at row height 36 and scale 1 makes 36, then 36 * 1.15, cut to 41.
    const double scaled = (rowHeight / 10) * static_cast<double>(font.height) * w.printFontScale;
    const bool profile35 = w.siteProfile == kTallerPrintProfile;
    // Tested first, so at these row heights descriptions are scaled like notes and lose their
    // stored width, which the next branch keeps.
    if (rowHeight >= 36 && rowHeight <= 40) {
        font.height = Trunc(scaled * (profile35 ? 1.05 : 1.15));
        font.width = 0;
    } else if (memo.isDescription) {
        font.height = Trunc(scaled * (profile35 || w.Options().upperCaseDescriptions ? 0.9 : 1.0));
    } else {
        font.height = Trunc(scaled * 0.8);
        font.width = 0;
    }
    font.weight += kWeightIncrease;
    return font;
}

// Draws the memo from cutMemoLine on and returns the y below its last line. DrawMemos resets that
// line, so this has to run before the next page's memos are drawn.
int32_t DataEntry::DrawCarriedOverMemo(gfx::Canvas& dc, const DVMEMO& memo, int32_t h,
                                       int32_t topY, int32_t x)
{
    const LogWindow& w = win();
    const gfx::TextAlign alignBefore = dc.SetTextAlign({});
    const gfx::Font fontBefore = dc.SetFont(CreateMemoPrintFont(memo));
    const gfx::Color colourBefore = dc.SetTextColor(memo.textColor);

    int32_t y = w.largePrintPage ? Trunc(topY + h * 0.5) : topY;
    const double printScale = (w.printRowHeight / 10) * w.printFontScale;
    const double slotOffsetScale = w.Options().customTracksOn ? 0.88 : 1.0;
    const int32_t slotOffset = memo.slotOffset;
    int32_t left = Trunc(w.MemoSlotX(memo.slot) + slotOffset * printScale * slotOffsetScale);
    if (memo.isDescription)
        left = w.printDescriptionX;
    // A caller's x other than 0 overrides both the slot and the description position, and also
    // leaves out the box below.
    if (x != 0)
        left = x;
    left = std::max(left, 2);

    // The whole text is split again. Lines break only at the text's own line ends, so cutMemoLine
    // names the same line as on the page before.
    const MemoLines laid = LayOutMemoText(dc, FixedText(memo.text), kCarriedOverLines);
    const auto lines = static_cast<int32_t>(laid.lines.size());
    // A line of -1, meaning no cut, draws the memo from its start; one past the end draws no text.
    const int32_t firstLine = std::clamp(cutMemoLine, 0, lines);
    const int32_t boxTop = Trunc(y - h * 0.5);
    const gfx::Rect box{left, boxTop, left + laid.widest + 2 * h,
                        Trunc(laid.lineHeight * 0.95 * (lines - firstLine) + boxTop) + h};
    if (memo.rectangle && x == 0) {
        const gfx::Brush brushBefore = dc.SetBrush(gfx::Brush::Solid(memo.backColor));
        dc.Rectangle(box);
        dc.SetBrush(brushBefore);
    }
    for (auto line = static_cast<std::size_t>(firstLine); line < laid.lines.size(); ++line) {
        dc.TextOut(Trunc(left + h * 0.25), y, laid.lines[line]);
        y = Trunc(y + laid.lineHeight);
    }

    dc.SetTextColor(colourBefore);
    dc.SetFont(fontBefore);
    dc.SetTextAlign(alignBefore);
    return y;
}
