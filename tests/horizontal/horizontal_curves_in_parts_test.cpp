// The rate and WRT gamma curves built a part at a time, as far right as the ranges drawn reach:
// the same points as one whole build whatever the options and however the parts fall, the wrap
// found before any point is laid, and the window paged along showing the whole view's curves.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <span>
#include <vector>

#include "horizontal/HorizontalViewFixture.h"
#include "horizontal/RateTrackFrame.h"
#include "horizontal/layers/HorizontalCurves.h"
#include "platform/ui/VirtualKeys.h"
#include "support/painting/DisplayOptionsChange.h"

// Named apart: the suite's files share one unity build, whose other files have helpers of
// these names.
namespace horizontal_curves_in_parts_test {

using namespace horizontal_curves;

using namespace rate_track_frame;

// Rows from 6000 ft whose rates run over most of the 2.5 min/ft scale without passing it, and
// whose feet-per-hour scale code changes now and then.
std::vector<RECORD> RateRows(int n)
{
    std::vector<RECORD> rows(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k) {
        RECORD& r = rows[static_cast<std::size_t>(k)];
        r.depth = 6000 + 2 * k;
        r.drillRateShallowFoot = static_cast<float>(k % 11) / 5;
        r.drillRateDeepFoot = static_cast<float>((k * 7) % 13) / 6;
        r.rateScaleSelector =
            static_cast<decltype(r.rateScaleSelector)>(k % 40 == 0 ? 1 + (k / 40) % 7 : 0);
    }
    return rows;
}

void ExpectSameRate(const Points& built, const Points& whole)
{
    EXPECT_EQ(built.rate.points, whole.rate.points);
    EXPECT_EQ(built.rateBackup.points, whole.rateBackup.points);
    EXPECT_EQ(built.rate.inOrder, whole.rate.inOrder);
    EXPECT_EQ(built.rateWrapped, whole.rateWrapped);
}

// The partings both curves are built through: one part, parts a column apart, parts out of
// order, a part left of the view, and one far past its end.
const std::vector<std::vector<int32_t>> kPartings = {
    {0}, {49, 50, 51, 55, 60, 61}, {700, 300, 701, 1600}, {-100, 3049, 3050}, {100000}};

// Builds one curve (the list `list` of Points, wrapped `wrapped`) with a fresh Build through
// each parting's parts in turn: after each part, the points are the whole build's first ones
// and reach past every x asked for so far; built out, they are the whole build (expectSame).
template <typename Build>
void ExpectBuiltInPartsAsWhole(std::span<const RECORD> records, const Options& options,
                               int32_t spanFeet, const Points& whole, PointList Points::*list,
                               bool Points::*wrapped,
                               void (*expectSame)(const Points&, const Points&))
{
    for (const std::vector<int32_t>& lastXs : kPartings) {
        SCOPED_TRACE(::testing::Message() << "up to " << lastXs.back());
        Points parts;
        parts.Allocate(spanFeet);
        Build build;
        build.Start(records, RateFrame(), options, parts);
        EXPECT_EQ(parts.*wrapped, whole.*wrapped) << "settled before any point";
        int32_t reached = std::numeric_limits<int32_t>::min();
        for (const int32_t lastX : lastXs) {
            build.BuildThrough(lastX, parts);
            reached = std::max(reached, lastX);
            const std::vector<gfx::Point>& built = (parts.*list).points;
            const std::vector<gfx::Point>& all = (whole.*list).points;
            ASSERT_LE(built.size(), all.size());
            EXPECT_TRUE(std::equal(built.begin(), built.end(), all.begin()));
            if (built.size() < all.size()) {
                ASSERT_FALSE(built.empty());
                EXPECT_GT(built.back().x, reached) << "the point past the range is built";
            }
        }
        build.BuildThrough(std::numeric_limits<int32_t>::max(), parts);
        expectSame(parts, whole);
    }
}

TEST(HorizontalRateCurve, BuiltAPartAtATimeIsTheWholeBuild)
{
    std::vector<RECORD> rows = RateRows(300);
    std::vector<RECORD> wrapping = rows;
    wrapping[170].drillRateDeepFoot = 4; // past the 2.5 scale: the fill takes the whole trace
    struct RateCase {
        const char* name;
        const std::vector<RECORD>* rows;
        Options options;
        int32_t spanFeet;
    };
    const RateCase cases[] = {
        {"minutes per foot", &rows, {.rateFullScale = 2.5f}, 1000},
        {"blocked", &rows, {.blockedRop = true, .rateFullScale = 2.5f}, 1000},
        {"logarithmic", &rows, {.logRop = true, .rateFullScale = 2.5f}, 1000},
        {"feet per hour", &rows, {.rateFullScale = 2.5f, .feetPerHour = true}, 1000},
        {"feet per hour from the bottom, blocked",
         &rows,
         {.blockedRop = true, .rateFullScale = 2.5f, .feetPerHour = true, .rateFromBottom = true},
         1000},
        {"wrapped", &wrapping, {.rateFullScale = 2.5f}, 1000},
        {"the room runs out", &rows, {.rateFullScale = 2.5f}, 50},
        {"the room runs out, blocked", &rows, {.blockedRop = true, .rateFullScale = 2.5f}, 50},
    };
    for (const RateCase& c : cases) {
        Points whole;
        whole.Allocate(c.spanFeet);
        (void)BuildRateCurve(*c.rows, RateFrame(), c.options, whole);
        ASSERT_FALSE(whole.rate.points.empty()) << c.name;
        SCOPED_TRACE(c.name);
        ExpectBuiltInPartsAsWhole<RateBuild>(*c.rows, c.options, c.spanFeet, whole, &Points::rate,
                                             &Points::rateWrapped, ExpectSameRate);
    }
}

// The wrap is found without laying the points, for exactly the records the whole build works
// out: those before the list's room runs out (2 points a record, 4 and an opening one blocked).
TEST(HorizontalRateCurve, WrapsOnlyWhereTheWholeBuildReaches)
{
    struct WrapCase {
        const char* name;
        bool blocked;
        int wrapAt;                       // the record past full scale, -1 for none
        float other;                      // every other record's rates
        bool wrapped;
    };
    // A span of 0 ft leaves 200 points of room: records 0..100 plain, 0..49 blocked.
    const WrapCase cases[] = {
        {"none", false, -1, 1, false},
        {"at the first record", false, 0, 1, true},
        {"at the last record reached", false, 100, 1, true},
        {"past the room", false, 101, 1, false},
        {"blocked, at the last record reached", true, 49, 1, true},
        {"blocked, past the room", true, 50, 1, false},
        {"beside negative rates", false, 60, -3, true},
        {"negative rates alone", false, -1, -3, false},
        {"zero rates alone", false, -1, 0, false},
        {"exactly full scale", false, -1, 2.5f, false},
    };
    // No record, or no room for the staircase's opening point: nothing is worked out, even on a
    // frame whose base line stands above its top.
    for (const bool blocked : {false, true}) {
        Frame upsideDown = RateFrame();
        upsideDown.bottomLine = kRateTop - 10;
        const Options o{.blockedRop = blocked, .rateFullScale = 2.5f};
        Points out;
        out.Allocate(0);
        RateBuild build;
        build.Start({}, upsideDown, o, out);
        EXPECT_FALSE(out.rateWrapped) << blocked;
        out.rate.Reset(0);
        out.rateBackup.Reset(0);
        std::vector<RECORD> one = RateRows(1);
        build.Start(one, upsideDown, o, out);
        EXPECT_EQ(out.rateWrapped, !blocked) << "a record the build reaches wraps";
    }
    for (const WrapCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<RECORD> rows = RateRows(400);
        for (RECORD& r : rows)
            r.drillRateShallowFoot = r.drillRateDeepFoot = c.other;
        if (c.wrapAt >= 0)
            rows[static_cast<std::size_t>(c.wrapAt)].drillRateShallowFoot = 2.6f;
        const Options o{.blockedRop = c.blocked, .rateFullScale = 2.5f};
        Points out;
        out.Allocate(0);
        RateBuild build;
        build.Start(rows, RateFrame(), o, out);
        EXPECT_EQ(out.rateWrapped, c.wrapped);
        Points whole;
        whole.Allocate(0);
        EXPECT_EQ(BuildRateCurve(rows, RateFrame(), o, whole), 200);
        build.BuildThrough(std::numeric_limits<int32_t>::max(), out);
        ExpectSameRate(out, whole);
    }
}

// Rows with WRT gamma values over most of a 200 API scale, none old enough to be blanked.
std::vector<RECORD> WrtRows(int n)
{
    std::vector<RECORD> rows = RateRows(n);
    for (std::size_t k = 0; k < rows.size(); ++k) {
        rows[k].gammaFirst = static_cast<float>((k * 13) % 190);
        rows[k].gammaSecond = static_cast<float>((k * 7) % 170);
    }
    return rows;
}

void ExpectSameWrt(const Points& built, const Points& whole)
{
    EXPECT_EQ(built.wrt.points, whole.wrt.points);
    EXPECT_EQ(built.wrtBackup.points, whole.wrtBackup.points);
    EXPECT_EQ(built.wrtWrapped, whole.wrtWrapped);
}

TEST(HorizontalWrtGamma, BuiltAPartAtATimeIsTheWholeBuild)
{
    std::vector<RECORD> rows = WrtRows(300);
    std::vector<RECORD> wrapping = rows;
    wrapping[200].gammaSecond = 260; // past the 200 API scale
    std::vector<RECORD> negative = rows;
    negative[10].gammaFirst = -40;
    const Options shown{.wrtGammaShown = true, .gammaFullScale = 200, .currentDepth = 6000};
    Options onTrack = shown;
    onTrack.gammaOnWellTrack = true;
    struct WrtCase {
        const char* name;
        const std::vector<RECORD>* rows;
        Options options;
        int32_t spanFeet;
    };
    const WrtCase cases[] = {
        {"shown", &rows, shown, 1000},
        {"wrapped", &wrapping, shown, 1000},
        {"a negative value", &negative, shown, 1000},
        {"the room runs out", &rows, shown, 50},
        {"not shown", &rows, {.gammaFullScale = 200, .currentDepth = 6000}, 1000},
        {"gamma on the well track", &rows, onTrack, 1000},
    };
    for (const WrtCase& c : cases) {
        std::vector<RECORD> records = *c.rows;
        Points whole;
        whole.Allocate(c.spanFeet);
        BuildWrtGamma(records, RateFrame(), c.options, whole);
        SCOPED_TRACE(c.name);
        ExpectBuiltInPartsAsWhole<WrtBuild>(records, c.options, c.spanFeet, whole, &Points::wrt,
                                            &Points::wrtWrapped, ExpectSameWrt);
    }
}

// The WRT wrap is found for exactly the values the whole build works out: those before the
// list's room runs out.
TEST(HorizontalWrtGamma, WrapsOnlyWhereTheWholeBuildReaches)
{
    // A span of 0 ft leaves 300 points of room: values 0..300 are worked out.
    struct WrapCase {
        int wrapAt;                       // the value past full scale, -1 for none
        float other;
        bool wrapped;
    };
    // 200 API stands on the rate top itself; 210 passes it.
    const WrapCase cases[] = {{-1, 100, false}, {0, 100, true},   {300, 100, true},
                              {301, 100, false}, {41, -30, true}, {-1, -30, false},
                              {-1, 200, false}};
    for (const WrapCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "past full scale at " << c.wrapAt << ", others "
                                          << c.other);
        std::vector<RECORD> rows = WrtRows(400);
        for (RECORD& r : rows)
            r.gammaFirst = r.gammaSecond = c.other;
        if (c.wrapAt >= 0) {
            RECORD& r = rows[static_cast<std::size_t>(c.wrapAt / 2)];
            (c.wrapAt % 2 == 0 ? r.gammaFirst : r.gammaSecond) = 210;
        }
        const Options o{.wrtGammaShown = true, .gammaFullScale = 200, .currentDepth = 6000};
        Points out;
        out.Allocate(0);
        WrtBuild build;
        build.Start(rows, RateFrame(), o, out);
        EXPECT_EQ(out.wrtWrapped, c.wrapped);
        Points whole;
        whole.Allocate(0);
        BuildWrtGamma(rows, RateFrame(), o, whole);
        EXPECT_EQ(whole.wrt.Count(), 300);
        build.BuildThrough(std::numeric_limits<int32_t>::max(), out);
        ExpectSameWrt(out, whole);
    }
}

class HorizontalRateRender : public HorizontalViewTest {
protected:
    // Pages the view right `pages` times from where it stands: each time the window shows the
    // whole view's pixels.
    static void ExpectPagesShowTheWholeView(HorzDlg& view, const gfx::Bitmap& whole, int pages)
    {
        for (int page = 0; page < pages; ++page) {
            EXPECT_EQ(DifferingShownPixels(view, whole), 0)
                << "the window from " << view.horizontalOffset;
            view.EvHScroll(ui::SB_PAGERIGHT, 0);
        }
    }
};

// The window opened at the view's start and paged along holds the whole view's rate, drawn from
// a whole build, whatever the rate's pen, its scale and the staircase.
TEST_F(HorizontalRateRender, TheWindowPagedAlongDrawsTheWholeViewsRate)
{
    WellBuilder well = SteepLateral();
    for (int32_t depth = 6000; depth < 8400; depth += 2) {
        RECORD& r = well.At(depth);
        r.drillRateShallowFoot = static_cast<float>((depth / 2) % 11) / 5;
        r.drillRateDeepFoot = static_cast<float>((depth / 6) % 13) / 6;
    }
    Open(well, "rate");
    constexpr gfx::Color kRateColour = gfx::Rgb(0, 0, 200);
    struct Case {
        const char* name;
        gfx::Pen pen;
        bool blocked;
        bool feetPerHour;
    };
    const Case cases[] = {
        {"a solid pen", {gfx::PenStyle::Solid, 1, kRateColour}, false, false},
        {"a solid pen, blocked", {gfx::PenStyle::Solid, 1, kRateColour}, true, false},
        {"feet per hour", {gfx::PenStyle::Solid, 1, kRateColour}, false, true},
        {"a dashed pen", {gfx::PenStyle::Dash, 1, kRateColour}, true, false},
        {"a wide pen", {gfx::PenStyle::Solid, 3, kRateColour}, false, false},
    };
    HorzDlg* view = OpenView();
    ASSERT_NE(view, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window->colourPens[colour_item::kRates] = c.pen;
        ChangeDisplayOptions(*window,
                             [&](paint::DisplayOptions& o) { o.rateFeetPerHour = c.feetPerHour; });
        view->settings.blockedRop = c.blocked ? 1 : 0;
        // Opened at its far end, the window needs every point: the whole view drawn then is the
        // whole build's.
        view->horizontalOffset = view->imageWidth;
        ASSERT_EQ(view->Recompute(false), 1);
        ASSERT_FALSE(view->curvePoints.rateWrapped);
        const gfx::Bitmap whole = WholeView(*view);
        view->horizontalOffset = view->leftMargin;
        ASSERT_EQ(view->Recompute(false), 1);
        ExpectPagesShowTheWholeView(*view, whole, 16);
    }
}

// The window paged along the last feet drilled, whose WRT gamma is not yet blanked, holds the
// whole view's WRT curve, whatever its pen, and its filled trace where it wraps.
TEST_F(HorizontalRateRender, TheWindowPagedAlongDrawsTheWholeViewsWrtGamma)
{
    constexpr int kWrtColourItem = 6;
    constexpr gfx::Color kWrtColour = gfx::Rgb(0, 150, 0);
    struct Case {
        const char* name;
        gfx::Pen pen;
        float wrapping;                   // a value past the 150 API scale, 0 for none
    };
    const Case cases[] = {
        {"a solid pen", {gfx::PenStyle::Solid, 1, kWrtColour}, 0},
        {"a dashed pen", {gfx::PenStyle::Dash, 1, kWrtColour}, 0},
        {"a wrapped trace", {gfx::PenStyle::Solid, 1, kWrtColour}, 240},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WellBuilder well = SteepLateral();
        for (int32_t depth = 8600; depth < 9000; depth += 2) {
            RECORD& r = well.At(depth);
            r.gammaFirst = static_cast<float>((depth / 2) % 130);
            r.gammaSecond = static_cast<float>((depth / 6) % 110);
        }
        if (c.wrapping > 0)
            well.At(8950).gammaFirst = c.wrapping;
        Open(well, "wrt");
        window->colourPens[kWrtColourItem] = c.pen;
        HorzDlg* view = OpenView();
        ASSERT_NE(view, nullptr);
        view->settings.drawWrtGamma = 1;
        view->settings.gammaOnWellTrackOff = 1;
        view->horizontalOffset = view->imageWidth;
        ASSERT_EQ(view->Recompute(false), 1);
        ASSERT_EQ(view->curvePoints.wrtWrapped, c.wrapping > 0);
        const gfx::Bitmap whole = WholeView(*view);
        // From some 500 ft before the curve's last 400 ft, to the view's end.
        view->horizontalOffset = view->MdX(8100);
        ASSERT_EQ(view->Recompute(false), 1);
        ExpectPagesShowTheWholeView(*view, whole, 8);
        window->CmViewHorizontal();
        RunDeferredDeletes();
    }
}

} // namespace horizontal_curves_in_parts_test
