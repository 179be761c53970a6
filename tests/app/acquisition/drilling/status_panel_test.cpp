// The drilling status panel painted into an image: the depth and feed depth, the files, the
// compact panel of some site profiles, the stroke panel's room and the unmanned warning.
#include <gtest/gtest.h>

#include "common/TimerIds.h"
#include "app/acquisition/drilling/PanelSurface.h"
#include "StatusPanelFixture.h"
#include "app/dialogs/DV_MESSAGE_DLG.h"
#include "app/view/ClientScreen.h"
#include "drilling/lag/STROKES.h"
#include "app/acquisition/GammaFileLines.h"

namespace {

// The tests put the window, the acquisition, the clock and the drilling state into a given
// condition and paint the status panel, either into the fixture's sheet or live onto a
// PanelSurface. They then look for a text at an exact place, in a given font and sometimes a given
// colour, or for single pixels. Where a choice depends on several inputs, a table of cases drives
// one test and also checks that the wrong form is absent. An attached surface is local to its
// test, so the window must let go of it before it is destroyed.
constexpr gfx::Color kDrillingGreen = gfx::Rgb(0, 255, 0);
constexpr gfx::Color kBackgroundGrey = gfx::Rgb(200, 200, 200);

// The spaces inside and at the end belong to the drawn text and must match it. A fed depth of
// 5012.5 appears with two decimals.
constexpr const char* kPlainDepth = "DEPTH:  5000 ";
constexpr const char* kWitsDepth = "DEPTH:  5000   WITS: 5012.50  ";
constexpr const char* kUdpDepth = "DEPTH:  5000   UDP: 5012.50 ";

// The inputs that decide which source label, if any, follows the log depth, and the whole line
// expected from them.
struct FeedCase {
    bool witsLink;
    int32_t useWitsDepth;
    bool customTracksDepth;
    int32_t gasSystem;
    const char* shown;
};

class FeedDepth : public StatusPanelFixture, public ::testing::WithParamInterface<FeedCase> {};

TEST_P(FeedDepth, FollowsTheLogDepthFromTheLinkThatSuppliesIt)
{
    const FeedCase& c = GetParam();
    if (c.witsLink)
        window_->acquisition.witsLink = std::make_unique<Wits>(*window_);
    window_->acquisition.useWitsDepth = c.useWitsDepth;
    if (c.customTracksDepth) {
        window_->acquisition.customWits = std::make_unique<CUSTWITS>(*window_);
        window_->acquisition.customWits->tracksDepth = true;
    }
    window_->gasSystem = c.gasSystem;
    // The same depth is fed in every case, so only the links and the gas system can change the
    // line.
    Drilling().TakeFeedDepth(5012.5f);
    PaintPanel();
    // The plain line is the start of the others.
    for (const char* line : {kPlainDepth, kWitsDepth, kUdpDepth})
        EXPECT_EQ(StatusLineShown(kDepthX, kDepthY, line),
                  std::string_view(c.shown).starts_with(line))
            << line;
}

// A WITS link in use gives the WITS label with gas system 0 or 9. Without that link, gas system 9
// gives UDP, and a custom link that tracks depth gives WITS under gas system 0. A WITS link that
// is present but not used for depth leaves the line plain, even under gas system 9.
INSTANTIATE_TEST_SUITE_P(Links, FeedDepth,
                         ::testing::Values(FeedCase{true, 1, false, 0, kWitsDepth},
                                           FeedCase{true, 1, false, 9, kWitsDepth},
                                           FeedCase{false, 0, false, 9, kUdpDepth},
                                           FeedCase{false, 0, true, 9, kUdpDepth},
                                           FeedCase{false, 0, true, 0, kWitsDepth},
                                           FeedCase{true, 0, false, 9, kPlainDepth},
                                           FeedCase{false, 0, false, 0, kPlainDepth}));

class StatusPanel : public StatusPanelFixture {};

TEST_F(StatusPanel, TheLogFileLineIsInCapitalsAndTheBaseNameKeepsItsCase)
{
    // A name in the system's UTF-8 is in capitals as it reads.
    struct Name {
        const char* base;
        const char* shown;
    };
    // The second name has two-byte letters whose capitals differ only in the second byte, so
    // capitals made byte by byte for ASCII would miss them. The literals are split because a hex
    // escape takes in every hex digit after it, and the next letter, a or A, is one.
    const Name names[] = {
        {"well7", "LOG FILE= WELL7.DVW  FROM 1000 TO 5000   "},
        {"pozo \xC3\xB1" "and\xC3\xBA",
         "LOG FILE= POZO \xC3\x91" "AND\xC3\x9A.DVW  FROM 1000 TO 5000   "},
    };
    for (const Name& name : names) {
        SCOPED_TRACE(name.base);
        // CmDrilling switches the mode on and off, so drilling left on by the previous name is
        // ended before the next well opens.
        if (window_->drillingMode)
            window_->CmDrilling();
        Open(MakeWell(name.base, WELLSETTINGS{}));
        window_->CmDrilling();
        ASSERT_TRUE(window_->drillingMode);
        UsePanelGeometry();
        Drilling().rateFeetPerHour = 42.7f;
        sheet.Fill(gfx::kWhite);
        PaintPanel();
        EXPECT_TRUE(
            Shown(sheet, window_->labelFont, kLeftBottom, U * 14 / 10, H - 2 * R, name.shown));
        EXPECT_EQ(window_->wellBaseName, name.base);
        // The rate of 42.7 is shown as 42: the fraction is cut off, not rounded.
        EXPECT_TRUE(StatusLineShown(R * 15 / 10, R * 76 / 10, "FT / HR:   42"));
    }
}

struct GammaCase {
    int32_t lastDepth;
    bool warned;
};

class GammaLine : public StatusPanelFixture, public ::testing::WithParamInterface<GammaCase> {};

// The log ends at 5000. A gamma file ending at 5051 is 51 ft ahead and warns; at 5050 it is
// exactly 50 ft ahead and does not.
TEST_P(GammaLine, TurnsRedWhenTheGammaFileRunsMoreThan50FtAheadOfTheLog)
{
    const GammaCase& c = GetParam();
    const GammaFile gamma{"WELL7.LAS", 3000, c.lastDepth};
    {
        gfx::Canvas dc(sheet);
        dc.SetFont(window_->labelFont);
        dc.SetTextAlign(kLeftBottom);
        dc.SetBkMode(gfx::BkMode::Transparent);
        DrawGammaFileLines(dc, *window_, window_->PageGeometry(), gamma);
        // SetTextColor returns the colour it replaces, so this call reads what DrawGammaFileLines
        // left set on the canvas.
        EXPECT_EQ(dc.SetTextColor(gfx::kBlack), gfx::kBlack) << "the text colour is restored";
    }
    const std::string line = FormatText("GAMMA FILE= WELL7.LAS  FROM 3000  TO %d  ", c.lastDepth);
    EXPECT_TRUE(Shown(sheet, window_->labelFont, kLeftBottom, U * 14 / 10, H - 42, line,
                      c.warned ? gfx::kRed : gfx::kBlack));
    // The file line is drawn in either case and only changes colour, while this second line above
    // it must be absent when there is no warning.
    EXPECT_EQ(Shown(sheet, window_->labelFont, kLeftBottom, U * 14 / 10, H - 66,
                    "Gamma Deeper Than Log Depth", gfx::kRed),
              c.warned);
}

INSTANTIATE_TEST_SUITE_P(Ends, GammaLine,
                         ::testing::Values(GammaCase{5051, true}, GammaCase{5050, false},
                                           GammaCase{4000, false}));

struct PanelLayoutCase {
    uint16_t profile;
    uint8_t alternativeHeading;
    bool compact;
};

class PanelLayout : public StatusPanelFixture,
                    public ::testing::WithParamInterface<PanelLayoutCase> {};

// The spelling tells the two panels apart: the compact one writes "Depth" and the full one
// "DEPTH". The bit is off bottom in each case, so a green drilling box here can only come from the
// compact panel.
TEST_P(PanelLayout, SomeProfilesUseTheCompactPanelWithTheDrillingBoxEvenOffBottom)
{
    const PanelLayoutCase& c = GetParam();
    window_->siteProfile = c.profile;
    window_->wellSettings.profile136HeaderVariant = c.alternativeHeading;
    Clock().offBottom = true;
    PaintPanel();
    EXPECT_EQ(StatusLineShown(kDepthX, kDepthY, "Depth:  5000 "), c.compact);
    EXPECT_EQ(StatusLineShown(kDepthX, kDepthY, kPlainDepth), !c.compact);
    EXPECT_EQ(AnyIn(520 - 9 * U, 4 * U, 520 + 9 * U, 6 * U, kDrillingGreen), c.compact);
    EXPECT_EQ(Shown(sheet, window_->labelFont, kLeftBottom, 2 * U, H - R / 2,
                    "well.dvw  From 1000 to 5000 "),
              c.compact);
}

// The heading variant matters for profile 136, which is compact with 0 and full with 1. Profile 88
// stays compact with the variant at 1.
INSTANTIATE_TEST_SUITE_P(Profiles, PanelLayout,
                         ::testing::Values(PanelLayoutCase{17, 0, true},
                                           PanelLayoutCase{88, 1, true},
                                           PanelLayoutCase{136, 0, true},
                                           PanelLayoutCase{136, 1, false},
                                           PanelLayoutCase{1, 0, false}));

// The counterpart of the profile 1 case above, where the full panel has no green box while the bit
// is off bottom.
TEST_F(StatusPanel, OnBottomTheFullPanelShowsTheDrillingBox)
{
    PaintPanel();
    EXPECT_TRUE(AnyIn(520 - 9 * U, 4 * U, 520 + 9 * U, 6 * U, kDrillingGreen));
}

TEST_F(StatusPanel, LagByStrokesWidensTheWhiteBandByThreeCharacters)
{
    window_->clientSize = {600, 700};
    const int32_t right = window_->logWidth - 1;
    // The grey differs from the band's white, so a pixel still grey after painting was not
    // covered. The checks look one pixel to each side of the band's edge.
    sheet.Fill(kBackgroundGrey);
    PaintPanel();
    EXPECT_EQ(sheet.Pixel(right - 1, 2), gfx::kWhite);
    EXPECT_EQ(sheet.Pixel(right + 1, 2), kBackgroundGrey);

    Clock().strokes = std::make_unique<STROKES>(window_->acquisition);
    // The sheet is made grey again, or white left by the first painting could pass for the wider
    // band.
    sheet.Fill(kBackgroundGrey);
    PaintPanel();
    EXPECT_EQ(sheet.Pixel(right + 3 * U - 1, 2), gfx::kWhite);
    EXPECT_EQ(sheet.Pixel(right + 3 * U + 1, 2), kBackgroundGrey);
}

TEST_F(StatusPanel, RemoteMonitoringShowsTheRemoteUpdateNote)
{
    window_->transfer.remoteMonitorOn = true;
    window_->screenWidth = 2400;
    PaintPanel();
    const gfx::TextAlign centreBaseline{gfx::HAlign::Center, gfx::VAlign::Baseline};
    EXPECT_TRUE(Shown(sheet, window_->dataFont, centreBaseline, 600, H - 30,
                      " Remote Update Running ", gfx::kRed));
}

// The feed's depth, the clock updates since the start, the seconds spent on the current foot, and
// the message expected from them.
struct UnmannedCase {
    float feedDepth;
    int32_t warmUp;
    int32_t footSeconds;
    const char* message;                  // none when empty
};

class UnmannedWarning : public StatusPanelFixture,
                        public ::testing::WithParamInterface<UnmannedCase> {};

TEST_P(UnmannedWarning, AsksForAManualCorrectionOncePer30SecondsOfFootTime)
{
    const UnmannedCase& c = GetParam();
    window_->acquisition.unmannedMode = true;
    window_->acquisition.witsLink = std::make_unique<Wits>(*window_);
    window_->acquisition.useWitsDepth = 1;
    Drilling().TakeFeedDepth(c.feedDepth);
    Clock().updatesSinceStart = c.warmUp;
    Clock().footSeconds = c.footSeconds;
    PaintPanel();
    EXPECT_TRUE(StatusLineShown(21 * R, 5 * R, "Unmanned Mode"));
    // With no message expected there must be no message window at all, and the test has to end
    // here because the text check below reads through that pointer.
    if (*c.message == '\0') {
        EXPECT_EQ(window_->messageWindow, nullptr);
        return;
    }
    ASSERT_NE(window_->messageWindow, nullptr);
    EXPECT_EQ(window_->messageWindow->GetText(DV_MESSAGE_DLG::kMessageStatic), c.message);
}

// The text says how the log compares with the feed: at 5000 against 5012.5 the log is 12 ft less,
// with the half foot dropped. The doubled spaces count, as the whole string is compared.
constexpr const char* kTwelveLess = " A MANUAL DEPTH CORRECTION IS REQUIRED AS THE DREVANO  DEPTH "
                                    "IS  12  FT LESS THAN WITS DEPTH  ";
constexpr const char* kTwelveGreater = " A MANUAL DEPTH CORRECTION IS REQUIRED AS THE DREVANO  "
                                       "DEPTH IS  12  FT GREATER THAN WITS DEPTH  ";

// The message comes at 1, 31 and 61 seconds, one past a multiple of 30, and not at 32. The last
// two rows each change one other input: 15 updates are too few where 16 are enough, and a
// difference of 10 ft is too small where 12.5 ft is enough.
INSTANTIATE_TEST_SUITE_P(Depths, UnmannedWarning,
                         ::testing::Values(UnmannedCase{5012.5f, 16, 31, kTwelveLess},
                                           UnmannedCase{5012.5f, 16, 61, kTwelveLess},
                                           UnmannedCase{4987.5f, 16, 1, kTwelveGreater},
                                           UnmannedCase{5012.5f, 16, 32, ""},
                                           UnmannedCase{5012.5f, 15, 31, ""},
                                           UnmannedCase{5010.0f, 16, 31, ""}));

// The depths are 100 ft apart and the update count and foot time are those that bring up the
// message in the cases above, so the absent link is what keeps the panel silent.
TEST_F(StatusPanel, WithoutALinkUnmannedModeShowsNothing)
{
    window_->acquisition.unmannedMode = true;
    Drilling().TakeFeedDepth(5100);
    Clock().updatesSinceStart = 16;
    Clock().footSeconds = 31;
    PaintPanel();
    EXPECT_FALSE(StatusLineShown(21 * R, 5 * R, "Unmanned Mode"));
    EXPECT_EQ(window_->messageWindow, nullptr);
}

// PaintPanel is not called here: the drilled foot itself must draw the new depth, 5001, on the
// window.
TEST_F(StatusPanel, AfterEachFootTheDepthLineIsRedrawnOnTheWindow)
{
    PanelSurface surface;
    window_->surface = &surface;
    DrillFoot();
    const gfx::Bitmap& shown = ClientScreen::Of(surface.Widget()).Image();
    ASSERT_FALSE(shown.IsNull());
    EXPECT_TRUE(Shown(shown, window_->largeTitleFont, kLeftBottom, kDepthX, kDepthY,
                      "DEPTH:  5001 "));
    window_->surface = nullptr;
}

// A new well has no lag time yet: the line says so instead of showing a lag of 0.00 minutes.
TEST_F(StatusPanel, ALagTimeNotSetIsToldAsSuch)
{
    PanelSurface surface;
    window_->surface = &surface;
    const gfx::Font& font = window_->largeTitleFont;
    Drilling().lagDepth = 4990;
    // Zero and negative lag times both count as not set, while the lag depth is still shown.
    for (const float lagTime : {0.0f, -1.0f}) {
        Clock().lagTime = lagTime;
        (void)Drilling().ShowLagStatus();
        const gfx::Bitmap& shown = ClientScreen::Of(surface.Widget()).Image();
        ASSERT_FALSE(shown.IsNull());
        EXPECT_TRUE(Shown(shown, font, kLeftBottom, Drilling().lagTextX, 3 * window_->rowHeight,
                          "LAGDEPTH:  4990    LAGTIME: NOT SET"))
            << lagTime;
    }
    window_->surface = nullptr;
}

TEST_F(StatusPanel, EveryLineReadsWholeOnTheWindowAtTheRealLayout)
{
    // The layout of a 1600 x 1000 window: units and rows of 10 px, the status font 16 px.
    window_->charWidth = 10;
    window_->rowHeight = 10;
    window_->largeTitleFont = {"Arial Bold", -16, 0, 0, 400};
    const gfx::Font& font = window_->largeTitleFont;
    for (const bool witsDepth : {false, true}) {
        SCOPED_TRACE(witsDepth);
        if (witsDepth)
            window_->acquisition.witsLink = std::make_unique<Wits>(*window_);
        window_->acquisition.useWitsDepth = witsDepth ? 1 : 0;
        Drilling().TakeFeedDepth(5012.5f);
        // Each pass has a surface of its own, so the plain depth line of the first cannot show up
        // in the checks of the second.
        PanelSurface surface;
        window_->surface = &surface;
        Clock().lagTime = 20;
        Drilling().lagDepth = 4990;

        // The lag line, then a second of the clock with its running rate, then a foot's
        // depth line: each drawn live over the others.
        (void)Drilling().ShowLagStatus();
        // The clock moves on by 1000 ms before the timer is run by hand, so the tick finds one
        // second gone and draws the running rate.
        clock_.Advance(1000);
        (void)window_->acquisition.Tick(kDrillingTimer);
        Drilling().ShowDepthStatus();

        const gfx::Bitmap& shown = ClientScreen::Of(surface.Widget()).Image();
        ASSERT_FALSE(shown.IsNull());
        EXPECT_TRUE(Shown(shown, font, kLeftBottom, 14, 30,
                          witsDepth ? "DEPTH:  5000   WITS: 5012.50" : "DEPTH:  5000"));
        EXPECT_TRUE(Shown(shown, font, kLeftBottom, Drilling().lagTextX, 30,
                          "LAGDEPTH:  4990    LAGTIME: 20.00"));
        // The lag line must start at x 200 or beyond even while the depth line is in its short
        // form.
        EXPECT_GE(Drilling().lagTextX, 200);
        const std::string rate =
            FormatText("RATE: %2d:%02d    LF: %4.2f", Clock().rateMinutes, Clock().rateSeconds,
                       static_cast<double>(window_->acquisition.lastFootMinutes));
        // The rate hangs from y 30 by its top, while the depth line stands on y 30 by its bottom,
        // so the two lines meet there without covering each other.
        EXPECT_TRUE(Shown(shown, font, gfx::TextAlign{gfx::HAlign::Left, gfx::VAlign::Top}, 14,
                          30, rate))
            << rate;
        // Detached inside the loop, because the surface is destroyed at the end of each pass.
        window_->surface = nullptr;
    }
}

// The lag line stands past the depth line at its widest, which grows when a link starts giving
// its depth: the lag line moves right, and nothing of it is left where it stood.
TEST_F(StatusPanel, TheLagLineMovedByAStartingLinkLeavesNothingBehind)
{
    window_->charWidth = 10;
    window_->rowHeight = 10;
    window_->largeTitleFont = {"Arial Bold", -16, 0, 0, 400};
    PanelSurface surface;
    window_->surface = &surface;
    Clock().lagTime = 20;
    Drilling().lagDepth = 4990;
    (void)Drilling().ShowLagStatus();
    // The position while no link gives a depth, kept to compare with the one after the link
    // starts.
    const int32_t before = Drilling().lagTextX;

    window_->acquisition.witsLink = std::make_unique<Wits>(*window_);
    window_->acquisition.useWitsDepth = 1;
    Drilling().TakeFeedDepth(5012.5f);
    Drilling().ShowDepthStatus();
    (void)Drilling().ShowLagStatus();
    const int32_t after = Drilling().lagTextX;
    // If the line had not moved, the check for remains below would prove nothing, so the test
    // stops here.
    ASSERT_GT(after, before);

    const gfx::Bitmap& shown = ClientScreen::Of(surface.Widget()).Image();
    ASSERT_FALSE(shown.IsNull());
    EXPECT_TRUE(Shown(shown, window_->largeTitleFont, kLeftBottom, 14, 30,
                      "DEPTH:  5000   WITS: 5012.50"));
    EXPECT_TRUE(Shown(shown, window_->largeTitleFont, kLeftBottom, after, 30,
                      "LAGDEPTH:  4990    LAGTIME: 20.00"));
    // The character width before the moved line lies past the depth line's widest form.
    int dark = 0;
    // The strip is one character width wide and as tall as the 16 px font, just left of the moved
    // line. The old line began further left and ran on through here, so any of it not erased would
    // leave black pixels.
    for (int32_t x = after - window_->charWidth; x < after; ++x)
        for (int32_t y = 30 - 16; y < 30; ++y)
            dark += shown.Pixel(x, y) == gfx::kBlack;
    EXPECT_EQ(dark, 0) << "the old lag line shows between the two lines";
    window_->surface = nullptr;
}

} // namespace
