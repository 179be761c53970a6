// The memos and boxed description lines drawn over the horizontal view.
#include <algorithm>
#include <cctype>
#include <optional>

#include "app/LogWindow.h"
#include "entry/memos/MemoLines.h"
#include "horizontal/HorzDlg.h"
#include "platform/gfx/Canvas.h"
#include "wellfile/records/FixedText.h"

namespace horizontal_memo_layers {
namespace {

constexpr int32_t kBelowGasTrack = 20;
constexpr std::size_t kAllMemoLines = 1000;
constexpr int32_t kBoldMemoWeight = 700;
constexpr int32_t kNormalMemoWeight = 400;
constexpr int32_t kUnsizedMemoHeight = -12;
constexpr int32_t kDescriptionBoxDrop = 20;
constexpr int32_t kPathClearance = 30;
constexpr int32_t kPushStep = 10;

// The cast to unsigned char matters: std::toupper is undefined for a negative value, which a plain
// char can hold for bytes above 127.
std::string UpperCaseLine(std::string_view line)
{
    std::string upper(line);
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

} // namespace
} // namespace horizontal_memo_layers

// Starts from the view's font template and changes only height and weight. Sizes 1 to 4 pick
// entries 0 to 3 of the height table; anything above 4 takes the last entry, so 9 is drawn as 4,
// and anything below 1 gets the fixed unsized height.
gfx::Font HorzDlg::MemoFont(const HTEXTEX& memo) const
{
    using namespace horizontal_memo_layers;
    gfx::Font font = fontTemplate;
    const int32_t size = memo.fontSize;
    font.height = size < 1 ? kUnsizedMemoHeight
                           : kMemoFontHeights[static_cast<std::size_t>(std::min(size, 4) - 1)];
    font.weight = memo.bold != 0 ? kBoldMemoWeight : kNormalMemoWeight;
    return font;
}

// Lays out and paints the memos in list order, writing each frame back into the memo as it goes.
// Returns 0 when there are no memos or none at or below the draw-from depth, otherwise 1, even if
// every remaining memo is then skipped.
int HorzDlg::DrawMemos(int32_t lastIndex, bool blit)
{
    using namespace horizontal_memo_layers;
    const int32_t count = std::min<int32_t>(memoCount, static_cast<int32_t>(memos.size()));
    if (count <= 0)
        return 0;
    // A lastIndex above 0 is inclusive: 3 with ten memos gives an end of 4, so memos up to index 3
    // are considered. Zero or a negative value means the whole list.
    const int32_t end = lastIndex > 0 ? std::min(lastIndex + 1, count) : count;
    // Corners share the memos' indexes. Clearing them all first leaves an empty rectangle for
    // every memo this pass skips, instead of one from an earlier draw.
    memoCorners.assign(static_cast<std::size_t>(count) + 10, gfx::Rect{});

    // The memos above the depth the view draws from are not on it: no click finds their frame,
    // whose top is kept for when a shallower draw-from shows them again (the file keeps it).
    int32_t first = 0;
    // Both this scan and the break at lastMd rely on the memos being in ascending depth order; a
    // shallow memo placed after a deeper one would not be hidden here.
    while (first < end && memos[static_cast<std::size_t>(first)].depth < drawFromDepth) {
        HTEXTEX& hidden = memos[static_cast<std::size_t>(first)];
        hidden.positions[0] = 0;
        hidden.positions[2] = 0;
        ++first;
    }
    if (first >= end)
        return 0;
    firstDrawnMemo = first;

    gfx::Canvas& dc = ImageDc();
    dc.Save();
    const int32_t unit = geometry.CharWidth();
    const bool ownTrack = settings.drawTextInOwnTrack != 0;
    if (ownTrack) {
        dc.SetBrush(gfx::Brush::Null());
        dc.SetPen(gfx::Pen{});
        dc.Rectangle({leftMargin, layout.textTrackTop, imageWidth, layout.textTrackBottom});
    }
    for (int32_t i = first; i < end; ++i) {
        HTEXTEX& memo = memos[static_cast<std::size_t>(i)];
        if (memo.depth >= lastMd)
            break;
        const std::string_view text = FixedText(memo.text);
        if (text.empty() || (scale < 5 && memo.drawOnOneInch == 0))
            continue;
        // The font has to be selected before the layout and the metrics, since both measure with
        // the canvas's current font.
        dc.SetFont(MemoFont(memo));
        const MemoLines laid = LayOutMemoText(dc, text, kAllMemoLines);
        const int32_t lineHeight = dc.GetTextMetrics().height;
        const auto lines = static_cast<int32_t>(laid.lines.size());
        const int32_t boxHeight = lines * lineHeight + 2;

        gfx::Rect frame;
        frame.left = leftMargin + (memo.depth - firstMd) * scale;
        frame.right = frame.left + laid.widest + unit;
        frame.top = memo.positions[1];
        dc.SetBkMode(memo.transparentText != 0 ? gfx::BkMode::Transparent : gfx::BkMode::Opaque);
        dc.SetTextColor(memo.textColour);
        // The placement rules run in rising priority, each overwriting the top set before it: the
        // stored top, then bottom, then the place below the gas track, then bottomEnd.
        if (memo.bottom != 0)
            frame.top = layout.sectionPlotBottom - boxHeight;
        // A memo never placed on the view (no top, as one made in the memo dialog after every
        // memo was deleted) stands below the gas track, not over the curves at the image's top.
        if (memo.option != 0 || memo.isDescription != 0 || frame.top <= 0)
            frame.top = layout.gasBottom + kBelowGasTrack;
        if (memo.bottomEnd != 0) {
            frame.top = layout.sectionPlotBottom - boxHeight;
            const int32_t width = frame.Width();
            // Moves the frame left by its own width so that it ends at the memo's depth: 300 to
            // 420 becomes 180 to 300. A frame at least as wide as its left coordinate stays put,
            // as it would start at or before zero.
            if (width < frame.left) {
                frame.left -= width;
                frame.right -= width;
            }
        }
        frame.bottom = frame.top + boxHeight;
        // The frame is stored before the shifts below. The stored top is read back on the next
        // draw, so saving the shifted one would add the custom tracks' height again on each
        // redraw.
        memo.positions[0] = frame.left;
        memo.positions[1] = frame.top;
        memo.positions[2] = frame.right;
        memo.positions[3] = frame.bottom;

        gfx::Rect shown = frame;
        if (settings.drawCustomTracks != 0 && shown.top < layout.customTracksHeight) {
            shown.top += layout.customTracksHeight;
            shown.bottom += layout.customTracksHeight;
        }
        if (ownTrack && memo.isDescription != 0) {
            shown.top = layout.textTrackTop + 2;
            shown.bottom = layout.textTrackBottom - 1;
        }
        if (memo.drawRectangle != 0 && shown.left > leftMargin) {
            // A memo without a background colour is filled white, not with the colour of the
            // memo drawn before it.
            dc.SetBrush(gfx::Brush::Solid(memo.backgroundColour != 0 ? memo.backgroundColour
                                                                     : gfx::kWhite));
            dc.SetPen(gfx::Pen{gfx::PenStyle::Solid, 1, gfx::kBlack});
            dc.Rectangle(shown);
        }
        // A square two character widths on a side at the lower right of the frame as displayed, so
        // it follows the custom track and text track shifts.
        memoCorners[static_cast<std::size_t>(i)] = {shown.right - 2 * unit, shown.bottom - 2 * unit,
                                                    shown.right, shown.bottom};
        if (shown.left > leftMargin) {
            int32_t y = shown.top + 1;
            for (const std::string& line : laid.lines) {
                dc.TextOut(shown.left + 2, y, line);
                // Lines are set one pixel tighter than the font height, while the box allows the
                // full height for each: three lines of 14 start 1, 14 and 27 below the top of a 44
                // pixel box.
                y += lineHeight - 1;
            }
        }
    }
    dc.Restore();
    CloseImageDc();
    if (blit)
        (void)BlitView(leftMargin);
    return 1;
}

// Moves the box down, keeping its size, only if the path runs through it at one of its columns.
// The distance is taken from the path at the box's right edge.
void HorzDlg::PushBoxBelowPath(gfx::Rect& box) const
{
    using namespace horizontal_memo_layers;
    const PathTrace& trace = path.trace;
    if (trace.Empty())
        return;
    const int32_t front = trace.Front().x;
    // The trace is read as one point per pixel column, so the index is the distance from its first
    // x. Columns before or after the trace give no point.
    const auto yAt = [&](int32_t x) -> std::optional<gfx::Point> {
        const int32_t column = x - front;
        if (column < 0 || column >= static_cast<int32_t>(trace.Size()))
            return std::nullopt;
        return trace.At(static_cast<std::size_t>(column));
    };
    bool crossed = false;
    for (int32_t x = box.left; x <= box.right && !crossed; ++x)
        if (const std::optional<gfx::Point> p = yAt(x))
            crossed = p->y >= box.top && p->y <= box.bottom;
    if (!crossed)
        return;
    // A path that ends inside the box is cleared at its last point.
    const gfx::Point under = yAt(box.right).value_or(trace.Back());
    // Moves in whole steps until the top is at least the clearance below the path: with the path
    // at 200, a top of 195 stops at 235, the first step to reach 230.
    while (box.top < under.y + kPathClearance) {
        box.top += kPushStep;
        box.bottom += kPushStep;
    }
}

void HorzDlg::DrawDescriptionBoxes()
{
    using namespace horizontal_memo_layers;
    const LogWindow& w = owner;
    const int32_t rows = std::min<int32_t>(loadedRows, static_cast<int32_t>(depthRecords.size()));
    gfx::Canvas& dc = ImageDc();
    dc.Save();
    dc.SetFont(normalFont);
    dc.SetBkMode(gfx::BkMode::Transparent);
    dc.SetTextColor(gfx::kBlack);
    const int32_t lineHeight = dc.GetTextMetrics().height;
    int32_t i = std::max(firstRow, 0);
    while (i < rows) {
        const RECORD& start = depthRecords[static_cast<std::size_t>(i)];
        const int32_t startDepth = start.depth;
        // Ends the whole pass, not just this record. A currentDepth of zero or less sets no depth
        // limit.
        if (startDepth <= 0 || (w.currentDepth > 0 && startDepth > w.currentDepth))
            break;
        if (FixedText(start.description).empty()) {
            ++i;
            continue;
        }
        // A run of records with description lines is one box, drawn when it begins with "~".
        std::vector<std::string> lines;
        // The run starts at the record just checked, which passes the same tests again, so there
        // is always at least one line and it is not empty; the look at its first character below
        // depends on that.
        int32_t j = i;
        for (; j < rows; ++j) {
            const RECORD& r = depthRecords[static_cast<std::size_t>(j)];
            const int32_t depth = r.depth;
            const std::string_view line = FixedText(r.description);
            if (line.empty() || depth <= 0 || (w.currentDepth > 0 && depth > w.currentDepth))
                break;
            lines.push_back(UpperCaseLine(line));
        }
        // Advancing before the "~" test steps over the whole run, so an unmarked run is not taken
        // up again from its second record.
        i = j;
        if (lines.front().front() != '~')
            continue;
        lines.front().erase(0, 1);
        int32_t widest = 0;
        for (const std::string& line : lines)
            widest = std::max(widest, dc.TextExtent(line).cx);
        gfx::Rect box;
        box.left = leftMargin + (startDepth - firstMd) * scale;
        box.top = layout.sectionPlotTop + kDescriptionBoxDrop;
        box.right = box.left + widest;
        // The 5 covers the 2 pixels above the first line and 3 below the last: four lines of 14
        // make a box 61 high.
        box.bottom = box.top + static_cast<int32_t>(lines.size()) * lineHeight + 5;
        // A box only moves down: one wholly off the range drawn needs no trace of the path.
        if (!RangeReaches(box.left, box.right))
            continue;
        PushBoxBelowPath(box);
        dc.SetPen(gfx::Pen{gfx::PenStyle::Solid, 1, gfx::kBlack});
        dc.SetBrush(gfx::Brush::Null());
        dc.Rectangle(box);
        int32_t y = box.top + 2;
        for (const std::string& line : lines) {
            dc.TextOut(box.left + 2, y, line);
            y += lineHeight;
        }
    }
    dc.Restore();
}
