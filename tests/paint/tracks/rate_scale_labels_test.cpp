// The minutes-per-foot scale labels above the rate track and the real-time gamma scale under
// it, read back from rendered pixels.
#include <array>
#include <string>

#include "TextPixels.h"
#include "paint/ValuePlotFixture.h"
#include "support/painting/DisplayOptionsChange.h"

namespace {

constexpr gfx::Color kRatesLabelColour = gfx::Rgb(0, 160, 0);
constexpr gfx::Color kC1LabelColour = gfx::Rgb(160, 0, 0);

// The rate track from x 50, 25 units of 20 px, on a 1280-px screen; labels above y 300 with rows
// of 20 px, so their tops lie at 300 - 20 - 20 / 2 = 270.
class RateScaleLabelsTest : public ValuePlotTest {
public:
    static constexpr int32_t kLeft = 50;
    static constexpr int32_t kY = 300;
    static constexpr int32_t kH = 20;
    static constexpr int32_t kTop = 270;

protected:
    void SetUp() override
    {
        ValuePlotTest::SetUp();
        renderer.rateTrackX = kLeft;
        renderer.depthTrackX = kLeft + 25 * kRateUnit;
        request.screenSize.cx = 1280;
        renderer.altLayout = false;
        request.rateFeetPerHour = false;
        renderer.colourTable[colour_item::kRates].colour = kRatesLabelColour;
        renderer.colourTable[colour_item::kTotalGas + 1].colour = kC1LabelColour;
    }

    void Draw(uint16_t code)
    {
        RECORD record;
        record.rateScaleCode = code;
        page.Fill(gfx::kWhite);
        gfx::Canvas dc(page);
        renderer.DrawRateScaleLabels(dc, record, kY, renderer.charWidth, kH);
    }

    bool Shows(const std::string& text, int32_t x) const
    {
        return ShowsText(page, text, renderer.labelFont, x, kTop, kRatesLabelColour);
    }
};

struct LabelCase {
    uint16_t code;
    bool reversed;
    std::vector<std::string> texts;
    int32_t firstX;
    int32_t step;
    int32_t laterShift;                   // the wide screen's nudge of the narrow scales
};

class RateLabelRowTest : public RateScaleLabelsTest,
                         public ::testing::WithParamInterface<LabelCase> {};

TEST_P(RateLabelRowTest, WritesTheCodesLabelsAStepApart)
{
    const LabelCase& c = GetParam();
    store.wellSettings.reverseRop = c.reversed ? 1 : 0;
    Draw(c.code);
    for (std::size_t i = 0; i < c.texts.size(); ++i) {
        const int32_t x = c.firstX + static_cast<int32_t>(i) * c.step - (i > 0 ? c.laterShift : 0);
        EXPECT_TRUE(Shows(c.texts[i], x)) << c.texts[i];
    }
}

INSTANTIATE_TEST_SUITE_P(
    Codes, RateLabelRowTest,
    ::testing::Values(
        LabelCase{1, false, {"1", "2", "3", "4", "5"}, RateScaleLabelsTest::kLeft + 100, 100, 0},
        LabelCase{1, true, {"5", "4", "3", "2", "1"}, RateScaleLabelsTest::kLeft, 100, 0},
        // Seven labels four narrow units apart, from the left edge when reversed.
        LabelCase{3, true, {"14", "12", "10", "8", "6", "4", "2"}, RateScaleLabelsTest::kLeft,
                  76, 2},
        LabelCase{2, false, {"1", "2", "3", "4", "5", "6", "7"}, RateScaleLabelsTest::kLeft + 76,
                  76, 2},
        LabelCase{8, false, {"0.25", "0.50", "0.75", "1.00", "1.25"},
                  RateScaleLabelsTest::kLeft + 100, 100, 0},
        LabelCase{7, true, {"2.5", "2.0", "1.5", "1.0", "0.5"}, RateScaleLabelsTest::kLeft, 100,
                  0}));

TEST_F(RateScaleLabelsTest, TheLogarithmicScaleWritesItsDecadesWhateverTheCode)
{
    ChangeDisplayOptions(renderer, [&](paint::DisplayOptions& o) { o.rateLogScale = true; });
    store.wellSettings.reverseRop = 1;
    for (uint16_t code : {uint16_t{5}, uint16_t{2}}) {
        Draw(code);
        EXPECT_TRUE(Shows("1", kLeft + 170)) << code;   // 8.5 units in
        EXPECT_TRUE(Shows("10", kLeft + 335)) << code;  // 8.25 units further
        EXPECT_TRUE(Shows("100", kLeft + 500)) << code;
    }
}

TEST_F(RateScaleLabelsTest, NoCodeWritesNoLabels)
{
    Draw(0);
    EXPECT_FALSE(Inked(0, 0, page.Width(), page.Height()));
}

// In feet per hour the painter hands over: the page is exactly what the feet-per-hour labels
// draw.
TEST_F(RateScaleLabelsTest, FeetPerHourHandsOverToItsOwnLabels)
{
    request.rateFeetPerHour = true;
    Draw(3);
    gfx::Bitmap expected(page.Width(), page.Height(), gfx::kWhite);
    {
        RECORD record;
        record.rateScaleCode = 3;
        gfx::Canvas dc(expected);
        renderer.DrawFeetPerHourScaleLabels(dc, record, kY, renderer.charWidth);
    }
    bool inked = false;
    for (int32_t y = 0; y < page.Height(); ++y)
        for (int32_t x = 0; x < page.Width(); ++x) {
            ASSERT_EQ(page.Pixel(x, y), expected.Pixel(x, y)) << x << "," << y;
            inked = inked || page.Pixel(x, y) != gfx::kWhite;
        }
    EXPECT_TRUE(inked);
}

TEST_F(RateScaleLabelsTest, WithTheRateTrackOffNothingIsWritten)
{
    renderer.rateColumnCount = 0;
    Draw(1);
    EXPECT_FALSE(Inked(0, 0, page.Width(), page.Height()));
}

// The gamma scale's line lies a row below the drawn rows, with "0" and the full scale on it and
// the title half a row above them.
TEST_F(RateScaleLabelsTest, RealTimeGammaScaleOfCodeNine)
{
    renderer.rtGammaScaleCode = 9;
    renderer.visibleBottomY = 400;
    const int32_t right = kLeft + 25 * kRateUnit;
    gfx::Canvas dc(page);
    EXPECT_EQ(renderer.DrawRealTimeGammaScale(dc, 0, kH), 1);
    EXPECT_TRUE(
        ShowsText(page, "GAMMA  API", renderer.labelFont, (kLeft + right) / 2, 410, kC1LabelColour));
    EXPECT_EQ(page.Pixel((kLeft + right) / 2, 440), gfx::kBlack);
    // The full scale below the line's left end of its cell.
    gfx::Bitmap expected(page.Width(), page.Height(), gfx::kWhite);
    gfx::Canvas ex(expected);
    ex.SetFont(renderer.labelFont);
    ex.SetTextColor(kC1LabelColour);
    ex.SetBkMode(gfx::BkMode::Transparent);
    ex.SetTextAlign({gfx::HAlign::Center, gfx::VAlign::Top});
    ex.TextOut(right - kH, 440, "1500");
    const gfx::Size size = ex.TextExtent("1500");
    bool inked = false;
    for (int32_t y = 441; y < 440 + size.cy; ++y)
        for (int32_t x = right - kH - size.cx / 2 - 1; x <= right - kH + size.cx / 2 + 1; ++x) {
            ASSERT_EQ(page.Pixel(x, y), expected.Pixel(x, y)) << x << "," << y;
            inked = inked || expected.Pixel(x, y) != gfx::kWhite;
        }
    EXPECT_TRUE(inked);
}

} // namespace
