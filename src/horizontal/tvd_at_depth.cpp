// The two TVD routines of the record file: at an even depth, and with the inclination below (for
// the TVD log's short reports).
#include <algorithm>
#include <vector>

#include "app/LogWindow.h"
#include "calc/TvdInterpolation.h"
#include "wellfile/records/StoredNumber.h"

namespace {

// The file window of TvdAtDepth starts this many records above the depth, never within the
// first 50 ft; TvdAndInclAtDepth reads 1000 records from 500 ft above.
constexpr int64_t kWindowRecordsAbove = 200;
constexpr int64_t kFirstWindowIndex = 25;
constexpr int64_t kInclWindowFeetAbove = 500;
constexpr int32_t kInclWindowRecords = 1000;
// Every record buffer keeps spare zeroed records past what was read.
constexpr std::size_t kSpareRecords = 10;

struct RecordWindow {
    std::vector<RECORD> buffer;
    int read = 0;

    std::span<const RECORD> Records() const
    {
        return std::span<const RECORD>(buffer).first(static_cast<std::size_t>(read));
    }
};

RecordWindow ReadWindow(LogWindow& w, int64_t firstIndex, int64_t count)
{
    RecordWindow window;
    if (count <= 0)
        return window;
    window.buffer.resize(static_cast<std::size_t>(count) + kSpareRecords);
    window.read = std::max(0, w.ReadDepthRecords(window.buffer, w.dvwPath,
                                                 static_cast<int32_t>(firstIndex),
                                                 static_cast<int32_t>(count)));
    return window;
}

} // namespace

float HorizontalHost::TvdAtDepth(int32_t depth)
{
    LogWindow& w = win();
    const int64_t even = depth - depth % 2;
    if (even > w.depthFacts.maxSurveyDepth)
        return 0;
    // The walks reach from 50 ft above the depth's record to 200 ft below it: the window covers
    // that much and no more.
    const int64_t fromStart = static_cast<int64_t>(depth) - w.startDepth;
    const int64_t first = std::max(kFirstWindowIndex, fromStart / 2 - kWindowRecordsAbove);
    const int64_t lastNeeded = (even + 202 - w.startDepth) / 2;
    const int64_t count = std::min((fromStart + 200) / 2, lastNeeded - first + 1);
    const RecordWindow window = ReadWindow(w, first, count);

    TvdSearchRules rules;
    rules.startDepth = w.startDepth;
    rules.currentDepth = w.currentDepth;
    rules.evenDepth = true;
    rules.directHitAbove = static_cast<float>(w.startDepth);
    rules.noUpperGivesDepth = true;
    rules.lowerWalkEnd = w.currentDepth - 2;
    rules.noLowerGivesDepth = true;
    rules.zeroAtCurrentDepth = true;
    rules.clipToCurrentDepth = true;
    return InterpolateTvd(window.Records(), depth, rules);
}

int32_t HorizontalHost::TvdAndInclAtDepth(int32_t depth, float& inclination)
{
    LogWindow& w = win();
    if (depth > w.depthFacts.maxSurveyDepth)
        return 0;
    const int64_t first = std::max(
        kFirstWindowIndex,
        (static_cast<int64_t>(depth) - kInclWindowFeetAbove - w.startDepth) / 2);
    const RecordWindow window = ReadWindow(w, first, kInclWindowRecords);

    TvdSearchRules rules;
    rules.startDepth = w.startDepth;
    rules.currentDepth = w.currentDepth;
    rules.lowerWalkEnd = w.currentDepth;
    return Whole(InterpolateTvd(window.Records(), depth, rules, &inclination));
}
