#include "app/view/ScreenRows.h"

namespace screen_rows {
namespace {

// A slot of the page's record window; the blank slots after the last record read hold none.
const RECORD* WindowSlot(const paint::PageHits& page, int32_t slot)
{
    if (slot < 0 || static_cast<std::size_t>(slot) >= page.rowRecords.size())
        return nullptr;
    const RECORD& record = page.rowRecords[static_cast<std::size_t>(slot)];
    return record.depth != 0 ? &record : nullptr;
}

} // namespace

const RECORD* RecordOfRowAt(const paint::PageHits& page, int32_t y)
{
    if (y < page.firstRowY || page.rowHeight <= 0)
        return nullptr;
    const int32_t row = (y - page.firstRowY) / page.rowHeight;
    // The page draws each row whose top edge lies above the page's bottom.
    if (page.firstRowY + row * page.rowHeight >= page.bottomY)
        return nullptr;
    return WindowSlot(page, row + 1);
}

std::optional<int32_t> FootAtY(const paint::PageHits& page, int32_t y)
{
    const RECORD* record = RecordOfRowAt(page, y);
    if (!record)
        return std::nullopt;
    const int32_t intoRow = (y - page.firstRowY) % page.rowHeight;
    return record->depth - (2 * intoRow < page.rowHeight ? 1 : 0);
}

const RECORD* RecordAtDepth(const paint::PageHits& page, int32_t depth)
{
    if (depth < page.topDepth)
        return nullptr;
    return WindowSlot(page, (depth - page.topDepth) / 2);
}

} // namespace screen_rows
