// The offset gamma curves of the horizontal view: curve files sampled from a TVD on, the dated
// curves found beside the well, and the anchor curve and target copies read back from the image.
#include <cmath>
#include <functional>

#include "support/PackedValue.h"
#include "wellfile/records/CURVERECORD.h"
#include "horizontal/HorizontalTopsFixture.h"
#include "las/text/HORZTARGET.h"
#include "platform/gfx/PixelProbe.h"

namespace {

// Writes small curve files into the well folder, has the view load them into its shared
// offsetData, draws them on the view's image and reads the pixels back. A curve has to be loaded
// before it is drawn: the target and the anchor through LoadCurveFile, dated ones into numbered
// slots. Where the gamma is constant the curve is a vertical line, so one x says where green must
// show. The last test goes from a saved state file through opening the view to the finished image.
const gfx::Color kGammaGreen = gfx::Rgb(0, 128, 0);
const gfx::Color kFillYellow = gfx::Rgb(255, 255, 0);
const gfx::Color kHighlight = gfx::Rgb(255, 192, 64);
constexpr int32_t kGammaFullScale150 = 4;           // "Gamma Scale" item 4: 150 API
// 20 blocks of 8 pixels for 150 API.
constexpr double kPixelsPerApi = 20.0 * 8 / 150;

// Offsets are 0 and fill and highlight are off unless a test sets them, so a reading is expected
// at the copy's x plus gamma times kPixelsPerApi: 150 API lie 160 pixels to the right, 75 API lie
// 80.
class OffsetCurves : public HorizontalTopsTest {
protected:
    void SetUp() override
    {
        HorizontalTopsTest::SetUp();
        window->colourPens[colour_item::kGamma] = {gfx::PenStyle::Solid, 1, kGammaGreen};
        window->colourTable[colour_item::kOffScaleGammaFill].colour = kFillYellow;
        view->settings.gammaScale = kGammaFullScale150;
        view->settings.fillBehindTargetGamma = 0;
        view->settings.highliteTargetGammaBelow = 0;
        view->settings.useMultipleTargetGammas = 0;
        view->targetOffset = 0;
        view->anchorOffset = 0;
    }

    // A TVD curve file of the well folder: record i at depth i ft with the gamma given for it,
    // and float 7 of the first record the offset well's KB.
    std::string WriteCurve(const std::string& name, int32_t records,
                           const std::function<float(int32_t)>& gamma, float kb = 0) const
    {
        // The record number doubles as the depth, so the first index a test hands to a loader is
        // also the depth in feet where the samples begin.
        std::vector<CURVERECORD> file(static_cast<std::size_t>(records));
        for (int32_t i = 0; i < records; ++i) {
            CURVERECORD& r = file[static_cast<std::size_t>(i)];
            r.values[curve_value::kDepth] = static_cast<float>(i);
            r.values[curve_value::kGamma] = gamma(i);
        }
        // With no records there is no first one to hold the KB, and file[0] would write outside
        // the vector.
        if (!file.empty())
            file[0].values[7] = kb;
        temp_.WriteRecords<CURVERECORD>("wells/" + name, file);
        return WellPath(name);
    }
    std::string FlatCurve(float gamma) const
    {
        return WriteCurve("flat.dvc", 8500, [gamma](int32_t) { return gamma; });
    }
    bool GreenAt(int32_t x, int32_t y) { return Drawn().Pixel(x, y) == kGammaGreen; }
};

struct SampleCase {
    int32_t records;
    int32_t first;
    int32_t count;                        // 0: no curve
    float firstDepth;
};

TEST_F(OffsetCurves, CurveFilesAreSampledEverySecondRecordFromTheFirstIndex)
{
    // From 1000 the samples are records 1000, 1002 and so on to 1998, 500 in all. From 1991 they
    // are 1991, 1993, 1995, 1997 and 1999, and five are still accepted; from 1992 only four would
    // fit, and the load reports no curve.
    const SampleCase cases[] = {
        {2000, 1000, 500, 1000},
        {2000, -5, 1000, 0},                  // a negative first index counts as 0
        {2000, 1991, 5, 1991},                // ten records left
        {2000, 1992, 0, 0},                   // nine
    };
    for (const SampleCase& c : cases) {
        SCOPED_TRACE(c.first);
        // The gamma shows which record a sample came from. Loaded from 1000, the second sample
        // must be record 1002, and 1002 % 150 is 102; a step of one record would give 101.
        const std::string path =
            WriteCurve("c.dvc", c.records, [](int32_t i) { return static_cast<float>(i % 150); });
        EXPECT_EQ(view->LoadCurveFile(path, c.first, true), c.count > 0);
        const horizontal_tops::OffsetCurve& curve = view->offsetData.target;
        EXPECT_EQ(curve.count, c.count);
        EXPECT_EQ(view->offsetData.targetCount, c.count);
        if (c.count == 0)
            continue;
        EXPECT_EQ(curve.samples.front().depth, c.firstDepth);
        EXPECT_EQ(curve.samples.back().depth, c.firstDepth + 2.0f * static_cast<float>(c.count - 1));
        EXPECT_EQ(curve.samples[1].gamma, std::fmod(c.firstDepth + 2, 150.0f));
    }

    // The anchor keeps a count of its own; a load starts the shared target count again.
    EXPECT_TRUE(view->LoadCurveFile(WriteCurve("a.dvc", 2000, [](int32_t) { return 1.0f; }),
                                    1000, false));
    EXPECT_EQ(Value(view->offsetData.anchor.count), 500);
    EXPECT_EQ(Value(view->offsetData.targetCount), 0);
    EXPECT_FALSE(view->LoadCurveFile(WellPath("missing.dvc"), 0, false));
    EXPECT_TRUE(boxes_.Boxes().empty()) << "a missing curve file is silent";
}

TEST_F(OffsetCurves, DatedCurvesFillTheSlotsUpToTheViewEnd)
{
    const auto gamma = [](int32_t) { return 40.0f; };
    // The file name decides what is loaded: WELL@8000 counts in spite of its capitals, while
    // well.dvc has no depth after an @ and other@8500 carries another name.
    WriteCurve("well.dvc", 7100, gamma);
    WriteCurve("WELL@8000.dvc", 7100, gamma, 1100);
    WriteCurve("well@9000.dvc", 7100, gamma, 1200);
    WriteCurve("well@15000.dvc", 7100, gamma);
    WriteCurve("other@8500.dvc", 7100, gamma);

    view->LoadDatedTargetCurves();

    const horizontal_tops::OffsetData& d = view->offsetData;
    // Slots are filled from 1 on, as 0 stands for no dated curve, both in PickDatedCurve's result
    // and in the last argument of DrawOffsetGammaCurve.
    ASSERT_EQ(Value(d.datedCount), 2) << "the 15000 ft curve lies past the view's end at 13000";
    EXPECT_EQ(Value(d.dated[1].depth), 8000);
    EXPECT_EQ(Value(d.dated[1].kb), 1100.0f);
    EXPECT_EQ(Value(d.dated[2].depth), 9000);
    EXPECT_EQ(Value(d.dated[2].kb), 1200.0f);
    EXPECT_EQ(d.dated[2].curve.count, (7100 - 7000 + 1) / 2) << "read from 1000 ft above the top";
    EXPECT_EQ(Value(d.dated[2].curve.samples.front().gamma), 40.0f);
}

struct PickCase {
    int32_t md;
    int32_t currentSlot;
    int32_t picked;
};

TEST_F(OffsetCurves, ACopyTakesTheDeepestDatedCurveLessThanFiftyFeetAhead)
{
    horizontal_tops::OffsetData& d = view->offsetData;
    d.datedCount = 2;
    d.dated[1].depth = 9500;
    d.dated[2].depth = 10000;
    // A slot qualifies when its depth is less than the MD plus 50: 9440 reaches only to 9490 and
    // gets none, 9460 reaches 9510 and gets the curve at 9500, 9960 reaches 10010 and gets the
    // deeper one. In the last case slot 2 is already in use, and the pick gives 0 and not the
    // earlier slot 1.
    const PickCase cases[] = {
        {9440, 0, 0}, {9460, 0, 1}, {9940, 0, 1}, {9960, 0, 2}, {9460, 2, 0},
    };
    for (const PickCase& c : cases) {
        d.currentDatedSlot = c.currentSlot;
        // The slot is picked at the MD of the copy's image x plus the left margin.
        const int32_t x = (c.md - 9000) * 5 - 50;
        EXPECT_EQ(view->PickDatedCurve(x), c.picked) << c.md << " from slot " << c.currentSlot;
    }
}

struct SeriesCase {
    int32_t scale;
    std::vector<int32_t> copies;          // image x of a few copies
    std::vector<int32_t> empty;
};

TEST_F(OffsetCurves, TargetCopiesComeAtFixedIntervalsAndStepBackFromSectionEnds)
{
    // At scale 5 copies come every 750 pixels from 800, at scale 2 every 600 from 650. The 13th
    // would stand at 9800, too near the section end at 9820, so it moves to 9790, 30 pixels before
    // that end. The next one is still at 10550: a step back does not shift the copies after it.
    const SeriesCase cases[] = {
        {5, {800, 1550, 9790, 10550}, {1000, 9800}},
        {2, {650, 1250}, {800}},
    };
    for (const SeriesCase& c : cases) {
        SCOPED_TRACE(c.scale);
        Arrange();
        view->scale = c.scale;
        // Section 0 ends 30 px right of the 13th copy at the 5-inch scale.
        view->viewSections[0].endX = 9820;
        // Gamma 0 puts the line on the copy's own x, so the columns in the cases need no gamma
        // added.
        ASSERT_TRUE(view->LoadCurveFile(FlatCurve(0), 7000, true));
        view->DrawTargetCurveSeries();
        for (const int32_t x : c.copies)
            EXPECT_TRUE(GreenAt(x, 300)) << x;
        for (const int32_t x : c.empty)
            EXPECT_FALSE(GreenAt(x, 300)) << x;
    }
}

TEST_F(OffsetCurves, TheDipShiftsTheCopiesUnlessMultipleTargetGammasAreUsed)
{
    view->viewSections[0].dip = 2;
    // 57.2957795 is the number of degrees in a radian. A dip of 2 over 150 gives a shift of about
    // 5.24, positive for the negative distance here as for the positive one below.
    EXPECT_NEAR(view->CurveDipShift(0, -150), 150 * std::tan(2 / 57.2957795), 1e-4);
    view->viewSections[0].dip = 52.8f;
    EXPECT_NEAR(view->CurveDipShift(0, 150), 150 * std::tan(52.8 / 57.2957795), 1e-2)
        << "degrees, whatever the size";

    view->viewSections[0].dip = 2;
    ASSERT_TRUE(view->LoadCurveFile(FlatCurve(0), 7000, true));
    view->DrawTargetCurveSeries();
    EXPECT_GT(view->gammaDipShift, 0.0f);
    // The first drawing left a shift behind, so the second has to set it back to 0, not merely
    // skip working it out.
    view->settings.useMultipleTargetGammas = 1;
    view->DrawTargetCurveSeries();
    EXPECT_EQ(view->gammaDipShift, 0.0f);
}

struct KbCase {
    const char* name;
    float wellKb;
    int32_t stepX;                        // where the curve is drawn at the top of the plot
    int32_t emptyX;
};

TEST_F(OffsetCurves, ADatedCurveIsHungByTheDifferenceOfTheKbs)
{
    // Gamma 0 above 8100 ft of TVD, 150 API below.
    const std::string path = WriteCurve("well@9500.dvc", 8500, [](int32_t i) {
        return i < 8100 ? 0.0f : 150.0f;
    }, 1100);
    const auto stepX = static_cast<int32_t>(800 + 150 * kPixelsPerApi);
    // The plot's top is at 8000 ft. With KBs of 1000 and 1100 the offset well is read 100 ft
    // deeper, at 8100, where the gamma is already 150 and the line stands at 960. With a well KB
    // of 0 the target offset, 0 here, is used instead: the reading is taken at 8000, gamma 0, x
    // 800.
    const KbCase cases[] = {
        {"both KBs: 100 ft lower", 1000, stepX, 800},
        {"no well KB: the target offset", 0, 800, stepX},
    };
    for (const KbCase& c : cases) {
        SCOPED_TRACE(c.name);
        Arrange();
        window->kbElevation = c.wellKb;
        ASSERT_TRUE(view->LoadDatedCurve(path, 7000, 1));
        view->DrawOffsetGammaCurve(800, 150, true, 1);
        EXPECT_TRUE(GreenAt(c.stepX, 150));
        EXPECT_FALSE(GreenAt(c.emptyX, 150));
    }
}

struct HighlightCase {
    const char* name;
    float gamma;
    int32_t below;
    bool fill;
    bool highlighted;
};

TEST_F(OffsetCurves, TheFillAndTheHighlightOfLowReadings)
{
    // A gamma of 50 is drawn at x 853 and one of 120 at 928. The fill is probed at 810, between
    // the copy's x and the line, and the green line must be there in every case, whatever is
    // painted around it.
    const HighlightCase cases[] = {
        {"no highlight value", 50, 0, false, false},
        {"reads below", 50, 100, false, true},
        {"reads above", 120, 100, false, false},
        {"filled", 50, 0, true, false},
    };
    for (const HighlightCase& c : cases) {
        SCOPED_TRACE(c.name);
        Arrange();
        view->settings.highliteTargetGammaBelow = c.below;
        view->settings.fillBehindTargetGamma = c.fill ? 1 : 0;
        ASSERT_TRUE(view->LoadCurveFile(FlatCurve(c.gamma), 7000, true));
        view->DrawOffsetGammaCurve(800, 150, true, 0);
        const gfx::Bitmap& image = Drawn();
        EXPECT_EQ(gfx::test::CountPixels(image, kHighlight) > 100, c.highlighted);
        EXPECT_EQ(image.Pixel(810, 300) == kFillYellow, c.fill);
        EXPECT_TRUE(GreenAt(static_cast<int32_t>(800 + c.gamma * kPixelsPerApi), 300));
    }
}

TEST_F(OffsetCurves, TheAnchorCurveHangsFromTheLeftMargin)
{
    ASSERT_TRUE(view->LoadCurveFile(FlatCurve(75), 7000, false));
    ASSERT_TRUE(view->AnchorCurveLoaded());
    view->DrawOffsetGammaCurve(50, 0, false, 0);
    // 75 API are 80 pixels, so the line is expected at x 130.
    EXPECT_TRUE(GreenAt(static_cast<int32_t>(50 + 75 * kPixelsPerApi), 300));
    EXPECT_EQ(gfx::test::CountPixels(Drawn(), kHighlight), 0);
}

TEST_F(OffsetCurves, ACopyOutsideEverySectionDrawsNothing)
{
    ASSERT_TRUE(view->LoadCurveFile(FlatCurve(75), 7000, true));
    view->DrawOffsetGammaCurve(15100, 150, true, 0);
    EXPECT_TRUE(gfx::test::InkBox(Drawn()).IsEmpty());
}

// The build loads the chosen curve (the anchor too, when none is chosen for it) and the well's
// target file, and the render draws them.
TEST_F(HorizontalViewTest, TheBuildLoadsTheTargetsAndCurvesTheViewDraws)
{
    Open(SteepLateral(), "lat");
    // The records reach 6199 ft, past the view's top at 6000, and the load from 5000 leaves plenty
    // of samples to draw.
    std::vector<CURVERECORD> curve(6200);
    for (std::size_t i = 0; i < curve.size(); ++i) {
        curve[i].values[curve_value::kDepth] = static_cast<float>(i);
        curve[i].values[curve_value::kGamma] = 60;
    }
    temp_.WriteRecords<CURVERECORD>("wells/offset.dvc", curve);
    const HORZTARGET targets[] = {{.measuredDepth = 6500, .trueVerticalDepth = 6010},
                                  {.measuredDepth = 8000, .trueVerticalDepth = 6030}};
    temp_.WriteRecords<HORZTARGET>("wells/lat.trg", targets);
    HORZSTATE state{};
    state.scaling = 5;
    state.gammaScale = kGammaFullScale150;
    SetFixedText(state.targetGammaFile, WellPath("offset.dvc"));
    WriteStateFile(state, "lat");

    HorzDlg* view = OpenView();

    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->TargetPointsLoaded());
    EXPECT_EQ(view->offsetData.targets.size(), 2u);
    EXPECT_TRUE(view->TargetCurveLoaded());
    EXPECT_TRUE(view->AnchorCurveLoaded());
    EXPECT_EQ(Value(view->offsetData.target.samples.front().depth), 5000.0f) << "1000 ft above the top";
    const gfx::Color gamma = window->colourPens[colour_item::kGamma].color;
    // The first copy stands 150 ft right of the margin at 5 pixels a foot. Its gamma of 60 is 64
    // pixels further on, inside the 100 columns searched below.
    const int32_t copyX = view->leftMargin + 150 * 5;
    const gfx::Bitmap image = WholeView(*view);
    int inked = 0;
    for (int32_t x = copyX; x < copyX + 100; ++x)
        for (int32_t y = view->layout.sectionPlotTop; y < view->layout.sectionPlotBottom; ++y)
            inked += image.Pixel(x, y) == gamma ? 1 : 0;
    EXPECT_GT(inked, 0) << "the first target copy";
}

} // namespace
