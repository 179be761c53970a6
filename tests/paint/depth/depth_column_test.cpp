// The depth column: numbers every 50 ft, boxes every 100 ft, the wider box past 9999 ft, the
// survey station texts, and the same column on paper.
#include <algorithm>
#include <tuple>

#include "paint/ColumnFixture.h"
#include "paint/RendererFixture.h"
#include "paint/depth/SurveyText.h"
#include "paint/layout/PrinterTraits.h"
#include "support/painting/DisplayOptionsChange.h"

namespace {

// Checks the depth column by painting it and probing pixels, first on screen and then on paper.
// The screen tests open a well, set switches and options, call PaintAt and look at the page at the
// y that RowY gives for a depth. The tests built on ColumnTest draw prepared records onto a sheet
// instead, and the printed ones start printing first so that the printed track edges apply. The
// survey texts are also compared as plain strings, without any drawing. Absence is tested as
// carefully as presence, so most probes come in pairs that pin an edge from both sides.
class DepthColumnTest : public RendererTest {
protected:
    void SetUp() override
    {
        OpenWell(3000);
        request.trackSwitches.fill(0);
        request.trackSwitches[LogPainter::kSwitchRop] = 1;
    }
    int32_t BoxLeft(double units) const
    {
        return renderer.depthTrackX - static_cast<int32_t>(units * renderer.charWidth);
    }
    // Ink of the depth number right-aligned at the column edge.
    bool NumberAt(int32_t depth) const
    {
        // The window is kept clear of other ink: its left side, 4 characters from the edge, lies
        // inside the box's edge at 4.5, and its bottom ends 5 pixels above the line under the row.
        const int32_t y = RowY(depth);
        return Inked(renderer.depthTrackX - 4 * renderer.charWidth, y - 5,
                     renderer.depthTrackX - renderer.charWidth / 4, y - 5 + renderer.rowHeight);
    }
};

TEST_F(DepthColumnTest, NumbersEveryFiftyFeetBoxesEveryHundred)
{
    PaintAt(1000);
    const int32_t h = renderer.rowHeight;
    // The page holds the rows of 1002 to 1100.
    for (const int32_t depth : {1050, 1100})
        EXPECT_TRUE(NumberAt(depth)) << depth;
    // These depths have a ten-foot line but no number.
    for (const int32_t depth : {1020, 1030, 1040, 1070})
        EXPECT_FALSE(NumberAt(depth)) << depth;

    // The box's left edge runs from a row above to a row below the number at 100 ft only.
    EXPECT_NE(page.Pixel(BoxLeft(4.5), RowY(1100)), gfx::kWhite);
    EXPECT_NE(page.Pixel(BoxLeft(4.5), RowY(1100) - h + 1), gfx::kWhite);
    EXPECT_EQ(page.Pixel(BoxLeft(4.5), RowY(1050)), gfx::kWhite);
    // The wider box's edge would lie here, so the depth still has the narrow one.
    EXPECT_EQ(page.Pixel(BoxLeft(5.5), RowY(1100)), gfx::kWhite);
}

TEST_F(DepthColumnTest, LinesEveryTenFeetHeavyEveryFifty)
{
    PaintAt(1000);
    const int32_t h = renderer.rowHeight;
    const int32_t x = renderer.rateTrackX + 3;
    // A line at the row's bottom every 10 ft; at 50 ft two pixels wide, one pixel lower.
    EXPECT_NE(page.Pixel(x, RowY(1020) + h), gfx::kWhite);
    EXPECT_EQ(page.Pixel(x, RowY(1022) + h), gfx::kWhite);
    EXPECT_NE(page.Pixel(x, RowY(1050) + h + 1), gfx::kWhite);
    EXPECT_NE(page.Pixel(x, RowY(1050) + h), gfx::kWhite);
    // The ten-foot line is a single pixel high, which tells it from the fifty-foot line probed
    // above.
    EXPECT_EQ(page.Pixel(x, RowY(1020) + h + 1), gfx::kWhite);
}

TEST_F(DepthColumnTest, NothingWithTheRopSwitchOff)
{
    request.trackSwitches[LogPainter::kSwitchRop] = 0;
    PaintAt(1000);
    EXPECT_FALSE(NumberAt(1100));
}

TEST_F(RendererTest, PastNineThousandNineHundredNinetyNineTheBoxWidens)
{
    // This test opens its own well because the one of DepthColumnTest ends at 3000 ft, so it has
    // to set the switches itself too.
    OpenWell(10400);
    request.trackSwitches.fill(0);
    request.trackSwitches[LogPainter::kSwitchRop] = 1;
    PaintAt(10000);
    const int32_t u = renderer.charWidth;
    const int32_t y = RowY(10100) - renderer.rowHeight + 2;
    EXPECT_NE(page.Pixel(renderer.depthTrackX - static_cast<int32_t>(5.5 * u), y), gfx::kWhite);
    // The narrow box's edge must be gone: the wide box replaces it and is not drawn around it.
    EXPECT_EQ(page.Pixel(renderer.depthTrackX - static_cast<int32_t>(4.5 * u), y), gfx::kWhite);
}

// A station with no measured depth set. The fractions are halves and quarters, which a float holds
// exactly, so the expected texts with two decimals involve no rounding.
RECORD Station()
{
    RECORD r{};
    r.depth = 1620;
    r.surveyTvd = 1600.5f;
    r.surveyAzimuth = 137.25f;
    r.surveyInclination = 12.5f;
    r.verticalSection = 40.75f;
    r.dogLegSeverity = 1.5f;
    return r;
}

TEST(SurveyTextTest, OneLineAndStackedForms)
{
    const RECORD r = Station();
    EXPECT_EQ(SurveyTexts(r, {SurveyForm::OneLine, false, 1}),
              std::vector<std::string>{"1600.50' 137.25\xB0 12.50\xB0 40.75' "});
    // The second member of the style turns the order round: inclination comes first and the
    // vertical depth third, while the vertical section stays last.
    EXPECT_EQ(SurveyTexts(r, {SurveyForm::OneLine, true, 1}),
              std::vector<std::string>{"12.50\xB0 137.25\xB0 1600.50' 40.75' "});
    // A missing measured depth is the record's depth.
    EXPECT_EQ(SurveyTexts(r, {SurveyForm::Stacked, false, 1}),
              (std::vector<std::string>{"MD 1620.00'", "TVD 1600.50'", "INC 12.50\xB0",
                                        "AZM 137.25\xB0", "VS 40.75'", "DLS 1.50\xB0"}));
    RECORD vertical = r;
    // Inclination alone decides. The copy still has its azimuth, vertical section and dog leg, yet
    // the stacked form stops after MD and TVD.
    vertical.surveyInclination = 0;
    EXPECT_EQ(SurveyTexts(vertical, {SurveyForm::Stacked, false, 1}),
              (std::vector<std::string>{"MD 1620.00'", "TVD 1600.50'"}));
    EXPECT_EQ(SurveyHeaderText({SurveyForm::OneLine, false, 1}), "TVD      AZM      INCL      VS");
}

TEST(SurveyTextTest, CompressedPrintShowsOnlyTheTvdOfAVerticalStation)
{
    RECORD vertical = Station();
    vertical.surveyInclination = 0;
    // Profile 17 writes inclination first although the style's flag is false. For a vertical
    // station, profiles 17 and 88 write whole feet with a leading blank, so 1600.5 reads 1600,
    // where profile 1 keeps two decimals.
    const std::vector<std::tuple<RECORD, uint16_t, std::string>> cases = {
        {Station(), 1, "1600.50' 137.25\xB0 12.50\xB0 40.75' "},
        {vertical, 1, "1600.50' "},
        {Station(), 17, "12.50\xB0 137.25\xB0 1600.50' 40.75' "},
        {vertical, 17, " 1600' "},
        {vertical, 88, " 1600' "},
    };
    for (const auto& [record, profile, text] : cases)
        EXPECT_EQ(CoarseSurveyText(record, {SurveyForm::OneLine, false, profile}), text) << profile;
}

TEST_F(DepthColumnTest, SurveyTextGoesAboveTheRowOrDownFromIt)
{
    // The well's records are 2 ft apart and start at 2 ft, so depth 1620 has index (1620 - 2) / 2
    // = 809.
    EditRecords((1620 - 2) / 2, 1, [](RECORD& r) {
        r.surveyTvd = 1600.5f;
        r.surveyInclination = 12.5f;
        r.surveyAzimuth = 137.25f;
    });
    const int32_t h = renderer.rowHeight;
    const int32_t x = renderer.surveyTextX + 2;
    PaintAt(1560);
    const int32_t y = RowY(1620);
    // One-line form: a row and a half above the station's row, nothing below it.
    EXPECT_TRUE(Inked(x, y - 3 * h / 2, x + 60, y - h / 2));
    EXPECT_FALSE(Inked(x, y + 2 * h, x + 60, y + 4 * h));

    // The top depth stays at 1560 for the second paint, so the y taken above still holds. The two
    // windows now swap their results: text below the row and none above it.
    ChangeDisplayOptions(renderer, [&](paint::DisplayOptions& o) { o.altSurveyPosition = true; });
    PaintAt(1560);
    EXPECT_TRUE(Inked(x, y + 2 * h, x + 60, y + 4 * h));
    EXPECT_FALSE(Inked(x, y - 3 * h / 2, x + 60, y - h / 2));
}

// Profile 141 with short labels writes stations only from the survey start depth down.
TEST_F(DepthColumnTest, ProfileOneFortyOneWritesStationsFromTheSurveyStartDepth)
{
    EditRecords((1620 - 2) / 2, 1, [](RECORD& r) {
        r.surveyTvd = 1600.5f;
        r.surveyInclination = 12.5f;
    });
    store.siteProfile = 141;
    renderer.headerShortLabels = true;
    const int32_t h = renderer.rowHeight;
    const int32_t x = renderer.surveyTextX + 2;
    // The limit is inclusive: a start of 1620 still shows the station at 1620, and 1700 hides it.
    // A start of 0 shows nothing, although the station lies deeper than that.
    const std::vector<std::pair<int32_t, bool>> cases = {{0, false}, {1600, true}, {1620, true},
                                                         {1700, false}};
    for (const auto& [start, shown] : cases) {
        renderer.surveyStartDepth = start;
        PaintAt(1560);
        const int32_t y = RowY(1620);
        EXPECT_EQ(Inked(x, y - 3 * h / 2, x + 60, y - h / 2), shown) << start;
    }
}

TEST_F(ColumnTest, TheDepthLineCrossesTheCutColumn)
{
    OpenForColumn();
    ASSERT_GT(renderer.cutColumnCount, 0);
    std::vector<RECORD> records = Records(1002, 60);
    const int32_t x = renderer.cutTrackX + renderer.showCellWidth / 2;
    // Depth 1050 is 24 rows below 1002. The added row height leads to that row's bottom, and the
    // last pixel is the lower position of a fifty-foot line.
    const int32_t y = kTop + (1050 - 1002) / 2 * kH + kH + 1;
    DrawColumn(records, 60);
    EXPECT_EQ(sheet.Pixel(x, y), gfx::kBlack);
}

TEST_F(ColumnTest, WobScaleLineIsABandWithTheThickScaleOption)
{
    OpenForColumn();
    const int32_t h = renderer.rowHeight;
    // Each pair is the option's width and the height in pixels that the line must then have: 0
    // gives a line of one pixel, 2 a band of four.
    const std::vector<std::pair<int32_t, int32_t>> cases = {{0, 1}, {2, 4}};
    for (const auto& [width, lines] : cases) {
        // Drawn on its own, the scale has no texts of a column to keep clear of.
        renderer.columnTexts.clear();
        renderer.thickScaleWidth = width;
        sheet.Fill(gfx::kWhite);
        gfx::Canvas dc(sheet);
        renderer.DrawWobScale(dc, 600, 0, {});
        // Right of the full scale's text; the line runs half a row under the texts or lower.
        const int32_t x = renderer.depthTrackX - 3;
        // The scan begins five rows above the scale's row, where the texts start, and walks down
        // to the first ink in this pixel column.
        int32_t lineY = 600 - 5 * h;
        while (lineY < 600 && sheet.Pixel(x, lineY) == gfx::kWhite)
            ++lineY;
        EXPECT_GE(lineY, 600 - 3 * h - h / 2) << width;
        for (int32_t k = 0; k < lines; ++k)
            EXPECT_NE(sheet.Pixel(x, lineY + k), gfx::kWhite) << width << " " << k;
        // With the loop above, this fixes the exact height: the expected pixels are inked and the
        // next one is blank.
        EXPECT_EQ(sheet.Pixel(x, lineY + lines), gfx::kWhite) << width;
    }
}

TEST_F(ColumnTest, TheWobScaleStandsWholeUnderItsLogTopOrIsLeftOut)
{
    OpenForColumn();
    const int32_t screenH = renderer.rowHeight;
    // The scale's line stands between its texts, two rows above y' = y - 3 h, and its row y.
    const auto lineDrawn = [&](const gfx::Bitmap& drawn, int32_t x, int32_t y, int32_t h) {
        for (int32_t lineY = y - 5 * h; lineY < y; ++lineY)
            if (drawn.Pixel(x, lineY) == gfx::kBlack)
                return true;
        return false;
    };
    {
        gfx::Canvas dc(sheet);
        // One row below the log top there is no room for texts that begin five rows above the
        // scale's row, so nothing may be drawn.
        renderer.DrawWobScale(dc, renderer.logTopY + screenH, kTop, {});
        EXPECT_FALSE(lineDrawn(sheet, renderer.depthTrackX - 3, renderer.logTopY + screenH,
                               screenH));
    }
    StartPrinting();
    // Paper keeps to the page's first row, however far it lies below the screen's log top:
    // rows at 300, 600, 1200 and 2400 dpi.
    for (const int dpi : {300, 600, 1200, 2400}) {
        const int32_t h = PrintRowUnitOf(dpi);
        // Just the row height follows the resolution. The width unit stays at kUnit, so the x
        // positions are the same in each round.
        renderer.printRowHeight = h;
        // The page top is put ten rows below the screen's log top on purpose. A scale four rows
        // down is then 14 rows below the log top and would fit by that measure, so only a
        // comparison with the page top leaves it out.
        const int32_t pageTop = renderer.logTopY + 10 * h;
        const int32_t rateLeft = renderer.printRateTrackX;
        const int32_t depthEdge = renderer.printDepthTrackX;
        const int32_t middle = (rateLeft + depthEdge) / 2;
        renderer.printWidthUnit = kUnit;
        const int32_t u = kUnit;
        struct Case {
            int32_t rowsDown;
            bool drawn;
            bool caption;                 // "WOB klb" between the scale's ends
        };
        // The texts start two rows above the line's row, three above the scale's own row; the
        // caption is written only where it clears the headings above the first rows.
        for (const Case& c : {Case{4, false, false}, Case{5, true, false}, Case{7, true, true}}) {
            SCOPED_TRACE(std::to_string(dpi) + " dpi, " + std::to_string(c.rowsDown) + " rows");
            // Each case gets a new bitmap whose height follows the row height, so tall rows fit
            // and no ink is carried over from the case before.
            gfx::Bitmap drawn{2400, pageTop + 10 * h, gfx::kWhite};
            gfx::Canvas dc(drawn);
            const int32_t y = pageTop + c.rowsDown * h;
            renderer.DrawWobScale(dc, y, pageTop, {});
            EXPECT_EQ(lineDrawn(drawn, depthEdge - 3, y, h), c.drawn);
            // Holds for each case, drawn or not: the scale puts nothing above the page's first
            // row.
            EXPECT_FALSE(InkedIn(drawn, rateLeft, 0, depthEdge, pageTop));
            // Four rows down this is one row above the page top, so the scale is left out. Five
            // rows down it is exactly the page top, which is enough for the scale but not for its
            // caption, and seven rows down leaves two rows free.
            const int32_t textTop = y - 5 * h;
            EXPECT_EQ(InkedIn(drawn, middle - 2 * u, textTop, middle + 2 * u, textTop + h),
                      c.caption);
        }
    }
}

// ---- The printed column: the printed layout's edges, cadence, pens and colours.
class PrintedColumnTest : public ColumnTest {
protected:
    void SetUp() override
    {
        OpenForColumn();
        StartPrinting();
    }
    // The top of a depth's row on the sheet. For example 1050 in a column from 1002 gives 48 / 2 =
    // 24 rows below kTop.
    static int32_t RowTop(int32_t depth, int32_t firstDepth, int32_t rowFeet = 2)
    {
        return kTop + (depth - firstDepth) / rowFeet * kH;
    }
    // Printed box widths are measured from one pixel left of the track edge, not from the edge
    // itself.
    int32_t NumberEdge() const { return renderer.printDepthTrackX - 1; }
};

struct PrintedBoxCase {
    int32_t firstDepth;
    bool wideOption;
    double units;                         // box left = number edge - units x print unit
};

class PrintedBoxTest : public PrintedColumnTest,
                       public ::testing::WithParamInterface<PrintedBoxCase> {};

TEST_P(PrintedBoxTest, TheHundredFootBoxWidensPastNineThousandNineHundredNinetyNine)
{
    const PrintedBoxCase c = GetParam();
    renderer.printWideDepthBoxes = c.wideOption;
    std::vector<RECORD> records = Records(c.firstDepth, 60);
    DrawColumn(records, 60);
    // The column starts 2 ft past a hundred, so 98 ft further on is the next hundred: 1100 or
    // 10100.
    const int32_t y = RowTop(c.firstDepth + 98, c.firstDepth);
    for (const double units : {5.0, 5.5, 6.5}) {
        const auto x = static_cast<int32_t>(NumberEdge() - units * kUnit);
        // All three possible edges are probed each time, and ink is allowed at the expected one
        // alone. A box drawn at two widths would fail.
        EXPECT_EQ(sheet.Pixel(x, y) != gfx::kWhite, units == c.units) << units;
    }
}

INSTANTIATE_TEST_SUITE_P(Depths, PrintedBoxTest,
                         ::testing::Values(PrintedBoxCase{1002, false, 5.0},
                                           PrintedBoxCase{10002, false, 5.5},
                                           PrintedBoxCase{10002, true, 6.5}));

TEST_F(PrintedColumnTest, NumbersTakeThePrintEventColourOnlyInAColourPrint)
{
    const gfx::Color blue = gfx::Rgb(0, 0, 255);
    renderer.colourTable[colour_item::kLagText].colour = blue;
    std::vector<RECORD> records = Records(1002, 60);
    // A printed number stands three quarters of a row above its row's top, and the windows below
    // are placed from there.
    const int32_t top = RowTop(1050, 1002) - 3 * kH / 4;
    const int32_t left = NumberEdge() - 4 * kUnit;
    const int32_t right = NumberEdge() - kUnit / 4;
    DrawColumn(records, 60);
    EXPECT_TRUE(SheetInked(left, top, right, top + kH / 2));
    EXPECT_FALSE(SheetInked(left, top - kH, right, top - 2));
    EXPECT_FALSE(SheetHolds(blue, left, top, right, top + kH));
    // The records and the colour table stay as they were, so the blue found after this can come
    // from the print mode alone.
    printInColour = true;
    DrawColumn(records, 60);
    EXPECT_TRUE(SheetHolds(blue, left, top, right, top + kH));
}

TEST_F(PrintedColumnTest, DepthLinesRunOnThePrintedEdges)
{
    request.trackSwitches[LogPainter::kSwitchGas] = 1;
    std::vector<RECORD> records = Records(1002, 60);
    DrawColumn(records, 60);
    // Depth 1020 is the tenth row from 1002, and its line runs along the bottom of that row.
    const int32_t line = RowTop(1020, 1002) + kH;
    EXPECT_EQ(sheet.Pixel(renderer.printRateTrackX + 3, line), gfx::kBlack);
    EXPECT_EQ(sheet.Pixel(renderer.printDepthTrackX - 2, line), gfx::kBlack);
    EXPECT_EQ(sheet.Pixel(renderer.printGasTrackX + 3, line), gfx::kBlack);
    EXPECT_EQ(sheet.Pixel(renderer.printGasTrackRight - 2, line), gfx::kBlack);
    // A few pixels past the gas track's right edge the line has ended.
    EXPECT_EQ(sheet.Pixel(renderer.printGasTrackRight + 3, line), gfx::kWhite);
    // Not on the screen's edges, and the 50-ft line one pixel lower.
    EXPECT_EQ(sheet.Pixel(renderer.printRateTrackX + 3, RowTop(1022, 1002) + kH), gfx::kWhite);
    EXPECT_EQ(sheet.Pixel(renderer.printRateTrackX + 3, RowTop(1050, 1002) + kH + 1), gfx::kBlack);
    // On screen the fifty-foot line also inks this upper pixel. On paper it lies wholly one pixel
    // lower.
    EXPECT_EQ(sheet.Pixel(renderer.printRateTrackX + 3, RowTop(1050, 1002) + kH), gfx::kWhite);
}

struct PrintedSpanCase {
    bool alternateFormat;                 // the descriptions beside the gas track
    bool cutLine;
    bool leftPercentSpan;                 // left of the gas track
    bool rightPercentSpan;                // right of the gas track
};

class PrintedSpanTest : public PrintedColumnTest,
                        public ::testing::WithParamInterface<PrintedSpanCase> {};

TEST_P(PrintedSpanTest, GasPercentSpanSidesWithTheDescriptions)
{
    const PrintedSpanCase c = GetParam();
    request.trackSwitches[LogPainter::kSwitchShows] = 1;
    TakeScreenState();
    // The print layout is worked out again after the shows switch is on. The asserts below make
    // sure that the cut track now has columns and a printed place, without which the cut probe
    // would mean nothing.
    renderer.SetPrintLayout(0, static_cast<float>(kUnit), 0);
    ASSERT_GT(renderer.cutColumnCount, 0);
    ASSERT_GT(renderer.printCutTrackX, 0);
    ChangeDisplayOptions(renderer,
                         [&](paint::DisplayOptions& o) { o.alternateFormat = c.alternateFormat; });
    renderer.gasAsPercent = true;
    std::vector<RECORD> records = Records(1002, 60);
    DrawColumn(records, 60);
    const int32_t line = RowTop(1020, 1002) + kH;
    const int32_t g = renderer.printGasUnitWidth;
    EXPECT_EQ(sheet.Pixel(renderer.printCutTrackX + 2, line) == gfx::kBlack, c.cutLine);
    EXPECT_EQ(sheet.Pixel(renderer.printGasTrackX - 20 * g, line) == gfx::kBlack, c.leftPercentSpan);
    // The right-hand span leaves a gap of 1.3 rows after the gas track, 13 pixels for a row height
    // of 10, and the probe goes five gas units into the span.
    const auto rightStart = static_cast<int32_t>(renderer.printGasTrackRight + 1.3 * kH);
    EXPECT_EQ(sheet.Pixel(rightStart + 5 * g, line) == gfx::kBlack, c.rightPercentSpan);
}

INSTANTIATE_TEST_SUITE_P(Options, PrintedSpanTest,
                         ::testing::Values(PrintedSpanCase{false, true, true, false},
                                           PrintedSpanCase{true, true, false, true}));

TEST_F(PrintedColumnTest, PrintedStationsOneLineBoxedOrStacked)
{
    std::vector<RECORD> records = Records(1002, 60);
    // Element 0 is the record at 1000, before the column's first, so 1040 is element 20.
    RECORD& station = records[(1040 - 1000) / 2];
    station.surveyTvd = 1030.5f;
    station.surveyInclination = 3.25f;
    const int32_t x = renderer.printSurveyTextX;
    const int32_t y = RowTop(1040, 1002);
    renderer.surveyBoxOn = true;
    DrawColumn(records, 60);
    EXPECT_TRUE(SheetInked(x + 4, y - kH, x + 80, y - kH / 2));
    EXPECT_EQ(sheet.Pixel(x - 2, y), gfx::kBlack);
    // With the pixel probed above, this pins the box's left edge to two pixels left of the text's
    // x.
    EXPECT_EQ(sheet.Pixel(x - 3, y), gfx::kWhite);
    EXPECT_FALSE(SheetInked(x, y + kH, x + 80, y + 4 * kH));

    // The box is switched off before the second drawing, which tests the stacked form by itself.
    // The station's inclination is not zero, so all six lines appear; a vertical one would stop
    // after two.
    renderer.surveyBoxOn = false;
    ChangeDisplayOptions(renderer, [&](paint::DisplayOptions& o) { o.altSurveyPosition = true; });
    DrawColumn(records, 60);
    // "MD", "TVD", "INC", "AZM", "VS", "DLS": one line per row from the station's row down.
    for (int32_t k = 0; k < 6; ++k)
        EXPECT_TRUE(SheetInked(x + 2, y + k * kH, x + 40, y + k * kH + kH / 2)) << k;
    EXPECT_FALSE(SheetInked(x, y - kH, x + 80, y - 2));
}

TEST_F(PrintedColumnTest, SideTrackRepeatsTheNumberAndTakesTheLine)
{
    renderer.gasElogGrid = true;
    renderer.printElogGridX = 1800;
    renderer.printElogGridCellWidth = 10;
    std::vector<RECORD> records = Records(1002, 60);
    DrawColumn(records, 60);
    const int32_t y = RowTop(1050, 1002);
    // The side track has its own number box, whose left edge lies 35 pixels left of the grid.
    EXPECT_EQ(sheet.Pixel(1800 - 35, y), gfx::kBlack);
    EXPECT_TRUE(SheetInked(1800 - 35 + 2, y - 3 * kH / 4, 1795, y));
    EXPECT_EQ(sheet.Pixel(1800 + 100, RowTop(1020, 1002) + kH), gfx::kBlack);
    // The ten-foot line is present 100 pixels into the grid and has ended by 202.
    EXPECT_EQ(sheet.Pixel(1800 + 202, RowTop(1020, 1002) + kH), gfx::kWhite);
}

TEST_F(PrintedColumnTest, CompressedRowsPrintTheirFirstStation)
{
    request.scaleMode = 3;
    // Twelve compressed rows of five records each, with five more records after them.
    std::vector<RECORD> records = Records(1002, 5 * 12 + 5);
    // The row of records 1022 .. 1030 carries a station on its third record.
    records[(1026 - 1000) / 2].surveyTvd = 1020.25f;
    // The rows start at 1002, 1012 and 1022, so the station at 1026 belongs to the third row, two
    // rows below kTop.
    const int32_t y = kTop + 2 * kH;
    // The text starts no further left than the printed rate track, even if the survey position
    // lies before it.
    const int32_t x = std::max(renderer.printSurveyTextX, renderer.printRateTrackX) + 4;
    const int32_t top = static_cast<int32_t>(y - 1.75 * kH);
    DrawColumn(records, 12);
    EXPECT_TRUE(SheetInked(x, top, x + 80, top + kH / 2));
    EXPECT_FALSE(SheetInked(x, top + kH, x + 80, top + 2 * kH));

    // With the printer gone the same rows are drawn for the screen, where this station text must
    // not appear.
    printer.reset();
    DrawColumn(records, 12);
    EXPECT_FALSE(SheetInked(x, top, x + 80, top + kH / 2));

    // Profile 141 moves the line to eight rows right of the printed gas track's left.
    printer.emplace(*this);
    store.siteProfile = 141;
    DrawColumn(records, 12);
    const int32_t x141 = renderer.printGasTrackX + 8 * kH + 4;
    // Needed for the last check: the strip from the usual x to the new one has to have some width,
    // or finding it blank would prove nothing about the move.
    ASSERT_GT(x141, x);
    EXPECT_TRUE(SheetInked(x141, top, x141 + 80, top + kH / 2));
    EXPECT_FALSE(SheetInked(x, top, x141 - 1, top + kH / 2));
}

} // namespace
