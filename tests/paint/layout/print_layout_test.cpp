/*
 * Checks the printed track positions and widths that SetPrintLayout computes for a profile and a
 * print unit. Print lays the profile out for the screen first, since the printed chain uses the
 * column counts and switches settled there, and then runs the print layout. Flags, display options
 * and track switches therefore have to be set before Print. The renderer lives through a whole
 * test, so several tests print twice to check that nothing stays behind from the earlier layout.
 */
#include "paint/LayoutFixture.h"
#include "support/painting/DisplayOptionsChange.h"

namespace {

// The print layout runs after the screen layout of the same profile.
class PrintLayoutTest : public LayoutTest {
protected:
    // z is the print unit that the track widths scale with; the result is the width of the printed
    // log.
    int32_t Print(uint16_t profile, float z)
    {
        Layout(profile);
        return renderer.SetPrintLayout(0, z, 0);
    }
};

TEST_F(PrintLayoutTest, StandardProfileFollowsTheDefaultChain)
{
    // Positions build up from left to right: the gas track starts at 750 and its 35 units of 9 end
    // at 1065, the custom area follows 10 further on, and the log ends 5 after that, at 1080.
    EXPECT_EQ(Print(1, 10), 1080);
    EXPECT_EQ(renderer.printRateUnitWidth, 10);
    EXPECT_EQ(renderer.printShowCellWidth, 8);
    EXPECT_EQ(renderer.printGasUnitWidth, 9);
    EXPECT_EQ(renderer.printDescriptionUnits, 24);
    EXPECT_EQ(renderer.printRateTrackX, 10);
    EXPECT_EQ(renderer.printDepthTrackX, 260);
    EXPECT_EQ(renderer.printPorTrackX, 320);
    EXPECT_EQ(renderer.printLithologyTrackX, 344);
    EXPECT_EQ(renderer.printHdcaTrackX, 444);
    // HDCA and FLU share one position because the first takes no width in this profile.
    EXPECT_EQ(renderer.printFluTrackX, 444);
    EXPECT_EQ(renderer.printCutTrackX, 476);
    EXPECT_EQ(renderer.printDescriptionX, 500);
    EXPECT_EQ(renderer.printGasTrackX, 750);
    EXPECT_EQ(renderer.printGasTrackRight, 1065);
    EXPECT_EQ(renderer.printCustomAreaX, 1075);
    EXPECT_EQ(renderer.printLogWidth, 1080);
    EXPECT_EQ(renderer.printSurveyTextX, 840);
}

// Profiles 21, 35, 37 and 140 start the printed rate track 0.85 narrowed units per lead column
// from the left margin.
struct ReducedRateCase {
    // rateX is the expected start at print unit 10.
    uint16_t profile;
    int32_t rateX;
};

class ReducedRateStartTest : public PrintLayoutTest,
                             public ::testing::WithParamInterface<ReducedRateCase> {};

TEST_P(ReducedRateStartTest, TheRateTrackStartsOneLeadFromTheMargin)
{
    Print(GetParam().profile, 10);
    EXPECT_EQ(renderer.printRateTrackX, GetParam().rateX);
    // The depth track has to follow the rate columns directly, so a moved rate track takes it
    // along.
    EXPECT_EQ(renderer.printDepthTrackX,
              renderer.printRateTrackX + renderer.rateColumnCount * renderer.printRateUnitWidth);
}

// Naming each instance by its profile number makes a failure show which profile broke.
INSTANTIATE_TEST_SUITE_P(Profiles, ReducedRateStartTest,
                         ::testing::Values(ReducedRateCase{21, 70}, ReducedRateCase{35, 76},
                                           ReducedRateCase{37, 76}, ReducedRateCase{140, 76}),
                         [](const auto& info) { return std::to_string(info.param.profile); });

TEST_F(PrintLayoutTest, TheFlareAndPressureTrackIsPrintedRightOfTheLog)
{
    renderer.flareAirPressureTrack = true;
    const int32_t width = Print(37, 10);
    // The track starts where the returned width ends, so that width does not include it.
    EXPECT_EQ(renderer.printFlareTrackX, width);
    EXPECT_EQ(renderer.printFlareUnitWidth, renderer.printGasUnitWidth);
    renderer.flareAirPressureTrack = false;
    Print(37, 10);
    // The first print left a position here, so zero shows that it is cleared and not merely never
    // set.
    EXPECT_EQ(renderer.printFlareTrackX, 0) << "without the track nothing is printed for it";
}

TEST_F(PrintLayoutTest, Profile88sAlternateFormatPrintsTheMudWeightTrackUpToTheGasTrack)
{
    ChangeDisplayOptions(renderer, [&](paint::DisplayOptions& o) { o.alternateFormat = true; });
    Print(88, 10);
    ASSERT_GT(renderer.mudTrackCellCount, 0);
    // On screen and on paper the mud weight track takes the place where the CUT track starts.
    EXPECT_EQ(renderer.mudTrackX, renderer.cutTrackX);
    EXPECT_EQ(renderer.printMudTrackX, renderer.printCutTrackX);
    EXPECT_GT(renderer.printMudCellWidth, 0);
    // The cell width is truncated, so the track may end short of the gas track but must not run
    // into it.
    EXPECT_LE(renderer.printMudTrackX + renderer.mudTrackCellCount * renderer.printMudCellWidth,
              renderer.printGasTrackX);
    ChangeDisplayOptions(renderer, [&](paint::DisplayOptions& o) { o.alternateFormat = false; });
    Print(88, 10);
    EXPECT_EQ(renderer.mudTrackCellCount, 0);
    // Going back to the plain format has to clear what the alternate one set on the same renderer.
    EXPECT_EQ(renderer.printMudTrackX, 0);
}

TEST_F(PrintLayoutTest, Profile17StacksItsTwoGasTracksAfterFlu)
{
    EXPECT_EQ(Print(17, 10), 1083);
    EXPECT_EQ(renderer.printShowCellWidth, 7);
    EXPECT_EQ(renderer.printDepthTrackX, 250);
    EXPECT_EQ(renderer.printLithologyTrackX, 250);
    EXPECT_EQ(renderer.printHdcaTrackX, 350);
    EXPECT_EQ(renderer.printFluTrackX, 400);
    // Tracks this profile does not print are left at zero.
    EXPECT_EQ(renderer.printPorTrackX, 0);
    EXPECT_EQ(renderer.printCutTrackX, 0);
    // The two gas tracks are 200 wide each, 421 to 621 and 621 to 821, and the descriptions start
    // 2 pixels after them.
    EXPECT_EQ(renderer.printGasTrackX, 421);
    EXPECT_EQ(renderer.printGasTrackAltX, 621);
    EXPECT_EQ(renderer.printGasTrackRight, 821);
    EXPECT_EQ(renderer.printDescriptionX, 823);
    EXPECT_EQ(renderer.printCustomAreaX, 1063);
    EXPECT_EQ(renderer.printSurveyTextX, 521);
}

TEST_F(PrintLayoutTest, Profile136WithoutASecondGasTrackWritesSurveysAtTheRateTrack)
{
    ChangeDisplayOptions(renderer, [&](paint::DisplayOptions& o) { o.alternateFormat = true; });
    EXPECT_EQ(Print(136, 10), 1090);
    EXPECT_EQ(renderer.printRateUnitWidth, 10);
    EXPECT_EQ(renderer.printFullUnit, 10);
    EXPECT_EQ(renderer.printLithologyTrackX, 277);
    EXPECT_EQ(renderer.printFluTrackX, 417);
    EXPECT_EQ(renderer.printGasTrackX, 480);
    // Zero means that there is no second gas track, and the survey text then starts at 10.
    EXPECT_EQ(renderer.printGasTrackAltX, 0);
    EXPECT_EQ(renderer.printGasTrackRight, 830);
    EXPECT_EQ(renderer.printCustomAreaX, 1080);
    EXPECT_EQ(renderer.printSurveyTextX, 10);

    renderer.pdfPrinter = true;
    Print(136, 10);
    // Only the printer kind changed between the two prints, so the narrower rate unit comes from
    // it.
    EXPECT_EQ(renderer.printRateUnitWidth, 9);
}

TEST_F(PrintLayoutTest, LargePageStartsTheRateTrackOneUnitLeft)
{
    renderer.largePrintPage = true;
    Print(1, 10);
    // The standard start is 10 and the unit is 10, so one unit to the left gives 0.
    EXPECT_EQ(renderer.printRateTrackX, 0);
}

TEST_F(PrintLayoutTest, NarrowFormatScalesWidthsButNotTheMinimumWidth)
{
    renderer.narrowFormat = true;
    // At f = 7.5 the chain ends at 826, below 85 unscaled units: the log becomes 84 units.
    EXPECT_EQ(Print(1, 10), 840);
    // Widths are cut to whole pixels: 7.5 gives 7, and three quarters of the standard gas unit of
    // 9 is 6.75, which gives 6. The minimum log width uses the unscaled 10, hence 84 * 10 = 840.
    EXPECT_EQ(renderer.printRateUnitWidth, 7);
    EXPECT_EQ(renderer.printShowCellWidth, 6);
    EXPECT_EQ(renderer.printGasUnitWidth, 6);
    EXPECT_EQ(renderer.printDescriptionUnits, 32);
    EXPECT_EQ(renderer.printGasTrackX, 604);
    EXPECT_EQ(renderer.printLogWidth, 840);
}

TEST_F(PrintLayoutTest, PerFootCompressedRatesForceTheNarrowFormat)
{
    Layout(35);
    ASSERT_TRUE(renderer.perFootCompressedRates);
    renderer.SetPrintLayout(0, 40, 0);
    // The test never sets narrowFormat; three quarters of 40 is 30, so the narrowing comes from
    // the compressed rates.
    EXPECT_EQ(renderer.printLithCellWidth, 30);
}

TEST_F(PrintLayoutTest, PrintUnit60NarrowsTheGasUnitOfTheLeadingRateProfiles)
{
    for (uint16_t profile : {2, 91, 92}) {
        Print(profile, 60);
        EXPECT_EQ(renderer.printGasUnitWidth, 49) << "profile " << profile;
        EXPECT_EQ(renderer.printSecondGasUnitWidth, 49) << "profile " << profile;
        EXPECT_EQ(renderer.printShowCellWidth, 51) << "profile " << profile;
        // One unit more and the special gas unit no longer applies: the width is 51 again.
        Print(profile, 61);
        EXPECT_EQ(renderer.printGasUnitWidth, 51) << "profile " << profile;
    }
    // Print runs the layout again, so the switch takes effect at once. It costs the gas unit one
    // more pixel and the descriptions one unit.
    request.trackSwitches[LogPainter::kSwitchCalcimeterHardness] = 1;
    Print(2, 60);
    EXPECT_EQ(renderer.printGasUnitWidth, 48);
    EXPECT_EQ(renderer.printDescriptionUnits, 22 + 8 - 1);
}

TEST_F(PrintLayoutTest, LargePrintUnitsWidenTheDescriptionsOfTheLeadingRateProfiles)
{
    Print(2, 30);
    EXPECT_EQ(renderer.printDescriptionUnits, 22 + 5);
    // 30 is the last print unit that adds 5 description units; from 31 on the addition is 8.
    Print(2, 31);
    EXPECT_EQ(renderer.printDescriptionUnits, 22 + 8);
}

// The site profiles with no layout of their own lay their tracks out as the standard profile
// does, on screen and on paper, whatever the profile laid out before them.
TEST_F(PrintLayoutTest, ProfilesWithoutALayoutOfTheirOwnTakeTheStandardOne)
{
    struct Tracks {
        int32_t rate, depth, lithology, gas, gasRight, logWidth;
        bool operator==(const Tracks&) const = default;
    };
    // These two read the renderer when called, so they have to be called after the print whose
    // tracks are wanted.
    const auto screen = [&] {
        return Tracks{renderer.rateTrackX, renderer.depthTrackX, renderer.lithologyTrackX,
                      renderer.gasTrackX, renderer.gasTrackRight, renderer.logWidth};
    };
    const auto paper = [&] {
        return Tracks{renderer.printRateTrackX, renderer.printDepthTrackX,
                      renderer.printLithologyTrackX, renderer.printGasTrackX,
                      renderer.printGasTrackRight, renderer.printLogWidth};
    };
    for (const float z : {10.0f, 25.0f, 100.0f}) {
        Print(1, z);
        const Tracks standardScreen = screen();
        const Tracks standardPaper = paper();
        // If the positions were all zero, the comparisons below would pass without showing
        // anything.
        ASSERT_GT(standardPaper.gas, standardPaper.lithology);
        for (const uint16_t profile : {0, 4, 6, 8, 11, 20, 31, 32, 52, 60, 61, 64, 74, 86, 114, 115,
                                       116, 155, 300, 65535}) {
            SCOPED_TRACE(std::to_string(profile) + " at " + std::to_string(z));
            // Profile 21 at twice the unit leaves quite different positions behind. A track that
            // the next profile failed to set would keep them and fail the comparison.
            Print(21, 2 * z); // a layout of another shape just before
            Print(profile, z);
            EXPECT_EQ(screen(), standardScreen);
            EXPECT_EQ(paper(), standardPaper);
        }
        // Profile 16 keeps its own screen layout and prints it in the standard chain.
        Print(21, 2 * z);
        Print(16, z);
        EXPECT_EQ(renderer.printRateTrackX, standardPaper.rate);
        // Its own screen layout gives it other column counts, so beyond the rate start only the
        // order of the tracks is checked.
        EXPECT_GT(renderer.printDepthTrackX, renderer.printRateTrackX);
        EXPECT_GT(renderer.printGasTrackX, renderer.printLithologyTrackX);
        EXPECT_GT(renderer.printGasTrackRight, renderer.printGasTrackX);
    }
}

TEST_F(PrintLayoutTest, PdfPrinterMovesTheLeftMargin)
{
    renderer.pdfPrinter = true;
    Print(1, 10);
    EXPECT_EQ(renderer.printLeftMargin, 10);
    // The rate track keeps its usual distance of 10 from the margin, so it moves to 20.
    EXPECT_EQ(renderer.printRateTrackX, 20);
    Print(21, 10);
    // The margin depends on the profile too: 30 here against 10 for profile 1 at the same unit.
    EXPECT_EQ(renderer.printLeftMargin, 30);
    EXPECT_EQ(renderer.printSurveyTextX, 32);
    Print(35, 40);
    EXPECT_EQ(renderer.printLeftMargin, 40);
}

TEST_F(PrintLayoutTest, PrinterCustomTrackStateIsAskedForWhereTheGroupAsksForIt)
{
    Print(1, 10);
    // The counter is never reset, so the expected numbers add up over the prints. Profile 2 asks
    // even with custom tracks off, while profile 1 asks only once they are on.
    EXPECT_EQ(listener.printedCustomTrackLayouts, 0);
    Print(2, 10);
    EXPECT_EQ(listener.printedCustomTrackLayouts, 1);

    ChangeDisplayOptions(renderer, [&](paint::DisplayOptions& o) { o.customTracksOn = true; });
    view.customTracks.width = 200;
    Print(1, 10);
    EXPECT_EQ(listener.printedCustomTrackLayouts, 2);
    EXPECT_EQ(renderer.printCustomTrackWidth, 200);
    // K = 0.1 x 10 x 200 widens the log after the custom area.
    EXPECT_EQ(renderer.printLogWidth, renderer.printCustomAreaX + 200 + 5);
}

TEST_F(PrintLayoutTest, ShowsOffClearsThePrintedShowColumns)
{
    // The switch is read during the layout, so it has to be off before Print.
    request.trackSwitches[LogPainter::kSwitchShows] = 0;
    Print(1, 10);
    EXPECT_EQ(renderer.printShowCellWidth, 0);
    EXPECT_EQ(renderer.printPorTrackX, 0);
    EXPECT_EQ(renderer.printFluTrackX, 0);
    EXPECT_EQ(renderer.printCutTrackX, 0);
}

} // namespace
