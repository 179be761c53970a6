#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "horizontal/tvd/TVDINTERVAL.h"

class LogWindow;
struct RECORD;

namespace tvd_build {

// The intervals between the deviated stations of the records (file start first, one past the
// current depth excluded), each starting where the one before ended, and 10 zeroed spares.
std::vector<TVDINTERVAL> IntervalList(std::span<const RECORD> records, int32_t startDepth,
                                      int32_t currentDepth);

// The bookmark of a TVD well: its ".dvw" path with the extension replaced by ".tvd".
std::string BookmarkPath(const std::string& tvdDvwPath);
// Replaces the bookmark file with the interval; false when it could not be written.
bool WriteBookmark(const std::string& tvdDvwPath, const TVDINTERVAL& bookmark);
// 0 when there is no bookmark (or only part of one); 1 with the interval read. A 40-byte
// bookmark of older programs is converted and written back in the 277-byte form.
int ReadBookmark(const std::string& tvdDvwPath, TVDINTERVAL& bookmark);
TVDINTERVAL ConvertOldBookmark(const OLDTVDINTERVAL& old);

} // namespace tvd_build

// One build of the TVD well of the open well: one depth record for every 2 ft of TVD, taken
// from the measured-depth records interval by interval, dropping records evenly where an
// interval is shorter in TVD than in MD, with the well's per-foot files, curves, memos, short
// reports and layout files carried along. It stops where the well turns horizontal.
class TvdLogBuild {
public:
    // records: the well's depth records from the file start to the current depth.
    TvdLogBuild(LogWindow& window, std::span<const RECORD> records);

    // Builds the TVD well and, when that ran, carries the short reports; true when built.
    bool Create();

    const std::string& TvdWellPath() const { return dvwPath_; }
    const std::vector<TVDINTERVAL>& Intervals() const { return intervals_; }
    // Feet of MD the build dropped; kept for the record, shown nowhere.
    int32_t DroppedFeet() const { return droppedFeet_; }

private:
    // False, after its message, when no interval starts at or below the file start.
    bool BuildTvdLog();
    void BuildTvdInterval(int32_t mdEnd, float tvdEnd);
    int WriteTvdWell(int32_t tvdEnd);
    int AppendTvdRecords();
    int WriteTvdExtRecords();
    int AppendTvdExtRecords();
    // The curve file and its XRF twin (record of depth d at index d).
    int WriteTvdCurves();
    int AppendTvdCurves();
    int WriteTvdXrf();
    int AppendTvdXrf();
    template <class R>
    int WritePerFootCopy(const std::string& source, const std::string& target);
    template <class R>
    int AppendPerFootCopy(const std::string& source, const std::string& target,
                          const char* sourceFailure, int32_t& lastDepth);
    void CopyLayoutFiles();
    void CopyMemosToTvd(int32_t spareCount);
    void CopyShortReportsToTvd();
    bool WriteAndCheckBookmark();

    LogWindow& w_;
    std::span<const RECORD> records_;
    std::vector<TVDINTERVAL> intervals_;
    TVDINTERVAL bookmark_{};
    std::string tvdBase_;                 // well folder + TVD name, no extension
    std::string dvwPath_, dvxPath_, dvcPath_, xrfPath_;
    bool firstInterval_ = false;
    bool built_ = false;
    bool curvesCopied_ = false;
    bool xrfCopied_ = false;
    int32_t droppedFeet_ = 0;
    int32_t lastMemoTvd_ = 0;
    int32_t memoSpacing_ = 0;
    // The deepest depth each file of the TVD well holds, so that every appended interval goes on
    // from there: the depths never repeat and the records stay on their grid.
    int32_t lastRecordDepth_ = 0;
    int32_t lastExtDepth_ = 0;
    int32_t lastCurveDepth_ = 0;
    int32_t lastXrfDepth_ = 0;
};
