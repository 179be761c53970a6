// The markers of description blocks: a ">" block is written into the one-inch descriptions of
// its 10-ft rows as well, and a "~" block becomes a description memo of the horizontal view.
#include "entry/DataEntry.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "app/LogWindow.h"
#include "entry/descriptions/DescriptionMarks.h"
#include "common/RemoveLineBreaks.h"
#include "platform/ui/MessageHost.h"
#include "wellfile/companions/HTEXTEX.h"
#include "wellfile/records/FixedText.h"

namespace {

constexpr std::size_t kMarkedLineLength = 29;
constexpr std::size_t kRowRecords = 5;
// A horizontal memo takes a block of at most 20 lines and 498 characters.
constexpr int kMostMemoLines = 20;
constexpr std::size_t kMemoTextRoom = 498;
// A memo nearer than this to the block's depth already tells of it.
constexpr int32_t kMemoNearFeet = 10;

// The text is copied first because the field it comes from is written over. A field without the
// mark stays unchanged.
void DropLeadingMark(char (&field)[30], char mark)
{
    const std::string text(FixedText(field));
    if (LineBeginsWith(text, mark))
        SetFixedText(field, std::string_view(text).substr(1));
}

} // namespace

// Spreads the lines of a block over one-inch rows: each successive line, though only 2 ft below
// the last, goes to the row 10 ft further down. Existing one-inch text is never overwritten.
void DataEntry::CopyToOneInchDescriptions(std::span<RECORD> records)
{
    const LogWindow& w = win();
    const int32_t current = w.currentDepth;
    // Records that follow the first one foot-step by foot-step.
    std::size_t run = 0;
    // Counts the 2 ft steps from the first record: depths 5000, 5002, 5004 and 5010 give a run of
    // 2. The block length is later held to this run.
    while (run + 1 < records.size() && records[run + 1].depth == records[run].depth + 2)
        ++run;

    std::size_t b = 0;
    while (b < records.size() && records[b].depth != 0 && records[b].depth < current - 10 &&
           !LineBeginsWith(FixedText(records[b].description), '>'))
        ++b;
    if (b >= records.size() || records[b].depth == 0)
        return;
    std::size_t n = 0;
    while (b + n < records.size()) {
        const RECORD& record = records[b + n];
        // The block ends at the first blank description, within 5 ft of the current depth, or
        // above the well's start.
        if (FixedText(record.description).empty() || record.depth > current - 5 ||
            record.depth < w.startDepth)
            break;
        ++n;
    }
    n = std::min(n, run);
    if (n == 0)
        return;

    // Checked over the whole block before anything is copied, so this refusal leaves no row half
    // written.
    for (std::size_t i = b; i < b + n; ++i) {
        if (FixedText(records[i].description2).empty())
            continue;
        ui::MessageBox("Can't over write existing description\n\r Edit in 1 inch mode to change", "");
        // Only the first marked line loses its mark, so that saving the same line again doesn't
        // repeat the message.
        for (std::size_t k = b; k < std::min(b + run, records.size()); ++k) {
            if (LineBeginsWith(FixedText(records[k].description), '>')) {
                DropLeadingMark(records[k].description, '>');
                break;
            }
        }
        return;
    }

    // Finds the first 10 ft row at or below the block's first line. A block at 5004 starts on the
    // row at 5010, and its second line goes to 5020.
    std::size_t t = b;
    while (t < records.size() && records[t].depth % 10 != 0 && records[t].depth < current &&
           records[t].depth != 0)
        ++t;
    for (std::size_t source = b; source <= b + n && source < records.size(); ++source) {
        if (t >= records.size() || records[t].depth == 0 || records[t].depth > current)
            return;
        // The target rows can lie below the block checked above, so each is tested again. The copy
        // ends at the first one taken, and the rows already filled stay.
        if (!FixedText(records[t].description2).empty()) {
            DropLeadingMark(records[source].description, '>');
            return;
        }
        DropLeadingMark(records[source].description, '>');
        const std::string_view line = FixedText(records[source].description);
        SetFixedText(records[t].description2, line.substr(0, std::min(line.size(), kMarkedLineLength)));
        // Five records of 2 ft make one 10 ft row.
        t += kRowRecords;
    }
}

// Joins the block's lines into one memo in the first free slot. Nothing is stored while the
// horizontal view is open, when no slots are loaded or free, or when a memo already lies near the
// block.
void DataEntry::SendDescriptionToHorizontal(std::span<RECORD> records)
{
    LogWindow& w = win();
    if (records.empty())
        return;
    if (w.horizontalView) {
        ui::MessageBox("You must close the horizontal view to save reports to the Horizontal", "");
        return;
    }
    int count = 0;
    std::vector<HTEXTEX> memos = w.LoadHorizontalTexts(count);
    if (memos.empty())
        return;
    const int32_t depth = records.front().depth;
    std::size_t target = 0;
    while (target < memos.size() && static_cast<int>(target) < count && memos[target].depth > 0) {
        // Keeps repeated saves from adding the same block twice. For a block at 5010 a memo at
        // 5004 is near enough to stop it, while one at 5000 is exactly 10 ft away and doesn't.
        if (std::abs(memos[target].depth - depth) < kMemoNearFeet)
            return;
        ++target;
    }
    if (target >= memos.size())
        return;
    HTEXTEX& memo = memos[target];
    // The count grows only for an unused slot, so this test must come before the slot gets its
    // depth.
    if (memo.depth == 0)
        ++count;

    std::string text;
    for (std::size_t i = 0; i < records.size() && static_cast<int>(i) < kMostMemoLines; ++i) {
        RECORD& record = records[i];
        std::string line(FixedText(record.description));
        if (line.empty())
            break;
        RemoveLineBreaks(line);
        // The line without its breaks goes back into the record as well, so record and memo hold
        // the same words.
        SetFixedText(record.description, line);
        // The two line-end characters are not in the sum: lines that come to 497 characters make a
        // text of 499.
        if (text.size() + line.size() < kMemoTextRoom) {
            // The mark is left out of the memo only. The record keeps its "~", so later saves meet
            // it again and rely on the distance test above.
            text += i == 0 && LineBeginsWith(line, '~') ? line.substr(1) : line;
            text += "\n\r";
        }
        // Tested after the line is added, so the record that reaches the limit is still part of
        // the memo. A depth of 0 turns its test off.
        const bool atEnd = w.currentDepth > 0 && record.depth >= w.currentDepth;
        const bool aboveStart = w.startDepth > 0 && record.depth < w.startDepth;
        if (atEnd || aboveStart)
            break;
    }

    // A lone "~" leaves just the two line-end characters, which is too short for a memo, so the
    // slot's text is emptied.
    if (text.size() < 3) {
        SetFixedText(memo.text, "");
    } else {
        SetFixedText(memo.text, text);
        memo.depth = depth;
        memo.option = 1;
        memo.drawRectangle = 1;
        memo.isDescription = 1;
        memo.transparentText = 1;
        memo.textColour = w.colourTable[colour_item::kRealTimeGamma].colour;
        // The default memo, where there is one, replaces the colours and style set above; depth,
        // option and the description flag stay.
        if (const HTEXTEX* templ = w.DefaultHorizontalMemo()) {
            memo.textColour = templ->textColour;
            memo.backgroundColour = templ->backgroundColour;
            memo.transparentText = templ->transparentText;
            memo.bold = templ->bold;
            memo.fontSize = templ->fontSize;
            memo.drawRectangle = templ->drawRectangle;
        }
    }
    (void)w.SaveHorizontalTexts(memos, count);
}
