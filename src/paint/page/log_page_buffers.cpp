// The buffers of a five-inch page besides its record window: the extended records the custom
// tracks and the weight on bit are drawn from, the offset well's records and the future rows of
// site profile 131.
#include <algorithm>
#include <new>

#include "paint/LogRenderer.h"

void LogPainter::LoadPageBuffers(const ExtBufferSize& size)
{
    LoadExtRecordBuffer(size);
    for (paint::LogLayer* layer : Layers())
        layer->ExtendedRecordsRead(!extRecordBuffer.empty());
    // The reload asks the next paint only.
    reloadWellData = false;
}

void LogPainter::LoadExtRecordBuffer(const ExtBufferSize& size)
{
    const paint::WellView& well = View();
    int32_t count = (well.CurrentDepth() - well.StartDepth()) +
                    (well.DerivedWell() ? size.derivedExtra : size.extra);
    if (count >= 18800 && count <= 18999)
        count += 250;
    if (reloadWellData)
        extRecordBuffer.clear();
    if (!extRecordBuffer.empty())
        return;
    try {
        extRecordBuffer.assign(static_cast<std::size_t>(std::max(count, 1) + size.spare),
                               extRecord{});
    } catch (const std::bad_alloc&) {
        extRecordBuffer.clear();
    }
    if (extRecordBuffer.empty() || well.ReadExtRecords(extRecordBuffer, 0, count) < 1) {
        if (size.reportFailure)
            Tell({"Load custom data failed", ""});
        extRecordBuffer.clear();
        options_.customTracksOn = false;
    }
}

void LogPainter::ReadOffsetWindow() { ReadOffsetWindow(Request().topDepth); }

void LogPainter::ReadOffsetWindow(int32_t top)
{
    offsetWellRecords.clear();
    offsetRowCount = 0;
    const paint::WellView::OffsetWell offset = View().Offset();
    const int32_t shift = offset.shift;
    if (!Request().offsetRate || !offset.present)
        return;
    if (top < offset.startDepth - shift || top >= offset.endDepth - shift)
        return;
    const int32_t index = shift / 2 + (top - offset.startDepth) / 2;
    // A record before the offset well's first one has nothing to draw.
    if (index < 0)
        return;
    // The offset curve runs down every visible row, however tall the window.
    offsetWellRecords.assign(PageWindowCount(), RECORD{});
    offsetRowCount = View().ReadOffsetRecords(offsetWellRecords, index,
                                              std::max(kPageRecordBudget, visibleRows));
    if (offsetRowCount < 1)
        offsetWellRecords.clear();
}

int32_t LogPainter::AddFutureRows(std::span<RECORD> window, int32_t top) const
{
    const paint::WellView& well = View();
    if (well.SiteProfile() != 131 || !well.DrillingMode())
        return 0;
    const int32_t extra = top + 2 * visibleRows - well.CurrentDepth();
    if (extra <= 0)
        return 0;
    const auto end = std::find_if(window.begin(), window.end(),
                                  [](const RECORD& r) { return r.depth == 0; });
    // The last slot keeps its depth 0: the painters stop at it.
    auto slot = static_cast<std::size_t>(end - window.begin());
    int32_t filled = 0;
    for (; filled < extra && slot >= 1 && slot + 1 < window.size(); ++filled, ++slot) {
        const RECORD& previous = window[slot - 1];
        RECORD& next = window[slot];
        next.depth = previous.depth + 2;
        next.rateScaleCode = previous.rateScaleCode;
        next.rateScaleSelector = previous.rateScaleSelector;
        next.gasScaleCode = previous.gasScaleCode;
        next.temperatureScaleType = previous.temperatureScaleType;
        next.gasCurveScaleType = previous.gasCurveScaleType;
    }
    // The depth column reads its future rows from the window: no more than it was given.
    return std::min(extra / 2, filled);
}

std::size_t LogPainter::PageWindowCount() const
{
    const int32_t rows = std::max(kPageRecordBudget, visibleRows);
    return static_cast<std::size_t>(rows + kRecordWindowCount - kPageRecordBudget);
}
