// The brackets and scale labels over the WITS charts, on the window and on paper.
#include "charts/wits/WitsChartHeadings.h"

#include "charts/wits/WitsChartConfig.h"
#include "platform/gfx/Canvas.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/records/StoredNumber.h"

// Brackets are stacked upwards from startY, one step for each curve in use; an unused curve takes
// no room. The layout carries the shift and spacing, so window and page share this code.
void DrawWitsHeadings(gfx::Canvas& dc, const WitsChartEntries& charts, const WitsHeadingLayout& layout)
{
    dc.SetBkMode(gfx::BkMode::Transparent);
    for (const WITSCHARTENTRY& chart : charts) {
        const int32_t left = chart.originX + layout.xShift;
        const int32_t right = chart.rightX + layout.xShift;
        double y = layout.startY;
        for (int k = 0; k < kWitsCurves; ++k) {
            if (chart.dataItem[k] == 0)
                continue;
            const gfx::Color colour = chart.colour[k];
            const int32_t bottom = static_cast<int32_t>(y);
            // y keeps its fraction and is cut only when drawn, so neighbouring brackets meet
            // exactly. From 100 with a step of 17.5 they span 100 to 82, 82 to 65 and 65 to 47.
            const int32_t top = static_cast<int32_t>(y - layout.step);
            dc.SetPen(gfx::Pen{gfx::PenStyle::Solid, 1, colour});
            dc.MoveTo(left, bottom);
            dc.LineTo(left, top);
            dc.LineTo(right, top);
            dc.LineTo(right, bottom);
            const bool normal = chart.direction[k] == 1;
            // A curve drawn from the right has its scale ends swapped, matching CurveX: a range of
            // 0 to 200 then reads "<200" on the left and "0>" on the right.
            const int low = Whole(normal ? chart.minimum[k] : chart.maximum[k]);
            const int high = Whole(normal ? chart.maximum[k] : chart.minimum[k]);
            dc.SetTextColor(colour);
            dc.SetTextAlign({gfx::HAlign::Left, gfx::VAlign::Top});
            dc.TextOut(left, top, FormatText("<%d", low));
            dc.SetTextAlign({gfx::HAlign::Center, gfx::VAlign::Top});
            dc.TextOut((left + right) / 2, top, wits_chart_cfg::Label(chart, k));
            dc.SetTextAlign({gfx::HAlign::Right, gfx::VAlign::Top});
            dc.TextOut(right, static_cast<int32_t>(y - layout.rightTextRise), FormatText("%d>", high));
            y -= layout.step;
        }
    }
    dc.SetTextAlign({});
}
