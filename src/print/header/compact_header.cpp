// The compact header style of site profiles 3 and 7, filled from the company record.
#include "print/PrintHost.h"

int32_t PrintHost::DrawCompactHeader(gfx::Canvas&, PRINTOPTIONS&, int)
{
    // Not yet built: draws the compact header; answers 0 (no header drawn).
    return 0;
}
