// The memos on the log: each memo of the list in the drawn depth range is laid out at its depth
// and slot, drawn with its font, colours and box, and its box kept for the mouse. On paper a
// memo that runs past the page foot is cut; the next page carries the rest.
#include <algorithm>
#include <string>

#include "app/LogWindow.h"
#include "entry/memos/MemoLines.h"
#include "paint/layout/FeetPerRow.h"
#include "platform/sys/AsciiCase.h"
#include "wellfile/records/FixedText.h"
#include "platform/gfx/Trunc.h"

namespace {

constexpr int32_t kMemoHiddenAboveStart = 12;
constexpr int32_t kSmallestMemoX = 2;
constexpr int32_t kGrabAboveText = 10;
constexpr int32_t kGrabRows = 4;

// What holds for every memo of one painting.
struct MemoPage {
    int32_t topDepth = 0;
    int32_t pageBottomY = 0;
    int32_t h = 0;
    int32_t originY = 0;
    int32_t columnX = 0;
    bool printing = false;
    bool screen = false;                  // neither printing nor rendering an image
    int32_t rowsPerStep = 2;              // record steps per row: depth (ft) to rows
    // Text lines at or above this y are not drawn.
    int32_t topClip = 0;
    int32_t rightLimit = 0;
    double slotOffsetScale = 1;           // narrower on screen while the custom tracks show
    double printScale = 1;
};

// A Hidden memo is still laid out: it can end the painting and, on screen, keeps its mouse areas.
// A Skipped one goes no further than its placement.
enum class MemoPlacement { Shown, Hidden, Skipped };
// Stop ends the loop over the list in DrawMemos, not just the memo at hand.
enum class Flow { Next, Stop };

// The changes the painting makes to the list itself, made once before the memo is laid out:
// depths even (away from zero), and description texts in capitals where the layout asks so.
void NormaliseMemo(const LogWindow& w, DVMEMO& memo)
{
    const int32_t depth = memo.depth;
    // 101 becomes 102 and an even depth stays, so a list of positive depths in order remains in
    // order.
    memo.depth = depth + depth % 2;
    if (!((w.Options().upperCaseDescriptions && memo.isDescription) || w.siteProfile == 21))
        return;
    const std::string upper = sys::UpperAscii(FixedText(memo.text));
    // Only the characters are copied back, with no terminator, so this relies on the capitals
    // being as long as the text they replace.
    std::copy(upper.begin(), upper.end(), memo.text);
}

// Decides from the switches, scale and depth whether a memo is drawn. The tests only ever take
// shown away, so their order matters just for the two early returns, which win over Hidden.
MemoPlacement PlaceMemo(const LogWindow& w, const paint::LogGeometry& geometry,
                        const MemoPage& page, const DVMEMO& memo)
{
    bool shown = memo.visible != 0;
    const int32_t columnX = page.columnX;
    if (w.Options().customTracksOn) {
        if (!memo.customX && !memo.isDescription && columnX > 0 &&
            columnX < geometry.Tracks().customAreaX)
            shown = false;
    } else if (memo.slot > 20) {
        shown = false;
    }
    if (memo.isDescription) {
        // The description switch counts only for the pass with columnX 0; a description painted
        // into a column of its own ignores it. Notes are the reverse: they need their switch and
        // are never shown in a column.
        if (!geometry.SwitchOn(LogPainter::kSwitchMemoDescriptions) && columnX == 0)
            shown = false;
    } else if (!geometry.SwitchOn(LogPainter::kSwitchMemoNotes) || columnX > 0) {
        shown = false;
    }
    // In these two scale modes just the memos marked for them take part. In the other modes a
    // oneInchOnly memo is hidden, not skipped.
    if (w.scaleMode == 3 || w.scaleMode == 4) {
        if (!memo.oneInch && !memo.oneInchOnly)
            return MemoPlacement::Skipped;
    } else if (memo.oneInchOnly) {
        shown = false;
    }
    const int32_t depth = memo.depth;
    // Both ends are inclusive: with the start at 1000, a memo at 1012 shows and one at 1010 does
    // not.
    if (depth < w.startDepth + kMemoHiddenAboveStart || depth > w.currentDepth)
        shown = false;
    // DrawMemos has already passed over the leading memos above the top; this catches those behind
    // a record whose depth is zero or less, where its loop stops.
    if (depth < page.topDepth)
        return MemoPlacement::Skipped;
    return shown ? MemoPlacement::Shown : MemoPlacement::Hidden;
}

int32_t MemoX(const LogWindow& w, const paint::LogGeometry& geometry, const MemoPage& page,
              const DVMEMO& memo)
{
    if (memo.isDescription) {
        if (page.columnX > 0 && w.Options().customTracksOn)
            return page.columnX + 2;
        if (page.printing && page.columnX == 0)
            return w.printDescriptionX + 2;
        return geometry.Tracks().descriptionTrackX + 2;
    }
    const int32_t customXOffset = memo.customXOffset;
    if (customXOffset > 0 && page.columnX > 0)
        return page.printing ? Trunc(customXOffset * page.printScale) : customXOffset;
    const int32_t slotOffset = memo.slotOffset;
    // On screen with custom tracks on, an offset of 50 adds 50 * 0.88 = 44 to the slot's x; on
    // paper the print scale multiplies it as well.
    return Trunc(w.MemoSlotX(memo.slot) + slotOffset * page.slotOffsetScale * page.printScale);
}

StoredRect ToStoredRect(const gfx::Rect& r) { return {r.left, r.top, r.right, r.bottom}; }

// The memo's box, and where the mouse grabs it, while the table has room.
void RecordHitAreas(LogWindow& w, const paint::LogGeometry& geometry, DVMEMO& memo,
                    const gfx::Rect& box)
{
    // DrawMemos zeroes the count for each painting. A memo that comes after the table is full is
    // still drawn, but keeps the empty rectangles DrawMemo gave it.
    if (w.memoHitCount >= DataEntry::kMemoHitRectCount)
        return;
    const int32_t reach = kGrabRows * geometry.RowHeight();
    const gfx::Rect hit{box.left, box.top - kGrabAboveText, box.right, box.bottom};
    w.memoHitRects[static_cast<std::size_t>(w.memoHitCount++)] = hit;
    // With a row height of 5 the reach is 20: a box whose top is at 200 is grabbed from 190 to
    // 210, and its corner is the 20 by 20 square at the bottom right.
    memo.grabRect = ToStoredRect({hit.left, hit.top, hit.right, hit.top + reach});
    memo.cornerRect = ToStoredRect({box.right - reach, box.bottom - reach, box.right, box.bottom});
    memo.textRect = ToStoredRect(box);
}

Flow DrawMemo(LogWindow& w, const paint::LogGeometry& geometry, gfx::Canvas& dc,
              const MemoPage& page, std::size_t index)
{
    DVMEMO& memo = w.memos[index];
    // Must come before the placement and the y below, which both read the evened depth.
    NormaliseMemo(w, memo);
    // Cleared before any return, so a memo that is skipped or ends the painting keeps no areas
    // from an earlier one.
    memo.grabRect = {};
    memo.cornerRect = {};
    memo.textRect = {};
    const MemoPlacement placement = PlaceMemo(w, geometry, page, memo);
    if (placement == MemoPlacement::Skipped)
        return Flow::Next;
    bool shown = placement == MemoPlacement::Shown;

    const int32_t h = page.h;
    // restore() does not undo this mode: each memo drawn sets its own, and DrawMemos puts the
    // first one back at the end.
    dc.SetBkMode(memo.transparent ? gfx::BkMode::Transparent : gfx::BkMode::Opaque);
    const gfx::Font fontBefore =
        dc.SetFont(page.printing ? w.CreateMemoPrintFont(memo) : ToFont(memo.font));
    const int32_t depth = memo.depth;
    // The top lies half a row above the memo's depth. With originY 100, h 10, two feet per row and
    // a memo 20 ft below topDepth: 100 + 1 - 5 + 20 * 10 / 2 = 196.
    const int32_t y0 = Trunc(page.originY + 1 - h * 0.5 + (depth - page.topDepth) * h / page.rowsPerStep);
    int32_t x = MemoX(w, geometry, page, memo);
    // Tested before x is raised to its minimum. The memo is only hidden, so its lines still count
    // towards the page foot.
    if (page.printing && x > page.rightLimit)
        shown = false;
    x = std::max(x, kSmallestMemoX);
    const gfx::Color colourBefore = dc.SetTextColor(memo.textColor);
    const auto restore = [&] {
        dc.SetTextColor(colourBefore);
        dc.SetFont(fontBefore);
    };

    // Measures in the font set above, so it has to follow SetFont.
    const MemoLines laid = LayOutMemoText(dc, FixedText(memo.text), kMemoLinesShown);
    // The list is in depth order: nothing further down shows in the window.
    if (page.screen && y0 >= geometry.VisibleBottomY() - h) {
        restore();
        return Flow::Stop;
    }
    const int32_t lineHeight = Trunc(laid.lineHeight);
    const auto lines = static_cast<int32_t>(laid.lines.size());
    // One line gets one and a half line heights, more lines get one spare line. From y0 100 with a
    // line height of 12, one line ends at 118 and three at 100 + 4 * 12 * 0.95, cut to 145.
    gfx::Rect box{x, y0, Trunc(x + laid.widest + h * 0.25) + h,
                  lines <= 1 ? Trunc(y0 + 2 * lineHeight * 0.75)
                             : Trunc(y0 + (lines + 1) * lineHeight * 0.95)};
    if (page.screen) {
        // Records the full box before its bottom is limited to the window, and does so for hidden
        // memos too.
        RecordHitAreas(w, geometry, memo, box);
        box.bottom = std::min(box.bottom, geometry.VisibleBottomY());
    }
    const bool boxOnPage =
        !page.screen || (box.top < geometry.VisibleBottomY() && x < page.rightLimit);
    if (memo.rectangle && shown && boxOnPage) {
        const gfx::Brush brushBefore = dc.SetBrush(gfx::Brush::Solid(memo.backColor));
        dc.Rectangle(box);
        dc.SetBrush(brushBefore);
    }

    const int32_t step = w.largePrintPage ? Trunc(lineHeight * 1.6) : lineHeight;
    int32_t y = box.top;
    for (std::size_t line = 0; line < laid.lines.size(); ++line) {
        // True for a line that starts on the page but would end below it: with the foot at 1000
        // and a step of 12, a y from 989 to 999.
        const bool acrossFoot = page.pageBottomY - step < y && y < page.pageBottomY;
        // The crossing line is not drawn but noted for DrawCarriedOverMemo. Adding the step then
        // takes y past the foot, so the painting stops with this memo as the cut one.
        if (page.printing && shown && w.cutMemo < 0 && acrossFoot) {
            w.cutMemo = static_cast<int32_t>(index);
            w.cutMemoLine = static_cast<int32_t>(line);
        } else if (shown && y > page.topClip && x < page.rightLimit) {
            dc.TextOut(Trunc(x + h * 0.25), Trunc(y + h * 0.25), laid.lines[line]);
        }
        y += step;
        if (page.printing && y >= page.pageBottomY) {
            restore();
            return Flow::Stop;
        }
        // Leaves only this memo: the next in the list may start higher than this line and still be
        // in view.
        if (page.screen && y >= geometry.VisibleBottomY() - h)
            break;
    }
    restore();
    return Flow::Next;
}

} // namespace

void DataEntry::DrawMemos(gfx::Canvas& dc, int32_t topDepth, int32_t pageBottomY, int32_t h,
                          int32_t originY, int32_t columnX)
{
    if (memos.empty())
        return;
    LogWindow& w = win();
    const paint::LogGeometry& geometry = w.PageGeometry();
    // Stays -1 when no memo is cut, so the values of an earlier page do not carry on.
    cutMemo = -1;
    cutMemoLine = -1;
    memoHitCount = 0;
    memoHitRects.fill({});

    MemoPage page;
    page.topDepth = topDepth;
    page.pageBottomY = pageBottomY;
    page.h = h;
    page.originY = originY;
    page.columnX = columnX;
    page.printing = geometry.Request().Printing();
    page.screen = !page.printing && !geometry.Request().ForImage();
    page.rowsPerStep = FeetPerRow(w.scaleMode);
    // Off paper a line may start up to one row above the log's top, so a memo scrolled partly out
    // keeps its lower lines.
    page.topClip = page.printing ? 0 : geometry.LogTopY() - h;
    page.rightLimit = page.printing ? w.printLogWidth : geometry.Tracks().logWidth;
    page.slotOffsetScale = w.Options().customTracksOn ? 0.88 : 1.0;
    page.printScale = page.printing ? (w.printRowHeight / 10) * w.printFontScale : 1.0;

    const gfx::TextAlign alignBefore = dc.SetTextAlign({});
    const gfx::BkMode modeBefore = dc.SetBkMode(gfx::BkMode::Transparent);
    const std::span<DVMEMO> list = MemosInUse();
    std::size_t index = 0;
    // Memos above the top are passed over without layout; their text box is emptied because they
    // are out of view. A record with no positive depth ends this loop.
    for (; index < list.size() && list[index].depth > 0 && list[index].depth < topDepth; ++index)
        list[index].textRect = {};
    // Equals the length of the list when every memo lies above the top.
    firstMemoInView = static_cast<int32_t>(index);
    for (; index < list.size(); ++index)
        if (DrawMemo(w, geometry, dc, page, index) == Flow::Stop)
            break;
    dc.SetTextColor(gfx::kBlack);
    dc.SetTextAlign(alignBefore);
    dc.SetBkMode(modeBefore);
}
