// The value curves of the gas and show tracks over rows that run on past the well's depth: each
// ends on the last drilled row, whether TD falls on a row's depth or between two rows.
#include <functional>
#include <string>
#include <vector>

#include "paint/ValuePlotFixture.h"
#include "support/painting/DisplayOptionsChange.h"

namespace below_td_curves_test {
namespace {

constexpr int32_t kH = 20;
constexpr int32_t kY0 = 100;
constexpr int32_t kRows = 20;              // 2990 ft to 3028 ft

struct BelowTdCase {
    const char* name;
    int32_t left;                          // the track's x band
    int32_t right;
    std::function<void(LogPainter&, gfx::Canvas&, const RECORD*)> draw;
};

class BelowTdCurveTest : public ValuePlotTest, public ::testing::WithParamInterface<BelowTdCase> {
protected:
    void SetUp() override
    {
        ValuePlotTest::SetUp();
        renderer.gasTrackX = 600;
        renderer.gasTrackRight = 1000;
        renderer.gasCellCount = 40;
        renderer.gasCellWidth = 10;
        ChangeDisplayOptions(renderer, [&](paint::DisplayOptions& o) { o.gasLogScale = false; });
        store.wellSettings.reverseCo2Curve = 0;
        store.wellSettings.co2ScaleCode = 1;
        renderer.colourPens[colour_item::kCo2] = gfx::Pen{gfx::PenStyle::Solid, 1, gfx::kRed};
        renderer.colourPens[colour_item::kTemperature] =
            gfx::Pen{gfx::PenStyle::Solid, 1, gfx::kRed};
        renderer.colourTable[colour_item::kFlare].colour = gfx::kRed;
        renderer.logRect = {0, 0, 1024, 768};
        renderer.hdcaTrackX = 500;
        renderer.showCellWidth = 10;
        renderer.hdcaColumnCount = 10;
        renderer.visibleBottomY = 768;
        renderer.numericCutCodes = false;
    }

    // Rows from 2990 ft, every one with a value on each curve; element 0 is the record before.
    static std::vector<RECORD> Rows()
    {
        std::vector<RECORD> records = Run(2990, kRows);
        for (RECORD& r : records) {
            r.co2 = 1.75f;
            r.temperature = 150;
            r.temperatureScaleType = 1;
            r.flareLength = 25;
            r.hdcaPercent = 25;
            r.hdcaColour = gfx::kRed;
        }
        return records;
    }
};

TEST_P(BelowTdCurveTest, TheCurveEndsOnTheLastDrilledRow)
{
    const BelowTdCase& c = GetParam();
    // TD on the row of 3000 ft, then between the rows of 3000 and 3002 ft: either way the row of
    // 3000 ft (the sixth) is the last drilled one.
    for (const int32_t td : {3000, 3001}) {
        SCOPED_TRACE(td);
        store.currentDepth = td;
        page.Fill(gfx::kWhite);
        const std::vector<RECORD> records = Rows();
        {
            gfx::Canvas dc(page);
            c.draw(renderer, dc, &records[1]);
        }
        const int32_t drilledBottom = kY0 + 6 * kH;
        EXPECT_TRUE(Inked(c.left, kY0 + kH, c.right, drilledBottom)) << "the drilled rows";
        EXPECT_FALSE(Inked(c.left, drilledBottom + 2, c.right, page.Height()))
            << "the rows below TD";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Curves, BelowTdCurveTest,
    ::testing::Values(
        BelowTdCase{"Co2", 600, 1000,
                    [](LogPainter& p, gfx::Canvas& dc, const RECORD* first) {
                        p.DrawCo2Curve(dc, first, kRows, kH, kY0, 0);
                    }},
        BelowTdCase{"Temperature", 600, 900,
                    [](LogPainter& p, gfx::Canvas& dc, const RECORD* first) {
                        p.DrawTemperatureCurve(dc, first, kH, kY0, kRows);
                    }},
        BelowTdCase{"Flare", 600, 1000,
                    [](LogPainter& p, gfx::Canvas& dc, const RECORD* first) {
                        p.DrawFlareTrack(dc, first, kRows, kH, kY0, 600, 400, 8.0f, 0);
                    }},
        BelowTdCase{"HdCa", 500, 600,
                    [](LogPainter& p, gfx::Canvas& dc, const RECORD* first) {
                        p.DrawHdCaTrack(dc, first, kH, kRows, kY0);
                    }}),
    [](const ::testing::TestParamInfo<BelowTdCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace below_td_curves_test
