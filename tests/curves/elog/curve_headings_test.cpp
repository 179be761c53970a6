// The heading blocks below the log and the scales they name: where each block stands as curves
// are shown, the alternative layout's blocks, a black-and-white print, and the scales on paper.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ElogTrackFixture.h"
#include "support/painting/TargetDrawing.h"
#include "paint/tracks/TextPixels.h"

namespace curve_headings_test {
namespace {

using namespace elog_track_colours;

constexpr gfx::Color kCrossplot = gfx::Rgb(150, 100, 0);
constexpr gfx::Color kRes30 = gfx::Rgb(0, 100, 150);
constexpr gfx::Color kRates = gfx::Rgb(220, 0, 120);
constexpr gfx::Color kTotalGas = gfx::Rgb(120, 120, 0);

// The first heading row lies one row below the log area: names half a row above it.
constexpr int32_t kFirst = 700 + 10;

struct Expected {
    const char* text;
    int32_t x;
    int32_t y;
    gfx::Color colour;
};

class CurveHeadings : public ElogTrackTest {
protected:
    void SetUp() override
    {
        ElogTrackTest::SetUp();
        SetColour(colour_item::kDensityPorosity + 2, kCrossplot);
        SetColour(colour_item::kDensityPorosity + 8, kRes30);
        SetColour(colour_item::kRates, kRates);
        SetColour(colour_item::kTotalGas, kTotalGas);
    }

    // Every curve but the sonic and the PE has data.
    void LoadAll(const std::vector<int>& switches)
    {
        Load(Records([](int32_t, auto& v) {
                 v[1] = 75;
                 v[2] = v[3] = v[4] = 0.1f;
                 v[8] = v[10] = 5;
             }),
             switches);
    }

    // The printed tracks: 25 rate blocks and 40 gas blocks of the given widths from their left
    // edges, the log ending at logRight.
    void LayPaperTracks(int32_t rateLeft, int32_t rateBlock, int32_t gasLeft, int32_t gasBlock,
                        int32_t logRight)
    {
        window.printRateTrackX = rateLeft;
        window.printDepthTrackX = rateLeft + 25 * rateBlock;
        window.printRateUnitWidth = rateBlock;
        window.printGasTrackX = gasLeft;
        window.printGasTrackRight = gasLeft + 40 * gasBlock;
        window.printGasUnitWidth = gasBlock;
        window.printLogWidth = logRight;
    }

    bool Writes(const Expected& e) const
    {
        return ContainsText(page, e.text, window.labelFont, e.x, e.y, e.colour);
    }
};

struct StackCase {
    const char* name;
    std::vector<int> switches;
    std::vector<Expected> shown;
    std::vector<Expected> notShown;
};

class HeadingStack : public CurveHeadings, public ::testing::WithParamInterface<StackCase> {};

TEST_P(HeadingStack, BlocksStandTwoRowsApartInTheirTrackColumns)
{
    const StackCase& c = GetParam();
    LoadAll(c.switches);
    Draw();
    for (const Expected& e : c.shown)
        EXPECT_TRUE(Writes(e)) << c.name << ": " << e.text << " at " << e.x << "," << e.y;
    for (const Expected& e : c.notShown)
        EXPECT_FALSE(Writes(e)) << c.name << ": " << e.text << " at " << e.x << "," << e.y;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HeadingStack,
    ::testing::Values(
        StackCase{"GammaAndDensity",
                  {1, 2},
                  {{"GAMMA API ", 225, kFirst - 5, kGamma},
                   {"0", 100, kFirst + 10, kGamma},
                   {"150", 340, kFirst + 10, kGamma},
                   {"DENSITY POR", 225, kFirst + 20 - 5, kDensity},
                   {".4", 110, kFirst + 30, kDensity},
                   {"-.1", 342, kFirst + 30, kDensity}},
                  {{"DENSITY POR", 225, kFirst - 5, kDensity}}},
        StackCase{"DensityAlone",
                  {2},
                  {{"DENSITY POR", 225, kFirst - 5, kDensity}},
                  {{"DENSITY POR", 225, kFirst + 20 - 5, kDensity}}},
        // The gas track's blocks begin on the first row whatever the rate track shows.
        StackCase{"GammaAndNeutron",
                  {1, 3},
                  {{"NEUTRON POR", 700, kFirst - 5, kNeutron},
                   {".3", 510, kFirst + 10, kNeutron},
                   {"-.05", 890, kFirst + 10, kNeutron}},
                  {}},
        StackCase{"GasTrackColumn",
                  {1, 2, 3, 4, 8, 10},
                  {{"NEUTRON POR", 700, kFirst - 5, kNeutron},
                   {"CROSSPLOT POR", 700, kFirst + 20 - 5, kCrossplot},
                   {"RES 10", 700, kFirst + 40 - 5, kRes10},
                   {".2", 510, kFirst + 50, kRes10},
                   {"2k", 990, kFirst + 50, kRes10},
                   {"RES 30", 700, kFirst + 60 - 5, kRes30}},
                  {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CurveHeadings, TheGammaBlockNamesTheFullScaleOfItsIndex)
{
    LoadAll({1});
    Curves().gammaScaleIndex = 9;
    Draw();
    EXPECT_TRUE(Writes({"1500", 340, kFirst + 10, kGamma}));
    // Its sample line runs across the rate track a row below the heading row.
    EXPECT_EQ(page.Pixel(200, kFirst + 10), kGamma);
}

TEST_F(CurveHeadings, TheAlternativeLayoutHeadsTheRatesAndTheGasAndPutsTheCurvesARowPairLower)
{
    window.altLayout = true;
    window.rateScaleIndex = 1;
    LoadAll({1, 8});
    Draw();
    for (const Expected& e : std::vector<Expected>{
             {"RATES", 225, kFirst + 10 - 25, kRates},
             {"0", 100, kFirst + 10, kRates},
             {"25", 340, kFirst + 10, kRates},
             {"GAS", 700, kFirst - 5, kTotalGas},
             {"2", 510, kFirst + 10, kTotalGas},
             {"10k", 890, kFirst + 10, kTotalGas},
             {"GAMMA API ", 225, kFirst + 20 - 5, kGamma},
             {"RES 10", 700, kFirst + 20 - 5, kRes10}})
        EXPECT_TRUE(Writes(e)) << e.text << " at " << e.x << "," << e.y;
    EXPECT_EQ(page.Pixel(200, kFirst + 10), kRates);
}

TEST_F(CurveHeadings, ABlackAndWhitePrintWritesTheLabelsInBlackBelowTheRowsDrawn)
{
    LoadAll({1});
    // The paper's tracks as the screen's.
    LayPaperTracks(100, 10, 500, 10, 1000);
    window.printLabelFont = window.labelFont;
    for (const bool colour : {false, true}) {
        window.printInColour = colour;
        const PrinterDrawing printer(window);
        Curves().SetupPens(kRow, 1);
        page = gfx::Bitmap(1000, 900, gfx::kWhite);
        gfx::Canvas dc(page);
        // Twenty rows from y 100: the headings start a row below them.
        EXPECT_EQ(Curves().DrawTracks(dc, printer.request, 40, kTop, -1, kRow, kY0, 1, 0), 1);
        const Expected name{"GAMMA API ", 225, 300 + 10 - 5, colour ? kGamma : gfx::kBlack};
        EXPECT_TRUE(Writes(name)) << colour;
    }
}

TEST_F(CurveHeadings, PorositiesInPercentKeepTheirScaleWhenTheScreenRecomputesIt)
{
    // 10 % is drawn where 0.1 would be.
    Load(Records([](int32_t, auto& v) { v[2] = 10; }), {2});
    ASSERT_TRUE(Curves().porosityPercent);
    Draw();
    EXPECT_EQ(ColumnsOf(kDensity, 300), (std::vector<int32_t>{250}));
}

struct ScaleCase {
    const char* name;
    bool altLayout;
    bool printing;
    bool sonicFraction;
    int kind;
    float minimum;
    float maximum;
    int32_t origin;
    int32_t right;
    int32_t left;
    float factor;
};

class TrackScale : public CurveHeadings, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(TrackScale, TakesTheEdgesOfTheScreenOrThePaperAndTheRangeOfItsLayout)
{
    const ScaleCase& c = GetParam();
    LoadAll({});
    // The paper's tracks: rate 40 to 540 (25 blocks of 20 px), gas 700 to 1500 (40 of 20).
    LayPaperTracks(40, 20, 700, 20, 1700);
    window.gasCellCount = 30;
    window.gasExtraCellCount = 10;
    window.altLayout = c.altLayout;
    Curves().sonicFraction = c.sonicFraction;
    Curves().SetupTrackScale(c.kind, kRow, c.printing ? 1 : 0);
    const Curves::TrackSet& tracks =
        c.printing ? Curves().printerTracks : Curves().screenTracks;
    const CURVESCALE& s = c.kind == 3   ? tracks.neutronScale
                          : c.kind == 5 ? tracks.sonicScale
                          : c.kind == 8 ? tracks.resistivityScale
                          : c.kind == 2 ? tracks.densityScale
                                        : tracks.gammaScale;
    EXPECT_FLOAT_EQ(s.minimum, c.minimum) << c.name;
    EXPECT_FLOAT_EQ(s.maximum, c.maximum) << c.name;
    EXPECT_EQ(s.originX, c.origin) << c.name;
    EXPECT_EQ(s.rightX, c.right) << c.name;
    EXPECT_EQ(s.leftX, c.left) << c.name;
    if (c.kind != 8) {
        EXPECT_FLOAT_EQ(s.factor, c.factor) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TrackScale,
    ::testing::Values(
        ScaleCase{"PrintedGamma", false, true, false, 1, 0, 150, 40, 540, 40,
                  25 * 20 / 150.0f},
        // On paper the neutron scale runs to the gas track's end.
        ScaleCase{"PrintedNeutron", false, true, false, 3, -0.05f, 0.3f, 1400, 1500, 700,
                  -40 * 20 / 0.35f},
        // A fractional sonic moves into the printed rate track on the screen's gas blocks.
        ScaleCase{"PrintedSonicFraction", false, true, true, 5, -0.05f, 0.3f, 540, 540,
                  40, -40 * 10 / 0.3f},
        ScaleCase{"PrintedSonic", false, true, false, 5, 0, 130, 1400, 1500, 700,
                  -40 * 20 / 130.0f},
        ScaleCase{"ScreenSonic", false, false, false, 5, 0, 130, 900, 1000, 500,
                  -40 * 10 / 130.0f},
        // The alternative layout: porosities from -0.1 to 0.3, the resistivities over the first
        // gas track alone on screen and to two gas blocks short of the end on paper.
        ScaleCase{"AltDensity", true, false, false, 2, -0.1f, 0.3f, 300, 350, 100,
                  -250 / 0.4f},
        ScaleCase{"AltResistivity", true, false, false, 8, 0.2f, 2000, 500, 800, 500, 0},
        ScaleCase{"AltPrintedResistivity", true, true, false, 8, 0.2f, 2000, 700, 1660,
                  700, 0}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace curve_headings_test
