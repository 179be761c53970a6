// The horizontal view printed through the log printer onto a PDF device and read back at the
// device's resolution by cairo: its lines arrive as the view drew them, with no grey or
// off-colour pixels of lossy compression or smoothing between them, at every resolution a queue
// prints at.
#include <QImage>
#include <QRect>

#include <algorithm>
#include <array>
#include <memory>
#include <set>
#include <string>

#include "horizontal/HorizontalViewFixture.h"
#include "platform/print/Printer.h"
#include "print/LogPrintout.h"
#include "print/PRINTOPTIONS.h"
#include "support/hosts/print/ScriptedAbortDialog.h"
#include "support/readback/PdfTools.h"

namespace {

class HorizontalPrintedLines : public HorizontalViewTest {
protected:
    ~HorizontalPrintedLines() override { print::RedirectPrintersToPdf(std::nullopt); }

    // The view from one depth to another printed at the resolution, as the print command
    // prints it.
    std::string PrintView(int dotsPerInch, int32_t from, int32_t to)
    {
        const std::string pdf = temp_.File("view-" + std::to_string(dotsPerInch) + ".pdf");
        // A small sheet: the test reads an inch of it, and at 2400 dpi a Letter page of
        // picture takes long to write.
        print::RedirectPrintersToPdf(print::PdfTarget{pdf, dotsPerInch, {216, 216}, "Office Laser"});
        LogWindow& w = *window;
        w.printer = std::make_unique<print::Printer>();
        w.ProbePrinter();
        w.printHorizontalView = true;
        PRINTOPTIONS options{};
        options.startDepth = from;
        options.endDepth = to;
        LogPrintout printout("DREVANO", w, w.PrintRequest());
        printout.options = &options;
        EXPECT_TRUE(w.printer->Print(printout));
        w.printHorizontalView = false;
        return pdf;
    }

    // An inch of the first page from an inch in, in grey, as cairo renders it: a picture placed
    // on the device's pixels comes back pixel for pixel.
    static QImage PageInch(const std::string& pdf, int dotsPerInch)
    {
        const std::string inch = std::to_string(dotsPerInch);
        const std::string stem = pdf + "-inch";
        const PdfToolRun run = RunPdfTool(
            "pdftocairo", {"-r", inch, "-f", "1", "-l", "1", "-x", inch, "-y", inch, "-W", inch,
                           "-H", inch, "-gray", "-singlefile", "-png", pdf, stem});
        if (run.exitCode != 0)
            return {};
        return QImage(QString::fromStdString(stem + ".png"));
    }

    print::ScriptedAbortDialog abortDialog_;
};

TEST_F(HorizontalPrintedLines, TheViewPrintsItsLinesSharpAtEveryResolution)
{
    HorzDlg* view = OpenView();
    ASSERT_NE(view, nullptr);
    // The colours the view draws its first few hundred feet in: a print placed pixel for pixel
    // brings no other, where smoothing or lossy compression bring greys of their own.
    constexpr int32_t kPrintedFeet = 600;
    const gfx::Bitmap whole = WholeView(*view);
    const int32_t printedRight =
        std::min(whole.Width(), view->leftMargin + kPrintedFeet * view->scale);
    std::set<gfx::Color> viewColours;
    for (int32_t y = 0; y < whole.Height(); ++y)
        for (int32_t x = 0; x < printedRight; ++x)
            viewColours.insert(whole.Pixel(x, y));
    for (const int dotsPerInch : {300, 600, 1200, 2400}) {
        SCOPED_TRACE(std::to_string(dotsPerInch) + " dpi");
        const std::string pdf =
            PrintView(dotsPerInch, view->firstMd, view->firstMd + kPrintedFeet);
        ASSERT_GE(PdfPageCount(pdf), 1);
        const QImage part = PageInch(pdf, dotsPerInch);
        ASSERT_FALSE(part.isNull());
        const QImage grey = part.convertToFormat(QImage::Format_Grayscale8);
        std::array<int, 256> counts{};
        for (int y = 0; y < grey.height(); ++y)
            for (int x = 0; x < grey.width(); ++x)
                ++counts[grey.constScanLine(y)[x]];
        const auto greys = static_cast<std::size_t>(
            std::count_if(counts.begin(), counts.end(), [](int n) { return n > 0; }));
        EXPECT_GT(counts[255], 0) << "the paper";
        EXPECT_GT(greys, 2u) << "the view's lines";
        EXPECT_LE(greys, viewColours.size()) << "soft pixels between the lines";
    }
}

} // namespace
