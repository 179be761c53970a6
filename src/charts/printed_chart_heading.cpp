// The heading of the chart printouts: which chart of which well, and the day and hours printed.
#include "charts/PrintedChartHeading.h"

#include "charts/PrintedChartScale.h"
#include "platform/gfx/Canvas.h"
#include "platform/sys/AsciiCase.h"
#include "wellfile/WellStore.h"

// Writes the two heading lines of a chart printout and supplies the well's part of the text. The
// file name always appears, and the caption goes before it when there is one.
std::string PrintedChartWell(const WellStore& well)
{
    std::string text = "FILE: " + sys::UpperAscii(well.wellBaseName) + ".DVW";
    if (!well.captionText.empty())
        text = "WELL: " + well.captionText + "    " + text;
    return text;
}

// Positions are layout units that at300 converts; the second line sits 48 units below the first,
// in the smaller label role.
void DrawPrintedChartHeading(gfx::Canvas& dc, const PrintedChartScale& at300,
                             const std::array<std::string, 2>& lines, double left, double top)
{
    dc.SetBkMode(gfx::BkMode::Transparent);
    dc.SetTextAlign({});
    dc.SetTextColor(gfx::kBlack);
    dc.SetFont(at300.Font(kPrintedChartHeadingFont));
    dc.TextOut(at300(left), at300(top + 6), lines[0]);
    dc.SetFont(at300.Font(kPrintedChartLabelFont));
    dc.TextOut(at300(left), at300(top + 54), lines[1]);
}
