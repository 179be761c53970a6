// The gamma's scale heading in the printed rate track, read back from a PDF page by pdftotext:
// the full scale it names is the one the curve is drawn to.
#include <QPdfWriter>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "curves/elog/Curves.h"
#include "support/painting/PaintFixture.h"
#include "paint/tracks/RateTrackSpan.h"
#include "reports/PdfTools.h"
#include "support/painting/TargetDrawing.h"

namespace printed_gamma_heading_test {
namespace {

struct HeadingCase {
    int32_t index;
    const char* fullScale;
};

class PrintedGammaHeading : public PaintTest {};

TEST_F(PrintedGammaHeading, NamesTheFullScaleOfTheGammaScaleIndex)
{
    if (!pdf_tools::Installed())
        GTEST_SKIP() << "poppler-utils and qpdf are not installed";
    OpenWell(3000);
    window.printWidthUnit = 30;
    window.SetPrintLayout(0, static_cast<float>(window.printWidthUnit), 0);
    const PrinterDrawing printer(window);
    window.printLabelFont = gfx::Font{"Arial", -30, 0, 0, 400};
    window.curves.Hold(std::make_shared<Curves>(window, window.PageGeometry()));
    // A setting of 10 has no scale of its own: it reads as the last one.
    const std::vector<HeadingCase> cases = {{4, "150"}, {1, "25"}, {9, "1500"}, {10, "1500"}};
    const std::string pdf = data.File("gamma-heading.pdf");
    {
        QPdfWriter writer(QString::fromStdString(pdf));
        writer.setResolution(300);
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        gfx::Canvas dc(writer);
        ASSERT_TRUE(dc.IsOpen());
        for (std::size_t i = 0; i < cases.size(); ++i) {
            if (i > 0)
                writer.newPage();
            window.curves->gammaScaleIndex = cases[i].index;
            window.DrawPrintedGammaHeading(dc, RateTrackOf(window), 300, "GAMMA API");
        }
    }
    for (std::size_t i = 0; i < cases.size(); ++i) {
        std::istringstream words(pdf_tools::PageText(pdf, static_cast<int>(i) + 1));
        std::vector<std::string> numbers;
        for (std::string word; words >> word;)
            if (word.find_first_not_of("0123456789") == std::string::npos)
                numbers.push_back(word);
        EXPECT_EQ(numbers, (std::vector<std::string>{"0", cases[i].fullScale}))
            << "index " << cases[i].index;
    }
}

} // namespace
} // namespace printed_gamma_heading_test
