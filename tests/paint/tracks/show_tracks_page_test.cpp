// The show columns and the CO2 curve on painted five-inch and one-inch pages of a well whose
// records from 1002 to 1040 ft carry good shows and CO2.
#include "paint/PaintFixture.h"

namespace {

constexpr gfx::Color kShowBlue = gfx::Rgb(0, 0, 230);
constexpr gfx::Color kCo2Red = gfx::Rgb(230, 0, 0);

class ShowTracksPage : public PaintTest {
protected:
    void SetUp() override
    {
        OpenWell(3000);
        EditRecords(500, 20, [](RECORD& r) {
            r.porosityCode = 'g';
            r.fluorPercent = 50;
            r.fluorQuality = 'g';
            r.fluorColour = kShowBlue;
            r.cutCode = 'g';
            r.cutColour = kShowBlue;
            r.co2 = 1.75f;
        });
        window.trackSwitches[LogPainter::kSwitchShows] = 1;
        window.trackSwitches[LogPainter::kSwitchCo2] = 1;
        window.colourPens[colour_item::kCo2] = gfx::Pen{gfx::PenStyle::Solid, 1, kCo2Red};
    }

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
    ASSERT_GE(window.porTrackX, 1);
    ASSERT_GE(window.fluTrackX, 1);
    PaintAt(1000);
    const int32_t y = RowY(1010) + window.rowHeight / 2;
    const int32_t cell = window.showCellWidth - 2;
    const int32_t showRow = Count(gfx::kBlack, window.lithologyTrackX - 3 * cell,
                                  window.lithologyTrackX, y, y + 1);
    const int32_t plainY = RowY(1060) + window.rowHeight / 2;
    const int32_t plainRow = Count(gfx::kBlack, window.lithologyTrackX - 3 * cell,
                                   window.lithologyTrackX, plainY, plainY + 1);
    EXPECT_GE(showRow - plainRow, 2 * cell);
    EXPECT_GE(Count(kShowBlue, window.fluTrackX, window.fluTrackX + 20, y, y + 1), 10);
    EXPECT_GE(Count(kShowBlue, window.cutTrackX, window.cutTrackX + 3 * window.showCellWidth,
                    y, y + 1), window.showCellWidth);
    EXPECT_GE(Count(kCo2Red, window.gasTrackX, window.gasTrackRight + 1, RowY(1010),
                    RowY(1040)), 20);
    EXPECT_EQ(Count(kCo2Red, window.gasTrackX, window.gasTrackRight + 1, RowY(1046),
                    RowY(1090)), 0);
}

TEST_F(ShowTracksPage, OneInchPageShowsTheColumnsAndTheCo2Curve)
{
    window.scaleMode = 3;
    window.ApplyLogLayout(1, 0);
    PaintAt(800);
    EXPECT_GE(Count(kShowBlue, window.fluTrackX, window.fluTrackX + 20, window.logTopY, 768), 10);
    EXPECT_GE(Count(kCo2Red, window.gasTrackX, window.gasTrackRight + 1, window.logTopY, 768), 5);
}
