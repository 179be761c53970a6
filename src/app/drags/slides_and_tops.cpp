// What the slide and formation-top drops write: the slide flags of the marked interval and the
// moved top's TVD from the survey stations around it.
#include <algorithm>
#include <vector>

#include "app/LogWindow.h"
#include "drilling/Driller.h"

namespace slides_and_tops {
namespace {

// At two feet a record, one drop changes at most 100 feet.
constexpr int32_t kSlideRecordLimit = 50;
constexpr int32_t kSurveyRecords = 1000;
constexpr int32_t kSurveyReachFt = 500;   // how far around the top stations are looked for

} // namespace
} // namespace slides_and_tops

void LogWindow::ToggleSlideFlags()
{
    using namespace slides_and_tops;
    const MouseDrags& d = drags;
    const int32_t step = std::max(depthStep, 1);
    const int32_t start = d.slideStartDepth;
    // The end is cut back to a whole depth step: at 8047 with a step of 2 it is 8046 at most.
    const int32_t end = std::min(d.slideEndDepth, currentDepth - currentDepth % step);
    const int32_t windowIndex = (windowTopDepth - startDepth) / 2;
    const int32_t first = std::max(5, (start - startDepth) / 2);
    int32_t count = (end - start) / 2;
    // An interval that is empty or starts above the window is not written. The end itself is left
    // out: 8000 to 8020 gives ten records, the last at 8018.
    if (count <= 0 || first < windowIndex) {
        InvalidateWindow(true);
        return;
    }
    count = std::min(count, kSlideRecordLimit);
    std::vector<RECORD> records(static_cast<std::size_t>(count) + 1);
    const int read = ReadDepthRecords(records, dvwPath, first, count);
    if (read > 0) {
        // The first record decides for all, so a partly marked interval becomes uniform instead of
        // having each flag reversed.
        const uint16_t flag = records[0].slideFlag == 1 ? 0 : 1;
        for (int i = 0; i < read; ++i)
            records[static_cast<std::size_t>(i)].slideFlag = flag;
        (void)WriteDepthRecords(records, dvwPath, first, read);
    }
    InvalidateWindow(true);
    if (drillingMode)
        ResetSlideTracking();
}

void LogWindow::ResetSlideTracking()
{
    // The foot being drilled starts rotary again: the marked interval decides what was slid.
    if (!acquisition.driller)
        return;
    acquisition.driller->evenRecord.slideFlag = 0;
    acquisition.driller->companionRecord.slideFlag = 0;
}

float LogWindow::SetTopTvdFromSurveys(TOPSEX& top, int32_t depth)
{
    using namespace slides_and_tops;
    // Reading starts 500 feet above the top but not before record 25. With a start of 1000 and a
    // top at 8000, it covers 7500 to 9498.
    const int32_t firstIndex = std::max(25, (depth - startDepth - kSurveyReachFt) / 2);
    std::vector<RECORD> records(static_cast<std::size_t>(kSurveyRecords) + 1);
    const int read = std::max(ReadDepthRecords(records, dvwPath, firstIndex, kSurveyRecords), 0);
    const auto at = [&records](int i) -> const RECORD& {
        return records[static_cast<std::size_t>(i)];
    };
    // The search counts on depths rising through the records; if it reaches the end, no station is
    // used and the TVD becomes 0.
    int atOrBelow = 0;
    while (atOrBelow < read && at(atOrBelow).depth < depth)
        ++atOrBelow;
    float tvd = 0;
    const float stationTvd = atOrBelow < read ? at(atOrBelow).surveyTvd : 0.0f;
    if (stationTvd > 0) {
        // A station in the top's own record is used directly, limited to the measured depth, which
        // a true vertical depth cannot exceed.
        tvd = std::min(stationTvd, static_cast<float>(top.depth));
    } else if (atOrBelow < read) {
        // The nearest station above, then the nearest below, and the TVD between them.
        int above = atOrBelow;
        while (above > 0 && at(above).surveyTvd == 0 && at(above).depth >= startDepth + 50)
            --above;
        const bool foundAbove = at(above).surveyTvd > 0;
        int below = atOrBelow;
        while (below < read && at(below).depth < depth + 2)
            ++below;
        while (below < read && at(below).surveyTvd == 0 && at(below).depth < depth + kSurveyReachFt &&
               at(below).depth < currentDepth)
            ++below;
        const bool foundBelow = below < read && at(below).surveyTvd > 0;
        // Without a station on both sides the TVD stays 0, and equal depths are left out because
        // they would divide by zero.
        if (foundAbove && foundBelow && at(below).depth != at(above).depth) {
            const double g = at(above).surveyTvd;
            const double l = at(above).depth;
            const double m = at(below).surveyTvd;
            const double n = at(below).depth;
            // With TVD 7850 at 7900 and 8030 at 8100, a top at 8000 gets 7850 + 100 * 180 / 200 =
            // 7940.
            tvd = static_cast<float>(g + (depth - l) * (m - g) / (n - l));
        }
    }
    top.tvd = tvd;
    return tvd;
}
