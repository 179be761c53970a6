#include "paint/LayoutFixture.h"

namespace {

// The print layout runs after the screen layout of the same profile.
class PrintLayoutTest : public LayoutTest {
protected:
    int32_t Print(uint16_t profile, float z)
    {
        Layout(profile);
        return window.SetPrintLayout(0, z, 0);
    }
};

TEST_F(PrintLayoutTest, StandardProfileFollowsTheDefaultChain)
{
    EXPECT_EQ(Print(1, 10), 1080);
    EXPECT_EQ(window.printRateUnitWidth, 10);
    EXPECT_EQ(window.printShowCellWidth, 8);
    EXPECT_EQ(window.printGasUnitWidth, 9);
    EXPECT_EQ(window.printDescriptionUnits, 24);
    EXPECT_EQ(window.printRateTrackX, 10);
    EXPECT_EQ(window.printDepthTrackX, 260);
    EXPECT_EQ(window.printPorTrackX, 320);
    EXPECT_EQ(window.printLithologyTrackX, 344);
    EXPECT_EQ(window.printHdcaTrackX, 444);
    EXPECT_EQ(window.printFluTrackX, 444);
    EXPECT_EQ(window.printCutTrackX, 476);
    EXPECT_EQ(window.printDescriptionX, 500);
    EXPECT_EQ(window.printGasTrackX, 750);
    EXPECT_EQ(window.printGasTrackRight, 1065);
    EXPECT_EQ(window.printCustomAreaX, 1075);
    EXPECT_EQ(window.printLogWidth, 1080);
    EXPECT_EQ(window.printSurveyTextX, 840);
}

// Profiles 21, 35, 37 and 140 start the printed rate track 0.85 narrowed units per lead column
// from the left margin.
struct ReducedRateCase {
    uint16_t profile;
    int32_t rateX;
};

class ReducedRateStartTest : public PrintLayoutTest,
                             public ::testing::WithParamInterface<ReducedRateCase> {};

TEST_P(ReducedRateStartTest, TheRateTrackStartsOneLeadFromTheMargin)
{
    Print(GetParam().profile, 10);
    EXPECT_EQ(window.printRateTrackX, GetParam().rateX);
    EXPECT_EQ(window.printDepthTrackX,
              window.printRateTrackX + window.rateColumnCount * window.printRateUnitWidth);
}

INSTANTIATE_TEST_SUITE_P(Profiles, ReducedRateStartTest,
                         ::testing::Values(ReducedRateCase{21, 70}, ReducedRateCase{35, 76},
                                           ReducedRateCase{37, 76}, ReducedRateCase{140, 76}),
                         [](const auto& info) { return std::to_string(info.param.profile); });

TEST_F(PrintLayoutTest, TheFlareAndPressureTrackIsPrintedRightOfTheLog)
{
    window.flareAirPressureTrack = true;
    const int32_t width = Print(37, 10);
    EXPECT_EQ(window.printFlareTrackX, width);
    EXPECT_EQ(window.printFlareUnitWidth, window.printGasUnitWidth);
    window.flareAirPressureTrack = false;
    Print(37, 10);
    EXPECT_EQ(window.printFlareTrackX, 0) << "without the track nothing is printed for it";
}

TEST_F(PrintLayoutTest, Profile88sAlternateFormatPrintsTheMudWeightTrackUpToTheGasTrack)
{
    window.alternateFormat = true;
    Print(88, 10);
    ASSERT_GT(window.mudTrackCellCount, 0);
    EXPECT_EQ(window.mudTrackX, window.cutTrackX);
    EXPECT_EQ(window.printMudTrackX, window.printCutTrackX);
    EXPECT_GT(window.printMudCellWidth, 0);
    EXPECT_LE(window.printMudTrackX + window.mudTrackCellCount * window.printMudCellWidth,
              window.printGasTrackX);
    window.alternateFormat = false;
    Print(88, 10);
    EXPECT_EQ(window.mudTrackCellCount, 0);
    EXPECT_EQ(window.printMudTrackX, 0);
}

TEST_F(PrintLayoutTest, Profile17StacksItsTwoGasTracksAfterFlu)
{
    EXPECT_EQ(Print(17, 10), 1083);
    EXPECT_EQ(window.printShowCellWidth, 7);
    EXPECT_EQ(window.printDepthTrackX, 250);
    EXPECT_EQ(window.printLithologyTrackX, 250);
    EXPECT_EQ(window.printHdcaTrackX, 350);
    EXPECT_EQ(window.printFluTrackX, 400);
    EXPECT_EQ(window.printPorTrackX, 0);
    EXPECT_EQ(window.printCutTrackX, 0);
    EXPECT_EQ(window.printGasTrackX, 421);
    EXPECT_EQ(window.printGasTrackAltX, 621);
    EXPECT_EQ(window.printGasTrackRight, 821);
    EXPECT_EQ(window.printDescriptionX, 823);
    EXPECT_EQ(window.printCustomAreaX, 1063);
    EXPECT_EQ(window.printSurveyTextX, 521);
}

TEST_F(PrintLayoutTest, Profile136WithoutASecondGasTrackWritesSurveysAtTheRateTrack)
{
    window.alternateFormat = true;
    EXPECT_EQ(Print(136, 10), 1090);
    EXPECT_EQ(window.printRateUnitWidth, 10);
    EXPECT_EQ(window.printFullUnit, 10);
    EXPECT_EQ(window.printLithologyTrackX, 277);
    EXPECT_EQ(window.printFluTrackX, 417);
    EXPECT_EQ(window.printGasTrackX, 480);
    EXPECT_EQ(window.printGasTrackAltX, 0);
    EXPECT_EQ(window.printGasTrackRight, 830);
    EXPECT_EQ(window.printCustomAreaX, 1080);
    EXPECT_EQ(window.printSurveyTextX, 10);

    window.pdfPrinter = true;
    Print(136, 10);
    EXPECT_EQ(window.printRateUnitWidth, 9);
}

TEST_F(PrintLayoutTest, LargePageStartsTheRateTrackOneUnitLeft)
{
    window.largePrintPage = true;
    Print(1, 10);
    EXPECT_EQ(window.printRateTrackX, 0);
}

TEST_F(PrintLayoutTest, NarrowFormatScalesWidthsButNotTheMinimumWidth)
{
    window.narrowFormat = true;
    // At f = 7.5 the chain ends at 826, below 85 unscaled units: the log becomes 84 units.
    EXPECT_EQ(Print(1, 10), 840);
    EXPECT_EQ(window.printRateUnitWidth, 7);
    EXPECT_EQ(window.printShowCellWidth, 6);
    EXPECT_EQ(window.printGasUnitWidth, 6);
    EXPECT_EQ(window.printDescriptionUnits, 32);
    EXPECT_EQ(window.printGasTrackX, 604);
    EXPECT_EQ(window.printLogWidth, 840);
}

TEST_F(PrintLayoutTest, PerFootCompressedRatesForceTheNarrowFormat)
{
    Layout(35);
    ASSERT_TRUE(window.perFootCompressedRates);
    window.SetPrintLayout(0, 40, 0);
    EXPECT_EQ(window.printLithCellWidth, 30);
}

TEST_F(PrintLayoutTest, PrintUnit60NarrowsTheGasUnitOfTheLeadingRateProfiles)
{
    for (uint16_t profile : {2, 91, 92}) {
        Print(profile, 60);
        EXPECT_EQ(window.printGasUnitWidth, 49) << "profile " << profile;
        EXPECT_EQ(window.printSecondGasUnitWidth, 49) << "profile " << profile;
        EXPECT_EQ(window.printShowCellWidth, 51) << "profile " << profile;
        Print(profile, 61);
        EXPECT_EQ(window.printGasUnitWidth, 51) << "profile " << profile;
    }
    window.trackSwitches[LogPainter::kSwitchCalcimeterHardness] = 1;
    Print(2, 60);
    EXPECT_EQ(window.printGasUnitWidth, 48);
    EXPECT_EQ(window.printDescriptionUnits, 22 + 8 - 1);
}

TEST_F(PrintLayoutTest, LargePrintUnitsWidenTheDescriptionsOfTheLeadingRateProfiles)
{
    Print(2, 30);
    EXPECT_EQ(window.printDescriptionUnits, 22 + 5);
    Print(2, 31);
    EXPECT_EQ(window.printDescriptionUnits, 22 + 8);
}

TEST_F(PrintLayoutTest, EmptyGroupKeepsThePreviousWidthUnderTheMinimumRule)
{
    Print(1, 10);
    EXPECT_EQ(Print(16, 10), 1080) << "no print geometry for profile 16";
    EXPECT_EQ(Print(16, 20), 1680);
    EXPECT_EQ(Print(60, 20), 1680);
}

TEST_F(PrintLayoutTest, PdfPrinterMovesTheLeftMargin)
{
    window.pdfPrinter = true;
    Print(1, 10);
    EXPECT_EQ(window.printLeftMargin, 10);
    EXPECT_EQ(window.printRateTrackX, 20);
    Print(21, 10);
    EXPECT_EQ(window.printLeftMargin, 30);
    EXPECT_EQ(window.printSurveyTextX, 32);
    Print(35, 40);
    EXPECT_EQ(window.printLeftMargin, 40);
}

TEST_F(PrintLayoutTest, PrinterCustomTrackStateIsMadeWhereTheGroupAsksForIt)
{
    Print(1, 10);
    EXPECT_EQ(window.printCustomData, nullptr);
    Print(2, 10);
    EXPECT_NE(window.printCustomData, nullptr);

    window.customTracksOn = true;
    window.customTracksWidth = 200;
    Print(1, 10);
    EXPECT_NE(window.printCustomData, nullptr);
    EXPECT_EQ(window.printCustomTrackWidth, 200);
    // K = 0.1 x 10 x 200 widens the log after the custom area.
    EXPECT_EQ(window.printLogWidth, window.printCustomAreaX + 200 + 5);
}

TEST_F(PrintLayoutTest, ShowsOffClearsThePrintedShowColumns)
{
    window.trackSwitches[LogPainter::kSwitchShows] = 0;
    Print(1, 10);
    EXPECT_EQ(window.printShowCellWidth, 0);
    EXPECT_EQ(window.printPorTrackX, 0);
    EXPECT_EQ(window.printFluTrackX, 0);
    EXPECT_EQ(window.printCutTrackX, 0);
}

} // namespace
