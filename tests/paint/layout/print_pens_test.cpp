// The printer pen set: the width classes at a print width unit, what a styled item gets, and
// the slots in colour and in black.
#include <array>

#include "paint/PaintFixture.h"
#include "support/TargetDrawing.h"

namespace {

constexpr gfx::Color kRatesPenColour = gfx::Rgb(0, 160, 0);
constexpr gfx::Color kGammaColour = gfx::Rgb(200, 0, 0);
constexpr gfx::Color kHeavyGridColour = gfx::Rgb(0, 0, 90);

class PrintPensTest : public PaintTest {
protected:
    void SetUp() override
    {
        OpenWell(1000);
        window.printWidthUnit = 60;
        // Items 0 to 4 of width classes 0 to 4, all solid.
        for (int i = 0; i < 5; ++i)
            window.colourTable[i] = COLORITEM{gfx::Rgb(10, 20, 30), i, 0};
        window.colourTable[colour_item::kRates] = COLORITEM{kRatesPenColour, 1, 0};
        window.colourTable[colour_item::kGamma] = COLORITEM{kGammaColour, 1, 0};
        window.colourTable[colour_item::kHeavyGrid] = COLORITEM{kHeavyGridColour, 1, 0};
    }

    // The pen set made as a print run makes it, in the colour the print set-up chose.
    void MakePens()
    {
        const PrinterDrawing printer(window);
        window.MakePrintPens(0);
    }

    std::array<int32_t, 5> ClassWidths() const
    {
        std::array<int32_t, 5> widths{};
        for (std::size_t i = 0; i < widths.size(); ++i)
            widths[i] = window.printItemWidths[i];
        return widths;
    }
};

TEST_F(PrintPensTest, WidthClassesFollowThePrintWidthUnit)
{
    MakePens();
    EXPECT_EQ(ClassWidths(), (std::array<int32_t, 5>{1, 2, 7, 11, 5}));
    EXPECT_EQ(window.printPens[3].width, 11);
    // A PDF printer draws the thin classes thicker.
    window.pdfPrinter = true;
    MakePens();
    EXPECT_EQ(ClassWidths(), (std::array<int32_t, 5>{1, 3, 10, 10, 5}));
    window.printWidthUnit = 30;
    window.pdfPrinter = false;
    MakePens();
    EXPECT_EQ(ClassWidths(), (std::array<int32_t, 5>{1, 2, 4, 6, 3}));
}

TEST_F(PrintPensTest, AStyledItemIsAlwaysOnePixelWide)
{
    window.colourTable[3].style = static_cast<int32_t>(gfx::PenStyle::Dot);
    MakePens();
    EXPECT_EQ(window.printItemWidths[3], 1);
    EXPECT_EQ(window.printPens[3], (gfx::Pen{gfx::PenStyle::Dot, 1, gfx::kBlack}));
}

TEST_F(PrintPensTest, ColourPrintsTakeTheItemsColours)
{
    window.printInColour = true;
    MakePens();
    EXPECT_EQ(window.printPens[LogPainter::kPrintRatePen],
              (gfx::Pen{gfx::PenStyle::Solid, 2, kRatesPenColour}));
    EXPECT_EQ(window.printPens[8], (gfx::Pen{gfx::PenStyle::Solid, 2, kGammaColour}));
    EXPECT_EQ(window.printPens[LogPainter::kPrintGridPen].color, gfx::Rgb(128, 128, 128));
    EXPECT_EQ(window.printPens[LogPainter::kPrintHeavyGridPen],
              (gfx::Pen{gfx::PenStyle::Solid, 5, kHeavyGridColour}));
    EXPECT_EQ(window.printPens[16], (gfx::Pen{gfx::PenStyle::Solid, 45, gfx::Rgb(0, 0, 255)}));
    EXPECT_EQ(window.printPens[21].width, 7);
}

TEST_F(PrintPensTest, BlackPrintsKeepTheWidths)
{
    window.printInColour = false;
    MakePens();
    EXPECT_EQ(window.printPens[LogPainter::kPrintRatePen],
              (gfx::Pen{gfx::PenStyle::Solid, 2, gfx::kBlack}));
    EXPECT_EQ(window.printPens[LogPainter::kPrintHeavyGridPen],
              (gfx::Pen{gfx::PenStyle::Solid, 6, gfx::kBlack}));
    EXPECT_EQ(window.printPens[16], (gfx::Pen{gfx::PenStyle::Solid, 40, gfx::kBlack}));
}

TEST_F(PrintPensTest, ProfileVariantsOfTheGridPens)
{
    window.printInColour = true;
    window.siteProfile = 23;
    MakePens();
    EXPECT_EQ(window.printPens[LogPainter::kPrintHeavyGridPen],
              (gfx::Pen{gfx::PenStyle::Solid, 8, gfx::Rgb(140, 140, 140)}));
    window.siteProfile = 47;
    MakePens();
    EXPECT_EQ(window.printPens[LogPainter::kPrintGridPen].color, gfx::kBlack);
}

TEST_F(PrintPensTest, ReleasingEmptiesTheSet)
{
    window.printInColour = true;
    MakePens();
    window.MakePrintPens(1);
    for (const gfx::Pen& pen : window.printPens)
        EXPECT_EQ(pen, gfx::Pen{});
}

} // namespace
