// The horizontal view built and drawn on a real main window: the records padded to the view end,
// the draw-from depth, the track layout, the sections stored back, pixels of the path and grids
// read from the working image, zoom, image files and printed bands.
#include <QCoreApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPoint>
#include <QWidget>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "horizontal/HorizontalViewFixture.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/PixelProbe.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/FileSearch.h"
#include "platform/sys/NoCase.h"
#include "platform/ui/StandardIds.h"
#include "platform/ui/VirtualKeys.h"
#include "print/PRINTOPTIONS.h"
#include "support/PackedValue.h"
#include "support/painting/CustomTrackLayouts.h"
#include "support/readback/ImageIdentify.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/FormatText.h"
#include "support/painting/DisplayOptionsChange.h"

namespace {

constexpr float kLateralIncl = 88;
constexpr gfx::Color kTrackColour = gfx::Rgb(200, 0, 200);

class HorizontalRender : public HorizontalViewTest {
protected:
    // A lateral: five steep stations 500 ft apart going 10 ft deeper each, with their VS.
    static WellBuilder Lateral(int32_t currentDepth = 9000, float firstTvd = 6000)
    {
        WellBuilder well(1000, currentDepth);
        for (int n = 0; n < 5; ++n) {
            const float md = 6000.0f + 500.0f * static_cast<float>(n);
            well.Survey({.md = md, .tvd = firstTvd + 10.0f * static_cast<float>(n),
                         .inclination = kLateralIncl, .azimuth = 90,
                         .verticalSection = md - 5000, .dogLeg = 1});
        }
        return well;
    }

    HorzDlg* OpenLateral(const WellBuilder& well)
    {
        Open(well, "lat");
        // A track colour of its own, which no grid line shares.
        window->colourTable[colour_item::kWellTrack].colour = kTrackColour;
        window->InitColourTable(0);
        return OpenView();
    }

    // Writes the lateral's memos: one boxed on green at each depth, with text, the n-th at the
    // height heights[n % heights.size()], drawn at one inch too when onOneInch.
    void WriteBoxedMemos(const std::vector<int32_t>& depths, const char* text,
                         const std::vector<int32_t>& heights, bool onOneInch) const
    {
        std::vector<HTEXTEX> memos;
        for (const int32_t depth : depths) {
            HTEXTEX& memo = memos.emplace_back();
            memo.depth = depth;
            SetFixedText(memo.text, text);
            memo.positions[1] = heights[(memos.size() - 1) % heights.size()];
            memo.drawRectangle = 1;
            memo.drawOnOneInch = onOneInch ? 1 : 0;
            memo.backgroundColour = gfx::Rgb(0, 200, 0);
        }
        temp_.WriteRecords<HTEXTEX>("wells/lat.hxt", std::span<const HTEXTEX>(memos));
    }

    HORZSTATE LateralState() const { return ReadStateFile("lat"); }
    void WriteLateralState(const HORZSTATE& state) const { WriteStateFile(state, "lat"); }

    // Opens the lateral once for its default state file, closes it, lets `change` alter the
    // file and opens the view again.
    template <typename Change>
    HorzDlg* ReopenWith(Change change)
    {
        if (!OpenLateral(Lateral()))
            return nullptr;
        window->CmViewHorizontal();
        HORZSTATE state = LateralState();
        change(state);
        WriteLateralState(state);
        boxes_.Clear();
        return OpenView();
    }

    gfx::Color TrackColour() const
    {
        return window->colourTable[colour_item::kWellTrack].colour;
    }
};

struct PadCase {
    int32_t currentDepth;
    int32_t endDepth;
    int32_t pads;
};

class ViewEnd : public HorizontalRender, public ::testing::WithParamInterface<PadCase> {};

TEST_P(ViewEnd, PadsTheRecordsToTheNextHundredFeet)
{
    const PadCase c = GetParam();
    HorzDlg* view = OpenLateral(Lateral(c.currentDepth));
    ASSERT_NE(view, nullptr);

    EXPECT_EQ(view->lastMd, c.endDepth);
    const int32_t firstPad = view->loadedRows - c.pads;
    const RECORD& last = view->depthRecords[static_cast<std::size_t>(firstPad - 1)];
    EXPECT_EQ(Value(last.depth), c.currentDepth) << "the pads follow the current depth";
    for (int32_t i = firstPad; i < view->loadedRows; ++i) {
        const RECORD& pad = view->depthRecords[static_cast<std::size_t>(i)];
        ASSERT_EQ(Value(pad.depth), c.currentDepth + 2 * (i - firstPad + 1));
        EXPECT_EQ(Value(pad.drillRateTwoFoot), 0.1f);
        EXPECT_EQ(Value(pad.gasScaleCode), Value(last.gasScaleCode));
        EXPECT_EQ(Value(pad.rateScaleCode), Value(last.rateScaleCode));
    }
}

INSTANTIATE_TEST_SUITE_P(CurrentDepths, ViewEnd,
                         ::testing::Values(PadCase{12400, 12500, 50}, PadCase{12350, 12400, 25}));

TEST_F(HorizontalRender, NeedsFourStationsOverTenDegreesOrOneOfThirty)
{
    WellBuilder gentle(1000, 9000);
    for (float md : {6000.0f, 6500.0f, 7000.0f})
        gentle.Survey({.md = md, .tvd = md - 100, .inclination = 25, .verticalSection = 50});
    Open(gentle, "gentle");
    EXPECT_EQ(OpenView(), nullptr) << "three stations over 10 degrees, none of 30";
    RunDeferredDeletes();

    WellBuilder one(1000, 9000);
    one.Survey({.md = 6000, .tvd = 5900, .inclination = 30, .verticalSection = 50});
    Open(one, "one");
    EXPECT_NE(OpenView(), nullptr) << "one station of 30 degrees";
}

TEST_F(HorizontalRender, AFirstBuildOverTwoThousandFeetOfTvdStoresTheDrawFromItChose)
{
    WellBuilder deep(1000, 9000);
    deep.Survey({.md = 3000, .tvd = 2900, .inclination = 40, .verticalSection = 10});
    for (float md : {6000.0f, 6500.0f, 7000.0f, 7500.0f})
        deep.Survey({.md = md, .tvd = 6000, .inclination = kLateralIncl, .verticalSection = md});
    Open(deep, "deep");
    HORZSTATE fixed{};
    fixed.drawFromFixed = 1;                // the view does not follow the well by itself
    fixed.scaling = 5;
    WriteStateFile(fixed, "deep");

    HorzDlg* view = OpenView();

    ASSERT_NE(view, nullptr);
    const HORZSTATE stored = ReadStateFile("deep");
    EXPECT_EQ(Value(stored.drawFrom), 6000) << "the first station past 6000 - 500 ft";
    EXPECT_EQ(Value(stored.sections[0].startTvd), 6000.0f);
    EXPECT_EQ(view->firstMd, 6000) << "the shallow station is left off";
}

struct LayoutCase {
    const char* name;
    bool lithologyOnWellTrack;
    int32_t sectionPlotBottom;
};

TEST_F(HorizontalRender, TracksStackFromTheGasTrackDownToTheRateTrack)
{
    HorzDlg* view = OpenLateral(Lateral());
    ASSERT_NE(view, nullptr);
    view->imageHeight = 800;
    view->settings.drawShows = 0;
    view->settings.drawTextInOwnTrack = 0;
    view->settings.drawLithPics = 0;
    for (const LayoutCase c : {LayoutCase{"strip", false, 586}, LayoutCase{"on track", true, 638}}) {
        SCOPED_TRACE(c.name);
        view->settings.drawLithologyOnWellTrack = c.lithologyOnWellTrack ? 1 : 0;
        view->LayoutTracks();
        const HorizontalTrackLayout& l = view->layout;
        EXPECT_EQ(Value(l.blockHeight), 8);
        EXPECT_EQ(Value(l.gasBottom), 160);
        EXPECT_EQ(Value(l.sectionPlotTop), 160);
        EXPECT_EQ(Value(l.bottomLine), 798);
        EXPECT_EQ(Value(l.rateTop), 638);
        EXPECT_EQ(Value(l.lithologyStripTop), 586);
        EXPECT_EQ(l.sectionPlotBottom, c.sectionPlotBottom);
    }
}

TEST_F(HorizontalRender, CustomTracksTakeTheTopAndKindsFAndGAreNeverChosen)
{
    HorzDlg* view = OpenLateral(Lateral());
    ASSERT_NE(view, nullptr);
    window->screenCustomData = std::make_unique<CUSTOMDATA>(*window, window->PageGeometry(), 0);
    ChangeDisplayOptions(*window, [&](paint::DisplayOptions& o) { o.customTracksOn = true; });
    auto& tracks = window->screenCustomData->screenTrack;
    const uint16_t kindF = 70;
    const uint16_t kindG = 71;
    tracks[0] = CustomTrack(4, 10, {kindF});
    tracks[1] = CustomTrack(5, 12, {1});
    tracks[2] = CustomTrack(3, 10, {kindG});
    tracks[3] = CustomTrack(2, 15, {2});
    for (int i = 0; i < 4; ++i)
        tracks[static_cast<std::size_t>(i)].onHorz = 1;
    view->imageHeight = 800;
    view->settings.drawCustomTracks = 1;
    view->settings.drawGas = 0;
    view->settings.drawRates = 0;

    view->LayoutTracks();

    const HorizontalTrackLayout& l = view->layout;
    EXPECT_EQ(l.customTracksHeight, 5 * 12 + 2 * 15);
    EXPECT_EQ(l.sectionPlotTop, l.customTracksHeight) << "no gas track above the plot";
    EXPECT_EQ(l.rateTop, l.bottomLine) << "no rate and gamma track";
    EXPECT_EQ(Value(l.blockHeight), 6);
    EXPECT_EQ(Value(tracks[0].Id[0]), 1) << "the chosen tracks move to the front";
    EXPECT_EQ(Value(tracks[1].Id[0]), 2);
    EXPECT_EQ(Value(tracks[2].blks), 0) << "nothing else is chosen";
}

TEST_F(HorizontalRender, SectionsStoreTheirScaleAndEndXAndGridTheirOwnTvdWindows)
{
    // A station at 7252 ft, off the 10-ft depth lines, starts the second section.
    WellBuilder well = Lateral();
    well.Survey({.md = 7252, .tvd = 6025, .inclination = kLateralIncl, .verticalSection = 2252});
    Open(well, "lat");
    HORZSTATE state{};
    state.scaling = 5;
    state.sections[0] = {.startTvd = 5990, .endTvd = 6070, .startMd = 6000, .endMd = 7252};
    state.sections[1] = {.startTvd = 5400, .endTvd = 6000, .startMd = 7252, .endMd = 9000};
    state.sectionCount = 2;
    WriteLateralState(state);
    HorzDlg* view = OpenView();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->multipleSections);
    ASSERT_EQ(view->viewSectionCount, 2);

    const HorizontalTrackLayout& l = view->layout;
    const HORZSTATE stored = LateralState();
    const float plot = static_cast<float>(l.sectionPlotBottom - l.sectionPlotTop);
    for (int s = 0; s < 2; ++s) {
        const HORZSECTION& e = stored.sections[s];
        const float expected =
            std::strtof(FormatText("%.1f", plot / (e.endTvd - e.startTvd)).c_str(), nullptr);
        EXPECT_EQ(Value(e.verticalScale), expected) << s;
    }
    EXPECT_EQ(Value(stored.sections[0].endX), view->leftMargin + (7252 - 6000) * 5);
    EXPECT_EQ(Value(stored.sections[1].endX), view->leftMargin + (9100 - 6000) * 5);

    // The first section's TVD lines are blue at 6000 and 6050, grey at 6010.
    const gfx::Bitmap image = WholeView(*view);
    const int32_t x = view->leftMargin + 200;
    EXPECT_EQ(image.Pixel(x, view->SectionY(0, 6000)), gfx::Rgb(0, 0, 255));
    EXPECT_EQ(image.Pixel(x, view->SectionY(0, 6050)), gfx::Rgb(0, 0, 255));
    EXPECT_EQ(image.Pixel(x, view->SectionY(0, 6010)), gfx::Rgb(192, 192, 192));

    // The path enters the second section at the first one's scale, then drops along a dashed
    // blue line to the new scale at the station that starts it.
    const int32_t x7000 = view->MdX(7252);
    const int32_t oldY = view->SectionY(0, 6025);
    const int32_t newY = view->SectionY(1, 6025);
    ASSERT_GT(newY - oldY, 20);
    int blue = 0;
    int white = 0;
    for (int32_t y = oldY + 5; y < newY - 5; ++y) {
        blue += image.Pixel(x7000, y) == gfx::Rgb(0, 0, 255) ? 1 : 0;
        white += image.Pixel(x7000, y) == gfx::kWhite ? 1 : 0;
    }
    EXPECT_GT(blue, 5);
    EXPECT_GT(white, 2) << "dashed, not solid";
}

// The TVD numbers are written on white: their own grid line passes behind them, on the screen
// and on the printout that copies the image.
TEST_F(HorizontalRender, TheTvdNumbersStandOnWhiteOverTheirGridLines)
{
    Open(Lateral(), "lat");
    HORZSTATE state{};
    state.scaling = 5;
    state.sections[0] = {.startTvd = 5900, .endTvd = 6100, .startMd = 6000, .endMd = 9000};
    state.sectionCount = 1;
    WriteLateralState(state);
    HorzDlg* view = OpenView();
    ASSERT_NE(view, nullptr);

    const gfx::Bitmap image = WholeView(*view);
    const gfx::Color grid[] = {gfx::Rgb(0, 0, 255), gfx::Rgb(192, 192, 192)};
    const auto isGrid = [&](gfx::Color c) { return std::ranges::find(grid, c) != std::end(grid); };
    // Where the numbers start, at the plot's left edge: a line either runs unbroken (no number
    // on it) or not at all (a number on white).
    const int32_t from = view->leftMargin + 3;
    const int32_t to = view->leftMargin + 20;
    int labelled = 0;
    for (int32_t tvd = 5900; tvd <= 6100; tvd += 10) {
        const int32_t y = view->SectionY(0, static_cast<float>(tvd));
        if (y >= view->layout.sectionPlotBottom)
            break;
        int gridPixels = 0;
        for (int32_t x = from; x < to; ++x)
            gridPixels += isGrid(image.Pixel(x, y)) ? 1 : 0;
        EXPECT_TRUE(gridPixels == 0 || gridPixels == to - from) << tvd << ": " << gridPixels;
        labelled += gridPixels == 0 ? 1 : 0;
    }
    EXPECT_GE(labelled, 2);
}

// Stations without vertical section turn the dip off in the view, once told; the dip the logger
// stored stays in the file for the day the stations are complete, whichever way it leans.
TEST_F(HorizontalRender, MissingVerticalSectionIsToldOnceAndTheStoredDipKept)
{
    WellBuilder noVs(1000, 9000);
    for (float md : {6000.0f, 6500.0f, 7000.0f, 7500.0f})
        noVs.Survey({.md = md, .tvd = 6000, .inclination = kLateralIncl});
    Open(noVs, "novs");
    ASSERT_NE(OpenView(kOneInchScaleMode), nullptr);
    window->CmViewHorizontal();
    RunDeferredDeletes();

    for (const float dip : {2.5f, -2.5f}) {
        SCOPED_TRACE(dip);
        HORZSTATE state = ReadStateFile("novs");
        state.regionalDip = dip;
        WriteStateFile(state, "novs");
        for (int opening = 0; opening < 2; ++opening) {
            boxes_.Clear();
            HorzDlg* view = OpenView(kOneInchScaleMode);
            ASSERT_NE(view, nullptr);
            ASSERT_EQ(view->Recompute(false), 1) << "a second build tells no more";

            ASSERT_EQ(boxes_.Boxes().size(), 1u) << "opening " << opening;
            EXPECT_EQ(boxes_.Boxes()[0].caption, " HORIZONTAL DATA ERROR");
            EXPECT_EQ(view->viewSections[0].dip, 0.0f);
            EXPECT_EQ(Value(ReadStateFile("novs").regionalDip), dip);
            EXPECT_EQ(view->viewSections[0].verticalScale,
                      std::strtof(FormatText("%.1f", static_cast<double>(
                                                         view->layout.sectionPlotBottom -
                                                         view->layout.sectionPlotTop) /
                                                         10.0).c_str(),
                                  nullptr))
                << "a window of no TVD height is widened to 10 ft";
            window->CmViewHorizontal();
            RunDeferredDeletes();
            EXPECT_EQ(Value(ReadStateFile("novs").regionalDip), dip) << "after the close";
        }
    }
}

// Stations of the vertical hole above the lateral carry a vertical section of 0, as the survey
// dialog takes them: the view is complete, with the regional dip and the sections it stores.
TEST_F(HorizontalRender, AVerticalStationWithVerticalSectionZeroIsComplete)
{
    for (const float inclination : {0.0f, 0.5f, 2.9f}) {
        SCOPED_TRACE(inclination);
        WellBuilder well = Lateral();
        well.Survey({.md = 5800, .tvd = 5800, .inclination = inclination, .verticalSection = 0});
        Open(well, "lat");
        ASSERT_NE(OpenView(kOneInchScaleMode), nullptr);
        window->CmViewHorizontal();
        RunDeferredDeletes();
        HORZSTATE state = LateralState();
        state.regionalDip = 2.5f;
        state.drawFrom = 5700;
        state.drawFromFixed = 1;
        WriteLateralState(state);
        boxes_.Clear();

        HorzDlg* view = OpenView(kOneInchScaleMode);
        ASSERT_NE(view, nullptr);
        EXPECT_FALSE(view->missingVerticalSection);
        EXPECT_TRUE(boxes_.Boxes().empty());
        EXPECT_EQ(view->viewSections[0].dip, 2.5f);
        window->CmViewHorizontal();
        RunDeferredDeletes();
    }
}

// The vertical section at a measured depth runs along the MD between the stations around it:
// before the first station it is the first one's, past the current depth the current depth's.
TEST_F(HorizontalRender, TheVerticalSectionAtAnMdRunsBetweenTheStationsAroundIt)
{
    WellBuilder well(1000, 9000);
    const std::array<float, 5> sections = {1000, 1400, 2000, 2100, 3000};
    for (std::size_t n = 0; n < sections.size(); ++n)
        well.Survey({.md = 6000.0f + 500.0f * static_cast<float>(n),
                     .tvd = 6000.0f + 10.0f * static_cast<float>(n), .inclination = kLateralIncl,
                     .azimuth = 90, .verticalSection = sections[n], .dogLeg = 1});
    HorzDlg* view = OpenLateral(well);
    ASSERT_NE(view, nullptr);
    struct VsCase {
        float md;
        float vs;
    };
    const VsCase cases[] = {
        {-50, 1000},  {0, 1000},    {5000, 1000}, {6000, 1000},    {6002, 1001.6f},
        {6250, 1200}, {6498, 1398.4f}, {6500, 1400}, {6501, 1401.2f}, {7000, 2000},
        {7250, 2050}, {7500, 2100},  {7998, 2996.4f}, {8000, 3000},  {8500, 3500},
        {9000, 4000}, {9050, 4000},  {30000, 4000},
    };
    for (const VsCase& c : cases)
        EXPECT_NEAR(view->VsAtMd(c.md), c.vs, 0.01f) << "MD " << c.md;
}

TEST_F(HorizontalRender, StationsAreDottedInTheWellTrackColourAndTheTraceFollowsThePath)
{
    HorzDlg* view = OpenLateral(Lateral());
    ASSERT_NE(view, nullptr);
    const gfx::Bitmap image = WholeView(*view);
    const HORZSECTION& section = view->viewSections[0];
    ASSERT_EQ(view->scale, 5);
    const auto plotY = [&](float tvd) {
        return view->layout.sectionPlotTop +
               static_cast<int32_t>((tvd - section.startTvd) * section.verticalScale);
    };
    const auto tracedAt = [&](int32_t x) {
        return view->path.trace.At(static_cast<std::size_t>(x - view->path.points.front().x));
    };
    for (int n = 1; n < 5; ++n) {
        const int32_t md = 6000 + 500 * n;
        const float tvd = 6000.0f + 10.0f * static_cast<float>(n);
        const int32_t x = view->leftMargin + (md - view->firstMd) * 5;
        const int32_t y = plotY(tvd);
        EXPECT_EQ(image.Pixel(x, y), TrackColour()) << md;
        // Halfway from the station before, the trace runs along the drawn line.
        const int32_t midX = x - 500 * 5 / 2;
        const int32_t lineY = plotY(tvd - 5);
        EXPECT_EQ(tracedAt(midX).x, midX);
        EXPECT_LE(std::abs(tracedAt(midX).y - lineY), 1) << md;
        // At the station it takes the top of the dot.
        EXPECT_LE(std::abs(tracedAt(x).y - y), 3) << md;
    }
}

// The window's image holds only its own part of the view: the trace follows the path's own
// strokes along the whole lateral all the same, and is the same wherever the window stands.
TEST_F(HorizontalRender, TheTraceFollowsThePathWhereverTheWindowStands)
{
    HorzDlg* view = OpenLateral(Lateral());
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->scale, 5);
    ASSERT_LT(view->workingImage.Width(), view->imageWidth / 3);
    const std::vector<gfx::Point> points = view->path.points;
    ASSERT_EQ(points.size(), 5u);
    const auto expectAlongThePath = [&](const char* where) {
        const auto tracedAt = [&](int32_t x) {
            return view->path.trace.At(static_cast<std::size_t>(x - points.front().x)).y;
        };
        int astray = 0;
        for (std::size_t n = 1; n < points.size(); ++n) {
            const gfx::Point a = points[n - 1];
            const gfx::Point b = points[n];
            // Clear of the station dots, the trace takes the top of the drawn line.
            for (int32_t x = a.x + 6; x < b.x - 6; ++x) {
                const int32_t lineY = a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
                astray += std::abs(tracedAt(x) - lineY) > 2 ? 1 : 0;
            }
        }
        EXPECT_EQ(astray, 0) << "columns where the trace left the path, the window " << where;
    };
    expectAlongThePath("at the start");
    const auto wholeTrace = [&] {
        std::vector<gfx::Point> whole;
        for (std::size_t column = 0; column < view->path.trace.Size(); ++column)
            whole.push_back(view->path.trace.At(column));
        return whole;
    };
    const std::vector<gfx::Point> opened = wholeTrace();
    view->EvHScroll(ui::SB_THUMBPOSITION, HorzDlg::kScrollRange);
    expectAlongThePath("at the end");
    EXPECT_EQ(wholeTrace(), opened);
}

// Wherever the window stands, its image holds the whole view's pixels there, the margin strip
// too: the rows a range leaves out (lithology on the strip or on the path, depth lines) reach
// none of its columns.
TEST_F(HorizontalRender, TheWindowHoldsTheWholeViewsPixelsWhereverItStands)
{
    WellBuilder well = Lateral();
    for (int32_t depth = 6000; depth < 8400; depth += 2) {
        SetFixedText(well.At(depth).lithology, depth % 40 < 20 ? "100d" : "100s");
        well.Gas(depth, static_cast<float>((depth / 2) % 70));
    }
    HorzDlg* view = OpenLateral(well);
    ASSERT_NE(view, nullptr);
    // Five inches paints a lithology row every record, one inch a coarse row every ten feet.
    struct Case {
        const char* name;
        int scaleMode;
        uint8_t onPath;
    };
    const Case cases[] = {{"lithology strip at five inches", 0, 0},
                          {"lithology on the path at five inches", 0, 1},
                          {"lithology strip at one inch", kOneInchScaleMode, 0},
                          {"lithology on the path at one inch", kOneInchScaleMode, 1}};
    int openedMode = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.scaleMode != openedMode) {
            window->CmViewHorizontal();
            view = OpenView(c.scaleMode);
            openedMode = c.scaleMode;
            ASSERT_NE(view, nullptr);
        }
        view->settings.drawLithologyOnWellTrack = c.onPath;
        ASSERT_EQ(view->Recompute(false), 1);
        const gfx::Bitmap whole = WholeView(*view);
        // Pixels of columns from..to of part, which holds the view from x left on, that differ
        // from the whole view's.
        const auto differing = [&](const gfx::Bitmap& part, int32_t left, int32_t from,
                                   int32_t to) {
            int count = 0;
            for (int32_t y = 0; y < part.Height(); ++y)
                for (int32_t x = from; x < to; ++x)
                    count += part.Pixel(x, y) != whole.Pixel(left + x, y) ? 1 : 0;
            return count;
        };
        EXPECT_EQ(differing(view->marginImage, 0, 0, view->leftMargin), 0) << "the margin strip";
        for (const int thumb : {view->leftMargin + 1, HorzDlg::kScrollRange / 3,
                                HorzDlg::kScrollRange * 2 / 3, HorzDlg::kScrollRange}) {
            view->EvHScroll(ui::SB_THUMBPOSITION, thumb);
            ASSERT_LE(view->imageLeft, view->horizontalOffset);
            EXPECT_EQ(DifferingShownPixels(*view, whole), 0)
                << "the window from " << view->horizontalOffset;
        }
    }
}

// The gas curves are built only as far right as the ranges drawn so far reach: the window paged
// along from the start holds the gas of the whole view drawn from a whole build, whatever the
// pens, the fills behind the total gas and the wrapped rate and their outlines too.
TEST_F(HorizontalRender, TheWindowPagedAlongDrawsTheWholeViewsGas)
{
    WellBuilder well = Lateral();
    for (int32_t depth = 6000; depth < 8400; depth += 2) {
        well.Gas(depth, static_cast<float>((depth / 2) % 70));
        well.At(depth).c1 = static_cast<float>((depth / 4) % 40);
        // Rates past full scale now and then, whose wrapped trace is filled.
        RECORD& r = well.At(depth);
        r.drillRateShallowFoot = r.drillRateDeepFoot = depth % 100 < 30 ? 40.0f : 1.0f;
    }
    constexpr gfx::Color kTotalColour = gfx::Rgb(200, 0, 0);
    constexpr gfx::Color kC1Colour = gfx::Rgb(0, 160, 0);
    const gfx::Pen solidTotal{gfx::PenStyle::Solid, 1, kTotalColour};
    const gfx::Pen solidC1{gfx::PenStyle::Solid, 1, kC1Colour};
    struct Case {
        const char* name;
        gfx::Pen totalPen; // the rate's too
        gfx::Pen c1Pen;
        bool fillBehindGas;
    };
    const Case cases[] = {
        {"solid pens", solidTotal, solidC1, false},
        {"a dashed C1 pen", solidTotal, {gfx::PenStyle::Dash, 1, kC1Colour}, false},
        {"a wide C1 pen", solidTotal, {gfx::PenStyle::Solid, 3, kC1Colour}, false},
        {"dashed total gas and rate pens", {gfx::PenStyle::Dash, 1, kTotalColour}, solidC1,
         false},
        {"the fill behind the gas", solidTotal, solidC1, true},
        {"the fill under a dashed total pen", {gfx::PenStyle::Dash, 1, kTotalColour}, solidC1,
         true},
        {"the fill under a dotted total pen", {gfx::PenStyle::Dot, 1, kTotalColour}, solidC1,
         true},
        {"the fill under a wide total pen", {gfx::PenStyle::Solid, 3, kTotalColour}, solidC1,
         true},
    };
    HorzDlg* view = OpenLateral(well);
    ASSERT_NE(view, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window->colourPens[colour_item::kTotalGas] = c.totalPen;
        window->colourPens[colour_item::kRates] = c.totalPen;
        window->colourPens[colour_item::kTotalGas + 1] = c.c1Pen;
        view->settings.numberOfGases = 1;
        view->settings.fillBehindGas = c.fillBehindGas ? 1 : 0;
        // Opened at its far end, the window needs every point: the whole view drawn then is the
        // whole build's.
        view->horizontalOffset = view->imageWidth;
        ASSERT_EQ(view->Recompute(false), 1);
        ASSERT_TRUE(view->curvePoints.rateWrapped);
        const gfx::Bitmap whole = WholeView(*view);
        view->horizontalOffset = view->leftMargin;
        ASSERT_EQ(view->Recompute(false), 1);
        for (int page = 0; page < 4; ++page) {
            EXPECT_EQ(DifferingShownPixels(*view, whole), 0)
                << "the window from " << view->horizontalOffset;
            view->EvHScroll(ui::SB_PAGERIGHT, 0);
        }
    }
}

// A short scroll keeps the columns the window already holds and draws only the strip it exposes
// into the working image's room, moving the columns held when the window leaves the image, its
// memos drawn again over the clean copy's new columns: line and page steps and short thumb drags
// either way leave the window holding the whole view's pixels, at every scale.
TEST_F(HorizontalRender, AShortScrollDrawsOnlyTheExposedStripAndKeepsTheWholeViewsPixels)
{
    WellBuilder well = Lateral();
    well.Survey({.md = 8200, .tvd = 6045, .inclination = -999.25f, .verticalSection = 3200});
    for (int32_t depth = 6000; depth < 8400; depth += 2) {
        SetFixedText(well.At(depth).lithology, depth % 40 < 20 ? "100d" : "100s");
        well.Gas(depth, static_cast<float>((depth / 2) % 70));
        RECORD& r = well.At(depth);
        r.gasScaleCode = static_cast<uint16_t>(depth < 7100 ? 2 : 3);
        // Shows and slides that come and go, so that each record's mark starts from the one
        // before it.
        r.fluorPercent = static_cast<uint16_t>((depth / 2) % 9 < 4 ? 10 * ((depth / 2) % 9) : 0);
        r.fluorQuality = depth % 60 < 20 ? 'g' : (depth % 60 < 40 ? 'f' : 0);
        r.fluorColour = 0x0000C0E0;
        r.porosityCode = depth % 50 < 10 ? 't' : (depth % 50 < 30 ? 'p' : 0);
        r.cutCode = depth % 70 < 14 ? 't' : (depth % 70 < 40 ? 'g' : 0);
        r.cutColour = 0x00808000;
        r.slideFlag = depth % 90 < 40 ? 1 : 0;
    }
    Open(well, "lat");
    window->colourTable[colour_item::kWellTrack].colour = kTrackColour;
    window->InitColourTable(0);
    WriteBoxedMemos({6300, 6650, 7050, 7420}, "sand, trace of oil", {300}, false);

    struct Case {
        const char* name;
        int scaleMode;
        uint8_t onPath;
    };
    const Case cases[] = {{"five inches", 0, 0},
                          {"five inches, lithology on the path", 0, 1},
                          {"two inches", 4, 0},
                          {"one inch", kOneInchScaleMode, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HorzDlg* view = OpenViewAfresh(c.scaleMode);
        ASSERT_NE(view, nullptr);
        view->settings.useVerticalGasScales = 1;
        view->settings.drawLithologyOnWellTrack = c.onPath;
        ASSERT_EQ(view->Recompute(false), 1);
        const gfx::Bitmap whole = WholeView(*view);
        gfx::Bitmap layers;
        ASSERT_TRUE(view->DrawLayersRange(layers, 0, view->imageWidth));
        // From a quarter of the way along, steps right and left and short drags of the thumb.
        view->EvHScroll(ui::SB_THUMBPOSITION, HorzDlg::kScrollRange / 4);
        const int thumb = HorzDlg::kScrollRange / 4;
        // Far enough either way that the window leaves the working image's room.
        const std::pair<uint32_t, int> steps[] = {
            {ui::SB_LINERIGHT, 0},          {ui::SB_LINERIGHT, 0},   {ui::SB_PAGERIGHT, 0},
            {ui::SB_PAGERIGHT, 0},          {ui::SB_PAGERIGHT, 0},   {ui::SB_PAGERIGHT, 0},
            {ui::SB_LINELEFT, 0},           {ui::SB_PAGELEFT, 0},    {ui::SB_PAGELEFT, 0},
            {ui::SB_PAGELEFT, 0},           {ui::SB_PAGELEFT, 0},    {ui::SB_PAGELEFT, 0},
            {ui::SB_PAGELEFT, 0},           {ui::SB_PAGELEFT, 0},
            {ui::SB_THUMBTRACK, thumb + 9}, {ui::SB_THUMBTRACK, thumb + 4},
            {ui::SB_THUMBTRACK, thumb - 3}};
        int moved = 0;
        int cleanCopies = 0;
        for (const auto& [code, position] : steps) {
            const int32_t width = view->workingImage.Width();
            view->stripImage = gfx::Bitmap();
            view->EvHScroll(code, position);
            SCOPED_TRACE(::testing::Message() << "the window from " << view->horizontalOffset);
            // A step that exposed columns the image did not hold drew only those.
            if (!view->stripImage.IsNull()) {
                ++moved;
                EXPECT_EQ(view->workingImage.Width(), width) << "the image was not drawn afresh";
                EXPECT_LT(view->stripImage.Width(), view->workingImage.Width());
            }
            EXPECT_EQ(DifferingShownPixels(*view, whole), 0) << "the window with its memos";
            if (!view->cleanCopyOwed) {
                ++cleanCopies;
                EXPECT_EQ(DifferingShownPixels(*view, layers, true), 0) << "the clean copy";
            }
        }
        EXPECT_GT(cleanCopies, 0);
        EXPECT_GE(moved, c.scaleMode == kOneInchScaleMode ? 1 : 5);
    }
}

// The window's part is as wide at the view's two ends as between them: a page step from the
// start, or back from the end, keeps the columns held and draws only the strip it exposes, if
// any, and the window holds the whole view's pixels after each step.
TEST_F(HorizontalRender, APageStepFromEitherEndOfTheViewMovesTheColumnsHeld)
{
    HorzDlg* view = OpenLateral(Lateral());
    ASSERT_NE(view, nullptr);
    const gfx::Bitmap whole = WholeView(*view);
    const std::pair<uint32_t, int> steps[] = {{ui::SB_PAGERIGHT, 0},
                                              {ui::SB_PAGELEFT, 0},
                                              {ui::SB_THUMBPOSITION, HorzDlg::kScrollRange},
                                              {ui::SB_PAGELEFT, 0},
                                              {ui::SB_PAGERIGHT, 0}};
    for (const auto& [code, position] : steps) {
        const int32_t width = view->workingImage.Width();
        const int32_t left = view->imageLeft;
        const int32_t before = view->horizontalOffset;
        view->stripImage = gfx::Bitmap();
        view->EvHScroll(code, position);
        SCOPED_TRACE(::testing::Message() << "from " << before << " to " << view->horizontalOffset);
        ASSERT_NE(view->horizontalOffset, before);
        const int32_t shown = view->horizontalOffset - view->imageLeft;
        ASSERT_GE(shown, 0);
        ASSERT_LE(shown + view->client.right, view->workingImage.Width());
        if (code != ui::SB_THUMBPOSITION) {
            EXPECT_EQ(view->workingImage.Width(), width) << "the window's part keeps its width";
            EXPECT_TRUE(!view->stripImage.IsNull() || view->imageLeft == left)
                << "only the exposed strip was drawn, or nothing";
        }
        EXPECT_EQ(DifferingShownPixels(*view, whole), 0);
    }
}

// The working image has room beside the window's columns: page steps draw what they expose into
// it, a page ahead at a time, and the image slides along its buffer only every few pages, when
// the window leaves it; no column it holds moves in memory when it does.
TEST_F(HorizontalRender, PageStepsDrawAheadAndSlideTheImageOnlyWhenTheWindowLeavesIt)
{
    HorzDlg* view = OpenLateral(Lateral());
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->horizontalOffset, view->leftMargin);
    const gfx::Bitmap whole = WholeView(*view);
    // Where view column x of row y is held in memory.
    const auto heldAt = [&](int32_t x, int32_t y) {
        return view->workingImage.Image().constScanLine(y) + 4 * (x - view->imageLeft);
    };
    constexpr int kPages = 12;
    int slides = 0;
    int runs = 0;
    for (int page = 0; page < kPages; ++page) {
        const ViewColumns before{view->imageLeft, view->workingImage.Width()};
        const int32_t kept[] = {before.End() - 600, before.End() - 1};
        const int32_t lastRow = view->workingImage.Height() - 1;
        const uchar* const places[] = {heldAt(kept[0], 0), heldAt(kept[1], lastRow)};
        view->stripImage = gfx::Bitmap();
        view->EvHScroll(ui::SB_PAGERIGHT, 0);
        SCOPED_TRACE(::testing::Message() << "the window from " << view->horizontalOffset);
        runs += view->stripImage.IsNull() ? 0 : 1;
        if (view->imageLeft != before.first) {
            ++slides;
            ASSERT_EQ(view->workingImage.Width(), before.width);
            ASSERT_LE(view->imageLeft, kept[0]);
            EXPECT_EQ(heldAt(kept[0], 0), places[0]) << "the columns held stay where they are";
            EXPECT_EQ(heldAt(kept[1], lastRow), places[1]);
        }
        const int32_t shown = view->horizontalOffset - view->imageLeft;
        ASSERT_GE(shown, 0);
        ASSERT_LE(shown + view->client.right, view->workingImage.Width());
        EXPECT_EQ(DifferingShownPixels(*view, whole), 0);
    }
    EXPECT_GT(slides, 0);
    EXPECT_LE(slides, kPages / 3);
    EXPECT_GE(runs, kPages / 3);
    EXPECT_LE(runs, kPages / 2 + 1) << "two pages or more a run";
}

// A slide of the working image brings in at its one end the columns its rows held at the
// other: stepping right across several slides and back left again over memos and description
// boxes close enough that some straddle where the columns held meet those that came in, the
// window shows the whole view drawn at once, memos, boxes and margin strip and all, and the clean
// copy the layers, at every scale.
TEST_F(HorizontalRender, SlidesEitherWayOverMemosAndDescriptionsShowTheWholeViewsPixels)
{
    WellBuilder well = Lateral();
    for (int32_t depth = 6000; depth < 8400; depth += 2)
        well.Gas(depth, static_cast<float>((depth / 2) % 70));
    // A boxed description every 30 ft, each wider than that at five inches.
    for (int32_t depth = 6020; depth < 8000; depth += 30) {
        SetFixedText(well.At(depth).description, "~Sandstone, grey, fine");
        SetFixedText(well.At(depth + 2).description, "trace of oil, good cut");
    }
    Open(well, "lat");
    window->colourTable[colour_item::kWellTrack].colour = kTrackColour;
    window->InitColourTable(0);
    // The first opening completes the view's file with its defaults; the boxes are then asked for.
    ASSERT_NE(OpenView(), nullptr);
    window->CmViewHorizontal();
    HORZSTATE state = ReadStateFile("lat");
    state.drawDescriptions = 1;
    WriteStateFile(state, "lat");
    // A memo every 30 ft, each wider than that at five inches, at two heights in turn.
    std::vector<int32_t> memoDepths;
    for (int32_t depth = 6010; depth < 8000; depth += 30)
        memoDepths.push_back(depth);
    WriteBoxedMemos(memoDepths, "sand, trace of oil, good cut", {330, 280}, true);
    struct Case {
        const char* name;
        int scaleMode;
        int leastSlides;
        int leastStraddled;
    };
    // At one inch the image holds the whole view: nothing slides, and memos are drawn over all.
    const Case cases[] = {{"five inches", 0, 6, 3}, {"two inches", 4, 2, 1},
                          {"one inch", kOneInchScaleMode, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HorzDlg* view = OpenViewAfresh(c.scaleMode);
        ASSERT_NE(view, nullptr);
        const gfx::Bitmap whole = WholeView(*view);
        gfx::Bitmap layers;
        ASSERT_TRUE(view->DrawLayersRange(layers, 0, view->imageWidth));
        const auto differingShown = [&] {
            return DifferingFromWholeView(*view, view->ShownWindow(), whole);
        };
        // The column where the columns held meet those a slide brought in stands in the
        // window, inside a memo's frame.
        const auto memoStraddles = [&](int32_t join) {
            if (join <= view->horizontalOffset ||
                join >= view->horizontalOffset + view->client.right - view->leftMargin)
                return false;
            return std::any_of(view->memos.begin(), view->memos.end(), [&](const HTEXTEX& memo) {
                return memo.positions[0] < join && join < memo.positions[2];
            });
        };
        std::vector<uint32_t> steps(14, ui::SB_PAGERIGHT);
        steps.insert(steps.end(), 3, ui::SB_LINERIGHT);
        steps.insert(steps.end(), 16, ui::SB_PAGELEFT);
        steps.insert(steps.end(), 3, ui::SB_LINELEFT);
        int slides = 0;
        int straddled = 0;
        std::optional<int32_t> join;
        for (const uint32_t code : steps) {
            const ViewColumns before{view->imageLeft, view->workingImage.Width()};
            view->EvHScroll(code, 0);
            SCOPED_TRACE(::testing::Message() << "the window from " << view->horizontalOffset);
            if (view->imageLeft != before.first) {
                ++slides;
                join = view->imageLeft > before.first ? before.End() : before.first;
            }
            straddled += join && memoStraddles(*join) ? 1 : 0;
            EXPECT_EQ(differingShown(), 0);
            ASSERT_FALSE(view->cleanCopyOwed);
            EXPECT_EQ(DifferingShownPixels(*view, layers, true), 0) << "the clean copy";
        }
        EXPECT_GE(slides, c.leastSlides) << "slides either way";
        EXPECT_GE(straddled, c.leastStraddled);
    }
}

// Nothing is copied onto the window surface to show the view: the surface is made only when a
// drag draws on the window, and what the window shows is the same either way.
TEST_F(HorizontalRender, TheWindowSurfaceIsMadeOnlyWhenADragDrawsOnTheWindow)
{
    HorzDlg* view = OpenLateral(Lateral());
    ASSERT_NE(view, nullptr);
    QPaintEvent paint(view->Window()->rect());
    QCoreApplication::sendEvent(view->Window(), &paint);
    view->EvHScroll(ui::SB_PAGERIGHT, 0);
    view->EvHScroll(ui::SB_LINELEFT, 0);
    QCoreApplication::sendEvent(view->Window(), &paint);
    EXPECT_TRUE(view->windowSurface.IsNull()) << "the scrolls and the paints copied nothing";

    const gfx::Rect marker = view->path.endMarker;
    view->horizontalOffset = marker.left + 5 - 300;
    ASSERT_EQ(view->BlitView(view->leftMargin), 1);
    const QImage before = view->ShownWindow().Image();
    const gfx::Point anchor{view->leftMargin + 300, marker.top + 5};
    view->EvLButtonDown(0, anchor);
    ASSERT_TRUE(view->dipLine);
    view->EvMouseMove(ui::MK_LBUTTON, {anchor.x + 200, anchor.y + 40});
    EXPECT_FALSE(view->windowSurface.IsNull()) << "the dip line is drawn on the surface";
    EXPECT_FALSE(view->ShownWindow().Image() == before) << "the dip line shows";
    view->EvLButtonUp(0, {anchor.x + 200, anchor.y + 40});
    EXPECT_FALSE(view->ShownWindow().Image() == before) << "the dip line stays after the drag";
    // The next scroll shows the image over it again.
    view->EvHScroll(ui::SB_LINERIGHT, 0);
    view->EvHScroll(ui::SB_LINELEFT, 0);
    const int32_t right = view->client.right - view->client.left;
    const QImage after = view->ShownWindow().Image();
    EXPECT_TRUE(after.copy(view->leftMargin, 0, right - view->leftMargin, after.height()) ==
                before.copy(view->leftMargin, 0, right - view->leftMargin, before.height()))
        << "the dip line is gone right of the margin strip";
}

TEST_F(HorizontalRender, AStationProjectedToTheBitIsLabelledPtb)
{
    WellBuilder well = Lateral();
    well.Survey({.md = 8200, .tvd = 6045, .inclination = -999.25f, .verticalSection = 3200});
    HorzDlg* view = OpenLateral(well);
    ASSERT_NE(view, nullptr);
    const gfx::Point last = view->path.points.back();
    ASSERT_EQ(last.x, view->MdX(8200));
    gfx::Bitmap label(60, 20);
    gfx::Canvas copy(label);
    const gfx::Bitmap image = WholeView(*view);
    ASSERT_TRUE(copy.BitBlt(0, 0, 60, 20, image, last.x + 10 - 30, last.y - 20,
                            gfx::BlitOp::SrcCopy));
    EXPECT_GT(gfx::test::CountPixels(label, gfx::kBlack), 10) << "\"P T B\" in black";
}

TEST_F(HorizontalRender, DepthLinesAreBlueEveryFiftyFeetAndGreyBetweenAtFiveInches)
{
    HorzDlg* view = OpenLateral(Lateral());
    ASSERT_NE(view, nullptr);
    const int32_t y = view->layout.rateTop + 3;
    const gfx::Bitmap image = WholeView(*view);
    for (int32_t depth = 6100; depth < 6200; depth += 10) {
        const gfx::Color expected =
            depth % 50 == 0 ? gfx::Rgb(0, 0, 255) : gfx::Rgb(192, 192, 192);
        EXPECT_EQ(image.Pixel(view->MdX(static_cast<float>(depth)), y), expected)
            << depth;
    }
}

TEST_F(HorizontalRender, TheFeetPerHourFullScaleStandsWhereTheRatesDeflectTo)
{
    HorzDlg* view = OpenLateral(Lateral());
    ASSERT_NE(view, nullptr);
    constexpr gfx::Color kRateInk = gfx::Rgb(0, 160, 60);
    window->colourTable[colour_item::kRates].colour = kRateInk;
    ChangeDisplayOptions(*window, [&](paint::DisplayOptions& o) { o.rateFeetPerHour = true; });
    view->settings.logarithmicRop = 0;
    const RECORD& row = view->depthRecords[static_cast<std::size_t>(view->firstRow)];
    for (const bool fromBottom : {false, true}) {
        window->rateFromBottom = fromBottom;
        view->CloseImageDc();
        view->workingImage.Fill(gfx::kWhite);
        view->DrawScaleLabels(row, row, 1000);
        view->CloseImageDc();
        const gfx::Rect label = gfx::test::ColourBox(view->workingImage, kRateInk);
        ASSERT_FALSE(label.IsEmpty()) << fromBottom;
        const int32_t y = fromBottom ? view->layout.rateTop : view->layout.bottomLine - 20;
        EXPECT_GE(label.top, y) << fromBottom;
        EXPECT_LT(label.bottom, y + 20) << fromBottom;
    }
}

TEST_F(HorizontalRender, ZoomInStopsTwentyFeetAboveTheBottomAndBeeps)
{
    HorzDlg* view = ReopenWith([](HORZSTATE& s) {
        s.drawFrom = 6030;
        s.drawFromFixed = 1;
    });
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->tvdBottom, 6050);

    view->CmZoomIn();

    EXPECT_EQ(Value(LateralState().drawFrom), 6030);
    EXPECT_EQ(boxes_.Beeps(), 1);
    EXPECT_FALSE(view->IsEnabled(HorzDlg::kZoomIn));
    EXPECT_TRUE(view->IsEnabled(HorzDlg::kZoomOut));
}

// ZOOM IN never stores a draw-from depth that leaves the view nothing to draw: the view is drawn
// and opens again after its close.
struct ZoomBottomCase {
    const char* well;
    std::array<float, 5> tvds;            // stations 500 ft of MD apart
    float lastInclination;
    int32_t drawFrom;
    int32_t storedAfter;
};

class ZoomInAtTheBottom : public HorizontalRender,
                          public ::testing::WithParamInterface<ZoomBottomCase> {};

TEST_P(ZoomInAtTheBottom, KeepsADrawFromWithAViewBelowIt)
{
    const ZoomBottomCase c = GetParam();
    WellBuilder well(1000, 9000);
    for (std::size_t n = 0; n < c.tvds.size(); ++n) {
        const float md = 6000.0f + 500.0f * static_cast<float>(n);
        well.Survey({.md = md, .tvd = c.tvds[n],
                     .inclination = n + 1 == c.tvds.size() ? c.lastInclination : kLateralIncl,
                     .azimuth = 90, .verticalSection = md - 5000, .dogLeg = 1});
    }
    Open(well, "lat");
    ASSERT_NE(OpenView(), nullptr);
    window->CmViewHorizontal();
    HORZSTATE state = LateralState();
    state.drawFrom = c.drawFrom;
    state.drawFromFixed = 1;
    WriteLateralState(state);
    HorzDlg* view = OpenView();
    ASSERT_NE(view, nullptr);

    view->CmZoomIn();

    EXPECT_EQ(Value(LateralState().drawFrom), c.storedAfter) << c.well;
    EXPECT_EQ(view->drawFromDepth, c.storedAfter) << c.well;
    window->CmViewHorizontal();
    RunDeferredDeletes();
    boxes_.Clear();
    EXPECT_NE(OpenView(), nullptr) << c.well << ": the view opens again";
    EXPECT_TRUE(boxes_.Boxes().empty()) << c.well;
}

INSTANTIATE_TEST_SUITE_P(
    Laterals, ZoomInAtTheBottom,
    ::testing::Values(
        // The toe climbs back: the plot reaches 100 ft below the deepest station.
        ZoomBottomCase{"toe up", {6000, 6200, 6400, 6300, 6200}, kLateralIncl, 6400, 6400},
        // Below 6380 ft only a gentle station is left, too little for a view.
        ZoomBottomCase{"gentle end", {6000, 6100, 6200, 6300, 6400}, 5, 6300, 6300}));

TEST_F(HorizontalRender, AStoredDrawFromPastEveryStationOpensFromTheAutomaticDepth)
{
    HorzDlg* view = ReopenWith([](HORZSTATE& s) {
        s.drawFrom = 6060;
        s.drawFromFixed = 1;
    });
    ASSERT_NE(view, nullptr) << "the view opens";
    EXPECT_TRUE(boxes_.Boxes().empty());
    EXPECT_EQ(view->drawFromDepth, 6000) << "the first station past 5540";
    EXPECT_EQ(Value(LateralState().drawFrom), 6000);
}

TEST_F(HorizontalRender, ZoomOutToZeroFixesTheDrawFromAndTheNextBuildChoosesIt)
{
    HorzDlg* view = ReopenWith([](HORZSTATE& s) {
        s.drawFrom = 60;
        s.drawFromFixed = 1;
    });
    ASSERT_NE(view, nullptr);

    view->CmZoomOut();

    EXPECT_EQ(boxes_.Beeps(), 1);
    EXPECT_FALSE(view->IsEnabled(HorzDlg::kZoomOut));
    const HORZSTATE stored = LateralState();
    EXPECT_EQ(Value(stored.drawFromFixed), 1);
    EXPECT_EQ(Value(stored.drawFrom), 6000) << "the rebuild chose the first station past 5540";
    EXPECT_EQ(view->drawFromDepth, 6000);
}

struct ImageCase {
    int32_t order;
    const char* extension;
    const char* format;
    bool standing; // the order stays for the next render
};

class ImageFile : public HorizontalRender, public ::testing::WithParamInterface<ImageCase> {};

TEST_P(ImageFile, IsSavedIntoTheWellsBitmapsFolderAndOnlyABitmapOrderStands)
{
    const ImageCase c = GetParam();
    boxes_.Answer(ui::IDCANCEL);
    HorzDlg* view = ReopenWith([&](HORZSTATE& s) {
        s.saveAsImageFile = c.order;
        s.scaling = 1;                    // a file the checker's size limits take whole
    });
    ASSERT_NE(view, nullptr);

    // The program folder's own "bitmaps" takes the images: names match without regard to case.
    const std::string file =
        window->dataFolder + FormatText("bitmaps/lat/lat@%d-%d-1in-hor%s", view->firstMd,
                                        view->lastMd, c.extension);
    EXPECT_TRUE(sys::EqualsNoCase(view->ViewImageFilePath(c.order), file));
    EXPECT_EQ(IdentifyImage(file, "%m"), c.format);
    const int32_t standing = c.standing ? c.order : 0;
    EXPECT_EQ(Value(LateralState().saveAsImageFile), standing);
    EXPECT_EQ(Value(view->settings.saveAsImageFile), standing);
    EXPECT_TRUE(view->headerShown) << "an image file carries the header";

    // The next render writes a standing order's file again, and no other.
    ASSERT_TRUE(sys::DeleteFile(file)) << file;
    ASSERT_EQ(view->Recompute(false), 1);
    EXPECT_EQ(sys::Exists(file), c.standing);
}

INSTANTIATE_TEST_SUITE_P(Orders, ImageFile,
                         ::testing::Values(ImageCase{2, ".jpg", "JPEG", false},
                                           ImageCase{3, ".tif", "TIFF", false},
                                           ImageCase{4, ".png", "PNG", false},
                                           ImageCase{1, ".bmp", "BMP3", true}));

class PrintedBands : public HorizontalRender {
protected:
    // A page of 20 dots a unit, 8 units wide, rows of 10: bands of 160 ft at 2 dots a pixel.
    PRINTOPTIONS Options(int32_t from, int32_t to) const
    {
        PRINTOPTIONS options;
        options.startDepth = from;
        options.endDepth = to;
        options.pageWidth = 8;
        return options;
    }
};

TEST_F(PrintedBands, CopyTheImageInPageWideBandsAsTheArithmeticGives)
{
    HorzDlg* view = OpenLateral(Lateral());
    ASSERT_NE(view, nullptr);
    window->printRowHeight = 10;
    PRINTOPTIONS options = Options(1000, 20000);
    const int32_t bandHeight = static_cast<int32_t>(view->imageHeight * (10 * 0.09)) - 40;

    // A red sheet: the band is where the view's pixels replaced the red.
    gfx::Bitmap page(1700, bandHeight + 60, gfx::kRed);
    int pagesLeft = 0;
    {
        gfx::Canvas dc(page);
        pagesLeft = view->PrintViewBand(dc, options, 20, 1);
    }
    const int32_t endX = view->imageWidth;
    EXPECT_EQ(pagesLeft, static_cast<int>(endX / 1600.0 * 2 + 1) + 1);
    EXPECT_EQ(Value(options.startDepth), view->firstMd) << "the print starts at the first MD";
    EXPECT_EQ(gfx::test::InkBox(page, gfx::kRed), (gfx::Rect{0, 40, 1600, 40 + bandHeight}));

    int pages = 1;
    while (pagesLeft != 0 && pages < 100) {
        page.Fill(gfx::kRed);
        gfx::Canvas dc(page);
        pagesLeft = view->PrintViewBand(dc, options, 20, ++pages);
    }
    const int32_t lastBand = endX - (pages - 1) * 800;
    EXPECT_EQ(pages, (endX + 799) / 800);
    EXPECT_EQ(gfx::test::InkBox(page, gfx::kRed), (gfx::Rect{0, 40, lastBand * 2, 40 + bandHeight}));
}

TEST_F(PrintedBands, APrintLeavesTheScaleAndPlaceTheNextOpeningTakes)
{
    HorzDlg* view = OpenLateral(Lateral());
    ASSERT_NE(view, nullptr);
    view->EvMouseWheel(-120);
    const int32_t scrolled = view->horizontalOffset;
    ASSERT_GT(scrolled, view->leftMargin);
    window->printRowHeight = 10;
    PRINTOPTIONS options = Options(1000, 20000);
    gfx::Bitmap page(1700, 1200);
    {
        gfx::Canvas dc(page);
        ASSERT_NE(view->PrintViewBand(dc, options, 20, 1), 0);
    }
    EXPECT_EQ(window->horizontalPrintScaleMode, 2) << "the bands print at 5 inches";
    EXPECT_EQ(window->horizontalViewScaleMode, 1);

    window->CmViewHorizontal();
    RunDeferredDeletes();
    view = OpenView(window->horizontalViewScaleMode);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->scale, 5);
    EXPECT_EQ(view->horizontalOffset, scrolled) << "the view opens where it was scrolled";
}

TEST_F(PrintedBands, AReversedRangeIsRefused)
{
    HorzDlg* view = OpenLateral(Lateral());
    ASSERT_NE(view, nullptr);
    PRINTOPTIONS options = Options(8000, 7000);
    gfx::Bitmap page(100, 100);
    gfx::Canvas dc(page);

    EXPECT_EQ(view->PrintViewBand(dc, options, 20, 1), 0);

    ASSERT_FALSE(boxes_.Boxes().empty());
    EXPECT_EQ(boxes_.Boxes().back().text, "INVALID RANGE");
    EXPECT_EQ(boxes_.Boxes().back().caption, "ERROR");
}

} // namespace

namespace {

TEST_F(HorizontalRender, CustomTracksFillTheirBandAboveTheGasTrack)
{
    HorzDlg* view = OpenLateral(Lateral());
    ASSERT_NE(view, nullptr);
    CUSTCHARTCFGEX layout = CustomLayout({CustomTrack(5, 12, {1})});
    layout.track[0].onHorz = 1;
    ShowCustomTracks(*window, layout);
    ChangeDisplayOptions(*window, [&](paint::DisplayOptions& o) { o.customTracksOn = true; });
    view->settings.drawCustomTracks = 1;

    ASSERT_EQ(view->Recompute(false), 1);

    // The band of 5 blocks of 12 px stands on the gas track's top and is drawn over its height.
    const int32_t bandBottom = view->layout.customTracksHeight;
    ASSERT_EQ(bandBottom, 60);
    const int32_t x = view->MdX(6500.0f);
    const gfx::Bitmap image = WholeView(*view);
    int drawn = 0;
    for (int32_t y = 1; y < bandBottom; ++y)
        drawn += image.Pixel(x, y) != gfx::kWhite ? 1 : 0;
    EXPECT_EQ(drawn, bandBottom - 1);
    EXPECT_EQ(image.Pixel(x, 0), gfx::kWhite) << "nothing above the band's top";
}

}  // namespace

namespace {

// What the print setup asks of an open view: the depth at its left edge and its header choice.
TEST_F(HorizontalRender, ThePrintSetupReadsTheViewsStartAndHeader)
{
    HorzDlg* view = OpenLateral(Lateral());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->MdX(static_cast<float>(view->StartDepth())), view->leftMargin);
    EXPECT_EQ(view->FullHeaderChoice(), view->headerShown);
}

}  // namespace
