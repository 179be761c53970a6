// The sand and shale painter that the five-inch page calls before it is built.
#include "paint/tracks/SndShale.h"

SndShale::SndShale(LogWindow&, const RECORD*, gfx::Canvas&)
{
    // Not yet built: takes the page geometry and the records of the sand and shale track.
}

int SndShale::Paint(gfx::Canvas&, const RECORD*, int32_t, int32_t)
{
    // Not yet built: draws the shale and sand shares of the rows.
    return 0;
}
