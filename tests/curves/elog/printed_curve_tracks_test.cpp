// The gamma on paper: a page printed through the PDF backend at 300 dpi, checked by qpdf and read
// back with pdftoppm and pdftotext.
#include <gtest/gtest.h>

#include <QImage>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "ElogTrackFixture.h"
#include "support/painting/TargetDrawing.h"
#include "platform/print/Printer.h"
#include "platform/print/Printout.h"
#include "reports/PdfTools.h"

namespace printed_curve_tracks_test {
namespace {

using namespace elog_track_colours;

constexpr int32_t kPrintRow = 30;
constexpr int32_t kPageY0 = 300;
constexpr int32_t kPageTop = 1100;
constexpr int32_t kPageRows = 80;

// One log page: the curve tracks from the page's top depth, with the headings below them.
class CurvePage final : public print::Printout {
public:
    CurvePage(Curves& curves, const paint::PageRequest& request)
        : print::Printout("DREVANO"), curves_(curves), request_(request)
    {
    }
    bool HasPage(int page) const override { return page == 1; }
    void PrintPage(int, gfx::Canvas& dc) override
    {
        drawn = curves_.DrawTracks(dc, request_, 2 * kPageRows, kPageTop, -1, kPrintRow, kPageY0,
                                   1, 0);
    }
    int drawn = -1;

private:
    Curves& curves_;
    const paint::PageRequest& request_;
};

bool Near(gfx::Color a, gfx::Color b)
{
    for (int shift = 0; shift <= 16; shift += 8) {
        const int ca = static_cast<int>((a >> shift) & 0xFF);
        const int cb = static_cast<int>((b >> shift) & 0xFF);
        if (std::abs(ca - cb) > 12)
            return false;
    }
    return true;
}

class PrintedCurveTracks : public ElogTrackTest {
protected:
    void TearDown() override { print::RedirectPrintersToPdf(std::nullopt); }

    std::string Pdf() const { return data.File("curves.pdf"); }

    // Columns of row y whose colour is the gamma's.
    std::vector<int32_t> GammaColumns(const gfx::Bitmap& png, int32_t y) const
    {
        std::vector<int32_t> xs;
        for (int32_t x = 0; x < png.Width(); ++x)
            if (Near(png.Pixel(x, y), kGamma))
                xs.push_back(x);
        return xs;
    }
};

TEST_F(PrintedCurveTracks, TheGammaComesInFromTheFootAboveThePageAndRunsToItsLastRow)
{
    if (!pdf_tools::Installed() || QStandardPaths::findExecutable("pdftoppm").isEmpty())
        GTEST_SKIP() << "poppler-utils and qpdf are not installed";
    // 150 API at the foot above the page, 75 API from the page's top down.
    Load(Records([](int32_t d, auto& v) { v[1] = d == kPageTop - 1 ? 150.0f : 75.0f; }), {1});
    window.printWidthUnit = 30;
    window.MakePrintPens(0);
    window.SetPrintLayout(0, static_cast<float>(window.printWidthUnit), 0);
    window.printInColour = true;
    const PrinterDrawing drawing(window);
    window.printRowHeight = kPrintRow;
    window.printLabelFont = gfx::Font{"Arial", -24, 0, 0, 400};
    Curves().SetupPens(kPrintRow, 1);
    ASSERT_GT(window.printRateUnitWidth, 0);

    print::RedirectPrintersToPdf(print::PdfTarget{Pdf(), 300});
    CurvePage page(Curves(), drawing.request);
    print::Printer printer;
    ASSERT_TRUE(printer.Print(page));
    EXPECT_EQ(page.drawn, 1);
    ASSERT_EQ(pdf_tools::Run("qpdf", {"--check", QString::fromStdString(Pdf())}), 0);

    const QString prefix = QString::fromStdString(data.File("page"));
    ASSERT_EQ(pdf_tools::Run("pdftoppm", {"-png", "-r", "300", "-aa", "no", "-aaVector", "no",
                                          "-singlefile", QString::fromStdString(Pdf()), prefix}),
              0);
    const gfx::Bitmap png(QImage(prefix + ".png"));
    ASSERT_FALSE(png.IsNull());

    // 75 API on the printer's scale: 25 of its rate blocks make 150 API.
    const int32_t left = window.printRateTrackX;
    const auto x75 = static_cast<int32_t>(left + std::lround(75.0 * 25 * window.printRateUnitWidth / 150));
    const int32_t x150 = left + 25 * window.printRateUnitWidth;
    const auto yOf = [](int32_t depth) { return kPageY0 + (depth - kPageTop) * kPrintRow / 2; };
    for (const int32_t depth : {1110, 1150, 1190, 1250}) {
        const std::vector<int32_t> xs = GammaColumns(png, yOf(depth) + 3);
        ASSERT_FALSE(xs.empty()) << depth;
        EXPECT_GE(xs.front(), x75 - 2) << depth;
        EXPECT_LE(xs.back(), x75 + 1) << depth;
    }
    // Below the screen's log area too: paper has no window bottom.
    EXPECT_GT(yOf(1190), window.logRect.bottom);
    // The segment from the foot above the page slants in over the last half row above it.
    bool slant = false;
    for (int32_t y = kPageY0 - kPrintRow / 2 + 2; y < kPageY0 - 1; ++y)
        for (const int32_t x : GammaColumns(png, y))
            slant = slant || (x > x75 + 4 && x < x150 - 4);
    EXPECT_TRUE(slant);

    // The headings below the page's rows name the gamma's full scale.
    const std::string text = pdf_tools::PageText(Pdf(), 1);
    EXPECT_NE(text.find("GAMMA API"), std::string::npos) << text;
    EXPECT_NE(text.find("150"), std::string::npos) << text;
}

} // namespace
} // namespace printed_curve_tracks_test
