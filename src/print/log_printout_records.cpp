// The log printout's window of depth records: read once per run, and filled on past the
// current depth when the run prints deeper than the well has been drilled.
#include <algorithm>
#include <new>
#include <stdexcept>

#include "app/LogWindow.h"
#include "platform/ui/MessageHost.h"
#include "print/LogPrintout.h"

namespace {

// Records past the last one asked for, which the page routines may read.
constexpr int32_t kPrintSpareRecords = 100;
// The rate the rows past the current depth show.
constexpr float kPrintFillRate = 0.1f;

} // namespace

bool LogPrintout::ReadRecordWindow()
{
    LogWindow& w = owner_;
    const int32_t count = std::max(feet / 2 + 10 + (request.Coarse() ? 5 : 0), 0);
    int32_t firstIndex = (startDepth - w.startDepth) / w.depthStep;
    // The coarse pages look back at the records of the row before their first.
    if (request.scaleMode == 3)
        firstIndex -= 5;
    if (request.scaleMode == 4)
        firstIndex -= 3;
    firstIndex = std::max(firstIndex, 0);

    try {
        records.assign(static_cast<std::size_t>(count) + kPrintSpareRecords, RECORD{});
    } catch (const std::bad_alloc&) {
        records = {};
    } catch (const std::length_error&) {
        records = {};
    }
    if (records.empty()) {
        ui::MessageBox("Memory allocation error", "Printing Failure");
        return false;
    }
    // The reader keeps the slot after the last record it read for the depth-0 end mark.
    const int read = w.ReadDepthRecords(records, w.dvwPath, firstIndex, count);
    if (w.currentDepth < endDepth) {
        w.printEndLimit = endDepth;
        if (read > 0)
            FillPastCurrentDepth(static_cast<std::size_t>(read));
    }
    nextRecord = request.scaleMode == 3 ? 6 : request.scaleMode == 4 ? 3 : 1;
    return true;
}

void LogPrintout::FillPastCurrentDepth(std::size_t read)
{
    const int32_t step = owner_.depthStep;
    std::size_t last = 0;
    while (last + 1 < read && records[last + 1].depth == records[last].depth + step)
        ++last;
    // The last real record keeps its data; the rows after it are blank rows of the fill. The
    // window's last slot stays the depth-0 end mark.
    for (std::size_t i = last + 1; i + 1 < records.size(); ++i) {
        const RECORD& before = records[i - 1];
        if (before.depth + step > endDepth)
            break;
        RECORD& row = records[i];
        row.depth = before.depth + step;
        row.rateScaleCode = before.rateScaleCode;
        row.gasScaleCode = before.gasScaleCode;
        row.rateScaleSelector = before.rateScaleSelector;
        row.temperatureScaleType = before.temperatureScaleType;
        row.gasCurveScaleType = before.gasCurveScaleType;
        row.drillRateShallowFoot = kPrintFillRate;
        row.drillRateDeepFoot = kPrintFillRate;
        row.drillRateTwoFoot = kPrintFillRate;
        row.accessoryIndex = -1;
        row.accessoryOffset = 0;
    }
}
