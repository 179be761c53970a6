// Taking the "space" filler lines out of the well's descriptions.
#include "entry/DataEntry.h"

#include <string>
#include <vector>

#include "app/LogWindow.h"
#include "wellfile/records/DescriptionSpacer.h"

namespace {

// The first records carry the well's own marks; descriptions start after them.
constexpr int32_t kFirstDescriptionIndex = 5;

// The descriptions of the records with each spacer dropped and the lines below it moved up;
// where a block ends, as many empty lines follow as spacers were dropped, so the next block
// keeps its depth. Stops after the record at the current depth.
std::vector<std::string> LinesWithoutSpacers(std::span<const RECORD> records, int32_t currentDepth)
{
    const auto count = records.size();
    std::vector<std::string> lines(count);
    std::size_t cursor = 0;
    std::size_t line = 0;
    std::size_t dropped = 0;
    while (line < count && cursor < count) {
        const bool steppedOverSpacer = IsDescriptionSpacer(records[cursor]);
        if (steppedOverSpacer && ++cursor == count)
            break;
        lines[line] = FixedText(records[cursor].description);
        if (records[cursor].depth >= currentDepth)
            break;
        ++cursor;
        if (!lines[line].empty()) {
            ++line;
            if (steppedOverSpacer)
                ++dropped;
        } else {
            line += dropped + 1 + (steppedOverSpacer ? 1 : 0);
            dropped = 0;
        }
    }
    return lines;
}

} // namespace

void DataEntry::RemoveDescriptionSpacers()
{
    LogWindow& w = win();
    const int32_t asked = (w.currentDepth - w.startDepth) / w.depthStep;
    if (asked <= 0)
        return;
    std::vector<RECORD> records(static_cast<std::size_t>(asked) + 1);
    const int32_t read = w.ReadDepthRecords(records, w.dvwPath, kFirstDescriptionIndex, asked);
    if (read <= 0)
        return;
    records.resize(static_cast<std::size_t>(read));

    const std::vector<std::string> lines = LinesWithoutSpacers(records, w.currentDepth);
    for (std::size_t k = 0; k < records.size(); ++k) {
        SetFixedText(records[k].description, lines[k]);
        if (records[k].depth >= w.currentDepth)
            break;
    }
    // A refused write is reported to the user by the store; the view then shows the file as is.
    (void)w.WriteDepthRecords(records, w.dvwPath, kFirstDescriptionIndex, read);
    // The view stays where the opening stands it; the loader decides that for a fresh well.
    w.InvalidateWindow(true);
}
