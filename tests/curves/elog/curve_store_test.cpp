// The e-log curve store: a well opened for real with its own ".dvc", the curves' data flags and
// first depths, the checks that refuse a damaged file, and the store freed with its file.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "common/CommandIds.h"
#include "curves/elog/Curves.h"
#include "paint/layout/COLORITEM.h"
#include "support/window/WellOpeningFixture.h"

namespace {

// Writes a curve file beside a generated well, opens the well in a LogWindow and checks what the
// window's curve store makes of the file. FixtureCurves builds the records, WriteCurves saves them
// as wells/w.dvc, and Open creates the well and opens it, which loads the curves. WriteCurves
// therefore has to run before Open, and tests that need damaged data alter the records first.
// Later tests call LoadCurveFile again on the same window to follow reloads, a file that has gone,
// and restored settings.
constexpr int32_t kWellStart = 100;
constexpr int32_t kCurrentDepth = 400;
// Fifty feet past the current depth, so the tests can tell the end of the scanned range from the
// end of the file.
constexpr int32_t kLastCurveRecord = 450;
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Curve records of depths 0 to 450, record index = depth: gamma 50 API from 160 ft, density
// porosity only at 120 to 140 ft (inside the first 50 ft of the well), neutron porosity 12 %
// from 200 ft, sonic 0.5 at 300 ft.
std::vector<CURVERECORD> FixtureCurves()
{
    // One more than the last depth, because depth 0 has a record too.
    std::vector<CURVERECORD> records(kLastCurveRecord + 1);
    for (int32_t d = 0; d <= kLastCurveRecord; ++d) {
        auto& v = records[static_cast<std::size_t>(d)].values;
        v[0] = static_cast<float>(d);
        v[1] = d >= 160 ? 50.0f : 0.0f;
        v[2] = d >= 120 && d <= 140 ? 0.2f : 0.0f;
        // Stored as 12 rather than 0.12; the first test expects porosityPercent to be set from
        // such data, just as the 0.5 below goes with sonicFraction.
        v[3] = d >= 200 ? 12.0f : 0.0f;
        v[5] = d == 300 ? 0.5f : 0.0f;
    }
    return records;
}

class CurveStore : public WellOpeningFixture {
protected:
    void WriteCurves(const std::vector<CURVERECORD>& records) const
    {
        // The name must match the well "w" that Open makes. An empty vector leaves an existing
        // file of no bytes.
        temp_.WriteRecords<CURVERECORD>("wells/w.dvc", records);
    }

    // Opens the well "w" (100 to 400 ft), which loads its own curve file.
    void Open()
    {
        const std::string path = MakeWell("w", kWellStart, kCurrentDepth);
        window = OpenWindow();
        // ASSERT_EQ returns from the function it stands in, so Open has to return void, and a
        // failure ends Open rather than the calling test.
        ASSERT_EQ(window->OpenWell(path), 1);
    }

    // Null until Open runs. Being a member of the derived fixture, it is destroyed before the
    // members inherited from WellOpeningFixture.
    std::unique_ptr<LogWindow> window;
};

TEST_F(CurveStore, DataFlagsAndFirstDepthsComeFromBelowTheWellsFirstFiftyFeet)
{
    WriteCurves(FixtureCurves());
    Open();

    ASSERT_TRUE(window->curves);
    const Curves& c = *window->curves;
    EXPECT_TRUE(c.HasData());
    // The scan starts at 100 + 50 = 150 ft, so the gamma at 160 ft is found and the density
    // porosity at 120 to 140 ft is not.
    EXPECT_EQ(c.FirstDepth(), kWellStart + 50);
    // The checks stop at the current depth, its last foot included.
    EXPECT_EQ(c.LastDepth(), kCurrentDepth);
    EXPECT_TRUE(c.CurvePenOn(1));
    EXPECT_EQ(c.descriptors[1].firstDataDepth, 160);
    // Density porosity above file start + 50 ft counts as none.
    EXPECT_FALSE(c.CurvePenOn(2));
    // A curve without data reports the current depth as its first data depth, so this value alone
    // does not mean that data was found there; the pen flag decides.
    EXPECT_EQ(c.descriptors[2].firstDataDepth, kCurrentDepth);
    EXPECT_TRUE(c.CurvePenOn(3));
    EXPECT_EQ(c.descriptors[3].firstDataDepth, 200);
    EXPECT_TRUE(c.porosityPercent);
    EXPECT_TRUE(c.sonicFraction);
    EXPECT_FALSE(c.CurvePenOn(7));
    // The scheme keeps the gamma on and turns the density porosity off.
    EXPECT_EQ(window->Options().trackSwitches[1], 1);
    EXPECT_EQ(window->Options().trackSwitches[2], 0);
    EXPECT_EQ(window->curvePath, WellPath("w.dvc"));
    // Curve records are read from their depth on, up to the file's last.
    const auto* at200 = static_cast<const CURVERECORD*>(c.RecordsFromDepth(200));
    ASSERT_NE(at200, nullptr);
    EXPECT_EQ(at200->values[0], 200.0f);
    // The file's last record, 450, can be read although the scan stopped at 400. One record
    // further, or a negative depth, gives null.
    EXPECT_NE(c.RecordsFromDepth(kLastCurveRecord), nullptr);
    EXPECT_EQ(c.RecordsFromDepth(kLastCurveRecord + 1), nullptr);
    EXPECT_EQ(c.RecordsFromDepth(-1), nullptr);
}

TEST_F(CurveStore, PorositiesInPercentTakeAHundredthOfTheScaleFactors)
{
    WriteCurves(FixtureCurves());
    Open();
    Curves& c = *window->curves;
    // Both factors are set to the same 5 before each run, so the two results differ only through
    // porosityPercent and not through what an earlier SetupPens left behind.
    const auto factorsAfterSetup = [&](bool percent) {
        c.porosityPercent = percent;
        c.screenTracks.neutronScale.factor = 5;
        c.screenTracks.densityScale.factor = 5;
        c.SetupPens(window->rowHeight, 0);
        return std::pair{c.screenTracks.neutronScale.factor, c.screenTracks.densityScale.factor};
    };
    const auto fraction = factorsAfterSetup(false);
    const auto percent = factorsAfterSetup(true);
    // With the hundredth, a stored 12 is drawn where 0.12 would be: 12 * 0.01 = 0.12.
    EXPECT_FLOAT_EQ(percent.first, fraction.first * 0.01f);
    EXPECT_FLOAT_EQ(percent.second, fraction.second * 0.01f);
}

TEST_F(CurveStore, PensTakeTheColourItemsAndThePrintedWidthTable)
{
    WriteCurves(FixtureCurves());
    Open();
    Curves& c = *window->curves;
    // A reference into the window's table, so each change made through it is seen by the next
    // SetupPens call.
    COLORITEM& gamma = window->colourTable[colour_item::kGamma];
    gamma.colour = gfx::Rgb(10, 20, 30);
    gamma.style = static_cast<int32_t>(gfx::PenStyle::Dash);
    const int32_t r = 30;
    // The item's width picks 1, 2, r/5 + 1, r/3 or r/2 pixels on paper.
    const int32_t printed[] = {1, 2, r / 5 + 1, r / 3, r / 2, r / 2};
    for (int32_t width = 0; width <= 5; ++width) {
        gamma.width = width;
        // Pen 2 takes its width from this item, so both pens are checked against the one table.
        window->colourTable[colour_item::kDensityPorosity].width = width;
        EXPECT_EQ(c.SetupPens(r, 1), 1);
        EXPECT_EQ(c.printerTracks.pens[1].width, printed[width]) << width;
        EXPECT_EQ(c.printerTracks.pens[2].width, printed[width]) << width;
    }
    c.SetupPens(r, 0);
    // The gamma item still has width 5 from the last pass of the loop. On screen the width is used
    // as it is, not looked up.
    EXPECT_EQ(c.screenTracks.pens[1], (gfx::Pen{gfx::PenStyle::Dash, 5, gfx::Rgb(10, 20, 30)}));
    EXPECT_EQ(c.screenTracks.pens[0], (gfx::Pen{gfx::PenStyle::Dot, 1, gfx::kBlack}));
    // Still 15 after the screen setup, so the second argument of SetupPens selects which set of
    // pens is rebuilt.
    EXPECT_EQ(c.printerTracks.pens[1].width, printed[5]) << "the printer's pens are its own";
    // The data flags stay as the scan left them.
    EXPECT_TRUE(c.CurvePenOn(1));

    c.UseGammaColourItem(COLORITEM{gfx::Rgb(1, 2, 3), 2, 0});
    // The item reaches the screen's gamma pen at once, without another SetupPens; style 0 gives a
    // solid pen.
    EXPECT_EQ(c.screenTracks.pens[1], (gfx::Pen{gfx::PenStyle::Solid, 2, gfx::Rgb(1, 2, 3)}));
}

struct GammaSetting {
    int32_t setting;
    bool altLayout;
    int32_t index;
};

class GammaScaleIndex : public CurveStore, public ::testing::WithParamInterface<GammaSetting> {};

// Settings 1 to 9 are taken as they are. 0, 10 and 11 fall back to index 4, and the alternative
// layout gives 4 even for a valid 7.
TEST_P(GammaScaleIndex, ComesFromTheSettingWithinTheNineScales)
{
    WriteCurves(FixtureCurves());
    Open();
    window->openedSettings.gammaScaleIndex = GetParam().setting;
    window->altLayout = GetParam().altLayout;
    // Constructs a second store after the setting has changed, since the one loaded by Open was
    // built before that.
    EXPECT_EQ(Curves(*window, window->PageGeometry()).gammaScaleIndex, GetParam().index);
}

INSTANTIATE_TEST_SUITE_P(Settings, GammaScaleIndex,
                         ::testing::Values(GammaSetting{0, false, 4}, GammaSetting{1, false, 1},
                                           GammaSetting{7, false, 7}, GammaSetting{9, false, 9},
                                           GammaSetting{10, false, 4}, GammaSetting{11, false, 4},
                                           GammaSetting{7, true, 4}));

// Names one float to spoil: record is the depth, value the position within the record, and loads
// tells whether the file must still be accepted.
struct NaNCase {
    const char* name;
    int32_t record;
    int value;
    bool loads;
};

class NaNInCurveFile : public CurveStore, public ::testing::WithParamInterface<NaNCase> {};

TEST_P(NaNInCurveFile, RefusesTheFileOnlyInACheckedValueOfACheckedRecord)
{
    std::vector<CURVERECORD> records = FixtureCurves();
    records[static_cast<std::size_t>(GetParam().record)].values[GetParam().value] = kNaN;
    WriteCurves(records);
    // Read before Open, because a refused file no longer exists under this name afterwards.
    const std::string bytes = temp_.ReadBytes("wells/w.dvc");
    Open();

    if (GetParam().loads) {
        ASSERT_TRUE(window->curves);
        EXPECT_TRUE(window->curves->CurvePenOn(1));
        EXPECT_TRUE(temp_.Exists("wells/w.dvc"));
        EXPECT_TRUE(boxes_.Boxes().empty());
        return;
    }
    EXPECT_FALSE(window->curves);
    EXPECT_TRUE(window->curvePath.empty());
    // The file is set aside whole, never deleted.
    EXPECT_FALSE(temp_.Exists("wells/w.dvc"));
    EXPECT_EQ(temp_.ReadBytes("wells/w.dvc.bad"), bytes);
    // Exactly one box, so a refusal must not also raise the depth-step message.
    ASSERT_EQ(boxes_.Boxes().size(), 1u);
    EXPECT_EQ(boxes_.Boxes()[0].text,
              "THE DVC FILE IS CURRUPTED, AND HAS BEEN SET ASIDE AS w.dvc.bad.\nPLEASE TRY TO "
              "RE-IMPORT, AND IF THIS MESSAGE COMES UP AGAIN,\nGET A NEW LAS FILE TO IMPORT "
              "FROM. IF PROBLEM CONTINUES,\nPLEASE CONTACT YOUR SUPERVISOR\n");
    EXPECT_EQ(boxes_.Boxes()[0].caption, "DVC FILE CURRUPTED");
    EXPECT_EQ(window->Options().trackSwitches[1], 0);
}

// The cases stand on both sides of each limit: record 400 refuses and 420 loads, value 15 refuses
// and 16 loads. Record 120 refuses although data is only counted from 150 ft, and the sonic's NaN
// at 399 refuses although its first value comes earlier, at 300.
INSTANTIATE_TEST_SUITE_P(
    Places, NaNInCurveFile,
    ::testing::Values(NaNCase{"RecordZero", 0, 1, true}, NaNCase{"Float16", 200, 16, true},
                      NaNCase{"Float23", 200, 23, true},
                      NaNCase{"AtTheCurrentDepth", kCurrentDepth, 4, false},
                      NaNCase{"BelowTheCurrentDepth", 420, 1, true},
                      NaNCase{"GammaAtTheWellTop", 120, 1, false},
                      NaNCase{"Float15", 200, 15, false}, NaNCase{"Sonic", 399, 5, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The depths from record 155 on moved by the shift, every later step one foot again. The checks
// run over the records each curve is scanned through, up to its first value: here, the gamma's.
std::vector<CURVERECORD> CurvesShiftedFrom155(int32_t shift)
{
    std::vector<CURVERECORD> records = FixtureCurves();
    // All later records move together so that a single step is odd. Moving record 155 alone by 2
    // would give 157 followed by 156, adding a step back.
    for (std::size_t d = 155; d < records.size(); ++d)
        records[d].values[0] += static_cast<float>(shift);
    return records;
}

class CurveDepthSteps : public CurveStore, public ::testing::WithParamInterface<int32_t> {};

TEST_P(CurveDepthSteps, AGammaStepOverTwoFeetOrADepthGoingBackRefusesTheFile)
{
    WriteCurves(CurvesShiftedFrom155(GetParam()));
    Open();

    EXPECT_FALSE(window->curves);
    EXPECT_TRUE(window->curvePath.empty());
    EXPECT_TRUE(temp_.Exists("wells/w.dvc.bad"));
    EXPECT_FALSE(temp_.Exists("wells/w.dvc"));
    ASSERT_EQ(boxes_.Boxes().size(), 1u);
    EXPECT_EQ(boxes_.Boxes()[0].text, "Gamma Data Corrupted\nGamma File has been set aside as "
                                      "w.dvc.bad.\nGamma Will not be displayed");
    EXPECT_EQ(boxes_.Boxes()[0].caption, "DATA ERROR");
}

// 154 to 157 is a step of 3 ft; 154 to 153 goes back.
INSTANTIATE_TEST_SUITE_P(Shifts, CurveDepthSteps, ::testing::Values(2, -2));

// The limit itself is allowed: a shift of 1 makes the step from 154 to 156, exactly 2 ft.
TEST_F(CurveStore, AStepOfTwoFeetLoads)
{
    WriteCurves(CurvesShiftedFrom155(1));
    Open();
    EXPECT_TRUE(window->curves);
}

// Both halves use one window. The box count of 1 at the end also confirms that the empty file
// raised no message.
TEST_F(CurveStore, AnEmptyFileIsNotLoadedAndAPartialRecordIsShownAndKept)
{
    WriteCurves({});
    Open();
    EXPECT_FALSE(window->curves);
    EXPECT_TRUE(boxes_.Boxes().empty());
    EXPECT_TRUE(temp_.Exists("wells/w.dvc"));

    // One byte more than the 96 that 24 floats take, so the size is no whole number of records.
    const std::string partial(97, '\0');
    temp_.WriteBytes("wells/w.dvc", partial);
    EXPECT_EQ(window->LoadCurveFile(WellPath("w.dvc")), 0);
    EXPECT_FALSE(window->curves);
    ASSERT_EQ(boxes_.Boxes().size(), 1u);
    EXPECT_EQ(boxes_.Boxes()[0].text, "File Size Error");
    EXPECT_EQ(temp_.ReadBytes("wells/w.dvc"), partial);
}

TEST_F(CurveStore, AFileWithNoValueAboveZeroIsNotLoaded)
{
    std::vector<CURVERECORD> records = FixtureCurves();
    for (CURVERECORD& r : records)
        std::fill(r.values.begin() + 1, r.values.end(), 0.0f);
    WriteCurves(records);
    Open();
    EXPECT_FALSE(window->curves);
    EXPECT_TRUE(boxes_.Boxes().empty());
    EXPECT_TRUE(temp_.Exists("wells/w.dvc"));
}

TEST_F(CurveStore, AFileThatIsGoneFreesTheStoreAndTheSchemeDropsTheCurveTracks)
{
    WriteCurves(FixtureCurves());
    Open();
    window->firstPaintPending = false;
    ASSERT_EQ(window->LoadCurveFile(window->curvePath), 1);
    ASSERT_EQ(window->Options().trackSwitches[1], 1);
    EXPECT_TRUE(menu_->Contains(kCmElogDataAsText));

    // Removes the file while the window still holds the store loaded from it.
    ASSERT_TRUE(sys::DeleteFile(WellPath("w.dvc")));
    // The result is 1 although nothing was loaded, so callers cannot take 1 to mean that a store
    // exists; window->curves tells that.
    EXPECT_EQ(window->LoadCurveFile(window->curvePath), 1);

    EXPECT_FALSE(window->curves);
    EXPECT_EQ(window->Options().trackSwitches[1], 0);
    EXPECT_FALSE(menu_->Contains(kCmElogDataAsText));
    // With no store and no file there is nothing to do.
    EXPECT_EQ(window->LoadCurveFile(window->curvePath), 1);
}

TEST_F(CurveStore, ALoadRestoresTheDepthShiftKeptForThatCurveFileAndTheLayoutsEdgeFlag)
{
    WriteCurves(FixtureCurves());
    Open();
    WELLSETTINGS settings{};
    // Loads the settings first so that saving changes only the file name and the shift.
    ASSERT_EQ(window->LoadWellSettings(settings), 1);
    // Upper case on purpose: the kept shift must be found for w.dvc whatever the case of the
    // stored name.
    SetFixedText(settings.curveFileName, "W.DVC");
    settings.curveOption = 7;
    ASSERT_EQ(window->SaveWellSettings(settings), 1);
    // Cleared so that the 7 expected below has to come from the saved settings. The layout is also
    // set before the load, which passes it on to the new store's edge flag.
    window->curveOption = 0;
    window->altLayout = true;

    ASSERT_EQ(window->LoadCurveFile(WellPath("w.dvc")), 1);
    EXPECT_EQ(window->curveOption, 7);
    EXPECT_TRUE(window->curves->densityPorosityPastEdge);
}

TEST_F(CurveStore, TruncateKeepsTheRecordsAboveTheDepth)
{
    WriteCurves(FixtureCurves());
    const std::string path = WellPath("w.dvc");
    EXPECT_EQ(Curves::TruncateFile(path, 300), 1);
    const std::vector<CURVERECORD> kept = temp_.ReadRecords<CURVERECORD>("wells/w.dvc");
    // Records are indexed by depth from 0, so cutting at 300 keeps 0 to 299: 300 records, with the
    // one at 300 ft gone.
    ASSERT_EQ(kept.size(), 300u);
    EXPECT_EQ(kept.back().values[0], 299.0f);
    // A shorter file is left as it is, and a missing one cannot be cut.
    EXPECT_EQ(Curves::TruncateFile(path, 1000), 1);
    EXPECT_EQ(temp_.ReadRecords<CURVERECORD>("wells/w.dvc").size(), 300u);
    EXPECT_EQ(Curves::TruncateFile(WellPath("none.dvc"), 10), 0);
}

} // namespace
