// Show, DST, report and downtime markers at the y of their depth, within their bounds.
#include <algorithm>
#include <cmath>

#include "paint/RendererFixture.h"
#include "platform/gfx/PixelProbe.h"
#include "paint/depth/DepthColumnGeometry.h"
#include "support/readback/PlainColours.h"

namespace {

// Calls the marker painters directly on a page and checks that each box has its own colour at the
// y worked out from its depth. A test fills one of the store's depth lists, draws over a range
// from a to b, and probes inside the expected box and where no box may be. The first tests use the
// scale of 2 ft a row; the Coarse ones use the compressed scales, where both the feet per row and
// the box positions differ. One test paints the whole page to show that the painters are also
// reached from there.
constexpr gfx::Color kMagenta = gfx::Rgb(255, 0, 255);

class MarkerTest : public RendererTest {
protected:
    void SetUp() override
    {
        OpenWell(3000);
        // The painters are called without PaintAt, so the top depth is set by hand. The 1000 in
        // BoxAt and CornerOf has to stay equal to it.
        request.topDepth = 1000;
    }
    // The colour inside the box whose bottom lies at depth d, beside the depth column.
    gfx::Color BoxAt(int32_t d, int32_t left) const
    {
        const int32_t h = renderer.rowHeight;
        // A row holds 2 ft, so depth 1040 ends 20 rows below the log top. The probe then goes one
        // row up, into the box.
        const int32_t bottom = renderer.logTopY + (d - 1000) * h / 2;
        return page.Pixel(left + 3, bottom - h);
    }
    int32_t DepthBox() const { return renderer.depthTrackX - 2 * renderer.rowHeight; }
    int32_t NumberBoxLeft() const
    {
        RECORD first;
        first.depth = 1002;
        // The place is asked of the renderer, not computed here, so the test follows the number
        // box if its width changes.
        return renderer.DepthColumnPlacement(first, renderer.rowHeight, renderer.charWidth).boxLeft;
    }
    void Draw(void (LogPainter::*painter)(gfx::Canvas&, int32_t, int32_t), int32_t a, int32_t b)
    {
        gfx::Canvas dc(page);
        (renderer.*painter)(dc, a, b);
    }
};

TEST_F(MarkerTest, ShowBoxSitsAtItsDepthInsideStrictBounds)
{
    store.showDepths = {};
    store.showDepths[0] = 1000;   // at a: left out
    store.showDepths[1] = 1040;
    store.showDepths[2] = 1100;   // at b: left out
    Draw(&LogPainter::DrawShowMarkers, 1000, 1100);
    EXPECT_EQ(BoxAt(1040, DepthBox()), gfx::kRed);
    EXPECT_EQ(BoxAt(1000, DepthBox()), gfx::kWhite);
    EXPECT_EQ(BoxAt(1100, DepthBox()), gfx::kWhite);
}

TEST_F(MarkerTest, TheIndexEndsAtItsFirstZero)
{
    // The depth sits in slot 1 behind a zero in slot 0. The zero ends the list, so the depth is
    // never reached although it lies in range.
    store.showDepths = {};
    store.showDepths[1] = 1040;
    Draw(&LogPainter::DrawShowMarkers, 1000, 1100);
    EXPECT_EQ(BoxAt(1040, DepthBox()), gfx::kWhite);
}

TEST_F(MarkerTest, DstBoundsWidenByTwoFeetStrictly)
{
    store.dstDepths = {};
    // The range reaches from a - 2 to b + 2 with both ends left out: 1000 is drawn here, whereas
    // the show painter skips it as its lower bound.
    store.dstDepths[0] = 1000;
    store.dstDepths[1] = 1102;    // b + 2: left out
    Draw(&LogPainter::DrawDstMarkers, 1000, 1100);
    EXPECT_EQ(BoxAt(1000, DepthBox()), kGreen);
    EXPECT_EQ(BoxAt(1102, DepthBox()), gfx::kWhite);
}

TEST_F(MarkerTest, ReportAndDowntimeBoundsIncludeTheWidenedLimit)
{
    store.reportDepths = {};
    // Here the upper limit b + 2 counts as inside, unlike for DST markers, while the lower limit a
    // - 2 is still left out.
    store.reportDepths[0] = 1102;
    store.reportDepths[1] = 998;  // a - 2: left out
    Draw(&LogPainter::DrawReportMarkers, 1000, 1100);
    // The report at 1102 stands beside the box of the 1100 number, which it would cover.
    EXPECT_EQ(BoxAt(1102, NumberBoxLeft() - 1 - 2 * renderer.rowHeight), kYellow);
    EXPECT_EQ(BoxAt(998, DepthBox()), gfx::kWhite);

    store.downtimeDepths = {};
    store.downtimeDepths[0] = 1102;
    Draw(&LogPainter::DrawDowntimeMarkers, 1000, 1100);
    EXPECT_EQ(BoxAt(1102, renderer.gasTrackX + renderer.charWidth), kMagenta);
}

TEST_F(MarkerTest, CasingPointTrianglesStandOnTheRowLine)
{
    gfx::Canvas dc(page);
    const int32_t y = 400;
    const int32_t h = renderer.rowHeight;
    EXPECT_EQ(renderer.DrawCasingPointMarker(dc, y, h), 1);
    const int32_t left = renderer.lithologyTrackX;
    const int32_t c = renderer.lithCellWidth;
    EXPECT_EQ(page.Pixel(left - 2, y - 2), gfx::kBlack);
    EXPECT_EQ(page.Pixel(left + 10 * c + 2, y - 2), gfx::kBlack);
    // Two separate triangles stand just outside the track's edges, so its middle, five cells in,
    // stays blank.
    EXPECT_EQ(page.Pixel(left + 5 * c, y - 2), gfx::kWhite);
}

TEST_F(RendererTest, ThePageDrawsAShowAtTheYOfItsDepth)
{
    OpenWell(3000);
    store.showDepths = {};
    store.showDepths[0] = 1060;
    PaintAt(1000);
    const int32_t h = renderer.rowHeight;
    const int32_t bottom = renderer.logTopY + (1060 - 1000) * h / 2;
    EXPECT_EQ(page.Pixel(renderer.depthTrackX - 2 * h + 3, bottom - h), gfx::Rgb(255, 0, 0));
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
            renderer.DrawShowMarkersCoarse(dc, a, b);
        else if (painter == Coarse::Dst)
            renderer.DrawDstMarkersCoarse(dc, a, b);
        else
            renderer.DrawReportMarkersCoarse(dc, a, b);
    }
    // A pixel just inside the bottom left corner of the box of depth d.
    gfx::Color CornerOf(const CoarseCase& c, int32_t d) const
    {
        const int32_t h = renderer.rowHeight;
        const int32_t width = c.painter == Coarse::Report ? 2 * renderer.charWidth : 2 * renderer.rateUnitWidth;
        // Report boxes are two characters wide, while show and DST boxes are two rate units wide.
        // All of them end at the depth column's edge, so the left side depends on the painter.
        const int32_t left = renderer.depthTrackX - width;
        if (c.scaleMode == 3) {
            // Scale mode 3 has 10 ft to a row: depth 1300 lies 30 rows below the log top, plus 2
            // pixels.
            const auto bottom = static_cast<int32_t>(std::lround(renderer.logTopY + 2 + (d - 1000) * 0.1 * h));
            return page.Pixel(left + 2, bottom - 2);
        }
        const auto y = static_cast<int32_t>(std::lround(renderer.logTopY + (d - 1000) * 0.2 * h));
        // Scale mode 4 has 5 ft to a row, so 1300 lies 60 rows down. A report box stands on that
        // y, while show and DST boxes end half a row higher.
        const int32_t bottom = c.painter == Coarse::Report ? y : static_cast<int32_t>(y - 0.5 * h);
        return page.Pixel(left + 2, bottom - 2);
    }
};

TEST_P(CoarseMarkerTest, BoxAtTheDepthsFeetOnTheCompressedScale)
{
    const CoarseCase c = GetParam();
    request.scaleMode = c.scaleMode;
    store.showDepths = {};
    store.dstDepths = {};
    store.reportDepths = {};
    // All three lists get the same depth, so the fill colour shows that the painter read its own
    // list and drew its own box.
    for (auto* index : {store.showDepths.data(), store.dstDepths.data(), store.reportDepths.data()})
        index[0] = 1300;
    DrawCoarse(c.painter, 1000, 2000);
    EXPECT_EQ(CornerOf(c, 1300), c.fill);

    // Its letter stands in the box (the report's black outline aside).
    const gfx::Rect box = gfx::test::ColourBox(page, c.fill);
    const gfx::Rect ink = gfx::test::ColourBox(page, gfx::kBlack);
    // Without any black ink the comparisons below would say nothing about a letter.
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
    request.scaleMode = 3;
    const CoarseCase show{3, Coarse::Show, gfx::kRed};
    const auto draw = [&](std::size_t slot) {
        // The slots before the tested one hold 500, which is outside the range but not zero, so
        // the list does not end early. Slot 49 is the fiftieth and is drawn; slot 50 is the
        // fifty-first and is not.
        store.showDepths = {};
        std::fill_n(store.showDepths.begin(), slot, 500);   // out of range, not the end
        store.showDepths[slot] = 1300;
        page.Fill(gfx::kWhite);
        gfx::Canvas dc(page);
        renderer.DrawShowMarkersCoarse(dc, 1000, 2000);
    };
    const int32_t h = renderer.rowHeight;
    const auto bottom = static_cast<int32_t>(std::lround(renderer.logTopY + 2 + 300 * 0.1 * h));
    const int32_t left = renderer.depthTrackX - 2 * renderer.rateUnitWidth;
    draw(49);
    EXPECT_EQ(page.Pixel(left + 2, bottom - 2), show.fill);
    draw(50);
    EXPECT_EQ(page.Pixel(left + 2, bottom - 2), gfx::kWhite);
}

TEST_F(MarkerTest, StackedVariantLettersCompressedMarkersInTheDescriptionColour)
{
    const gfx::Color violet = gfx::Rgb(128, 0, 255);
    renderer.colourTable[colour_item::kDescriptions].colour = violet;
    request.scaleMode = 4;
    store.dstDepths = {};
    store.dstDepths[0] = 1300;
    const int32_t h = renderer.rowHeight;
    const auto y = static_cast<int32_t>(std::lround(renderer.logTopY + 300 * 0.2 * h));
    // The middle of a box two rate units wide, where the letter is searched for one row to each
    // side.
    const int32_t x = renderer.depthTrackX - renderer.rateUnitWidth;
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
    renderer.altLayout = true;
    // The first drawing's ink is removed, so violet found afterwards belongs to the stacked
    // variant.
    page.Fill(gfx::kWhite);
    Draw(&LogPainter::DrawDstMarkersCoarse, 1000, 2000);
    EXPECT_TRUE(labelHolds(violet));
}

} // namespace
