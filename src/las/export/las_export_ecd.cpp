// The ECD column of the LAS exports: the TVD at a row's depth interpolated between the stations of
// the export's own records, which the export holds while it writes.
#include <algorithm>
#include <span>

#include "calc/EquivalentCirculatingDensity.h"
#include "calc/TvdInterpolation.h"
#include "las/LasHost.h"
#include "las/LasLogFacts.h"
#include "wellfile/WellStore.h"
#include "wellfile/records/StoredNumber.h"
#include "wellfile/records/extRecord.h"

float LasHost::TvdAtDepthInExport(int32_t depth) const
{
    const WellStore& well = Store();
    // An export asks once per row: a depth outside the well has no TVD, and a box for each such
    // row would stop the export on every one.
    if (depth <= 0 || depth > well.currentDepth)
        return 0;
    const auto end = std::find_if(lasExportRecords.begin(), lasExportRecords.end(),
                                  [](const RECORD& r) { return r.depth <= 0; });
    TvdSearchRules rules;
    rules.startDepth = well.startDepth;
    rules.currentDepth = well.currentDepth;
    rules.lowerWalkEnd = well.currentDepth - well.currentDepth % 2 - 2;
    rules.noLowerGivesDepth = true;
    rules.clipToCurrentDepth = true;
    return InterpolateTvd(std::span<const RECORD>(lasExportRecords.begin(), end), depth, rules);
}

float LasHost::ExportEcd(const extRecord& record, float mudWeight) const
{
    const WellStore& well = Store();
    const float depth = record.depth;
    if (!(static_cast<float>(well.depthFacts.maxSurveyDepth) > depth))
        return kNoEcd;
    const float tvd = TvdAtDepthInExport(Whole(depth));
    return EquivalentCirculatingDensity(record, tvd, mudWeight, well.startDepth,
                                        LogFacts().DrillingLag());
}
