/*
 * Works out the unit widths, column counts and rectangles of one log page from a profile number,
 * the track switches and the options. LayOutPage sets row height, character width, fonts and
 * defaults; ApplyLayoutClass then applies profile defaults, class counts and custom track changes
 * in that order and calls PlaceTracks to turn counts times units into x positions. FinishLayout
 * comes last because its rectangles are built from those positions. The steps pass values on
 * through the painter's own layout fields, so a later step overrides an earlier one, and a count
 * or unit changed after PlaceTracks would no longer match the positions.
 */
#include "paint/LogRenderer.h"
#include "paint/layout/LayoutClass.h"
#include "paint/LogPainter.h"
#include "wellfile/settings/ProfileSet.h"

#include <array>

namespace {

// Columns and units of a layout class before any switch applies. Units are cw plus the delta;
// the depth and description units are cw, the show unit cw - 1 and the lithology unit the even
// cw in every class.
struct ClassShape {
    // The rate track starts at this many steps of cw - 1: with cw 8, a lead of 12 gives x 84 and a
    // lead of 1 gives x 7.
    int32_t rateLead;
    int32_t leftOffsetX;
    int32_t rate, depth, por, lith, flu, cut, descriptions, gas, secondGas;
    int32_t rateUnitDelta;
    // The second delta of each pair applies when the HD/CA column is shown. In class 4 with cw 8,
    // the gas unit is 7 without that column and 6 with it.
    int32_t gasUnitDelta, gasUnitDeltaWithHdca;
    int32_t secondGasUnitDelta, secondGasUnitDeltaWithHdca;
    bool hdcaFromSwitch;                  // else the class has no HD/CA column
    bool twentyRateGridColumns;
    bool wideRateUnit;
    int32_t showsOffDepthGrowth;          // 0: the shows switch leaves the class alone
    bool stackedSurvey;
};

// Indexed by class number. Row 0 stays blank because LayOutPage swaps class 0 for class 1 before
// anything reads the table.
constexpr std::array<ClassShape, kLayoutClassCount> kClassShapes = {{
    {},
    {1, 0, 25, 5, 3, 10, 4, 3, 24, 35, 0, 0, -1, -1, -1, -1, true, true, true, 1, false},
    {12, 0, 25, 2, 2, 10, 4, 3, 24, 35, 0, -1, -1, -1, -1, -1, true, false, false, 2, true},
    {1, 0, 25, 4, 3, 10, 4, 3, 24, 20, 20, 0, 0, 0, 0, 0, true, true, false, 2, false},
    {9, 0, 25, 3, 2, 10, 4, 3, 22, 35, 0, 0, -1, -2, -1, -2, true, false, false, 2, false},
    {1, 0, 25, 5, 3, 10, 4, 3, 24, 20, 20, 0, 0, 0, 0, 0, true, false, false, 2, false},
    {1, 0, 25, 5, 0, 10, 3, 0, 25, 20, 20, 0, 0, 0, 0, 0, true, false, false, 2, false},
    {11, 0, 25, 2, 2, 10, 4, 3, 23, 35, 0, -1, -1, -1, -1, -1, true, true, true, 2, true},
    {1, 10, 25, 4, 3, 10, 5, 3, 25, 35, 0, -1, 0, 0, 0, 0, false, false, false, 0, false},
}};

// Profiles whose gas units differ from their class's.
struct GasUnitOverride {
    ProfileSet profiles;
    int32_t gasUnitDelta;
    int32_t secondGasUnitDelta;
};
// With cw 8, profile 78 gets a gas unit of 10 and a second gas unit of 3, whatever its class and
// HD/CA column gave.
constexpr std::array kGasUnitOverrides = {GasUnitOverride{{{78}}, 2, -5}};

// Changes of the standard class's counts, in the order they apply.
struct DescriptionCount {
    ProfileSet profiles;
    int32_t count;
};
// A later match would overwrite an earlier one. No profile is listed twice at present, so the
// order starts to matter once one is.
constexpr std::array kStandardDescriptionCounts = {
    DescriptionCount{{{23}, {131}, {141}, {153}}, 26},
    DescriptionCount{{{110}}, 27},
    DescriptionCount{{{55}}, 25},
    DescriptionCount{{{82}}, 22},
};
constexpr ProfileSet kStandardWideDepthColumn{{12}, {82}, {84}};
constexpr ProfileSet kStandardNarrowCustomDepth{{23}};
constexpr ProfileSet kShowsOffWideDepthGrowth{{110}};
constexpr int32_t kWideDepthColumns = 6;
constexpr int32_t kNarrowDepthColumns = 2;

enum class GasUnitRule {
    CwLess1,                              // cw - 1
    ByCustomWidth,                        // cw - 1, or cw - 2 above 400 custom pixels
    ByCustomWidthFrom1,                   // as ByCustomWidth, but only for a width of 1 and up
};
// ZeroAndLead1 also closes the space in front of the rate track, which class 2 needs because its
// lead is 12: with cw 8 the start moves from x 84 to x 7.
enum class RopOffRule { Zero, ZeroAndLead1, NotApplied };

// What the custom tracks and their scheme switches change in each class.
struct CustomShape {
    bool applies = false;
    // This value decides for both counts: when it is -1, descriptionsAlternate is not read. Class
    // 3 is the one row where the two differ, 29 against 28.
    int32_t descriptions = -1;            // -1 keeps the count
    int32_t descriptionsAlternate = -1;   // the count with "Alternate Format"
    int32_t lithUnit = -1;                // -1 keeps the unit
    bool rateUnitCwLess1 = false;
    GasUnitRule gasUnit = GasUnitRule::CwLess1;
    bool gasOffZeroesSecondGas = false;
    bool lithologyOffZeroesUnit = false;
    RopOffRule ropOff = RopOffRule::NotApplied;
    bool showsOffZeroesFlu = false;
};

constexpr std::array<CustomShape, kLayoutClassCount> kCustomShapes = {{
    {},
    {true, -1, -1, -1, false, GasUnitRule::CwLess1, false, true, RopOffRule::Zero, false},
    {true, 25, 25, 8, false, GasUnitRule::ByCustomWidth, false, false, RopOffRule::ZeroAndLead1,
     false},
    {true, 29, 28, 8, true, GasUnitRule::ByCustomWidth, true, true, RopOffRule::Zero, false},
    {true, 24, 24, 8, false, GasUnitRule::ByCustomWidthFrom1, false, false, RopOffRule::Zero,
     false},
    {true, 26, 26, 8, false, GasUnitRule::ByCustomWidth, true, true, RopOffRule::Zero, false},
    {true, 30, 30, -1, false, GasUnitRule::ByCustomWidth, true, false, RopOffRule::NotApplied,
     true},
    {true, 24, 24, 8, false, GasUnitRule::ByCustomWidth, false, false, RopOffRule::NotApplied,
     false},
    {},
}};

constexpr int32_t kWideCustomWidth = 400;
constexpr ProfileSet kCustomTracksRefused{{78}};
constexpr ProfileSet kExtendedMorningReportProfiles{{10}, {21}, {22}, {59}, {82, 90}, {92, 65535}};
// Log rectangles that end after the description column.
constexpr ProfileSet kLogRectToDescriptions{{4}, {11}, {17}, {136}};
constexpr ProfileSet kLogRectKeepsWidthWithAlternateFormat{{88}};
constexpr int32_t kLogBottomRows = 18;
constexpr int32_t kGasScaleEdgeUnits = 15;
constexpr int32_t kRightStripUnits = 10;
constexpr int32_t kLithHeadingUnits = 4;
constexpr int32_t kLithHeadingRows = 2;
constexpr int32_t kZoomNarrowScreen = 1281;

// Integer division drops the odd pixel, so 9 gives 8 and 8 stays 8.
int32_t EvenDown(int32_t value) { return value / 2 * 2; }

// The width limit is exclusive: with cw 8, 400 custom pixels still give a unit of 7, and 401 give
// 6.
int32_t CustomGasUnit(GasUnitRule rule, int32_t cw, int32_t customWidth, int32_t current)
{
    switch (rule) {
    case GasUnitRule::CwLess1:
        return cw - 1;
    case GasUnitRule::ByCustomWidth:
        return customWidth > kWideCustomWidth ? cw - 2 : cw - 1;
    case GasUnitRule::ByCustomWidthFrom1:
        // Without any custom width the unit from ApplyClassCounts stands, including its HD/CA
        // reduction.
        if (customWidth < 1)
            return current;
        return customWidth > kWideCustomWidth ? cw - 2 : cw - 1;
    }
    return current;
}

} // namespace

// A rowHeightArg of 0 keeps the row height from the block layout. The outcome carries back the
// screen width and the gas system, which the profile defaults may replace.
LogPainter::LayoutOutcome LogPainter::LayOutPage(uint16_t profile, int32_t rowHeightArg,
                                                 int gasSystem)
{
    LayoutOutcome outcome{.gasSystem = gasSystem};
    // Taken before LayOutBlocks and rowHeightArg can change the row height, so the base follows
    // the height on entry. For a 300 dpi image it is three quarters of that: 20 gives 15.
    const int32_t depthFontBase = Request().image300Dpi ? rowHeight * 3 / 4 : rowHeight;
    customAreaWidth = 0;
    plateFontDescriptions = false;
    perFootCompressedRates = false;
    extendedMorningReports = kExtendedMorningReportProfiles.Contains(profile);

    outcome.screenWidth = LayOutBlocks();
    if (rowHeightArg != 0)
        rowHeight = rowHeightArg;
    // This has to come before the fonts and units below, which would otherwise be built for the
    // wider character. A screen 1280 wide is still narrow, 1281 is not.
    if (Request().zoomView && layoutScreenWidth < kZoomNarrowScreen)
        charWidth -= 1;
    CreateScreenFonts(profile);

    rateLeftOffsetX = 0;
    lithCells = 10;
    rateUnitWidth = charWidth;
    depthUnitWidth = charWidth;
    lithCellWidth = EvenDown(charWidth);
    gasExtraCellCount = 0;
    rateTrackX = 0;
    gasTrackAltX = 0;
    logLeftX = 0;
    // Needed before ApplyLayoutClass, because ApplyClassCounts picks the gas units by whether this
    // count is zero.
    hdcaColumnCount = SwitchOn(kSwitchCalcimeterHardness) ? 3 : 0;

    // A profile of class 0 has no layout of its own: left alone its tracks would all stand at
    // x 0, so it takes the standard class's.
    constexpr int kStandardClass = 1;
    const int ownClass = LayoutClassOf(profile);
    ApplyLayoutClass(ownClass != 0 ? ownClass : kStandardClass, profile, depthFontBase, outcome);
    FinishLayout(profile);
    return outcome;
}

// ApplyClassCounts overwrites the counts and units, so the custom changes must follow it, and
// PlaceTracks must follow both to see their final values.
void LogPainter::ApplyLayoutClass(int layoutClass, uint16_t profile, int32_t depthFontBase,
                                  LayoutOutcome& outcome)
{
    // The defaults go first: they may switch "Alternate Format" off, which picks the chain.
    outcome.gasSystem =
        ApplyProfileDefaults(layoutClass, profile, depthFontBase, outcome.gasSystem);
    ApplyClassCounts(layoutClass, profile);
    // Clearing the option here skips ApplyCustomTrackSwitches below, which would replace the gas
    // unit that the override table gives profile 78.
    if (kCustomTracksRefused.Contains(profile))
        options_.customTracksOn = false;
    if (options_.customTracksOn)
        ApplyCustomTrackSwitches(layoutClass);
    PlaceTracks(layoutClass, profile);
    altLayout = kClassShapes[layoutClass].stackedSurvey;
    if (layoutClass == 3)
        outcome.alternateTrackLayoutEnded = true;
}

void LogPainter::ApplyClassCounts(int layoutClass, uint16_t profile)
{
    const ClassShape& shape = kClassShapes[layoutClass];
    const int32_t cw = charWidth;
    rateTrackLead = shape.rateLead;
    rateLeftOffsetX = shape.leftOffsetX;
    rateColumnCount = shape.rate;
    depthColumnCount = shape.depth;
    porColumnCount = shape.por;
    lithCells = shape.lith;
    fluColumnCount = shape.flu;
    cutColumnCount = shape.cut;
    descriptionUnits = shape.descriptions;
    gasCellCount = shape.gas;
    gasExtraCellCount = shape.secondGas;

    rateUnitWidth = cw + shape.rateUnitDelta;
    depthUnitWidth = cw;
    showCellWidth = cw - 1;
    lithCellWidth = EvenDown(cw);
    descriptionUnitWidth = cw;
    if (!shape.hdcaFromSwitch)
        hdcaColumnCount = 0;
    // Read after the class has had its chance to drop the column, so a class without HD/CA keeps
    // its plain gas units even with the switch on.
    const bool hdca = hdcaColumnCount != 0;
    gasCellWidth = cw + (hdca ? shape.gasUnitDeltaWithHdca : shape.gasUnitDelta);
    secondGasCellWidth = cw + (hdca ? shape.secondGasUnitDeltaWithHdca : shape.secondGasUnitDelta);
    for (const GasUnitOverride& o : kGasUnitOverrides) {
        if (!o.profiles.Contains(profile))
            continue;
        gasCellWidth = cw + o.gasUnitDelta;
        secondGasCellWidth = cw + o.secondGasUnitDelta;
    }

    gasBlocksPerDecade = 20;
    if (shape.twentyRateGridColumns)
        rateGridColumns = 20;
    if (shape.wideRateUnit)
        wideRateUnitWidth = cw * 3 / 2;
    // The flare unit follows class 1 in every class: with cw 8 it is 7, even where the class's own
    // gas unit is 8.
    flareUnitWidth = cw + kClassShapes[1].gasUnitDelta;

    if (layoutClass == 1) {
        for (const DescriptionCount& change : kStandardDescriptionCounts)
            if (change.profiles.Contains(profile))
                descriptionUnits = change.count;
        if (kStandardWideDepthColumn.Contains(profile) || options_.altSurveyPosition)
            depthColumnCount = kWideDepthColumns;
        // The wide and the narrow width cannot both apply: profile 23 is not in the wide set, and
        // the survey option that also widens the column rules this case out.
        if (kStandardNarrowCustomDepth.Contains(profile) && View().CustomTracks().depthColumn &&
            !options_.altSurveyPosition)
            depthColumnCount = kNarrowDepthColumns;
    }

    // Without the show columns the depth column takes some of their room. The chains still
    // place the zero-width show columns, so their x need no clearing here.
    if (SwitchOn(kSwitchShows) || shape.showsOffDepthGrowth == 0)
        return;
    // From the class 1 depth count of 5, profile 110 goes to 7 and the other profiles to 6. The
    // growth is added to whatever count was chosen above, so a wide column of 6 grows as well.
    showCellWidth = 0;
    depthColumnCount += layoutClass == 1 && kShowsOffWideDepthGrowth.Contains(profile)
                            ? 2
                            : shape.showsOffDepthGrowth;
}

// New counts and units are set first and the switches that are off then zero them, so a hidden
// track ends up with no width and the chains move the next track into its place.
void LogPainter::ApplyCustomTrackSwitches(int layoutClass)
{
    const CustomShape& shape = kCustomShapes[layoutClass];
    if (!shape.applies)
        return;
    const int32_t cw = charWidth;
    const int32_t customTracksWidth = View().CustomTracks().width;
    customAreaWidth = customTracksWidth;
    if (shape.descriptions >= 0)
        descriptionUnits =
            options_.alternateFormat ? shape.descriptionsAlternate : shape.descriptions;
    if (shape.lithUnit >= 0)
        lithCellWidth = shape.lithUnit;
    if (shape.rateUnitCwLess1)
        rateUnitWidth = cw - 1;
    gasCellWidth = CustomGasUnit(shape.gasUnit, cw, customTracksWidth, gasCellWidth);

    if (!SwitchOn(kSwitchGas)) {
        // The zero unit matters as much as the zero count: with "Alternate Format" on, PlaceTracks
        // sets the count back to 35 in classes 3, 5 and 6, and 35 units of 0 still take no room.
        gasCellWidth = 0;
        gasCellCount = 0;
        // The second track's unit is not cleared here, so its count has to be. The classes that
        // ask for this are the ones with 20 second gas columns.
        if (shape.gasOffZeroesSecondGas)
            gasExtraCellCount = 0;
    }
    if (DescriptionsDropped()) {
        descriptionUnitWidth = 0;
        descriptionUnits = 0;
    }
    if (!SwitchOn(kSwitchLithology)) {
        lithCells = 0;
        // Classes 3 and 5 place the HD/CA column ten lithology units along without looking at
        // lithCells, so a zero count alone would leave a gap there.
        if (shape.lithologyOffZeroesUnit)
            lithCellWidth = 0;
    }
    if (!SwitchOn(kSwitchRop) && shape.ropOff != RopOffRule::NotApplied) {
        rateUnitWidth = 0;
        rateColumnCount = 0;
        if (shape.ropOff == RopOffRule::ZeroAndLead1)
            rateTrackLead = 1;
    }
    if (!SwitchOn(kSwitchOutLines)) {
        // Most chains multiply the depth count by charWidth and not by this unit, so the count
        // below must be zero too.
        depthUnitWidth = 0;
        depthColumnCount = 0;
    }
    if (shape.showsOffZeroesFlu && !SwitchOn(kSwitchShows)) {
        showCellWidth = 0;
        hdcaColumnCount = 0;
        fluColumnCount = 0;
    }
}

// One of the two description switches is enough to keep the column, unless the descriptions are
// shown in a custom track.
bool LogPainter::DescriptionsDropped() const
{
    return (!SwitchOn(kSwitchDescriptions) && !SwitchOn(kSwitchMemoDescriptions)) ||
           DescriptionsInCustomTrack();
}

// Needs the positions from PlaceTracks and a row height other than zero, which it divides by.
void LogPainter::FinishLayout(uint16_t profile)
{
    const int32_t logBottom = Request().screenSize.cy - kLogBottomRows * rowHeight;
    // An "Alternate Format" log under profile 88 keeps the log width, as do the other profiles
    // without it; the listed profiles always end after their descriptions.
    int32_t right = logWidth;
    // The end lies two units past the descriptions: from x 400 with 24 units of 8 it is 400 + 26 *
    // 8 = 608. Custom tracks override this below, since they may stand to the right of the
    // descriptions.
    if ((options_.alternateFormat && !kLogRectKeepsWidthWithAlternateFormat.Contains(profile)) ||
        kLogRectToDescriptions.Contains(profile))
        right = descriptionTrackX + (descriptionUnits + 2) * descriptionUnitWidth;
    if (options_.customTracksOn)
        right = logWidth + charWidth;
    logRect = {0, logTopY, right, logBottom};

    // With the gas track switched off in a custom layout the unit is 0, and this rectangle shrinks
    // to no width at the track's edge.
    gasScaleEdgeRect = {gasTrackRight - kGasScaleEdgeUnits * gasCellWidth, logTopY, gasTrackRight,
                        logBottom};
    rightStripRect = {logWidth, logTopY, logWidth + kRightStripUnits * charWidth, logBottom};
    lithHeadingRect = {lithologyTrackX, logTopY - kLithHeadingRows * rowHeight,
                       lithologyTrackX + kLithHeadingUnits * charWidth, logTopY};
    gasLineEndX = gasTrackRight;

    // A partly visible last row is not counted: 612 pixels at a row height of 16 give 38 rows.
    visibleRows = (logBottom - logTopY) / rowHeight;
    halfLogWidth = logWidth / 2;
}
