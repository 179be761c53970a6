// The DST report on paper: Print with its job name and PDF hand-off, Printer Setup, the one-page
// printout and the page.
#include "reports/dst/DstPage.h"

#include <algorithm>

#include "platform/gfx/Canvas.h"
#include "platform/print/PrintDialog.h"
#include "platform/print/Printer.h"
#include "platform/ui/MessageHost.h"
#include "reports/ReportHost.h"
#include "reports/ReportPrinter.h"
#include "reports/ReportPrinting.h"
#include "reports/ReportPrintout.h"
#include "reports/dst/dstDlg.h"
#include "reports/morning/DailyReportPage.h"
#include "wellfile/WellStore.h"
#include "wellfile/datafolder/PdfNames.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/settings/WELLHEADER.h"

using DstPrintout = ReportPrintout;

namespace dst_page {
namespace {

gfx::Font DstPageFont(int32_t height, int32_t width)
{
    gfx::Font font;
    font.face = "ARIAL";
    font.height = height;
    font.width = width;
    font.weight = 400;
    return font;
}

// This width is in device pixels and stays the same at every resolution, unlike the page pen,
// whose width PagePenWidth picks from u.
constexpr int32_t kDstUnderlinePen = 3;
} // namespace

// Picks the pen width in device pixels from the page unit u, a tenth of an inch. At 300 and 360
// dpi u is 30 and 36 and the pen is 3. Other units below 60 give 2, so 200 dpi (u = 20) gets 2,
// and 600 dpi (u = 60) gets 6.
int32_t PagePenWidth(int32_t u)
{
    if (u == 30 || u == 36)
        return 3;
    return u < 60 ? 2 : 6;
}

// Swaps slashes, backslashes and colons for an underscore and each pair of dots for two, so the
// length stays the same. A single dot is kept for depths such as "5000.5"; other characters pass
// through unchanged.
std::string FileNameSafe(std::string_view text)
{
    std::string safe;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '/' || c == '\\' || c == ':') {
            safe += '_';
        } else if (c == '.' && i + 1 < text.size() && text[i + 1] == '.') {
            safe += "__";
            // The second dot of the pair is used up here. "..." thus becomes "__." and not a
            // longer text.
            ++i;
        } else {
            safe += c;
        }
    }
    return safe;
}
} // namespace dst_page

// Prints the test as it stands in the dialog, saved or not: the fields go into record_, which
// PaintPage reads, and the DST file is not written. Entries that fail FieldsHoldNumbers end the
// call before record_ is touched.
void dstDlg::PrintDst()
{
    WellStore& store = host_.Store();
    if (!FieldsHoldNumbers())
        return;
    TransferDst(false);
    ReportPrinter& reportPrinter = host_.Printer();
    // Asked before the printout is built, because the answer decides both the job title and
    // whether there is a PDF name.
    const bool writesPdf = reportPrinter.ProbeWritesPdf();
    std::string title = "Drevano DST Report";
    std::string pdfFile;
    if (writesPdf) {
        // The number is the test's place in the file counted from 1, not the DST number typed in
        // the form. With base name "W7", current_ 2 and a from-depth of "5000/10" the title is
        // "W7-DST_No3@5000_10".
        title = FormatText("%s-DST_No%d@%s", store.wellBaseName.c_str(), current_ + 1,
                           dst_page::FileNameSafe(FixedText(record_.fromDepth)).c_str());
        // The name is derived from the title, so title must have its final value first. For a
        // printer that writes no PDF, pdfFile stays empty.
        pdfFile = ReportPdfName(store.dataFolder, title);
    }
    print::Printer* printer = PrinterWithDevice(reportPrinter);
    if (!printer)
        return;
    DstPrintout printout(title, [this](gfx::Canvas& dc) { PaintPage(dc); }, pdfFile);
    (void)print::PrintAndTell(*printer, printout);
}

void dstDlg::PrinterSetup()
{
    RunReportPrinterSetup(host_.Printer());
}

// Lays the page out from the top with a running y. Columns are multiples of u and row steps
// multiples of s, so the layout keeps its proportions at any resolution. Rows advance whether or
// not their field holds text, which keeps every field at a fixed place.
void dstDlg::PaintPage(gfx::Canvas& dc)
{
    using namespace dst_page;
    WellStore& store = host_.Store();
    const DSTREPORT& r = record_;
    // The lower bound of 1 keeps a canvas of less than 10 dpi from collapsing all positions to
    // zero.
    const int32_t u = std::max(dc.DpiY() / 10, 1);
    const int32_t L = 2 * u;
    const int32_t s = 2 * u;
    // Row steps in units of s, cut to whole pixels: at 300 dpi u is 30 and s is 60, so S(1.5) is
    // 90.
    const auto S = [s](double k) { return static_cast<int32_t>(k * s); };
    const gfx::Font title = DstPageFont(-2 * u, -static_cast<int32_t>(1.3 * u));
    const gfx::Font body = DstPageFont(-static_cast<int32_t>(1.7 * u), 0);
    // Draws without an underline, so the last argument, the underline's right end, has no effect.
    const auto Text = [&](std::string_view text, int32_t x, int32_t y) {
        daily_report_page::DrawFieldText(dc, u, text, body, x, y, false, 0);
    };
    // The result of the load is dropped: the page is printed even when the header cannot be read.
    WELLHEADER header;
    (void)store.LoadWellHeader(header);

    // Paired with the Restore at the end, so the mode, colour, pen and font set here do not
    // outlast the page.
    dc.Save();
    dc.SetBkMode(gfx::BkMode::Transparent);
    dc.SetTextColor(gfx::kBlack);
    dc.SetPen({gfx::PenStyle::Solid, PagePenWidth(u), gfx::kBlack});
    dc.SetFont(title);
    const std::string_view caption = "DST REPORT";
    int32_t y = 13 * u;
    // Centres the caption on 40.5 u from the left, 1215 pixels at u = 30. The title font has to be
    // selected before this, since TextExtent measures with the current font.
    dc.TextOut(81 * u / 2 - dc.TextExtent(caption).cx / 2, y, caption);
    y += S(1.5);
    Text("COMPANY:", L, y);
    Text(FixedText(header.company), 12 * u, y);
    y += S(1.5);
    Text("WELL:", L, y);
    Text(FixedText(header.wellName), 8 * u, y);
    // Kept because the formation row is placed from the well row, 8 u below it, and not from the
    // interval row between them.
    const int32_t wellY = y;
    y += S(2);
    const std::string interval =
        FormatText("DST NO.: %s   From:  %s  TO:  %s", std::string(FixedText(r.number)).c_str(),
                   std::string(FixedText(r.fromDepth)).c_str(),
                   std::string(FixedText(r.toDepth)).c_str());
    Text(interval, L, y);
    {
        // Selected again so that the extent is measured in the font the interval was drawn in; the
        // line's height and right end both come from it.
        dc.SetFont(body);
        const gfx::Size extent = dc.TextExtent(interval);
        const gfx::Pen old = dc.SetPen({gfx::PenStyle::Solid, kDstUnderlinePen, gfx::kBlack});
        dc.MoveTo(L - u, y + extent.cy);
        dc.LineTo(L + extent.cx, y + extent.cy);
        dc.SetPen(old);
    }
    y = wellY + 4 * s;
    Text("FORMATION:", L, y);
    Text(std::string(FixedText(r.formation)) + " ", 14 * u, y);
    y += S(2.5);
    Text("PRESSURE (psi) ", 12 * u, y);
    Text("TIME (min)", 37 * u, y);
    y += S(2);
    Text("INITIAL HYD:", L, y);
    Text(FixedText(r.initialHydrostatic), 16 * u, y);
    struct Timed {
        const char* label;
        std::string_view pressure;
        std::string_view time;
    };
    // The four periods that have both a pressure and a time. The two hydrostatic rows have no time
    // and are drawn by themselves before and after the loop.
    const Timed timed[] = {
        {"INITIAL FLOW:", FixedText(r.initialFlowPressure), FixedText(r.initialFlowTime)},
        {"INITIAL SHUT IN:", FixedText(r.initialShutInPressure), FixedText(r.initialShutInTime)},
        {"FINAL FLOW:", FixedText(r.finalFlowPressure), FixedText(r.finalFlowTime)},
        {"FINAL SHUT IN:", FixedText(r.finalShutInPressure), FixedText(r.finalShutInTime)},
    };
    for (const Timed& line : timed) {
        y += S(1.3);
        Text(line.label, L, y);
        Text(line.pressure, 16 * u, y);
        Text(line.time, 37 * u, y);
    }
    y += S(1.3);
    Text("FINAL HYD:", L, y);
    Text(FixedText(r.finalHydrostatic), 16 * u, y);
    y += S(2.5);
    Text("DRILL PIPE RECOVERY:", L, y);
    y += S(1.5);
    Text(FixedText(r.drillPipeRecovery[0]), L, y);
    y += S(1.3);
    Text(FixedText(r.drillPipeRecovery[1]), L, y);
    y += S(2.5);
    Text("SAMPLER RECOVERY:", L, y);
    y += S(1.5);
    Text(FixedText(r.samplerRecovery[0]), L, y);
    y += S(1.3);
    Text(FixedText(r.samplerRecovery[1]), L, y);
    y += S(2);
    Text("COMMENTS:", L, y);
    const std::string_view comments[3] = {FixedText(r.comment1), FixedText(r.comments23[0]),
                                          FixedText(r.comments23[1])};
    for (const std::string_view comment : comments) {
        y += S(1.2);
        Text(comment, L, y);
    }
    dc.Restore();
}
