// The mean drilling rate of a ten-foot or five-foot group of depth records.
#include "calc/GroupRates.h"

namespace {

// A five-foot group: of 2 records, both feet of the first two and the first foot of the third;
// of 3, the second foot of the first and both feet of the next two.
float FiveFootMean(const RECORD* first, int32_t size)
{
    float sum = 0;
    if (size == 2)
        sum = first[0].drillRateShallowFoot + first[0].drillRateDeepFoot +
              first[1].drillRateShallowFoot + first[1].drillRateDeepFoot +
              first[2].drillRateShallowFoot;
    else
        sum = first[0].drillRateDeepFoot + first[1].drillRateShallowFoot +
              first[1].drillRateDeepFoot + first[2].drillRateShallowFoot +
              first[2].drillRateDeepFoot;
    const float mean = sum * 0.2f;
    return mean > 0 ? mean : 0.1f;
}

float TenFootMean(const RECORD* first)
{
    float sum = 0;
    for (int i = 0; i < 5; ++i)
        sum += first[i].drillRateTwoFoot;
    const float mean = sum / 5;
    return mean > 0 ? mean : 0.01f;
}

} // namespace

float RateMeanOverGroup(const RECORD* first, int32_t& groupSize, bool fiveFootRows)
{
    if (!fiveFootRows) {
        groupSize = 5;
        return TenFootMean(first);
    }
    groupSize = FiveFootGroupRecords(first[-1].depth);
    return FiveFootMean(first, groupSize);
}
