// The lithology and curve legends of the heading, drawn alone onto a white sheet.
#include "HeadingFixture.h"

namespace {

using gfx::Rgb;

// The lithology legend's origin for the fixture's layout: 5 units right of the gas track.
constexpr int32_t kX0 = 630 + 5 * HeadingTest::U;
// The multiplication comes first, so the half row is lost only to the final division: R * 7 / 2 is
// three and a half rows, whereas 7 / 2 * R would give three.
constexpr int32_t kY0 = HeadingTest::R * 7 / 2;
constexpr int32_t kCustomY = kY0 + 8 * HeadingTest::R;

class LithologyLegendTest : public HeadingTest {
protected:
    // The white brush is the caller's brush, so a swatch left unfilled shows white. The canvas
    // ends with the method, before a test reads the sheet.
    void PaintLegend()
    {
        gfx::Canvas dc(sheet);
        dc.SetBrush(gfx::Brush::Solid(gfx::kWhite));
        renderer.PaintLithologyLegend(dc);
    }
    // The x of custom swatch k (1 to 6) when no swatch before it widened the row.
    static int32_t CustomX(int k)
    {
        // Entry i is the step in pixels from swatch i to the next, and entry 0 is unused. Swatch 3
        // lies 45 + 50 = 95 to the right of the first, and swatch 6 lies 235.
        constexpr int32_t kSteps[] = {0, 45, 50, 45, 45, 50};
        int32_t x = kX0;
        for (int i = 1; i < k; ++i)
            x += kSteps[i];
        return x;
    }
    // Counts from 1 like CustomX(), so 1 is the first custom entry. The six entries must follow
    // each other in the colour table, and k is not checked.
    COLORITEM& Custom(int k)
    {
        return renderer.colourTable[colour_item::kCustomLithology1 + k - 1];
    }
};

TEST_F(LithologyLegendTest, BlackAndWhiteImageOutlinesTheSwatchesWithCoalBlackAndFracturesRed)
{
    // The target must exist before the legend is painted, since it is what makes the image black
    // and white.
    const BlackAndWhiteTarget blackAndWhite(*this);
    PaintLegend();
    EXPECT_EQ(sheet.Pixel(kX0 + 25, kY0 + R - 2), gfx::kWhite);       // sand, unfilled
    EXPECT_EQ(sheet.Pixel(kX0, kY0 + R / 2), Rgb(255, 255, 0));       // and outlined
    EXPECT_EQ(sheet.Pixel(kX0 + 6 * U + 20, kY0 + 4 * R + 6), gfx::kBlack); // coal
    // The fracture symbol starts 22 and a half units right of the legend's origin, in the
    // accessory row 11 rows down.
    const int32_t fractureX = kX0 + 2 * U + 20 * U + U / 2;
    const int32_t accessoryY = kY0 + 11 * R;
    EXPECT_EQ(sheet.Pixel(fractureX + 5, accessoryY + 6), Rgb(255, 0, 0));
    EXPECT_EQ(sheet.Pixel(CustomX(3) + 25, kCustomY + R - 2), gfx::kWhite); // after coal
}

// The sand and coal points are the ones read in the black-and-white test: sand is now filled,
// while coal is black in both.
TEST_F(LithologyLegendTest, ColourImageFillsTheSwatches)
{
    PaintLegend();
    EXPECT_EQ(sheet.Pixel(kX0 + 25, kY0 + R - 2), Rgb(255, 255, 0));
    EXPECT_EQ(sheet.Pixel(kX0 + 6 * U + 20, kY0 + 4 * R + 6), gfx::kBlack);
    EXPECT_EQ(sheet.Pixel(kX0 + 5 * U + 25, kY0 + R - 2), Rgb(0, 192, 248));
}

// With both presets on, the dolomite swatch has the colour of preset C while the limestone swatch
// keeps that of preset B, so C does not switch B off as a whole.
TEST_F(LithologyLegendTest, PresetCDolomiteWinsOverPresetB)
{
    renderer.operatorPresetB = true;
    renderer.operatorPresetC = true;
    PaintLegend();
    EXPECT_EQ(sheet.Pixel(kX0 + 5 * U + 25, kY0 + R - 2), Rgb(255, 0, 248));
    EXPECT_EQ(sheet.Pixel(kX0 + 10 * U + 25, kY0 + R - 2), Rgb(64, 129, 210)); // lime, preset B
}

// The volcanics swatch takes its colour from the sixth custom lithology. When that entry holds the
// default grey 192, 192, 192 the volcanics turn pink instead, and the custom swatch itself stays
// grey. With 10, 200, 10 both swatches show that green.
TEST_F(LithologyLegendTest, VolcanicsTurnPinkWhileTheSixthCustomLithologyKeepsDefaultGrey)
{
    const int32_t volcX = kX0 + 16 * U;
    const int32_t row4Y = kY0 + 6 * R;
    Custom(6).colour = Rgb(192, 192, 192);
    PaintLegend();
    EXPECT_EQ(sheet.Pixel(CustomX(6) + 20, kCustomY + R - 2), Rgb(192, 192, 192));
    EXPECT_EQ(sheet.Pixel(volcX + 20, row4Y + 3), Rgb(255, 240, 240));

    Custom(6).colour = Rgb(10, 200, 10);
    // Wiping the sheet makes sure the second set of pixels comes from the second painting.
    sheet.Fill(gfx::kWhite);
    PaintLegend();
    EXPECT_EQ(sheet.Pixel(CustomX(6) + 20, kCustomY + R - 2), Rgb(10, 200, 10));
    EXPECT_EQ(sheet.Pixel(volcX + 20, row4Y + 3), Rgb(10, 200, 10));
}

TEST_F(LithologyLegendTest, LowerCaseNsOnTheSixthReadsNoSampleWithoutASymbol)
{
    SetFixedText(Custom(6).lithologyLabel, "ns");
    PaintLegend();
    // TextShown() looks for this text in this font, so the font has to match the legend's own,
    // with a height of R pixels.
    const gfx::Font legendFont{"Arial", -R, 0, 0, 400};
    EXPECT_TRUE(TextShown(legendFont, kLeftBaseline, CustomX(6), kCustomY, "No Sample",
                          gfx::kBlack, false));
    // This strip, one pixel high and three units wide, is where a swatch's shale lines would run.
    // The same strip on the fifth swatch is the control that shows the lines can be found there.
    EXPECT_FALSE(AnyIn(CustomX(6) + U + 1, kCustomY + 6, CustomX(6) + 4 * U - 1, kCustomY + 7,
                       gfx::kBlack));
    // The fifth, with an ordinary label, carries the shale lines.
    EXPECT_TRUE(AnyIn(CustomX(5) + U + 1, kCustomY + 6, CustomX(5) + 4 * U - 1, kCustomY + 7,
                      gfx::kBlack));
}

// The wash and plus symbols widen the first two swatches, and together they push the third by 4
// units. Its left outline is then black at the shifted x and its fill begins inside that.
TEST_F(LithologyLegendTest, WashWithPlusOnTheFirstTwoShiftsTheRestOfTheRowByFourUnits)
{
    for (int k : {1, 2}) {
        Custom(k).plusSymbol = 1;
        Custom(k).washSymbol = 1;
    }
    const gfx::Color green = Rgb(0, 200, 0);
    Custom(3).colour = green;
    PaintLegend();
    const int32_t shifted = CustomX(3) + 4 * U;
    EXPECT_EQ(sheet.Pixel(shifted, kCustomY + R - 2), gfx::kBlack);
    EXPECT_EQ(sheet.Pixel(shifted + 2, kCustomY + R - 2), green);
    EXPECT_NE(sheet.Pixel(shifted - 1, kCustomY + R - 2), green);
    // The swatch's usual place must not hold the fill, or it would have been drawn without the
    // shift.
    EXPECT_NE(sheet.Pixel(CustomX(3) + 15, kCustomY + R - 2), green);
}

// The bar appears in the second and third cells of the swatch, at 1 and 2 units. The cell at 3
// units shows the plain fill, so there is no third copy.
TEST_F(LithologyLegendTest, CustomLithologyWithAnAccessorySymbolDrawsItTwice)
{
    Custom(1).lithologySymbol = 4;        // a vertical bar, three pixels into its cell
    Custom(1).colour = Rgb(0, 200, 0);
    PaintLegend();
    for (int32_t x : {kX0 + U + 3, kX0 + 2 * U + 3})
        EXPECT_EQ(sheet.Pixel(x, kCustomY + R / 2), gfx::kBlack) << x;
    EXPECT_EQ(sheet.Pixel(kX0 + 3 * U + 3, kCustomY + R / 2), Rgb(0, 200, 0));
}

// The sample lines are recognised by colour, so CO2 and temperature get colours set for this
// purpose, both with a solid pen one pixel wide.
class CurveLegendTest : public HeadingTest {
protected:
    static constexpr int32_t kX = 630 - 5 * U - R;
    static constexpr int32_t kSpacing = R + 5;
    static constexpr gfx::Color kCo2Orange = Rgb(250, 120, 0);
    static constexpr gfx::Color kTemperaturePurple = Rgb(120, 0, 160);

    CurveLegendTest()
    {
        SetItem(colour_item::kCo2, kCo2Orange, 1, 0);
        SetItem(colour_item::kTemperature, kTemperaturePurple, 1, 0);
    }
    void PaintLegend()
    {
        gfx::Canvas dc(sheet);
        EXPECT_EQ(renderer.PaintCurveLegend(dc), 1);
    }
    // The sample line of entry n (1 = first) is drawn in the colour.
    bool SampleLine(int n, gfx::Color colour) const
    {
        // Entry 1 lies at 2R + 2 + R + 5 = 3R + 7, and each later entry lies R + 5 below the one
        // before. A single pixel row is searched.
        const int32_t y = 2 * R + 2 + n * kSpacing;
        return AnyIn(kX, y, kX + 300, y + 1, colour);
    }
};

// The entry numbers count from 1. A 0 never equals the loop's n, so it demands that the line is
// missing from all ten places.
struct ExtraEntryCase {
    uint16_t profile;
    bool co2;
    bool temperature;
    int co2Entry;                         // 0: none
    int temperatureEntry;
};

class ExtraEntryTest : public CurveLegendTest,
                       public ::testing::WithParamInterface<ExtraEntryCase> {};

TEST_P(ExtraEntryTest, Co2AndTemperatureFollowTheNinthEntry)
{
    const ExtraEntryCase& c = GetParam();
    store.siteProfile = c.profile;
    request.trackSwitches[LogPainter::kSwitchCo2] = c.co2 ? 1 : 0;
    request.trackSwitches[LogPainter::kSwitchTemperature] = c.temperature ? 1 : 0;
    PaintLegend();
    // Both colours are checked at every place, so a line that is drawn but stands at the wrong
    // entry fails as well.
    for (int n = 1; n <= 10; ++n) {
        EXPECT_EQ(SampleLine(n, kCo2Orange), n == c.co2Entry) << n;
        EXPECT_EQ(SampleLine(n, kTemperaturePurple), n == c.temperatureEntry) << n;
    }
}

// Temperature moves up to entry 9 when CO2 is off and goes to 10 when both are shown. Profile 1
// draws no temperature entry although its switch is on.
INSTANTIATE_TEST_SUITE_P(Profiles, ExtraEntryTest,
                         ::testing::Values(ExtraEntryCase{64, false, true, 0, 9},
                                           ExtraEntryCase{4, true, true, 9, 10},
                                           ExtraEntryCase{11, true, false, 9, 0},
                                           ExtraEntryCase{1, false, true, 0, 0}));

TEST_F(CurveLegendTest, InDrillingModeTheKeyStaysAboveTheLogRows)
{
    const gfx::Color key = Rgb(0, 160, 90);
    // All gas curves share one colour, so a single search finds any of their entries. The first
    // check below keeps the second from passing on an empty sheet.
    for (int k = colour_item::kTotalGas; k < colour_item::kTotalGas + LogPainter::kGasCurveCount; ++k)
        SetItem(k, key, 1, 0);
    store.drillingMode = true;
    PaintLegend();
    EXPECT_TRUE(AnyIn(0, 0, sheet.Width(), H, key)) << "the key is drawn";
    EXPECT_FALSE(AnyIn(0, H, sheet.Width(), sheet.Height(), key)) << "none of it over the gas track";
}

// A dashed item of width 3 is built from three lines of one pixel each. Every one of the three
// rows must hold both the colour and a white gap, and the fourth row must hold none of it.
TEST_F(CurveLegendTest, DashedItemOfWidthThreeShowsThreeDashedOnePixelLines)
{
    const gfx::Color dashed = Rgb(0, 90, 200);
    SetItem(colour_item::kTotalGas, dashed, 3, static_cast<int32_t>(gfx::PenStyle::Dash));
    // A one-letter name keeps the label short, so that the search 20 pixels in meets the sample
    // line and no text.
    SetFixedText(renderer.colourTable[colour_item::kTotalGas].name, "T");
    PaintLegend();
    const int32_t y = 2 * R + 2 + kSpacing;
    // Past the label: the sample runs 4 units from 4 pixels after it.
    const int32_t from = kX + 20;
    const int32_t to = kX + 4 * U;
    for (int32_t row = y; row < y + 3; ++row) {
        EXPECT_TRUE(AnyIn(from, row, to, row + 1, dashed)) << row;
        EXPECT_TRUE(AnyIn(from, row, to, row + 1, gfx::kWhite)) << row;
    }
    EXPECT_FALSE(AnyIn(from, y + 3, to, y + 4, dashed));
}

// The five rows around the entry's line are counted instead of naming two of them, so the test
// does not depend on which side of y a pen of width 2 puts its second row.
TEST_F(CurveLegendTest, SolidItemDrawsOneLineInItsOwnPen)
{
    const gfx::Color solid = Rgb(0, 90, 200);
    SetItem(colour_item::kTotalGas, solid, 2, 0);
    SetFixedText(renderer.colourTable[colour_item::kTotalGas].name, "T");
    PaintLegend();
    const int32_t y = 2 * R + 2 + kSpacing;
    int32_t rows = 0;
    for (int32_t row = y - 2; row < y + 3; ++row)
        rows += AnyIn(kX + 20, row, kX + 4 * U, row + 1, solid) ? 1 : 0;
    EXPECT_EQ(rows, 2);
}

// Painting the legend writes to the colour table: the leading space stays, the letter becomes a
// capital and the rest of the name is dropped.
TEST_F(CurveLegendTest, IsoPentaneItemIsNamedIc5AfterOneDraw)
{
    SetFixedText(renderer.colourTable[6].name, " iC5 old");
    PaintLegend();
    EXPECT_EQ(FixedText(renderer.colourTable[6].name), " IC5");
}

} // namespace
