// The mud-temperature curve: the four scale types with their edges, the segments drawn at their
// rows of a rendered page, and the run filled in equal steps.
#include <array>

#include "paint/ValuePlotFixture.h"

namespace {


struct TemperatureCase {
    float temperature;
    int32_t scaleType;
    int32_t x;
};

class TemperatureToXTest : public ValuePlotTest,
                           public ::testing::WithParamInterface<TemperatureCase> {};

TEST_P(TemperatureToXTest, PlacesTheTemperatureOnItsScale)
{
    const TemperatureCase& c = GetParam();
    EXPECT_EQ(renderer.TemperatureToX(c.temperature, c.scaleType), c.x);
}

// The track runs from 600 to 900 in units of 10 px.
INSTANTIATE_TEST_SUITE_P(
    Scales, TemperatureToXTest,
    ::testing::Values(TemperatureCase{100, 1, 600},     // origin of type 1
                      TemperatureCase{160, 1, 900},     // 60 degrees at 5 px
                      TemperatureCase{90, 1, 600},      // below the origin: left edge
                      TemperatureCase{300, 1, 900},     // far above: right edge
                      TemperatureCase{140, 2, 700},
                      TemperatureCase{140, 3, 650},     // 20 degrees at 2.5 px
                      TemperatureCase{121, 3, 602},     // 2.5 px truncated
                      TemperatureCase{160, 4, 650},
                      TemperatureCase{160, 0, 650},     // no type reads as the last row
                      TemperatureCase{-40, 4, 600}));

TEST_F(ValuePlotTest, PaperUsesThePrintedTemperatureTrack)
{
    const PrinterTarget printer(*this);
    renderer.printGasTrackAltX = 1000;
    renderer.printGasTrackRight = 2000;
    renderer.printSecondGasUnitWidth = 40;
    EXPECT_EQ(renderer.TemperatureToX(110, 1), 1200);
    EXPECT_EQ(renderer.TemperatureToX(500, 1), 2000);
}

class TemperatureCurveTest : public ValuePlotTest {
protected:
    void SetUp() override
    {
        ValuePlotTest::SetUp();
        renderer.colourPens[colour_item::kTemperature] = gfx::Pen{gfx::PenStyle::Solid, 1, gfx::kRed};
    }

    void SetTemperature(int32_t depth, float temperature, uint16_t scaleType)
    {
        EditRecords((depth - 2) / 2, 1, [&](RECORD& r) {
            r.temperature = temperature;
            r.temperatureScaleType = scaleType;
        });
    }
};

// Each row's segment starts at the x of the row above, so a row's top pixel shows the value of
// the record before it.
TEST_F(TemperatureCurveTest, EachRowJoinsTheRowAboveOnItsOwnScale)
{
    request.trackSwitches.fill(0);
    request.trackSwitches[LogPainter::kSwitchGas] = 1;
    request.trackSwitches[LogPainter::kSwitchTemperature] = 1;
    renderer.alternativeGasLayout = true;
    for (int32_t d = 1000; d <= 1030; d += 2)
        SetTemperature(d, 150, 1);         // x 850
    SetTemperature(1012, 120, 1);          // x 700
    SetTemperature(1014, 160, 4);          // x 650 on the other scale
    SetTemperature(1020, 50, 1);           // held at the left edge
    SetTemperature(1024, 500, 1);          // held at the right edge
    PaintAt(1000);
    const int32_t h = renderer.rowHeight;
    struct RowStart {
        int32_t depth;
        int32_t x;
    };
    const std::array<RowStart, 7> starts = {{{1002, 850}, {1012, 850}, {1014, 700},
                                             {1016, 650}, {1018, 850}, {1022, 600},
                                             {1026, 900}}};
    for (const RowStart& s : starts)
        EXPECT_EQ(page.Pixel(s.x, RowY(s.depth)), gfx::kRed) << s.depth;
    EXPECT_EQ(page.Pixel(850, RowY(1006) + h / 2), gfx::kRed);
    EXPECT_NE(page.Pixel(850, RowY(1014) + h / 2), gfx::kRed);
}

// A compressed row's segment ends at the highest temperature of its records: five on the
// one-inch log, two or three on the two-inch log.
TEST_F(TemperatureCurveTest, CompressedRowsEndAtTheirRecordsHighestTemperature)
{
    std::vector<RECORD> records = Run(1002, 12); // the record before the rows lies at 1000 ft
    for (RECORD& r : records) {
        r.temperatureScaleType = 1;
        r.temperature = 110;               // x 650
    }
    records[3].temperature = 150;          // x 850
    const int32_t h = 10;
    request.scaleMode = 3;                  // records 1 to 5 make the first row
    {
        gfx::Canvas dc(page);
        renderer.DrawTemperatureCurve(dc, &records[1], h, 100, 2);
    }
    EXPECT_EQ(page.Pixel(850, 110), gfx::kRed);
    EXPECT_EQ(page.Pixel(750, 105), gfx::kRed);  // half way along the first row
    request.scaleMode = 4;                  // rows of 2 (after 1000 ft) and 3 records
    page.Fill(gfx::kWhite);
    {
        gfx::Canvas dc(page);
        renderer.DrawTemperatureCurve(dc, &records[1], h, 100, 3);
    }
    EXPECT_EQ(page.Pixel(650, 110), gfx::kRed);
    EXPECT_EQ(page.Pixel(850, 120), gfx::kRed);
    EXPECT_NE(page.Pixel(850, 110), gfx::kRed);
}

// On paper the curve takes the temperature's own pen from the printer set, not the notes pen.
TEST_F(TemperatureCurveTest, PaperDrawsWithTheTemperaturePen)
{
    constexpr gfx::Color kTemperatureColour = gfx::Rgb(0, 150, 0);
    constexpr gfx::Color kNotesColour = gfx::Rgb(0, 0, 200);
    renderer.colourTable[colour_item::kTemperature] = COLORITEM{kTemperatureColour, 1, 0};
    renderer.colourTable[colour_item::kNotes] = COLORITEM{kNotesColour, 1, 0};
    printInColour = true;
    renderer.printWidthUnit = 60;
    const PrinterTarget printer(*this);
    renderer.MakePrintPens(0);
    renderer.printGasTrackAltX = 600;
    renderer.printGasTrackRight = 900;
    renderer.printSecondGasUnitWidth = 10;
    std::vector<RECORD> records = Run(1000, 2);
    for (RECORD& r : records) {
        r.temperatureScaleType = 1;
        r.temperature = 150;               // x 850
    }
    {
        gfx::Canvas dc(page);
        renderer.DrawTemperatureCurve(dc, &records[1], 10, 100, 2);
    }
    EXPECT_EQ(page.Pixel(850, 110), kTemperatureColour);
}

struct InterpolationCase {
    float before;
    int32_t target;
    std::array<float, 4> written;
};

class InterpolationTest : public TemperatureCurveTest,
                          public ::testing::WithParamInterface<InterpolationCase> {};

TEST_P(InterpolationTest, FillsTheRunInEqualStepsToTheTarget)
{
    const InterpolationCase& c = GetParam();
    std::vector<RECORD> records = Run(1000, 4);
    records[0].temperature = c.before;
    gfx::Canvas dc(page);
    renderer.InterpolateTemperatureRows(dc, &records[1], c.target, 100, 3);
    for (std::size_t i = 0; i < c.written.size(); ++i)
        EXPECT_FLOAT_EQ(records[i + 1].temperature, c.written[i]) << i;
}

INSTANTIATE_TEST_SUITE_P(Runs, InterpolationTest,
                         ::testing::Values(InterpolationCase{80, 100, {85, 90, 95, 100}},
                                           InterpolationCase{10, -30, {0, 0, 0, 0}},
                                           // Clamped at 0, the last record misses the target.
                                           InterpolationCase{10, -2, {7, 4, 1, 0}}));

TEST_F(TemperatureCurveTest, InterpolatedRecordsAreDrawnRowByRow)
{
    std::vector<RECORD> records = Run(1000, 4);
    for (RECORD& r : records)
        r.temperatureScaleType = 1;
    records[0].temperature = 110;          // x 650; the run becomes 115 .. 130, x 675 .. 750
    gfx::Canvas dc(page);
    renderer.InterpolateTemperatureRows(dc, &records[1], 130, 100, 3);
    const int32_t h = renderer.rowHeight;
    const std::array<int32_t, 4> rowStartX = {650, 675, 700, 725};
    for (std::size_t i = 0; i < rowStartX.size(); ++i)
        EXPECT_EQ(page.Pixel(rowStartX[i], 100 + static_cast<int32_t>(i) * h), gfx::kRed) << i;
}

} // namespace
