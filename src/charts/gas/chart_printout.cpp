// The gas chart's printout: one page on the default printer, no print dialog.
#include "charts/gas/ChartPrintout.h"

#include <algorithm>
#include <array>

#include "charts/ChartHost.h"
#include "charts/ChartPens.h"
#include "charts/PrintedChartHeading.h"
#include "charts/PrintedChartScale.h"
#include "charts/gas/ChartDlg.h"
#include "platform/gfx/Canvas.h"
#include "platform/print/Printer.h"
#include "wellfile/WellStore.h"
#include "wellfile/datafolder/PdfNames.h"
#include "wellfile/records/FormatText.h"

namespace {

// Prints the stretch of the day that starts at the window's top row and runs back in time down the
// page. CmPrint builds a ChartPrintout and hands it to print::PrintAndTell; PrintPage then paints
// through PaintPage. Drawing is done in fixed layout units, one unit per slot downwards, which
// PrintedChartScale maps onto the real page. Rows, pens and full scale are read straight from the
// open ChartDlg, so the dialog must outlive the printout.
constexpr double kRightmostX = 1698;
// Room right of the plot for the time labels.
constexpr int32_t kLayoutWidth = ChartPrintout::kPlotRight + 150;
constexpr int32_t kLayoutHeight = ChartPrintout::kChartTop + ChartPrintout::kPageRows;
constexpr int32_t kSecondsPerSlot = 2;

// The time comes from the slot number, not from the sample's time fields, so rows without a sample
// have one too: slot 5430 is 10860 seconds, 3:01:00.
std::string SlotTime(int32_t slot)
{
    const int32_t seconds = slot * kSecondsPerSlot;
    return FormatText("%d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

// The test is written as a negation because any comparison with not-a-number is false; x <= 0
// would let it through.
double PrintedX(float value, float pixelsPerUnit)
{
    const double x = ChartPrintout::kPlotLeft + static_cast<double>(value) * pixelsPerUnit;
    // Not-a-number and huge readings land on an edge instead of overflowing.
    if (!(x > 0))
        return 0;
    return std::min(x, kRightmostX);
}

} // namespace

ChartPrintout::ChartPrintout(ChartDlg& chart, std::string pdfFile)
    : print::Printout("Drevano Chart"), chart_(chart), pdfFile_(std::move(pdfFile))
{
}

void ChartPrintout::BeginPrinting()
{
    if (!pdfFile_.empty())
        SetPdfFile(pdfFile_);
}

// The page number plays no part: pagesLeft_ decides, and PrintPage lowers it after each painted
// page. Page 0 paints nothing and does not count.
bool ChartPrintout::HasPage(int) const
{
    return pagesLeft_ > 0;
}

void ChartPrintout::PrintPage(int page, gfx::Canvas& dc)
{
    if (page == 0)
        return;
    PaintPage(dc);
    --pagesLeft_;
}

int32_t ChartPrintout::TopRow() const
{
    // PaintPage also reads the row after each printed one, so the top stops one short of the day's
    // last slot.
    return std::min(chart_.firstVisible + ChartDlg::kVisibleRows, ChartDlg::kDaySlots - 2);
}

int32_t ChartPrintout::BottomRow() const
{
    // The lower limit is 1 because PaintPage reads row i - 1 for the end of each curve segment.
    return std::max(TopRow() - kPageRows + 1, 1);
}

std::array<std::string, 2> ChartPrintout::HeadingLines() const
{
    const std::string well = PrintedChartWell(chart_.host.Store());
    // Adding 30 seconds rounds to the nearest minute: 1005 rows are 2010 seconds and print as 34
    // minutes.
    const int32_t minutes = ((TopRow() - BottomRow() + 1) * kSecondsPerSlot + 30) / 60;
    return {"REAL TIME GAS CHART    " + well,
            FormatText("DATE: %d/%d/%d    PRINTED: %s TO %s, %d h %02d min (LATEST AT THE TOP)",
                       chart_.shownMonth, chart_.shownDay, chart_.shownYear,
                       SlotTime(BottomRow()).c_str(), SlotTime(TopRow()).c_str(), minutes / 60,
                       minutes % 60)};
}

void ChartPrintout::PaintPage(gfx::Canvas& dc)
{
    const PrintedChartScale at300(gfx::Size{dc.Width(), dc.Height()}, dc.DpiY(),
                                  gfx::Size{kLayoutWidth, kLayoutHeight});
    DrawPrintedChartHeading(dc, at300, HeadingLines());
    // The paper has a scale of its own, separate from the window's pixelsPerUnit: a reading equal
    // to the full scale lands on kPlotRight.
    const float pixelsPerUnit =
        static_cast<float>(kPlotRight - kPlotLeft) / static_cast<float>(chart_.FullScale());
    const auto& pens = chart_.curvePens;
    const auto at = [this](int32_t i) -> const CHARTSAMPLE& {
        return chart_.day[static_cast<std::size_t>(i)];
    };
    // Rows count from the chart's top, under the heading.
    const auto line = [&dc, &at300](double x0, double y0, double x1, double y1) {
        dc.MoveTo(at300(x0), at300(kChartTop + y0));
        dc.LineTo(at300(x1), at300(kChartTop + y1));
    };
    const auto text = [&dc, &at300](double x, double y, const std::string& label) {
        dc.TextOut(at300(x), at300(kChartTop + y), label);
    };

    dc.SetPen(at300.Pen(chart_pens::kHeavyGrid));
    line(0, 0, 0, kPageRows);
    int32_t x = kPlotLeft;
    for (int gridLine = 0; gridLine < 61; ++gridLine, x += kGridSpacing) {
        // x keeps its value after the loop, and the closing heavy line is drawn there, so stopping
        // here avoids a grid line right beside it.
        if (x > kPlotRight - 2)
            break;
        dc.SetPen(at300.Pen(gridLine % 10 == 0 ? chart_pens::kHeavyGrid : chart_pens::kDottedGrid));
        line(x, 0, x, kPageRows);
    }
    dc.SetPen(at300.Pen(chart_pens::kHeavyGrid));
    line(x, 0, x, kPageRows);

    // The page starts at the row the window shows at its top and runs back in time from there.
    const int32_t top = TopRow();
    const int32_t bottom = BottomRow();
    dc.SetFont(at300.Font(kPrintedChartLabelFont));
    dc.SetBkMode(gfx::BkMode::Transparent);
    dc.SetTextAlign({});
    int32_t y = 0;
    // Slots fall while y grows, so the latest row is at the top and each segment runs down to the
    // row before it in time.
    for (int32_t i = top; i >= bottom; --i, ++y) {
        const CHARTSAMPLE& s = at(i);
        const CHARTSAMPLE& below = at(i - 1);
        const CHARTSAMPLE& above = at(i + 1);
        const std::string note(ChartNoteText(s));
        if (!note.empty()) {
            // noteX is in chart units, so the paper's scale puts the note beside the same readings
            // as on screen. The clamp keeps the later conversion to device dots in range.
            const double left =
                kPlotLeft + std::clamp(s.noteX * pixelsPerUnit, -100000.0f, 100000.0f);
            dc.SetPen(gfx::Pen{});
            dc.SetBrush(gfx::Brush::Solid(gfx::kWhite));
            // The white box hides the grid lines already drawn under the note; its width grows by
            // 5 units per character.
            dc.Rectangle({at300(left), at300(kChartTop + y), at300(left + 200 + 5.0 * note.size()),
                          at300(kChartTop + y + 50)});
            dc.SetTextColor(gfx::kBlack);
            text(left + 2, y + 2, note);
        }
        const double belowX = PrintedX(below.hotWire, pixelsPerUnit);
        dc.SetPen(at300.Pen(pens[0]));
        line(PrintedX(s.hotWire, pixelsPerUnit), y, belowX, y + 1);
        if (s.second == 0 && s.minute % 10 == 0 && y > 114) {
            dc.SetTextColor(gfx::kBlack);
            text(kPlotRight + 10, y - 25, FormatText("%d:%02d", s.hour, s.minute));
        }
        // A depth of 0 on either side is not taken as a change. The label is the later depth: with
        // 5000 here and 5001 in the row above, 5001 is printed.
        if (s.depth != 0 && above.depth != 0 && s.depth != above.depth) {
            dc.SetPen(at300.Pen(chart_pens::kHeavyGrid));
            line(0, y, 40, y);
            dc.SetTextColor(gfx::kBlack);
            text(50, y - 25, FormatText("%d", above.depth));
        }
        if (s.lagDepth != 0 && above.lagDepth != 0 && s.lagDepth != above.lagDepth) {
            dc.SetTextColor(gfx::kRed);
            // The lag depth follows the same rule, but stands in red at the hot wire curve instead
            // of at the left edge.
            text(belowX, y, FormatText("%d", above.lagDepth));
        }
        if (s.second == 0) {
            dc.SetPen(at300.Pen(s.minute % 5 == 0 ? chart_pens::kHeavyGrid : chart_pens::kSolidGrid));
            line(kPlotLeft, y, kPlotRight, y);
        }
    }

    y = 0;
    // The chromatograph curve gets a second pass so that the white note boxes of the first cannot
    // cover it.
    for (int32_t i = top; i >= bottom; --i, ++y) {
        const CHARTSAMPLE& s = at(i);
        // The sample's step picks the pen; a step beyond the last pen uses the last one.
        dc.SetPen(at300.Pen(pens[std::min<std::size_t>(s.step, pens.size() - 1)]));
        line(PrintedX(s.chromatograph, pixelsPerUnit), y, PrintedX(at(i - 1).chromatograph, pixelsPerUnit),
             y + 1);
    }
}

void ChartDlg::CmPrint()
{
    if (!printer_)
        printer_ = std::make_unique<print::Printer>();
    // A PDF printer, the system's or the file that stands for a missing one, writes the chart
    // where the well's other printouts go.
    std::string pdfFile;
    // For other printers pdfFile stays empty, and BeginPrinting then sets no output file.
    if (print::IsPdfDeviceName(printer_->DeviceName()))
        pdfFile = UnusedPdfName(
            ChartPdfName(host.Store().dataFolder, host.Store().wellBaseName, "gas-chart"));
    ChartPrintout printout(*this, pdfFile);
    // The next print makes a printer afresh after a refused job.
    if (!print::PrintAndTell(*printer_, printout))
        printer_.reset();
}
