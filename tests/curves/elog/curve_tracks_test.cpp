// The e-log curve tracks drawn on a screen page: scales, the wrap of the gamma and the
// porosities, the five-inch and compressed walks, the 150-ft rule, wide patterned pens, the
// gamma's points for the drag and the drag preview.
#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <cmath>

#include "ElogTrackFixture.h"
#include "wellfile/records/XRFRECORD.h"

namespace curve_tracks_test {
namespace {

using namespace elog_track_colours;

constexpr int kGammaSwitch = 1;
constexpr int kDensitySwitch = 2;
constexpr int kRes10Switch = 8;
constexpr int kXrfSwitch = 9;

// x of a gamma on the 0 to 150 API scale (the default scale index 4) of the 250-px rate track.
int32_t GammaX(double api)
{
    return static_cast<int32_t>(std::lround(100 + api * 250 / 150));
}

class CurveTracks : public ElogTrackTest {};

TEST_F(CurveTracks, GammaPastTheScaleGoesOnFromTheLeftEdgeOverTheMaskedOffScaleFill)
{
    // 75 API, and 180 API at 1010 ft alone.
    Load(Records([](int32_t d, auto& v) { v[1] = d == 1010 ? 180.0f : 75.0f; }), {kGammaSwitch});
    ASSERT_EQ(Curves().gammaScaleIndex, 4);
    // The paper carries a grid line at x 110 beneath the curve.
    constexpr gfx::Color kPaper = gfx::Rgb(200, 230, 255);
    constexpr gfx::Color kGrid = gfx::Rgb(0, 0, 255);
    window.windowTopDepth = kTop;
    page = gfx::Bitmap(1000, 900, kPaper);
    {
        gfx::Canvas dc(page);
        dc.FillRect({110, 0, 111, 900}, gfx::Brush::Solid(kGrid));
        EXPECT_EQ(Curves().DrawTracks(dc, window.Request(), 120, kTop, -1, kRow, kY0, 0, 0), 1);
    }
    EXPECT_EQ(ColumnsOf(kGamma, YOf(1004)), (std::vector<int32_t>{GammaX(75)}));
    EXPECT_EQ(GammaX(75), 225);

    // 1009 ft at y 145, 1010 ft at y 150: the curve runs to the track's right edge, comes back
    // in at its left and ends at 400 - 249 = 151.
    EXPECT_TRUE(Shows(kGamma, 340, 145, 350, 148));
    EXPECT_FALSE(Shows(kGamma, 351, 140, 1000, 160));
    EXPECT_TRUE(Shows(kGamma, 101, 146, 104, 149));
    EXPECT_TRUE(Shows(kGamma, 148, 149, 152, 151));
    // The band left of the wrapped line: the fill colour anded with the paper and the grid.
    const auto masked = [](gfx::Color a, gfx::Color b) { return a & b; };
    EXPECT_EQ(page.Pixel(105, 149), masked(kOffScaleFill, kPaper));
    EXPECT_EQ(page.Pixel(110, 149), masked(kOffScaleFill, kGrid));
    // Nothing is shaded above the segment or once the curve is back.
    EXPECT_EQ(page.Pixel(105, 140), kPaper);
    EXPECT_EQ(page.Pixel(105, 160), kPaper);
}

struct DensityCase {
    const char* name;
    float value;
    bool pastEdge;
    int scaleMode;
};

class DensityPorosity : public CurveTracks, public ::testing::WithParamInterface<DensityCase> {};

TEST_P(DensityPorosity, OverTheScaleIsHeldAtTheLeftEdgeOrWrapsFromTheRightOverGrey)
{
    const DensityCase c = GetParam();
    // 0.1 everywhere, and the case's value from 1040 to 1059 ft.
    Load(Records([&](int32_t d, auto& v) { v[2] = d >= 1040 && d < 1060 ? c.value : 0.1f; }),
         {kDensitySwitch});
    Curves().densityPorosityPastEdge = c.pastEdge;
    window.scaleMode = c.scaleMode;
    Draw();
    // 0.1 lies 50 px left of the zero five blocks inside the track's right end.
    EXPECT_EQ(ColumnsOf(kDensity, 110), (std::vector<int32_t>{250}));

    // A row well inside the run of the case's value: 1040 to 1059 ft lie at y 300 to 395 on
    // the five-inch log and at y 140 to 155 on the one-inch log (a point each five feet).
    const int32_t y = c.scaleMode == 3 ? 148 : 350;
    const bool wraps = c.pastEdge || c.scaleMode == 3;
    const int32_t x = wraps ? 350 - (100 - 75) : 100;
    EXPECT_EQ(ColumnsOf(kDensity, y), (std::vector<int32_t>{x})) << c.name;
    EXPECT_FALSE(Shows(kDensity, 0, 100, 100, 700));
    // The band between the wrapped curve and the track's right end is grey.
    EXPECT_EQ(page.Pixel(340, y) == gfx::Rgb(216, 216, 216), wraps) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DensityPorosity,
    ::testing::Values(DensityCase{"HeldAtTheEdge", 0.45f, false, 1},
                      DensityCase{"PastTheEdge", 0.45f, true, 1},
                      // Compressed points are never held: they wrap whatever the flag.
                      DensityCase{"CompressedNotHeld", 0.45f, false, 3}),
    [](const auto& info) { return std::string(info.param.name); });

struct ResistivityCase {
    const char* name;
    float ohms;
    int32_t x;
};

class Resistivity : public CurveTracks, public ::testing::WithParamInterface<ResistivityCase> {};

TEST_P(Resistivity, LiesOnTheLogarithmicScaleOfTheGasTrack)
{
    // The curve has data above the view; in view it reads the case's value.
    const float ohms = GetParam().ohms;
    Load(Records([&](int32_t d, auto& v) { v[8] = d < 200 ? 5.0f : ohms; }), {kRes10Switch});
    Draw();
    EXPECT_EQ(ColumnsOf(kRes10, 300), (std::vector<int32_t>{GetParam().x}));
}

INSTANTIATE_TEST_SUITE_P(Cases, Resistivity,
                         ::testing::Values(ResistivityCase{"None", 0, 900},
                                           ResistivityCase{"ScaleFoot", 0.2f, 900},
                                           ResistivityCase{"Two", 2, 600},
                                           ResistivityCase{"Twenty", 20, 700},
                                           ResistivityCase{"PastTheTop", 5000, 900}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CurveTracks, OddRowHeightStepsTheFiveInchPointsSixAndFiveAndTheCompressedOnesLater)
{
    Load(Records([](int32_t, auto& v) { v[1] = 75; }), {kGammaSwitch});
    LayOut(11);
    const auto steps = [&] {
        Draw();
        const auto& points = window.hits.elogCurvePoints;
        std::vector<int32_t> s;
        for (std::size_t i = 1; i < 6 && i < points.size(); ++i)
            s.push_back(points[i].y - points[i - 1].y);
        return s;
    };
    window.scaleMode = 1;
    EXPECT_EQ(steps(), (std::vector<int32_t>{6, 5, 6, 5, 6}));
    EXPECT_EQ(window.hits.elogCurvePoints[0].y, kY0);
    window.scaleMode = 3;
    EXPECT_EQ(steps(), (std::vector<int32_t>{5, 5, 6, 5, 6}));
}

struct GroupCase {
    const char* name;
    int scaleMode;
    int32_t lastRecord;                  // the file's last record
    std::vector<double> means;           // API of the first points
};

class CompressedGamma : public CurveTracks, public ::testing::WithParamInterface<GroupCase> {};

TEST_P(CompressedGamma, EachPointIsTheMeanOfItsGroupDividedByTheGroupSize)
{
    const GroupCase& c = GetParam();
    // 10 API more each foot from 0 at the view's top.
    std::vector<CURVERECORD> records =
        Records([](int32_t d, auto& v) { v[1] = static_cast<float>(10 * (d - kTop)); });
    records.resize(static_cast<std::size_t>(c.lastRecord) + 1);
    Load(records, {kGammaSwitch});
    window.scaleMode = c.scaleMode;
    Draw();
    std::vector<int32_t> expected;
    for (const double mean : c.means)
        expected.push_back(GammaX(mean));
    std::vector<int32_t> xs;
    for (const gfx::Point& p : window.hits.elogCurvePoints)
        xs.push_back(p.x);
    // A walk that ended inside its first group made that point alone.
    if (c.lastRecord < kTop + 5) {
        EXPECT_EQ(xs.size(), 1u);
    }
    xs.resize(std::min(xs.size(), expected.size()));
    EXPECT_EQ(xs, expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CompressedGamma,
    ::testing::Values(
        // Five feet a point on the one-inch log.
        GroupCase{"OneInch", 3, 2000, {20, 70, 120, 170, 220}},
        // Two and three feet by turns on the two-inch log.
        GroupCase{"TwoInch", 4, 2000, {5, 30, 55, 80, 105}},
        // The file ends at 1003 ft, inside the first group: 60 API over five.
        GroupCase{"EndsInsideAGroup", 3, 1003, {12}}),
    [](const auto& info) { return std::string(info.param.name); });

struct LookAheadCase {
    const char* name;
    int32_t firstGammaBelowTop;
    bool drawn;
};

class GammaLookAhead : public CurveTracks, public ::testing::WithParamInterface<LookAheadCase> {};

TEST_P(GammaLookAhead, AGammaBeginningMoreThan150FtBelowTheViewIsNotDrawn)
{
    const int32_t first = kTop + GetParam().firstGammaBelowTop;
    Load(Records([&](int32_t d, auto& v) {
             v[1] = d >= first ? 75.0f : 0.0f;
             v[2] = 0.1f;
         }),
         {kGammaSwitch, kDensitySwitch});
    // A view of 80 rows, 160 ft.
    window.logRect.bottom = 900;
    window.visibleRows = 80;
    Draw();
    const int32_t below = YOf(first) + 10;
    EXPECT_EQ(page.Pixel(GammaX(75), below) == kGamma, GetParam().drawn);
    EXPECT_EQ(window.hits.elogCurvePoints.empty(), !GetParam().drawn);
    EXPECT_EQ(page.Pixel(250, below), kDensity);
}

INSTANTIATE_TEST_SUITE_P(Cases, GammaLookAhead,
                         ::testing::Values(LookAheadCase{"Within", 149, true},
                                           LookAheadCase{"Beyond", 151, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CurveTracks, TheXrfGammaIsDrawnFromTheXrfRecordsOnly)
{
    Load(Records([](int32_t, auto& v) { v[1] = 75; }), {kXrfSwitch});
    window.screenCustomData = std::make_unique<CUSTOMDATA>(window, window.PageGeometry(), 0);
    Draw();
    EXPECT_FALSE(Shows(kXrfGamma, 0, 0, 1000, 700));

    // XRF records from the well's top, 30 API each.
    std::vector<XRFRECORD> xrf(2500);
    for (std::size_t i = 0; i < xrf.size(); ++i) {
        xrf[i].depth = static_cast<float>(window.startDepth + static_cast<int32_t>(i));
        xrf[i].gammaRay = 30;
    }
    window.xrfPath = folder.File("well.xrf");
    window.xrfStartDepth = window.startDepth;
    window.xrfEndDepth = window.startDepth + 2499;
    folder.WriteRecords<XRFRECORD>("well.xrf", xrf);
    ASSERT_GT(window.screenCustomData->LoadXrf(), 0);
    Draw();
    EXPECT_EQ(ColumnsOf(kXrfGamma, 300), (std::vector<int32_t>{GammaX(30)}));
    // Its points stand in for the gamma's in the drag hit test.
    ASSERT_FALSE(window.hits.elogCurvePoints.empty());
    EXPECT_EQ(window.hits.elogCurvePoints[0].x, GammaX(30));
}

TEST_F(CurveTracks, AWidePatternedPenIsDrawnAsOnePixelCopiesBesideOrUnderEachOther)
{
    // 75 API to 1019 ft, 150 API from 1020 ft: a steep run, then one flat segment.
    SetColour(colour_item::kGamma, kGamma, 3, gfx::PenStyle::Dash);
    Load(Records([](int32_t d, auto& v) { v[1] = d < 1020 ? 75.0f : 150.0f; }), {kGammaSwitch});
    Draw();
    // Steep: three dashed one-pixel lines from x 225 rightwards, broken by the same gaps.
    const auto column = [&](int32_t x) {
        std::vector<bool> inked;
        for (int32_t y = YOf(1000) + 1; y < YOf(1019); ++y)
            inked.push_back(page.Pixel(x, y) == kGamma);
        return inked;
    };
    const std::vector<bool> first = column(225);
    EXPECT_NE(std::count(first.begin(), first.end(), true), 0);
    EXPECT_NE(std::count(first.begin(), first.end(), false), 0);
    EXPECT_EQ(column(226), first);
    EXPECT_EQ(column(227), first);
    for (const int32_t beside : {224, 228}) {
        const std::vector<bool> inked = column(beside);
        EXPECT_EQ(std::count(inked.begin(), inked.end(), true), 0) << beside;
    }
    // Flat (125 px across half a row): three lines one under another.
    int32_t tallest = 0;
    for (int32_t x = 235; x < 340; ++x) {
        int32_t run = 0;
        for (int32_t y = YOf(1019) - 2; y <= YOf(1020) + 4; ++y) {
            run = page.Pixel(x, y) == kGamma ? run + 1 : 0;
            tallest = std::max(tallest, run);
        }
    }
    EXPECT_EQ(tallest, 3);
}

TEST_F(CurveTracks, TheScreenKeepsAGammaPointAFootAndAPressOnTheCurveIsNearIt)
{
    Load(Records([](int32_t d, auto& v) { v[1] = d < 1050 ? 60.0f : 90.0f; }), {kGammaSwitch});
    Draw();
    const auto& points = window.hits.elogCurvePoints;
    ASSERT_EQ(points.size(), 121u);
    for (std::size_t k = 0; k < points.size(); ++k) {
        EXPECT_EQ(points[k].y, kY0 + 5 * static_cast<int32_t>(k)) << k;
        EXPECT_EQ(points[k].x, GammaX(kTop + static_cast<int32_t>(k) < 1050 ? 60 : 90)) << k;
    }
    const int32_t y = YOf(1070) + 2;
    const std::vector<int32_t> inked = ColumnsOf(kGamma, y);
    ASSERT_EQ(inked.size(), 1u);
    // The mouse reads the points a page hands back, as these tracks' page would.
    window.pageHits.elogCurvePoints = points;
    EXPECT_TRUE(window.IsNearElogCurve(inked[0], y));
    EXPECT_FALSE(window.IsNearElogCurve(inked[0] + 20, y));

    // The zoom image's forced drawing leaves the screen's points alone.
    gfx::Bitmap zoom(1000, 900, gfx::kWhite);
    gfx::Canvas dc(zoom);
    Curves().DrawTracks(dc, window.Request(), 40, 1500, 0, kRow, 0, 0, 1);
    EXPECT_EQ(points.size(), 121u);
}

TEST_F(CurveTracks, TheDragPreviewDrawnTwiceLeavesThePageAsItWas)
{
    // A wrap past the right edge at 1030 ft is part of the preview.
    Load(Records([](int32_t d, auto& v) { v[1] = d == 1030 ? 180.0f : 75.0f; }), {kGammaSwitch});
    Draw();
    const gfx::Bitmap painted = page.Clone();
    gfx::Canvas dc(page);
    dc.SetRop2(gfx::Rop2::Xor);
    dc.SetPen(gfx::Pen{gfx::PenStyle::Solid, 1, gfx::Rgb(0, 0, 255)});
    window.curveOption = 6;
    ASSERT_EQ(Curves().DrawDragPreview(dc, 120, kTop, 1), 1);
    EXPECT_NE(page.Pixel(GammaX(75), YOf(1010)), painted.Pixel(GammaX(75), YOf(1010)));
    // Shifted 6 ft: the wrapped record of 1030 ft shows at 1024 ft's place.
    EXPECT_NE(page.Pixel(101, YOf(1024) - 3), painted.Pixel(101, YOf(1024) - 3));
    ASSERT_EQ(Curves().DrawDragPreview(dc, 120, kTop, 1), 1);
    EXPECT_TRUE(page.Image() == painted.Image());
}

TEST_F(CurveTracks, TheDragPreviewAboveTheFileStartsAtItsFirstRecordAndRefusesPastItsEnd)
{
    Load(Records([](int32_t, auto& v) { v[1] = 75; }), {kGammaSwitch});
    page = gfx::Bitmap(1000, 900, gfx::kWhite);
    gfx::Canvas dc(page);
    dc.SetPen(gfx::Pen{gfx::PenStyle::Solid, 1, gfx::Rgb(0, 0, 255)});
    // Top 10 ft shifted 20 ft up: record 0 lies 10 ft below the top, at y 150.
    window.curveOption = -20;
    ASSERT_EQ(Curves().DrawDragPreview(dc, 40, 10, 1), 1);
    EXPECT_EQ(page.Pixel(GammaX(75), 160), gfx::Rgb(0, 0, 255));
    EXPECT_FALSE(Shows(gfx::Rgb(0, 0, 255), 0, 0, 1000, 150));
    // Shifted below the last record there is nothing to preview.
    window.curveOption = 0;
    EXPECT_EQ(Curves().DrawDragPreview(dc, 40, Curves().LastDepth() + 1, 1), 0);
    // A curve without data answers 1 and draws nothing.
    const gfx::Bitmap before = page.Clone();
    EXPECT_EQ(Curves().DrawDragPreview(dc, 40, kTop, 2), 1);
    EXPECT_TRUE(page.Image() == before.Image());
}

TEST_F(CurveTracks, AViewBelowTheCurveDataDrawsTheHeadingsOnlyAndAnswersZero)
{
    Load(Records([](int32_t, auto& v) { v[1] = 75; }), {kGammaSwitch});
    EXPECT_EQ(Draw(Curves().LastDepth() + 1), 0);
    EXPECT_FALSE(Shows(kGamma, 0, 0, 1000, kLogBottom));
    EXPECT_TRUE(Shows(kGamma, 0, kLogBottom, 1000, 900));
    EXPECT_TRUE(window.hits.elogCurvePoints.empty());
}

// The window's rows can end above or below the log rectangle (the custom tracks shown from the
// bar give the log rows of their own): the curve runs to the rows' foot and its heading stands
// under it, as the other tracks end there.
TEST_F(CurveTracks, TheCurveAndItsHeadingEndWithTheWindowsRows)
{
    Load(Records([](int32_t, auto& v) { v[1] = 60; }), {kGammaSwitch});
    for (const int32_t foot : {560, kLogBottom, 780}) {
        SCOPED_TRACE(foot);
        window.visibleBottomY = foot;
        window.visibleRows = (foot - kY0) / kRow;
        Draw();
        EXPECT_EQ(page.Pixel(GammaX(60), foot - 3), kGamma) << "the curve reaches the foot";
        int32_t headingTop = 0;
        for (int32_t y = foot + 1; y < page.Height() && headingTop == 0; ++y)
            headingTop = ColumnsOf(kGamma, y).empty() ? 0 : y;
        ASSERT_GT(headingTop, 0) << "the heading";
        EXPECT_LE(headingTop, foot + 2 * kRow) << "the heading just under the rows";
    }
}

} // namespace
} // namespace curve_tracks_test
