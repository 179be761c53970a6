// calc: the equivalent circulating density of the flow at an extended record's depth.
#pragma once

#include <cstdint>

struct LAGTABLE;
struct extRecord;

// What the ECD gives when there is none to work out.
inline constexpr float kNoEcd = 1.0f;

// The mud weight plus the annular pressure loss of the record's flow, over the TVD at its depth
// (lb/gal). The pipe is drilling mode's string when drillingLag is given and its sections are
// long enough to tell, else a pipe the hole's size suggests. kNoEcd for a TVD above the file's
// start or not positive, a mud weight below 5, fewer than 20 strokes a minute, no pump output
// or no annulus.
float EquivalentCirculatingDensity(const extRecord& record, float tvd, float mudWeight,
                                   int32_t startDepth, const LAGTABLE* drillingLag);
