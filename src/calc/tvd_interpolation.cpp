// The one walk over the survey stations around a depth that the three TVD routines share.
#include "calc/TvdInterpolation.h"

#include "wellfile/records/FormatText.h"

#include <algorithm>

#include "wellfile/repair/DepthFileFacts.h"

namespace {

// Stations are looked for at most this far below the depth.
constexpr int64_t kLowerStationReach = 200;

// The index of the first record at least `depth` deep; the end when there is none.
std::size_t FirstAtOrBelow(std::span<const RECORD> records, int64_t depth)
{
    const auto at = std::partition_point(records.begin(), records.end(), [depth](const RECORD& r) {
        return r.depth < depth;
    });
    return static_cast<std::size_t>(at - records.begin());
}

} // namespace

float StationMd(const RECORD& record)
{
    return record.surveyMd > 0 ? record.surveyMd : static_cast<float>(record.depth);
}

std::string StationMdText(const RECORD& record)
{
    std::string text = FormatText("%.2f", static_cast<double>(StationMd(record)));
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.'))
        text.pop_back();
    return text;
}

float InterpolateTvd(std::span<const RECORD> records, int32_t depth, const TvdSearchRules& rules,
                     float* lowerInclination)
{
    const int64_t d = rules.evenDepth ? depth - depth % 2 : depth;
    const std::size_t n = records.size();
    const float noStation = static_cast<float>(d);

    // A station on the depth or within 2 ft of it.
    std::size_t hit = FirstAtOrBelow(records, d - 2);
    while (hit < n && records[hit].surveyTvd == 0 && records[hit].depth < d + 2 &&
           records[hit].depth < rules.currentDepth)
        ++hit;
    if (hit < n && records[hit].surveyTvd > rules.directHitAbove)
        return records[hit].surveyTvd;

    // The nearest station above; the first 50 ft of the well hold none that count.
    std::size_t upper = FirstAtOrBelow(records, d);
    const int64_t shallowLimit = static_cast<int64_t>(rules.startDepth) + kShallowFeet;
    if (upper < n) {
        while (upper > 0 && records[upper].surveyTvd == 0 &&
               records[upper].depth > records.front().depth && records[upper].depth > shallowLimit)
            --upper;
    }
    if (upper >= n || records[upper].surveyTvd == 0)
        return rules.noUpperGivesDepth ? noStation : 0;
    const float upperTvd = records[upper].surveyTvd;
    const float upperMd = StationMd(records[upper]);

    std::size_t lower = FirstAtOrBelow(records, d + 2);
    while (lower < n && records[lower].surveyTvd == 0 &&
           records[lower].depth < d + kLowerStationReach &&
           records[lower].depth < rules.lowerWalkEnd)
        ++lower;
    if (lowerInclination)
        *lowerInclination = lower < n ? records[lower].surveyInclination : 0;
    if (lower >= n || records[lower].surveyTvd == 0) {
        if (rules.zeroAtCurrentDepth && lower < n && records[lower].depth == rules.currentDepth)
            return 0;
        return rules.noLowerGivesDepth ? noStation : 0;
    }
    const float lowerTvd = records[lower].surveyTvd;
    const float lowerMd = StationMd(records[lower]);

    // Two stations entered at one MD give no slope: the upper one stands.
    if (lowerMd == upperMd)
        return upperTvd;
    const float tvd =
        upperTvd + (static_cast<float>(d) - upperMd) * (lowerTvd - upperTvd) / (lowerMd - upperMd);
    if (rules.clipToCurrentDepth && tvd > static_cast<float>(rules.currentDepth))
        return 0;
    return tvd;
}
