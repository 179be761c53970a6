// The buffers of a five-inch page besides its record window: the extended records and the
// custom tracks drawn from them, the mass-spectrometer records, the offset well's records and
// the future rows of site profile 131.
#include <algorithm>
#include <new>

#include "app/LogWindow.h"
#include "curves/custom/CUSTOMDATA.h"
#include "platform/sys/FileSearch.h"
#include "platform/ui/MessageHost.h"

void LogPainter::LoadPageBuffers(const ExtBufferSize& size)
{
    LogWindow& w = win();
    LoadExtRecordBuffer(size);
    if (!extRecordBuffer.empty() && !screenCustomData) {
        screenCustomData = std::make_unique<CUSTOMDATA>(w, 0);
        screenCustomData->Refresh();
    }
    const bool fitWanted = w.fitBuffer.empty() || reloadWellData;
    if (w.fitFileInUse && fitWanted && sys::Exists(w.fitPath))
        w.LoadFitBuffer();
    // The reload asks the next paint only.
    reloadWellData = false;
}

void LogPainter::LoadExtRecordBuffer(const ExtBufferSize& size)
{
    LogWindow& w = win();
    int32_t count = (w.currentDepth - w.startDepth) + (w.derivedWell ? size.derivedExtra : size.extra);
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
    if (extRecordBuffer.empty() ||
        w.ReadExtRecords(extRecordBuffer, w.dvxPath, 0, count) < 1) {
        if (size.reportFailure)
            ui::MessageBox("Load custom data failed", "");
        extRecordBuffer.clear();
        screenCustomData.reset();
        customTracksOn = false;
    }
}

void LogPainter::ReadOffsetWindow()
{
    LogWindow& w = win();
    offsetWellRecords.clear();
    offsetRowCount = 0;
    const int32_t top = w.windowTopDepth;
    const int32_t shift = w.offsetWellShift;
    if (!w.offsetRopOn || w.offsetWellPath.empty())
        return;
    if (top < w.offsetWellStartDepth - shift || top >= w.offsetWellEndDepth - shift)
        return;
    const int32_t index = shift / 2 + (top - w.offsetWellStartDepth) / 2;
    // A record before the offset well's first one has nothing to draw.
    if (index < 0)
        return;
    // The offset curve runs down every visible row, however tall the window.
    offsetWellRecords.assign(PageWindowCount(), RECORD{});
    offsetRowCount = w.ReadDepthRecords(offsetWellRecords, w.offsetWellPath, index,
                                        std::max(kPageRecordBudget, visibleRows), true);
    if (offsetRowCount < 1)
        offsetWellRecords.clear();
}

int32_t LogPainter::AddFutureRows(std::span<RECORD> window) const
{
    const LogWindow& w = win();
    if (w.siteProfile != 131 || !w.drillingMode)
        return 0;
    const int32_t extra = w.windowTopDepth + 2 * visibleRows - w.currentDepth;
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
