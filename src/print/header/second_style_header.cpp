// The second header style: a header page of its own and the track titles above the log rows.
#include "print/PrintHost.h"

int32_t PrintHost::DrawSecondStyleHeader(gfx::Canvas&, PRINTOPTIONS&, int)
{
    // Not yet built: draws the second style's header page; answers 0 (no header drawn).
    return 0;
}

void PrintHost::DrawSecondStyleTrackTitles(gfx::Canvas&, PRINTOPTIONS&, int32_t)
{
    // Not yet built: draws the second style's block of track titles from the top y.
}
