// The feet-per-hour scale labels: which numbers each range writes in which direction, where
// they sit, their boxes, the per-foot form with its "FPH" title and the logarithmic labels.
#include <array>
#include <string>

#include "TextPixels.h"
#include "paint/ValuePlotFixture.h"
#include "support/painting/DisplayOptionsChange.h"

namespace {

// Draws the rate track's scale labels onto a white page and checks the result pixel by pixel. A
// test first sets the store, renderer fields or display options, then calls Draw, which puts the
// range number in a record and has the renderer write the labels relative to kY. ShowsText then
// looks for a given text in a given font at the expected place. The settings must come before
// Draw, because the labels are rendered during that call.
class FeetPerHourLabelsTest : public ValuePlotTest {
protected:
    static constexpr int32_t kY = 300;

    void Draw(uint16_t scaleType)
    {
        RECORD record;
        record.rateScaleSelector = scaleType;
        // Clears whatever an earlier draw left, so text found afterwards comes from this call.
        page.Fill(gfx::kWhite);
        gfx::Canvas dc(page);
        renderer.DrawFeetPerHourScaleLabels(dc, record, kY, renderer.charWidth);
    }

    // Supplies the fixture's page to the free function of the same name. The leading :: in the
    // body is needed: without it the name would find this member, which takes no page.
    bool ShowsText(const std::string& text, const gfx::Font& font, int32_t x, int32_t y) const
    {
        return ::ShowsText(page, text, font, x, y);
    }
};

struct ScaleCase {
    uint16_t type;
    bool reversed;
    std::array<const char*, 4> texts;
};

class ScaleTextTest : public FeetPerHourLabelsTest,
                      public ::testing::WithParamInterface<ScaleCase> {};

// The texts are listed from left to right. On the normal track the numbers fall towards zero at
// the right edge; on the reversed track they rise from the left.
TEST_P(ScaleTextTest, WritesTheRangesNumbersEveryFiveUnits)
{
    const ScaleCase& c = GetParam();
    store.wellSettings.reverseRop = c.reversed ? 1 : 0;
    Draw(c.type);
    const int32_t top = kY - renderer.charWidth;
    for (std::size_t i = 0; i < c.texts.size(); ++i) {
        // The first label stands five units in, not on the edge. With the track's left edge at 10
        // and 20-px units, the four labels fall at x 110, 210, 310 and 410.
        const int32_t x = kRateLeft + 5 * kRateUnit * static_cast<int32_t>(i + 1);
        EXPECT_TRUE(ShowsText(c.texts[i], renderer.labelFont, x, top)) << c.texts[i];
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, ScaleTextTest,
    ::testing::Values(ScaleCase{1, false, {"100", "75", "50", "25"}},
                      ScaleCase{2, false, {"200", "100", "50", "25"}},
                      ScaleCase{5, false, {"40", "30", "20", "10"}},
                      ScaleCase{8, false, {"1600", "1200", "800", "400"}},
                      ScaleCase{0, false, {"100", "75", "50", "25"}},       // none reads as 1
                      ScaleCase{12, false, {"40", "30", "20", "10"}},       // past 8 reads as 5
                      ScaleCase{3, true, {"50", "100", "150", "300"}},
                      ScaleCase{7, true, {"200", "400", "800", "1200"}}));

TEST_F(FeetPerHourLabelsTest, EachLabelIsBoxedThreeUnitsWide)
{
    Draw(1);
    // The box begins two pixels above the text's own top line.
    const int32_t top = kY - renderer.charWidth - 2;
    const int32_t centre = kRateLeft + 5 * kRateUnit;
    // Half of three 20-px units is 30, so around centre 110 the box fills columns 80 to 139. That
    // is why the right side is read at half - 1 and the first white column on the left at half +
    // 1.
    const int32_t half = 3 * kRateUnit / 2;
    EXPECT_EQ(page.Pixel(centre, top), gfx::kBlack);
    EXPECT_EQ(page.Pixel(centre - half, top + 3), gfx::kBlack);
    EXPECT_EQ(page.Pixel(centre + half - 1, top + 3), gfx::kBlack);
    EXPECT_EQ(page.Pixel(centre, top - 1), gfx::kWhite);
    EXPECT_EQ(page.Pixel(centre - half - 1, top + 3), gfx::kWhite);
}

TEST_F(FeetPerHourLabelsTest, PerFootFormHasNoBoxesAndAnFphTitle)
{
    renderer.perFootCompressedRates = true;
    renderer.smallLabelFont = renderer.labelFont;
    // Gives the small font a size of its own, so a label written in labelFont would not match.
    renderer.smallLabelFont.height = -8;
    Draw(1);
    const int32_t top = kY - renderer.charWidth;
    EXPECT_TRUE(ShowsText("100", renderer.smallLabelFont, kRateLeft + 5 * kRateUnit, top - 2));
    // This is where the left side of a box would cross the text's top line if one were drawn.
    EXPECT_EQ(page.Pixel(kRateLeft + 5 * kRateUnit - 3 * kRateUnit / 2, top), gfx::kWhite);

    // The title starts 1.5 character widths into the track, 1.5 units above the labels' line.
    gfx::Bitmap expected(page.Width(), page.Height(), gfx::kWhite);
    gfx::Canvas dc(expected);
    dc.SetFont(renderer.smallLabelFont);
    dc.SetBkMode(gfx::BkMode::Transparent);
    const int32_t titleX = kRateLeft + 3 * renderer.charWidth / 2;
    const int32_t titleY = top - 3 * kRateUnit / 2;
    dc.TextOut(titleX, titleY, "FPH");
    const gfx::Size size = dc.TextExtent("FPH");
    // Counts the title's own pixels in the reference bitmap. Without it, two blank areas would
    // compare equal and the loop would pass with no title at all.
    int32_t inked = 0;
    for (int32_t j = titleY; j < titleY + size.cy; ++j)
        for (int32_t i = titleX; i < titleX + size.cx; ++i) {
            ASSERT_EQ(page.Pixel(i, j), expected.Pixel(i, j)) << i << "," << j;
            inked += expected.Pixel(i, j) != gfx::kWhite ? 1 : 0;
        }
    EXPECT_GT(inked, 0);
}

struct LogLabelCase {
    uint16_t type;
    std::array<const char*, 3> texts;
};

class LogLabelTest : public FeetPerHourLabelsTest,
                     public ::testing::WithParamInterface<LogLabelCase> {};

// On the logarithmic scale the labels mark the decades: the far edge, half way and the base.
TEST_P(LogLabelTest, ThreeDecadeLabelsFromTheLeftEdge)
{
    store.siteProfile = 74;
    ChangeDisplayOptions(renderer, [&](paint::DisplayOptions& o) { o.rateLogScale = true; });
    Draw(GetParam().type);
    const int32_t top = kY - renderer.charWidth;
    // Labels stand on whole units, 0, 12 and 24, which gives x 10, 250 and 490. Each text is a
    // tenth of the one to its left, as in 300, 30 and 3.
    const std::array<int32_t, 3> xs = {kRateLeft, kRateLeft + 12 * kRateUnit,
                                       kRateLeft + 24 * kRateUnit};
    for (std::size_t i = 0; i < xs.size(); ++i)
        EXPECT_TRUE(ShowsText(GetParam().texts[i], renderer.labelFont, xs[i], top)) << i;
}

INSTANTIATE_TEST_SUITE_P(Types, LogLabelTest,
                         ::testing::Values(LogLabelCase{1, {"300", "30", "3"}},
                                           LogLabelCase{4, {"600", "60", "6"}}));

TEST_F(FeetPerHourLabelsTest, PaperPlacesLabelsOnThePrintedTrack)
{
    // The renderer draws for paper while this object lives, so it must exist before Draw and
    // outlast it.
    const PrinterTarget printer(*this);
    renderer.printLabelFont = renderer.labelFont;
    Draw(1);
    const int32_t cw = renderer.charWidth;
    // The paper offset is 1.3 character widths, with the fraction cut off before the subtraction:
    // a width of 12 gives 15.6 and so 15 pixels.
    const int32_t top = kY - static_cast<int32_t>(1.3 * cw);
    EXPECT_TRUE(ShowsText("100", renderer.printLabelFont, kPrintRateLeft + 5 * kPrintRateUnit, top));
    EXPECT_TRUE(ShowsText("25", renderer.printLabelFont, kPrintRateLeft + 20 * kPrintRateUnit, top));
}

} // namespace
