// The CO2, real-time gamma and weight-on-bit curves drawn into an image: their scales, the CO2
// pen lifted over zeros, the whole-API gamma and the WOB spikes held at the foot before.
#include <string>
#include <vector>

#include "paint/ValuePlotFixture.h"
#include "support/PackedValue.h"
#include "wellfile/records/extRecord.h"
#include "support/readback/PlainColours.h"
#include "support/painting/DisplayOptionsChange.h"

namespace {

constexpr gfx::Color kCurveGreen = gfx::Rgb(0, 160, 0);

// The rate track is 10 .. 510 (500 px); the gas track 600 .. 1000, 40 cells of 10 px.
class ValueCurveTest : public ValuePlotTest {
protected:
    static constexpr int32_t kGasLeft = 600;
    static constexpr int32_t kGasRight = 1000;
    static constexpr int32_t kH = 20;
    static constexpr int32_t kY0 = 100;

    void SetUp() override
    {
        ValuePlotTest::SetUp();
        renderer.gasTrackX = kGasLeft;
        renderer.gasTrackRight = kGasRight;
        renderer.gasCellCount = 40;
        renderer.gasCellWidth = 10;
        ChangeDisplayOptions(renderer, [&](paint::DisplayOptions& o) { o.gasLogScale = false; });
        store.wellSettings.reverseCo2Curve = 0;
        store.wellSettings.co2ScaleCode = 1;
        renderer.colourPens[colour_item::kCo2] = gfx::Pen{gfx::PenStyle::Solid, 1, gfx::kRed};
        renderer.colourPens[colour_item::kWob] = gfx::Pen{gfx::PenStyle::Solid, 1, kBlue};
        renderer.colourTable[colour_item::kRealTimeGamma].colour = kCurveGreen;
        renderer.rtGammaScaleCode = 1;
    }

    void DrawCo2(std::vector<RECORD>& records, int form)
    {
        gfx::Canvas dc(page);
        renderer.DrawCo2Curve(dc, &records[1], static_cast<int32_t>(records.size()) - 1, kH, kY0,
                            form);
    }

    // True when the colour lies within a pixel of (x, y).
    bool ColourNear(int32_t x, int32_t y, gfx::Color colour) const
    {
        for (int32_t dy = -1; dy <= 1; ++dy)
            for (int32_t dx = -1; dx <= 1; ++dx)
                if (page.Pixel(x + dx, y + dy) == colour)
                    return true;
        return false;
    }
};

} // namespace

TEST_F(ValueCurveTest, Co2ScaleCodeOutOfRangeIsResetToTheFirstScale)
{
    store.wellSettings.co2ScaleCode = 7;
    std::vector<RECORD> records = Run(100, 2);
    records[1].co2 = 1.75f;                // half of 3.5 %
    records[2].co2 = 1.75f;
    DrawCo2(records, 0);
    EXPECT_EQ(Value(store.wellSettings.co2ScaleCode), 1);
    EXPECT_TRUE(ColourNear(800, kY0 + kH + kH / 2, gfx::kRed));
    EXPECT_TRUE(ColourNear(700, kY0 + kH / 2, gfx::kRed));
}

TEST_F(ValueCurveTest, Co2ZeroAfterValuesReturnsToTheEdgeWithoutALine)
{
    std::vector<RECORD> records = Run(100, 3);
    records[1].co2 = 1.75f;
    DrawCo2(records, 0);
    EXPECT_TRUE(ColourNear(700, kY0 + kH / 2, gfx::kRed));
    EXPECT_FALSE(Inked(kGasLeft, kY0 + kH + 1, kGasRight + 2, kY0 + 3 * kH + 2));
}

TEST_F(ValueCurveTest, LogarithmicCo2SpansOneHundredthToOneHundredPercent)
{
    ChangeDisplayOptions(renderer, [&](paint::DisplayOptions& o) { o.gasLogScale = true; });
    std::vector<RECORD> records = Run(100, 2);
    records[1].co2 = 0.01f;                // on the left edge: nothing to draw
    records[2].co2 = 100.0f;
    DrawCo2(records, 0);
    EXPECT_FALSE(Inked(kGasLeft, kY0, kGasRight + 2, kY0 + kH - 1));
    EXPECT_TRUE(ColourNear(kGasLeft + 1, kY0 + kH + 1, gfx::kRed));
    EXPECT_TRUE(ColourNear(kGasRight - 1, kY0 + 2 * kH - 1, gfx::kRed));
    EXPECT_TRUE(ColourNear(800, kY0 + kH + kH / 2, gfx::kRed));
}

TEST_F(ValueCurveTest, Co2CurveEndsAtTheLoggedDepth)
{
    store.currentDepth = 102;
    std::vector<RECORD> records = Run(100, 3);
    for (std::size_t i = 1; i < records.size(); ++i)
        records[i].co2 = 1.75f;
    DrawCo2(records, 1);
    // The rows of 100 and 102 are drawn; 104 lies past the end.
    EXPECT_TRUE(ColourNear(800, kY0 + kH + kH / 2, gfx::kRed));
    EXPECT_FALSE(Inked(kGasLeft, kY0 + 2 * kH + 1, kGasRight + 2, kY0 + 3 * kH));
}

TEST_F(ValueCurveTest, RealTimeGammaIsDrawnInWholeApiUnits)
{
    std::vector<RECORD> records = Run(100, 1);
    records[1].gammaFirst = 12.7f;
    records[1].gammaSecond = 12.7f;
    gfx::Canvas dc(page);
    renderer.DrawRealTimeGammaCurve(dc, &records[1], 1, kH, kY0, 0);
    // 25 API over 500 px: 12 API lies at 10 + 240.
    EXPECT_TRUE(ColourNear(250, kY0 + 5, kCurveGreen));
    EXPECT_TRUE(ColourNear(250, kY0 + 15, kCurveGreen));
    EXPECT_FALSE(Inked(255, kY0, kRateRight + 2, kY0 + kH));
}

TEST_F(ValueCurveTest, WobSpikeKeepsThePreviousFootAndAZeroScaleMeansOneHundred)
{
    ChangeDisplayOptions(renderer, [&](paint::DisplayOptions& o) { o.wobFullScale = 0; });
    std::vector<extRecord> feet(5);
    feet[1].wob = 40;                      // 10 + 40 x 5 px
    feet[2].wob = 200;                     // a spike: drawn at 40
    feet[3].wob = 60;
    gfx::Canvas dc(page);
    renderer.DrawWobCurve(dc, feet.data(), 3, kH, kY0, 0);
    EXPECT_EQ(renderer.Options().wobFullScale, 100);
    // Half a row a foot: feet 1 and 2 reach their rows' lines at y0 + 10 and + 20, both at 40.
    EXPECT_TRUE(ColourNear(210, kY0 + 15, kBlue));
    EXPECT_FALSE(Inked(kRateRight - 5, kY0, kRateRight + 2, kY0 + 3 * kH));
    EXPECT_TRUE(ColourNear(310, kY0 + 3 * kH / 2, kBlue));
}

// Each WOB reading reaches its line on the log's row of its foot, from a window top on a 10-ft
// mark, at every scale and at row heights that split a foot unevenly: half a row a foot at five
// inches, a tenth at one inch, and at two inches a row for the 4 ft after each 10-ft mark and a
// row for the 6 ft after them. 10 klb everywhere but 60 on one foot.
TEST_F(ValueCurveTest, EachWobFootReachesTheRowOfItsDepthAtEveryScaleAndRowHeight)
{
    struct Case {
        int scaleMode;
        int32_t h;
        int32_t foot;                     // feet below the window top
        int32_t lineY;                    // below y0
    };
    const Case cases[] = {
        {1, 7, 21, 73}, {1, 5, 33, 82},    {3, 36, 25, 90},  {3, 7, 33, 23},
        {4, 7, 17, 24}, {4, 36, 23, 171}, {4, 10, 28, 56},
    };
    ChangeDisplayOptions(renderer, [&](paint::DisplayOptions& o) { o.wobFullScale = 100; });
    for (const Case& c : cases) {
        SCOPED_TRACE("scale mode " + std::to_string(c.scaleMode) + ", rows of " +
                     std::to_string(c.h) + " px, foot " + std::to_string(c.foot));
        request.scaleMode = c.scaleMode;
        std::vector<extRecord> feet(80);
        for (std::size_t i = 0; i < feet.size(); ++i) {
            feet[i].depth = static_cast<float>(i);
            feet[i].wob = i == static_cast<std::size_t>(c.foot) ? 60 : 10;
        }
        page = gfx::Bitmap(page.Width(), page.Height(), gfx::kWhite);
        {
            gfx::Canvas dc(page);
            renderer.DrawWobCurve(dc, feet.data(), 60, c.h, kY0, 0);
        }
        std::vector<int32_t> atPeak;
        for (int32_t y = kY0; y < page.Height(); ++y)
            if (page.Pixel(kRateLeft + 60 * 5, y) == kBlue)
                atPeak.push_back(y - kY0);
        EXPECT_EQ(atPeak, std::vector<int32_t>{c.lineY});
    }
}
