// The show on paper: Print with its job name and PDF hand-off, Printer Setup, the one-page
// printout and the page, in the unit q of a tenth of an inch of the printer.
#include <algorithm>
#include <cstring>

#include "common/TypedNumbers.h"
#include "paint/LogPainter.h"
#include "platform/gfx/Canvas.h"
#include "platform/print/PrintDialog.h"
#include "platform/print/Printer.h"
#include "platform/ui/MessageHost.h"
#include "paint/layout/PrinterTraits.h"
#include "reports/ReportHost.h"
#include "reports/ReportPrinter.h"
#include "reports/ReportPrinting.h"
#include "reports/ReportPrintout.h"
#include "reports/morning/DailyReportPage.h"
#include "reports/show/showDlg.h"
#include "wellfile/WellStore.h"
#include "wellfile/datafolder/PdfNames.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/FormatText.h"

using ShowPrintout = ReportPrintout;

namespace show_print {
namespace {

// The weight is 400 for the labels too, so their bold comes from the face name alone.
gfx::Font ShowPageFont(const char* face, int32_t height, int32_t width)
{
    gfx::Font font;
    font.face = face;
    font.height = height;
    font.width = width;
    font.weight = 400;
    return font;
}

// Drawn as one string in the small font, so the blanks alone place the headings over the gas
// columns of PaintShowPage. A change of font or column step needs new spacing in both headers.
constexpr const char* kHotWireGasHeader =
    "                                             TG              C1               C2        "
    "        C3              IC4              NC4              IC5             NC5";
constexpr const char* kTotalGasHeader =
    "                                             TOT              C1               C2       "
    "         C3              IC4               NC4              IC5            NC5";
} // namespace
} // namespace show_print

void showDlg::PrintShow()
{
    using namespace show_print;
    WellStore& store = host_.Store();
    if (count_ <= 0) {
        ui::Beep();
        return;
    }
    // The check must come before the store, since it finds edits by comparing the boxes with the
    // record. The page is painted from the record, so without the store it would print the old
    // texts.
    if (!FieldsHoldNumbers())
        return;
    StoreControls();
    ReportPrinter& reportPrinter = host_.Printer();
    const bool writesPdf = reportPrinter.ProbeWritesPdf();
    std::string title = "Drevano Show Report";
    std::string pdfFile;
    if (writesPdf) {
        int32_t bottom = 0;
        const int32_t top = store.ParseShowInterval(Current(), bottom);
        // The title carries the place in the list, not the show's own number: base name A1, index
        // 2 and a top of 4990 give A1-SHOW_No3@4990. Other printers get the plain title and an
        // empty file name.
        title = FormatText("%s-SHOW_No%d@%d", store.wellBaseName.c_str(), current_ + 1, top);
        pdfFile = ReportPdfName(store.dataFolder, title);
    }
    print::Printer* printer = PrinterWithDevice(reportPrinter);
    if (!printer)
        return;
    const int layoutDotsPerInch = PrintLayoutDotsPerInch(printer->DotsPerInch());
    // Set before printing starts, because PaintShowPage takes its measures from printUnit_. It is
    // at least 1, or the text positions would all fall on zero.
    printUnit_ = std::max(PrintWidthUnitOf(layoutDotsPerInch), 1);
    ShowPrintout printout(title, [this](gfx::Canvas& dc) { PaintShowPage(dc); }, pdfFile,
                          layoutDotsPerInch);
    (void)print::PrintAndTell(*printer, printout);
}

void showDlg::PrinterSetup()
{
    RunReportPrinterSetup(host_.Printer());
}

void showDlg::PaintShowPage(gfx::Canvas& dc)
{
    using namespace show_print;
    SHOWREPORT& show = Current();
    const int32_t q = printUnit_;
    const int32_t s = 2 * q;
    // Both helpers cut fractions off: with q at 30, Q(1.6) is 48 and Steps(1.2) is 72.
    const auto Q = [q](double k) { return static_cast<int32_t>(k * q); };
    const auto Steps = [s](double k) { return static_cast<int32_t>(k * s); };
    const gfx::Font title = ShowPageFont("ARIAL", -2 * q, Q(1.3));
    const gfx::Font body = ShowPageFont("ARIAL", -Q(1.6), 0);
    const gfx::Font label = ShowPageFont("ARIAL BOLD", -Q(1.6), 0);
    const gfx::Font small = ShowPageFont("ARIAL", Q(1.6), 0);
    const auto Text = [&](std::string_view text, const gfx::Font& font, int32_t x, int32_t y) {
        daily_report_page::DrawFieldText(dc, q, text, font, x, y, false, 0);
    };

    dc.Save();
    dc.SetBkMode(gfx::BkMode::Transparent);
    dc.SetTextColor(gfx::kBlack);
    dc.SetTextAlign({gfx::HAlign::Center, gfx::VAlign::Top});
    dc.SetFont(title);
    // The title is centred on 40.5 q. Multiplying before halving keeps the half: 1215 for a q of
    // 30. The alignment is reset right after, as the fields are placed by their own x.
    dc.TextOut(81 * q / 2, 8 * q, "SHOW REPORT");
    dc.SetTextAlign({});

    // From here y runs down the page and each block adds to it, so an inserted row moves the texts
    // below it.
    int32_t y = 12 * q;
    Text("COMPANY:", label, s, y);
    Text(FixedText(show.company), body, 12 * q, y);
    y += Steps(1.2);
    Text("WELL:", label, s, y);
    Text(FixedText(show.well), body, 12 * q, y);
    y += Steps(1.3);
    Text(FormatText("SHOW NO.: %d", show.showNumber), body, s, y);
    Text("INTERVAL:", body, 22 * q, y);
    Text(FixedText(show.interval), body, 32 * q, y);
    y += Steps(1.3);
    Text("FORMATION:", small, s, y);
    Text(FixedText(show.formation), small, 13 * q, y);
    y += Steps(1.2);
    Text("LITHOLOGY:", small, s, y);
    Text(FixedText(show.lithology), small, 14 * q, y);
    y += Steps(1.2);
    Text("DESCRIPTION:", small, s, y);
    for (const auto& line : show.description) {
        // The step comes before the text, so the first description line stands below its label and
        // not beside it.
        y += s;
        Text(FixedText(line), small, 14 * q, y);
    }
    const char* ropLabels[3] = {"ROP ABOVE:", "ROP DURING:", "ROP AFTER:"};
    const char* ropTexts[3] = {show.ropAbove, show.ropDuring, show.ropAfter};
    for (std::size_t k = 0; k < 3; ++k) {
        y += Steps(k == 0 ? 1.3 : 1.2);
        Text(ropLabels[k], body, s, y);
        // ropTexts holds bare pointers, so the size of the fields is lost and 30 is given by hand.
        // It must not exceed the size of these fields.
        Text(std::string_view(ropTexts[k], strnlen(ropTexts[k], 30)), body, 14 * q, y);
    }
    y += Steps(2);
    // StoreControls may have put an old total beside newly typed gases, so the totals are computed
    // again before the rows are printed.
    if (!host_.Renderer().hotWireTotal)
        SetComputedTotals(show);
    Text(host_.Renderer().hotWireTotal ? kHotWireGasHeader : kTotalGasHeader, small, s, y);
    const char* gasLabels[3] = {"GAS ABOVE:", "GAS DURING:", "GAS AFTER:"};
    for (std::size_t row = 0; row < 3; ++row) {
        y += Steps(1.2);
        Text(gasLabels[row], body, s, y);
        for (std::size_t column = 0; column < 6; ++column)
            Text(FixedText(show.gasRows[row][column]), small,
                 static_cast<int32_t>(20 + 8 * column) * q, y);
        // IC5 and NC5 carry on the step of 8 q after the six columns at 20 to 60 q, which puts
        // them at 68 and 76.
        Text(FixedText(show.ic5[row]), small, 68 * q, y);
        Text(FixedText(show.nc5[row]), small, 76 * q, y);
    }
    y += Steps(2);
    Text("POR:", small, s, y);
    Text(FixedText(show.porosity), small, 10 * q, y);
    y += Steps(1.2);
    Text("FLU:", small, s, y);
    Text(FixedText(show.fluorescence), small, 10 * q, y);
    y += Steps(1.2);
    Text("CUT:", small, s, y);
    Text(FixedText(show.cut), small, 10 * q, y);
    y += Steps(1.3);
    Text("COMMENTS:", small, s, y);
    for (const auto& comment : show.comments) {
        y += Steps(1.2);
        Text(FixedText(comment), small, s, y);
    }
    // The strip is drawn before Restore, so the state saved at the top comes back only after the
    // whole page is done.
    DrawPictureStrip(dc, current_, true);
    dc.Restore();
}
