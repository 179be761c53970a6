// The printed log's lines stay on the sheet at a resolution that lays the log out to the paper's
// edge: read back from the PDF at the printer's own resolution, a strip at the sheet's right.
#include <QImage>

#include <optional>
#include <string>

#include "PrintFixture.h"

namespace {

constexpr int kFineDotsPerInch = 2400;
constexpr int32_t kSheetWidth = 8 * kFineDotsPerInch + kFineDotsPerInch / 2;

class PrintedPageEdges : public PrintFixture {
protected:
    PrintedPageEdges()
    {
        Redirect({TargetPdf(), kFineDotsPerInch, kLetter, "PDF"});
        OpenLog();
    }

    // The right-most column of the strip [top, top + height) of page 1, over the sheet's right
    // inch, that is dark all the way down; none when no line runs through it.
    static std::optional<int32_t> RightMostLine(const std::string& pdf, int32_t top, int32_t height)
    {
        constexpr int32_t kLeft = kSheetWidth - kFineDotsPerInch;
        const std::string stem = pdf + "-strip";
        const PdfToolRun run = RunPdfTool(
            "pdftoppm", {"-r", std::to_string(kFineDotsPerInch), "-aa", "no", "-aaVector", "no", "-f",
                         "1", "-l", "1", "-x", std::to_string(kLeft), "-y", std::to_string(top),
                         "-W", std::to_string(kFineDotsPerInch), "-H", std::to_string(height), "-png",
                         "-singlefile", pdf, stem});
        const QImage strip(QString::fromStdString(stem + ".png"));
        if (run.exitCode != 0 || strip.isNull())
            return std::nullopt;
        for (int x = strip.width() - 1; x >= 0; --x) {
            int dark = 0;
            for (int y = 0; y < strip.height(); ++y)
                dark += qGray(strip.pixel(x, y)) < 128 ? 1 : 0;
            if (dark == strip.height())
                return kLeft + x;
        }
        return std::nullopt;
    }
};

TEST_F(PrintedPageEdges, TheRowsRightBorderStaysOnTheSheetUnderTheHeadersFrame)
{
    for (const int mode : {1, 3}) {
        SCOPED_TRACE(mode);
        PRINTOPTIONS options = Options(1200, 2400, mode, true);
        const auto printout = PrintLogRange(options, 1200, 2400);
        LogWindow& w = *window_;
        ASSERT_TRUE(w.pdfPrinter);
        // The log, laid out at 1200 dpi and printed twice as fine, fills the sheet: a border more
        // than half a unit right of it would pass the edge.
        const auto onDevice = [](double laidOut) { return OnDevice(laidOut, kFineDotsPerInch); };
        const int32_t halfUnit = onDevice(w.printWidthUnit / 2);
        ASSERT_GT(onDevice(w.printLogWidth) + halfUnit, kSheetWidth - halfUnit);

        const std::string pdf = printout->PdfFile();
        const std::optional<int32_t> frame = RightMostLine(pdf, onDevice(2 * w.printRowHeight), 400);
        const std::optional<int32_t> rows = RightMostLine(pdf, 10 * kFineDotsPerInch, 400);
        ASSERT_TRUE(frame.has_value()) << "the header's frame";
        ASSERT_TRUE(rows.has_value()) << "the border of the rows is on the sheet";
        EXPECT_GE(*rows, onDevice(w.printLogWidth));
        EXPECT_LT(*rows, kSheetWidth);
        EXPECT_NEAR(*rows, *frame, onDevice(w.printWidthUnit / 10))
            << "the border runs on from the frame";
    }
}

} // namespace
