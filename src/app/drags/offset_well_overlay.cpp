// The offset well's rate curve over the rate track, slid in depth with the mouse to correlate
// the two wells.
#include <algorithm>
#include <new>

#include "app/LogWindow.h"
#include "app/drags/DragSupport.h"
#include "platform/gfx/Canvas.h"
#include "platform/ui/MessageHost.h"

namespace offset_well_overlay {
namespace {

constexpr int32_t kSpareRecords = 10;

// The offset curve drawn in exclusive-or from record `first` of the whole well, its first row
// at the log top.
void DrawOffsetCurve(LogWindow& w, int32_t first, int32_t rows)
{
    w.DrawOnClient([&](gfx::Canvas& dc) {
        drag_support::UseDragSurface(w, dc);
        w.dragDc = &dc;
        (void)w.DrawRateCurve(dc, &w.offsetWellAllRecords[static_cast<std::size_t>(first)], rows,
                              w.rowHeight, w.logTopY, 1);
        w.dragDc = nullptr;
    });
}

} // namespace
} // namespace offset_well_overlay

void LogWindow::LoadOffsetWellRecords()
{
    offsetWellAllRecords.clear();
    offsetWellRecordCount = 0;
    offsetWellFirstShown = windowTopDepth + offsetWellShift;
    const int32_t count = (offsetWellEndDepth - offsetWellStartDepth) / 2 + 1;
    // The span comes from the offset well's file: a damaged one sizes no buffer.
    if (offsetWellPath.empty() || count < 1 || count > kDeepestRecordDepth / 2 + 1)
        return;
    try {
        offsetWellAllRecords.assign(static_cast<std::size_t>(count) + 10, RECORD{});
    } catch (const std::bad_alloc&) {
        offsetWellAllRecords.clear();
        return;
    }
    offsetWellRecordCount = count;
    (void)ReadDepthRecords(offsetWellAllRecords, offsetWellPath, 0, count, true);
}

void LogWindow::TrackOffsetCurve(int32_t y)
{
    using namespace offset_well_overlay;
    MouseDrags& d = drags;
    const int32_t count = offsetWellRecordCount;
    const auto held = static_cast<int32_t>(offsetWellAllRecords.size()) - kSpareRecords;
    const auto inRecords = [&](int32_t i) { return 0 <= i && i < std::min(count, held); };
    if (!inRecords(d.offsetLastIndex)) {
        ui::Beep();
        return;
    }
    int32_t steps = (d.curveStartY - y) / std::max(rowHeight / 2, 1);
    if (scaleMode == 4)
        steps *= 5;
    else if (scaleMode == 3)
        steps *= 10;
    const int32_t rows = std::max(visibleRows, 0);
    if (!d.curveFirstMove) {
        DrawOffsetCurve(*this, d.offsetLastIndex,
                        std::min(rows, count - d.offsetLastIndex));
        // Erased: until a curve is drawn again there is nothing to erase.
        d.curveFirstMove = true;
    }
    offsetWellShift = d.curveBaseShift + steps;
    d.curveShift = offsetWellShift;
    const int32_t first = (windowTopDepth - offsetWellStartDepth) / 2 + offsetWellShift / 2;
    const int32_t shown = std::min(rows, count - first);
    if (0 < first && first < count - shown - 1 && first < held) {
        DrawOffsetCurve(*this, first, shown);
        ShowOffsetComparison(y);
        d.curveFirstMove = false;
        d.offsetLastIndex = first;
        return;
    }
    ui::Beep();
}
