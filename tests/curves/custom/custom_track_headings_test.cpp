// The custom track titles over the log, drawn into a real image: the vertical title's box and
// its cap, the e-log suffix of an interpreted lithology title and its bound, the image export's
// box, and both titles through the real screen paint.
#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>

#include "CustomTrackFixture.h"
#include "curves/custom/CUSTOMDATA.h"
#include "support/PaintFixture.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "support/TargetDrawing.h"

namespace {

class CustomHeadings : public CustomTrackFixture {
protected:
    CustomHeadings() : image(1000, 800, gfx::kWhite) { window.logRect = {0, kLogTop, 1000, 800}; }

    // The state laid out from the one track, with its working copy ready to draw the headings.
    CUSTOMDATA& LaidOut(const CUSTOMTRACKENTRY& track)
    {
        WriteLayout(CustomLayout({track}));
        CUSTOMDATA& state = ScreenState();
        state.drawTrack = state.screenTrack;
        state.drawCount = 1;
        return state;
    }

    void DrawHeadings(CUSTOMDATA& state)
    {
        gfx::Canvas dc(image);
        state.DrawHeadings(dc, window.rowHeight);
    }

    // The rows of column x whose pixel is black.
    std::vector<int32_t> BlackRows(int32_t x, int32_t y0, int32_t y1) const
    {
        std::vector<int32_t> rows;
        for (int32_t y = y0; y < y1; ++y)
            if (image.Pixel(x, y) == gfx::kBlack)
                rows.push_back(y);
        return rows;
    }

    static CUSTOMTRACKENTRY Titled(const char* title)
    {
        CUSTOMTRACKENTRY track = CustomTrack(10, 10, {1});
        std::memcpy(track.title, title, std::strlen(title));
        return track;
    }

    gfx::Bitmap image;
};

TEST_F(CustomHeadings, AVerticalTitleBoxGrowsWithItsLengthUpToFifteenRows)
{
    struct Case {
        const char* title;
        int32_t boxHeight;
    };
    for (const Case c : {Case{"GAMMA", 75}, Case{"TWENTY CHARACTERS AB", 150}}) {
        SCOPED_TRACE(c.title);
        CUSTOMTRACKENTRY track = Titled(c.title);
        track.labelVertical = 1;
        image = gfx::Bitmap(1000, 800, gfx::kWhite);
        DrawHeadings(LaidOut(track));
        // The box's left edge runs from its top down to the log top, nothing above.
        const std::vector<int32_t> edge = BlackRows(kCustomX, 0, kLogTop + 1);
        ASSERT_FALSE(edge.empty());
        EXPECT_EQ(edge.front(), kLogTop - c.boxHeight);
        // The letters stand one under the other down the track's centre from a row below the top.
        const int32_t boxTop = kLogTop - c.boxHeight;
        const std::vector<int32_t> letters = BlackRows(kCustomX + 50, boxTop + 1, kLogTop);
        ASSERT_FALSE(letters.empty());
        EXPECT_GE(letters.front(), boxTop + window.rowHeight);
        EXPECT_GT(letters.back() - letters.front(), c.boxHeight / 2);
    }
}

TEST_F(CustomHeadings, AnInterpretedLithologyTitleTakesTheElogSuffixWithinItsField)
{
    struct Case {
        std::string title;
        std::string shown;
    };
    const std::string full(CUSTOMTRACKENTRY::kTitleBytes, 'L'); // no zero ends it
    const std::string nearlyFull(CUSTOMTRACKENTRY::kTitleBytes - 5, 'L');
    const Case cases[] = {
        {"LITH", "LITHElog Lith"},
        {nearlyFull, nearlyFull + "Elog"}, // cut where the field ends, a zero after it
        {full, full},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        CUSTOMTRACKENTRY track = CustomTrack(10, 10);
        track.trackType = 12; // INTERPRETED LITH
        track.lithFromElog = 1;
        std::memcpy(track.title, c.title.data(), c.title.size());
        CUSTOMDATA& state = LaidOut(track);
        DrawHeadings(state);
        EXPECT_EQ(std::string(TrackTitle(state.drawTrack[0])), c.shown);
        EXPECT_EQ(std::string(TrackTitle(state.screenTrack[0])), c.title) << "the layout keeps its title";
    }
}

TEST_F(CustomHeadings, TitlesStandInABoxAboveTheLogOrTwoRowsHighInAnImage)
{
    struct Case {
        const char* name;
        bool image;
        int32_t boxTop;
        int32_t boxBottom;
    };
    const int32_t h = window.rowHeight;
    const Case cases[] = {
        {"screen", false, kLogTop - 3 * h, kLogTop},
        {"image", true, kLogTop + 234 - h, kLogTop + 234 + h},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<ImageDrawing> composing;
        if (c.image)
            composing.emplace(window);
        image = gfx::Bitmap(1000, 800, gfx::kWhite);
        DrawHeadings(LaidOut(Titled("GAS")));
        const std::vector<int32_t> edge = BlackRows(kCustomX, 0, 800);
        ASSERT_FALSE(edge.empty());
        EXPECT_EQ(edge.front(), c.boxTop);
        EXPECT_EQ(edge.back(), c.boxBottom - 1);
        // The title inside the box, centred over the track.
        EXPECT_FALSE(BlackRows(kCustomX + 50, c.boxTop + 1, c.boxBottom - 1).empty());
    }
}

TEST_F(CustomHeadings, AnEmptyTitleOrAReserveTrackGetsNoHeading)
{
    CUSTOMTRACKENTRY reserve = Titled("RESERVE");
    reserve.trackType = 4;
    for (const CUSTOMTRACKENTRY& track : {Titled(""), reserve}) {
        image = gfx::Bitmap(1000, 800, gfx::kWhite);
        DrawHeadings(LaidOut(track));
        EXPECT_TRUE(BlackRows(kCustomX, 0, 800).empty());
    }
}

// ---- Through the page painters of the screen.

class PaintedCustomHeadings : public PaintTest {};

TEST_F(PaintedCustomHeadings, APagePaintTitlesBothTracksInTheirHeadingRectangles)
{
    OpenWell(3000);
    window.trackSwitches.fill(0);
    ASSERT_EQ(window.CreateExtFile(window.startDepth, 3000), 1);
    CUSTOMTRACKENTRY gas = CustomTrack(10, 8, {1});
    std::memcpy(gas.title, "GAS", 3);
    CUSTOMTRACKENTRY rop = CustomTrack(8, 8, {2});
    std::memcpy(rop.title, "ROP", 3);
    ASSERT_EQ(CUSTOMDATA(window, 0).WriteLayout(CustomLayout({gas, rop})), 1);
    window.customTracksOn = true;
    window.LoadCustomTrackLayout(0);
    window.ApplyLogLayout(1, 0);
    window.visibleRows = (768 - window.logTopY - 10 * window.rowHeight) / window.rowHeight;
    PaintAt(1000);

    ASSERT_TRUE(window.screenCustomData);
    const int32_t h = window.rowHeight;
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const gfx::Rect& heading = window.customTrackHeaders[static_cast<std::size_t>(i)];
        ASSERT_GT(heading.right, heading.left);
        // The box's top edge over the rectangle's width, three rows above the log, and the
        // title's ink in its middle.
        EXPECT_EQ(page.Pixel(heading.left + 1, window.logTopY - 3 * h), gfx::kBlack);
        EXPECT_EQ(page.Pixel(heading.right - 2, window.logTopY - 3 * h), gfx::kBlack);
        const int32_t centre = (heading.left + heading.right) / 2;
        EXPECT_TRUE(Inked(centre - 8, window.logTopY - 2 * h, centre + 8, window.logTopY - h + 3));
    }
}

} // namespace
