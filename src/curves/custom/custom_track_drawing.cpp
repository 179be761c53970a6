// The custom tracks' drawing over the page or its new rows.
#include "app/LogWindow.h"
#include "curves/custom/CUSTOMDATA.h"

void CUSTOMDATA::Draw(gfx::Canvas&, const RECORD*, const extRecord*, int32_t, int32_t, int32_t,
                      int32_t, int)
{
    // Not yet built: draws the custom tracks over the page or its new rows.
}
