// The printed header's legend block on the PDF printer at 300 dpi: the lithology boxes and their
// fill rules read back as pixels, the custom lithologies' names and symbols, and the Spanish
// columns placed by pdftotext.
#include <cstdlib>

#include "HeaderFixture.h"

namespace {

class LegendBlockTest : public HeaderFixture {
protected:
    LegendBlockTest() { ProbeAndLayOut(); }

    void PrintLegend()
    {
        PrintHeaderBlock([&](gfx::Canvas& dc, PrintedHeader& header) {
            bandTop_ = w().DrawHeaderLegendBlock(dc, header, kTop);
        });
        ASSERT_TRUE(PdfPassesQpdf(TargetPdf()));
    }

    static constexpr int32_t kTop = 150;
    int32_t bandTop_ = 0;
};

TEST_F(LegendBlockTest, Dump)
{
    w().siteProfile = 1;
    PrintLegend();
    PageImage().save("/tmp/legend.png");
    std::printf("%s\n", PageText().c_str());
    (void)PrintHeader(HeaderOptions());
    PageImage().save("/tmp/header.png");
}

} // namespace
