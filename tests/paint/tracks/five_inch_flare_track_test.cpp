// The flare and air-pressure track of the five-inch log, on paper beyond the log's right edge and
// on screen, read back from rendered pixels.
#include <optional>
#include <vector>

#include "paint/RendererFixture.h"
#include "paint/tracks/ColourSearch.h"

namespace {

constexpr gfx::Color kFiveInchFlareRed = gfx::Rgb(255, 0, 0);
constexpr gfx::Color kFiveInchOverflowYellow = gfx::Rgb(255, 255, 0);
constexpr gfx::Color kFiveInchPressureBlue = gfx::Rgb(0, 0, 255);

class FiveInchFlareTrackTest : public RendererTest {
protected:
    // Twenty 10-px units from x 500; rows 10 px high from y 200, below the labels' place.
    static constexpr int32_t kLeft = 500;
    static constexpr int32_t kUnit = 10;
    static constexpr int32_t kRow = 10;
    static constexpr int32_t kTop = 200;

    void SetUp() override
    {
        OpenWell(3000);
        renderer.printPens.fill(gfx::Pen{gfx::PenStyle::Solid, 1, gfx::kBlack});
        renderer.printPens[LogPainter::kPrintRatePen] = gfx::Pen{gfx::PenStyle::Solid, 1, kFiveInchPressureBlue};
        renderer.colourPens[colour_item::kRates] = gfx::Pen{gfx::PenStyle::Solid, 1, kFiveInchPressureBlue};
        renderer.printFlareTrackX = kLeft;
        renderer.printFlareUnitWidth = kUnit;
        renderer.flareTrackX = kLeft;
        renderer.flareUnitWidth = kUnit;
        printInColour = true;
    }

    // Depths 221, 223, ... (none a multiple of 10 or 50), after the record before the first row.
    static std::vector<RECORD> Run(int32_t rows, uint16_t flare, uint16_t pressure)
    {
        std::vector<RECORD> records(static_cast<std::size_t>(rows) + 4);
        for (std::size_t i = 0; i < records.size(); ++i) {
            records[i].depth = 219 + 2 * static_cast<int32_t>(i);
            records[i].flareLength = flare;
            records[i].airPressure = pressure;
        }
        return records;
    }

    void Draw(const std::vector<RECORD>& records, int32_t rows, bool printing)
    {
        std::optional<PrinterTarget> printer;
        if (printing)
            printer.emplace(*this);
        gfx::Canvas dc(page);
        renderer.DrawFlareAndAirPressureTrackFiveInch(dc, &records[1], rows, kRow, kTop);
    }

    bool RedLabel() const { return HasColour(page, kFiveInchFlareRed, kLeft + 5, 90, kLeft + 200, kTop); }
};

TEST_F(FiveInchFlareTrackTest, PrintedLabelsAppearOnlyOnPagesOfMoreThanFiftyRows)
{
    Draw(Run(60, 0, 0), 50, true);
    EXPECT_FALSE(RedLabel());
    EXPECT_FALSE(HasColour(page, gfx::kBlack, kLeft + 5, 90, kLeft + 200, kTop));

    Draw(Run(60, 0, 0), 51, true);
    EXPECT_TRUE(RedLabel());
    // The air-pressure label in black a row and a half further down.
    EXPECT_TRUE(HasColour(page, gfx::kBlack, kLeft + 5, 100 + 3 * kRow / 2, kLeft + 200, kTop));
}

TEST_F(FiveInchFlareTrackTest, PaperHoldsTheFlareToTheLeftHalfWithYellowPastTwentyFiveFeet)
{
    // 30 ft at 0.4 units a foot reaches past ten units and is held there; the 5 ft past 25 take
    // 20 px; 100 psi at 0.04 units a psi lies 40 px left of the right edge.
    Draw(Run(10, 30, 100), 8, true);
    const int32_t y = kTop + 4 * kRow + kRow / 2;
    EXPECT_EQ(page.Pixel(kLeft + 12, y), kFiveInchOverflowYellow);
    EXPECT_EQ(page.Pixel(kLeft + 55, y), kFiveInchFlareRed);
    EXPECT_EQ(page.Pixel(kLeft + 105, y), gfx::kWhite);
    EXPECT_TRUE(HasColour(page, kFiveInchPressureBlue, kLeft + 159, y, kLeft + 162, y + 1));
    // The grid: twenty-one verticals one unit apart.
    EXPECT_EQ(page.Pixel(kLeft + 20 * kUnit, y), gfx::kBlack);
}

TEST_F(FiveInchFlareTrackTest, OnScreenTheTrackSpansTenUnitsWithoutGrid)
{
    // 20 ft at 0.2 units a foot: 40 px; 250 psi at 0.02 units a psi: 50 px left of ten units.
    Draw(Run(10, 20, 250), 8, false);
    const int32_t y = kTop + 4 * kRow + kRow / 2;
    EXPECT_EQ(page.Pixel(kLeft + 20, y), kFiveInchFlareRed);
    EXPECT_EQ(page.Pixel(kLeft + 45, y), gfx::kWhite);
    EXPECT_FALSE(HasColour(page, kFiveInchOverflowYellow, kLeft, kTop, kLeft + 100, kTop + 10 * kRow));
    EXPECT_TRUE(HasColour(page, kFiveInchPressureBlue, kLeft + 49, y, kLeft + 52, y + 1));
    EXPECT_FALSE(HasColour(page, gfx::kBlack, kLeft, kTop, kLeft + 300, kTop + 10 * kRow));
}

TEST_F(FiveInchFlareTrackTest, TheCurvesStopAfterTheRecordAtTheCurrentDepth)
{
    store.currentDepth = 229; // the fifth record from the first row's
    Draw(Run(20, 20, 0), 15, false);
    EXPECT_EQ(page.Pixel(kLeft + 20, kTop + 3 * kRow + kRow / 2), kFiveInchFlareRed);
    EXPECT_FALSE(HasColour(page, kFiveInchFlareRed, kLeft + 5, kTop + 6 * kRow, kLeft + 100, 768));
}

} // namespace
