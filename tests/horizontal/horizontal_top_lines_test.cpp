// The formation tops on the horizontal view: the section lookups, where each top's line runs and
// drops with the dip, the lines and labels read back from the image, and the traces taken of them.
#include <algorithm>
#include <cmath>

#include "horizontal/HorizontalTopsFixture.h"
#include "platform/ui/VirtualKeys.h"
#include "support/PackedValue.h"

namespace {

const gfx::Color kTopBlue = gfx::Rgb(0, 0, 200);

// A 2-pixel line covers its y and one row beside it.
bool LineAt(const gfx::Bitmap& image, int32_t x, int32_t y, gfx::Color colour)
{
    for (int32_t dy = -1; dy <= 1; ++dy)
        if (image.Pixel(x, y + dy) == colour)
            return true;
    return false;
}

TEST_F(HorizontalTopsTest, SectionsAreLookedUpByScrolledXAndTopsStartWhereTheyAreMet)
{
    EXPECT_EQ(view->SectionAtX(5100), 0);
    EXPECT_EQ(view->SectionAtX(10100), 1);
    EXPECT_EQ(view->SectionAtX(15100), 0) << "past every section";
    EXPECT_EQ(view->SectionIndexAtX(15100), -1);
    EXPECT_EQ(view->SectionOfImageX(10060), 1) << "image column 10060 is past section 0's end";
    EXPECT_EQ(view->SectionOfImageXLessMargin(10060), 0) << "column 10010 is not";

    const TOPSEX top = Top("A", 10000, 8050, kTopBlue);
    EXPECT_EQ(view->TopStartX(top, 0), 5050);
    EXPECT_EQ(view->TopStartX(top, 1), 10050) << "where section 1 begins";
    EXPECT_EQ(view->TopY(top, 0), 200);
    view->layout.rightEnd = 12000;
    EXPECT_EQ(view->SectionEndX(0), 10050);
    EXPECT_EQ(view->SectionEndX(1), 12000) << "never past the right end";
}

struct DipCase {
    const char* name;
    float dip;
    int32_t section;
    double dropFeet;
};

TEST_F(HorizontalTopsTest, TheDipDropsTheLineEndAndGrowsTheTopsDipShift)
{
    const DipCase cases[] = {
        {"feet per mile", 52.8f, 0, 1000 * 0.017454546 * (52.8 * 0.010850694444444444)},
        {"degrees", 2, 0, 1000 * 0.017454546 * 2},
        {"20 is still degrees", 20, 0, 1000 * 0.017454546 * 20},
        {"up dip", -2, 0, 1000 * 0.017454546 * -2},
        {"flat", 0, 0, 0},
        // Section 1 lies after the top: its run is the line's width, 5000 px at 5 px a foot.
        {"after the top", 2, 1, 1000 * 0.017454546 * 2},
    };
    const TOPSEX top = Top("A", 10000, 8050, kTopBlue);
    for (const DipCase& c : cases) {
        SCOPED_TRACE(c.name);
        view->viewSections[static_cast<std::size_t>(c.section)].dip = c.dip;
        view->topsDipShift = 0;
        const float endY = view->TopDipEndY(top, c.section, 5000, 200);
        EXPECT_NEAR(view->topsDipShift, c.dropFeet, 1e-3);
        EXPECT_NEAR(endY, 200 + c.dropFeet * kPerFoot, 2e-3);
    }
}

TEST_F(HorizontalTopsTest, ASectionEndBeyondTheCurrentDepthIsLoweredForTheRunOnly)
{
    window->currentDepth = 10500;
    view->viewSections[0].dip = 2;
    const float endY = view->TopDipEndY(Top("A", 10000, 8050, kTopBlue), 0, 5000, 200);
    EXPECT_NEAR(endY, 200 + 500 * 0.017454546 * 2 * kPerFoot, 2e-3) << "500 ft of run";
    EXPECT_EQ(Value(view->viewSections[0].endMd), 10500.0f);
}

struct LimitCase {
    int chosen;
    int drawn;
};

class TopLineLimit : public HorizontalTopsTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(TopLineLimit, TenTopLinesAtMost)
{
    const LimitCase c = GetParam();
    std::vector<TOPSEX> tops;
    for (int i = 0; i < c.chosen; ++i)
        tops.push_back(Top("T", 9500, 8010.0f + 10.0f * static_cast<float>(i),
                           gfx::Rgb(static_cast<uint8_t>(20 * i + 5), 0, 200)));
    DrawTops(tops);
    const gfx::Bitmap& image = Drawn();
    int drawn = 0;
    for (const TOPSEX& top : tops)
        drawn += LineAt(image, 6000, PlotY(top.tvd), top.colour) ? 1 : 0;
    EXPECT_EQ(drawn, c.drawn);
}

INSTANTIATE_TEST_SUITE_P(ChosenTops, TopLineLimit,
                         ::testing::Values(LimitCase{11, 10}, LimitCase{10, 10}));

TEST_F(HorizontalTopsTest, AnUnsetColourDrawsLightRedAndIsKeptInTheViewsCopy)
{
    DrawTops({Top("A", 9500, 8050, 0)});
    EXPECT_TRUE(LineAt(Drawn(), 6000, PlotY(8050), gfx::Rgb(255, 32, 32)));
    EXPECT_EQ(Value(view->tops.chosen[0].colour), gfx::Rgb(255, 32, 32));
}

TEST_F(HorizontalTopsTest, OnlyTopsMarkedOneForTheViewAreDrawn)
{
    TOPSEX marked2 = Top("A", 9500, 8050, kTopBlue);
    marked2.onHorizontal = 2;
    DrawTops({marked2});
    EXPECT_FALSE(LineAt(Drawn(), 6000, PlotY(8050), kTopBlue));
}

TEST_F(HorizontalTopsTest, LabelsCarryTvdAndSubSeaOrNoKb)
{
    TOPSEX top = Top("NAME", 10000, 8050, kTopBlue);
    EXPECT_EQ(view->TopLabel(top), "NAME");
    top.appendSubsea = 1;
    EXPECT_EQ(view->TopLabel(top), "NAME  (No Kb)");
    window->kbElevation = 1000;
    EXPECT_EQ(view->TopLabel(top), "NAME  (8050.00  TVD ) (-7050.00  SS )");
}

TEST_F(HorizontalTopsTest, ATopContinuesIntoLaterSectionsShiftedByTheDipBefore)
{
    view->viewSections[0].dip = 2;
    view->viewSections[1].startTvd = 7990;
    TOPSEX top = Top("SHALLOW", 10000, 8050, kTopBlue);
    top.drawRectangle = 1;
    DrawTops({top, Top("DEEP", 11500, 8100, gfx::Rgb(0, 150, 0))});
    const gfx::Bitmap& image = Drawn();

    const double drop = 1000 * 0.017454546 * 2;
    const auto endY = static_cast<int32_t>(200 + drop * kPerFoot);
    EXPECT_TRUE(LineAt(image, 5060, 200, kTopBlue));
    EXPECT_TRUE(LineAt(image, 10040, endY, kTopBlue));
    const auto continued = static_cast<int32_t>(kPlotTop + (8050 - 7990 + drop) * kPerFoot);
    EXPECT_TRUE(LineAt(image, 10060, continued, kTopBlue)) << "from section 1's left edge";

    // The label and its box sit above the line in the top's own section, not in the next.
    int labelInk = 0;
    int inkAfter = 0;
    for (int32_t y = 180; y < 197; ++y) {
        for (int32_t x = 5052; x < 5120; ++x)
            labelInk += image.Pixel(x, y) == kTopBlue ? 1 : 0;
        for (int32_t x = 10052; x < 10120; ++x)
            inkAfter += image.Pixel(x, continued - 20 + (y - 180)) == kTopBlue ? 1 : 0;
    }
    EXPECT_GT(labelInk, 10);
    EXPECT_EQ(inkAfter, 0);
    EXPECT_EQ(image.Pixel(5048, 190), gfx::kBlack) << "the label box's left side";

    // A top of the second section draws nothing in the first and starts at its own x.
    const gfx::Color green = gfx::Rgb(0, 150, 0);
    const int32_t deepY = kPlotTop + static_cast<int32_t>((8100 - 7990) * kPerFoot);
    EXPECT_FALSE(LineAt(image, 12500, deepY, green));
    EXPECT_TRUE(LineAt(image, 12600, deepY, green));
    EXPECT_FALSE(LineAt(image, 5000, PlotY(8100), green));
}

TEST_F(HorizontalTopsTest, TheTraceFollowsTheDrawnLine)
{
    view->viewSections[0].dip = 2;
    DrawTops({Top("A", 10000, 8050, kTopBlue)});
    const horizontal_tops::TopTrace& trace = view->topTraces[0];
    ASSERT_TRUE(trace.tracedThisRender);
    // Each section's trace starts afresh: the first y is that of the last section traced.
    const double drop = 1000 * 0.017454546 * 2 * kPerFoot;
    EXPECT_NEAR(trace.FirstY(), 200 + drop, 2);
    const double slope = drop / 5000;
    for (int32_t column : {5000, 7000, 9990}) {
        const gfx::Point p = trace.At(static_cast<std::size_t>(column));
        EXPECT_EQ(p.x, column + 51);
        EXPECT_NEAR(p.y, 200 + slope * (column - 5000), 2) << column;
    }
    EXPECT_EQ(view->TraceTopLine(0, 200, 10, 5), 0) << "an end before the start";
}

// The working image may hold only the window's part of the view: the trace follows the line's
// own strokes along the whole section all the same.
TEST_F(HorizontalTopsTest, TheTraceFollowsTheLineOutsideTheWindowsPart)
{
    view->viewSections[0].dip = 2;
    view->workingImage = gfx::Bitmap(1000, view->imageHeight);
    view->imageLeft = 12000;
    DrawTops({Top("A", 10000, 8050, kTopBlue)});
    const horizontal_tops::TopTrace& trace = view->topTraces[0];
    const double drop = 1000 * 0.017454546 * 2 * kPerFoot;
    const double slope = drop / 5000;
    for (int32_t column : {5000, 7000, 9990}) {
        const gfx::Point p = trace.At(static_cast<std::size_t>(column));
        EXPECT_EQ(p.x, column + 51);
        EXPECT_NEAR(p.y, 200 + slope * (column - 5000), 2) << column;
    }
}

// Lowering a section's end to the current depth while drawing a top never reaches the state
// file: the sections stored afterwards keep the end the user set.
TEST_F(HorizontalViewTest, TheLoweredSectionEndStaysInTheRender)
{
    Open(SteepLateral(), "lat");
    HORZSTATE state{};
    state.scaling = 5;
    state.sections[0] = {.startTvd = 5990, .endTvd = 6070, .startMd = 6000, .endMd = 7500,
                         .dip = 2};
    state.sections[1] = {.startTvd = 5990, .endTvd = 6070, .startMd = 7500, .endMd = 9100,
                         .dip = 2};
    state.sectionCount = 2;
    WriteStateFile(state, "lat");
    TOPSEX top{};
    top.depth = 8000;
    top.tvd = 6030;
    top.onHorizontal = 1;
    window->tops = {top};

    HorzDlg* view = OpenView();

    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->viewSectionCount, 2);
    ASSERT_GT(view->lastMd, 9000);
    EXPECT_EQ(Value(view->viewSections[1].endMd), 9000.0f) << "lowered to the current depth";
    ASSERT_EQ(view->StoreSections(), 1);
    EXPECT_EQ(Value(ReadStateFile("lat").sections[1].endMd), static_cast<float>(view->lastMd));
}

// The tops' lines run the lateral's length, their lithology overlay hanging from their traces:
// the window follows each trace only as far as its own columns, and paged along it holds the
// whole view's pixels.
TEST_F(HorizontalViewTest, TheWindowFollowsTheTopsTracesOnlyAsFarAsItsColumns)
{
    WellBuilder well = SteepLateral();
    Open(well, "lat");
    std::vector<TOPSEX> tops;
    for (const float tvd : {6012.0f, 6031.0f}) {
        TOPSEX& top = tops.emplace_back();
        top.depth = 6100;
        top.tvd = tvd;
        top.onHorizontal = 1;
        top.colour = tvd < 6020 ? gfx::Rgb(0, 0, 200) : gfx::Rgb(0, 150, 0);
        top.patternIndex = 3;
        top.targetZoneWidth = 10;
    }
    window->tops = tops;
    HorzDlg* view = OpenView();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->scale, 5);
    view->settings.drawLithologyOverlay = 1;
    view->horizontalOffset = view->leftMargin;
    ASSERT_EQ(view->Recompute(false), 1);
    ASSERT_LT(view->workingImage.Width(), view->imageWidth / 3);
    const gfx::Bitmap whole = WholeView(*view);
    ASSERT_EQ(view->Recompute(false), 1);
    // How far right of the margin any stretch of any trace was followed.
    const auto followedTo = [&] {
        std::size_t to = 0;
        for (const horizontal_tops::TopTrace& trace : view->topTraces)
            for (const horizontal_tops::TopTrace::Stretch& s : trace.stretches)
                to = std::max(to, static_cast<std::size_t>(s.first) + s.trace.Followed());
        return static_cast<int32_t>(to);
    };
    int traced = 0;
    for (const horizontal_tops::TopTrace& trace : view->topTraces)
        traced += trace.tracedThisRender ? 1 : 0;
    ASSERT_EQ(traced, 2);
    for (int page = 0; page < 4; ++page) {
        const int32_t end = view->imageLeft + view->workingImage.Width();
        EXPECT_LE(followedTo(), end + 300 - view->leftMargin) << "the window from "
                                                               << view->horizontalOffset;
        EXPECT_EQ(DifferingShownPixels(*view, whole), 0) << "the window from "
                                                         << view->horizontalOffset;
        view->EvHScroll(ui::SB_PAGERIGHT, 0);
    }
}

} // namespace
