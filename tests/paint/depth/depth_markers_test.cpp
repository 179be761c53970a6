// Show, DST, report and downtime markers at the y of their depth, within their bounds.
#include <algorithm>
#include <cmath>

#include "paint/PaintFixture.h"
#include "platform/gfx/PixelProbe.h"
#include "paint/depth/DepthColumnGeometry.h"
#include "support/PlainColours.h"

namespace {

constexpr gfx::Color kMagenta = gfx::Rgb(255, 0, 255);

class MarkerTest : public PaintTest {
protected:
    void SetUp() override
    {
        OpenWell(3000);
        window.windowTopDepth = 1000;
    }
    // The colour inside the box whose bottom lies at depth d, beside the depth column.
    gfx::Color BoxAt(int32_t d, int32_t left) const
    {
        const int32_t h = window.rowHeight;
        const int32_t bottom = window.logTopY + (d - 1000) * h / 2;
        return page.Pixel(left + 3, bottom - h);
    }
    int32_t DepthBox() const { return window.depthTrackX - 2 * window.rowHeight; }
    int32_t NumberBoxLeft() const
    {
        RECORD first;
        first.depth = 1002;
        return window.DepthColumnPlacement(first, window.rowHeight, window.charWidth).boxLeft;
    }
    void Draw(void (LogPainter::*painter)(gfx::Canvas&, int32_t, int32_t), int32_t a, int32_t b)
    {
        gfx::Canvas dc(page);
        (window.*painter)(dc, a, b);
    }
};

TEST_F(MarkerTest, ShowBoxSitsAtItsDepthInsideStrictBounds)
{
    window.showDepths = {};
    window.showDepths[0] = 1000;   // at a: left out
    window.showDepths[1] = 1040;
    window.showDepths[2] = 1100;   // at b: left out
    Draw(&LogPainter::DrawShowMarkers, 1000, 1100);
    EXPECT_EQ(BoxAt(1040, DepthBox()), gfx::kRed);
    EXPECT_EQ(BoxAt(1000, DepthBox()), gfx::kWhite);
    EXPECT_EQ(BoxAt(1100, DepthBox()), gfx::kWhite);
}

TEST_F(MarkerTest, TheIndexEndsAtItsFirstZero)
{
    window.showDepths = {};
    window.showDepths[1] = 1040;
    Draw(&LogPainter::DrawShowMarkers, 1000, 1100);
    EXPECT_EQ(BoxAt(1040, DepthBox()), gfx::kWhite);
}

TEST_F(MarkerTest, DstBoundsWidenByTwoFeetStrictly)
{
    window.dstDepths = {};
    window.dstDepths[0] = 1000;
    window.dstDepths[1] = 1102;    // b + 2: left out
    Draw(&LogPainter::DrawDstMarkers, 1000, 1100);
    EXPECT_EQ(BoxAt(1000, DepthBox()), kGreen);
    EXPECT_EQ(BoxAt(1102, DepthBox()), gfx::kWhite);
}

TEST_F(MarkerTest, ReportAndDowntimeBoundsIncludeTheWidenedLimit)
{
    window.reportDepths = {};
    window.reportDepths[0] = 1102;
    window.reportDepths[1] = 998;  // a - 2: left out
    Draw(&LogPainter::DrawReportMarkers, 1000, 1100);
    // The report at 1102 stands beside the box of the 1100 number, which it would cover.
    EXPECT_EQ(BoxAt(1102, NumberBoxLeft() - 1 - 2 * window.rowHeight), kYellow);
    EXPECT_EQ(BoxAt(998, DepthBox()), gfx::kWhite);

    window.downtimeDepths = {};
    window.downtimeDepths[0] = 1102;
    Draw(&LogPainter::DrawDowntimeMarkers, 1000, 1100);
    EXPECT_EQ(BoxAt(1102, window.gasTrackX + window.charWidth), kMagenta);
}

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

// ---- Compressed markers: boxes end on the depth column edge, at y from the depth's feet.
enum class Coarse { Show, Dst, Report };

struct CoarseCase {
    int scaleMode;
    Coarse painter;
    gfx::Color fill;
};

class CoarseMarkerTest : public MarkerTest, public ::testing::WithParamInterface<CoarseCase> {
protected:
    void DrawCoarse(Coarse painter, int32_t a, int32_t b)
    {
        gfx::Canvas dc(page);
        if (painter == Coarse::Show)
            window.DrawShowMarkersCoarse(dc, a, b);
        else if (painter == Coarse::Dst)
            window.DrawDstMarkersCoarse(dc, a, b);
        else
            window.DrawReportMarkersCoarse(dc, a, b);
    }
    // A pixel just inside the bottom left corner of the box of depth d.
    gfx::Color CornerOf(const CoarseCase& c, int32_t d) const
    {
        const int32_t h = window.rowHeight;
        const int32_t width = c.painter == Coarse::Report ? 2 * window.charWidth : 2 * window.rateUnitWidth;
        const int32_t left = window.depthTrackX - width;
        if (c.scaleMode == 3) {
            const auto bottom = static_cast<int32_t>(std::lround(window.logTopY + 2 + (d - 1000) * 0.1 * h));
            return page.Pixel(left + 2, bottom - 2);
        }
        const auto y = static_cast<int32_t>(std::lround(window.logTopY + (d - 1000) * 0.2 * h));
        const int32_t bottom = c.painter == Coarse::Report ? y : static_cast<int32_t>(y - 0.5 * h);
        return page.Pixel(left + 2, bottom - 2);
    }
};

TEST_P(CoarseMarkerTest, BoxAtTheDepthsFeetOnTheCompressedScale)
{
    const CoarseCase c = GetParam();
    window.scaleMode = c.scaleMode;
    window.showDepths = {};
    window.dstDepths = {};
    window.reportDepths = {};
    for (auto* index : {window.showDepths.data(), window.dstDepths.data(), window.reportDepths.data()})
        index[0] = 1300;
    DrawCoarse(c.painter, 1000, 2000);
    EXPECT_EQ(CornerOf(c, 1300), c.fill);

    // Its letter stands in the box (the report's black outline aside).
    const gfx::Rect box = gfx::test::ColourBox(page, c.fill);
    const gfx::Rect ink = gfx::test::ColourBox(page, gfx::kBlack);
    ASSERT_FALSE(ink.IsEmpty());
    EXPECT_GE(ink.top, box.top - 1);
    EXPECT_LE(ink.bottom, box.bottom + 1);
    EXPECT_GE(ink.left, box.left - 1);
    EXPECT_LE(ink.right, box.right + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Painters, CoarseMarkerTest,
    ::testing::Values(CoarseCase{3, Coarse::Show, gfx::Rgb(255, 0, 0)},
                      CoarseCase{4, Coarse::Show, gfx::Rgb(255, 0, 0)},
                      CoarseCase{3, Coarse::Dst, gfx::Rgb(0, 255, 0)},
                      CoarseCase{4, Coarse::Dst, gfx::Rgb(0, 255, 0)},
                      CoarseCase{3, Coarse::Report, gfx::Rgb(255, 255, 0)},
                      CoarseCase{4, Coarse::Report, gfx::Rgb(255, 255, 0)}));

TEST_F(MarkerTest, CompressedShowsLookAtTheFirstFiftyDepthsOnly)
{
    window.scaleMode = 3;
    const CoarseCase show{3, Coarse::Show, gfx::kRed};
    const auto draw = [&](std::size_t slot) {
        window.showDepths = {};
        std::fill_n(window.showDepths.begin(), slot, 500);   // out of range, not the end
        window.showDepths[slot] = 1300;
        page.Fill(gfx::kWhite);
        gfx::Canvas dc(page);
        window.DrawShowMarkersCoarse(dc, 1000, 2000);
    };
    const int32_t h = window.rowHeight;
    const auto bottom = static_cast<int32_t>(std::lround(window.logTopY + 2 + 300 * 0.1 * h));
    const int32_t left = window.depthTrackX - 2 * window.rateUnitWidth;
    draw(49);
    EXPECT_EQ(page.Pixel(left + 2, bottom - 2), show.fill);
    draw(50);
    EXPECT_EQ(page.Pixel(left + 2, bottom - 2), gfx::kWhite);
}

TEST_F(MarkerTest, StackedVariantLettersCompressedMarkersInTheDescriptionColour)
{
    const gfx::Color violet = gfx::Rgb(128, 0, 255);
    window.colourTable[colour_item::kDescriptions].colour = violet;
    window.scaleMode = 4;
    window.dstDepths = {};
    window.dstDepths[0] = 1300;
    const int32_t h = window.rowHeight;
    const auto y = static_cast<int32_t>(std::lround(window.logTopY + 300 * 0.2 * h));
    const int32_t x = window.depthTrackX - window.rateUnitWidth;
    const auto labelHolds = [&](gfx::Color colour) {
        for (int32_t py = y - h; py < y + h; ++py)
            for (int32_t px = x - h; px < x + h; ++px)
                if (page.Pixel(px, py) == colour)
                    return true;
        return false;
    };
    Draw(&LogPainter::DrawDstMarkersCoarse, 1000, 2000);
    EXPECT_TRUE(labelHolds(gfx::kBlack));
    EXPECT_FALSE(labelHolds(violet));
    window.altLayout = true;
    page.Fill(gfx::kWhite);
    Draw(&LogPainter::DrawDstMarkersCoarse, 1000, 2000);
    EXPECT_TRUE(labelHolds(violet));
}

} // namespace
