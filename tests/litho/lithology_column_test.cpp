// The lithology column on screen: rows rendered into a bitmap and read back pixel by pixel.
#include "ColumnFixture.h"
#include "support/readback/PlainColours.h"

#include <QImage>

namespace {

namespace kind = lithology_kind;
using gfx::Rgb;

// The fills expected while no operator preset is on; the presets give dolomite other colours.
constexpr gfx::Color kGrey = Rgb(192, 192, 192);
constexpr gfx::Color kDolomite = Rgb(0, 192, 248);
constexpr gfx::Color kLimestone = Rgb(0, 128, 255);

// The row counter starts at an even value, and its parity sets the phase of the dash: here the
// first half cell stays grey.
TEST_F(ColumnTest, FullShaleRowDashesFromTheMiddleOfItsFirstCellOnEvenRows)
{
    PaintRow("100sh");
    EXPECT_EQ(At(22, kMid), kGrey);
    for (int32_t x = kLeft + kCell / 2; x < kRight; ++x)
        EXPECT_TRUE(Black(x, kMid)) << x;
    EXPECT_FALSE(AnyOnRow(kLeft + 1, kRight, kY + 9, gfx::kBlack)); // no separator
    EXPECT_EQ(At(kRight - 1, kY + 9), kGrey);
    // A total share of 100 closes the row. Share, cell index and x go back to the start, ready for
    // the next row.
    EXPECT_EQ(renderer.lithRowShare, 0);
    EXPECT_EQ(renderer.lithCellIndex, 0);
    EXPECT_EQ(renderer.lithX, kLeft);
}

// On an odd row the dash is moved by half a cell, so the open half cell lies at the right end.
TEST_F(ColumnTest, FullShaleRowDashesToTheMiddleOfItsLastCellOnOddRows)
{
    renderer.rowsDrawn = 1;
    PaintRow("100sh");
    for (int32_t x = kLeft; x < kRight - kCell / 2; ++x)
        EXPECT_TRUE(Black(x, kMid)) << x;
    EXPECT_FALSE(Black(kRight - kCell / 2, kMid));
}

// A share of 60 takes six cells, so shale begins at cell 6. The separator is two pixels wide, one
// on each side of that boundary, and no other is drawn at the column's right edge.
TEST_F(ColumnTest, SeparatorStandsBetweenSandstoneAndShaleOnly)
{
    PaintRow("60ss,40sh");
    const int32_t shaleX = kLeft + 6 * kCell;
    EXPECT_EQ(At(shaleX - 5, kY + 9), kYellow);
    EXPECT_TRUE(Black(shaleX - 1, kY + 9));
    EXPECT_TRUE(Black(shaleX, kY + 9));
    EXPECT_EQ(At(shaleX + 5, kY + 9), kGrey);
    EXPECT_EQ(At(kRight - 1, kY + 9), kGrey);
    EXPECT_TRUE(White(kRight, kY + 9));
}

TEST_F(ColumnTest, DolomiteBeforeLimestoneWithItsTopLineDiagonalsAndBars)
{
    // The row above held the same kinds, so the only lines along the top are the top lines.
    renderer.lithPrevRowKinds.fill(kind::kDolomite);
    // Cells 0 to 5 had dolomite above and cells 6 to 9 limestone, the same split as the row
    // painted next.
    for (int c = 6; c < 10; ++c)
        renderer.lithPrevRowKinds[static_cast<std::size_t>(c)] = kind::kLimestone;
    // The text names limestone first, but dolomite is drawn on the left: the order comes from the
    // kinds, not from the text.
    PaintRow("40ls,60d");
    const int32_t limeX = kLeft + 6 * kCell;
    EXPECT_EQ(At(kLeft + 15, kY + 9), kDolomite);        // cell 1: no brick on an even row
    EXPECT_TRUE(AnyIn(kLeft + 1, kY + 2, kLeft + 9, kY + 10, gfx::kBlack));   // diagonal, cell 0
    EXPECT_FALSE(AnyIn(kLeft + 11, kY + 2, kLeft + 19, kY + 10, gfx::kBlack));
    EXPECT_TRUE(Black(kLeft + 35, kY));                  // top line
    EXPECT_FALSE(Black(kLeft + 35, kY + 1));             // no boundary line
    EXPECT_TRUE(Black(limeX - 1, kY + 9));
    EXPECT_TRUE(Black(limeX, kY + 9));
    EXPECT_EQ(At(limeX + 5, kY + 9), kLimestone);
    EXPECT_TRUE(Black(limeX + 2 * kCell + 3, kY + 9));   // bar of brick cell 8
    EXPECT_FALSE(Black(limeX + 3, kY + 9));              // cell 6 is no brick cell
}

// Two varieties of dolomite count as one rock, both side by side and one above the other: there is
// no separator at cell 5, and no boundary line where plain dolomite lies under the other variety.
TEST_F(ColumnTest, DolomiteVarietiesKeepTogether)
{
    PaintRow("50d,50fd");
    const int32_t halfX = kLeft + 5 * kCell;
    EXPECT_FALSE(Black(halfX - 1, kY + 9));
    EXPECT_FALSE(Black(halfX, kY + 9));
    // PaintRow() leaves the row counter alone, so a test that paints a second row moves it on
    // itself.
    renderer.rowsDrawn = 1;
    const int32_t below = kY + kRow;
    PaintRow("100d", below);
    // Cell 6 is a brick cell of the odd row, whose diagonal reaches the top.
    for (int32_t x = halfX; x < kRight; ++x) {
        if (x < halfX + kCell || x >= halfX + 2 * kCell) {
            EXPECT_FALSE(Black(x, below + 1)) << x;
        }
    }
}

// The boundary line lies at kY + 1, one pixel below the top line.
TEST_F(ColumnTest, BoundaryLineWhereTheRockAboveDiffers)
{
    renderer.lithPrevRowKinds.fill(kind::kSandstone);
    PaintRow("100d");
    EXPECT_TRUE(Black(kLeft + 55, kY + 1));
}

// A blank or part-share row closes like a full one: a blank row stays white inside the column,
// and the row below sees blank above where the row left its cells empty, so it draws its
// boundary line there.
TEST_F(ColumnTest, ABlankRowBetweenTwoRowsDrawsBlankAndIsTheRowAbove)
{
    struct Case {
        const char* between;
        bool blankRow;
    };
    for (const Case& c : {Case{"", true}, Case{"bl", true}, Case{"40d", false}}) {
        // Each case moves the counter on twice, so all three start on a row of the same parity.
        sheet.Fill(gfx::kWhite);
        // The page loop counts the rows it draws.
        PaintRow("100d", kY);
        ++renderer.rowsDrawn;
        PaintRow(c.between, kY + kRow);
        ++renderer.rowsDrawn;
        PaintRow("100d", kY + 2 * kRow);
        if (c.blankRow)
            EXPECT_FALSE(AnyIn(kLeft + 1, kY + kRow + 2, kRight, kY + 2 * kRow, gfx::kBlack))
                << c.between;
        // This point lies in cell 7, past the four cells that 40d fills, so the row above is blank
        // there in all three cases.
        EXPECT_TRUE(Black(kLeft + 75, kY + 2 * kRow + 1)) << c.between;
    }
}

// Sandstone comes first whatever the text's order, which leaves shale the last cell, 9. Its dash
// covers the left half of the cell.
TEST_F(ColumnTest, SingleShaleCellGetsHalfADashOnOddRows)
{
    renderer.rowsDrawn = 1;
    PaintRow("10sh,90ss");
    const int32_t shaleX = kLeft + 9 * kCell;
    // The row is closed by now, so its kinds have moved to the previous-row array.
    EXPECT_EQ(renderer.lithPrevRowKinds[9], kind::kShale);
    EXPECT_TRUE(Black(shaleX, kMid));
    EXPECT_TRUE(Black(shaleX + kCell / 2 - 1, kMid));
    EXPECT_FALSE(Black(shaleX + kCell / 2, kMid));
}

// The tilde marks the kind as fractured. The areas to the left and right of the mark are searched
// too, so a second diamond in another cell would be found.
TEST_F(ColumnTest, FracturedKindOnAnOddRowMarksItsFourthCellOnly)
{
    renderer.rowsDrawn = 1;
    PaintRow("100~ls");
    const int32_t mark = kLeft + 3 * kCell + 8; // the diamond's left corner
    EXPECT_TRUE(AnyIn(mark, kY, mark + 8, kY + 8, gfx::kRed));
    EXPECT_FALSE(AnyIn(kLeft, kY, mark, kY + kRow, gfx::kRed));
    EXPECT_FALSE(AnyIn(mark + 9, kY, kRight, kY + kRow, gfx::kRed));
}

// A mark started 5 pixels from the right edge would run out of the column. It is moved left
// instead, so its red lies between kRight - 12 and kRight - 4.
TEST_F(ColumnTest, FractureMarkNearTheRightEdgeEndsInsideTheColumn)
{
    renderer.rowsDrawn = 1;
    renderer.DrawFractureMark(dc, kRight - 5, kY, 1, false);
    EXPECT_TRUE(AnyIn(kRight - 12, kY, kRight - 4, kY + 8, gfx::kRed));
    EXPECT_FALSE(AnyIn(kRight - 3, kY, kRight + 20, kY + 10, gfx::kRed));
    // With 0 in place of 1 as the fourth argument, the call draws no mark.
    renderer.DrawFractureMark(dc, kLeft, kY + 20, 0, false);
    EXPECT_FALSE(AnyIn(0, kY + 20, kRight, kY + 30, gfx::kRed));
}

// The last x that draws is the start of the last cell; one pixel further and the symbol is left
// out. An x left of the column is not left out but moved to kLeft + 1, so the line appears half a
// cell after that.
TEST_F(ColumnTest, ModifierSymbolsKeepToTheColumn)
{
    // Modifier 4 is a vertical line at mid cell.
    renderer.DrawModifierSymbol(dc, 4, kRight - kCell + 1, kY, false);
    EXPECT_FALSE(AnyIn(kRight - kCell, kY, kRight + 10, kY + kRow, gfx::kBlack));
    renderer.DrawModifierSymbol(dc, 4, kRight - kCell, kY, false);
    EXPECT_TRUE(Black(kRight - kCell / 2, kY + 5));
    renderer.DrawModifierSymbol(dc, 4, 2, kY + 20, false);
    EXPECT_TRUE(Black(kLeft + 1 + kCell / 2, kY + 25));
    EXPECT_FALSE(AnyIn(0, kY + 20, kLeft, kY + 32, gfx::kBlack));
}

TEST_F(ColumnTest, SandyDotSitsAtTheCellsOwnX)
{
    renderer.lithX = kLeft + 30;
    // The x passed in differs by 4 pixels between the two rounds, yet the dot stays at lithX + 3,
    // because its place is taken from lithX.
    for (int32_t offset : {-3, 1}) {
        gfx::Bitmap fresh(200, 80, gfx::kWhite);
        gfx::Canvas canvas(fresh);
        renderer.DrawModifierSymbol(canvas, 2, renderer.lithX + offset, kY, false);
        EXPECT_NE(fresh.Pixel(renderer.lithX + 3, kY + 3), gfx::kWhite) << offset;
        EXPECT_EQ(fresh.Pixel(renderer.lithX + 6, kY + 3), gfx::kWhite) << offset;
        EXPECT_EQ(fresh.Pixel(renderer.lithX + 2, kY + 3), gfx::kWhite) << offset;
    }
}

// The offset must be a column of the cell that neither an outline nor a separator blackens, or the
// check would find ink without a symbol.
struct SingleCase {
    LithologyKind kind;
    int32_t symbolX; // offset in the cell of a pixel only its symbol blackens
    bool symbolDrawn;
};

class SingleCellTest : public ColumnTest, public ::testing::WithParamInterface<SingleCase> {};

TEST_P(SingleCellTest, AShareOfTenGetsItsSymbolWhateverThePhase)
{
    const SingleCase& p = GetParam();
    // A blank share of 90 uses up nine cells, so the kind under test lands in cell 9 and brings
    // the row to 100.
    DrawKind(kind::kBlank, 90);
    renderer.DrawLithologyKind(dc, p.kind, 10, 0, kRow, kY, 0, false);
    const int32_t x = kLeft + 9 * kCell + p.symbolX; // cell 9: no brick cell on an even row
    EXPECT_EQ(AnyIn(x, kY + 3, x + 1, kY + 9, gfx::kBlack), p.symbolDrawn);
}

INSTANTIATE_TEST_SUITE_P(Kinds, SingleCellTest,
                         ::testing::Values(SingleCase{kind::kLimestone, 3, true},
                                           SingleCase{kind::kGlauconiticLimestone, 5, false},
                                           SingleCase{kind::kChalk, 3, true}));

// A row holds the screen's request while it draws; the next row reads the screen anew.
TEST_F(ColumnTest, RowsDrawnOnTheirOwnFollowTheScreensScaleFromRowToRow)
{
    RECORD record;
    record.depth = 1000;
    SetFixedText(record.lithology, "100ss");
    // Fine and coarse scales alternate, so a scale remembered from the row before would give a
    // wrong return value. Modes from 3 up are coarse and return 1.
    for (const int mode : {1, 3, 2, 4, 1}) {
        request.scaleMode = mode;
        const int32_t coarse = mode >= 3 ? 1 : 0;
        EXPECT_EQ(renderer.PaintLithologyRow(dc, record, kRow, kY, false, false), coarse) << mode;
    }
}

// The blank kind is filled with the canvas's current brush. A second call at the same counter
// value paints nothing, which is why the red stays, but it still counts its share and closes the
// row.
TEST_F(ColumnTest, BlankIsDrawnOncePerRowCounterValue)
{
    const gfx::Color green = Rgb(0, 200, 0);
    dc.SetBrush(gfx::Brush::Solid(green));
    DrawKind(kind::kBlank, 100);
    EXPECT_EQ(At(kLeft + 50, kY + 5), green);
    dc.FillRect({kLeft, kY, kRight, kY + kRow}, gfx::Brush::Solid(gfx::kRed));
    DrawKind(kind::kBlank, 100);
    EXPECT_EQ(At(kLeft + 50, kY + 5), gfx::kRed);
    EXPECT_EQ(renderer.lithRowShare, 0);
    ++renderer.rowsDrawn;
    DrawKind(kind::kBlank, 100);
    EXPECT_EQ(At(kLeft + 50, kY + 5), green);
}

// When stacked, a share of 40 takes two cells for this kind instead of four. The fill covers the
// pile's width and ends after 16 pixels: kY + 15 is coloured and kY + 16 is white.
TEST_F(ColumnTest, StackedHalvingKindStepsTwoCellsAndFillsSixteenPixels)
{
    renderer.charWidth = 8;
    const int32_t pileX = 40;
    DrawKind(kind::kDolomite, 40, true, pileX);
    EXPECT_EQ(renderer.lithCellIndex, 2);
    EXPECT_EQ(renderer.lithRowKinds[1], kind::kDolomite);
    EXPECT_NE(At(pileX + 4, kY + 15), gfx::kWhite);
    EXPECT_TRUE(White(pileX + 4, kY + 16));
    EXPECT_TRUE(White(pileX + 8, kY + 5));
}

TEST_F(ColumnTest, SingleCementCellGetsItsDotOnlySideBySide)
{
    DrawKind(kind::kCement, 10);
    EXPECT_TRUE(AnyIn(kLeft + 2, kY + 1, kLeft + 6, kY + 5, gfx::kBlack));
    // The first draw left the row open at a share of 10. Clearing it makes the stacked cell start
    // from no share as well.
    renderer.lithRowShare = 0;
    gfx::Bitmap pile(200, 80, gfx::kWhite);
    gfx::Canvas canvas(pile);
    renderer.DrawLithologyKind(canvas, kind::kCement, 10, 0, 60, kY, 0, true);
    for (int32_t y = kY; y < kY + 8; ++y)
        for (int32_t x = 60; x < 70; ++x)
            EXPECT_NE(pile.Pixel(x, y), gfx::kBlack) << x << "," << y;
}

// The symbol is drawn in every cell and not just in the brick cells, so an edge shows at each of
// the nine inner cell borders.
TEST_F(ColumnTest, CustomLithologyWithSymbolTenDrawsAnEdgeInEveryCell)
{
    renderer.colourTable[colour_item::kCustomLithology1].colour = Rgb(200, 100, 50);
    renderer.colourTable[colour_item::kCustomLithology1].lithologySymbol = 10;
    DrawKind(kind::kCustom1, 100);
    for (int c = 1; c < 10; ++c)
        EXPECT_TRUE(Black(kLeft + c * kCell, kY + 6)) << c;
    EXPECT_EQ(At(kLeft + 5, kY + 6), Rgb(200, 100, 50));
}

// The symbol number comes straight from the colour table and can lie outside the list; the cells
// are then filled without a symbol. The area searched leaves out the outline.
TEST_F(ColumnTest, CustomLithologyOutsideTheSymbolListDrawsNoSymbol)
{
    renderer.colourTable[colour_item::kCustomLithology1].colour = Rgb(200, 100, 50);
    renderer.colourTable[colour_item::kCustomLithology1].lithologySymbol = 1000;
    DrawKind(kind::kCustom1, 100);
    EXPECT_FALSE(AnyIn(kLeft + 1, kY + 2, kRight - 1, kY + kRow - 1, gfx::kBlack));
}

TEST_F(ColumnTest, SiteProfile116MarksAnhydriteWithAnX)
{
    PaintRow("100a");
    // A copy is kept for the comparison. The second row goes to its own bitmap with the row
    // counter unchanged, so both rows have the same brick cells.
    const QImage checks = sheet.Image().copy();
    store.siteProfile = 116;
    gfx::Bitmap crosses(200, 80, gfx::kWhite);
    gfx::Canvas canvas(crosses);
    RECORD record;
    SetFixedText(record.lithology, "100a");
    renderer.PaintLithologyRow(canvas, record, kRow, kY, false, false);
    // Cell 0 is a brick cell: a check there under other profiles, an x under 116; cell 1 is
    // no brick cell and stays alike.
    const QRect cell0(kLeft + 1, kY + 2, kCell - 2, kRow - 2);
    // The compared areas start at kY + 2, below the top and boundary lines. Those may differ,
    // since the first row has become the row above the second.
    const QRect cell1 = cell0.translated(kCell, 0);
    EXPECT_NE(checks.copy(cell0), crosses.Image().copy(cell0));
    EXPECT_EQ(checks.copy(cell1), crosses.Image().copy(cell1));
}

TEST_F(ColumnTest, OperatorPresetsChangeTheDolomiteFill)
{
    renderer.operatorPresetB = true;
    PaintRow("100d");
    EXPECT_EQ(At(kLeft + 15, kY + 9), Rgb(198, 217, 241));
    // Preset B stays on, so this also shows that C wins for dolomite.
    renderer.operatorPresetC = true;
    ++renderer.rowsDrawn;
    PaintRow("100d", kY + 20);
    EXPECT_EQ(At(kLeft + 25, kY + 29), Rgb(255, 0, 248));
}

// For every kind, blank included, a share of 100 must end with ten cells handed to the
// previous-row array and the counters back at 0.
TEST_F(ColumnTest, EveryKindWalksItsCellsAndClosesTheRow)
{
    for (LithologyKind k = 0; k < kind::kCount; ++k) {
        DrawKind(k, 100);
        EXPECT_EQ(renderer.lithRowShare, 0) << k;
        EXPECT_EQ(renderer.lithCellIndex, 0) << k;
        for (LithologyKind drawn : renderer.lithPrevRowKinds)
            EXPECT_EQ(drawn, k);
    }
}

TEST_F(ColumnTest, RowThatNeverReachesAHundredDoesNotRunPastTheCells)
{
    // Sandstone leaves the cell index at 7. Ten more cells for the shale would reach 17, so the
    // walk has to stop at the tenth and the row still has to close.
    DrawKind(kind::kSandstone, 70);
    renderer.lithRowShare = 0; // the next row starts, the last one short of 100
    DrawKind(kind::kShale, 100);
    EXPECT_EQ(renderer.lithCellIndex, 0);
    EXPECT_EQ(renderer.lithPrevRowKinds[9], kind::kShale);
    DrawKind(kind::kSandstone, -10); // a rounding correction below zero draws no cell
    EXPECT_EQ(renderer.lithCellIndex, 0);
}

// The odd row and the tilde would bring dashes and a red diamond in normal rendering; under zoom
// just the grey fill is left inside the outline.
TEST_F(ColumnTest, ZoomRenderingDrawsFillsAndLinesOnly)
{
    renderer.zoomRender = true;
    renderer.rowsDrawn = 1;
    PaintRow("100~sh");
    EXPECT_FALSE(AnyIn(kLeft + 1, kY + 2, kRight - 1, kY + kRow, gfx::kBlack));
    EXPECT_FALSE(AnyIn(kLeft, kY, kRight, kY + kRow, gfx::kRed));
    EXPECT_EQ(At(kLeft + 50, kY + 6), kGrey);
}

// Sandstone loses its fill and shows white, while coal keeps its black block. Both halves take
// five cells, and the points read lie in cells 1 and 7.
TEST_F(ColumnTest, BlackAndWhiteImagesKeepOnlyTheirOwnBlocks)
{
    const BlackAndWhiteTarget blackAndWhite(*this);
    PaintRow("50ss,50co");
    EXPECT_TRUE(White(kLeft + 15, kY + 9));
    EXPECT_TRUE(Black(kLeft + 75, kY + 9));
}

TEST_F(ColumnTest, AccessorySymbols)
{
    // Codes 0 and 16 draw nothing here, although the heading's DrawLegendSymbol() does have marks
    // for 16.
    renderer.DrawAccessorySymbol(dc, 0, kLeft, kY, kCell);
    renderer.DrawAccessorySymbol(dc, 16, kLeft, kY, kCell);
    EXPECT_FALSE(AnyIn(0, 0, 200, 80, gfx::kBlack));

    renderer.DrawAccessorySymbol(dc, 12, kLeft, kY, kCell);
    EXPECT_TRUE(Black(kLeft + 4, kY + 2));                // the dot
    // The bar's length follows the row height and not the cell width passed in.
    EXPECT_TRUE(Black(kLeft + kRow - 1, kMid));           // the bar runs a row height
    EXPECT_FALSE(Black(kLeft + kRow + 2, kMid));

    // This symbol is placed 30 pixels lower, clear of the ink left by the one before.
    renderer.DrawAccessorySymbol(dc, 14, kLeft, kY + 30, kCell);
    EXPECT_TRUE(Black(kLeft + 6, kY + 30));               // the plus sign's upright
    EXPECT_TRUE(Black(kLeft + 11, kY + 30 + kRow / 2));   // its cross stroke
    EXPECT_TRUE(Black(kLeft + 3, kY + 35));               // the wash triangle
}

} // namespace
