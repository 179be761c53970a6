/*
 * Passes a layer's row geometry on to ReportHost, which paints the short reports or returns the
 * boxes of their blocks.
 */
#include "reports/shortreports/ShortReportLayer.h"

#include "reports/ReportHost.h"

void ShortReportLayer::Draw(gfx::Canvas& dc, const paint::LayerRows& rows)
{
    // The closing 0 is the x override: blocks keep their own slots' x.
    if (reports_.shortReportCount > 0)
        reports_.DrawShortReports(dc, rows.topDepth, rows.lastDrawnDepth, rows.rowHeight, rows.y,
                                  0);
}

void ShortReportLayer::TextBoxes(gfx::Canvas& dc, const paint::LayerRows& rows,
                                 std::vector<gfx::Rect>& boxes)
{
    const std::vector<gfx::Rect> found =
        reports_.ShortReportBoxes(dc, rows.topDepth, rows.lastDrawnDepth, rows.rowHeight, rows.y);
    // Appended, so boxes already gathered stay.
    boxes.insert(boxes.end(), found.begin(), found.end());
}
