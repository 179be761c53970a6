#include "curves/elog/ElogCurveLayer.h"

#include "app/LogWindow.h"
#include "curves/elog/Curves.h"

void ElogCurveLayer::Draw(gfx::Canvas& dc, const paint::LayerRows& rows)
{
    LogWindow& w = host_.win();
    if (!w.curves || !w.curves->HasData() || w.las.lasImportRunning)
        return;
    // A log image's curves run on below the window's log area.
    w.curves->DrawTracks(dc, rows.request, rows.count, rows.topDepth, -1, rows.rowHeight, rows.y,
                         0, rows.request.ForImage() ? 1 : 0);
}
