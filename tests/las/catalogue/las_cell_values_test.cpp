// The cells of the custom LAS file: one table of (record, settings, index, row part) to the exact
// text, then what runs from row to row (carried mud weights) and the NULL text of sources the row
// lacks. The e-log values from a real curve file are tested with the window's curves.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "calc/CorrectedDExponent.h"
#include "fixtures/LasHostFixture.h"
#include "wellfile/records/ExtChannels.h"
#include "wellfile/records/FITRECORD.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/RECORD.h"
#include "wellfile/records/XRFRECORD.h"
#include "wellfile/records/extRecord.h"

namespace {

using las_catalogue::LasCellRow;

// GoogleTest builds a new object for each TEST_F, so what one test changes in the store or in las
// does not reach another. Within a test it all persists: the table test answers that with resets,
// while the mud weight and bit size tests rely on it.
class LasCellValues : public ::testing::Test, protected LasHostParts {
protected:
    LasCellValues()
    {
        store.startDepth = 1000;
        installation.siteProfile = 1;
        record.depth = 1250;
        below.depth = 1252;
        ext.depth = 1250;
    }

    // Without x the row has no extended record, so the cells that draw on one print the NULL text
    // once extended values are on. The record below is passed by address, so a test can change its
    // depth or rates between two calls.
    std::string Cell(int index, int rowPart = 0, const extRecord* x = nullptr)
    {
        std::string out;
        las.WriteLasCell(
            LasCellRow{.record = record, .below = &below, .ext = x, .rowPart = rowPart}, index,
            out);
        return out;
    }

    RECORD record{};
    RECORD below{};                       // the record two feet deeper, at 1252
    extRecord ext{};
};

// What a case of the table switches: the well's settings and presets, the installation, the log's
// choices and what las carries from cell to cell.
struct CellSettings {
    WellStore& store;
    FakeInstallation& installation;
    FakeLasLogFacts& log;
    LasHost& las;
};

struct CellCase {
    const char* name;
    // Empty for a case that needs no setup. The test checks for that before the call, since
    // calling an empty std::function throws.
    std::function<void(CellSettings&, RECORD&)> set;
    int index;
    // 0 is the record's own foot and 1 the foot after it: a record at 1250 gives rows 1250 and
    // 1251.
    int rowPart;
    const char* text;
};

const CellCase kCellCases[] = {
    // A blank, the depth left-aligned in five places, two blanks.
    {"depth", {}, 0, 0, " 1250   "},
    {"depth of the second row", {}, 0, 1, " 1251   "},
    {"damaged depth past 32 bits", [](CellSettings&, RECORD& r) { r.depth = INT32_MAX; }, 0, 1,
     " 0      "},
    {"one-foot rate of the record's own foot", [](CellSettings&, RECORD& r) { r.drillRateDeepFoot = 2.5f; },
     5, 0, "2.50     "},
    {"ft/hr capped", [](CellSettings&, RECORD& r) { r.drillRateDeepFoot = 0.05f; }, 6, 0,
     "900.00   "},
    {"ft/hr of no rate", {}, 6, 0, "0.00     "},
    {"ft/hr of 2 min/ft", [](CellSettings&, RECORD& r) { r.drillRateDeepFoot = 2; }, 6, 0,
     "30.00    "},
    {"ppm C1 as a whole number",
     [](CellSettings& w, RECORD& r) {
         // One percent is 10000 ppm, so 1.234 becomes 12340, printed here without decimals;
         // profile 17 below prints the same value with two.
         w.store.wellSettings.lasGasPpmInSendFile = 1;
         r.c1 = 1.234f;
     },
     39, 0, "12340      "},
    {"percent C1 after its factor",
     [](CellSettings& w, RECORD& r) {
         w.store.wellSettings.chromatographPercent = 1;
         r.c1 = 2.468f;
         // The gas is divided by its factor: 2.468 / 2 = 1.234, printed as 1.23.
         r.gasTestFactors[0] = 2;
     },
     39, 0, "1.23    "},
    {"unit C1 unconverted, its sign dropped",
     [](CellSettings&, RECORD& r) {
         r.c1 = -2.468f;
         // Set only to show that it is ignored: applied, it would give 1.23 instead of 2.47.
         r.gasTestFactors[0] = 2;
     },
     39, 0, "2.47    "},
    {"profile 17 gases in ppm without the ppm setting",
     [](CellSettings& w, RECORD& r) {
         w.installation.siteProfile = 17;
         r.c1 = 1.234f;
     },
     39, 0, "12340.00 "},
    {"profile 136 NC5 converted under the alternate format",
     [](CellSettings& w, RECORD& r) {
         w.installation.siteProfile = 136;
         w.store.wellSettings.alternateFormat = 1;
         r.nc5 = 8;
         // 8 / 4 = 2.00. The next case gives C2 the same numbers and gets 8.00, so under this
         // profile the conversion depends on the gas.
         r.nc5TestFactor = 4;
         r.c2 = 8;
         r.gasTestFactors[1] = 4;
     },
     45, 0, "2.00    "},
    {"profile 136 C2 unconverted under the alternate format",
     [](CellSettings& w, RECORD& r) {
         w.installation.siteProfile = 136;
         w.store.wellSettings.alternateFormat = 1;
         r.c2 = 8;
         r.gasTestFactors[1] = 4;
     },
     40, 0, "8.00    "},
    {"total of the gases",
     [](CellSettings&, RECORD& r) {
         r.c1 = 60.7f;
         r.c2 = 40;
         // Has no part in the result: 60.7 + 40 = 100.7, cut to 100 and not rounded to 101.
         r.totalGas = 55;
     },
     46, 0, "100   "},
    {"hotwire total",
     [](CellSettings& w, RECORD& r) {
         w.log.hotWireTotal = true;
         r.c1 = 60.7f;
         // The sign is dropped and the fraction cut, so -55.9 reads 55; C1 is not counted.
         r.totalGas = -55.9f;
     },
     46, 0, "55    "},
    {"specific gravity over the gases' total",
     [](CellSettings&, RECORD& r) { r.c1 = 100; }, 62, 0, "0.554    "},
    {"specific gravity over the hotwire total",
     [](CellSettings& w, RECORD& r) {
         w.log.hotWireTotal = true;
         r.c1 = 100;
         // Half of what the gases add up to, so the gravity doubles from 0.554. Rounding comes
         // only at printing, which is why the text is 1.107 and not 1.108.
         r.totalGas = 50;
     },
     62, 0, "1.107    "},
    {"wetness", [](CellSettings&, RECORD& r) { r.c1 = 75; r.c2 = 25; }, 63, 0, "25.00    "},
    {"balance over no heavy gas", [](CellSettings&, RECORD& r) { r.c1 = 3; r.c2 = 1; }, 64, 0,
     "4.00     "},
    {"character without C3", [](CellSettings&, RECORD& r) { r.ic4 = 5; }, 77, 0, "0.00     "},
    {"oil indicator", [](CellSettings&, RECORD& r) { r.c1 = 10; r.c3 = 5; }, 65, 0, "0.50     "},
    {"porosity letter", [](CellSettings&, RECORD& r) { r.porosityCode = 'f'; }, 48, 0, "3    "},
    {"porosity raw under profile 31",
     [](CellSettings& w, RECORD& r) {
         w.installation.siteProfile = 31;
         r.porosityCode = 7;
     },
     48, 0, "7    "},
    {"trace fluorescence reads 5 %", [](CellSettings&, RECORD& r) { r.fluorQuality = 't'; }, 49, 0,
     "5    "},
    {"trace fluorescence quality", [](CellSettings&, RECORD& r) { r.fluorQuality = 't'; }, 50, 0,
     "0    "},
    {"unlettered quality with fluorescence", [](CellSettings&, RECORD& r) { r.fluorPercent = 20; },
     50, 0, "3    "},
    {"cut letter", [](CellSettings&, RECORD& r) { r.cutCode = 'g'; }, 51, 0, "4    "},
    {"lithology", [](CellSettings&, RECORD& r) { SetFixedText(r.lithology, "60ss,40sh"); }, 14, 0,
     "60   "},
    {"lithology of another kind", [](CellSettings&, RECORD& r) { SetFixedText(r.lithology, "60ss,40sh"); },
     17, 0, "40   "},
    {"connection", [](CellSettings&, RECORD& r) { r.rigEvent = 2; }, 38, 0, "1   "},
    {"trip", [](CellSettings&, RECORD& r) { r.rigEvent = 5; }, 38, 0, "4   "},
    {"no connection on the second row", [](CellSettings&, RECORD& r) { r.rigEvent = 3; }, 38, 1,
     "0   "},
    {"tvd", [](CellSettings&, RECORD& r) { r.surveyTvd = 1249.5f; }, 1, 0, "1249.50  "},
    {"tvd on the second row", [](CellSettings&, RECORD& r) { r.surveyTvd = 1249.5f; }, 1, 1,
     "-999.25  "},
    {"inclination without tvd", [](CellSettings&, RECORD& r) { r.surveyInclination = 3; }, 2, 0,
     "-999.25 "},
    {"vertical section on the second row",
     [](CellSettings&, RECORD& r) {
         r.surveyTvd = 1249;
         // The values are there, yet the second row prints NULL: a survey belongs to the record's
         // own foot and is not repeated for the foot after it.
         r.verticalSection = 12;
     },
     4, 1, "-999.25 "},
    {"dog leg", [](CellSettings&, RECORD& r) { r.surveyTvd = 1249; r.dogLegSeverity = 1.5f; }, 78,
     0, "1.50    "},
    {"dog leg on the second row",
     [](CellSettings&, RECORD& r) {
         r.surveyTvd = 1249;
         r.dogLegSeverity = 1.5f;
     },
     78, 1, "-999.25 "},
    {"azimuth without tvd", [](CellSettings&, RECORD& r) { r.surveyAzimuth = 270; }, 3, 0,
     "-999.25 "},
    {"cuttings size under the prefixed names",
     [](CellSettings& w, RECORD& r) {
         w.store.prefixedNamesPreset = true;
         r.customData4 = 2.5f;
     },
     75, 0, "   2.50  "},
    {"no cuttings size elsewhere", [](CellSettings&, RECORD& r) { r.customData4 = 2.5f; }, 75, 0,
     "   0.00  "},
    {"differential pressure",
     [](CellSettings&, RECORD& r) {
         r.depth = 1000;
         r.mudWeightOut = 10;
     },
     89, 0, "  55.00  "},
    {"extended values off", {}, 66, 0, "0      "},
    {"ratio: C1 over no C2",
     [](CellSettings& w, RECORD& r) {
         // The switch changes what index 83 means: a ratio here, custom data 1 when it is off.
         // With C2 at zero the numerator itself is printed, 7.00.
         w.las.lasCells.ratioCurves = true;
         r.c1 = 7;
     },
     83, 0, "7.00    "},
    {"ratio: C2 still prints", [](CellSettings& w, RECORD& r) { w.las.lasCells.ratioCurves = true; r.c1 = 7; },
     40, 0, "0.00    "},
    {"ratio: C2 over no C3", [](CellSettings& w, RECORD& r) { w.las.lasCells.ratioCurves = true; r.c2 = 6; },
     87, 0, "6.00    "},
    {"ratio: C4+C5/C1+C2",
     [](CellSettings& w, RECORD& r) {
         w.las.lasCells.ratioCurves = true;
         r.ic4 = 1;
         r.nc4 = 1;
         r.ic5 = 1;
         r.nc5 = 4;
         r.c1 = 1;
         r.c2 = 1;
     },
     82, 0, "5.00    "},
    {"no ratio: IC5 + NC5", [](CellSettings&, RECORD& r) { r.ic5 = 1; r.nc5 = 4; }, 82, 0,
     "5.00    "},
    {"no ratio: custom data 1", [](CellSettings&, RECORD& r) { r.customData1 = 3; }, 83, 0,
     "3.00     "},
    {"group switch", {}, 91, 0, ""},
    {"past the catalogue", {}, 168, 0, ""},
};

TEST_F(LasCellValues, EachIndexPrintsItsValueInItsFormat)
{
    for (const CellCase& c : kCellCases) {
        SCOPED_TRACE(c.name);
        // These resets cover what the cases above switch. A new case that changes anything else,
        // such as the record below, needs its reset added here, or the change carries into the
        // cases after it.
        store.wellSettings = {};
        installation.siteProfile = 1;
        logFacts.hotWireTotal = false;
        store.prefixedNamesPreset = false;
        las.lasCells = {};
        record = RECORD{};
        record.depth = 1250;
        CellSettings settings{store, installation, logFacts, las};
        if (c.set)
            c.set(settings, record);
        EXPECT_EQ(Cell(c.index, c.rowPart), c.text);
    }
}

TEST_F(LasCellValues, MudWeightsKeepTheirLastValueInRange)
{
    // The order matters, as a cell can fall back on an earlier one. 4.9 is out of range with
    // nothing carried yet, so 0.00; 10.5 is taken; 25.0 is out of range and repeats 10.50; 11.25
    // replaces it.
    const float weightsOut[] = {4.9f, 10.5f, 25.0f, 11.25f};
    const char* expected[] = {"0.00     ", "10.50    ", "10.50    ", "11.25    "};
    for (std::size_t i = 0; i < std::size(weightsOut); ++i) {
        record.mudWeightOut = weightsOut[i];
        // One less than the weight out, so a mix-up of the two would show: the last pass leaves
        // 11.25 - 1 = 10.25 for index 54.
        record.mudWeightIn = weightsOut[i] - 1;
        EXPECT_EQ(Cell(53), expected[i]) << weightsOut[i];
    }
    EXPECT_EQ(Cell(54), "10.25    ");
    EXPECT_FLOAT_EQ(store.depthFacts.lastMudWeightIn, 10.25f);
}

TEST_F(LasCellValues, ExtendedValuesComeFromTheRowsExtendedRecord)
{
    las.lasCells.extendedValues = true;
    SetExtChannel(ext, ext_channel::kRotarySpeed, 50);
    SetExtChannel(ext, ext_channel::kMotorRevsPerGallon, 0.5f);
    ext.pumpStrokesPerMinute = 100;
    ext.pumpOutput = 0.1f;
    ext.wob = 25.7f;
    ext.bitSize = 8.5f;
    SetExtChannel(ext, ext_channel::kFlow, 12.9f);
    // The motor adds 0.5 rev/gal x 42 gal/bbl x 0.1 bbl/stroke x 100 strokes/min, as the curves
    // work it out from the row's pump.
    curveSources.motorRpm = 210;
    // The rotary speed and the motor's speed are added: 50 + 210 = 260.
    EXPECT_EQ(Cell(66, 0, &ext), "260    ");
    // Calling back() on an empty vector is undefined, so the test must stop here if the motor was
    // not asked for.
    ASSERT_FALSE(curveSources.motorCalls.empty());
    EXPECT_FLOAT_EQ(curveSources.motorCalls.back().revsPerGallon, 0.5f);
    EXPECT_EQ(curveSources.motorCalls.back().strokesPerMinute, 100);
    EXPECT_FLOAT_EQ(curveSources.motorCalls.back().barrelsPerStroke, 0.1f);
    EXPECT_EQ(Cell(67, 0, &ext), "25     ");
    // Cut before it is formatted: 12.9 becomes 12 and still prints two decimals. The weight on bit
    // above is cut the same way, 25.7 to 25.
    EXPECT_EQ(Cell(56, 0, &ext), "12.00    ");
    // 0.1 bbl/stroke x 100 strokes/min x 42 gal/bbl = 420 gal/min.
    EXPECT_EQ(Cell(88, 0, &ext), " 420.00  ");
    EXPECT_EQ(Cell(73, 0, &ext), "8.50     ");
    // The bit size stays with the rows that follow a record without one.
    extRecord next{};
    next.depth = 1251;
    // Depends on the call for index 73 above, which left 8.5 behind; next sets no bit size of its
    // own.
    EXPECT_EQ(Cell(73, 1, &next), "8.50     ");
}

TEST_F(LasCellValues, TheCorrectedDExponentUsesTheRateOfTheRowsFoot)
{
    las.lasCells.extendedValues = true;
    record.mudWeightOut = 10;
    record.drillRateDeepFoot = 2;          // 30 ft/h
    SetExtChannel(ext, ext_channel::kRotarySpeed, 100);
    ext.wob = 20;
    ext.bitSize = 8.5f;
    // The arguments are the terms of the d-exponent, already scaled: 100 rev/min x 60 = 6000, 12 x
    // 20000 lb = 240000 and 8.5 in x 1000000 = 8500000. The test therefore pins the units the cell
    // converts to, not the formula itself.
    const double dxc =
        CorrectedDExponent(30, 6000, 240000, 10, 8500000, logFacts.enteredMudWeightOut);
    // Zero is also what a foot without a rate prints, so a zero here would let the comparison pass
    // with no exponent worked out.
    ASSERT_GT(dxc, 0);
    char expected[32];
    std::snprintf(expected, sizeof expected, "%-7.2f  ", dxc);
    EXPECT_EQ(Cell(58, 0, &ext), expected);
    // The second row's foot is the odd one the record below holds.
    below.drillRateShallowFoot = 4; // 15 ft/h
    std::snprintf(expected, sizeof expected, "%-7.2f  ",
                  CorrectedDExponent(15, 6000, 240000, 10, 8500000,
                                     logFacts.enteredMudWeightOut));
    EXPECT_EQ(Cell(58, 1, &ext), expected);
    // Without that record the foot has no rate, and no exponent.
    below.depth = 0;
    // Zero and not NULL, because the extended record is there and only the rate is lacking.
    // Without the extended record the same index prints NULL.
    EXPECT_EQ(Cell(58, 1, &ext), "0.00     ");
}

// The second row is the odd foot below the record, which the record two feet deeper holds: its
// rate is none while the well has no such record.
TEST_F(LasCellValues, TheSecondRowTakesTheOddFootOfTheRecordBelow)
{
    // A decoy: if the second row took the record's own odd foot, index 5 would read 9.00.
    record.drillRateShallowFoot = 9;
    below.drillRateShallowFoot = 4;
    EXPECT_EQ(Cell(5, 1), "4.00     ");
    EXPECT_EQ(Cell(6, 1), "15.00    ");
    // No depth, the record's own depth, and four feet deeper. None is 1252, so the rate of 4 still
    // held there must not be used.
    for (const int32_t depth : {0, 1250, 1254}) {
        below.depth = depth;
        EXPECT_EQ(Cell(5, 1), "-999.25  ") << depth;
        EXPECT_EQ(Cell(6, 1), "-999.25  ") << depth;
    }
}

TEST_F(LasCellValues, TheEcdIsWorkedOutOnlyUnderItsProfile)
{
    las.lasCells.extendedValues = true;
    record.mudWeightOut = 10;
    ext.depth = 1250;
    installation.siteProfile = 1;
    // Only the profile differs between the two calls, so it alone accounts for the change in the
    // text.
    EXPECT_EQ(Cell(80, 0, &ext), "0.00    ");
    installation.siteProfile = 110;
    // No survey reaches this deep, so the routine answers its "cannot" value.
    EXPECT_EQ(Cell(80, 0, &ext), "1.00    ");
}

// A source the row lacks, and a number too wide for any column, print the NULL text in the
// column's place whatever the column's format.
TEST_F(LasCellValues, MissingSourcesPrintTheNullText)
{
    // Switched on so that the missing thing is the extended record and not the switch; with it
    // off, index 66 would print 0.
    las.lasCells.extendedValues = true;
    EXPECT_EQ(Cell(93), "-999.25  ");
    EXPECT_EQ(Cell(111), "-999.25  ");
    EXPECT_EQ(Cell(66), "-999.25  ");
    EXPECT_EQ(Cell(88), "-999.25  ");
    EXPECT_EQ(Cell(58), "-999.25  ");
    EXPECT_EQ(Cell(140), "-999.25  ");
    std::string out;
    // Built by hand because Cell has no way to pass the ten-foot rate.
    las.WriteLasCell(LasCellRow{.record = record, .tenFootRate = {}}, 7, out);
    EXPECT_EQ(out, "-999.25  ");
    // Each factor fits a float, but their product is about 9e76, far too wide for the column.
    ext.pumpOutput = 3e38f;
    ext.pumpStrokesPerMinute = 3e38f;
    EXPECT_EQ(Cell(88, 0, &ext), "-999.25  ");
}

TEST_F(LasCellValues, AnalysisRecordsGiveTheirFields)
{
    XRFRECORD xrf{};
    xrf.totalClays = 12.5f;
    xrf.custom3 = 4;
    FITRECORD fit{};
    fit.thc = 250;
    fit.c1 = 99.125f;
    // Cell passes neither analysis record, so the rows of this test are built here.
    const auto cell = [&](int index) {
        std::string out;
        las.WriteLasCell(LasCellRow{.record = record, .xrf = &xrf, .fit = &fit}, index, out);
        return out;
    };
    EXPECT_EQ(cell(93), "  12.50  ");
    EXPECT_EQ(cell(110), "   4.00  ");
    EXPECT_EQ(cell(111), " 250.00  ");
    // 99.125 is exact in binary and so a true tie between 99.12 and 99.13; the expected text pins
    // rounding to the even digit.
    EXPECT_EQ(cell(112), "  99.12  ");
}

} // namespace
