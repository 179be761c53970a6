// The printed gas track: its row and run painters drawn at printer scale and read back from
// pixels.
#include "GasTrackFixture.h"

#include <optional>
#include "support/painting/DisplayOptionsChange.h"

namespace {

constexpr gfx::Color kGridGrey = gfx::Rgb(220, 220, 220);
constexpr gfx::Color kHeavyGrey = gfx::Rgb(190, 190, 190);
constexpr gfx::Color kBorderGrey = gfx::Rgb(160, 160, 160);

// The gas track on paper as on the screen fixture: 20 cells of 10 px from x 400, range-switching
// scales (a scale width of 50 px), print pens in the curves' colours and grey grid pens.
class PrintedGasTrack : public GasTrackTest {
protected:
    static constexpr int32_t kY = 100;

    void SetUp() override
    {
        GasTrackTest::SetUp();
        renderer.printGasTrackX = kLeft;
        renderer.printGasTrackRight = kRight;
        renderer.printGasUnitWidth = kCell;
        renderer.printDescriptionX = kDescriptionX;
        renderer.printRowHeight = kH;
        renderer.printUnitWidth = 20;
        renderer.printLabelFont = renderer.labelFont;
        request.gasLineStyle = 0;
        for (std::size_t k = 0; k < kColours.size(); ++k)
            renderer.printPens[k] = gfx::Pen{gfx::PenStyle::Solid, 1, kColours[k]};
        renderer.printPens[LogPainter::kPrintGridPen] = gfx::Pen{gfx::PenStyle::Solid, 1, kGridGrey};
        renderer.printPens[LogPainter::kPrintHeavyGridPen] =
            gfx::Pen{gfx::PenStyle::Solid, 1, kHeavyGrey};
        renderer.printPens[15] = gfx::Pen{gfx::PenStyle::Solid, 1, kBorderGrey};
        printer.emplace(*this);
    }

    // The row before and the printed row, C1 only.
    void SetC1(float before, float value)
    {
        records[0] = Gases({0, before, 0, 0, 0, 0, 0, 0}, 1, 998);
        records[1] = Gases({0, value, 0, 0, 0, 0, 0, 0}, 1, 1000);
    }

    // A row printed as the screen stands now, at the printout's row count.
    int PrintRow(int32_t y = kY)
    {
        printer->Refresh();
        gfx::Canvas dc(page);
        return renderer.DrawGasTrackRowPrint(dc, &records[1], kH, 0, y);
    }

    gfx::Color At(int32_t x, int32_t y) const { return page.Pixel(x, y); }

    std::array<RECORD, 2> records{};
    std::optional<PrinterTarget> printer;
};

constexpr gfx::Color kC1 = GasTrackTest::kColours[1];

TEST_F(PrintedGasTrack, RowPainterDrawsNothingWithCustomTracksAndTheGasTrackOff)
{
    ChangeDisplayOptions(renderer, [&](paint::DisplayOptions& o) { o.customTracksOn = true; });
    request.trackSwitches[LogPainter::kSwitchGas] = 0;
    SetC1(25, 50);
    EXPECT_EQ(PrintRow(), 0);
    EXPECT_FALSE(Inked(0, 0, 1024, 768));

    ChangeDisplayOptions(renderer, [&](paint::DisplayOptions& o) { o.customTracksOn = false; });
    EXPECT_EQ(PrintRow(), 1);
    EXPECT_TRUE(Inked(kLeft, kY - 1, kRight + 2, kY + kH));
}

TEST_F(PrintedGasTrack, FirstPrintedRowStartsEveryCurveAtTheLeftEdge)
{
    // C1 25 maps to x 450, 50 to x 500; the row above does not lend the first row its x.
    SetC1(25, 50);
    EXPECT_EQ(PrintRow(), 1);
    for (int32_t x = kLeft + 3; x <= 500; ++x)
        EXPECT_EQ(At(x, kY), kC1) << x;
    for (int32_t y = kY; y < kY + kH; ++y)
        EXPECT_EQ(At(501, y), kC1) << y;
    EXPECT_EQ(renderer.printGasEnds[1], 500);

    // The next printed row goes on from where the first ended.
    printer->request.printRow = 1;
    records[0] = records[1];
    records[1] = Gases({0, 75, 0, 0, 0, 0, 0, 0}, 1, 1002);
    PrintRow(kY + kH);
    EXPECT_NE(At(450, kY + kH), kC1);
    for (int32_t x = 502; x <= 550; ++x)
        EXPECT_EQ(At(x, kY + kH), kC1) << x;
    EXPECT_EQ(renderer.printGasEnds[1], 550);
}

TEST_F(PrintedGasTrack, ThickPatternedCurveDrawsAsManyLinesAsThePrintScaleAsks)
{
    // At print scale 50 an item of width 2 draws 8 + 1 lines.
    renderer.printUnitWidth = 50;
    renderer.colourTable[1] = COLORITEM{kC1, 2, static_cast<int32_t>(gfx::PenStyle::Dash)};
    printer->request.printRow = 1;
    renderer.printGasEnds[1] = 450;
    SetC1(25, 50);
    PrintRow();
    for (int32_t n = 0; n < 9; ++n)
        EXPECT_EQ(At(475, kY + n), kC1) << n;
    EXPECT_NE(At(475, kY + 9), kC1);
}

TEST_F(PrintedGasTrack, RunPainterDrawsMinusHalfAtHalfWithoutALabel)
{
    // Wide cells (a scale width of 500 px) give half a unit 10 px of the track.
    renderer.printGasUnitWidth = 100;
    renderer.printGasTrackRight = 1000;
    std::array<RECORD, 3> run{Gases({0, 0, 0, 0, 0, 0, 0, 0}, 1, 998),
                              Gases({0, -0.5f, 0, 0, 0, 0, 0, 0}, 1, 1000),
                              Gases({0, -5, 0, 0, 0, 0, 0, 0}, 1, 1002)};
    gfx::Canvas dc(page);
    EXPECT_EQ(renderer.DrawGasCurvesPrint(dc, &run[1], kH, 1, 0, kY), 1);
    EXPECT_EQ(renderer.printGasEnds[1], kLeft + 10);
    EXPECT_EQ(At(kLeft + 11, kY + kH / 2), kC1);
    // No "_C1" above the row.
    EXPECT_FALSE(Inked(kLeft + 12, kY - kH / 2, kLeft + 60, kY - 1));

    // -5 is marked: its label stands at its x, half a row up.
    EXPECT_EQ(renderer.DrawGasCurvesPrint(dc, &run[2], kH, 1, 0, kY + 2 * kH), 1);
    EXPECT_EQ(renderer.printGasEnds[1], kLeft + 100);
    EXPECT_TRUE(Inked(kLeft + 101, kY + 2 * kH - kH / 2, kLeft + 160, kY + 2 * kH));
}

TEST_F(PrintedGasTrack, RunPainterOnTheOneInchLogDrawsItsGridRowsByCount)
{
    // Ten rows of the one-inch log are 50 records; the grid draws count / 5 + 1 = 11 rows and
    // closes them with one more top line. The printout's scale holds whatever the screen shows
    // while it prints.
    request.scaleMode = 3;
    printer->Refresh();
    std::vector<RECORD> run(52);
    for (std::size_t i = 0; i < run.size(); ++i)
        run[i] = Gases({0, 50, 0, 0, 0, 0, 0, 0}, 1, 998 + 2 * static_cast<int32_t>(i));
    for (const int screenScale : {3, 1}) {
        SCOPED_TRACE(screenScale);
        request.scaleMode = screenScale;
        page.Fill(gfx::kWhite);
        gfx::Canvas dc(page);
        constexpr int32_t kRowH = 40;
        EXPECT_EQ(renderer.DrawGasCurvesPrint(dc, &run[1], kRowH, 50, 0, 20), 1);
        const int32_t probeX = kLeft + 5;
        for (int32_t row = 0; row <= 11; ++row)
            EXPECT_EQ(At(probeX, 20 + row * kRowH), kGridGrey) << row;
        EXPECT_EQ(At(probeX, 20 + 12 * kRowH), gfx::kWhite);
        // One segment per record of a fifth of the row: C1 stands at x 500 all the way down.
        EXPECT_EQ(At(501, 20 + 49 * (kRowH / 5) + 2), kC1);
    }
}

TEST_F(PrintedGasTrack, Co2SlotStaysEmptyOnPaper)
{
    request.trackSwitches[LogPainter::kSwitchCo2] = 1;
    constexpr gfx::Color kCo2 = gfx::Rgb(255, 0, 255);
    renderer.printPens[LogPainter::kPrintCo2Pen] = gfx::Pen{gfx::PenStyle::Solid, 3, kCo2};
    records[0] = Gases({0, 25, 0, 0, 0, 0, 0, 40}, 1, 998);
    records[1] = Gases({0, 50, 0, 0, 0, 0, 0, 60}, 1, 1000);
    printer->request.printRow = 0;
    PrintRow();
    printer->request.printRow = 1;
    PrintRow(kY + kH);
    for (int32_t y = kY - 2; y < kY + 2 * kH + 2; ++y)
        for (int32_t x = kLeft; x < kRight + 2; ++x)
            ASSERT_NE(At(x, y), kCo2) << x << "," << y;
}

} // namespace
