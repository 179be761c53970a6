// One row of the gas curves read back from rendered pixels: where each curve starts and ends,
// how it continues from the row above, its thick forms and its name tags.
#include <array>
#include <string>
#include <vector>

#include "GasTrackFixture.h"
#include "TextPixels.h"

namespace {

// Draws single rows of the gas curves and measures their ink by column and by row, curve by curve
// in its own colour. Two pieces of renderer state link one row to the next: rowsDrawn tells
// whether the row is the first of a page, and gasCurveEnds holds the x where each curve stopped.
// Tests set both before drawing to choose where the curves begin, and several read the ends back
// afterwards. Further tests cover name tags, thick lines, composition curves and coarse rows that
// combine several records.
constexpr int32_t kRowY = 300;

// On code 1 a unit of gas is two pixels: total 80, C1 10, C2 20 .. NC5 70 lie 20 px apart.
const std::array<float, 8> kSpread = {80, 10, 20, 30, 40, 50, 60, 70};

// The cast cuts off fractions, so half a unit still moves x by one pixel but a quarter of a unit
// does not. The value is taken as positive; marked readings are stored negative and have to be
// passed here by size.
int32_t CodeOneX(float v) { return GasTrackTest::kLeft + static_cast<int32_t>(2 * v); }

class GasRow : public GasTrackTest {
protected:
    // Searches in the curve's own colour with the text starting at x, so the same tag written for
    // another curve does not count.
    bool ShowsTag(const std::string& tag, int32_t x, int k) const
    {
        return ContainsText(page, tag, renderer.labelFont, x, kRowY, kColours[k], gfx::HAlign::Left);
    }
};

} // namespace

TEST_F(GasRow, NoTotalGasAndNoC1DrawsNothingAndKeepsTheEndPoints)
{
    renderer.rowsDrawn = 4;
    // Eight different values, so an end that was reset or swapped with another would show. C2, C3
    // and NC5 have readings here, yet total gas and C1 both at zero are enough to skip the row.
    renderer.gasCurveEnds = {401, 402, 403, 404, 405, 406, 407, 408};
    const auto before = renderer.gasCurveEnds;
    EXPECT_EQ(DrawRow(Gases({0, 0, 5, 3, 0, 0, 0, 1}), kRowY), 0);
    EXPECT_EQ(renderer.gasCurveEnds, before);
    EXPECT_FALSE(Inked(0, 0, 1024, 768));
}

TEST_F(GasRow, FirstRowOfAPageStartsEachCurveAtItsOwnValue)
{
    for (const int style : {1, 0}) {
        SCOPED_TRACE(style == 1 ? "point to point" : "blocked");
        page.Fill(gfx::kWhite);
        request.gasLineStyle = style;
        renderer.rowsDrawn = 0;
        // A misleading old end point: with rowsDrawn at 0 it must be ignored, otherwise each curve
        // would run in from x 590.
        renderer.gasCurveEnds.fill(590);
        EXPECT_EQ(DrawRow(Gases(kSpread), kRowY), 1);
        for (int k = 0; k < 8; ++k) {
            const int32_t x = CodeOneX(kSpread[k]);
            // Curves are drawn one pixel right of the stored end, hence x + 1. A count equal to
            // the row height means the line is vertical, in both line styles.
            EXPECT_EQ(CountInColumn(x + 1, kRowY, kRowY + kH, kColours[k]), kH) << k;
            EXPECT_EQ(page.Pixel(x + 6, kRowY), gfx::kWhite) << k;
            EXPECT_EQ(renderer.gasCurveEnds[k], x) << k;
        }
    }
}

TEST_F(GasRow, LaterRowsContinueFromTheEndsOfTheRowAbove)
{
    request.gasLineStyle = 0;
    DrawRow(Gases({20, 10, 0, 0, 0, 0, 0, 0}), kRowY);
    // Makes the next row a continuation, so it takes its starting points from gasCurveEnds instead
    // of its own values.
    renderer.rowsDrawn = 1;
    DrawRow(Gases({60, 10, 0, 0, 0, 0, 0, 0}), kRowY + kH);
    // Blocked: along the row top from the old x to the new one, then down the row.
    EXPECT_EQ(CountInRow(kRowY + kH, CodeOneX(20) + 1, CodeOneX(60) + 2, kColours[0]),
              CodeOneX(60) - CodeOneX(20) + 1);
    // The total moves from 20 to 60, 80 px to the right along the row's top, and then fills this
    // column to the row's bottom.
    EXPECT_EQ(CountInColumn(CodeOneX(60) + 1, kRowY + kH, kRowY + 2 * kH, kColours[0]), kH);
    EXPECT_EQ(renderer.gasCurveEnds[0], CodeOneX(60));
    // A curve at 0 stays on the left edge, where nothing is drawn.
    EXPECT_EQ(renderer.gasCurveEnds[2], kLeft);
    EXPECT_EQ(CountInColumn(kLeft + 1, kRowY, kRowY + 2 * kH, kColours[2]), 0);
}

TEST_F(GasRow, ContinuedRowsStartFromTheRecordAbove)
{
    std::vector<RECORD> records = {Gases({30, 10, 0, 0, 0, 0, 0, 0}, 1, 998),
                                   Gases({30, 10, 0, 0, 0, 0, 0, 0}, 1, 1000)};
    // Rows have been drawn and the stored ends are at 590, so a row that used them would leave ink
    // near that column.
    renderer.rowsDrawn = 3;
    renderer.gasCurveEnds.fill(590);
    request.gasLineStyle = 0;
    gfx::Canvas dc(page);
    // With the fifth argument at 1 the row starts from the record just before the one passed, so
    // records[0] has to exist. Both hold 30, which makes the curve a straight vertical.
    renderer.DrawGasCurvesRow(dc, records[1], kRowY, 0, 1, 0);
    EXPECT_EQ(CountInColumn(CodeOneX(30) + 1, kRowY, kRowY + kH, kColours[0]), kH);
    EXPECT_EQ(page.Pixel(589, kRowY), gfx::kWhite);
}

TEST_F(GasRow, SmallValuesAreLiftedAndMarkedValuesLabelled)
{
    // 40-px cells: a unit of gas is 8 px on code 1.
    renderer.gasCellWidth = 40;
    // A reading of 0.5 is drawn as if it were 1, 8 px from the edge. The lift affects the drawing
    // and not the record, which must still hold 0.5 afterwards.
    RECORD lifted = Gases({0.5f, 10, 0, 0, 0, 0, 0, 0});
    DrawRow(lifted, kRowY);
    EXPECT_EQ(CountInColumn(kLeft + 8 + 1, kRowY, kRowY + kH, kColours[0]), kH);
    EXPECT_FLOAT_EQ(lifted.totalGas, 0.5f);
    // An unmarked value gets no tag. The C1 curve at 80 px lies outside the searched area.
    EXPECT_FALSE(Inked(kLeft + 12, kRowY, kLeft + 60, kRowY + kH));

    page.Fill(gfx::kWhite);
    // A negative sign marks a reading for labelling and its size is what gets plotted. It is not
    // lifted: 0.5 stays at 4 px.
    DrawRow(Gases({-0.5f, 10, 0, 0, 0, 0, 0, 0}), kRowY);
    EXPECT_EQ(CountInColumn(kLeft + 4 + 1, kRowY, kRowY + kH, kColours[0]), kH);
    // The fixture's total gas is the hot wire's.
    EXPECT_TRUE(ShowsTag("_HW", kLeft + 4, 0));
}

TEST_F(GasRow, WithoutTheHotWireTheTotalIsTheSumOfTheComponents)
{
    renderer.hotWireTotal = false;
    // The components add up to 10 + 5 + 3 + 1 + 1 + 1 + 2 = 23. That sum replaces the stored 100
    // as the position of both curve and tag, while the minus sign still asks for the tag.
    DrawRow(Gases({-100, 10, 5, 3, 1, 1, 1, 2}), kRowY);
    EXPECT_EQ(CountInColumn(CodeOneX(23) + 1, kRowY, kRowY + kH, kColours[0]), kH);
    EXPECT_EQ(CountInColumn(CodeOneX(100) + 1, kRowY, kRowY + kH, kColours[0]), 0);
    EXPECT_TRUE(ShowsTag("_TOT", CodeOneX(23), 0));
}

TEST_F(GasRow, TagsOutsideTheLabelBoundsAreLeftOut)
{
    // The right bound is two units short of the track's end.
    DrawRow(Gases({-95, 10, 0, 0, 0, 0, 0, 0}), kRowY);
    EXPECT_FALSE(ShowsTag("_TOT", CodeOneX(95), 0));
    // Searches for ink of any kind to the right of the curve, so a tag with another name would
    // fail here too.
    EXPECT_FALSE(Inked(CodeOneX(95) + 3, kRowY, 700, kRowY + kH));
}

struct TagCase {
    uint16_t profile;
    bool hotWire;
    bool combined;
    int curve;
    const char* tag;
};

class GasTag : public GasRow, public ::testing::WithParamInterface<TagCase> {};

// Three inputs decide a tag. The hot wire switch outranks the profile for total gas, so profile
// 136 changes from _TG to _HW. The combined setting turns curve 4 from _IC4 into _C4, and the
// profile decides whether curve 6 reads _C5 or _IC5.
TEST_P(GasTag, NamesTheCurveForTheProfileAndSwitches)
{
    const TagCase& c = GetParam();
    store.siteProfile = c.profile;
    renderer.hotWireTotal = c.hotWire;
    store.wellSettings.combineIc4Nc4 = c.combined ? 1 : 0;
    gfx::Canvas dc(page);
    renderer.DrawGasCurveLabel(dc, 450, kRowY, c.curve);
    EXPECT_TRUE(ShowsText(page, c.tag, renderer.labelFont, 450, kRowY, kColours[c.curve],
                          gfx::HAlign::Left));
}

INSTANTIATE_TEST_SUITE_P(
    Tags, GasTag,
    ::testing::Values(TagCase{1, false, false, 0, "_TOT"}, TagCase{1, false, false, 1, "_C1"},
                      TagCase{1, false, false, 6, "_C5"}, TagCase{1, false, false, 7, "_NC5"},
                      TagCase{2, false, false, 0, "_TG"}, TagCase{23, false, false, 0, "_TG"},
                      TagCase{92, false, false, 6, "_IC5"}, TagCase{110, false, false, 0, "_TG"},
                      TagCase{17, false, false, 6, "_IC5"}, TagCase{136, false, false, 0, "_TG"},
                      TagCase{136, true, false, 0, "_HW"}, TagCase{1, true, false, 0, "_HW"},
                      TagCase{1, false, true, 4, "_C4"}, TagCase{1, false, false, 4, "_IC4"}));

TEST_F(GasRow, ThickDashedItemIsDrawnAsOnePixelLines)
{
    renderer.colourTable[0] = COLORITEM{kColours[0], 3, 2};
    renderer.rowsDrawn = 1;
    renderer.gasCurveEnds[0] = CodeOneX(5);
    // A long run: the three lines lie one pixel apart down the row.
    DrawRow(Gases({75, 0.5f, 0, 0, 0, 0, 0, 0}), kRowY);
    // The run goes 140 px across within one row, so its lines are offset downwards and a column
    // halfway along crosses all three. The small C1 value keeps that curve far to the left.
    const int32_t middle = (CodeOneX(5) + CodeOneX(75)) / 2;
    EXPECT_EQ(CountInColumn(middle, kRowY - 2, kRowY + kH + 5, kColours[0]), 3);

    // A steep run: side by side across the row.
    page.Fill(gfx::kWhite);
    // From 73 to 75 the curve moves just 4 px sideways. Lines offset downwards would overlap here,
    // so they are offset across the row and counted along it.
    renderer.gasCurveEnds[0] = CodeOneX(73);
    DrawRow(Gases({75, 0.5f, 0, 0, 0, 0, 0, 0}), kRowY);
    EXPECT_EQ(CountInRow(kRowY + kH / 2, CodeOneX(73) - 2, CodeOneX(75) + 6, kColours[0]), 3);
}

TEST_F(GasRow, DamagedWidthFromTheColourFileStaysWithinTenLines)
{
    // The width comes in as a plain number and would otherwise set how many lines are drawn. It is
    // held at ten, and the search reaches 20 px below the row so that an eleventh line would be
    // counted.
    renderer.colourTable[0] = COLORITEM{kColours[0], 2000000000, 2};
    renderer.rowsDrawn = 1;
    renderer.gasCurveEnds[0] = CodeOneX(5);
    DrawRow(Gases({75, 0.5f, 0, 0, 0, 0, 0, 0}), kRowY);
    const int32_t middle = (CodeOneX(5) + CodeOneX(75)) / 2;
    EXPECT_EQ(CountInColumn(middle, kRowY - 2, kRowY + kH + 20, kColours[0]), 10);
}

TEST_F(GasRow, ThickBlockedItemStepsAlongTheTopThenDown)
{
    renderer.colourTable[0] = COLORITEM{kColours[0], 3, 2};
    request.gasLineStyle = 0;
    renderer.rowsDrawn = 1;
    renderer.gasCurveEnds[0] = CodeOneX(5);
    DrawRow(Gases({75, 0.5f, 0, 0, 0, 0, 0, 0}), kRowY);
    // At 40 the column crosses the horizontal part between 5 and 75, whose three-pixel thickness
    // begins within a pixel of the row's top.
    EXPECT_EQ(CountInColumn(CodeOneX(40), kRowY - 1, kRowY + kH, kColours[0]), 3);
    EXPECT_GE(CountInColumn(CodeOneX(75), kRowY, kRowY + kH, kColours[0]), kH - 2);
}

TEST_F(GasRow, CompositionCurvesRunInTheDescriptionColumn)
{
    renderer.compositionCellCount = 20;
    renderer.charWidth = 10;
    // The last argument selects the composition curves. They start one cell into the description
    // column at 5 px a unit, so C1 at 30 lies 150 px out and C2 at 10 lies 50 px out.
    EXPECT_EQ(DrawRow(Gases({100, 30, 10, 0, 0, 0, 0, 0}), kRowY, 1), 1);
    const int32_t origin = kDescriptionX + kCell;
    EXPECT_EQ(CountInColumn(origin + 150 + 1, kRowY, kRowY + kH, kColours[1]), kH);
    EXPECT_EQ(CountInColumn(origin + 50 + 1, kRowY, kRowY + kH, kColours[2]), kH);
    // These curves keep their end points in an array of their own, apart from those of the gas
    // track.
    EXPECT_EQ(renderer.compositionCurveEnds[1], origin + 150);
    EXPECT_FALSE(Inked(kLeft, kRowY, kRight + 10, kRowY + kH));
}

TEST_F(GasRow, ZoomImageDrawsOnlyTheTotalGas)
{
    renderer.zoomRender = true;
    DrawRow(Gases(kSpread), kRowY);
    EXPECT_EQ(CountInColumn(CodeOneX(80) + 1, kRowY, kRowY + kH, kColours[0]), kH);
    EXPECT_EQ(CountInColumn(CodeOneX(10) + 1, kRowY, kRowY + kH, kColours[1]), 0);
    store.siteProfile = 2;
    // The page is not cleared in between: the C1 column was just shown to be empty, so its ink
    // must come from this draw, where profile 2 adds C1 to the zoom image.
    DrawRow(Gases(kSpread), kRowY);
    EXPECT_EQ(CountInColumn(CodeOneX(10) + 1, kRowY, kRowY + kH, kColours[1]), kH);
}

struct MarkCase {
    int32_t currentDepth;
    int32_t markedDepth;
    int result;
    bool marked;
};

class GasLabelMarks : public GasTrackTest, public ::testing::WithParamInterface<MarkCase> {};

// A coarse row reads five records, here 1000 to 1008 ft, so a mark at 1010 belongs to the next
// row. With the current depth at 1012 reading stops near 1002: the mark at 1000 is still found,
// the one at 1004 is not, and the result is 0 because the group was not read to its end.
TEST_P(GasLabelMarks, CoarseRowMarksStopTenFeetShortOfTheCurrentDepth)
{
    const MarkCase& c = GetParam();
    request.scaleMode = 3;
    store.currentDepth = c.currentDepth;
    std::vector<RECORD> records;
    for (int32_t d = 998; d <= 1010; d += 2)
        records.push_back(Gases({10, 10, d == c.markedDepth ? -30.0f : 10.0f, 0, 0, 0, 0, 0}, 1, d));
    // The braces set each mark to false, so a true value afterwards was written by the call.
    LogPainter::GasLabelMarks marks{};
    EXPECT_EQ(renderer.CollectGasLabelMarks(&records[1], marks), c.result);
    EXPECT_EQ(marks[2], c.marked);
    EXPECT_FALSE(marks[0]);
}

INSTANTIATE_TEST_SUITE_P(Cases, GasLabelMarks,
                         ::testing::Values(MarkCase{2000, 1004, 1, true},
                                           MarkCase{2000, 1008, 1, true},
                                           MarkCase{1012, 1004, 0, false},
                                           MarkCase{1012, 1000, 0, true},
                                           MarkCase{2000, 1010, 1, false}));

TEST_F(GasRow, CoarseRowDrawsTheGroupMaximaAndItsMarks)
{
    request.scaleMode = 3;
    store.currentDepth = 3000;
    std::vector<RECORD> records;
    for (int32_t d = 998; d <= 1010; d += 2)
        records.push_back(Gases({10, 10, d == 1004 ? -30.0f : 8.0f, 0, 0, 0, 0, 0}, 1, d));
    // This is the record at 1006 ft, inside the group. The row has to plot its 60 and not the 10
    // of the record it was given.
    records[4].totalGas = 60;
    gfx::Canvas dc(page);
    renderer.DrawGasCurvesRow(dc, records[1], kRowY, 0, 0, 0);
    EXPECT_EQ(CountInColumn(CodeOneX(60) + 1, kRowY, kRowY + kH, kColours[0]), kH);
    EXPECT_TRUE(ShowsTag("_C2", CodeOneX(30), 2));

    page.Fill(gfx::kWhite);
    // Ten feet short of 1008 is 998, above the row's first record, so the mark at 1004 is no
    // longer collected and its tag disappears.
    store.currentDepth = 1008;
    renderer.DrawGasCurvesRow(dc, records[1], kRowY, 0, 0, 0);
    EXPECT_FALSE(ShowsTag("_C2", CodeOneX(30), 2));
}
