// The printed gas track's logarithmic grids, read back from pixels: one pen per kind of line.
#include "paint/PaintFixture.h"

namespace {

constexpr gfx::Color kEdge = gfx::Rgb(200, 0, 0);
constexpr gfx::Color kGrid = gfx::Rgb(0, 160, 0);
constexpr gfx::Color kHeavy = gfx::Rgb(0, 0, 200);
constexpr int32_t kX = 50;
constexpr int32_t kTop = 20;
constexpr int32_t kH = 30;

class PrintedGasGrids : public PaintTest {
protected:
    void SetUp() override
    {
        OpenWell(3000);
        window.printGasTrackX = kX;
        window.printGasTrackRight = kX + 800;
        window.gasCellCount = 20;
        window.printGasUnitWidth = 40;
        window.printPens[LogPainter::kPrintRatePen] = gfx::Pen{gfx::PenStyle::Solid, 1, kEdge};
        window.printPens[LogPainter::kPrintGridPen] = gfx::Pen{gfx::PenStyle::Solid, 1, kGrid};
        window.printPens[LogPainter::kPrintHeavyGridPen] = gfx::Pen{gfx::PenStyle::Solid, 1, kHeavy};
    }

    int32_t CountInColumn(int32_t x, int32_t top, int32_t bottom, gfx::Color c) const
    {
        int32_t n = 0;
        for (int32_t y = top; y < bottom; ++y)
            n += page.Pixel(x, y) == c ? 1 : 0;
        return n;
    }

    // Every row of the three has the line at x in colour c, and nothing of it lies outside them.
    void ExpectLineInEveryRow(int32_t x, gfx::Color c) const
    {
        for (int32_t row = 0; row < 3; ++row) {
            const int32_t top = kTop + row * kH;
            EXPECT_GE(CountInColumn(x, top, top + kH, c), kH - 1) << x << " row " << row;
        }
        EXPECT_EQ(CountInColumn(x, 0, kTop, c), 0) << x;
        EXPECT_EQ(CountInColumn(x, kTop + 3 * kH + 1, 768, c), 0) << x;
    }
};

} // namespace

TEST_F(PrintedGasGrids, LogGridDrawsFourDecadesWithHeavyEnds)
{
    gfx::Canvas dc(page);
    EXPECT_EQ(window.DrawPrintedGasLogGrid(dc, kH, kTop, 3), 1);
    ExpectLineInEveryRow(kX, kEdge);
    // Each decade is 200 px; its 2 lies trunc(log10(2) / 4 x 800) = 60 px in.
    for (const int32_t end : {250, 450, 650, 850})
        ExpectLineInEveryRow(end, kHeavy);
    ExpectLineInEveryRow(kX + 60, kGrid);
    ExpectLineInEveryRow(450 + 60, kGrid);
    EXPECT_EQ(window.printGasGridRight, 850);
}

TEST_F(PrintedGasGrids, WideRangeLogGridDrawsFiveDecades)
{
    window.ppmRangeLog = true;
    gfx::Canvas dc(page);
    window.DrawPrintedGasLogGrid(dc, kH, kTop, 3);
    for (const int32_t end : {210, 370, 530, 690, 850})
        ExpectLineInEveryRow(end, kHeavy);
    EXPECT_EQ(window.printGasGridRight, 850);
}

TEST_F(PrintedGasGrids, ElogGridEndsEachRowWithItsRightEdgeLine)
{
    gfx::Canvas dc(page);
    EXPECT_EQ(window.DrawPrintedElogGrid(dc, kH, kTop, 3), 1);
    ExpectLineInEveryRow(kX, kEdge);
    // 0.2 .. 1 is log10(5) / 4 of the width: the heavy line at 1 lies 139 px in.
    ExpectLineInEveryRow(kX + 139, kHeavy);
    // The partial decade's 0.3 lies log10(1.5) / 4 of the width in.
    ExpectLineInEveryRow(kX + 35, kGrid);
    const int32_t right = window.printGasGridRight;
    EXPECT_NEAR(right, kX + 800, 3);
    ExpectLineInEveryRow(right, kGrid);
    EXPECT_EQ(window.printElogGridWidth, right - kX);
}
