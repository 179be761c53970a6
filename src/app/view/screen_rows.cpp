#include "app/view/ScreenRows.h"

#include "app/LogWindow.h"

namespace screen_rows {
namespace {

// A slot of the page's record window; the blank slots after the last record read hold none.
const RECORD* WindowSlot(const LogWindow& w, int32_t slot)
{
    if (slot < 0 || static_cast<std::size_t>(slot) >= w.screenRowRecords.size())
        return nullptr;
    const RECORD& record = w.screenRowRecords[static_cast<std::size_t>(slot)];
    return record.depth != 0 ? &record : nullptr;
}

} // namespace

const RECORD* RecordOfRowAt(const LogWindow& w, int32_t y)
{
    if (y < w.logTopY || w.rowHeight <= 0)
        return nullptr;
    const int32_t row = (y - w.logTopY) / w.rowHeight;
    // The page draws each row whose top edge lies above the page's bottom.
    if (w.logTopY + row * w.rowHeight >= w.visibleBottomY)
        return nullptr;
    return WindowSlot(w, row + 1);
}

const RECORD* RecordAtDepth(const LogWindow& w, int32_t depth)
{
    if (depth < w.windowTopDepth)
        return nullptr;
    return WindowSlot(w, (depth - w.windowTopDepth) / 2);
}

} // namespace screen_rows
