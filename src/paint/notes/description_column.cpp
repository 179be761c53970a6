// The description column of the five-inch log: each record's description line written down the
// column, one row apart, with the indents the description editor marks and the spacer lines that
// hold a place.
#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <string_view>

#include "paint/LogRenderer.h"
#include "wellfile/settings/ProfileSet.h"
#include "paint/notes/DescriptionLines.h"
#include "platform/gfx/Trunc.h"

namespace {

constexpr ProfileSet kShaleBlockProfiles{{25}, {47}, {58}};
// The field holds 30 bytes; a line shows at most 29 characters.
constexpr std::size_t kShownLength = 29;

std::string_view LineOf(const RECORD& record)
{
    return {record.description, strnlen(record.description, sizeof record.description)};
}

bool IndentMark(char c, bool drilling)
{
    return c == '>' || (!drilling && c == '~');
}

// How many leading marks indent the line: '>' while drilling, else up to two of '>' and '~'.
std::size_t Indent(std::string_view line, bool drilling)
{
    if (line.empty() || !IndentMark(line[0], drilling))
        return 0;
    if (!drilling && line.size() > 1 && IndentMark(line[1], false))
        return 2;
    return 1;
}

// A shale line of the profiles that can hide the shale blocks of their descriptions.
bool StartsShaleBlock(std::string_view line)
{
    std::string head(line.substr(0, 10));
    std::transform(head.begin(), head.end(), head.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return head.find("SH") != std::string::npos && head.find_first_of(":;") != std::string::npos;
}

} // namespace

void LogPainter::DrawDescriptionColumn(gfx::Canvas& dc, const RECORD* first, int32_t rows,
                                       int32_t y, int32_t bottomY)
{
    if (first == nullptr)
        return;
    const double inset = View().SiteProfile() == 12 ? 0.8 : 0.3;
    const int32_t x = Trunc(descriptionTrackX + inset * charWidth);
    const bool hideShale = hideShaleBlocks && kShaleBlockProfiles.Contains(View().SiteProfile());
    // The file's first record carries the well's identification, not a description.
    if (first->depth == View().StartDepth()) {
        ++first;
        --rows;
    }

    dc.Save();
    dc.SetFont(dataFont);
    dc.SetTextColor(colourTable[colour_item::kDescriptions].colour);
    dc.SetBkMode(gfx::BkMode::Transparent);
    dc.SetTextAlign({gfx::HAlign::Left, gfx::VAlign::Bottom});
    for (int32_t i = 0; i < rows + 5; ++i) {
        const RECORD& record = first[i];
        const std::string_view line = LineOf(record);
        const bool last = record.depth == 0 || record.depth == View().CurrentDepth();
        if (IsSpacerLine(line)) {
            if (last)
                break;
            continue;
        }
        if (hideShale && StartsShaleBlock(line)) {
            bool ended = last;
            while (!ended && i + 1 < rows && !LineOf(first[i + 1]).empty()) {
                ++i;
                ended = first[i].depth == 0 || first[i].depth == View().CurrentDepth();
            }
            if (ended)
                break;
        } else if (!line.empty()) {
            const std::size_t indent = Indent(line, View().DrillingMode());
            dc.TextOut(x, y, line.substr(indent, std::min(kShownLength, line.size() - indent)));
        }
        y += rowHeight;
        if (last || y > bottomY + rowHeight / 2)
            break;
    }
    dc.Restore();
}
