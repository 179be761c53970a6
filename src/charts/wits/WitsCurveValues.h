#pragma once

#include <span>
#include <vector>

#include "charts/wits/WITSCHARTCFG.h"
#include "wellfile/dayfiles/WITSSAMPLE.h"

// The values a WITS chart curve draws, one per record of the day.
namespace wits_curve {

// The item's value of each of the first count records, less the minimum (total strokes: not
// less it). A zero value is taken as a gap in the feed and filled from the next record, or the
// one after it; the fill is written back into the records, so later curves and the text export
// see it too. records holds count records and the spare one after them.
std::vector<float> Values(std::span<WITSSAMPLE> records, int count, WitsItem item, float minimum);

} // namespace wits_curve
