/*
 * Checks where the tracks of the log stand for the profile classes, and which switches and options
 * move, narrow or drop them. The parameterised test compares a whole row of edges with hand-worked
 * numbers; the other tests look at single counts, widths and rectangles. Options, track switches
 * and custom track settings are inputs and must be in place before Layout, which computes the
 * positions anew. Within a test the renderer and its inputs carry over from one Layout call to the
 * next.
 */
#include "paint/LayoutFixture.h"

#include <ostream>
#include "support/painting/DisplayOptionsChange.h"

namespace {

// Left edges and ends of one layout at unit width 10, worked out by hand from the column counts,
// units and position chain of the profile's class.
struct Edges {
    int32_t rate, depth, por, lith, hdca, flu, cut, desc, gas, gasAlt, gasEnd, custom, logWidth,
        survey;
    // Compares the edges field by field, so one wrong position fails the whole row.
    friend bool operator==(const Edges&, const Edges&) = default;
    // GoogleTest prints a failed comparison through this operator, which puts the name of an edge
    // before its number.
    friend std::ostream& operator<<(std::ostream& os, const Edges& e)
    {
        return os << "rate " << e.rate << " depth " << e.depth << " por " << e.por << " lith "
                  << e.lith << " hdca " << e.hdca << " flu " << e.flu << " cut " << e.cut
                  << " desc " << e.desc << " gas " << e.gas << " gasAlt " << e.gasAlt
                  << " gasEnd " << e.gasEnd << " custom " << e.custom << " logWidth "
                  << e.logWidth << " survey " << e.survey;
    }
};

// One row of the table. The name also becomes the name of the test, so it must be unique and hold
// only letters, digits or underscores.
struct ChainCase {
    const char* name;
    uint16_t profile;
    bool alternateFormat;
    Edges edges;
    // Makes GoogleTest show the case by its name instead of dumping the bytes of the struct.
    friend void PrintTo(const ChainCase& c, std::ostream* os) { *os << c.name; }
};

// Collects the renderer's positions in the order in which Edges declares its fields. Both this
// list and the table rows are matched by place, so a new or moved field has to change in all
// three. The order is not left to right: in alternate format the gas track stands before the
// descriptions.
Edges EdgesOf(const LogRenderer& w)
{
    return {w.rateTrackX,      w.depthTrackX, w.porTrackX,     w.lithologyTrackX, w.hdcaTrackX,
            w.fluTrackX,       w.cutTrackX,   w.descriptionTrackX, w.gasTrackX,   w.gasTrackAltX,
            w.gasTrackRight,   w.customAreaX, w.logWidth,      w.surveyTextX};
}

class ChainTest : public LayoutTest, public ::testing::WithParamInterface<ChainCase> {};

TEST_P(ChainTest, TracksStandWhereTheChainPutsThem)
{
    const ChainCase& c = GetParam();
    // Assigned for false as well as true, and before Layout, because the format chooses the
    // position chain.
    ChangeDisplayOptions(renderer,
                         [&](paint::DisplayOptions& o) { o.alternateFormat = c.alternateFormat; });
    Layout(c.profile);
    EXPECT_EQ(EdgesOf(renderer), c.edges);
}

// In class1 the descriptions fill 24 units of 10 from 499 to 739, and the gas track 35 cells of 9
// from 739 to 1054. The alternate row swaps the two: gas from 508 to 823, then the descriptions.
// Split gas rows have a second gas edge halfway, as in 498, 698, 898 for class 3. A 0 is an
// expected position like the others, not a blank. Class 7 has the same numbers twice because its
// layout switches the alternate format off.
INSTANTIATE_TEST_SUITE_P(
    Classes, ChainTest,
    ::testing::Values(
        //                                  rate depth por lith hdca flu cut desc gas alt end custom width survey
        ChainCase{"class1", 1, false, {9, 259, 309, 336, 436, 436, 472, 499, 739, 739, 1054, 1064, 1064, 829}},
        ChainCase{"class1Alternate", 1, true, {9, 259, 309, 336, 436, 436, 472, 823, 508, 508, 823, 1073, 1083, 508}},
        ChainCase{"class1SurveyOnRate", 23, false, {9, 259, 309, 336, 436, 436, 472, 499, 759, 759, 1074, 1084, 1084, 9}},
        ChainCase{"class2", 35, false, {108, 333, 353, 371, 471, 471, 507, 534, 774, 774, 1089, 1099, 1099, 0}},
        ChainCase{"class2Alternate", 35, true, {108, 333, 353, 371, 471, 471, 507, 868, 543, 0, 858, 1108, 1118, 0}},
        ChainCase{"class3SplitGas", 136, false, {9, 259, 259, 286, 386, 426, 462, 898, 498, 698, 898, 1148, 1158, 598}},
        ChainCase{"class3Alternate", 136, true, {9, 259, 259, 286, 386, 426, 462, 839, 489, 489, 839, 1089, 1099, 19}},
        ChainCase{"class4", 2, false, {81, 331, 361, 379, 479, 479, 515, 542, 782, 782, 1097, 1107, 1107, 872}},
        ChainCase{"class4Alternate", 2, true, {81, 331, 361, 379, 479, 479, 515, 871, 551, 0, 866, 1371, 1381, 641}},
        ChainCase{"class5SplitGas", 88, false, {9, 259, 259, 286, 386, 436, 472, 918, 508, 708, 908, 1158, 1168, 608}},
        ChainCase{"class5Alternate", 88, true, {9, 259, 259, 286, 386, 436, 472, 851, 499, 0, 849, 1091, 1101, 599}},
        ChainCase{"class6SplitGas", 17, false, {9, 259, 0, 259, 359, 409, 0, 836, 436, 636, 836, 1076, 1096, 536}},
        ChainCase{"class6Profile78", 78, false, {9, 259, 0, 259, 359, 409, 0, 776, 436, 676, 776, 1016, 1036, 556}},
        ChainCase{"class6Alternate", 17, true, {9, 259, 0, 259, 359, 409, 0, 786, 436, 436, 786, 1026, 1036, 536}},
        ChainCase{"class7", 21, false, {99, 324, 344, 362, 462, 462, 498, 525, 775, 775, 1090, 1090, 1100, 0}},
        ChainCase{"class7IgnoresAlternateFormat", 21, true, {99, 324, 344, 362, 462, 462, 498, 525, 775, 775, 1090, 1090, 1100, 0}},
        ChainCase{"class8", 16, false, {19, 219, 259, 359, 0, 313, 286, 459, 729, 729, 1079, 1079, 1099, 19}}),
    [](const ::testing::TestParamInfo<ChainCase>& info) { return info.param.name; });

TEST_F(LayoutTest, FinishSetsTheRectanglesAndRowsOfTheLog)
{
    Layout(1);
    // The log starts at 160 and leaves 180 pixels free at the bottom of a 768 pixel screen, so it
    // ends at 588.
    EXPECT_EQ(renderer.logRect, (gfx::Rect{0, 160, 1064, 768 - 180}));
    // Whole rows only: 428 pixels at a row height of 10 give 42 rows, and the remaining 8 pixels
    // are not counted.
    EXPECT_EQ(renderer.visibleRows, (588 - 160) / 10);
    EXPECT_EQ(renderer.halfLogWidth, 532);
    // The strip covers the last 15 gas cells of 9 pixels, from 919 to the end of the gas track at
    // 1054.
    EXPECT_EQ(renderer.gasScaleEdgeRect, (gfx::Rect{1054 - 15 * 9, 160, 1054, 588}));
    EXPECT_EQ(renderer.rightStripRect, (gfx::Rect{1064, 160, 1164, 588}));
    EXPECT_EQ(renderer.lithHeadingRect, (gfx::Rect{336, 140, 376, 160}));
    EXPECT_EQ(renderer.gasLineEndX, 1054);
    EXPECT_EQ(renderer.wideRateUnitWidth, 15);
    EXPECT_EQ(renderer.flareUnitWidth, 9);
    EXPECT_FALSE(renderer.altLayout);
    EXPECT_FALSE(renderer.alternateColumnOrder);
}

TEST_F(LayoutTest, AlternateFormatEndsTheLogRectangleAfterTheDescriptions)
{
    ChangeDisplayOptions(renderer, [&](paint::DisplayOptions& o) { o.alternateFormat = true; });
    Layout(1);
    // The descriptions come last in this format. They start at 823 and take 24 units and 2 more of
    // 10 pixels each, which ends the rectangle at 1083.
    EXPECT_EQ(renderer.logRect.right, 823 + (24 + 2) * 10);
    EXPECT_TRUE(renderer.alternateColumnOrder);

    Layout(88);
    EXPECT_EQ(renderer.logRect.right, renderer.logWidth) << "profile 88 keeps the log width";
}

TEST_F(LayoutTest, SplitGasClassesSwitchTheGasScales)
{
    // Starts from the logarithmic scale, so that the change to linear scales below can only come
    // from the profile.
    ChangeDisplayOptions(renderer, [&](paint::DisplayOptions& o) { o.gasLogScale = true; });
    Layout(88);
    EXPECT_TRUE(renderer.alternativeGasLayout);
    EXPECT_FALSE(renderer.Options().gasLogScale);
    EXPECT_TRUE(renderer.Options().gasLinearScales);
    EXPECT_TRUE(renderer.alternateColumnOrder);

    // With the alternate format, profile 17 has one undivided gas track: 35 cells and no extra
    // ones. The logarithmic scale, which profile 88 had just switched off, is on again after this
    // layout.
    ChangeDisplayOptions(renderer, [&](paint::DisplayOptions& o) { o.alternateFormat = true; });
    Layout(17);
    EXPECT_FALSE(renderer.alternativeGasLayout);
    EXPECT_TRUE(renderer.Options().gasLogScale);
    EXPECT_EQ(renderer.gasCellCount, 35);
    EXPECT_EQ(renderer.gasExtraCellCount, 0);
}

TEST_F(LayoutTest, StackedSurveysBelongToClasses2And7)
{
    for (uint16_t profile : {35, 37, 140, 21}) {
        Layout(profile);
        EXPECT_TRUE(renderer.altLayout) << "profile " << profile;
    }
    // Comes after the stacked profiles on purpose: the flag they set must be cleared again by a
    // standard profile.
    Layout(1);
    EXPECT_FALSE(renderer.altLayout);
}

TEST_F(LayoutTest, HardnessColumnNarrowsTheGasUnitOfClass4)
{
    // The hardness column adds a third HD/CA column, 3 * 9 = 27 pixels in all, and the gas cells
    // shrink from the 9 of the class4 row to 8.
    request.trackSwitches[LogPainter::kSwitchCalcimeterHardness] = 1;
    Layout(2);
    EXPECT_EQ(renderer.hdcaColumnCount, 3);
    EXPECT_EQ(renderer.gasCellWidth, 8);
    EXPECT_EQ(renderer.fluTrackX, renderer.hdcaTrackX + 3 * 9);

    // The hardness switch is still on here, so the 0 shows that the class decides before the
    // switch does.
    Layout(16);
    EXPECT_EQ(renderer.hdcaColumnCount, 0) << "class 8 has no HD/CA column";
}

TEST_F(LayoutTest, ShowsOffMovesTheLithologyColumnOneDepthUnitRight)
{
    // Normally the por edge is at 309 and the lithology at 336, 27 pixels further. Without shows
    // those pixels go and the depth track has 6 columns instead of 5, so the lithology starts at
    // 259 + 60 = 319, one unit right of 309.
    request.trackSwitches[LogPainter::kSwitchShows] = 0;
    Layout(1);
    EXPECT_EQ(renderer.showCellWidth, 0);
    EXPECT_EQ(renderer.depthColumnCount, 6);
    EXPECT_EQ(renderer.lithologyTrackX, 259 + 6 * 10);

    // Profile 110 reaches 7 depth columns with the shows off, one more than profile 1.
    Layout(110);
    EXPECT_EQ(renderer.depthColumnCount, 7);
    EXPECT_EQ(renderer.lithologyTrackX, renderer.depthTrackX + 7 * 10);

    Layout(16);
    EXPECT_EQ(renderer.showCellWidth, 9) << "class 8 keeps its show columns";
}

TEST_F(LayoutTest, StandardProfilesChangeTheirColumnCounts)
{
    // The standard class has 24 description units; these three profiles of the same shape replace
    // that number by 27, 22 and 26.
    Layout(110);
    EXPECT_EQ(renderer.descriptionUnits, 27);
    Layout(82);
    EXPECT_EQ(renderer.descriptionUnits, 22);
    EXPECT_EQ(renderer.depthColumnCount, 6);
    Layout(153);
    EXPECT_EQ(renderer.descriptionUnits, 26);

    ChangeDisplayOptions(renderer, [&](paint::DisplayOptions& o) { o.altSurveyPosition = true; });
    Layout(1);
    EXPECT_EQ(renderer.depthColumnCount, 6);
    EXPECT_EQ(renderer.surveyTextX, renderer.depthTrackX + 1);

    // Switched back off, so that the 2 depth columns below are due to the custom depth column
    // alone.
    ChangeDisplayOptions(renderer, [&](paint::DisplayOptions& o) { o.altSurveyPosition = false; });
    view.customTracks.depthColumn = true;
    Layout(23);
    EXPECT_EQ(renderer.depthColumnCount, 2);
}

TEST_F(LayoutTest, CustomTracksDropTheTracksWhoseSwitchesAreOff)
{
    ChangeDisplayOptions(renderer, [&](paint::DisplayOptions& o) { o.customTracksOn = true; });
    view.customTracks.width = 120;
    // A switched-off gas track keeps its place in the chain but has no width: it starts and ends
    // at 739. The custom area follows at 749, and the log is 739 + 120 + 10 = 869 wide. The log
    // also starts at 200 here instead of 160.
    request.trackSwitches[LogPainter::kSwitchGas] = 0;
    Layout(1);
    EXPECT_EQ(renderer.logTopY, 200);
    EXPECT_EQ(renderer.customAreaWidth, 120);
    EXPECT_EQ(renderer.gasCellCount, 0);
    EXPECT_EQ(renderer.gasCellWidth, 0);
    EXPECT_EQ(renderer.gasTrackX, 739);
    EXPECT_EQ(renderer.gasTrackRight, 739);
    EXPECT_EQ(renderer.customAreaX, 749);
    EXPECT_EQ(renderer.logWidth, 739 + 120 + 10);
    EXPECT_EQ(renderer.logRect.right, 869 + 10);

    // The gas track comes back, and now the descriptions give way to a custom track and the rate
    // track is switched off.
    request.trackSwitches[LogPainter::kSwitchGas] = 1;
    view.customTracks.descriptions = true;
    request.trackSwitches[LogPainter::kSwitchRop] = 0;
    Layout(35);
    EXPECT_EQ(renderer.descriptionUnits, 0);
    EXPECT_EQ(renderer.descriptionUnitWidth, 0);
    EXPECT_EQ(renderer.rateColumnCount, 0);
    EXPECT_EQ(renderer.rateTrackLead, 1);
    EXPECT_EQ(renderer.lithCellWidth, 8);
}

TEST_F(LayoutTest, WideCustomTracksNarrowTheGasUnit)
{
    ChangeDisplayOptions(renderer, [&](paint::DisplayOptions& o) { o.customTracksOn = true; });
    // The limit is exclusive: 401 pixels narrow the cells to 8, while 400 still leaves 9. Laying
    // out the wide case first also shows that the full width returns.
    view.customTracks.width = 401;
    Layout(35);
    EXPECT_EQ(renderer.gasCellWidth, 8);
    view.customTracks.width = 400;
    Layout(35);
    EXPECT_EQ(renderer.gasCellWidth, 9);
}

TEST_F(LayoutTest, Profile78TurnsCustomTracksOff)
{
    ChangeDisplayOptions(renderer, [&](paint::DisplayOptions& o) { o.customTracksOn = true; });
    // The width stays set in the view; the area is 0 because the profile switches the option
    // itself off.
    view.customTracks.width = 120;
    Layout(78);
    EXPECT_FALSE(renderer.Options().customTracksOn);
    EXPECT_EQ(renderer.customAreaWidth, 0);
}

// A profile of class 0 has no layout of its own: it lays out the standard class's tracks, also
// after a profile of another shape.
TEST_F(LayoutTest, ClassZeroTakesTheStandardLayout)
{
    Layout(1);
    // Taken from a real layout of profile 1 rather than from the table, so the test keeps holding
    // when the standard numbers change.
    const Edges standard = EdgesOf(renderer);
    // Changed after the standard edges are taken. Horizontal edges do not depend on the height,
    // but the log rectangle and row count do, so values kept from the earlier layout would show up
    // here.
    request.screenSize.cy = 1024;
    for (const uint16_t profile : {0, 8, 52, 200}) {
        SCOPED_TRACE(profile);
        // Leaves the edges of class 7 behind, such as gas at 775 and survey at 0. A profile that
        // merely kept the old positions would fail the comparison.
        Layout(21);
        Layout(profile);
        EXPECT_EQ(EdgesOf(renderer), standard);
        EXPECT_EQ(renderer.logRect, (gfx::Rect{0, 160, 1064, 1024 - 180}));
        EXPECT_EQ(renderer.visibleRows, (1024 - 180 - 160) / 10);
    }
}

} // namespace
