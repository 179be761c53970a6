// The equivalent circulating density at an extended record's depth, over the TVD the record file
// gives there and drilling mode's string while it runs.
#include "app/LogWindow.h"
#include "calc/EquivalentCirculatingDensity.h"
#include "drilling/Driller.h"
#include "wellfile/records/StoredNumber.h"
#include "wellfile/records/extRecord.h"

float HorizontalHost::ComputeEcd(const extRecord& record, float mudWeight)
{
    LogWindow& w = win();
    const float depth = record.depth;
    if (!(static_cast<float>(w.depthFacts.maxSurveyDepth) > depth))
        return kNoEcd;
    const float tvd = depth > static_cast<float>(w.startDepth) ? TvdAtDepth(Whole(depth)) : depth;
    const LAGTABLE* lag =
        w.drillingMode && w.acquisition.driller ? &w.acquisition.driller->lagData : nullptr;
    return EquivalentCirculatingDensity(record, tvd, mudWeight, w.startDepth, lag);
}
