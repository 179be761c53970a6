// Services of the curve store and the custom tracks that the log paint calls before they are
// built.
#include "app/LogWindow.h"
#include "curves/CUSTOMDATA.h"
#include "curves/Curves.h"

void Curves::DrawTracks(gfx::Canvas&, int32_t, int32_t, int32_t, int32_t, int32_t, int, int)
{
    // Not yet built: draws the e-log curve tracks of the page and keeps the drag points.
}

int Curves::DrawDragPreview(gfx::Canvas&, int32_t, int32_t, int)
{
    // Not yet built: draws the first curve shifted by the drag in exclusive-or.
    return 0;
}

void CUSTOMDATA::Draw(gfx::Canvas&, const RECORD*, const extRecord*, int32_t, int32_t, int32_t,
                      int32_t, int)
{
    // Not yet built: draws the custom tracks over the page or its new rows.
}

