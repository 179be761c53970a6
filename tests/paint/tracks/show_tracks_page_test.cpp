// The show columns and the CO2 curve on painted five-inch and one-inch pages of a well whose
// records from 1002 to 1040 ft carry good shows and CO2.
#include <algorithm>

#include "paint/RendererFixture.h"

namespace {

// Paints pages of a well with shows, CO2, gamma and weight on bit over a short stretch, and tells
// the curves and columns apart by colours that the fixtures assign. ShowTracksPage prepares the
// records, track switches and pens, and ValueCurvesPage builds on it with the gamma and the
// extended records. The tests paint first, then count or locate pixels of one colour, and the
// five-inch tests compare rows inside the stretch with rows below it.
constexpr gfx::Color kShowBlue = gfx::Rgb(0, 0, 230);
constexpr gfx::Color kCo2Red = gfx::Rgb(230, 0, 0);

class ShowTracksPage : public RendererTest {
protected:
    void SetUp() override
    {
        OpenWell(3000);
        // Record 500 lies at 1002 ft and records are 2 ft apart, so twenty of them end at 1040 ft.
        EditRecords(500, 20, [](RECORD& r) {
            r.porosityCode = 'g';
            r.fluorPercent = 50;
            r.fluorQuality = 'g';
            r.fluorColour = kShowBlue;
            r.cutCode = 'g';
            r.cutColour = kShowBlue;
            r.co2 = 1.75f;
        });
        request.trackSwitches[LogPainter::kSwitchShows] = 1;
        request.trackSwitches[LogPainter::kSwitchCo2] = 1;
        renderer.colourPens[colour_item::kCo2] = gfx::Pen{gfx::PenStyle::Solid, 1, kCo2Red};
    }

    // Right and bottom are exclusive, so y to y + 1 is a single line of pixels. Only exact matches
    // of the colour count.
    int32_t Count(gfx::Color colour, int32_t left, int32_t right, int32_t top,
                  int32_t bottom) const
    {
        int32_t n = 0;
        for (int32_t y = top; y < bottom; ++y)
            for (int32_t x = left; x < right; ++x)
                n += page.Pixel(x, y) == colour ? 1 : 0;
        return n;
    }
};

} // namespace

TEST_F(ShowTracksPage, FiveInchPageShowsTheColumnsAndTheCo2Curve)
{
    // Without a place on the page for these columns the counts below would look at the wrong
    // pixels, so the test stops here.
    ASSERT_GE(renderer.porTrackX, 1);
    ASSERT_GE(renderer.fluTrackX, 1);
    PaintAt(1000);
    const int32_t y = RowY(1010) + renderer.rowHeight / 2;
    const int32_t cell = renderer.showCellWidth - 2;
    const int32_t showRow = Count(gfx::kBlack, renderer.lithologyTrackX - 3 * cell,
                                  renderer.lithologyTrackX, y, y + 1);
    // A row at 1060 ft has no shows. Its black pixels, such as those of grid lines, are taken off
    // the count of the show row, leaving only what the porosity cells add.
    const int32_t plainY = RowY(1060) + renderer.rowHeight / 2;
    const int32_t plainRow = Count(gfx::kBlack, renderer.lithologyTrackX - 3 * cell,
                                   renderer.lithologyTrackX, plainY, plainY + 1);
    // The searched strip is three cells wide and two cells' worth of extra black is enough. With
    // show cells of 10 px a cell is 8, the strip 24 and the least difference 16.
    EXPECT_GE(showRow - plainRow, 2 * cell);
    EXPECT_GE(Count(kShowBlue, renderer.fluTrackX, renderer.fluTrackX + 20, y, y + 1), 10);
    EXPECT_GE(Count(kShowBlue, renderer.cutTrackX, renderer.cutTrackX + 3 * renderer.showCellWidth,
                    y, y + 1), renderer.showCellWidth);
    EXPECT_GE(Count(kCo2Red, renderer.gasTrackX, renderer.gasTrackRight + 1, RowY(1010),
                    RowY(1040)), 20);
    // Where CO2 is zero the curve leaves no line at all, not even along the track's edge. The
    // search starts at 1046 ft, a few feet below the last value at 1040.
    EXPECT_EQ(Count(kCo2Red, renderer.gasTrackX, renderer.gasTrackRight + 1, RowY(1046),
                    RowY(1090)), 0);
}

TEST_F(ShowTracksPage, OneInchPageShowsTheColumnsAndTheCo2Curve)
{
    request.scaleMode = 3;
    LayOut(1, 0);
    PaintAt(800);
    // Five records share a row at this scale, so the twenty records fill only about four rows. The
    // search therefore covers the whole log down to y 768 and asks for few pixels.
    EXPECT_GE(Count(kShowBlue, renderer.fluTrackX, renderer.fluTrackX + 20, renderer.logTopY, 768), 10);
    EXPECT_GE(Count(kCo2Red, renderer.gasTrackX, renderer.gasTrackRight + 1, renderer.logTopY, 768), 5);
}

namespace {

constexpr gfx::Color kGammaGreen = gfx::Rgb(0, 200, 0);
constexpr gfx::Color kWobViolet = gfx::Rgb(150, 0, 150);

// The real-time gamma of the depth records and the weight on bit of the extended records, from
// 1002 to 1040 ft of a well drilled to 1200 ft, on a painted five-inch page.
class ValueCurvesPage : public ShowTracksPage {
protected:
    void SetUp() override
    {
        ShowTracksPage::SetUp();
        EditRecords(500, 20, [](RECORD& r) {
            r.gammaFirst = 60;
            r.gammaSecond = 60;
        });
        store.depthFacts.realTimeGamma = true;
        // The standard layout draws the gamma only within 500 ft of the well's depth.
        store.currentDepth = 1200;
        // The new file's range comes from currentDepth, so the depth must be set before this call.
        ASSERT_EQ(store.CreateExtFile(store.startDepth, store.currentDepth), 1);
        ASSERT_EQ(store.ReadExtDepthRange(store.extStartDepth, store.extEndDepth), 1);
        std::vector<extRecord> feet(40);
        // The records are read, changed in wob alone and written back, so their other fields stay
        // as the file was created with. There is one record a foot, forty from 1000 ft, which
        // covers the rows the test searches for values.
        ASSERT_EQ(store.ReadExtRecords(feet, store.dvxPath, 1000, 40), 40);
        for (std::size_t i = 0; i < feet.size(); ++i)
            feet[i].wob = 50;
        ASSERT_EQ(store.WriteExtRecords(feet, store.dvxPath, 1000, 40), 40);
        // The base fixture turns CO2 on; here it is off, so its curve stays out of these pages.
        request.trackSwitches[LogPainter::kSwitchCo2] = 0;
        request.trackSwitches[LogPainter::kSwitchRealTimeGamma] = 1;
        request.trackSwitches[LogPainter::kSwitchWob] = 1;
        // The gamma's colour is set in the colour table, that of the weight on bit in its pen.
        renderer.colourTable[colour_item::kRealTimeGamma].colour = kGammaGreen;
        renderer.colourPens[colour_item::kWob] = gfx::Pen{gfx::PenStyle::Solid, 1, kWobViolet};
    }
};

} // namespace

TEST_F(ValueCurvesPage, FiveInchPageDrawsTheGammaAndWobCurvesWhereTheyHaveValues)
{
    PaintAt(1000);
    // Rows without a value keep the curve on its zero line; rows with one move it right.
    const auto rightmost = [&](gfx::Color colour, int32_t top, int32_t bottom) {
        // Stays -1 when the colour is nowhere in the rows. A curve missing from the rows with
        // values then fails the comparison, since -1 cannot exceed even -1 + 10.
        int32_t found = -1;
        for (int32_t y = top; y < bottom; ++y)
            for (int32_t x = 0; x < 1024; ++x)
                if (page.Pixel(x, y) == colour)
                    found = std::max(found, x);
        return found;
    };
    for (const gfx::Color colour : {kGammaGreen, kWobViolet}) {
        SCOPED_TRACE(colour);
        // Both ranges keep clear of the ends of the stretch, where a curve is still on its way
        // between its value and the zero line.
        const int32_t valued = rightmost(colour, RowY(1010), RowY(1036));
        const int32_t empty = rightmost(colour, RowY(1060), RowY(1090));
        EXPECT_GT(valued, empty + 10);
    }
}
