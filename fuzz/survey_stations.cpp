// The survey stations of a main record file, fed any bytes as "FUZZ.dvw": the scan of the
// opening, the three TVD routines and the ECD, as the memos, the custom tracks and the exports
// call them, the raw records also standing as a LAS export's copy; the same bytes as the
// bookmark of a TVD well.
#include <cstring>

#include "FuzzSupport.h"

#include "app/LogWindow.h"
#include "horizontal/tvd/TvdLogBuild.h"
#include "wellfile/records/extRecord.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    LogWindow& w = fuzz::Window();
    TVDINTERVAL bookmark;
    (void)tvd_build::ReadBookmark(fuzz::WriteInput("~UZZ.tvd", data, size), bookmark);
    const std::string path = fuzz::WriteInput("FUZZ.dvw", data, size);
    w.ClearSurveySummary();
    if (!w.ValidateWellFile(path))
        return 0;
    w.ScanSurveys();
    w.las.lasExportRecords.resize(size / sizeof(RECORD));
    if (!w.las.lasExportRecords.empty())
        std::memcpy(w.las.lasExportRecords.data(), data, w.las.lasExportRecords.size() * sizeof(RECORD));

    const int32_t start = w.startDepth;
    const int32_t end = w.currentDepth;
    const int32_t middle = start + (end - start) / 2;
    for (const int32_t depth : {start, start + 51, middle, end - 1, end, end + 3}) {
        (void)w.TvdAtDepth(depth);
        (void)w.las.TvdAtDepthInExport(depth);
        float inclination = 0;
        (void)w.TvdAndInclAtDepth(depth, inclination);
        extRecord flow;
        flow.depth = static_cast<float>(depth);
        flow.pumpStrokesPerMinute = 100;
        flow.pumpOutput = 0.1f;
        (void)w.ComputeEcd(flow, 10);
        (void)w.las.ExportEcd(flow, 10);
    }
    w.las.lasExportRecords.clear();
    return 0;
}
