// The XRF records the custom tracks and the XRF gamma draw from, held by the custom-track state.
#include <new>

#include "app/LogWindow.h"
#include "curves/custom/CUSTOMDATA.h"
#include "platform/ui/MessageHost.h"
#include "wellfile/records/StoredNumber.h"

namespace {

// XRF data starts this far below the top of the well file.
constexpr int32_t kShortestXrfSpan = 50;
constexpr int32_t kSpareXrfRecords = 10;

} // namespace

int32_t CUSTOMDATA::LoadXrf()
{
    LogWindow& w = owner_;
    const int64_t span = int64_t{w.currentDepth} - w.startDepth;
    xrfCount = 0;
    xrfLastDepth = 0;
    if (!w.FileExists(w.xrfPath) || span < kShortestXrfSpan || w.xrfEndDepth == 0) {
        xrfBuffer = std::vector<XRFRECORD>();
        return 0;
    }
    // Every record is cleared, so a record of depth 0 always follows the last one read.
    try {
        xrfBuffer.assign(static_cast<std::size_t>(span + kSpareXrfRecords), XRFRECORD{});
    } catch (const std::bad_alloc&) {
        xrfBuffer = std::vector<XRFRECORD>();
        ui::MessageBox("XRF Memory Allocation Error In Load XRF", "");
        return 0;
    }
    xrfCount = w.ReadXrfRecords(xrfBuffer, w.xrfPath, 0, static_cast<int32_t>(span));
    // With no record read the stored last depth of the file stays as it was.
    if (xrfCount > 0) {
        const float last = xrfBuffer[static_cast<std::size_t>(xrfCount - 1)].depth;
        xrfLastDepth = StoredWholeOr(last, 0);
        w.xrfEndDepth = xrfLastDepth;
    }
    return xrfCount;
}
