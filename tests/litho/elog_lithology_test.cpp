// The e-log lithology: the windows' order of tests, the porosity scaling and the row painter's
// hook.
#include <cstring>
#include <vector>

#include "support/wells/ElogWindows.h"
#include "RowFixture.h"
#include "litho/ElogLithology.h"
#include "wellfile/settings/WELLSETTINGS.h"

namespace {

namespace kind = lithology_kind;

// Separation s as a depth with density porosity 0 and neutron porosity s.
CURVERECORD Reading(float gamma, float separation, float pe)
{
    // The density porosity is fixed at 0, and a pair holding a 0 is not scaled up as fractions, so
    // the separation reaches the windows exactly as given here.
    return ElogCurve(gamma, 0, separation, pe);
}

// The text is compared exactly, letter case included: "108SS" is the shaly reading and "108ss" the
// clean one, so a change of case in a row changes what it tests.
struct ElogCase {
    const char* what;
    CURVERECORD curve;
    const char* text;
};

// The fixture serves both the table-driven test and the plain TEST_F tests below. GetParam() has a
// value in the TEST_P test alone, so the others must pass their curves themselves.
class ElogInterpretationTest : public LithoTest, public ::testing::WithParamInterface<ElogCase> {
protected:
    // The windows are replaced on every call, so several calls in one test do not influence each
    // other. The record passed is an empty one, so the text returned comes from the curve and the
    // windows, not from a logged lithology.
    std::string Interpret(const ELOGLITHSETUP& setup, const CURVERECORD& curve)
    {
        renderer.elogLithologySetup = setup;
        return renderer.InterpretElogLithology(RECORD{}, curve);
    }
};

TEST_P(ElogInterpretationTest, DefaultWindowsReadTheDepth)
{
    EXPECT_EQ(Interpret(DefaultElogWindows(), GetParam().curve), GetParam().text)
        << GetParam().what;
}

// Many rows come in pairs on either side of a bound. With separation -5 and PE 2.0, a gamma of
// 60.5 gives the shaly 108SS and 60 the clean 108ss, so the shale minimum itself counts as clean.
// Likewise PE 3.1 is dolomite and 3.0 blank, PE 1.65 is chert and 1.6 blank. A change to the
// default windows must be followed here.
INSTANTIATE_TEST_SUITE_P(
    DefaultWindows, ElogInterpretationTest,
    ::testing::Values(
        // A PE between 0 and 1 is coal whatever the gamma and the separation; its ends are not.
        ElogCase{"coal, shaly", Reading(250, 40, 0.5f), "100CO"},
        ElogCase{"coal, clean", Reading(0, 0, 0.999f), "100CO"},
        ElogCase{"PE 0", Reading(10, 5, 0), "100bl"},
        ElogCase{"PE 1", Reading(10, 5, 1), "100bl"},
        // Fractional porosities: 0.30 - 0.10 gives 20, inside the dolomite windows.
        ElogCase{"fractions", ElogCurve(80, 0.10f, 0.30f, 3.0f), "108DOL"},
        // Shaly rocks: gamma above the shale minimum of 60.
        ElogCase{"shaly sand", Reading(80, -3, 2.0f), "108SS"},
        ElogCase{"sand by PE only", Reading(80, 40, 2.0f), "108SS"},
        ElogCase{"sandy shale", Reading(80, -3, 4.0f), "102SH"},
        ElogCase{"shaly lime", Reading(80, 2, 5.0f), "108LS"},
        ElogCase{"limy shale", Reading(80, 2, 4.0f), "104SH"},
        ElogCase{"dolomitic shale", Reading(80, 20, 4.0f), "101SH"},
        ElogCase{"shale", Reading(150, 40, 4.0f), "100SH"},
        ElogCase{"carbonaceous shale", Reading(250, 40, 4.0f), "100CS"},
        ElogCase{"gamma just over the cut-off", Reading(60.5f, -5, 2.0f), "108SS"},
        // Clean rocks: gamma at most 60.
        ElogCase{"gamma at the cut-off", Reading(60, -5, 2.0f), "108ss"},
        ElogCase{"sand", Reading(20, -5, 2.0f), "100ss"},
        ElogCase{"sand above its gamma", Reading(40, 50, 2.0f), "108ss"},
        ElogCase{"cherty lime", Reading(20, -1, 5.0f), "105LS"},
        ElogCase{"lime", Reading(20, 2, 4.0f), "100LS"},
        ElogCase{"lime above its gamma", Reading(50, 50, 5.0f), "108LS"},
        ElogCase{"dolomite", Reading(10, 35, 3.1f), "100dol"},
        ElogCase{"dolomite PE bound", Reading(10, 35, 3.0f), "100bl"},
        ElogCase{"dolomite above gamma and separation", Reading(50, 35, 3.1f), "100sh"},
        ElogCase{"dolomite by separation", Reading(50, 20, 4.0f), "100dol"},
        ElogCase{"chert", Reading(10, 5, 1.65f), "100cht"},
        ElogCase{"chert PE bound", Reading(10, 5, 1.6f), "100bl"},
        // The default anhydrite PE window lies inside the limestone one.
        ElogCase{"anhydrite PE", Reading(10, 50, 5.02f), "100LS"},
        ElogCase{"nothing fits", Reading(10, 50, 4.5f), "100bl"}));

// The separation is neutron minus density porosity, so it is negative when density reads higher.
// Fractions are multiplied by 100: 0.30 - 0.10 = 0.20 gives 20, the same as 25 - 5 in porosity
// units.
TEST(ElogSeparationTest, FractionsAreScaledToPorosityUnits)
{
    EXPECT_FLOAT_EQ(ElogPorositySeparation(ElogCurve(0, 0.10f, 0.30f, 0)), 20.0f);
    EXPECT_FLOAT_EQ(ElogPorositySeparation(ElogCurve(0, 0.30f, 0.10f, 0)), -20.0f);
    // A porosity of exactly 1.0 still counts as a fraction beside 0.01: 0.99 becomes 99.
    EXPECT_FLOAT_EQ(ElogPorositySeparation(ElogCurve(0, 0.01f, 1.0f, 0)), 99.0f);
    EXPECT_FLOAT_EQ(ElogPorositySeparation(ElogCurve(0, 5, 25, 0)), 20.0f);
    // With a 0 in the pair nothing is scaled: 0 and 1 give 1, not 100.
    EXPECT_FLOAT_EQ(ElogPorositySeparation(ElogCurve(0, 0, 1, 0)), 1.0f);
    EXPECT_FLOAT_EQ(ElogPorositySeparation(ElogCurve(0, 1, 0, 0)), -1.0f);
}

// Under the default windows limestone takes a PE of 5.02 even at separation 50. Moving the
// anhydrite PE bounds to 5.5 and 5.6 lets a PE of 5.55 reach anhydrite, with the other windows
// unchanged.
TEST_F(ElogInterpretationTest, AnhydriteOnlyOnceItsWindowIsMovedApart)
{
    ELOGLITHSETUP setup = DefaultElogWindows();
    setup.anhydrite.peMin = 5.5f;
    setup.anhydrite.peMax = 5.6f;
    EXPECT_EQ(Interpret(setup, Reading(10, 50, 5.55f)), "100AN");
    // A separation in the limestone window still reads limestone.
    EXPECT_EQ(Interpret(setup, Reading(10, 2, 5.55f)), "100LS");
}

// An anhydrite minimum of 0 does not yield 100AN for a PE inside the window. The depth stays
// blank, and the later chert test is not reached either.
TEST_F(ElogInterpretationTest, AnAnhydriteWindowFromZeroKeepsTheDepthBlank)
{
    ELOGLITHSETUP setup = DefaultElogWindows();
    setup.anhydrite.peMin = 0;
    setup.anhydrite.peMax = 2;
    // PE 1.65 would be chert, but the anhydrite window takes it first.
    EXPECT_EQ(Interpret(setup, Reading(10, 50, 1.65f)), "100bl");
}

// With all limits at 0 the shale minimum is 0 too, so a gamma above 0 makes the rock shaly, and a
// separation outside the zero windows falls through to carbonaceous shale.
TEST_F(ElogInterpretationTest, ABlockNeverSavedReadsCarbonaceousShale)
{
    const ELOGLITHSETUP zero{};
    EXPECT_EQ(Interpret(zero, Reading(1, 3, 1.0f)), "100CS");
    EXPECT_EQ(Interpret(zero, Reading(500, -20, 9.0f)), "100CS");
    EXPECT_EQ(Interpret(zero, ElogCurve(0.5f, 0.1f, 0.3f, 2.0f)), "100CS");
    // A separation of 0 lies in the zero sandstone window; no gamma is not shaly at all.
    EXPECT_EQ(Interpret(zero, Reading(1, 0, 1.0f)), "102SH");
    // The gamma must exceed the minimum, so 0 against 0 is clean rock, and no clean window fits
    // this reading.
    EXPECT_EQ(Interpret(zero, Reading(0, 3, 1.0f)), "100bl");
}

// The same reading gives 100ss under the default windows, so the blank comes from the sand limits
// set here. Bounds given in reverse order are not swapped; they switch the window off.
TEST_F(ElogInterpretationTest, AWindowWhoseMinimumExceedsItsMaximumNeverMatches)
{
    ELOGLITHSETUP setup = DefaultElogWindows();
    setup.sand = ElogLimits(2.4f, 1.7f, 15, 30, 0, -7);
    EXPECT_EQ(Interpret(setup, Reading(20, -5, 2.0f)), "100bl");
}

// A curve store of hand-made records, indexed by depth.
class HandMadeCurves final : public ElogCurveStore {
public:
    // The index of a record is its depth, so an empty store answers -1.
    int32_t LastDepth() const override { return static_cast<int32_t>(records.size()) - 1; }
    // The pointer leads into the vector, so a resize of records can make it invalid. Depths below
    // 0 or past the last element give null.
    const void* RecordsFromDepth(int32_t depth) const override
    {
        if (depth < 0 || depth >= static_cast<int32_t>(records.size()))
            return nullptr;
        return &records[static_cast<std::size_t>(depth)];
    }
    // The photoelectric curve can be switched off; the other pens always report on.
    bool CurvePenOn(int curve) const override
    {
        return curve == kPhotoElectricCurve ? peCurveOn : true;
    }

    std::vector<CURVERECORD> records;
    bool peCurveOn = true;
};

// A custom lithology track drawn from the curves over a well from 900 ft: the curve record of
// 1000 ft reads coal, the logged lithology is shale.
class ElogHookTest : public RowTest {
protected:
    static constexpr int32_t kDepth = 1000;

    // The constructor meets every condition for reading the curves: option on, store present, PE
    // curve on, and a curve depth of 1000 below the file start of 900. The tests then break one at
    // a time. A PE of 0.5 makes the reading coal.
    ElogHookTest()
    {
        store.startDepth = 900;
        renderer.elogLithologyOn = true;
        renderer.elogLithologySetup = DefaultElogWindows();
        // One more than the depth, so that 1000 is the last valid index.
        curves.records.resize(kDepth + 1);
        curves.records[kDepth] = ElogCurve(10, 0, 5, 0.5f, kDepth);
        curveStore = &curves;
    }

    // Painter() takes curveStore afresh on each call, so a test can change the store or the
    // options between calls. A row that draws nothing is reported as blank, which matches neither
    // the coal nor the shale the tests expect.
    LithologyKind DrawnKind()
    {
        kinds.calls.clear();
        const RECORD record = Record("100sh", kDepth);
        Painter(false).PaintRow(dc, record, kRowHeight, kRowY, false, false);
        return kinds.calls.empty() ? kind::kBlank : kinds.calls.front().draw.kind;
    }

    HandMadeCurves curves;
};

TEST_F(ElogHookTest, AFineRowDrawsTheCurvesReadingInPlaceOfTheLoggedText)
{
    EXPECT_EQ(DrawnKind(), kind::kCoal);
    // While this target lives, the row goes to the printed kind painters, which the last check
    // confirms.
    const PrinterTarget printer(*this);
    EXPECT_EQ(DrawnKind(), kind::kCoal);
    EXPECT_TRUE(kinds.calls.front().printed);
}

// Every setting is put back before the next is changed, so each check has a single unmet condition
// and its message names the cause.
TEST_F(ElogHookTest, EachConditionLeftUnmetKeepsTheLoggedLithology)
{
    renderer.elogLithologyOn = false;
    EXPECT_EQ(DrawnKind(), kind::kShale) << "track option off";
    renderer.elogLithologyOn = true;

    curveStore = nullptr;
    EXPECT_EQ(DrawnKind(), kind::kShale) << "no curve store";
    curveStore = &curves;

    curves.peCurveOn = false;
    EXPECT_EQ(DrawnKind(), kind::kShale) << "PE curve off";
    curves.peCurveOn = true;

    // The curve depth must lie below the start of the file: 900 equals the start and is refused.
    curves.records[kDepth].values[curve_value::kDepth] = 900;
    EXPECT_EQ(DrawnKind(), kind::kShale) << "curve depth at the file start";
    curves.records[kDepth].values[curve_value::kDepth] = 0;
    EXPECT_EQ(DrawnKind(), kind::kShale) << "curve record never filled";
    curves.records[kDepth].values[curve_value::kDepth] = kDepth;

    // This drops the element for 1000 and leaves 999 as the last depth, so it has to come last.
    curves.records.resize(kDepth);
    EXPECT_EQ(DrawnKind(), kind::kShale) << "depth past the last curve record";
}

TEST_F(ElogHookTest, TheRecordKeepsItsBytes)
{
    const RECORD record = Record("100sh", kDepth);
    RECORD painted = record;
    Painter(false).PaintRow(dc, painted, kRowHeight, kRowY, false, false);
    // Without coal drawn the curves would not have been used, and unchanged bytes would prove
    // nothing.
    ASSERT_EQ(kinds.calls.front().draw.kind, kind::kCoal);
    EXPECT_EQ(std::memcmp(&painted, &record, sizeof record), 0);
}

TEST_F(ElogHookTest, CoarseRowsDrawTheLoggedLithology)
{
    // Every depth of the rows reads coal.
    curves.records.resize(kDepth + 12, curves.records[kDepth]);
    std::vector<RECORD> records;
    // The depths run from 998 to 1010 ft. Element 0 is the record above the row, and the row
    // itself starts at element 1, 1000 ft.
    for (int32_t depth = kDepth - 2; depth < kDepth + 12; depth += 2)
        records.push_back(Record("100sh", depth));
    // Modes 3 and 4 are the coarse scales, for which PaintRow returns 1. The whole row is averaged
    // to a single shale draw.
    for (int32_t mode : {3, 4}) {
        request.scaleMode = mode;
        kinds.calls.clear();
        EXPECT_EQ(Painter(false).PaintRow(dc, records[1], kRowHeight, kRowY, false, false), 1);
        EXPECT_EQ(KindsDrawn(), std::vector<LithologyKind>{kind::kShale}) << "mode " << mode;
    }
}

} // namespace
