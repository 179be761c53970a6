// The WITS chart on paper: one page after the print dialog.
#include "charts/wits/WitsPrintout.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "charts/ChartHost.h"
#include "charts/PrintedChartHeading.h"
#include "charts/PrintedChartScale.h"
#include "charts/wits/WitsChartHeadings.h"
#include "charts/wits/WitsChartImage.h"
#include "platform/gfx/Canvas.h"
#include "platform/print/PrintDialog.h"
#include "platform/print/Printer.h"
#include "platform/ui/MessageHost.h"
#include "platform/ui/dialogs/NumberBox.h"
#include "wellfile/WellStore.h"
#include "wellfile/datafolder/PdfNames.h"
#include "wellfile/records/FormatText.h"

namespace {

constexpr int32_t kRowsPerHour = 600;
constexpr int32_t kExtraRows = 20;
// The brackets rise from here, a step a curve, six at most under the page's heading; the chart
// starts at their feet.
constexpr double kHeadingBottom = WitsPrintout::kImageTop;
constexpr double kBracketStep = 45;
constexpr double kRightLabelRise = kBracketStep - 4;
// The brackets' scales and names as large as the chart's times and depths, about 8 points.
const gfx::Font kBracketFont{"Courier New Bold", -34, 0, 0, 700};
// The chart's times and depths are three times the window's size.
constexpr double kPrintedTextScale = 3;

} // namespace

WitsPrintout::WitsPrintout(WitsChartDlg& chart, std::string pdfFile)
    : print::Printout("Drevano Wits"), chart_(chart), pdfFile_(std::move(pdfFile))
{
}

void WitsPrintout::BeginPrinting()
{
    if (!pdfFile_.empty())
        SetPdfFile(pdfFile_);
}

bool WitsPrintout::HasPage(int) const
{
    return pagesLeft_ > 0;
}

void WitsPrintout::PrintPage(int page, gfx::Canvas& dc)
{
    if (page == 0)
        return;
    PaintPage(dc);
    --pagesLeft_;
}

WitsPrintout::Placement WitsPrintout::Place(int from, int to, int32_t imageWidth,
                                            int32_t pageWidth, int32_t pageHeight)
{
    Placement placed;
    const int32_t daySlots = WitsChartDlg::kDaySlots;
    placed.firstRow = std::clamp(from * kRowsPerHour, 0, daySlots);
    placed.rows = std::clamp((to - from) * kRowsPerHour + kExtraRows, 0, daySlots - placed.firstRow);
    // The printed height follows the hours chosen.
    const int32_t fullWidth = imageWidth * kWidthScale;
    const auto fullHeight =
        static_cast<int32_t>(std::max(0, to - from) * kRowsPerHour * kHeightScale + kExtraRows);
    // A range longer than the page is made to fit it rather than cut off at its foot.
    const int32_t width = std::min(fullWidth, std::max(pageWidth - kImageLeft - kPageMargin, 1));
    const int32_t height = std::min(fullHeight, std::max(pageHeight - kImageTop - kPageMargin, 1));
    placed.target = {kImageLeft, kImageTop, kImageLeft + width, kImageTop + height};
    return placed;
}

std::array<std::string, 2> WitsPrintout::HeadingLines(int from, int to) const
{
    const chart_days::Date& day = chart_.shown;
    return {"WITS DRILLING CHART    " + PrintedChartWell(chart_.host.Store()),
            FormatText("DATE: %d/%d/%d    PRINTED: %02d:00 TO %02d:00 (%d h)", day.month, day.day,
                       day.year, from, to, to - from)};
}

void WitsPrintout::PaintPage(gfx::Canvas& dc)
{
    const int from = std::atoi(chart_.GetText(WitsChartDlg::kPrintFrom).c_str());
    const int to = std::atoi(chart_.GetText(WitsChartDlg::kPrintTo).c_str());
    const PrintedChartScale at300(gfx::Size{dc.Width(), dc.Height()}, dc.DpiY(), gfx::Size{});
    const gfx::Size page = at300.PageUnits();
    const Placement placed = Place(from, to, chart_.imageWidth, page.cx, page.cy);
    if (placed.rows <= 0)
        return;
    const gfx::Rect& target = placed.target;
    const WitsPlotFrame frame(at300, target, chart_.imageWidth, placed.firstRow, placed.rows,
                              kPrintedTextScale);

    DrawPrintedChartHeading(dc, at300, HeadingLines(from, to), kPageMargin, kPageMargin);
    // Each bracket spans its chart as the chart is drawn below it.
    WitsChartEntries printed = chart_.working;
    for (WITSCHARTENTRY& chart : printed) {
        chart.originX = frame.X(chart.originX);
        chart.leftX = frame.X(chart.leftX);
        chart.rightX = frame.X(chart.rightX);
    }
    dc.SetFont(at300.Font(kBracketFont));
    DrawWitsHeadings(dc, printed,
                     {0, kHeadingBottom * at300.Factor(), kBracketStep * at300.Factor(),
                      kRightLabelRise * at300.Factor()});

    // The window's image is drawn again for the page, so its lines and text are the device's own.
    const gfx::Rect onPage{at300(target.left), at300(target.top), at300(target.right),
                           at300(target.bottom)};
    dc.Save();
    dc.IntersectClipRect(onPage);
    dc.FillRect(onPage, gfx::Brush::Solid(gfx::kWhite));
    DrawWitsGrid(dc, chart_.working, frame);
    // The curves fill the gaps of the records they draw: the window's own stay as they are.
    std::vector<WITSSAMPLE> records = chart_.day;
    (void)DrawWitsCurves(
        dc, {chart_.working, chart_.curvePens, records, chart_.LastSlotDrawn(), chart_.blockWidth},
        frame);
    dc.Restore();
}

void WitsChartDlg::CmPrint()
{
    // The hours are whole hours of one day: anything else would print a day of empty charts.
    const NumberBox hours[] = {{kPrintFrom, "PRINT FROM (24 HR clock)", 0, 24, true},
                               {kPrintTo, "PRINT TO (24 HR clock)", 0, 24, true}};
    for (const NumberBox& box : hours) {
        if (!NumberBoxHolds(*this, box))
            return;
    }
    // An empty or backward span would print the headings over no chart at all.
    const int from = std::atoi(GetText(kPrintFrom).c_str());
    const int to = std::atoi(GetText(kPrintTo).c_str());
    if (to <= from) {
        ui::MessageBox(FormatText("Nothing to print from %d to %d hours: PRINT TO must be a later "
                                  "hour than PRINT FROM",
                                  from, to),
                       kNumberBoxCaption);
        SetFocus(kPrintTo);
        return;
    }
    if (!printer_)
        printer_ = std::make_unique<print::Printer>();
    // The chart goes where the well's other printouts go: the print dialog offers that file to a
    // device that writes one, and a PDF printer of the system writes it.
    const std::string offered =
        UnusedPdfName(
        ChartPdfName(host.Store().dataFolder, host.Store().wellBaseName, "wits-chart"));
    printer_->OfferPdfFile(offered);
    if (!print::RunPrintDialog(*printer_))
        return;
    // A file named in the dialog stays the user's choice.
    const bool pdfPrinter =
        print::IsPdfDeviceName(printer_->DeviceName()) && !printer_->WritesPdfFile();
    WitsPrintout printout(*this, pdfPrinter ? offered : std::string());
    // The next print makes a printer afresh after a refused job.
    if (!print::PrintAndTell(*printer_, printout))
        printer_.reset();
}
