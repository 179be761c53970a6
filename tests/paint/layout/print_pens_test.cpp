// The printer pen set: the width classes at a print width unit, what a styled item gets, and
// the slots in colour and in black.
#include <array>

#include "paint/RendererFixture.h"

namespace {

// The three colours differ from each other and from the grey and blue expected of other pens, so a
// pen that took the wrong item's colour shows up.
constexpr gfx::Color kRatesPenColour = gfx::Rgb(0, 160, 0);
constexpr gfx::Color kGammaColour = gfx::Rgb(200, 0, 0);
constexpr gfx::Color kHeavyGridColour = gfx::Rgb(0, 0, 90);

class PrintPensTest : public RendererTest {
protected:
    void SetUp() override
    {
        OpenWell(1000);
        renderer.printWidthUnit = 60;
        // Items 0 to 4 of width classes 0 to 4, all solid.
        for (int i = 0; i < 5; ++i)
            renderer.colourTable[i] = COLORITEM{gfx::Rgb(10, 20, 30), i, 0};
        // These items are in width class 1, so a pen that follows its item is 2 pixels wide at
        // unit 60.
        renderer.colourTable[colour_item::kRates] = COLORITEM{kRatesPenColour, 1, 0};
        renderer.colourTable[colour_item::kGamma] = COLORITEM{kGammaColour, 1, 0};
        renderer.colourTable[colour_item::kHeavyGrid] = COLORITEM{kHeavyGridColour, 1, 0};
    }

    // The pen set made as a print run makes it, in the colour the print set-up chose.
    void MakePens()
    {
        // The printer target has to stand while the pens are made. Argument 0 makes the set, and
        // argument 1 releases it.
        const PrinterTarget printer(*this);
        renderer.MakePrintPens(0);
    }

    std::array<int32_t, 5> ClassWidths() const
    {
        std::array<int32_t, 5> widths{};
        for (std::size_t i = 0; i < widths.size(); ++i)
            widths[i] = renderer.printItemWidths[i];
        return widths;
    }
};

TEST_F(PrintPensTest, WidthClassesFollowThePrintWidthUnit)
{
    MakePens();
    // The widths do not rise with the class number: class 4 is thinner than classes 2 and 3.
    EXPECT_EQ(ClassWidths(), (std::array<int32_t, 5>{1, 2, 7, 11, 5}));
    EXPECT_EQ(renderer.printPens[3].width, 11);
    // A PDF printer draws the thin classes thicker.
    renderer.pdfPrinter = true;
    MakePens();
    // Classes 1 and 2 grow from 2 to 3 and from 7 to 10, while class 3 drops from 11 to 10.
    EXPECT_EQ(ClassWidths(), (std::array<int32_t, 5>{1, 3, 10, 10, 5}));
    renderer.printWidthUnit = 30;
    renderer.pdfPrinter = false;
    MakePens();
    EXPECT_EQ(ClassWidths(), (std::array<int32_t, 5>{1, 2, 4, 6, 3}));
}

TEST_F(PrintPensTest, AStyledItemIsAlwaysOnePixelWide)
{
    // Item 3 is in class 3 and would be 11 wide if solid; any style other than solid overrides the
    // class.
    renderer.colourTable[3].style = static_cast<int32_t>(gfx::PenStyle::Dot);
    MakePens();
    EXPECT_EQ(renderer.printItemWidths[3], 1);
    EXPECT_EQ(renderer.printPens[3], (gfx::Pen{gfx::PenStyle::Dot, 1, gfx::kBlack}));
}

TEST_F(PrintPensTest, ColourPrintsTakeTheItemsColours)
{
    printInColour = true;
    MakePens();
    EXPECT_EQ(renderer.printPens[LogPainter::kPrintRatePen],
              (gfx::Pen{gfx::PenStyle::Solid, 2, kRatesPenColour}));
    EXPECT_EQ(renderer.printPens[8], (gfx::Pen{gfx::PenStyle::Solid, 2, kGammaColour}));
    // This grey and the blue of slot 16 are not among the colours given to the items in SetUp.
    EXPECT_EQ(renderer.printPens[LogPainter::kPrintGridPen].color, gfx::Rgb(128, 128, 128));
    // The heavy grid takes its colour from the item but not its width, which is 5 where class 1
    // would give 2.
    EXPECT_EQ(renderer.printPens[LogPainter::kPrintHeavyGridPen],
              (gfx::Pen{gfx::PenStyle::Solid, 5, kHeavyGridColour}));
    EXPECT_EQ(renderer.printPens[16], (gfx::Pen{gfx::PenStyle::Solid, 45, gfx::Rgb(0, 0, 255)}));
    EXPECT_EQ(renderer.printPens[21].width, 7);
}

TEST_F(PrintPensTest, BlackPrintsKeepTheWidths)
{
    printInColour = false;
    MakePens();
    // The rate pen has the same width of 2 in black as in colour. The heavy grid pen is 6 against
    // 5, and slot 16 is 40 against 45.
    EXPECT_EQ(renderer.printPens[LogPainter::kPrintRatePen],
              (gfx::Pen{gfx::PenStyle::Solid, 2, gfx::kBlack}));
    EXPECT_EQ(renderer.printPens[LogPainter::kPrintHeavyGridPen],
              (gfx::Pen{gfx::PenStyle::Solid, 6, gfx::kBlack}));
    EXPECT_EQ(renderer.printPens[16], (gfx::Pen{gfx::PenStyle::Solid, 40, gfx::kBlack}));
}

TEST_F(PrintPensTest, ProfileVariantsOfTheGridPens)
{
    printInColour = true;
    // The profile is read from the store each time the pens are made, so no new layout is needed
    // between the two.
    store.siteProfile = 23;
    MakePens();
    // Profile 23 replaces both the item's colour and the usual width of 5.
    EXPECT_EQ(renderer.printPens[LogPainter::kPrintHeavyGridPen],
              (gfx::Pen{gfx::PenStyle::Solid, 8, gfx::Rgb(140, 140, 140)}));
    store.siteProfile = 47;
    MakePens();
    // Profile 47 draws the light grid in black even in a colour print.
    EXPECT_EQ(renderer.printPens[LogPainter::kPrintGridPen].color, gfx::kBlack);
}

TEST_F(PrintPensTest, ReleasingEmptiesTheSet)
{
    printInColour = true;
    MakePens();
    renderer.MakePrintPens(1);
    // The loop covers the whole array, so a slot that the release skipped would still hold its pen
    // and fail.
    for (const gfx::Pen& pen : renderer.printPens)
        EXPECT_EQ(pen, gfx::Pen{});
}

} // namespace
