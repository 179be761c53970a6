// The custom track titles over the log, drawn into a real image: the vertical title's box and
// its cap, the e-log suffix of an interpreted lithology title and its bound, the titles of a
// saved log image read back from the file, the header's SAVE, and both titles through the real
// screen paint.
#include <gtest/gtest.h>

#include <QImage>
#include <QString>

#include <cstring>
#include <string>

#include "CustomTrackFixture.h"
#include "CustomTrackViewFixture.h"
#include "export/ImageDlg.h"
#include "export/LogImageNames.h"
#include "paint/image/LogImageGeometry.h"
#include "settings/HeaderDlg.h"
#include "support/window/ComboChoice.h"
#include "support/painting/CustomTrackLayouts.h"
#include "support/hosts/ui/ScriptedDialogHost.h"
#include "common/CommandIds.h"
#include "app/view/ClientScreen.h"
#include "curves/custom/CUSTOMDATA.h"
#include "support/painting/PaintFixture.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "support/painting/DisplayOptionsChange.h"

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

TEST_F(CustomHeadings, TitlesStandInABoxOfThreeRowsAboveTheLog)
{
    const int32_t h = window.rowHeight;
    DrawHeadings(LaidOut(Titled("GAS")));
    const std::vector<int32_t> edge = BlackRows(kCustomX, 0, 800);
    ASSERT_FALSE(edge.empty());
    EXPECT_EQ(edge.front(), kLogTop - 3 * h);
    EXPECT_EQ(edge.back(), kLogTop - 1);
    // The title inside the box, centred over the track.
    EXPECT_FALSE(BlackRows(kCustomX + 50, kLogTop - 3 * h + 1, kLogTop - 1).empty());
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

// ---- Through the real window: Save As Image and the header's SAVE.

// A well with two titled custom tracks, GAS across and GAMMA standing, shown from 2000 ft.
class CustomHeadingsOnTheWindow : public CustomTrackViewFixture {
protected:
    LogWindow& Window()
    {
        CUSTOMTRACKENTRY gas = CustomTrack(10, 10, {1});
        std::memcpy(gas.title, "GAS", 3);
        CUSTOMTRACKENTRY gamma = CustomTrack(10, 10, {20});
        std::memcpy(gamma.title, "GAMMA", 5);
        gamma.labelVertical = 1;
        return ShowWell(WellBuilder(kStart, kEnd),
                        std::vector<extRecord>(static_cast<std::size_t>(kEnd - kStart + 1)),
                        CustomLayout({gas, gamma}), 2000);
    }

    // Save As Image as the logger runs it: PNG of 2000 to 2200 ft, no copy.
    gfx::Bitmap SaveAsImage(LogWindow& w)
    {
        dialogs_.Script([](ui::Dialog& d) {
            ChooseComboEntry(d, ImageDlg::kTypeList, kLogImagePng);
            d.Press(ui::IDOK);
        });
        dialogs_.Script([](ui::Dialog& d) {
            d.SetText(101, "2000");
            d.SetText(102, "2200");
            d.Press(ui::IDOK);
        });
        boxes_.Answer(ui::IDCANCEL);
        w.CmSaveAsImage();
        return gfx::Bitmap(QImage(QString::fromStdString(w.logImageExport.logImagePath)));
    }

    static std::vector<int32_t> BlackRowsOf(const gfx::Bitmap& image, int32_t x, int32_t y0,
                                            int32_t y1)
    {
        std::vector<int32_t> rows;
        for (int32_t y = y0; y < std::min(y1, image.Height()); ++y)
            if (image.Pixel(x, y) == gfx::kBlack)
                rows.push_back(y);
        return rows;
    }

    ui::ScriptedDialogHost dialogs_;
};

TEST_F(CustomHeadingsOnTheWindow, TheSavedImageHasTheTitlesInItsHeadingStripAndTheRowsClear)
{
    LogWindow& w = Window();
    const int32_t h = w.rowHeight;
    const gfx::Rect across = w.customTrackHeaders[0];
    const gfx::Rect standing = w.customTrackHeaders[1];
    const gfx::Bitmap image = SaveAsImage(w);
    ASSERT_GE(image.Width(), standing.right);
    // The image's rows start below its heading strip.
    const int32_t rowsTop = w.logTopY + kLogImageHeadingRows * h;

    for (const gfx::Rect& heading : {across, standing}) {
        SCOPED_TRACE(heading.left);
        // A column inside the box, clear of the track's block lines: from the strip's lower
        // part down over forty rows, the box's black edges stand in the strip alone.
        const std::vector<int32_t> edges =
            BlackRowsOf(image, heading.left + 3, rowsTop - 16 * h, rowsTop + 40 * h);
        ASSERT_GE(edges.size(), 2u);
        EXPECT_LT(edges.back(), rowsTop);
        // The title's ink between the edges, over the track's middle.
        const int32_t centre = (heading.left + heading.right) / 2;
        int32_t ink = 0;
        for (int32_t y = edges.front() + 1; y < edges.back(); ++y)
            for (int32_t x = centre - 10; x <= centre + 10; ++x)
                ink += image.Pixel(x, y) == gfx::kBlack ? 1 : 0;
        EXPECT_GT(ink, 0);
    }
}

TEST_F(CustomHeadingsOnTheWindow, TheHeadersSaveLeavesTheTitlesStanding)
{
    LogWindow& w = Window();
    const int32_t h = w.rowHeight;
    dialogs_.Script([](ui::Dialog& d) {
        d.Press(HeaderDlg::kSave);
        if (!d.Ended())
            d.Press(ui::IDCANCEL);
    });
    w.EvCommand(kCmHeader);

    // What the window shows now: the heading painted again, the titles' box and ink with it.
    const gfx::Bitmap& shown = ClientScreen::Of(*view_).Image();
    const gfx::Rect& heading = w.customTrackHeaders[0];
    ASSERT_LT(heading.right, shown.Width());
    EXPECT_EQ(shown.Pixel(heading.left + 3, w.logTopY - 3 * h), gfx::kBlack);
    int32_t ink = 0;
    const int32_t centre = (heading.left + heading.right) / 2;
    for (int32_t y = w.logTopY - 3 * h + 1; y < w.logTopY - 1; ++y)
        for (int32_t x = centre - 10; x <= centre + 10; ++x)
            ink += shown.Pixel(x, y) == gfx::kBlack ? 1 : 0;
    EXPECT_GT(ink, 0);
}

// ---- Through the page painters of the screen.

class PaintedCustomHeadings : public PaintTest {};

TEST_F(PaintedCustomHeadings, APagePaintTitlesBothTracksInTheirHeadingRectangles)
{
    OpenWell(3000);
    ChangeDisplayOptions(window, [&](paint::DisplayOptions& o) { o.trackSwitches.fill(0); });
    ASSERT_EQ(window.CreateExtFile(window.startDepth, 3000), 1);
    CUSTOMTRACKENTRY gas = CustomTrack(10, 8, {1});
    std::memcpy(gas.title, "GAS", 3);
    CUSTOMTRACKENTRY rop = CustomTrack(8, 8, {2});
    std::memcpy(rop.title, "ROP", 3);
    ASSERT_EQ(CUSTOMDATA(window, window.PageGeometry(), 0).WriteLayout(CustomLayout({gas, rop})),
              1);
    ChangeDisplayOptions(window, [&](paint::DisplayOptions& o) { o.customTracksOn = true; });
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
