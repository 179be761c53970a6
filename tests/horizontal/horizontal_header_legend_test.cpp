// The header block of the horizontal view drawn by a real view into a white image and read back:
// the header fields, the lithology legend and its rectangles, the gas legend, the pattern
// bitmaps and the pattern stamps.
#include <vector>

#include "support/PackedValue.h"
#include "horizontal/HorizontalViewFixture.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/PixelProbe.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/settings/WELLHEADER.h"

namespace {

// Drives the view's own drawing methods and judges them by the pixels they leave. The fixture
// gives each test a fixed geometry; a test then changes the view, its settings or the window's
// profile, colours and saved well header, calls one drawing method and reads the picture back
// through Drawn(). The working image is shared by all the draws in a test and keeps old ink, so it
// is filled with white before a second draw whose pixels are measured. The helpers turn pixels
// into stamp boxes, underline rows and run lengths, which are compared with positions worked out
// from the fixture's numbers.
constexpr gfx::Color kLegendYellow = gfx::Rgb(255, 255, 0);
constexpr gfx::Color kStampRed = gfx::Rgb(230, 20, 20);
// The two bases lie 300 pixels apart, so a stamp's top tells whether it was placed from the
// section plot or from the lithology strip.
constexpr int32_t kStampPlotTop = 100;
constexpr int32_t kStampStripTop = 400;

class HorizontalHeaderLegend : public HorizontalViewTest {
protected:
    void SetUp() override
    {
        view = OpenView(kOneInchScaleMode);
        ASSERT_NE(view, nullptr);
        // The image is replaced on the next line, so the drawing context on the old one is closed
        // first.
        view->CloseImageDc();
        view->workingImage = gfx::Bitmap(2000, 900);
        view->imageLeft = 0;
        // With imageLeft 0, a depth lands at x = leftMargin + (MD - firstMd) x scale: MD 6100
        // gives 50 + 100 x 5 = 550. The stamp tests rely on this.
        view->leftMargin = 50;
        view->scale = 5;
        view->firstMd = 6000;
        view->lastMd = 9000;
        view->layout.sectionPlotTop = kStampPlotTop;
        view->layout.lithologyStripTop = kStampStripTop;
        // A single section whose end lies far right of the stamps used here, so its start TVD and
        // vertical scale apply to each of them unless a test adds a second section.
        view->viewSectionCount = 1;
        view->viewSections[0] = HORZSECTION{};
        view->viewSections[0].startTvd = 6000;
        view->viewSections[0].verticalScale = 1;
        view->viewSections[0].endX = 20000;
        view->settings.drawLithologyOnWellTrack = 0;
    }

    // Closes the drawing context before the pixels are read. The result refers to the view's own
    // image, not to a copy: a later draw changes it, and a test that compares two drawings must
    // clone the first.
    const gfx::Bitmap& Drawn()
    {
        view->CloseImageDc();
        return view->workingImage;
    }

    // One stamp of a solid red bitmap, so that its drawn size is the red box: the render's
    // bitmaps are made first, as the first stamp drawn makes them.
    gfx::Rect DrawOneStamp(const HORZSTAMP& stamp)
    {
        view->MakePatternBitmaps();
        // Only bitmap 1 is replaced, so the stamp passed in must use pattern 1 to be found. At 40
        // x 11 it has the size of the real pattern bitmaps, which keeps the scaled sizes true.
        view->patternBitmaps[1] = gfx::Bitmap(40, 11, kStampRed);
        view->settings.stamps[0] = stamp;
        view->settings.stampCount = 1;
        view->DrawPatternStamps();
        return gfx::test::ColourBox(Drawn(), kStampRed);
    }

    // The second location line and the second logger stay zeroed. With this header the strip has
    // 11 underlines; tests that need either field fill it in themselves.
    static WELLHEADER Header()
    {
        WELLHEADER h{};
        SetFixedText(h.company, "ACME OIL");
        SetFixedText(h.wellName, "FEDERAL 1H");
        SetFixedText(h.county, "REEVES");
        SetFixedText(h.state, "TEXAS");
        SetFixedText(h.location, "SEC 12");
        SetFixedText(h.loggers, "SMITH");
        SetFixedText(h.geologist, "JONES");
        return h;
    }

    // The rows of the header strip whose underline starts at the value's x and runs at least
    // ten pixels: one per header field.
    std::vector<int32_t> UnderlineRows(int32_t belowY)
    {
        const gfx::Bitmap& image = Drawn();
        std::vector<int32_t> rows;
        for (int32_t y = 0; y < belowY; ++y) {
            int32_t run = 0;
            // A pixel that is not black resets the count, so short strokes of letters do not add
            // up to an underline. The scan stops as soon as ten in a row are found, which leaves
            // run at 10 for the test below.
            for (int32_t x = 20; x < 480 && run < 10; ++x)
                run = image.Pixel(x, y) == gfx::kBlack ? run + 1 : 0;
            if (run >= 10)
                rows.push_back(y);
        }
        return rows;
    }

    // Above the legend's first row only the header fields are underlined.
    int32_t LegendTop() const { return view->legendRects[0].top - 1; }

    // The length of the black run at row y that starts at or after x.
    int32_t RunAt(int32_t y, int32_t x)
    {
        const gfx::Bitmap& image = Drawn();
        // The gap before the run is skipped, so x may lie a little left of the line. If the row
        // has no black pixel before 480, the result is 0.
        while (x < 480 && image.Pixel(x, y) != gfx::kBlack)
            ++x;
        int32_t run = 0;
        while (x + run < 480 && image.Pixel(x + run, y) == gfx::kBlack)
            ++run;
        return run;
    }

    // Measures on a scratch bitmap of its own, so the view's image and drawing context are left
    // alone. Nothing is drawn, hence the bitmap's small size does not matter.
    int32_t TextWidth(const gfx::Font& font, std::string_view text)
    {
        gfx::Bitmap scratch(10, 10);
        gfx::Canvas dc(scratch);
        dc.SetFont(font);
        return dc.TextExtent(text).cx;
    }

    HorzDlg* view = nullptr;
};

TEST_F(HorizontalHeaderLegend, LegendRectanglesStandInTheirRowsFromTheFirstRowsTop)
{
    constexpr int32_t y1 = 300;
    view->DrawLithologyLegend(y1);
    struct Box {
        int pattern;
        int32_t x;
        int32_t dy;
    };
    // Columns are not evenly spaced: the third box of the third row starts at 160 where the rows
    // above have 150. The step between rows is 25, but the last row stands 50 below the fourth, at
    // 125.
    const Box boxes[] = {
        {1, 10, 0},    {2, 80, 0},    {3, 150, 0},   {4, 220, 0},   {5, 290, 0},
        {6, 10, 25},   {7, 80, 25},   {8, 150, 25},  {9, 220, 25},  {10, 290, 25},
        {11, 10, 50},  {12, 80, 50},  {13, 160, 50}, {14, 250, 50},
        {15, 10, 75},  {16, 90, 75},  {17, 190, 75},
        {18, 10, 125}, {19, 80, 125}, {20, 150, 125}, {21, 220, 125}, {22, 290, 125},
    };
    for (const Box& b : boxes) {
        const gfx::Rect expected{b.x, y1 + b.dy, b.x + 40, y1 + b.dy + 10};
        // Patterns count from 1 and the rectangles from 0, so pattern 11 is legendRects[10].
        EXPECT_EQ(view->legendRects[static_cast<std::size_t>(b.pattern) - 1], expected)
            << "pattern " << b.pattern;
    }
    const gfx::Bitmap& image = Drawn();
    EXPECT_EQ(image.Pixel(12, y1 + 5), kLegendYellow) << "Sand's box, left of its figure";
    EXPECT_EQ(image.Pixel(10, y1), gfx::kBlack) << "the outline";
    EXPECT_EQ(image.Pixel(14, y1 + 55), gfx::kBlack) << "Coal";
}

TEST_F(HorizontalHeaderLegend, PatternBitmapsHoldTheBoxesAndProfile106TurnsDolomitePink)
{
    view->MakePatternBitmaps();
    const gfx::Bitmap& sand = view->patternBitmaps[1];
    EXPECT_EQ(sand.Width(), 40);
    EXPECT_EQ(sand.Height(), 11);
    EXPECT_EQ(sand.Pixel(5, 5), kLegendYellow);
    EXPECT_EQ(sand.Pixel(0, 0), gfx::kBlack);
    EXPECT_EQ(view->patternBitmaps[11].Pixel(20, 5), gfx::kBlack) << "Coal is black inside";
    EXPECT_EQ(view->patternBitmaps[2].Pixel(3, 7), gfx::Rgb(0, 192, 248));
    EXPECT_EQ(gfx::test::InkBox(view->patternBitmaps[0]), gfx::Rect{}) << "bitmap 0 is blank";

    window->siteProfile = 106;
    // Calling it again must rebuild bitmaps that already exist, otherwise Dolomite would keep the
    // blue of the earlier profile.
    view->MakePatternBitmaps();
    EXPECT_EQ(view->patternBitmaps[2].Pixel(3, 7), gfx::Rgb(255, 0, 248));
}

// A stamp shows its pattern as the legend beside it is drawn: in the site profile of the time it
// is drawn, not of the time the view was opened.
TEST_F(HorizontalHeaderLegend, AStampTakesTheProfileOfTheTimeItIsDrawn)
{
    // The view was opened in SetUp under the earlier profile, so bitmaps made at that time would
    // show blue here. The two checks below demand pink and rule out blue.
    window->siteProfile = 106;
    view->settings.stamps[0] = {.pattern = 2, .md = 6100, .verticalOffset = 20};
    view->settings.stampCount = 1;
    view->DrawPatternStamps();
    EXPECT_NE(gfx::test::ColourBox(Drawn(), gfx::Rgb(255, 0, 248)), gfx::Rect{})
        << "Dolomite pink, as profile 106 draws it";
    EXPECT_EQ(gfx::test::ColourBox(Drawn(), gfx::Rgb(0, 192, 248)), gfx::Rect{});
}

TEST_F(HorizontalHeaderLegend, StampSizesFollowTheScaleAndTheScreenWidth)
{
    struct Case {
        int32_t screenWidth;
        int32_t scale;
        int32_t width;
        int32_t height;
    };
    // 40 x 0.65f is worked out in double precision: just under 26.
    for (const Case c : {Case{1920, 5, 30, 8}, Case{1280, 5, 30, 8}, Case{1024, 5, 25, 7},
                         Case{1024, 2, 20, 5}, Case{1920, 1, 16, 4}}) {
        window->screenWidth = c.screenWidth;
        view->scale = c.scale;
        view->workingImage.Fill(gfx::kWhite);
        const gfx::Rect box = DrawOneStamp({.pattern = 1, .md = 6100, .verticalOffset = 20});
        EXPECT_EQ(box.Width(), c.width) << c.screenWidth << " at scale " << c.scale;
        EXPECT_EQ(box.Height(), c.height) << c.screenWidth << " at scale " << c.scale;
        EXPECT_EQ(box.left, 50 + 100 * c.scale);
    }
}

TEST_F(HorizontalHeaderLegend, AnOffsetAbove2000IsDrawnAndKeptAs10)
{
    view->viewSections[0].verticalScale = 1.5f;
    const gfx::Rect box = DrawOneStamp({.pattern = 1, .md = 6100, .verticalOffset = 2500});
    // The replaced offset of 10 is scaled by 1.5 to 15, and the stamp stands a further 15 below
    // the strip top: 400 + 15 + 15 = 430.
    EXPECT_EQ(box.top, kStampStripTop + 15 + 15);
    EXPECT_EQ(Value(view->settings.stamps[0].verticalOffset), 10);

    view->workingImage.Fill(gfx::kWhite);
    // Scaled by 1.5 this offset falls below the range of int32_t, so the case also covers the
    // arithmetic ahead of the limit at the plot top.
    const HORZSTAMP damaged{.pattern = 1, .md = 6100, .verticalOffset = -2147483647};
    EXPECT_EQ(DrawOneStamp(damaged).top, kStampPlotTop + 10) << "no offset reaches past the top";
}

TEST_F(HorizontalHeaderLegend, OnTheWellTrackAStampFollowsItsTvdAndIsLeftOutBelowTheStrip)
{
    view->settings.drawLithologyOnWellTrack = 1;
    view->viewSections[0].verticalScale = 2;
    // On the track the top is the plot top plus (TVD - startTvd) x verticalScale: 100 + 50 x 2 =
    // 200. The MD only sets x.
    EXPECT_EQ(DrawOneStamp({.pattern = 1, .tvd = 6050, .md = 6100}).top, kStampPlotTop + 100);
    view->workingImage.Fill(gfx::kWhite);
    EXPECT_EQ(DrawOneStamp({.pattern = 1, .tvd = 6200, .md = 6100}), gfx::Rect{})
        << "TVD 6200 maps to 500, below the strip top";
    view->workingImage.Fill(gfx::kWhite);
    // One foot below the start would map to 102, which the limit moves down to 110.
    EXPECT_EQ(DrawOneStamp({.pattern = 1, .tvd = 6001, .md = 6100}).top, kStampPlotTop + 10)
        << "never higher than the plot top + 10";
}

// A stamp just right of a section's end takes the section it was placed in, whose TVD and scale
// the mouse read its TVD with.
TEST_F(HorizontalHeaderLegend, AStampTakesTheSectionUnderItsOwnX)
{
    view->settings.drawLithologyOnWellTrack = 1;
    view->viewSectionCount = 2;
    view->viewSections[0].endX = 1000;
    view->viewSections[1] = HORZSECTION{};
    view->viewSections[1].startTvd = 6100;
    view->viewSections[1].verticalScale = 2;
    view->viewSections[1].endX = 20000;
    // MD 6200 is at x 1050, in the second section.
    EXPECT_EQ(DrawOneStamp({.pattern = 1, .tvd = 6120, .md = 6200}).top, kStampPlotTop + 40);
}

TEST_F(HorizontalHeaderLegend, AStampAboveTheFirstMdIsNotDrawnIntoTheMargin)
{
    // MD 5990 would map to x = 50 - 10 x 5 = 0, still inside the image, so a stamp drawn there
    // would be seen. MD 6010 maps to 100, right of the margin.
    EXPECT_EQ(DrawOneStamp({.pattern = 1, .tvd = 6020, .md = 5990}), gfx::Rect{})
        << "10 ft above the view's start";
    EXPECT_FALSE(DrawOneStamp({.pattern = 1, .tvd = 6020, .md = 6010}).IsEmpty());
}

TEST_F(HorizontalHeaderLegend, WithoutAHeaderFileTheStripStaysWhite)
{
    view->DrawHeader();
    EXPECT_EQ(gfx::test::InkBox(Drawn()), gfx::Rect{});
}

TEST_F(HorizontalHeaderLegend, WithTheHeaderHiddenTheBlockIsNotWrittenOverThePlot)
{
    ASSERT_EQ(window->SaveWellHeader(Header()), 1);
    window->wellSettings.headerTypeLabel = 1;
    view->headerShown = false;
    // Cleared so that the emptiness checked below comes from this draw and not from rectangles
    // left by an earlier one.
    view->legendRects = {};
    view->DrawHeader();
    const gfx::Bitmap& image = Drawn();
    // Starts at the margin of 50, since the plot begins there; a block written in spite of being
    // hidden would leave ink between it and x 480.
    for (int32_t y = 0; y < 440; ++y)
        for (int32_t x = view->leftMargin; x < 480; ++x)
            ASSERT_EQ(image.Pixel(x, y), gfx::kWhite) << x << ", " << y;
    EXPECT_TRUE(view->legendRects[0].IsEmpty()) << "no palette to pick stamps from";

    view->headerShown = true;
    view->DrawHeader();
    EXPECT_EQ(UnderlineRows(LegendTop()).size(), 11u) << "shown, the block fills the strip";
}

TEST_F(HorizontalHeaderLegend, ASecondLoggerOfTwoLettersIsLeftOut)
{
    view->headerShown = true;
    const gfx::Font normal{.face = "Arial", .height = 15, .weight = 400};
    // The value starts 10 pixels after the label, whose trailing blanks count towards its width.
    // The label must therefore be spelled here with the same blanks.
    const int32_t valueX = 20 + TextWidth(normal, "LOGGERS:        ") + 10;
    for (const char* second : {"ab", "abc"}) {
        WELLHEADER h = Header();
        SetFixedText(h.loggers2, second);
        ASSERT_EQ(window->SaveWellHeader(h), 1);
        view->workingImage.Fill(gfx::kWhite);
        view->DrawHeader();
        const std::vector<int32_t> rows = UnderlineRows(LegendTop());
        ASSERT_EQ(rows.size(), 11u) << "no second location line";
        const std::string shown = std::string(second) == "ab" ? "SMITH" : "SMITH ,  abc";
        // Row 9 is the LOGGERS underline only while the count is 11, which the check above
        // secures. The line is 10 pixels longer than its text, so its length shows whether the
        // second name was added.
        EXPECT_EQ(RunAt(rows[9], valueX), TextWidth(normal, shown) + 10) << second;
    }
}

TEST_F(HorizontalHeaderLegend, AnEmptySecondLocationLineTakesNoRow)
{
    view->headerShown = true;
    WELLHEADER h = Header();
    ASSERT_EQ(window->SaveWellHeader(h), 1);
    view->DrawHeader();
    const std::vector<int32_t> without = UnderlineRows(LegendTop());

    SetFixedText(h.location2, "NW NW");
    ASSERT_EQ(window->SaveWellHeader(h), 1);
    view->workingImage.Fill(gfx::kWhite);
    view->DrawHeader();
    const std::vector<int32_t> with = UnderlineRows(LegendTop());

    ASSERT_EQ(without.size(), 11u);
    ASSERT_EQ(with.size(), 12u);
    // The line step is taken from the drawing itself, so the checks below hold whatever its size.
    // COUNTY is the fourth row without the second location line and the fifth with it.
    const int32_t step = with[1] - with[0];
    EXPECT_EQ(without[0], 20 + step) << "COMPANY on the first step";
    EXPECT_EQ(with[4], with[3] + step) << "the COUNTY row below the second location line";
    EXPECT_EQ(without[3], with[4] - step) << "the COUNTY row moves up one step";
}

TEST_F(HorizontalHeaderLegend, ProfilesThatRecordNc5TwiceGiveTheGasLegendANinthRow)
{
    constexpr gfx::Color kIc5 = gfx::Rgb(20, 160, 90);
    window->colourTable[6].colour = kIc5;
    window->colourTable[6].style = 0;
    window->colourTable[6].width = 1;
    SetFixedText(window->colourTable[6].name, " IC5 ");
    window->colourPens[6] = {gfx::PenStyle::Solid, 1, kIc5};
    // The line sample begins past the name, so x depends on the width of the name given to entry
    // 6, blanks included.
    const int32_t x = 5 + TextWidth(view->normalFont, " IC5 ") + 10;
    for (const uint16_t profile : {uint16_t{1}, uint16_t{3}, uint16_t{7}, uint16_t{16}}) {
        window->siteProfile = profile;
        view->workingImage.Fill(gfx::kWhite);
        view->DrawGasLegend();
        const gfx::Bitmap& image = Drawn();
        EXPECT_EQ(image.Pixel(x, 451 + 6 * 15 + 15), kIc5) << "the seventh row, " << profile;
        const bool ninth = profile != 1;
        // Rows are 15 pixels apart from 451, so the ninth is probed at 451 + 120 + 7 = 578.
        // Comparing two truth values checks both directions: profile 1 must not show the colour
        // there.
        EXPECT_EQ(image.Pixel(x, 451 + 8 * 15 + 7) == kIc5, ninth) << "profile " << profile;
    }
}

TEST_F(HorizontalHeaderLegend, ShowHeadingsEndAtTheMarginAndTheTypeLabelIsRed)
{
    ASSERT_EQ(window->SaveWellHeader(Header()), 1);
    view->leftMargin = 500;
    view->headerShown = true;
    view->layout.showsTop = 700;
    view->settings.drawShows = 1;
    for (const uint8_t typeLabel : {uint8_t{0}, uint8_t{1}}) {
        window->wellSettings.headerTypeLabel = typeLabel;
        view->workingImage.Fill(gfx::kWhite);
        view->DrawHeader();
        const gfx::Bitmap& image = Drawn();
        int32_t headingsRight = 0;
        for (int32_t y = 640; y < 700; ++y)
            for (int32_t x = 300; x < 520; ++x)
                if (image.Pixel(x, y) != gfx::kWhite)
                    headingsRight = std::max(headingsRight, x);
        EXPECT_LE(headingsRight, 495);
        EXPECT_GE(headingsRight, 488);
        // The label stands right-aligned at 14 line steps, 5 steps below the shows' base.
        int32_t red = 0;
        for (int32_t y = 760; y < 820; ++y)
            for (int32_t x = 0; x < 400; ++x)
                red += image.Pixel(x, y) == gfx::kRed ? 1 : 0;
        EXPECT_EQ(red > 0, typeLabel != 0);
    }
}

// The HD/CA heading follows the scheme's "Calcimeter/Hardness" switch and names the track by the
// "Use Hardness Label" choice: the header drawn with the switch on differs from the one drawn
// with it off by that word alone, right-aligned at the margin above the lithology strip.
TEST_F(HorizontalHeaderLegend, TheHdcaHeadingFollowsItsSwitchAndTheHardnessLabel)
{
    ASSERT_EQ(window->SaveWellHeader(Header()), 1);
    view->leftMargin = 500;
    view->headerShown = true;
    const auto drawn = [&](bool on) {
        window->TakeOptions(
            window->Options().WithSwitch(LogPainter::kSwitchCalcimeterHardness, on ? 1 : 0));
        view->workingImage.Fill(gfx::kWhite);
        view->DrawHeader();
        // A clone is needed: the next call paints over the same working image, and both pictures
        // would otherwise be one.
        return Drawn().Clone();
    };
    for (const int32_t hardness : {0, 1}) {
        window->wellSettings.hardnessLabel = hardness;
        const gfx::Bitmap off = drawn(false);
        const gfx::Bitmap on = drawn(true);
        // Starts inside out, with left and top at the far edges and right and bottom at 0, so the
        // first differing pixel sets all four sides. If the drawings are equal, left stays above
        // right and the assertion below stops the test.
        gfx::Rect added{on.Width(), on.Height(), 0, 0};
        for (int32_t y = 0; y < on.Height(); ++y)
            for (int32_t x = 0; x < on.Width(); ++x)
                if (on.Pixel(x, y) != off.Pixel(x, y))
                    added = {std::min(added.left, x), std::min(added.top, y),
                             std::max(added.right, x + 1), std::max(added.bottom, y + 1)};
        ASSERT_LT(added.left, added.right) << hardness;
        const std::string_view word = hardness != 0 ? "HARDNESS" : "CACO3 0-100%";
        const int32_t width = TextWidth(view->normalFont, word);
        // The word ends 5 pixels left of the margin, at 500 - 5 = 495. A few pixels of play are
        // allowed because a text's extent can be wider than its ink.
        EXPECT_LE(added.right, 495) << word;
        EXPECT_GE(added.right, 495 - 3) << word;
        EXPECT_NEAR(added.right - added.left, width, 3) << word;
        EXPECT_LE(added.bottom, kStampStripTop - 15) << word;
        EXPECT_GE(added.bottom, kStampStripTop - 15 - 6) << word;
    }
}

TEST_F(HorizontalHeaderLegend, TheCurveLegendStandsInTheStripOrAtThePlotsLeftEnd)
{
    constexpr gfx::Color kTrack = gfx::Rgb(150, 30, 200);
    window->colourPens[colour_item::kWellTrack] = {gfx::PenStyle::Solid, 1, kTrack};
    struct Case {
        bool headerShown;
        int32_t margin;
        gfx::Point line;                  // a point of the WELL TRACK line
    };
    // With the header shown the legend's origin is (-38, 500), so the probe is at (132, 660).
    // Hidden, the origin moves to the margin and 100 pixels up, and the probe is at (220, 560).
    for (const Case c :
         {Case{true, 500, {-38 + 170, 500 + 160}}, Case{false, 50, {50 + 170, 400 + 160}}}) {
        view->headerShown = c.headerShown;
        view->leftMargin = c.margin;
        view->workingImage.Fill(gfx::kWhite);
        view->DrawCurveLegend();
        const gfx::Bitmap& image = Drawn();
        EXPECT_EQ(image.Pixel(c.line.x, c.line.y), kTrack) << c.headerShown;
        EXPECT_EQ(image.Pixel(c.line.x, c.line.y + 2), gfx::kWhite) << c.headerShown;
    }
}

TEST_F(HorizontalHeaderLegend, EachCurveLegendLineRunsBesideItsOwnName)
{
    struct Entry {
        int item;
        int32_t row;                      // the row's y below the legend's origin
        gfx::Color ink;
    };
    // Each entry has an ink of its own, set below for both its pen and its table colour, so one
    // name or line cannot be taken for another's.
    const Entry entries[] = {{colour_item::kWellTrack, 150, gfx::Rgb(150, 30, 200)},
                             {colour_item::kRates, 170, gfx::Rgb(0, 160, 60)},
                             {colour_item::kGamma, 190, gfx::Rgb(200, 120, 0)}};
    for (const Entry& e : entries) {
        window->colourPens[static_cast<std::size_t>(e.item)] = {gfx::PenStyle::Solid, 1, e.ink};
        window->colourTable[e.item].colour = e.ink;
    }
    view->headerShown = true;
    view->workingImage.Fill(gfx::kWhite);
    view->DrawCurveLegend();
    const gfx::Bitmap& image = Drawn();
    constexpr int32_t a = 500;
    constexpr int32_t b = -38;
    for (const Entry& e : entries) {
        int32_t nameTop = -1;
        int32_t nameBottom = -1;
        for (int32_t y = a + 100; y < a + 260; ++y) {
            // The columns end 30 pixels short of the point where the line is probed, so that point
            // does not count as part of the name.
            for (int32_t x = b + 48; x < b + 140; ++x) {
                if (image.Pixel(x, y) != e.ink)
                    continue;
                // Rows are visited from top to bottom: the first hit fixes the top, and each later
                // one moves the bottom down.
                nameTop = nameTop < 0 ? y : nameTop;
                nameBottom = y;
            }
        }
        const int32_t lineY = a + e.row + 10;
        ASSERT_GE(nameTop, 0) << e.row << ": the name is written";
        EXPECT_EQ(image.Pixel(b + 170, lineY), e.ink) << e.row;
        EXPECT_LE(nameTop, lineY) << e.row << ": the line runs beside its name";
        EXPECT_GE(nameBottom, lineY - 3) << e.row;
    }
}

} // namespace
