// The gas scale numbers above the gas track and down the composition track, read back from
// rendered pixels.
#include <string>
#include <vector>

#include "GasTrackFixture.h"
#include "TextPixels.h"
#include "support/painting/DisplayOptionsChange.h"

namespace {

// Labels of a call at y 300 with rows of 20 px: the unit line's top at trunc(300 - 28) = 272,
// the percent line three rows lower, the CO2 line two rows lower.
constexpr int32_t kLabelY = 300;
constexpr int32_t kLabelsTop = 272;
// With rows of 20 px the percent line starts at 272 + 60 = 332 and the CO2 line at 272 + 40 = 312,
// so a probe one row high touches a single line.
constexpr int32_t kPercentTop = kLabelsTop + 3 * GasTrackTest::kH;
constexpr int32_t kCo2Top = kLabelsTop + 2 * GasTrackTest::kH;
constexpr gfx::Color kCo2Colour = gfx::Rgb(0, 120, 220);

// Draws one set of labels from a record that carries just a scale code, then looks for exact texts
// at computed places. The settings are made after the base SetUp so that it cannot overwrite them,
// and CO2 gets a colour of its own so that its numbers cannot be taken for the black gas labels.
class GasLabels : public GasTrackTest {
protected:
    void SetUp() override
    {
        GasTrackTest::SetUp();
        renderer.colourTable[colour_item::kCo2].colour = kCo2Colour;
        store.wellSettings.co2ScaleCode = 1;
        store.wellSettings.reverseCo2Curve = 0;
        store.wellSettings.drawPpmScale = 0;
    }

    void Draw(uint16_t code, int composition = 0)
    {
        RECORD record;
        record.gasScaleCode = code;
        // The page is wiped on each call, so a test can draw several times and an Inked check sees
        // nothing but the latest labels.
        page.Fill(gfx::kWhite);
        gfx::Canvas dc(page);
        renderer.DrawGasScaleLabels(dc, record, kLabelY, kH, composition);
    }

    bool Shows(const std::string& text, int32_t x, int32_t y = kLabelsTop,
               gfx::Color colour = gfx::kBlack) const
    {
        return ShowsText(page, text, renderer.labelFont, x, y, colour);
    }

    // The labels a scale width apart from one scale width right of x0.
    void ExpectRow(const std::vector<std::string>& texts, int32_t x0 = kLeft)
    {
        // Label i stands i + 1 widths right of x0: with a width of 50 px from x 400 the first is
        // looked for at 450 and the seventh at 750. The origin itself has no entry in the list.
        for (std::size_t i = 0; i < texts.size(); ++i)
            EXPECT_TRUE(Shows(texts[i], x0 + kW * static_cast<int32_t>(i + 1))) << texts[i];
    }
};

} // namespace

// One row of expected labels: fixed chooses the fixed linear scales over the range-switching ones,
// and texts runs from the first scale width rightwards. Its length also sets where the page has to
// be blank.
struct LinearCase {
    bool fixed;
    uint16_t profile;
    uint16_t code;
    std::vector<std::string> texts;
};

class LinearLabels : public GasLabels, public ::testing::WithParamInterface<LinearCase> {};

TEST_P(LinearLabels, WriteTheRowOfTheRecordsScale)
{
    const LinearCase& c = GetParam();
    ChangeDisplayOptions(renderer, [&](paint::DisplayOptions& o) { o.gasLinearScales = c.fixed; });
    store.siteProfile = c.profile;
    Draw(c.code);
    ExpectRow(c.texts);
    // Nothing stands past the row's last label.
    const int32_t end = kLeft + kW * static_cast<int32_t>(c.texts.size()) + kW / 2;
    // For seven labels the blank area starts at 400 + 350 + 25 = 775, for five at 675. The extra
    // half width keeps the last label's own pixels out of it.
    EXPECT_FALSE(Inked(end, 0, 1024, 768));
}

// Codes 0 and 9 expect the same row, as do codes 6 and 8 under profile 115. With fixed scales the
// steps are even, so code 4 climbs by 250 from label to label.
INSTANTIATE_TEST_SUITE_P(
    Tables, LinearLabels,
    ::testing::Values(
        LinearCase{false, 1, 0, {"50", "250", "500", "1k", "2k", "4k", "10k"}},
        LinearCase{false, 1, 9, {"50", "250", "500", "1k", "2k", "4k", "10k"}},
        LinearCase{false, 1, 2, {"25", "50", "75", "100", "150", "200", "250"}},
        LinearCase{false, 1, 7, {"500", "1k", "2k", "4k", "6k", "8k", "10k"}},
        LinearCase{true, 1, 4, {"250", "500", "750", "1k", "1.25k", "1.5k", "1.75k"}},
        LinearCase{true, 1, 0, {"2k", "4k", "6k", "8k", "10k", "12k", "14k"}},
        // Five columns: a code of 6 or more takes row 5, and only its first five labels.
        LinearCase{false, 115, 6, {"100", "200", "300", "400", "500"}},
        LinearCase{false, 115, 8, {"100", "200", "300", "400", "500"}},
        LinearCase{false, 115, 3, {"25", "50", "100", "200", "300"}}));

TEST_F(GasLabels, ReversedCo2ScaleStandsLeftOfTheGasLabels)
{
    request.trackSwitches[LogPainter::kSwitchCo2] = 1;
    store.wellSettings.reverseCo2Curve = 1;
    store.wellSettings.co2ScaleCode = 2;
    Draw(2);
    // Reversed, the numbers fall from left to right. Each stands 45 px left of its gas column, so
    // "7" is at 400 + 50 - 45 = 405 and "1" at 705.
    const std::vector<std::string> co2 = {"7", "6", "5", "4", "3", "2", "1"};
    for (std::size_t i = 0; i < co2.size(); ++i)
        EXPECT_TRUE(Shows(co2[i], kLeft + kW * static_cast<int32_t>(i + 1) - 45, kCo2Top,
                          kCo2Colour))
            << co2[i];
    ExpectRow({"25", "50", "75", "100", "150", "200", "250"});
    EXPECT_TRUE(Shows("% CO2", (kLeft + kRight) / 2, kLabelsTop + 70, kCo2Colour));
}

TEST_F(GasLabels, Co2ScaleRunsFromTheSecondColumnAndNotUnderProfile23)
{
    request.trackSwitches[LogPainter::kSwitchCo2] = 1;
    store.wellSettings.co2ScaleCode = 1;
    Draw(2);
    // The first column's place, x 405, must be blank within 10 px to either side. The numbers
    // begin one column later with 0.5 and grow by 0.5 a column, which puts 3.5 at the eighth, x
    // 755.
    EXPECT_FALSE(Inked(kLeft + kW - 45 - 10, kCo2Top, kLeft + kW - 45 + 10, kCo2Top + kH));
    EXPECT_TRUE(Shows("0.5", kLeft + 2 * kW - 45, kCo2Top, kCo2Colour));
    EXPECT_TRUE(Shows("3.5", kLeft + 8 * kW - 45, kCo2Top, kCo2Colour));

    store.siteProfile = 23;
    Draw(2);
    // The switch is still on here, so the profile alone takes the scale away. The gas labels end
    // above y 312, and the area reaches down far enough to cover the "% CO2" title as well.
    EXPECT_FALSE(Inked(0, kCo2Top, 1024, 768));
}

TEST_F(GasLabels, LogarithmicScaleWritesOneUnitLabelPerDecade)
{
    ChangeDisplayOptions(renderer, [&](paint::DisplayOptions& o) { o.gasLogScale = true; });
    Draw(1);
    // From 8.5 cells, each next 8.7 cells further.
    const std::vector<int32_t> xs = {485, 572, 659, 746};
    // The blank in " 1k" belongs to the text that is compared, so it has to stay.
    const std::vector<std::string> units = {"10", "100", " 1k", "10k"};
    for (std::size_t i = 0; i < xs.size(); ++i)
        EXPECT_TRUE(Shows(units[i], xs[i])) << units[i];
    // From y 292 down the page must be blank: neither percent mode nor the CO2 switch is set in
    // this test.
    EXPECT_FALSE(Inked(0, kLabelsTop + kH, 1024, 768));
}

TEST_F(GasLabels, PercentModeWritesPercentAndPpmLinesAndTgAsPercentDropsTheUnits)
{
    ChangeDisplayOptions(renderer, [&](paint::DisplayOptions& o) { o.gasLogScale = true; });
    store.wellSettings.chromatographPercent = 1;
    store.wellSettings.drawPpmScale = 1;
    Draw(1);
    const std::vector<int32_t> xs = {485, 572, 659, 746};
    const std::vector<std::string> percent = {"0.1%", "1.0%", "10%", "100%"};
    const std::vector<std::string> ppm = {"1000", "10k", "100k", "1000k"};
    EXPECT_TRUE(Shows("10", xs[0]));
    EXPECT_TRUE(Shows("HW", kLeft + 15));
    EXPECT_TRUE(Shows("PPM", kLeft + 20, kPercentTop + 20));
    for (std::size_t i = 0; i < xs.size(); ++i) {
        EXPECT_TRUE(Shows(percent[i], xs[i], kPercentTop)) << percent[i];
        EXPECT_TRUE(Shows(ppm[i], xs[i], kPercentTop + 25)) << ppm[i];
    }

    // Now the unit line must be blank from y 270 to 292, heading included, while the percent line
    // keeps its place.
    store.wellSettings.totalGasAsPercent = 1;
    Draw(1);
    EXPECT_FALSE(Inked(0, kLabelsTop - 2, 1024, kLabelsTop + kH));
    EXPECT_TRUE(Shows("0.1%", xs[0], kPercentTop));

    // Total gas is still drawn as percent here, yet this profile writes "TG" where "HW" stood
    // before.
    store.siteProfile = 110;
    Draw(1);
    EXPECT_TRUE(Shows("TG", kLeft + 15));
}

TEST_F(GasLabels, CompositionScaleRunsDownTheDescriptionColumn)
{
    Draw(3, 1);
    const std::vector<std::string> texts = {"25", "50", "75", "100"};
    // The composition curves start one cell into the column and span 20 cells, so 25 % lies five
    // cells further, at cell 6, and 100 % at cell 21.
    for (std::size_t i = 0; i < texts.size(); ++i)
        EXPECT_TRUE(Shows(texts[i], kDescriptionX + 6 * kCell + 5 * kCell * static_cast<int32_t>(i)))
            << texts[i];
    EXPECT_FALSE(Inked(kLeft, 0, 1024, 768));
}

TEST_F(GasLabels, ProfilesEightAndThirtyOneWriteTheirOwnNumbersForTheLowCodes)
{
    for (const uint16_t profile : {8, 31}) {
        store.siteProfile = profile;
        Draw(2);
        // Ten cells apart from ten cells in, 1.2 rows above y.
        const std::vector<std::string> texts = {"100", "200", "400", "800"};
        for (std::size_t i = 0; i < texts.size(); ++i)
            EXPECT_TRUE(Shows(texts[i], kLeft + 10 * kCell * static_cast<int32_t>(i + 1), 276))
                << profile << " " << texts[i];
        // Code 5 is past the low codes: both profiles go back to one label per scale width on the
        // ordinary unit line at y 272.
        Draw(5);
        ExpectRow({"100", "200", "300", "400", "500", "1k", "2k"});
    }
    // The loop leaves profile 31 set, so code 0 is checked for that profile alone. Its 4000 stands
    // at 400 + 400 = 800.
    Draw(0);
    EXPECT_TRUE(Shows("4000", kLeft + 40 * kCell, 276));
}

TEST_F(GasLabels, OtherPaintersTakeThePiecewiseAndAlternativeLayouts)
{
    // Under profile 16 code 9 does not put "50" at the first column, although profile 1 does; code
    // 8 still does.
    store.siteProfile = 16;
    Draw(9);
    EXPECT_FALSE(Shows("50", kLeft + kW));
    Draw(8);
    EXPECT_TRUE(Shows("50", kLeft + kW));

    store.siteProfile = 1;
    renderer.alternativeGasLayout = true;
    Draw(2);
    // The alternative layout's own labels take over: type 2 reads 100 at five gas units.
    EXPECT_FALSE(Shows("50", kLeft + kW));
    // This label stands 1.2 rows above y, at 300 - 24 = 276 instead of 272, and in the total-gas
    // colour, so the y and the colour both tell the two layouts apart.
    EXPECT_TRUE(Shows("100", renderer.gasTrackX + 5 * renderer.gasCellWidth,
                      kLabelY - static_cast<int32_t>(1.2 * kH),
                      renderer.colourTable[colour_item::kTotalGas].colour));
    // The composition scale is its own whatever the layout.
    Draw(2, 1);
    // The alternative layout is still switched on for this call.
    EXPECT_TRUE(Shows("25", kDescriptionX + 6 * kCell));
}

TEST_F(GasLabels, PrintedLogarithmicLabelsAreBoxed)
{
    constexpr gfx::Color kHeavy = gfx::Rgb(0, 0, 0);
    const PrinterTarget printer(*this);
    ChangeDisplayOptions(renderer, [&](paint::DisplayOptions& o) { o.gasLogScale = true; });
    renderer.printGasTrackX = 100;
    renderer.printGasUnitWidth = 20;
    renderer.printPens[LogPainter::kPrintHeavyGridPen] = gfx::Pen{gfx::PenStyle::Solid, 1, kHeavy};
    Draw(1);
    // From 8.7 cells; boxes 1.5 cells either side of each label, from the label line down 2.2
    // cells.
    const auto x = static_cast<int32_t>(100 + 8.7 * 20);
    EXPECT_TRUE(ContainsText(page, "10", renderer.printLabelFont, x, kLabelsTop));
    // The box around x 274 covers 244 to 303, hence the uneven -30 and +29. The probes lie 20 px
    // under its top, between its upper and lower edges, so they can hit just the sides, and x - 31
    // shows where the box ends.
    EXPECT_EQ(page.Pixel(x - 30, kLabelsTop + 20), kHeavy);
    EXPECT_EQ(page.Pixel(x + 29, kLabelsTop + 20), kHeavy);
    EXPECT_EQ(page.Pixel(x - 31, kLabelsTop + 20), gfx::kWhite);

    // With altLayout on and profile 1 the label gets no box. Draw has wiped the page, so the edge
    // found above cannot linger.
    renderer.altLayout = true;
    store.siteProfile = 1;
    Draw(1);
    EXPECT_EQ(page.Pixel(x - 30, kLabelsTop + 20), gfx::kWhite);
}
