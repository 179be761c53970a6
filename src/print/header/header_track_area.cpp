// The printed header's track-heading band: track names, curve captions and column letters
// above the log's tracks.
#include "print/PrintHost.h"

void PrintHost::DrawHeaderTrackArea(gfx::Canvas&, PrintedHeader&, int32_t)
{
    // Not yet built: draws the track-heading band; nothing is drawn.
}
