// The alternative gas layout: its total-gas and component scales, the curves drawn over a run of
// rows with the wrapped total gas, and the scale labels, read back from rendered pixels.
#include <optional>
#include <vector>

#include "paint/RendererFixture.h"
#include "paint/tracks/ColourSearch.h"
#include "paint/tracks/AlternativeGasScales.h"
#include "paint/tracks/TextPixels.h"

namespace {

// One reading on one scale type. The expected place is in gas units, so 12.5 means 125 px at 10 px
// a unit; empty units mean that the type has no scale and no offset may come back.
struct TotalGasCase {
    int32_t type;
    double totalGas;
    bool tenfold;
    std::optional<double> units;          // of a 10-px gas unit
};

class TotalGasScaleTest : public ::testing::TestWithParam<TotalGasCase> {};

TEST_P(TotalGasScaleTest, PlacesTotalGasOnItsScale)
{
    const TotalGasCase& c = GetParam();
    const std::optional<double> offset = TotalGasOffset(c.type, c.totalGas, 10, c.tenfold);
    // Has to be an ASSERT: it ends the test on a mismatch, so the offset is not dereferenced below
    // when it is empty.
    ASSERT_EQ(offset.has_value(), c.units.has_value());
    if (c.units) {
        EXPECT_DOUBLE_EQ(*offset, *c.units * 10);
    }
}

// The type 1 cases fit a scale bent at 100 (10 units), 200 (15) and 400 (20): 150 lies halfway
// between the first two, at 12.5. Tenfold reads 2500 as 250, a quarter of the way from 200 to 400,
// hence 16.25. Types 0 and 9 lie just outside the table on either side.
INSTANTIATE_TEST_SUITE_P(
    Scales, TotalGasScaleTest,
    ::testing::Values(TotalGasCase{1, 50, false, 5}, TotalGasCase{1, 150, false, 12.5},
                      TotalGasCase{1, 400, false, 20}, TotalGasCase{1, 2500, true, 16.25},
                      TotalGasCase{2, 400, false, 20}, TotalGasCase{2, 4000, true, 20},
                      TotalGasCase{3, 300, false, 12.5}, TotalGasCase{4, 500, false, 10},
                      TotalGasCase{5, 1000, false, 10}, TotalGasCase{6, 75, false, 12.5},
                      TotalGasCase{6, 200, false, 20}, TotalGasCase{7, 2000, false, 10},
                      TotalGasCase{8, 8000, false, 20}, TotalGasCase{0, 100, false, std::nullopt},
                      TotalGasCase{9, 100, false, std::nullopt}));

// Type 1 gives a percent 2 units, type 2 one, type 3 half a unit and type 4 ten; type 5 needs 4
// percent for one unit. Type 6 has no percentage scale.
TEST(ComponentScales, PlaceAPercentageOnEachType)
{
    EXPECT_DOUBLE_EQ(ComponentOffset(1, 1.0, 10).value(), 20);
    EXPECT_DOUBLE_EQ(ComponentOffset(2, 1.0, 10).value(), 10);
    EXPECT_DOUBLE_EQ(ComponentOffset(3, 1.0, 10).value(), 5);
    EXPECT_DOUBLE_EQ(ComponentOffset(4, 1.0, 10).value(), 100);
    EXPECT_DOUBLE_EQ(ComponentOffset(5, 4.0, 10).value(), 10);
    EXPECT_FALSE(ComponentOffset(6, 1.0, 10).has_value());
    // The raw form takes 200 where the percentage form takes the 10-px unit, and both readings
    // land at half of it. It knows type 6, which the percentage form rejects, and stops at 7.
    EXPECT_DOUBLE_EQ(RawComponentOffset(1, 100, 200).value(), 100);
    EXPECT_DOUBLE_EQ(RawComponentOffset(6, 4000, 200).value(), 100);
    EXPECT_FALSE(RawComponentOffset(7, 100, 200).has_value());
}

constexpr gfx::Color kTotalColour = gfx::Rgb(255, 0, 0);
constexpr gfx::Color kC1CurveColour = gfx::Rgb(0, 128, 0);
// SetUp gives no pen this colour; it is what the page must show for the wrapped part of the total
// gas.
constexpr gfx::Color kWrapGrey = gfx::Rgb(216, 216, 216);

// A gas track of twenty 10-px units from x 100 and a second track of twenty from x 300, rows
// 20 px high from y 100.
class AlternativeGasTest : public RendererTest {
protected:
    static constexpr int32_t kGasX = 100;
    // Also the end of the first track, 20 units from its left edge, so a total gas held at full
    // scale is found at this x.
    static constexpr int32_t kSecondX = 300;
    static constexpr int32_t kUnit = 10;
    static constexpr int32_t kRow = 20;
    static constexpr int32_t kTop = 100;

    void SetUp() override
    {
        OpenWell(3000);
        renderer.alternativeGasLayout = true;
        renderer.gasTrackX = kGasX;
        renderer.gasCellWidth = kUnit;
        renderer.gasTrackAltX = kSecondX;
        renderer.secondGasCellWidth = kUnit;
        renderer.gasExtraCellCount = 20;
        renderer.gasLineEndX = kSecondX + 20 * kUnit;
        renderer.logRect = {0, 0, 1024, 768};
        renderer.logTopY = kTop;
        // The blue fill comes first, since the two lines after it replace the pens of total gas
        // and C1. Any other curve then stays blue and can't be taken for one of these two.
        renderer.colourPens.fill(gfx::Pen{gfx::PenStyle::Solid, 1, gfx::Rgb(0, 0, 255)});
        renderer.colourPens[0] = gfx::Pen{gfx::PenStyle::Solid, 1, kTotalColour};
        renderer.colourPens[1] = gfx::Pen{gfx::PenStyle::Solid, 1, kC1CurveColour};
        for (COLORITEM& item : renderer.colourTable)
            item.style = 0;
        // Style 0 draws steps, along the row top and then down; the point-to-point test switches
        // to 1 before it draws.
        request.gasLineStyle = 0;
    }

    // Records of depths 200, 202, ... (the first is the one before the rows) with these totals.
    static std::vector<RECORD> Run(const std::vector<float>& totals)
    {
        std::vector<RECORD> records(totals.size());
        for (std::size_t i = 0; i < records.size(); ++i) {
            records[i].depth = 200 + 2 * static_cast<int32_t>(i);
            records[i].totalGas = totals[i];
            records[i].gasScaleCode = 1;
            records[i].gasCurveScaleType = 1;
        }
        return records;
    }

    // Needs at least two records: records[1] fills row 0, and the one before it is where the curve
    // comes from. Three records therefore give two rows, from y 100 to 140.
    void Draw(const std::vector<RECORD>& records)
    {
        gfx::Canvas dc(page);
        renderer.DrawGasCurves(dc, &records[1], kRow, kTop,
                             static_cast<int32_t>(records.size()) - 1, 0);
    }

    int32_t RowTop(int row) const { return kTop + row * kRow; }

};

TEST_F(AlternativeGasTest, TotalGasStepsToItsScalePosition)
{
    Draw(Run({50, 150, 150}));
    // Type 1: 50 at 5 units, 150 at 12.5 units; the step runs along the row top, then down.
    EXPECT_EQ(page.Pixel(kGasX + 90, RowTop(0)), kTotalColour);
    // Sampled halfway down the row, away from the runs along the row tops, so only the vertical
    // stroke at x 225 can match.
    EXPECT_EQ(page.Pixel(kGasX + 125, RowTop(0) + kRow / 2), kTotalColour);
    EXPECT_EQ(page.Pixel(kGasX + 125, RowTop(1) + kRow / 2), kTotalColour);
    // The drawing leaves the last x of the total gas here, 225 for a reading of 150.
    EXPECT_EQ(renderer.gasCurveEnds[0], kGasX + 125);
}

TEST_F(AlternativeGasTest, AZeroRowLeavesAGapThatTheNextReadingBridges)
{
    Draw(Run({50, 0, 100}));
    // The search starts below the top of row 0 and stops short of the top of row 1, because the
    // bridging line from x 150 to 200 lies on that very row top.
    EXPECT_FALSE(HasColour(page, kTotalColour, kGasX + 1, RowTop(0) + 1, kSecondX, RowTop(1)));
    // The third record joins the first's point at the top of its row.
    EXPECT_EQ(page.Pixel(kGasX + 70, RowTop(1)), kTotalColour);
    EXPECT_EQ(page.Pixel(kGasX + 100, RowTop(1) + kRow / 2), kTotalColour);
}

TEST_F(AlternativeGasTest, ATaggedReadingPlotsByItsMagnitudeWithItsTag)
{
    Draw(Run({40, 40, 40}));
    // The untagged page is kept as a copy and the page is cleared, so that the second drawing can
    // be compared with the first without its ink.
    const gfx::Bitmap untagged = page.Clone();
    page.Fill(gfx::kWhite);
    Draw(Run({40, -40, 40}));
    EXPECT_EQ(page.Pixel(kGasX + 40, RowTop(0) + kRow / 2), kTotalColour);
    // The tag is written beside the point; the curve itself is the same.
    bool differs = false;
    // Starts one pixel right of the curve at x 140, so that a difference can come only from the
    // tag, and runs one row past the two drawn.
    for (int32_t y = RowTop(0); y < RowTop(3); ++y)
        for (int32_t x = kGasX + 41; x < kSecondX; ++x)
            differs = differs || page.Pixel(x, y) != untagged.Pixel(x, y);
    EXPECT_TRUE(differs);
    EXPECT_EQ(page.Pixel(kGasX + 40, RowTop(1) + kRow / 2), kTotalColour);
}

TEST_F(AlternativeGasTest, TotalGasPastTheTrackWrapsOntoTheTenfoldScale)
{
    Draw(Run({2500, 2500, 2500}));
    // Held at the track's end, and drawn again at 16.25 units of the tenfold scale in grey.
    EXPECT_EQ(page.Pixel(kSecondX, RowTop(0) + kRow / 2), kTotalColour);
    // The grey is an area, not just a line at the wrapped value: it covers x 200 and has ended by
    // x 270, with 16.25 units falling at x 262.5.
    EXPECT_EQ(page.Pixel(kGasX + 100, RowTop(0) + kRow / 2), kWrapGrey);
    EXPECT_EQ(page.Pixel(kGasX + 170, RowTop(0) + kRow / 2), gfx::kWhite);
}

TEST_F(AlternativeGasTest, AC1EqualToItsResponsePlotsAtTwoUnits)
{
    std::vector<RECORD> records = Run({10, 10, 10});
    for (RECORD& r : records) {
        r.c1 = 250;
        // A C1 as large as its factor counts as 1 percent, which type 1 places at 2 units, 20 px
        // into the second track.
        r.gasTestFactors[0] = 250;
    }
    Draw(records);
    EXPECT_EQ(page.Pixel(kSecondX + 2 * kUnit, RowTop(0) + kRow / 2), kC1CurveColour);
}

TEST_F(AlternativeGasTest, PointToPointLinesJoinTheReadings)
{
    request.gasLineStyle = 1;
    Draw(Run({0, 100, 100}));
    EXPECT_EQ(page.Pixel(kGasX + 100, RowTop(1) + kRow / 2), kTotalColour);
    // Looks at the single pixel row y 100, from x 110 to 198: a joining line must not run along
    // the row top as a step does.
    EXPECT_FALSE(HasColour(page, kTotalColour, kGasX + 10, RowTop(0), kGasX + 99, RowTop(0) + 1));
}

TEST_F(AlternativeGasTest, AScaleTypeOutsideTheTableKeepsThePreviousPosition)
{
    std::vector<RECORD> records = Run({100, 100, 150});
    // This record is row 1. On type 1 its 150 would move the curve to x 225; with a code that has
    // no scale it stays at the 100 of the row before, x 200.
    records[2].gasScaleCode = 12;
    Draw(records);
    EXPECT_EQ(page.Pixel(kGasX + 100, RowTop(1) + kRow / 2), kTotalColour);
}

TEST_F(AlternativeGasTest, TheLabelsNameTheRecordsScales)
{
    RECORD record;
    record.gasScaleCode = 1;
    record.gasCurveScaleType = 1;
    gfx::Canvas dc(page);
    renderer.DrawAlternativeGasScaleLabels(dc, record, 300, 10, 0);
    // Total gas above the gas track at 5, 10, 15 and 20 units; components 2 units lower.
    const gfx::Color colour = renderer.colourTable[colour_item::kTotalGas].colour;
    const int32_t top = 300 - 12;
    EXPECT_TRUE(ShowsText(page, "50", renderer.labelFont, kGasX + 50, top, colour));
    EXPECT_TRUE(ShowsText(page, "400", renderer.labelFont, kGasX + 200, top, colour));
    // The labels must agree with the curve scale: at 2 units a percent, 2.5% belongs at 5 units
    // and 10% at 20.
    EXPECT_TRUE(ShowsText(page, "2.5%", renderer.labelFont, kSecondX + 50, top + 2 * kUnit, colour));
    EXPECT_TRUE(ShowsText(page, "10%", renderer.labelFont, kSecondX + 200, top + 2 * kUnit, colour));
}

TEST_F(AlternativeGasTest, TheRawComponentProfileReadsPercentLabelsOnlyOnTheAlternateGrid)
{
    store.siteProfile = 136;
    RECORD record;
    record.gasScaleCode = 1;
    record.gasCurveScaleType = 1;
    const gfx::Color colour = renderer.colourTable[colour_item::kTotalGas].colour;
    const int32_t componentTop = 300 - 12 + 2 * kUnit;
    for (const uint8_t alternateGrid : {0, 1}) {
        SCOPED_TRACE(alternateGrid);
        store.wellSettings.alternateGasGrid = alternateGrid;
        // Both passes write their label at the same place, and ShowsText fails on foreign ink in
        // the text's cell, so the first label has to go.
        page.Fill(gfx::kWhite);
        gfx::Canvas dc(page);
        renderer.DrawAlternativeGasScaleLabels(dc, record, 300, 10, 0);
        // Without the alternate grid the label is the raw reading, 50 at 5 units, in line with the
        // raw scale that puts 100 at half the width.
        const char* first = alternateGrid ? "2.5%" : "50";
        EXPECT_TRUE(ShowsText(page, first, renderer.labelFont, kSecondX + 50, componentTop, colour));
    }
}

TEST_F(AlternativeGasTest, ALabelTypeOutsideTheTableReadsTheLastRow)
{
    RECORD record;
    // Both codes lie outside their tables. A curve gets no offset for such a type, but the labels
    // are still written, from the last row.
    record.gasScaleCode = 0;
    record.gasCurveScaleType = 9;
    gfx::Canvas dc(page);
    renderer.DrawAlternativeGasScaleLabels(dc, record, 300, 10, 0);
    const gfx::Color colour = renderer.colourTable[colour_item::kTotalGas].colour;
    // These match the last valid scales: type 8 puts 8000 at 20 units, so 2000 at 5, and component
    // type 5 has 4 percent to a unit, so 20% at 5.
    EXPECT_TRUE(ShowsText(page, "2000", renderer.labelFont, kGasX + 50, 288, colour));
    EXPECT_TRUE(ShowsText(page, "20%", renderer.labelFont, kSecondX + 50, 308, colour));
}

} // namespace
