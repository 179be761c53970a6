// The custom track headings: over the log on screen and the printed heading block.
#include "curves/custom/CUSTOMDATA.h"

void CUSTOMDATA::DrawHeadings(gfx::Canvas&)
{
    // Not yet built: draws each track's heading, curve names and scales above the log.
}

void CUSTOMDATA::DrawPrintHeadings(gfx::Canvas&, int32_t)
{
    // Not yet built: draws the printed heading block of the custom tracks above the band.
}
