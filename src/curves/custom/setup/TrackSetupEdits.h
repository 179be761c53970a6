#pragma once

#include <cstdint>

struct CUSTCHARTCFGEX;
struct CUSTOMTRACKENTRY;

// The setup dialog's changes to the layout block that do not depend on its controls.
namespace track_setup {

// The tracks the dialog counts: the leading entries whose blocks and block width both lie in
// 1 .. 100.
int32_t CountTracks(const CUSTCHARTCFGEX& block);

// One pass over the entries: an entry without blocks takes the next one when that has blocks and
// a width, which is then cleared.
void CloseGaps(CUSTCHARTCFGEX& block);

// A track turned logarithmic: a first curve starting at 0 gets the scale 0.1 to 10,000, and
// curves 2 to 8 take the first curve's scale.
void MakeLogarithmic(CUSTOMTRACKENTRY& entry);

// Removes track `current` of `count`: the later tracks move one place to the front and the entry
// behind the last is cleared; the current track steps back by one when it can. count must be
// above 1; a current entry past the counted tracks is only cleared.
void RemoveTrack(CUSTCHARTCFGEX& block, int32_t& count, int32_t& current);

} // namespace track_setup
