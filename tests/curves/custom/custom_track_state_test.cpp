// The custom track state: the layout loaded into the window, the tracks laid out on screen and
// on paper, a track moved from its heading, and the right click that opens the setup dialog.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CustomTrackFixture.h"
#include "platform/ui/KeyboardState.h"
#include "settings/SCHEME.h"
#include "support/PackedValue.h"
#include "platform/ui/dialogs/Dialog.h"
#include "support/hosts/ui/ScriptedDialogHost.h"
#include "wellfile/companions/LAGTABLE.h"
#include "support/painting/DisplayOptionsChange.h"

namespace {

// The tests write a layout file, let the window load it or a state lay it out, then check the
// window's fields, the state's tracks and the files. Moves are checked by reading the file back,
// so a change made only in memory would not pass. The parameterized suites further down derive
// from this fixture to share its helpers.
class CustomTrackState : public CustomTrackFixture {
protected:
    // Only the first stored set is returned. With no record read the result is a value-initialised
    // set, so a test that expects a switch at 1 then fails on the value instead of reading past an
    // empty vector.
    SchemeSet StoredSchemes() const
    {
        const std::vector<SchemeSet> sets = temp.ReadRecords<SchemeSet>("well/test.sch");
        return sets.empty() ? SchemeSet{} : sets.front();
    }

    // The file's tracks by their first curve's id, left to right, up to the first empty one.
    std::vector<int> FileOrder() const
    {
        const CUSTCHARTCFGEX file = FileLayout();
        std::vector<int> order;
        for (const CUSTOMTRACKENTRY& entry : file.track) {
            // A track with no blocks ends the list, so the unused entries behind the tracks in use
            // do not show up as extra ids.
            if (entry.blks == 0)
                break;
            order.push_back(entry.Id[0]);
        }
        return order;
    }

    // Tracks whose first curve ids are 101, 102, ... count.
    void WriteNumberedTracks(int count)
    {
        // Tracks are 4 blocks of 5 pixels, so each is 20 wide and track i starts 20 * i right of
        // the first. The count must not exceed the entries of the layout's track array, as the
        // loop does not check it.
        CUSTCHARTCFGEX block = CustomLayout({});
        for (int i = 0; i < count; ++i)
            block.track[i] = CustomTrack(4, 5, {static_cast<uint16_t>(101 + i)});
        WriteLayout(block);
    }
};

// ---- Loading into the window.

TEST_F(CustomTrackState, LoadingCopiesTheLayoutsSwitchesIntoTheCustomScheme)
{
    CUSTCHARTCFGEX block = CustomLayout({CustomTrack(20, 7)});
    for (const int s : {23, 21, 19, 16, 33, 20, 17})
        block.mudlogTrack[s] = 1;
    // Slot 22 is the exception: the file holds 0 here, yet the table below expects 1 in both the
    // scheme and the window's options.
    block.mudlogTrack[22] = 0;
    WriteLayout(block);
    window.currentScheme = 1;
    // Everything starts switched on, so the zeros expected for slots 18 and 27 can only come from
    // the load.
    ChangeDisplayOptions(window, [&](paint::DisplayOptions& o) { o.trackSwitches.fill(1); });

    ASSERT_EQ(window.LoadCustomTrackLayout(0), 1);

    const SchemeSet schemes = StoredSchemes();
    // Pairs of switch slot and expected value, checked against the stored custom scheme, index 1,
    // and against the window's current options.
    const std::vector<std::pair<int, int32_t>> expected = {
        {22, 1}, {23, 1}, {21, 1}, {19, 1}, {16, 1}, {33, 1}, {18, 0}, {20, 1}, {17, 1}, {27, 0}};
    for (const auto& [s, value] : expected) {
        EXPECT_EQ(Value(schemes[1].switches[s]), value) << s;
        EXPECT_EQ(window.Options().trackSwitches[static_cast<std::size_t>(s)], value) << s;
    }
    // 20 blocks of 7 pixels make 140.
    EXPECT_EQ(window.customTracksWidth, 140);
    EXPECT_EQ(window.customTrackCount, 1);
}

// Without a layout file the mud-log scheme shows the standard tracks, and the custom scheme
// those of the default layout the well will be given: slide and WOB stay off there.
TEST_F(CustomTrackState, WithoutALayoutFileTheCustomSchemeTakesTheDefaultLayoutsTracks)
{
    // With scheme 0 current, the window's options must follow the mud-log scheme, while scheme 1
    // is checked only in the stored file.
    window.currentScheme = 0;

    ASSERT_EQ(window.LoadCustomTrackLayout(0), 1);

    const SchemeSet schemes = StoredSchemes();
    for (const int s : {22, 21, 19, 16, 33, 20, 17, 27}) {
        EXPECT_EQ(Value(schemes[0].switches[s]), 1) << s;
        EXPECT_EQ(window.Options().trackSwitches[static_cast<std::size_t>(s)], 1) << s;
    }
    // Slots 23, 18 and 27 are off in the custom scheme. Slot 27 is the one that differs from the
    // mud-log list above, where it is on.
    for (const auto& [s, value] : std::vector<std::pair<int, int32_t>>{
             {22, 1}, {21, 1}, {19, 1}, {16, 1}, {33, 1}, {20, 1}, {17, 1}, {23, 0}, {27, 0},
             {18, 0}})
        EXPECT_EQ(Value(schemes[1].switches[s]), value) << s;
    EXPECT_EQ(window.customTrackCount, 1);
    EXPECT_EQ(window.customTracksWidth, 120);
    EXPECT_FALSE(temp.Exists(kLayoutFile)) << "the loader only reads";
}

TEST_F(CustomTrackState, TheLoaderCountsEveryTrackInUseWhileTheLayoutStopsAtAGap)
{
    // The middle track has no blocks and forms the gap between two tracks in use.
    const CUSTCHARTCFGEX block =
        CustomLayout({CustomTrack(20, 5), CustomTrack(0, 5), CustomTrack(10, 3)});
    WriteLayout(block);

    window.LoadCustomTrackLayout(0);
    EXPECT_EQ(window.customTrackCount, 2);
    // 20 * 5 plus 10 * 3 is 130: the empty track adds nothing, and the track behind it still
    // counts.
    EXPECT_EQ(window.customTracksWidth, 130);

    const CUSTOMDATA& state = ScreenState();
    // The laid out state ends at the gap, so its count is 1 where the window's is 2. Code that
    // uses one count must not assume the other.
    EXPECT_EQ(state.trackCount, 1);
    EXPECT_EQ(state.drawCount, 1);
}

TEST_F(CustomTrackState, FifteenTracksLayOutSideBySideFromTheCustomStart)
{
    WriteNumberedTracks(15);

    const CUSTOMDATA& state = ScreenState();

    EXPECT_EQ(state.trackCount, 15);
    for (int i = 0; i < 15; ++i) {
        // Each track's left edge is the right edge of the one before: track 14 runs from 280 to
        // 300 past the custom start.
        EXPECT_EQ(Value(state.screenTrack[i].xLeft), kCustomX + 20 * i) << i;
        EXPECT_EQ(Value(state.screenTrack[i].xRight), kCustomX + 20 * (i + 1)) << i;
        EXPECT_EQ(state.tracks[static_cast<std::size_t>(i)].curveIds[0], 101 + i);
    }
    EXPECT_FLOAT_EQ(Value(state.screenTrack[0].sf[0]), 0.2f) << "20 px over 0-100";
}

TEST_F(CustomTrackState, AStartLeftOfTheDepthColumnMovesTo5)
{
    WriteNumberedTracks(1);
    // Set before ScreenState lays the track out, because the start is read during the layout.
    window.customAreaX = 39;

    EXPECT_EQ(Value(ScreenState().screenTrack[0].xLeft), 5);
}

// The flags the loader raises from the tracks, used or not.
struct FlagCase {
    const char* name;
    CUSTOMTRACKENTRY second;
    bool gasCurve;
    bool stacked;
    bool hidesDescriptions;
    // The default lets the cases that do not ask for a depth column leave this field out.
    bool depthColumn = false;
};

// Works on its own copy of the entry and returns it, so a case can be built in one expression. The
// last two arguments are hideDesc and then stacked: 5, 0, 1 is a stacked track of type 5 that
// hides nothing.
CUSTOMTRACKENTRY With(CUSTOMTRACKENTRY entry, int32_t type, uint8_t hideDesc, uint8_t stacked)
{
    entry.trackType = type;
    entry.hideDesc = hideDesc;
    entry.stacked = stacked;
    return entry;
}

CUSTOMTRACKENTRY AskingForTheDepthColumn(CUSTOMTRACKENTRY entry)
{
    entry.wantsDepthColumn = 1;
    return entry;
}

class LoaderFlags : public CustomTrackState, public ::testing::WithParamInterface<FlagCase> {};

TEST_P(LoaderFlags, FollowTheTracks)
{
    // The first track raises none of the flags, as the NoGas case shows, so what a case expects
    // comes from its second track alone.
    WriteLayout(CustomLayout({CustomTrack(20, 5, {9, 12, 0, 0}), GetParam().second}));
    // All four flags start raised, so an expected false proves that the loader clears a flag left
    // over from an earlier layout.
    window.customGasCurve = true;
    window.customStackedTrack = true;
    window.descriptionsInCustomTrack = true;
    window.customDepthFlag = true;

    window.LoadCustomTrackLayout(0);

    EXPECT_EQ(window.customGasCurve, GetParam().gasCurve);
    EXPECT_EQ(window.customStackedTrack, GetParam().stacked);
    EXPECT_EQ(window.descriptionsInCustomTrack, GetParam().hidesDescriptions);
    EXPECT_EQ(window.customDepthFlag, GetParam().depthColumn);
}

// Curve ids 1, 8 and 4 raise the gas flag, and 1 does so from the third curve slot. An empty track
// still raises that flag but not the depth column's. Hiding descriptions depends on the type as
// well: types 13 and 8 do it, type 15 does not, though hideDesc is set in all three.
INSTANTIATE_TEST_SUITE_P(
    Tracks, LoaderFlags,
    ::testing::Values(
        FlagCase{"NoGas", CustomTrack(10, 5, {9, 281}), false, false, false},
        FlagCase{"TotalGas", CustomTrack(10, 5, {0, 0, 1}), true, false, false},
        FlagCase{"Nc5", CustomTrack(10, 5, {8}), true, false, false},
        FlagCase{"GasInAnEmptyTrack", CustomTrack(0, 0, {4}), true, false, false},
        FlagCase{"Stacked", With(CustomTrack(10, 5), 5, 0, 1), false, true, false},
        FlagCase{"TextHidesDescriptions", With(CustomTrack(10, 5), 13, 1, 0),
                 false, false, true},
        FlagCase{"PicturesHideDescriptions", With(CustomTrack(10, 5), 8, 1, 0),
                 false, false, true},
        FlagCase{"AGasTrackKeepsThem", With(CustomTrack(10, 5), 15, 1, 0), false,
                 false, false},
        FlagCase{"DepthColumn", AskingForTheDepthColumn(CustomTrack(10, 5)), false, false, false,
                 true},
        FlagCase{"DepthColumnOfAnEmptyTrack", AskingForTheDepthColumn(CustomTrack(0, 0)), false,
                 false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CustomTrackState, TheMudWeightOfTheStateStartsFromTheWindowsOne)
{
    WriteNumberedTracks(1);
    // Pairs of the window's weight and the state's. The low 3.5 is replaced by 9.0, while 5.0 and
    // 10.4 pass through unchanged.
    const std::pair<float, float> cases[] = {{3.5f, 9.0f}, {5.0f, 5.0f}, {10.4f, 10.4f}};
    for (const auto& [window_weight, state_weight] : cases) {
        window.currentMudWeightOut = window_weight;
        // Loaded again for each pair, since the state takes the weight over when the layout is
        // loaded.
        window.LoadCustomTrackLayout(0);
        ASSERT_NE(window.screenCustomData, nullptr);
        EXPECT_EQ(window.screenCustomData->mudWtOut, state_weight) << window_weight;
        EXPECT_EQ(window.screenCustomData->mudWtIn, 0.0f);
    }
}

TEST_F(CustomTrackState, ReleaseLeavesTheCountsButNoState)
{
    WriteNumberedTracks(2);
    (void)sys::DeleteFile(temp.File("well/test.dvx"));

    // The argument 1 loads the layout but leaves no state behind, where 0 builds one. The width of
    // 40, two tracks of 20, stays in the window.
    window.LoadCustomTrackLayout(1);

    EXPECT_EQ(window.screenCustomData, nullptr);
    EXPECT_FALSE(window.CustomTrackLayoutLoaded());
    EXPECT_EQ(window.customTracksWidth, 40);
    EXPECT_EQ(temp.ReadBytes("well/test.dvx").size(), 100u * 222)
        << "the extended records are made for the well's span";

    // A load with 0 makes the state again, so a release is not final.
    window.LoadCustomTrackLayout(0);
    EXPECT_TRUE(window.CustomTrackLayoutLoaded());
}

TEST_F(CustomTrackState, ClearingDropsTheCountsOnlyWhileAStateExists)
{
    // Sets every field the two halves of the test look at. It runs again before the second half
    // because the first clearing has already dropped some of them.
    const auto setAll = [this] {
        ChangeDisplayOptions(window, [&](paint::DisplayOptions& o) { o.customTracksOn = true; });
        window.customTrackCount = 3;
        window.customTracksWidth = 300;
        window.printCustomTrackWidth = 900;
        window.customGasCurve = true;
        window.descriptionsInCustomTrack = true;
        window.customTracksCoverPictures = true;
    };
    setAll();
    // Without a state the switch, the width and the gas flag survive, and only the two flags about
    // descriptions and pictures are cleared.
    window.ClearCustomTrackState();
    EXPECT_TRUE(window.Options().customTracksOn);
    EXPECT_EQ(window.customTracksWidth, 300);
    EXPECT_TRUE(window.customGasCurve);
    EXPECT_FALSE(window.descriptionsInCustomTrack);
    EXPECT_FALSE(window.customTracksCoverPictures);

    // From here a state exists, and the same call also takes down the switch, the counts, both
    // widths and the gas flag.
    window.screenCustomData = std::make_unique<CUSTOMDATA>(window, window.PageGeometry(), 0);
    setAll();
    window.ClearCustomTrackState();
    EXPECT_FALSE(window.Options().customTracksOn);
    EXPECT_EQ(window.customTrackCount, 0);
    EXPECT_EQ(window.customTracksWidth, 0);
    EXPECT_EQ(window.printCustomTrackWidth, 0);
    EXPECT_FALSE(window.customGasCurve);
    EXPECT_NE(window.screenCustomData, nullptr) << "the state object stays";
}

// ---- The screen layout's positions the painters and the mouse read.

TEST_F(CustomTrackState, TheLayoutPlacesTheTotalGasAndColourBandTracks)
{
    WriteLayout(CustomLayout(
        {CustomTrack(10, 5, {14}), CustomTrack(20, 5, {47, 1}), CustomTrack(10, 5, {50})}));

    const CUSTOMDATA& state = ScreenState();

    // The tracks are 50, 100 and 50 pixels wide. Curve 1 sits in the second slot of the second
    // track, so the total gas position is that track's left edge, 50 past the start.
    EXPECT_EQ(window.customTotalGasX, kCustomX + 50);
    EXPECT_EQ(window.colourBandLeftX, kCustomX + 50);
    // The band runs from the left edge of the track with curve 47 to the right edge of the track
    // with curve 50: 50 + 100 + 50 = 200.
    EXPECT_EQ(window.colourBandRightX, kCustomX + 200);
    EXPECT_EQ(state.screenPen[1][0], (gfx::Pen{gfx::PenStyle::Solid, 2, 0}));
}

TEST_F(CustomTrackState, RefreshTakesTheLagTable)
{
    WriteNumberedTracks(1);
    LAGTABLE lag{};
    lag.motorRevsPerGallon = 0.25f;
    // The table must be saved before ScreenState runs, since the state reads it while it is laid
    // out.
    ASSERT_EQ(window.SaveLagTable(lag), 1);

    EXPECT_EQ(Value(ScreenState().lagTable.motorRevsPerGallon), 0.25f);

    LAGTABLE calculated{};
    calculated.motorRevsPerGallon = 0.5f;
    // Hands a table straight to the existing state, with no save and no new layout in between.
    window.screenCustomData->TakeLagData(calculated);
    EXPECT_EQ(Value(window.screenCustomData->lagTable.motorRevsPerGallon), 0.5f);
}

TEST_F(CustomTrackState, HeadingsStandAboveTheLogAndACtrlPressMovesTheTrack)
{
    WriteLayout(CustomLayout({CustomTrack(20, 5, {101}), CustomTrack(10, 6, {102})}));
    ChangeDisplayOptions(window, [&](paint::DisplayOptions& o) { o.customTracksOn = true; });
    window.LoadCustomTrackLayout(0);
    window.screenCustomData->Refresh();

    const auto& headers = window.customTrackHeaders;
    // The heading is as wide as its track, 20 * 5 = 100 and 10 * 6 = 60, and reaches 170 pixels up
    // from the log top. Entries without a track stay empty rectangles.
    EXPECT_EQ(headers[0], (gfx::Rect{kCustomX, kLogTop - 170, kCustomX + 100, kLogTop}));
    EXPECT_EQ(headers[1], (gfx::Rect{kCustomX + 100, kLogTop - 170, kCustomX + 160, kLogTop}));
    EXPECT_EQ(headers[2], gfx::Rect{});

    {
        // The held key lives only to the end of this block, which keeps it to the one press.
        HeldControlKey ctrl;
        // 60 past the start lies inside the first heading, which is 100 wide, and 5 above the log
        // top is within its height.
        window.EvLButtonDown(0, {kCustomX + 60, kLogTop - 5});
    }
    EXPECT_EQ(FileOrder(), (std::vector<int>{102, 101}));
    // The headings are laid out again after the move: the 60 pixel track now comes first.
    EXPECT_EQ(window.customTrackHeaders[0].right, kCustomX + 60);

    // With the log scrolled sideways the heading stands further left on the window.
    window.horizontalOffset = 50;
    {
        HeldControlKey ctrl;
        // The point is 40 past the start on the log, less the 50 of scrolling. That is in the
        // first heading, now track 102, so the move restores the first order. Without the offset
        // added back the press would fall left of the tracks.
        window.EvLButtonDown(0, {kCustomX + 40 - 50, kLogTop - 5});
    }
    EXPECT_EQ(FileOrder(), (std::vector<int>{101, 102}));
}

// ---- Printer pixels.

struct PrintCase {
    const char* name;
    int32_t dotsPerInch;
    int32_t unit;
    float scale;
    bool pdf;
    int32_t blockWidth;
    int32_t mediumPen;
    int32_t start;
};

class PrinterLayout : public CustomTrackState, public ::testing::WithParamInterface<PrintCase> {};

TEST_P(PrinterLayout, ScalesBlocksAndPensByThePrintFactor)
{
    const PrintCase& c = GetParam();
    CUSTOMTRACKENTRY thin = CustomTrack(20, 5, {101});
    // A zero width in the second curve's pen, to check the lower bound of 1 below.
    thin.penWidth[1] = 0;
    thin.color[0] = gfx::Rgb(255, 0, 0);
    WriteLayout(CustomLayout({thin, CustomTrack(10, 5)}));
    window.printDotsPerInch = c.dotsPerInch;
    window.printWidthUnit = c.unit;
    window.printScaleFactor = c.scale;
    window.pdfPrinter = c.pdf;
    window.printCustomAreaX = 1200;
    window.printInColour = true;

    // The last argument 1 makes this a printer state, which fills printTrack and printPen. The
    // screen states in these tests are built with 0.
    CUSTOMDATA state(window, window.PageGeometry(), 1);
    state.Refresh();

    const CUSTOMTRACKENTRY& first = state.printTrack[0];
    EXPECT_EQ(Value(first.wd), c.blockWidth);
    EXPECT_EQ(Value(first.xLeft), c.start);
    // With 15 dots to a block the 20 blocks take 300, so from 1200 the track ends at 1500 and the
    // next one starts there.
    EXPECT_EQ(Value(first.xRight), c.start + 20 * c.blockWidth);
    EXPECT_EQ(Value(state.printTrack[1].xLeft), c.start + 20 * c.blockWidth);
    // The scale is dots per unit of the curve's 0-100 range: 20 * 15 / 100 = 3.
    EXPECT_FLOAT_EQ(Value(first.sf[0]), 20.0f * c.blockWidth / 100);
    EXPECT_EQ(state.printPen[0][0], (gfx::Pen{gfx::PenStyle::Solid, c.mediumPen,
                                              gfx::Rgb(255, 0, 0)}));
    EXPECT_EQ(Value(first.penWidth[1]), 1) << "a pen below 1 prints as a thin one";
    EXPECT_EQ(Value(state.screenTrack[0].xLeft), 0) << "a printer state leaves the screen copy";
    // A printer layout must not place headings, because the mouse would take them for the ones on
    // the screen.
    EXPECT_EQ(window.customTrackHeaders[0], gfx::Rect{});
}

// 600 dpi at half scale gives the same 15 and 7 as 300 dpi at full scale. 305 dpi with the unit
// kept at 30 gives a narrower block, 14, and a PDF starts 12 dots further right.
INSTANTIATE_TEST_SUITE_P(
    Printers, PrinterLayout,
    ::testing::Values(PrintCase{"At300Dpi", 300, 30, 1.0f, false, 15, 7, 1200},
                      PrintCase{"At305Dpi", 305, 30, 1.0f, false, 14, 6, 1200},
                      PrintCase{"Pdf", 300, 30, 1.0f, true, 15, 7, 1212},
                      PrintCase{"ScaledToHalf", 600, 60, 0.5f, false, 15, 7, 1200}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CustomTrackState, BlackAndWhitePrintingGivesBlackPens)
{
    CUSTOMTRACKENTRY entry = CustomTrack(20, 5);
    // Blue on purpose: a pen that kept the track's colour would fail the check for black.
    entry.color[0] = gfx::Rgb(0, 0, 255);
    WriteLayout(CustomLayout({entry}));
    window.printDotsPerInch = 300;
    window.printWidthUnit = 30;
    window.printInColour = false;

    CUSTOMDATA state(window, window.PageGeometry(), 1);
    state.Refresh();

    EXPECT_EQ(state.printPen[0][0].color, gfx::kBlack);
}

// ---- Moving a track from its heading.

struct MoveCase {
    const char* name;
    int tracks;
    bool drilling;
    uint16_t profile;
    // Counted from zero by place, not by curve id. The direction is 1 for left and 2 for right.
    int32_t track;
    int direction;
    std::vector<int> order;
};

class TrackMove : public CustomTrackState, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(TrackMove, GoesOnePlaceOrRoundTheDrawnTracks)
{
    const MoveCase& c = GetParam();
    WriteNumberedTracks(c.tracks);
    // Mode and profile together decide how many tracks take part in a rotation, so both are set
    // before the move.
    window.drillingMode = c.drilling;
    window.siteProfile = c.profile;
    CUSTOMDATA& state = ScreenState();

    state.MoveTrack(c.track, c.direction);
    window.drillingMode = false;

    EXPECT_EQ(FileOrder(), c.order);
    EXPECT_EQ(state.tracks[0].curveIds[0], c.order[0]) << "laid out again from the file";
}

// A move past either end shifts the others by one place instead of swapping the two ends: 101
// going left of four gives 102, 103, 104, 101. While drilling only the first ten rotate and 111
// and 112 keep their places, but with profile 23 all twelve do.
INSTANTIATE_TEST_SUITE_P(
    Moves, TrackMove,
    ::testing::Values(
        MoveCase{"SecondLeft", 4, false, 0, 1, 1, {102, 101, 103, 104}},
        MoveCase{"SecondRight", 4, false, 0, 1, 2, {101, 103, 102, 104}},
        MoveCase{"FirstLeftBecomesLast", 4, false, 0, 0, 1, {102, 103, 104, 101}},
        MoveCase{"LastRightBecomesFirst", 4, false, 0, 3, 2, {104, 101, 102, 103}},
        MoveCase{"DrillingRotatesTheFirstTen", 12, true, 0, 0, 1,
                 {102, 103, 104, 105, 106, 107, 108, 109, 110, 101, 111, 112}},
        MoveCase{"DrillingTenthRightBecomesFirst", 12, true, 0, 9, 2,
                 {110, 101, 102, 103, 104, 105, 106, 107, 108, 109, 111, 112}},
        MoveCase{"LiveWellRotatesAll", 12, true, 23, 0, 1,
                 {102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 101}},
        MoveCase{"OneTrackStays", 1, false, 0, 0, 2, {101}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CustomTrackState, EachMoveRewritesTheFile)
{
    WriteNumberedTracks(3);
    CUSTOMDATA& state = ScreenState();

    state.MoveTrack(0, 2);
    EXPECT_EQ(FileOrder(), (std::vector<int>{102, 101, 103}));
    // The argument is the place, so following track 101 to the right means passing 0, then 1, then
    // 2. The third move wraps it to the front and restores the order at the start.
    state.MoveTrack(1, 2);
    EXPECT_EQ(FileOrder(), (std::vector<int>{102, 103, 101}));
    state.MoveTrack(2, 2);
    EXPECT_EQ(FileOrder(), (std::vector<int>{101, 102, 103}));
    EXPECT_EQ(Value(state.screenTrack[0].xLeft), kCustomX);
}

// ---- The right click's setup dialog.

TEST_F(CustomTrackState, ACancelledSetupLeavesTheLayoutAsItWas)
{
    WriteNumberedTracks(2);
    CUSTOMDATA& state = ScreenState();
    // The raw bytes are kept, so any rewrite that changes the file shows up, not only a new track
    // order.
    const std::string before = temp.ReadBytes(kLayoutFile);
    ui::ScriptedDialogHost dialogs;
    // The answers are scripted before the click that opens the dialog. A field is changed first,
    // so that a cancel which still stored the input would alter the file.
    dialogs.Script([](ui::Dialog& d) {
        d.SetText(105, "30");
        d.Press(ui::IDCANCEL);
    });

    // 30 past the start is in the second track, which runs from 20 to 40, and 50 below the log top
    // is in the log, not in a heading.
    state.EditTrackAtPoint({kCustomX + 30, kLogTop + 50});

    // The editing mark must be down again after a cancel too, not only after a save.
    EXPECT_FALSE(state.layoutBeingEdited);
    EXPECT_EQ(temp.ReadBytes(kLayoutFile), before);
    EXPECT_EQ(state.trackCount, 2);
}

} // namespace
