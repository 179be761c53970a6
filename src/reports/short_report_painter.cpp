// The short-report painter that the log paint calls before it is built.
#include "app/LogWindow.h"

void ReportHost::DrawShortReports(gfx::Canvas&, int32_t, int32_t, int32_t, int32_t, int32_t)
{
    // Not yet built: draws the short reports of the page and records their block boxes.
}
