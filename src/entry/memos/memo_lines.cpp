// A memo's text split into the lines the painters draw, measured in the current font.
#include "entry/memos/MemoLines.h"

#include <algorithm>

#include "platform/gfx/Canvas.h"

MemoLines LayOutMemoText(const gfx::Canvas& dc, std::string_view text, std::size_t maxLines)
{
    MemoLines laid;
    std::size_t taken = 0;
    std::size_t from = 0;
    // Both limits are checked before a line is taken, so the last one is kept whole even when it
    // runs past kMemoTextShown.
    while (from < text.size() && laid.lines.size() < maxLines && taken < kMemoTextShown) {
        std::size_t end = text.find_first_of("\r\n", from);
        if (end == std::string_view::npos)
            end = text.size();
        // Empty pieces are dropped: "\r\n" and the soft break "\r\r\n" both end just one line, and
        // blank lines take no room.
        if (end > from) {
            const std::string_view line = text.substr(from, end - from);
            laid.lines.emplace_back(line);
            taken += line.size();
            const gfx::Size extent = dc.TextExtent(line);
            laid.widest = std::max(laid.widest, extent.cx);
            laid.lineHeight = extent.cy * 0.95;
        }
        from = end + 1;
    }
    return laid;
}
