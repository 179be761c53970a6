// The time drilling took over an interval, summed from the feet's one-foot rates.
#include <algorithm>
#include <cmath>
#include <vector>

#include "wellfile/WellStore.h"

double WellStore::MinutesDrillingFeet(int32_t above, int32_t to)
{
    to = std::min(to, currentDepth);
    above = std::max(above, startDepth);
    if (to <= above)
        return 0;
    const int32_t step = std::max(depthStep, 1);
    // A record keeps the feet down to its depth: the first foot below `above` is in the record
    // at or below it, the last one in the record at or below `to`.
    const int32_t firstIndex = (above + 1 - startDepth + step - 1) / step;
    const int32_t lastIndex = (to - startDepth + step - 1) / step;
    const int32_t count = lastIndex - firstIndex + 1;
    std::vector<RECORD> records(static_cast<std::size_t>(count) + 1);
    const int read = ReadDepthRecords(records, dvwPath, firstIndex, count);
    double minutes = 0;
    for (int i = 0; i < read; ++i) {
        const RECORD& r = records[static_cast<std::size_t>(i)];
        if (r.depth == 0 || r.depth > currentDepth)
            break;
        // +4 is the odd foot above the record's depth, +8 the foot at it.
        const int32_t shallowFoot = r.depth - 1;
        const int32_t deepFoot = r.depth;
        for (const auto& [foot, rate] : {std::pair{shallowFoot, float{r.drillRateShallowFoot}},
                                         std::pair{deepFoot, float{r.drillRateDeepFoot}}})
            if (foot > above && foot <= to && std::isfinite(rate))
                minutes += rate;
    }
    return minutes;
}
