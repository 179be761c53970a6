#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "wellfile/records/RECORD.h"

// The TVD routines share one walk over the survey stations around a depth; they differ in the
// rules below, which each routine sets.
struct TvdSearchRules {
    int32_t startDepth = 0;               // file start depth
    int32_t currentDepth = 0;
    bool evenDepth = false;               // the depth is made even (toward zero) first
    // A station at the depth is taken as it stands only when its TVD is above this.
    float directHitAbove = 0;
    // What a depth without a station above gives: the depth itself, or 0.
    bool noUpperGivesDepth = false;
    // The downward walk for the station below ends at records this deep.
    int32_t lowerWalkEnd = 0;
    // What a depth without a station below gives: the depth itself, or 0; with zeroAtCurrentDepth
    // a walk that ended on the current depth's record gives 0 as well.
    bool noLowerGivesDepth = false;
    bool zeroAtCurrentDepth = false;
    bool clipToCurrentDepth = false;      // an interpolated TVD below the current depth gives 0
};

// The TVD at depth from records (ascending depths, the end marker left out): a station at the
// depth, else interpolated between the nearest station above (not in the first 50 ft) and the
// nearest below (within 200 ft), by station MD. lowerInclination, when given, receives the
// inclination of the record the downward walk ended on (0 past the last record).
float InterpolateTvd(std::span<const RECORD> records, int32_t depth, const TvdSearchRules& rules,
                     float* lowerInclination = nullptr);

// The station MD of a record: the MD as entered, or the record's depth when none was entered.
float StationMd(const RECORD& record);
// The station MD as a list or label shows it: whole feet bare ("3015"), else to the hundredth
// the logger could enter ("3015.5", "12345.67").
std::string StationMdText(const RECORD& record);
