// The show printed from its dialog into a real 300-dpi PDF and read back with qpdf, pdfinfo,
// pdftotext and pdftoppm: one page named for the well, the show and its top, the page's words,
// and the cuttings pictures of the interval at its foot; the same strip on the screen's band.
#include "app/reports/ReportFilesFixture.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <cstdlib>
#include <functional>
#include <vector>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "platform/print/Printer.h"
#include "reports/PdfTools.h"
#include "reports/show/showDlg.h"
#include "support/hosts/ui/ScriptedMessageHost.h"
#include "support/readback/PdfTools.h"
#include "support/hosts/ui/ScriptedDialogHost.h"
#include "wellfile/records/FormatText.h"

namespace show_page_test {
namespace {

using S = showDlg;
constexpr int kShowDotsPerInch = 300;
// A tenth of an inch, 30 dots at 300 dpi; the printed layout below is measured in it.
constexpr int32_t kShowQ = kShowDotsPerInch / 10;
// The colours of the five pictures from 7452 to 7460 ft, shallowest first.
const QColor kPictureColours[5] = {Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::magenta};

// JPEG and the rendering of the page shift colours a little, so each channel may be off by up to
// 39. The five picture colours differ from one another by 255 in at least one channel, so this
// cannot confuse them.
bool Near(QRgb pixel, const QColor& colour)
{
    return std::abs(qRed(pixel) - colour.red()) < 40 &&
           std::abs(qGreen(pixel) - colour.green()) < 40 &&
           std::abs(qBlue(pixel) - colour.blue()) < 40;
}

bool NearColour(gfx::Color pixel, const QColor& colour)
{
    return Near(qRgb(gfx::RedOf(pixel), gfx::GreenOf(pixel), gfx::BlueOf(pixel)), colour);
}

// Sets up a well W with three shows, of which only the third, 7450 to 7460 ft, has pictures in its
// interval. Printing goes to PDF for the life of the fixture.
class ShowPageTest : public ReportFilesTest {
protected:
    ShowPageTest()
    {
        window.BeginWellFileName(temp.File("well/W.dvw"));
        window.startDepth = 2;
        window.currentDepth = 9000;
        window.wellFileOpen = true;
        EXPECT_EQ(window.CreateDepthFile(window.dvwPath, 9000), 1);
        std::vector<SHOWREPORT> shows(3);
        const int32_t tops[3] = {6000, 7000, 7450};
        // Show numbers count from 1 and the array from 0, so show 3 is shows[2], the one given the
        // words looked for on the page.
        for (std::size_t i = 0; i < shows.size(); ++i) {
            shows[i].showNumber = static_cast<int16_t>(i + 1);
            SetFixedText(shows[i].interval, FormatText(" %5d to %5d", tops[i], tops[i] + 10));
        }
        SetFixedText(shows[2].formation, "MORROW");
        SetFixedText(shows[2].comments[2], "LASTLINE");
        temp.WriteRecords<SHOWREPORT>("well/W.sho", shows);
        (void)sys::CreateFolders(temp.File("data/bitmaps/W"));
        for (int k = 0; k < 5; ++k) {
            QImage picture(8, 8, QImage::Format_RGB32);
            picture.fill(kPictureColours[k]);
            EXPECT_TRUE(picture.save(QString::fromStdString(temp.File(
                                         FormatText("data/bitmaps/W/W@%d.jpg", 7452 + 2 * k))),
                                     "JPG", 100));
        }
        // Runs after the files are saved, since it is what makes the window know them.
        EXPECT_EQ(window.ListPictures(), 1);
        print::RedirectPrintersToPdf(
            print::PdfTarget{temp.File("redirected.pdf"), kShowDotsPerInch});
    }
    // The redirection is set through a free function and not held by the fixture, so it has to be
    // lifted here or it would carry over into later tests.
    ~ShowPageTest() override { print::RedirectPrintersToPdf(std::nullopt); }

    // Prints show `number` (from 1); the PDF's path.
    std::string Print(int32_t number, const std::function<void(S&)>& also = {})
    {
        // The extra steps run before Print, so that they can affect the page. The step may refer
        // to the arguments because OpenShowDialog runs it before this function returns.
        dialogs.Script([&](ui::Dialog& d) {
            if (also)
                also(dynamic_cast<S&>(d));
            d.Press(S::kPrintButton);
            d.Press(S::kCloseButton);
        });
        window.reports.OpenShowDialog(number);
        return window.printer->WrittenPdf();
    }
    ui::ScriptedDialogHost dialogs;
};

TEST_F(ShowPageTest, TheThirdShowPrintsOneNamedPageWithFourPicturesShallowestFirst)
{
    if (!pdf_tools::Installed())
        GTEST_SKIP() << "poppler-utils and qpdf are not installed";
    // Has to exist before Print, which reports the written file in a message box.
    ui::ScriptedMessageHost boxes;
    const std::string pdf = Print(3);
    EXPECT_EQ(pdf, window.dataFolder + "sendfile/W-SHOW_No3@7450.pdf");
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "Printed to\n" + pdf);
    ASSERT_TRUE(PdfPassesQpdf(pdf));
    EXPECT_EQ(PdfPageCount(pdf), 1);
    EXPECT_NE(RunPdfTool("pdfinfo", {pdf}).output.find("Title:           W-SHOW_No3@7450\n"),
              std::string::npos);
    const std::string text = PdfPageText(pdf, 1);
    for (const char* word : {"SHOW REPORT", "MORROW", "LASTLINE", "7452", "7454", "7456"})
        EXPECT_NE(text.find(word), std::string::npos) << word;
    // The interval's own text accounts for one "7460"; a second would be the depth label of the
    // fifth picture.
    const std::size_t interval = text.find("7460");
    ASSERT_NE(interval, std::string::npos) << "the interval's bottom";
    EXPECT_EQ(text.find("7460", interval + 1), std::string::npos)
        << "a fifth picture is never drawn";

    const QImage page = PdfPageImage(pdf, 1, kShowDotsPerInch);
    ASSERT_FALSE(page.isNull());
    // The middle of the strip: it starts at 74 * 30 = 2220 and a picture is 750 pixels high, which
    // gives 2595.
    const int32_t y = 74 * kShowQ + 25 * kShowQ / 2;
    // A picture's width of 750 pixels and a gap of 60, so the left edges are at 20, 830, 1640 and
    // 2450.
    const int32_t step = 25 * kShowQ + 2 * kShowQ;
    for (int k = 0; k < 3; ++k) {
        const int32_t x = 20 + k * step + 25 * kShowQ / 2;
        EXPECT_TRUE(Near(page.pixel(x, y), kPictureColours[k])) << "picture " << k;
    }
    // The fourth starts at the page's right edge.
    EXPECT_TRUE(Near(page.pixel(20 + 3 * step + 10, y), kPictureColours[3]));
}

TEST_F(ShowPageTest, AShowWithoutPicturesPrintsNoStrip)
{
    if (!pdf_tools::Installed())
        GTEST_SKIP() << "poppler-utils and qpdf are not installed";
    const std::string pdf = Print(1);
    EXPECT_EQ(pdf, window.dataFolder + "sendfile/W-SHOW_No1@6000.pdf");
    EXPECT_EQ(PdfPageCount(pdf), 1);
    const QImage page = PdfPageImage(pdf, 1, kShowDotsPerInch);
    ASSERT_FALSE(page.isNull());
    // Covers the strip's area from just above its top to its foot at 2970. A stride of 7 pixels
    // saves time and cannot step over a picture 750 pixels wide.
    for (int32_t y = 72 * kShowQ; y < 99 * kShowQ; y += 7)
        for (int32_t x = 0; x < std::min(page.width(), 90 * kShowQ); x += 7)
            ASSERT_EQ(page.pixel(x, y), qRgb(255, 255, 255)) << x << "," << y;
}

TEST_F(ShowPageTest, TheScreenStripFillsItsGreyBandWithThePicturesOfTheShowOnShow)
{
    // The gap between pictures on the screen is one row height, so this 10 gives the step of 260
    // used below.
    window.rowHeight = 10;
    gfx::Bitmap withPictures(900, 700, gfx::kWhite);
    gfx::Bitmap withoutPictures(900, 700, gfx::kWhite);
    dialogs.Script([&](ui::Dialog& d) {
        auto& s = dynamic_cast<S&>(d);
        gfx::Canvas first(withPictures);
        // The strip takes an index from 0, while OpenShowDialog takes a number from 1: index 2 is
        // the show that the dialog is open on, and index 0 is the one without pictures.
        s.DrawPictureStrip(first, 2, false);
        gfx::Canvas second(withoutPictures);
        s.DrawPictureStrip(second, 0, false);
        d.Press(S::kCloseButton);
    });
    window.reports.OpenShowDialog(3);
    const gfx::Color grey = gfx::Rgb(192, 192, 192);
    // The band starts at row 350 of the 700, so row 349 is still white.
    EXPECT_EQ(withPictures.Pixel(5, 700 - 350), grey);
    EXPECT_EQ(withPictures.Pixel(5, 700 - 351), gfx::kWhite) << "the band is 350 pixels";
    // 250-pixel pictures 320 pixels above the foot, a row height apart.
    const int32_t y = 700 - 320 + 125;
    for (int k = 0; k < 3; ++k)
        EXPECT_TRUE(NearColour(withPictures.Pixel(20 + 260 * k + 125, y), kPictureColours[k])) << k;
    // The middle of where the first picture would stand: without pictures the grey band is still
    // painted.
    EXPECT_EQ(withoutPictures.Pixel(145, y), grey);
}

} // namespace
} // namespace show_page_test
