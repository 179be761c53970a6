// The printed gas track's logarithmic grids, read back from pixels: one pen per kind of line.
#include "paint/RendererFixture.h"

namespace {

constexpr gfx::Color kEdge = gfx::Rgb(200, 0, 0);
constexpr gfx::Color kGasGridColour = gfx::Rgb(0, 160, 0);
constexpr gfx::Color kHeavyGasGridColour = gfx::Rgb(0, 0, 200);
constexpr int32_t kX = 50;
constexpr int32_t kGridTop = 20;
constexpr int32_t kGridHeight = 30;

class PrintedGasGrids : public RendererTest {
protected:
    void SetUp() override
    {
        OpenWell(3000);
        renderer.printGasTrackX = kX;
        renderer.printGasTrackRight = kX + 800;
        renderer.gasCellCount = 20;
        renderer.printGasUnitWidth = 40;
        renderer.printPens[LogPainter::kPrintRatePen] = gfx::Pen{gfx::PenStyle::Solid, 1, kEdge};
        renderer.printPens[LogPainter::kPrintGridPen] =
            gfx::Pen{gfx::PenStyle::Solid, 1, kGasGridColour};
        renderer.printPens[LogPainter::kPrintHeavyGridPen] =
            gfx::Pen{gfx::PenStyle::Solid, 1, kHeavyGasGridColour};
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
            const int32_t top = kGridTop + row * kGridHeight;
            EXPECT_GE(CountInColumn(x, top, top + kGridHeight, c), kGridHeight - 1)
                << x << " row " << row;
        }
        EXPECT_EQ(CountInColumn(x, 0, kGridTop, c), 0) << x;
        EXPECT_EQ(CountInColumn(x, kGridTop + 3 * kGridHeight + 1, 768, c), 0) << x;
    }
};

} // namespace

TEST_F(PrintedGasGrids, LogGridDrawsFourDecadesWithHeavyEnds)
{
    gfx::Canvas dc(page);
    EXPECT_EQ(renderer.DrawPrintedGasLogGrid(dc, kGridHeight, kGridTop, 3), 1);
    ExpectLineInEveryRow(kX, kEdge);
    // Each decade is 200 px; its 2 lies trunc(log10(2) / 4 x 800) = 60 px in.
    for (const int32_t end : {250, 450, 650, 850})
        ExpectLineInEveryRow(end, kHeavyGasGridColour);
    ExpectLineInEveryRow(kX + 60, kGasGridColour);
    ExpectLineInEveryRow(450 + 60, kGasGridColour);
    EXPECT_EQ(renderer.printGasGridRight, 850);
}

TEST_F(PrintedGasGrids, WideRangeLogGridDrawsFiveDecades)
{
    renderer.ppmRangeLog = true;
    gfx::Canvas dc(page);
    renderer.DrawPrintedGasLogGrid(dc, kGridHeight, kGridTop, 3);
    for (const int32_t end : {210, 370, 530, 690, 850})
        ExpectLineInEveryRow(end, kHeavyGasGridColour);
    EXPECT_EQ(renderer.printGasGridRight, 850);
}

TEST_F(PrintedGasGrids, ElogGridEndsEachRowWithItsRightEdgeLine)
{
    gfx::Canvas dc(page);
    EXPECT_EQ(renderer.DrawPrintedElogGrid(dc, kGridHeight, kGridTop, 3), 1);
    ExpectLineInEveryRow(kX, kEdge);
    // 0.2 .. 1 is log10(5) / 4 of the width: the heavy line at 1 lies 139 px in.
    ExpectLineInEveryRow(kX + 139, kHeavyGasGridColour);
    // The partial decade's 0.3 lies log10(1.5) / 4 of the width in.
    ExpectLineInEveryRow(kX + 35, kGasGridColour);
    const int32_t right = renderer.printGasGridRight;
    EXPECT_NEAR(right, kX + 800, 3);
    ExpectLineInEveryRow(right, kGasGridColour);
    EXPECT_EQ(renderer.printElogGridWidth, right - kX);
}
