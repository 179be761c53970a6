// A printed page of the rate track, the gas track and the lithology column written through the
// PDF backend, checked by an independent PDF reader.
#include <QImage>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <vector>

#include "paint/RendererFixture.h"
#include "wellfile/records/FixedText.h"

namespace {

// Runs a program to its end and returns its exit code, or -1 when it cannot start, crashes or
// takes longer than 60 seconds. A caller that expects 0 therefore fails in each of these cases.
int RunPdfTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000))
        return -1;
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

class PrintedTracksPdf : public RendererTest {};

// Draws twelve rows into a PDF, has qpdf check the file's structure, then renders it to an image
// to see that a lithology colour reached the page.
TEST_F(PrintedTracksPdf, PageOfRateGasAndLithologyIsAValidPdf)
{
    if (QStandardPaths::findExecutable("qpdf").isEmpty())
        GTEST_SKIP() << "qpdf is not installed (scripts/install-deps.sh installs it)";
    OpenWell(3000);
    (void)renderer.SetUpColourTable(1);
    renderer.printWidthUnit = 30;
    renderer.MakePrintPens(0);
    renderer.SetPrintLayout(0, 20, 0);
    printInColour = true;
    // While this object lives the renderer draws from a printing request. That request is the
    // printer's own, so the loop below advances its printRow and not the fixture's.
    PrinterTarget printer(*this);
    renderer.printRowHeight = 40;
    renderer.printLabelFont = renderer.labelFont;

    constexpr int32_t kRows = 12;
    // The rows use records 1 to 12, which leaves a neighbour before the first and after the last
    // within the vector.
    std::vector<RECORD> records(kRows + 2);
    const char* lithologies[] = {"100sh", "60ss,40sh", "100ls", "50d,50ss", "100bl", "100co"};
    for (std::size_t i = 0; i < records.size(); ++i) {
        RECORD& r = records[i];
        r.depth = 1000 + 2 * static_cast<int32_t>(i);
        r.drillRateShallowFoot = 1.0f + static_cast<float>(i % 4);
        r.drillRateDeepFoot = 2.0f;
        r.drillRateTwoFoot = 1.5f + static_cast<float>(i % 3);
        r.rateScaleCode = 1;
        r.gasScaleCode = 3;
        r.totalGas = 20.0f + 5.0f * static_cast<float>(i);
        // One value below zero, between 20 and 22 in the records beside it, puts a negative
        // reading into the printed gas track.
        r.c1 = i == 6 ? -40.0f : 15.0f + static_cast<float>(i);
        r.c2 = 5;
        SetFixedText(r.lithology, lithologies[i % std::size(lithologies)]);
    }

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pdf = dir.filePath("tracks.pdf");
    {
        // The writer and the canvas live in a block of their own. Leaving it destroys the canvas
        // first and then the writer, so the file is complete before qpdf opens it.
        QPdfWriter writer(pdf);
        writer.setResolution(300);
        // Without margins a drawing position converts to an image position by the resolution
        // alone.
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        gfx::Canvas dc(writer);
        ASSERT_TRUE(dc.IsOpen());
        constexpr int32_t kTop = 300;
        const RECORD* first = &records[1];
        EXPECT_EQ(renderer.DrawRateCurve(dc, first, kRows, renderer.printRowHeight, kTop, 0), 1);
        for (int32_t row = 0; row < kRows; ++row, ++printer.request.printRow) {
            const int32_t y = kTop + row * renderer.printRowHeight;
            EXPECT_EQ(renderer.DrawGasTrackRowPrint(dc, first + row, renderer.printRowHeight, 0, y), 1);
            renderer.PaintLithologyRow(dc, first[row], renderer.printRowHeight, y, false, false);
        }
    }
    EXPECT_EQ(RunPdfTool("qpdf", {"--check", pdf}), 0);

    // The structure check has already passed here, so a missing renderer ends the test without
    // skipping it.
    if (QStandardPaths::findExecutable("pdftoppm").isEmpty())
        return;
    ASSERT_EQ(RunPdfTool("pdftoppm", {"-png", "-r", "30", "-singlefile", pdf,
                                      dir.filePath("page")}),
              0);
    const gfx::Bitmap page(QImage(dir.filePath("page.png")));
    ASSERT_FALSE(page.IsNull());
    // The sandstone of the second row fills in yellow on a colour print (a tenth of the scale).
    bool yellow = false;
    // Rendering at 30 dots per inch shrinks the 300 of the drawing tenfold. The rows run from y
    // 300 to 780, thus 30 to 78 in the image, and the scan stops at the first yellow pixel.
    for (int32_t y = 30; y < 80 && !yellow; ++y)
        for (int32_t x = 0; x < page.Width() && !yellow; ++x)
            yellow = page.Pixel(x, y) == gfx::Rgb(255, 255, 0);
    EXPECT_TRUE(yellow);
}

} // namespace
