#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "wellfile/companions/TOPSEX.h"
#include "wellfile/records/RECORD.h"

// Survey stations for a top's vertical depth are looked for up to 500 ft above and below it.
inline constexpr int32_t kStationReach = 500;

struct WELLHEADER;

// What the tops editor computes, apart from its controls.

// Ascending by depth, tops of one depth in their order; then numbered 1..n. Answers where the
// top at index `follow` went (-1 when none is followed).
int SortTops(std::span<TOPSEX> tops, int follow = -1);

// The label colour a chosen colour becomes: pure red is drawn a little lighter, a strong blue
// (above 200, except under site profile 89) as a mid blue, and the gamma curve's colour as green,
// so that no label disappears against the curves.
uint32_t RuledTopColour(uint32_t chosen, uint16_t siteProfile, uint32_t gammaColour);

// The TVD of a top at the typed depth from the survey stations of a window of depth records
// (ending at a record of depth 0): the station's TVD at the depth, else interpolated between the
// nearest station above (not in the first 50 ft) and the nearest below (within 500 ft and not
// below the current depth). Never deeper than the top.
struct TopTvd {
    enum class Found {
        Station,       // a station at the top's depth
        NoUpperStation,
        NoLowerStation,
        Interpolated,
    };
    Found found;
    float tvd;
};
TopTvd InterpolateTopTvd(std::span<const RECORD> records, double typedDepth, int32_t topDepth,
                         int32_t startDepth, int32_t currentDepth);

// The text listing of the tops: under site profile 131 with the header's lines first (header
// given) and the depths below sea level; otherwise number, depth and text.
std::string TopsListing(std::span<const TOPSEX> tops, const WELLHEADER* header);
