// The e-log curve tracks of the page and the curve drag preview.
#include "app/LogWindow.h"
#include "curves/elog/Curves.h"

void Curves::DrawTracks(gfx::Canvas&, int32_t, int32_t, int32_t, int32_t, int32_t, int, int)
{
    // Not yet built: draws the e-log curve tracks of the page and keeps the drag points.
}

int Curves::DrawDragPreview(gfx::Canvas&, int32_t, int32_t, int)
{
    // Not yet built: draws the first curve shifted by the drag in exclusive-or.
    return 0;
}
