// The printed log header on the first page of a printed log.
#include "print/PrintHost.h"

int32_t PrintHost::DrawPrintedHeader(gfx::Canvas&, PRINTOPTIONS&, int)
{
    // Not yet built: draws the printed header or the short heading strip; answers its height.
    return 0;
}
