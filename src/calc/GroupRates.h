// calc: the drilling rate of a group of depth records, as the compressed log's rows and the LAS
// exports' ten- and five-foot averages take it.
#pragma once

#include <cstdint>

#include "wellfile/records/RECORD.h"

// The records of a five-foot group after the record of depthBefore: 3 after a record off the
// 10-ft mark, else 2, so that the groups alternate 6 and 4 ft.
inline int32_t FiveFootGroupRecords(int32_t depthBefore)
{
    return depthBefore % 10 != 0 ? 3 : 2;
}

// The mean rate (min/ft) of the group starting at first, whose record before it is first[-1]:
// of five records' two-foot rates (groupSize 5, at least 0.01), or with fiveFootRows of the five
// one-foot rates of a five-foot group (groupSize 2 or 3, at least 0.1).
float RateMeanOverGroup(const RECORD* first, int32_t& groupSize, bool fiveFootRows);
