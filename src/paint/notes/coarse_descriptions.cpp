// The descriptions of the compressed logs: the first description of a row's records, and the
// description column with one description per ten feet.
#include <algorithm>
#include <cstring>
#include <string_view>

#include "paint/LogRenderer.h"
#include "paint/notes/DescriptionLines.h"
#include "platform/gfx/Trunc.h"

namespace {

// The compressed logs show the record's second description line.
std::string_view DescriptionOf(const RECORD& record)
{
    // strnlen stops at the field's size, so a description that fills it without a terminator is
    // still read within bounds. The view points into the record and must not outlive it.
    return {record.description2, strnlen(record.description2, sizeof record.description2)};
}

// Index of the first of the first n records with a description; n when none has one.
std::size_t FirstDescribed(std::span<const RECORD> records, std::size_t n)
{
    n = std::min(n, records.size());
    for (std::size_t k = 0; k < n; ++k)
        if (!DescriptionOf(records[k]).empty())
            return k;
    // This is n after clamping, so callers must compare the answer with min(n, records.size()),
    // not with the n they passed.
    return n;
}

std::string FirstDescription(std::span<const RECORD> records, std::size_t n)
{
    const std::size_t k = FirstDescribed(records, n);
    return k < std::min(n, records.size()) ? std::string(DescriptionOf(records[k])) : std::string();
}

} // namespace

int LogPainter::BuildDescriptionLine(std::span<const RECORD> records, std::string& text) const
{
    text.clear();
    if (records.empty())
        return 0;
    std::size_t n = 5;
    // A mode 4 row stands for five feet, so with records two feet apart ten feet split into three
    // and two: the row at 1010 takes 1010, 1012 and 1014, the next takes 1016 and 1018.
    if (Request().scaleMode == 4)
        n = records[0].depth % 10 != 0 ? 2 : 3;
    text = FirstDescription(records, n);
    return text.empty() ? 0 : 1;
}

int LogPainter::FirstDescriptionOfFive(std::span<const RECORD> records, std::string& text,
                                       std::string& nextText, int32_t currentDepth) const
{
    text.clear();
    const std::size_t k = FirstDescribed(records, 5);
    if (k >= std::min<std::size_t>(5, records.size()))
        return 0;
    text = DescriptionOf(records[k]);
    // The following text comes from five records after the one found, not from the start of the
    // next group. It is looked up only when the found record is at least ten feet above the
    // current depth; otherwise nextText stays as the caller passed it.
    if (records[k].depth <= currentDepth - 10 && k + 5 < records.size())
        nextText = DescriptionOf(records[k + 5]);
    return 1;
}

void LogPainter::DrawDescriptionColumnCoarse(gfx::Canvas& dc, std::span<const RECORD> records,
                                             int32_t count, int32_t topY, int32_t,
                                             int32_t bottomY)
{
    if (records.empty())
        return;
    const bool mode4 = Request().scaleMode == 4;
    const int32_t rowH = Printing() ? printRowHeight : rowHeight;
    const int32_t x = Printing() ? printDescriptionX + Trunc(0.3 * printFullUnit)
                               : descriptionTrackX + Trunc(0.3 * charWidth);
    const gfx::Color colour = colourTable[colour_item::kDescriptions].colour;
    std::size_t at = mode4 ? 1 : 0;
    // The file's first record carries the well's identification, not a description.
    if (records[0].depth == View().StartDepth())
        at += 5;
    // The texts are aligned by their bottom, so they stand on the middle of the row: with topY 100
    // and rows of 20, the first y is 110.
    int32_t y = topY + rowH / 2;

    dc.Save();
    dc.SetFont(Printing() ? printDescriptionFont : dataFont);
    dc.SetTextAlign({gfx::HAlign::Left, gfx::VAlign::Bottom});
    dc.SetBkMode(gfx::BkMode::Transparent);
    dc.SetTextColor(Printing() ? PrintTextColour(colour) : colour);
    for (int32_t step = 0; step < count + 2 && at < records.size(); ++step) {
        const RECORD& record = records[at];
        // A zero depth ends the run, and so does a group starting in the last five feet: with the
        // well at 2000, one starting at 1996 is left out.
        if (record.depth == 0 || record.depth > View().CurrentDepth() - 5 || y > bottomY)
            break;
        std::string text = FirstDescription(records.subspan(at), 5);
        if (IsSpacerLine(text)) {
            at += 5;
            ++step;
            // The step above may have passed the last record, and subspan beyond the end is
            // undefined, so the bound is tested again.
            text = at < records.size() ? FirstDescription(records.subspan(at), 5) : std::string();
        }
        if (!text.empty() && !IsSpacerLine(text)) {
            const std::string_view shown = text.front() == '~' ? std::string_view(text).substr(1)
                                                               : std::string_view(text);
            dc.TextOut(x, Printing() && step == 0 ? y + 8 : y, shown);
        }
        // Thin printed one-inch rows would let the texts touch.
        if (Printing() && Request().scaleMode == 3 && printRowHeight <= 15 && step % 2 == 0)
            --y;
        // Five records are ten feet: one row at a tenth of a row per foot, two rows at mode 4's
        // fifth.
        y += mode4 ? 2 * rowH : rowH;
        at += 5;
    }
    dc.Restore();
}
