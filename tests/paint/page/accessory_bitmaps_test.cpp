/*
 * Checks how the renderer loads small BMP files from a folder and shows them in the lithology
 * track, in a palette and as lithology patterns. The tests write flat red squares into the data
 * folder, open a well and call ReadAccessoryBitmaps, then read pixels and hit rectangles back.
 * Loading comes before drawing because the draw calls take their pictures from the renderer's
 * bitmap slots. Lithology patterns share that slot array, behind the accessories.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "paint/page/PictureFixture.h"
#include "support/PackedValue.h"
#include "wellfile/records/FormatText.h"

namespace {

constexpr gfx::Color kAccessoryRed = gfx::Rgb(255, 0, 0);

class AccessoryTest : public PictureTest {
protected:
    std::string AccessoryFolder() const { return data.Path() + "bitmaps/lithacc/"; }
    void WriteAccessory(const std::string& name, QColor colour = Qt::red, int side = 20)
    {
        // Saving an image does not create its folder, and creating one that exists already does
        // nothing, so each write can ask for it.
        std::filesystem::create_directories(AccessoryFolder());
        WritePicture(AccessoryFolder() + name, colour, side, side, "BMP");
    }
};

// The files are written out of order but load by their prefixes, so Pyrite gets index 0 and Chert
// index 1. The stored name drops the number and the extension. NA_Old sorts last and ends the
// loading, which leaves a count of 2.
TEST_F(AccessoryTest, LoadingStopsAtTheFirstUnusedBitmap)
{
    OpenWell(6000);
    for (const char* name : {"02_Chert.bmp", "NA_Old.bmp", "01_Pyrite.bmp"})
        WriteAccessory(name);
    EXPECT_EQ(renderer.ReadAccessoryBitmaps(), 1);
    EXPECT_EQ(renderer.accessoryBitmapCount, 2);
    EXPECT_EQ(renderer.accessoryNames, (std::vector<std::string>{"Pyrite", "Chert"}));
    EXPECT_EQ(renderer.accessoryPaths[1], AccessoryFolder() + "02_Chert.bmp");
    EXPECT_FALSE(renderer.accessoryBitmaps[0].IsNull());

    // The depth-column profile offers them all.
    store.siteProfile = 153;
    EXPECT_EQ(renderer.ReadAccessoryBitmaps(), 1);
    EXPECT_EQ(renderer.accessoryBitmapCount, 3);
}

TEST_F(AccessoryTest, NoneLoadFromAMissingFolderAndAtMostAHundredFromAFullOne)
{
    OpenWell(6000);
    EXPECT_EQ(renderer.ReadAccessoryBitmaps(), 0);
    EXPECT_EQ(renderer.accessoryBitmapCount, 0);

    // Numbers 000 to 100 make 101 files, one more than is kept. The zero padding keeps name order
    // equal to number order, so the last one loaded is number 99.
    for (int i = 0; i < 101; ++i)
        WriteAccessory(FormatText("%03d_Kind%d.bmp", i, i), Qt::red, 4);
    EXPECT_EQ(renderer.ReadAccessoryBitmaps(), 1);
    EXPECT_EQ(renderer.accessoryBitmapCount, 100);
    EXPECT_EQ(renderer.accessoryNames.back(), "Kind99");
}

TEST_F(AccessoryTest, PlacedAccessoriesAreDrawnAtHalfSizeWithTheirHitRectangles)
{
    OpenWell(6000);
    WriteAccessory("01_Pyrite.bmp");
    ASSERT_EQ(renderer.ReadAccessoryBitmaps(), 1);
    store.depthFacts.lastLithologyDepth = 5900;
    // Index 0 is the first accessory: every other record says "none".
    EditRecords(0, 2999, [](RECORD& r) {
        r.accessoryIndex = r.depth == 5000 ? 0 : -1;
        r.accessoryOffset = 10;
    });
    PaintAt(4960);
    // The record's accessoryOffset of 10 counts in pixels from the left edge of the track.
    const int32_t x = renderer.lithologyTrackX + 10;
    const int32_t y = RowY(5000);
    EXPECT_EQ(page.Pixel(x + 1, y + 1), kAccessoryRed);
    EXPECT_EQ(page.Pixel(x + 9, y + 9), kAccessoryRed);
    EXPECT_NE(page.Pixel(x + 11, y + 11), kAccessoryRed); // 20 pixels drawn as 10
    ASSERT_EQ(renderer.hits.placedAccessoryCount, 1);
    // The hit rectangle is as wide as the drawn picture, 10 pixels, but 20 high and starting 4
    // below the row's top.
    EXPECT_EQ(renderer.hits.placedAccessories[0], (gfx::Rect{x, y + 4, x + 10, y + 24}));

    // Below the last described lithology nothing is drawn.
    store.depthFacts.lastLithologyDepth = 4990;
    PaintAt(4960);
    EXPECT_NE(page.Pixel(x + 1, y + 1), kAccessoryRed);
    EXPECT_EQ(renderer.hits.placedAccessoryCount, 0);
}

TEST_F(AccessoryTest, ThePaletteOffersEveryAccessoryInItsCell)
{
    OpenWell(6000);
    for (const char* name : {"01_Pyrite.bmp", "02_Chert.bmp", "03_Glauconite.bmp"})
        WriteAccessory(name);
    ASSERT_EQ(renderer.ReadAccessoryBitmaps(), 1);
    gfx::Canvas dc(page);
    const std::vector<gfx::Rect> cells = renderer.DrawAccessoryPalette(dc);
    const int32_t u = renderer.gasCellWidth;
    const int32_t h = renderer.rowHeight;
    const int32_t x0 = renderer.gasTrackX + u;
    const int32_t y0 = renderer.logTopY + h;
    ASSERT_EQ(cells.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        // Cells stand four gas cells apart, so the third starts at x0 + 8 * u. Each returned
        // rectangle is 13 pixels wide and two rows high.
        const int32_t x = x0 + 4 * u * i;
        EXPECT_EQ(cells[static_cast<std::size_t>(i)],
                  (gfx::Rect{x - 1, y0, x + 12, y0 + 2 * h}));
        EXPECT_EQ(page.Pixel(x + 5, y0 + 5), kAccessoryRed) << i;
    }
    EXPECT_EQ(page.Pixel(renderer.gasTrackX, renderer.logTopY + 2), gfx::kBlack); // the box
}

TEST_F(AccessoryTest, LithologyPatternsDrawOnlyFromAFilledSlot)
{
    OpenWell(6000);
    ASSERT_EQ(renderer.ReadAccessoryBitmaps(), 0);
    gfx::Canvas dc(page);
    EXPECT_EQ(renderer.DrawLithologyBitmap(dc, 100, 0, 100), 0);
    // Pattern 2 lives two slots past the accessories' own. Filling that slot alone is enough to
    // draw it, while pattern 4 stays empty and returns 0.
    renderer.accessoryBitmaps[LogPainter::kAccessorySlotCount + 2] = gfx::Bitmap(20, 20, kAccessoryRed);
    EXPECT_EQ(renderer.DrawLithologyBitmap(dc, 100, 2, 100), 1);
    EXPECT_EQ(page.Pixel(107, 107), kAccessoryRed); // at 0.4: 8 pixels
    EXPECT_NE(page.Pixel(109, 109), kAccessoryRed);
    EXPECT_EQ(renderer.DrawLithologyBitmap(dc, 100, 4, 100), 0);
}

} // namespace
