// Show, DST, report and downtime markers at the y of their depth, within their bounds.
#include "PaintFixture.h"

namespace {

// Each marker kind is read back as its own exact colour, so a box left by one kind can't pass for
// another.
constexpr gfx::Color kRed = gfx::Rgb(255, 0, 0);
constexpr gfx::Color kGreen = gfx::Rgb(0, 255, 0);
constexpr gfx::Color kYellow = gfx::Rgb(255, 255, 0);
constexpr gfx::Color kMagenta = gfx::Rgb(255, 0, 255);

class MarkerTest : public PaintTest {
protected:
    void SetUp() override
    {
        OpenWell(3000);
        // BoxAt measures from this same 1000 ft, so the two must change together.
        window.windowTopDepth = 1000;
    }
    // The colour inside the box whose bottom lies at depth d, beside the depth column.
    gfx::Color BoxAt(int32_t d, int32_t left) const
    {
        // A row is 2 ft, so 1040 has its bottom 20 rows below logTopY. The pixel is read one row
        // above the bottom, which for a marker at 1000 lies above logTopY.
        const int32_t h = window.rowHeight;
        const int32_t bottom = window.logTopY + (d - 1000) * h / 2;
        return page.Pixel(left + 3, bottom - h);
    }
    int32_t DepthBox() const { return window.depthTrackX - 2 * window.rowHeight; }
    // The painters share one signature, so a member pointer lets each test call its painter
    // directly, without painting the whole page.
    void Draw(void (LogPainter::*painter)(gfx::Canvas&, int32_t, int32_t), int32_t a, int32_t b)
    {
        gfx::Canvas dc(page);
        (window.*painter)(dc, a, b);
    }
};

// A show is drawn only when a < depth < b, so of 1000, 1040 and 1100 just the middle one appears.
TEST_F(MarkerTest, ShowBoxSitsAtItsDepthInsideStrictBounds)
{
    window.showDepths = {};
    window.showDepths[0] = 1000;   // at a: left out
    window.showDepths[1] = 1040;
    window.showDepths[2] = 1100;   // at b: left out
    Draw(&LogPainter::DrawShowMarkers, 1000, 1100);
    EXPECT_EQ(BoxAt(1040, DepthBox()), kRed);
    EXPECT_EQ(BoxAt(1000, DepthBox()), gfx::kWhite);
    EXPECT_EQ(BoxAt(1100, DepthBox()), gfx::kWhite);
}

// Slot 0 is zero, so the 1040 in slot 1 is never reached. Depths have to be stored without gaps
// from the first slot on.
TEST_F(MarkerTest, TheIndexEndsAtItsFirstZero)
{
    window.showDepths = {};
    window.showDepths[1] = 1040;
    Draw(&LogPainter::DrawShowMarkers, 1000, 1100);
    EXPECT_EQ(BoxAt(1040, DepthBox()), gfx::kWhite);
}

// The test is a - 2 < depth < b + 2: 1000 lies above 998 and is drawn, 1102 equals the upper limit
// and is not.
TEST_F(MarkerTest, DstBoundsWidenByTwoFeetStrictly)
{
    window.dstDepths = {};
    window.dstDepths[0] = 1000;
    window.dstDepths[1] = 1102;    // b + 2: left out
    Draw(&LogPainter::DrawDstMarkers, 1000, 1100);
    EXPECT_EQ(BoxAt(1000, DepthBox()), kGreen);
    EXPECT_EQ(BoxAt(1102, DepthBox()), gfx::kWhite);
}

// For reports only the upper limit is included, a - 2 < depth <= b + 2, so 1102 is drawn here
// although DST leaves it out. Downtime is checked at its upper limit alone, beside the gas track
// instead of the depth column.
TEST_F(MarkerTest, ReportAndDowntimeBoundsIncludeTheWidenedLimit)
{
    window.reportDepths = {};
    window.reportDepths[0] = 1102;
    window.reportDepths[1] = 998;  // a - 2: left out
    Draw(&LogPainter::DrawReportMarkers, 1000, 1100);
    EXPECT_EQ(BoxAt(1102, DepthBox()), kYellow);
    EXPECT_EQ(BoxAt(998, DepthBox()), gfx::kWhite);

    window.downtimeDepths = {};
    window.downtimeDepths[0] = 1102;
    Draw(&LogPainter::DrawDowntimeMarkers, 1000, 1100);
    EXPECT_EQ(BoxAt(1102, window.gasTrackX + window.charWidth), kMagenta);
}

// The triangles stand just outside the lithology column, ten cells wide, at both edges; its middle
// stays white.
TEST_F(MarkerTest, CasingPointTrianglesStandOnTheRowLine)
{
    gfx::Canvas dc(page);
    const int32_t y = 400;
    const int32_t h = window.rowHeight;
    EXPECT_EQ(window.DrawCasingPointMarker(dc, y, h), 1);
    const int32_t left = window.lithologyTrackX;
    const int32_t c = window.lithCellWidth;
    EXPECT_EQ(page.Pixel(left - 2, y - 2), gfx::kBlack);
    EXPECT_EQ(page.Pixel(left + 10 * c + 2, y - 2), gfx::kBlack);
    EXPECT_EQ(page.Pixel(left + 5 * c, y - 2), gfx::kWhite);
}

// Here the whole page is painted, which shows that the page passes bounds that take in the show:
// 1060 has its bottom 30 rows below logTopY.
TEST_F(PaintTest, ThePageDrawsAShowAtTheYOfItsDepth)
{
    OpenWell(3000);
    window.showDepths = {};
    window.showDepths[0] = 1060;
    PaintAt(1000);
    const int32_t h = window.rowHeight;
    const int32_t bottom = window.logTopY + (1060 - 1000) * h / 2;
    EXPECT_EQ(page.Pixel(window.depthTrackX - 2 * h + 3, bottom - h), gfx::Rgb(255, 0, 0));
}

} // namespace
