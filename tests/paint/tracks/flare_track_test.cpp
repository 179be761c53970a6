// The flare track over the gas track and the flare and air-pressure track of the compressed logs,
// read back from rendered pixels.
#include <vector>

#include "paint/RendererFixture.h"
#include "paint/tracks/ColourSearch.h"

namespace {

// Renders flare and air-pressure tracks from short runs of identical records and samples the page
// at positions worked out from the scale. SetUp gives flare and pressure separate colours and
// places the track in the renderer's fields. Run builds the records, and the two Draw helpers
// start at the second one so that a record lies above the first row. Scale mode and current depth
// have to be set before drawing, since they decide how the rows are plotted and where they end.
constexpr gfx::Color kFlareColour = gfx::Rgb(255, 0, 0);
constexpr gfx::Color kPressureColour = gfx::Rgb(0, 0, 255);

class FlareTrackTest : public RendererTest {
protected:
    // Ten 10-px units from x 500; 0.2 units (2 px) per foot; rows 10 px high from y 100.
    static constexpr int32_t kLeft = 500;
    static constexpr int32_t kUnit = 10;
    static constexpr int32_t kRow = 10;
    static constexpr int32_t kTop = 100;

    void SetUp() override
    {
        OpenWell(3000);
        renderer.colourTable[colour_item::kFlare].colour = kFlareColour;
        renderer.colourPens[colour_item::kRates] = gfx::Pen{gfx::PenStyle::Solid, 1, kPressureColour};
        renderer.logRect = {0, 0, 1024, 768};
        renderer.flareTrackX = kLeft;
        renderer.flareUnitWidth = kUnit;
    }

    // Records of depths 220, 222, ... (no scale label falls among them) with one flare and air pressure, after the one before.
    static std::vector<RECORD> Run(int32_t count, uint16_t flare, uint16_t pressure)
    {
        // The extra element is the record above the first row, at depth 218; the draw helpers pass
        // the address of the one after it.
        std::vector<RECORD> records(static_cast<std::size_t>(count) + 1);
        for (std::size_t i = 0; i < records.size(); ++i) {
            records[i].depth = 218 + 2 * static_cast<int32_t>(i);
            records[i].flareLength = flare;
            records[i].airPressure = pressure;
        }
        return records;
    }

    void DrawFlareTrack(const std::vector<RECORD>& records, int32_t rows)
    {
        gfx::Canvas dc(page);
        // The last but one argument is the scale in pixels per foot: 0.02 of a 100-px track gives
        // 2, so 50 ft fills the track.
        renderer.DrawFlareTrack(dc, &records[1], rows, kRow, kTop, kLeft, 10 * kUnit,
                              0.02f * 10 * kUnit, 0);
    }

    void DrawPressureTrack(const std::vector<RECORD>& records, int32_t rows)
    {
        gfx::Canvas dc(page);
        renderer.DrawFlareAndAirPressureTrack(dc, &records[1], rows, kRow, kTop);
    }

};

// At 2 px a foot, 60 ft would reach 120 px, past the 100-px track. The samples lie 2 px on either
// side of the edge at x 600.
TEST_F(FlareTrackTest, AFlarePastFullScaleStopsAtTheTracksRightEdge)
{
    DrawFlareTrack(Run(10, 60, 0), 8);
    const int32_t y = kTop + 3 * kRow;
    EXPECT_EQ(page.Pixel(kLeft + 10 * kUnit - 2, y), kFlareColour);
    EXPECT_EQ(page.Pixel(kLeft + 10 * kUnit + 2, y), gfx::kWhite);
    // Drawing must leave the stored track position as it was, because later draws start from it.
    EXPECT_EQ(renderer.flareTrackX, kLeft);
}

TEST_F(FlareTrackTest, TheAreaDarkensTheGridBeneathIt)
{
    // The mask combines colours bit by bit: red and cyan share no bits and give black, while red
    // over white stays red, which is what the tests on a white page look for. The 25-ft flare
    // covers 50 px, so x 520 is inside it and x 580 outside.
    page.Fill(gfx::Rgb(0, 255, 255));
    DrawFlareTrack(Run(10, 25, 0), 8);
    // Red masked over cyan leaves black; the right half of the track keeps its cyan.
    EXPECT_EQ(page.Pixel(kLeft + 20, kTop + 3 * kRow), gfx::kBlack);
    EXPECT_EQ(page.Pixel(kLeft + 80, kTop + 3 * kRow), gfx::Rgb(0, 255, 255));
}

TEST_F(FlareTrackTest, APageOfZeroFlaresDrawsNoArea)
{
    DrawFlareTrack(Run(10, 0, 0), 8);
    EXPECT_FALSE(HasColour(page, kFlareColour, 0, 0, 1024, 768));
}

TEST_F(FlareTrackTest, TheWalkEndsAtTheCurrentDepth)
{
    // Depths 220 to 226 are the first four records, so the area must have ended before the sixth
    // row at y 150.
    store.currentDepth = 226;
    DrawFlareTrack(Run(10, 50, 0), 8);
    EXPECT_EQ(page.Pixel(kLeft + 50, kTop + kRow), kFlareColour);
    EXPECT_FALSE(HasColour(page, kFlareColour, kLeft, kTop + 5 * kRow, kLeft + 10 * kUnit, 768));
}

TEST_F(FlareTrackTest, TheCompressedTrackPlotsEveryRecord)
{
    request.scaleMode = 3;
    DrawFlareTrack(Run(30, 60, 0), 25);
    EXPECT_EQ(page.Pixel(kLeft + 10 * kUnit - 2, kTop + 3 * kRow), kFlareColour);
    EXPECT_EQ(page.Pixel(kLeft + 10 * kUnit + 2, kTop + 3 * kRow), gfx::kWhite);
}

TEST_F(FlareTrackTest, SixtyFeetOnThePressureTrackDrawsTheLineAndATenFootWedge)
{
    // In this mode the flare half is full at 50 ft, or 100 px. The remaining 10 ft of a 60-ft
    // flare start again from the left as a 20-px wedge, which is why x 510 is red and x 530 white.
    request.scaleMode = 3;
    DrawPressureTrack(Run(40, 60, 0), 6);
    const int32_t y = kTop + 2 * kRow + kRow / 2;
    // The flare line at the flare half's right edge, the wedge 10 ft (20 px) from the left.
    EXPECT_TRUE(HasColour(page, kFlareColour, kLeft + 10 * kUnit - 1, y, kLeft + 10 * kUnit + 2, y + 1));
    EXPECT_EQ(page.Pixel(kLeft + 10, y), kFlareColour);
    EXPECT_EQ(page.Pixel(kLeft + 30, y), gfx::kWhite);
}

TEST_F(FlareTrackTest, PressureRunsFromFiveHundredAtTheLeftToZeroAtTheRight)
{
    request.scaleMode = 3;
    DrawPressureTrack(Run(40, 0, 500), 6);
    const int32_t y = kTop + 2 * kRow + kRow / 2;
    // Pressure is measured from the right edge at 0.2 px a psi, so 500 psi covers all 100 px and
    // ends on the left edge.
    EXPECT_EQ(page.Pixel(kLeft, y), kPressureColour);

    // Without this fill, the line of the first draw would still be on the page.
    page.Fill(gfx::kWhite);
    DrawPressureTrack(Run(40, 0, 0), 6);
    EXPECT_EQ(page.Pixel(kLeft + 10 * kUnit, y), kPressureColour);
    // The search begins 3 px in, so a zero flare's line lying on the left edge would not count.
    EXPECT_FALSE(HasColour(page, kFlareColour, kLeft + 3, kTop, kLeft + 10 * kUnit, kTop + 6 * kRow));
}

TEST_F(FlareTrackTest, DragSegmentsJoinARecordToTheNext)
{
    // Yields three records. Each segment starts at records[1] and reads on to records[2], so that
    // one must exist.
    std::vector<RECORD> records = Run(2, 0, 0);
    records[1].flareLength = 25;
    records[2].flareLength = 25;
    records[1].airPressure = 250;
    records[2].airPressure = 250;
    gfx::Canvas dc(page);
    renderer.DrawFlareDragSegment(dc, &records[1], kRow, kTop);
    // Drawn two rows lower because both curves lie at x 550: 25 ft is 50 px from the left and 250
    // psi is 50 px from the right. On the same row one would cover the other.
    renderer.DrawAirPressureDragSegment(dc, &records[1], kRow, kTop + 2 * kRow);
    EXPECT_TRUE(HasColour(page, kFlareColour, kLeft + 49, kTop + 5, kLeft + 52, kTop + 6));
    EXPECT_TRUE(HasColour(page, kPressureColour, kLeft + 49, kTop + 2 * kRow + 5, kLeft + 52,
                          kTop + 2 * kRow + 6));
}

} // namespace
