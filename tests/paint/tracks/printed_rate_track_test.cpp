// The printed rate track: its line-by-line grid and the per-foot curve of the coarse printed
// logs, drawn at printer scale and read back from pixels.
#include "RateCurveFixture.h"

#include <optional>
#include "support/painting/DisplayOptionsChange.h"

namespace {

constexpr gfx::Color kRateGridColour = gfx::Rgb(0, 200, 0);
constexpr gfx::Color kHeavyRateGridColour = gfx::Rgb(0, 0, 200);
constexpr gfx::Color kBorder = gfx::Rgb(200, 0, 0);
constexpr gfx::Color kPrintedRate = gfx::Rgb(120, 0, 120);

// The printed rate track of 25 units of 20 px from x 10 (to the depth column at 510).
class PrintedRateTrack : public RateCurveTest {
protected:
    static constexpr int32_t kL = 10;
    static constexpr int32_t kU = 20;
    static constexpr int32_t kTop = 40;

    void SetUp() override
    {
        RateCurveTest::SetUp();
        renderer.printRateTrackX = kL;
        renderer.printRateUnitWidth = kU;
        renderer.printDepthTrackX = kL + 25 * kU;
        renderer.printRowHeight = 30;
        renderer.printPens[LogPainter::kPrintGridPen] =
            gfx::Pen{gfx::PenStyle::Solid, 1, kRateGridColour};
        renderer.printPens[LogPainter::kPrintHeavyGridPen] =
            gfx::Pen{gfx::PenStyle::Solid, 1, kHeavyRateGridColour};
        renderer.printPens[15] = gfx::Pen{gfx::PenStyle::Solid, 1, kBorder};
        renderer.printPens[LogPainter::kPrintRatePen] =
            gfx::Pen{gfx::PenStyle::Solid, 1, kPrintedRate};
        printer.emplace(*this);
    }

    void DrawGrid(std::vector<RECORD>& records, int32_t count, int32_t h)
    {
        printer->Refresh();
        gfx::Canvas dc(page);
        renderer.DrawPrintedRateGrid(dc, &records[1], count, h, kTop);
    }

    gfx::Color At(int32_t x, int32_t y) const { return page.Pixel(x, y); }

    // The painters draw for the printer as the screen stands at each drawing.
    std::optional<PrinterTarget> printer;
};

TEST_F(PrintedRateTrack, NarrowCodeRowDraws31LinesEveryFourthHeavy)
{
    request.scaleMode = 2;
    std::vector<RECORD> records = TwoFootRates(1000, {1, 1}, 2);
    DrawGrid(records, 1, 30);
    const int32_t g = static_cast<int32_t>(0.85 * kU);
    const int32_t mid = kTop + 15;
    for (int32_t i = 0; i < 31; ++i) {
        const gfx::Color expected = i == 0                  ? kBorder
                                    : i % 4 == 0 || i == 30 ? kHeavyRateGridColour
                                                            : kRateGridColour;
        EXPECT_EQ(At(kL + g * i, mid), expected) << i;
    }
    EXPECT_EQ(At(kL + g * 31, mid), gfx::kWhite);
    EXPECT_EQ(renderer.rateRightLimit, kL + 30 * g);
}

TEST_F(PrintedRateTrack, PlainCodeRowDraws26LinesEveryFifthHeavy)
{
    request.scaleMode = 2;
    std::vector<RECORD> records = TwoFootRates(1000, {1, 1}, 1);
    DrawGrid(records, 1, 30);
    const int32_t mid = kTop + 15;
    for (int32_t i = 1; i < 26; ++i)
        EXPECT_EQ(At(kL + kU * i, mid), i % 5 == 0 ? kHeavyRateGridColour : kRateGridColour) << i;
    EXPECT_EQ(renderer.rateRightLimit, kL + 25 * kU);
}

TEST_F(PrintedRateTrack, LogarithmicGridHasThreeDecadesOrTwoFromTheRightUnderProfile74)
{
    struct Case {
        uint16_t profile;
        int32_t edge;                     // the rate pen's line
        std::vector<int32_t> heavy;       // each decade's tenth line
        int32_t two;                      // the first decade's 2
    };
    constexpr int32_t kR = kL + 25 * kU;
    // 500 px over 0.1 .. 100: a decade is 166 px, its 2 lies 50 px in; over 3 .. 300 a decade
    // is 250 px and its 2 lies 75 px from the right.
    const Case cases[] = {{1, kL, {kL + 166, kL + 332, kL + 498}, kL + 50},
                          {74, kR, {kR - 250, kR - 500}, kR - 75}};
    for (const Case& c : cases) {
        store.siteProfile = c.profile;
        request.scaleMode = 2;
        ChangeDisplayOptions(renderer, [&](paint::DisplayOptions& o) { o.rateLogScale = true; });
        std::vector<RECORD> records = Run(1000, 3);
        page.Fill(gfx::kWhite);
        DrawGrid(records, 2, 30);
        for (const int32_t y : {kTop + 10, kTop + 40}) {
            EXPECT_EQ(At(c.edge, y), kPrintedRate) << c.profile;
            for (const int32_t x : c.heavy)
                EXPECT_EQ(At(x, y), kHeavyRateGridColour) << c.profile << " " << x;
            EXPECT_EQ(At(c.two, y), kRateGridColour) << c.profile;
        }
        EXPECT_EQ(At(kL + 7, kTop + 30), kRateGridColour) << c.profile; // the second row's top line
        EXPECT_EQ(At(kL + 7, kTop + 61), gfx::kWhite) << c.profile;
    }
}

TEST_F(PrintedRateTrack, FiveFootOptionHalvesTheGridRowsOfTheOneInchLog)
{
    struct Case {
        uint16_t profile;
        int32_t rowsPassed;
        int32_t bands;
    };
    for (const Case c : {Case{1, 4, 2}, Case{136, 10, 2}, Case{1, 6, 3}}) {
        store.siteProfile = c.profile;
        request.scaleMode = 3;
        store.wellSettings.fiveFootRatesOnOneInch = 1;
        std::vector<RECORD> records = Run(1000, 5 * c.rowsPassed + 5);
        page.Fill(gfx::kWhite);
        DrawGrid(records, c.rowsPassed, 30);
        // A band's top line crosses the middle of the first cell; the last band is closed.
        const int32_t probeX = kL + kU / 2;
        for (int32_t band = 0; band <= c.bands; ++band)
            EXPECT_EQ(At(probeX, kTop + 30 * band), kRateGridColour)
                << c.profile << " band " << band;
        EXPECT_EQ(At(probeX, kTop + 30 * (c.bands + 1)), gfx::kWhite) << c.profile;
    }
}

TEST_F(PrintedRateTrack, TwoInchLogPrintsFivePointsPerRowEightPixelsApart)
{
    request.scaleMode = 4;
    printer->Refresh();
    std::vector<RECORD> records = Run(1000, 6);
    for (std::size_t i = 0; i < records.size(); ++i) {
        records[i].drillRateShallowFoot = 1.0f + static_cast<float>(i);
        records[i].drillRateDeepFoot = 1.5f + static_cast<float>(i);
        records[i].rateScaleCode = 1;
    }
    std::vector<gfx::Point> points(120);
    std::vector<gfx::Point> highlight(120);
    const int32_t n =
        renderer.ComputeFootRatePointsPrint(&records[1], points, highlight, kU, 9, 40, 200);
    ASSERT_GE(n, 10);
    // Code 1 is five units (100 px) to a minute per foot from the track's left edge.
    EXPECT_EQ(points[0], (gfx::Point{kL + static_cast<int32_t>(1.5f * 100), 200}));
    for (int32_t i = 0; i < 10; ++i)
        EXPECT_EQ(points[static_cast<std::size_t>(i)].y, 200 + 8 * i) << i;
    EXPECT_EQ(points[1].x, kL + 200);
    EXPECT_EQ(points[2].x, kL + 250);
    EXPECT_EQ(points[3].x, kL + 300);
}

TEST_F(PrintedRateTrack, PerFootCurveDrawsWithThePrintedPenOverTheGrid)
{
    request.scaleMode = 4;
    request.rateLineStyle = 1;
    printer->Refresh();
    std::vector<RECORD> records = Run(1000, 6);
    for (RECORD& r : records) {
        r.drillRateShallowFoot = 1;
        r.drillRateDeepFoot = 2;
        r.rateScaleCode = 1;
    }
    gfx::Canvas dc(page);
    EXPECT_EQ(renderer.DrawRateCurve(dc, &records[1], 2, 40, kTop, 0), 1);
    // The first segment runs from 2 min/ft (x 210) down to 1 min/ft (x 110) over 8 px.
    bool crossed = false;
    for (int32_t x = kL + 140; x < kL + 160; ++x)
        crossed = crossed || At(x, kTop + 4) == kPrintedRate;
    EXPECT_TRUE(crossed);
    EXPECT_EQ(At(kL + 5, kTop + 40), kRateGridColour);
}

} // namespace
