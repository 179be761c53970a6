// The zoom view: its box, the whole-well image and its scale, the cursor lines, and the capture
// and restore of screen rectangles.
#include "support/painting/PaintFixture.h"
#include "support/readback/PlainColours.h"
#include "wellfile/records/FixedText.h"

#include <memory>
#include <optional>

#include <QImage>

namespace {

// ---- The box by profile and the screen edge.

struct BoxCase {
    const char* name;
    uint16_t profile;
    int32_t customAreaX;
    int32_t clientWidth;
    gfx::Rect box;
};

class ZoomBoxRectTest : public ::testing::TestWithParam<BoxCase> {
protected:
    LogWindow window;
};

TEST_P(ZoomBoxRectTest, WidthAndPlaceFollowTheProfile)
{
    const BoxCase c = GetParam();
    window.siteProfile = c.profile;
    window.charWidth = 10;                // scroll bar 20
    window.customAreaX = c.customAreaX;
    window.logWidth = 700;
    window.screenWidth = 1024;
    window.clientSize = gfx::Size{c.clientWidth, 640};
    EXPECT_EQ(window.ZoomBoxRect(), c.box);
}

INSTANTIATE_TEST_SUITE_P(
    Profiles, ZoomBoxRectTest,
    ::testing::Values(BoxCase{"standard", 1, 600, 1024, {630, 0, 790, 640}},
                      BoxCase{"pastScreenEdge", 1, 900, 1024, {864, 0, 1024, 640}},
                      BoxCase{"profile26", 26, 600, 1024, {630, 0, 800, 640}},
                      BoxCase{"profile17", 17, 600, 1024, {730, 0, 900, 640}},
                      BoxCase{"profile78", 78, 600, 1024, {730, 0, 900, 640}},
                      BoxCase{"profile11", 11, 900, 1024, {730, 0, 900, 640}},
                      BoxCase{"pastWindowEdge", 1, 900, 1000, {840, 0, 1000, 640}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- The image, its scale and the cursor y.

class ZoomImageTest : public PaintTest {
protected:
    void Build(int32_t top)
    {
        window.clientSize = gfx::Size{1024, 700};
        window.windowTopDepth = top;
        window.BuildZoomImage();
    }
};

TEST_F(ZoomImageTest, ScaleSqueezesTheWellIntoTheBoxHeight)
{
    OpenWell(1002);                       // 1000 ft from the file start
    const int scaleMode = window.scaleMode;
    const int32_t gasX = window.gasTrackX;
    Build(502);
    ASSERT_TRUE(window.zoomImage);
    EXPECT_FLOAT_EQ(window.zoomPixelsPerFoot, 0.7f);
    EXPECT_EQ(window.zoomBoxY, 350);      // 500 ft x 0.7
    EXPECT_EQ(window.zoomImage->Width(), 2 * window.charWidth + window.gasTrackRight);
    EXPECT_EQ(window.zoomImage->Height(), (95 + 4) * window.rowHeight + 100);
    // The image is light blue where nothing was drawn.
    EXPECT_EQ(window.zoomImage->Pixel(window.zoomImage->Width() - 1, window.zoomImage->Height() - 1),
              gfx::Rgb(223, 239, 255));
    EXPECT_FALSE(window.zoomRender);
    EXPECT_EQ(window.scaleMode, scaleMode);
    EXPECT_EQ(window.gasTrackX, gasX);
    EXPECT_TRUE(messages.Boxes().empty());
}

TEST_F(ZoomImageTest, AWellShorterThanTheSkippedFeetStillBuilds)
{
    OpenWell(22);
    Build(2);
    ASSERT_TRUE(window.zoomImage);
    EXPECT_EQ(window.zoomImage->Height(), 4 * window.rowHeight + 100);
    EXPECT_TRUE(messages.Boxes().empty());
}

// The show columns switched off keep their x with cells of no width: a fair ('f') fluorescence
// show draws nothing there, where the hatch divided by the cell width.
TEST_F(ZoomImageTest, AFairFluorescenceShowDrawsNothingWhileTheShowsAreOff)
{
    OpenWell(1002);
    constexpr gfx::Color kFluor = gfx::Rgb(1, 200, 3);
    EditRecords(25, 450, [](RECORD& r) {
        r.fluorQuality = 'f';
        r.fluorPercent = 50;
        r.fluorColour = kFluor;
    });
    const auto fluorPixels = [this] {
        int n = 0;
        for (int32_t y = 0; y < window.zoomImage->Height(); ++y)
            for (int32_t x = 0; x < window.zoomImage->Width(); ++x)
                n += window.zoomImage->Pixel(x, y) == kFluor;
        return n;
    };
    Build(502);
    ASSERT_TRUE(window.zoomImage);
    EXPECT_GT(fluorPixels(), 0) << "the shows on draw the show";

    window.TakeOptions(window.Options().WithSwitch(LogPainter::kSwitchShows, 0));
    window.ApplyLogLayout(1, 0);
    ASSERT_EQ(window.showCellWidth, 0);
    ASSERT_GE(window.fluTrackX, 1);
    Build(502);
    ASSERT_TRUE(window.zoomImage);
    EXPECT_EQ(fluorPixels(), 0);
}

// The last row takes the well's last records and the curves end on the group below it: all
// inside the records the image read (checked by the sanitizer build).
TEST_F(ZoomImageTest, TheLastRowDrawsTheWellsLastRecords)
{
    OpenWell(1002);
    EditRecords(489, 12, [](RECORD& r) { SetFixedText(r.lithology, "100d"); });
    Build(502);
    ASSERT_TRUE(window.zoomImage);
    const int32_t h = window.rowHeight;
    const int32_t left = window.lithologyTrackX;
    const int32_t right = left + 10 * window.charWidth;
    const auto drawnInRow = [&](int32_t row) {
        int32_t drawn = 0;
        for (int32_t y = row * h; y < (row + 1) * h; ++y)
            for (int32_t x = left; x < right; ++x)
                drawn += window.zoomImage->Pixel(x, y) != gfx::Rgb(223, 239, 255);
        return drawn;
    };
    // Rows of 10 ft from 64 ft: the last, from 994 ft, holds the well's last records.
    EXPECT_GT(drawnInRow(93), 10 * h);
    EXPECT_EQ(drawnInRow(90), 0);
    EXPECT_TRUE(messages.Boxes().empty());
}

// A paint with the zoom view on and no miniature yet builds one: a one-inch page of its own, the
// same whatever the scale of the page painted.
TEST_F(ZoomImageTest, APaintBuildsTheMiniatureTheZoomCommandBuilds)
{
    OpenWell(1002);
    // Each record its own rock and gas, a one-inch row mixing them as a five-inch row would not.
    EditRecords(40, 200, [](RECORD& r) {
        SetFixedText(r.lithology, r.depth % 4 == 0 ? "100d" : "100ss");
        r.gasScaleCode = 1;
        r.totalGas = static_cast<float>(r.depth % 50);
    });
    // Both miniatures follow the same page, whose last row their first lithology row compares with.
    PaintAt(502);
    Build(502);
    ASSERT_TRUE(window.zoomImage);
    const QImage built = window.zoomImage->Image().copy();

    window.zoomImage.reset();
    window.zoomViewShown = true;
    PaintAt(502);
    ASSERT_TRUE(window.zoomImage);
    EXPECT_TRUE(window.zoomImage->Image() == built);
}

// The miniature's gas curve starts afresh: its first rows without gas take no curve end from the
// page drawn before it.
TEST_F(ZoomImageTest, TheMiniaturesCurveOwesNothingToThePageDrawnBeforeIt)
{
    OpenWell(1002);
    window.wellSettings.gasLineStyle = 1; // point to point: a curve's start shows off its row line
    EditRecords(0, 500, [](RECORD& r) {
        r.gasScaleCode = 1;
        r.totalGas = r.depth < 150 ? 0.0f : static_cast<float>(r.depth % 50);
    });
    Build(502);
    ASSERT_TRUE(window.zoomImage);
    const QImage first = window.zoomImage->Image().copy();

    PaintAt(502);
    window.zoomImage.reset();
    Build(502);
    ASSERT_TRUE(window.zoomImage);
    EXPECT_TRUE(window.zoomImage->Image() == first);
}

struct SpanCase {
    const char* name;
    int32_t endDepth;
    bool built;
};

class ZoomSpanTest : public ZoomImageTest, public ::testing::WithParamInterface<SpanCase> {};

TEST_P(ZoomSpanTest, WellsLongerThan30000FeetGetNoImage)
{
    const SpanCase c = GetParam();
    OpenWell(c.endDepth);
    Build(2);
    EXPECT_EQ(window.zoomImage != nullptr, c.built);
}

INSTANTIATE_TEST_SUITE_P(Spans, ZoomSpanTest,
                         ::testing::Values(SpanCase{"exactly30000", 30002, true},
                                           SpanCase{"past30000", 30004, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Drawing the image into the box.

class ZoomDrawTest : public PaintTest {
protected:
    void SetUp() override
    {
        // Red top half, green bottom half, so the stretch shows where each half lands.
        auto image = std::make_unique<gfx::Bitmap>(40, 400, gfx::kRed);
        for (int32_t y = 200; y < 400; ++y)
            for (int32_t x = 0; x < 40; ++x)
                image->SetPixel(x, y, kGreen);
        window.zoomImage = std::move(image);
        window.zoomBox = gfx::Rect{100, 0, 200, 600};
        window.rowHeight = 20;
        window.zoomBoxY = 300;
    }

    std::optional<paint::PaintNotice> Draw(const gfx::Rect* rows)
    {
        gfx::Canvas dc(page);
        return window.DrawZoomImage(dc, rows);
    }

    bool RowHasBlue(int32_t y) const
    {
        for (int32_t x = 100; x < 200; ++x)
            if (page.Pixel(x, y) == kBlue)
                return true;
        return false;
    }
};

TEST_F(ZoomDrawTest, ImageFillsTheBoxWithCursorLinesAroundTheCursor)
{
    Draw(nullptr);
    EXPECT_EQ(page.Pixel(100, 0), gfx::kRed);
    EXPECT_EQ(page.Pixel(199, 150), gfx::kRed);
    EXPECT_EQ(page.Pixel(100, 450), kGreen);
    EXPECT_EQ(page.Pixel(199, 599), kGreen);
    EXPECT_EQ(page.Pixel(99, 150), gfx::kWhite);
    EXPECT_EQ(page.Pixel(200, 450), gfx::kWhite);
    EXPECT_EQ(page.Pixel(150, 600), gfx::kWhite);
    // 0.75 of a 20-pixel row either side of y 300.
    EXPECT_TRUE(RowHasBlue(285));
    EXPECT_TRUE(RowHasBlue(315));
    EXPECT_FALSE(RowHasBlue(284));
    EXPECT_FALSE(RowHasBlue(300));
    EXPECT_FALSE(RowHasBlue(316));
    EXPECT_TRUE(messages.Boxes().empty());
}

TEST_F(ZoomDrawTest, ARowBandTakesTheWholeImageWithoutLines)
{
    const gfx::Rect rows{0, 100, 1024, 300};
    Draw(&rows);
    EXPECT_EQ(page.Pixel(150, 99), gfx::kWhite);
    EXPECT_EQ(page.Pixel(150, 100), gfx::kRed);
    EXPECT_EQ(page.Pixel(150, 299), kGreen);
    EXPECT_EQ(page.Pixel(150, 300), gfx::kWhite);
    EXPECT_FALSE(RowHasBlue(285));
}

TEST_F(ZoomDrawTest, AFailedStretchSaysSoAndDrawsNoLines)
{
    window.zoomBox = gfx::Rect{100, 0, 200, 0}; // a window of no height
    const std::optional<paint::PaintNotice> failed = Draw(nullptr);
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->text, "Zoom Image Failed ");
    EXPECT_EQ(failed->caption, "");
    EXPECT_FALSE(RowHasBlue(285));
    EXPECT_TRUE(messages.Boxes().empty()) << "the painter tells its caller, not the user";
}

// The window's page that met the failed stretch tells the user once it is drawn.
TEST_F(ZoomDrawTest, TheWindowsPageTellsAFailedStretch)
{
    std::unique_ptr<gfx::Bitmap> miniature = std::move(window.zoomImage);
    window.zoomViewShown = true;
    OpenWell(3000);
    window.firstPaintPending = false;
    window.zoomImage = std::move(miniature);
    window.zoomBox = gfx::Rect{100, 0, 200, 0};
    PaintAt(1000);
    ASSERT_EQ(messages.Boxes().size(), 1u);
    EXPECT_EQ(messages.Boxes()[0].text, "Zoom Image Failed ");
    EXPECT_EQ(messages.Boxes()[0].caption, "");
}

} // namespace
