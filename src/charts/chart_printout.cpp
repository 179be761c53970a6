// The gas chart's printout: one page on the default printer, no print dialog.
#include "charts/ChartPrintout.h"

#include <algorithm>

#include "charts/ChartDlg.h"
#include "charts/ChartPens.h"
#include "platform/gfx/Canvas.h"
#include "platform/print/Printer.h"
#include "wellfile/records/FormatText.h"

namespace {

// Two pixels inside kPlotRight, which works out at 1700 because the 1500 pixels of plot divide
// evenly by 50.
constexpr int32_t kRightmostX = 1698;

// Negative readings may run left of the plot into the margin, as far as x 0. At 15 pixels per unit
// a value of 50 lands on 200 + 750 = 950.
int32_t PrintedX(float value, float pixelsPerUnit)
{
    const double x = ChartPrintout::kPlotLeft + static_cast<double>(value) * pixelsPerUnit;
    // Not-a-number and huge readings land on an edge instead of overflowing.
    if (!(x > 0))
        return 0;
    return static_cast<int32_t>(std::min<double>(x, kRightmostX));
}

} // namespace

ChartPrintout::ChartPrintout(ChartDlg& chart) : print::Printout("Drevano Chart"), chart_(chart) {}

bool ChartPrintout::HasPage(int) const
{
    // The page number plays no part: the count that PrintPage lowers ends the job, so a printout
    // object serves for one page.
    return pagesLeft_ > 0;
}

void ChartPrintout::PrintPage(int page, gfx::Canvas& dc)
{
    // Page 0 draws nothing and does not use up the page.
    if (page == 0)
        return;
    PaintPage(dc);
    --pagesLeft_;
}

void ChartPrintout::PaintPage(gfx::Canvas& dc)
{
    // This changes the window's own view too. The limit of 39,990 puts the top row at slot 43,190,
    // so the look at its newer neighbour, 43,191, stays inside the day.
    chart_.firstVisible = std::min(chart_.firstVisible, kHighestFirstVisible);
    const int32_t firstVisible = chart_.firstVisible;
    const float pixelsPerUnit =
        static_cast<float>(kPlotRight - kPlotLeft) / static_cast<float>(chart_.FullScale());
    const auto& pens = chart_.curvePens;
    const auto at = [this](int32_t i) -> const CHARTSAMPLE& {
        return chart_.day[static_cast<std::size_t>(i)];
    };

    dc.SetPen(chart_pens::kHeavyGrid);
    dc.MoveTo(0, 0);
    dc.LineTo(0, kPageRows);
    int32_t x = kPlotLeft;
    // With 30 pixels between lines the loop draws x 200 to 1670 and breaks at 1700, where the
    // heavy closing line then goes. x therefore has to outlive the loop.
    for (int line = 0; line < 61; ++line, x += kGridSpacing) {
        if (x > kPlotRight - 2)
            break;
        dc.SetPen(line % 10 == 0 ? chart_pens::kHeavyGrid : chart_pens::kDottedGrid);
        dc.MoveTo(x, 0);
        dc.LineTo(x, kPageRows);
    }
    dc.SetPen(chart_pens::kHeavyGrid);
    dc.MoveTo(x, 0);
    dc.LineTo(x, kPageRows);

    const int32_t top = firstVisible + kPageRows;
    // Slot 0 is never a row of its own, because each row reads the slot before it. A negative
    // first slot gives a shorter chart: -390 leaves rows 2,810 down to 1.
    const int32_t bottom = std::max(firstVisible + 1, 1);
    dc.SetBkMode(gfx::BkMode::Transparent);
    dc.SetTextAlign({});
    int32_t y = 0;
    // Slots fall as y grows, so the newest sample is at the top and "above" is the later
    // neighbour.
    for (int32_t i = top; i >= bottom; --i, ++y) {
        const CHARTSAMPLE& s = at(i);
        const CHARTSAMPLE& below = at(i - 1);
        const CHARTSAMPLE& above = at(i + 1);
        const std::string note(ChartNoteText(s));
        if (!note.empty()) {
            // Bounded before the conversion: a noteX of 32,767 at 15 pixels per unit would
            // otherwise give 491,505.
            const int32_t left = kPlotLeft + static_cast<int32_t>(std::clamp(
                                                 s.noteX * pixelsPerUnit, -100000.0f, 100000.0f));
            dc.SetPen(gfx::Pen{});
            dc.SetBrush(gfx::Brush::Solid(gfx::kWhite));
            // The width is estimated from the length, not measured: a note of 10 characters gets
            // 250 pixels.
            dc.Rectangle({left, y, left + 200 + 5 * static_cast<int32_t>(note.size()), y + 50});
            dc.SetTextColor(gfx::kBlack);
            dc.TextOut(left + 2, y + 2, note);
        }
        const int32_t belowX = PrintedX(below.hotWire, pixelsPerUnit);
        dc.SetPen(pens[0]);
        dc.MoveTo(PrintedX(s.hotWire, pixelsPerUnit), y);
        dc.LineTo(belowX, y + 1);
        if (s.second == 0 && s.minute % 10 == 0 && y > 114) {
            dc.SetTextColor(gfx::kBlack);
            dc.TextOut(kPlotRight + 10, y - 25, FormatText("%d:%02d", s.hour, s.minute));
        }
        // A depth of 0 means none, so a gap in the readings does not count as a change. The label
        // is the newer depth, at the row where it took over.
        if (s.depth != 0 && above.depth != 0 && s.depth != above.depth) {
            dc.SetPen(chart_pens::kHeavyGrid);
            dc.MoveTo(0, y);
            dc.LineTo(40, y);
            dc.SetTextColor(gfx::kBlack);
            dc.TextOut(50, y - 25, FormatText("%d", above.depth));
        }
        if (s.lagDepth != 0 && above.lagDepth != 0 && s.lagDepth != above.lagDepth) {
            dc.SetTextColor(gfx::kRed);
            dc.TextOut(belowX, y, FormatText("%d", above.lagDepth));
        }
        if (s.second == 0) {
            dc.SetPen(s.minute % 5 == 0 ? chart_pens::kHeavyGrid : chart_pens::kSolidGrid);
            dc.MoveTo(kPlotLeft, y);
            dc.LineTo(kPlotRight, y);
        }
    }

    // The chromatograph gets a pass of its own, so that it lies over the grid lines, notes and
    // total gas curve.
    y = 0;
    for (int32_t i = top; i >= bottom; --i, ++y) {
        const CHARTSAMPLE& s = at(i);
        // A step beyond the last component takes the last pen instead of reading past the array.
        dc.SetPen(pens[std::min<std::size_t>(s.step, pens.size() - 1)]);
        dc.MoveTo(PrintedX(s.chromatograph, pixelsPerUnit), y);
        dc.LineTo(PrintedX(at(i - 1).chromatograph, pixelsPerUnit), y + 1);
    }
}

void ChartDlg::CmPrint()
{
    // Made at the first print and kept by the window for later ones.
    if (!printer_)
        printer_ = std::make_unique<print::Printer>();
    ChartPrintout printout(*this);
    (void)printer_->Print(printout);
}
