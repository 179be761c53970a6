// The printed header's legend block: abbreviations, lithology symbols, accessories, mud data
// and modifiers below the well block.
#include "print/PrintHost.h"

int32_t PrintHost::DrawHeaderLegendBlock(gfx::Canvas&, PrintedHeader&, int32_t y)
{
    // Not yet built: draws the legend block; nothing is drawn and the band starts at y.
    return y;
}
