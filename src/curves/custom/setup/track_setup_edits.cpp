// The setup dialog's edits of the layout block: counting, closing gaps, the logarithmic scale and
// removing a track.
#include "curves/custom/setup/TrackSetupEdits.h"

#include "wellfile/companions/CUSTCHARTCFGEX.h"

namespace track_setup {
namespace {

constexpr int32_t kMostBlocksOrWidth = 100;
// Curves 2 to 8 follow the first curve's logarithmic scale; 9 to 12 keep their own.
constexpr int kCurvesSharingLogScale = 8;

bool WithinTrackLimits(int32_t value) { return value >= 1 && value <= kMostBlocksOrWidth; }

} // namespace

int32_t CountTracks(const CUSTCHARTCFGEX& block)
{
    int32_t count = 0;
    while (count < CUSTCHARTCFGEX::kTracks && WithinTrackLimits(block.track[count].blks) &&
           WithinTrackLimits(block.track[count].wd))
        ++count;
    return count;
}

void CloseGaps(CUSTCHARTCFGEX& block)
{
    for (int i = 0; i + 1 < CUSTCHARTCFGEX::kTracks; ++i) {
        CUSTOMTRACKENTRY& entry = block.track[i];
        CUSTOMTRACKENTRY& next = block.track[i + 1];
        if (entry.blks == 0 && next.blks > 0 && next.wd > 0) {
            entry = next;
            next = CUSTOMTRACKENTRY{};
        }
    }
}

void MakeLogarithmic(CUSTOMTRACKENTRY& entry)
{
    if (entry.Min[0] == 0) {
        entry.Min[0] = 0.1f;
        entry.Max[0] = 10000;
    }
    for (int c = 1; c < kCurvesSharingLogScale; ++c) {
        entry.Min[c] = entry.Min[0];
        entry.Max[c] = entry.Max[0];
    }
}

void RemoveTrack(CUSTCHARTCFGEX& block, int32_t& count, int32_t& current)
{
    // A chart chosen past the counted tracks holds no track: clearing it must not take the last
    // real track with it.
    if (current >= count) {
        block.track[current] = CUSTOMTRACKENTRY{};
        return;
    }
    if (current == count - 1) {
        block.track[current] = CUSTOMTRACKENTRY{};
        if (current > 0)
            --current;
        --count;
        return;
    }
    for (int32_t i = current; i + 1 < count; ++i)
        block.track[i] = block.track[i + 1];
    --count;
    block.track[count] = CUSTOMTRACKENTRY{};
    if (current > 0)
        --current;
}

} // namespace track_setup
