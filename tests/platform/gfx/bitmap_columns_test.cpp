// Columns moved within a bitmap and copied between two, as a scrolling view keeps what it drew.
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/BitmapColumns.h"

#include <gtest/gtest.h>

#include <string>

namespace gfx {
namespace {

// A bitmap whose pixel (x, y) is coloured by x and y, so that every moved pixel tells where it
// came from.
Bitmap Numbered(int32_t width, int32_t height, int32_t tag = 0)
{
    Bitmap b(width, height);
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x)
            b.SetPixel(x, y, Rgb(static_cast<uint8_t>(x), static_cast<uint8_t>(y),
                                 static_cast<uint8_t>(tag)));
    return b;
}

TEST(BitmapColumns, ShiftMovesEveryRowAndLeavesTheColumnsMovedAwayFrom)
{
    for (const int32_t by : {-9, -3, -1, 1, 4, 9}) {
        SCOPED_TRACE(by);
        Bitmap b = Numbered(10, 3);
        ShiftColumns(b, by);
        for (int32_t y = 0; y < 3; ++y) {
            for (int32_t x = 0; x < 10; ++x) {
                // Columns nothing moved into keep what they held.
                const int32_t from = x - by >= 0 && x - by < 10 ? x - by : x;
                EXPECT_EQ(b.Pixel(x, y), Rgb(static_cast<uint8_t>(from), static_cast<uint8_t>(y), 0))
                    << x << "," << y;
            }
        }
    }
}

TEST(BitmapColumns, ShiftByTheWholeWidthOrNothingChangesNothing)
{
    for (const int32_t by : {0, 10, -10, 500, -500}) {
        Bitmap b = Numbered(10, 2);
        ShiftColumns(b, by);
        for (int32_t x = 0; x < 10; ++x)
            EXPECT_EQ(b.Pixel(x, 1), Rgb(static_cast<uint8_t>(x), 1, 0)) << by;
    }
    Bitmap empty;
    ShiftColumns(empty, 3);
    EXPECT_TRUE(empty.IsNull());
}

TEST(BitmapColumns, CopyLeavesOutWhatLiesOutsideEitherBitmap)
{
    struct Case {
        const char* name;
        int32_t x;
        int32_t sx;
        int32_t width;
        int32_t firstCopied;   // target column of the first pixel copied; -1 for none
        int32_t copied;
    };
    const Case cases[] = {
        {"inside both", 2, 1, 4, 2, 4},      {"left of the target", -2, 0, 5, 0, 3},
        {"left of the source", 1, -3, 5, 4, 2}, {"past the target", 8, 0, 5, 8, 2},
        {"past the source", 0, 4, 5, 0, 2},  {"of no width", 3, 3, 0, -1, 0},
        {"of less than no width", 3, 3, -4, -1, 0}, {"wholly outside", 12, 0, 3, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bitmap target(10, 4);
        const Bitmap source = Numbered(6, 3, 7);
        CopyColumns(target, c.x, source, c.sx, c.width);
        int32_t copied = 0;
        for (int32_t x = 0; x < 10; ++x) {
            const bool inCopy = c.copied > 0 && x >= c.firstCopied && x < c.firstCopied + c.copied;
            copied += inCopy ? 1 : 0;
            for (int32_t y = 0; y < 4; ++y) {
                // The source's rows only: the target's fourth row stays white.
                const Color expected =
                    inCopy && y < 3
                        ? Rgb(static_cast<uint8_t>(x - c.x + c.sx), static_cast<uint8_t>(y), 7)
                        : kWhite;
                EXPECT_EQ(target.Pixel(x, y), expected) << x << "," << y;
            }
        }
        EXPECT_EQ(copied, c.copied);
    }
}

// Drawing on a bitmap over some columns draws on those columns of the image and nowhere else,
// at either end of the image and between; columns outside the image are left out.
TEST(BitmapColumns, ABitmapOverColumnsDrawsOnTheImagesOwnColumns)
{
    struct Case {
        int32_t x;
        int32_t width;
        int32_t first; // the image's columns it covers: [first, end)
        int32_t end;
    };
    const Case cases[] = {{0, 3, 0, 3}, {4, 3, 4, 7}, {7, 3, 7, 10}, {-2, 4, 0, 2}, {8, 9, 8, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x << " wide " << c.width);
        Bitmap image = Numbered(10, 4);
        Bitmap columns = ColumnsOf(image, c.x, c.width);
        ASSERT_EQ(columns.Width(), c.end - c.first);
        ASSERT_EQ(columns.Height(), 4);
        EXPECT_EQ(columns.Pixel(0, 2), image.Pixel(c.first, 2)) << "its pixels are the image's";
        columns.Fill(kBlack);
        columns.SetPixel(columns.Width() - 1, 3, kWhite);
        for (int32_t y = 0; y < 4; ++y) {
            for (int32_t x = 0; x < 10; ++x) {
                Color expected = Rgb(static_cast<uint8_t>(x), static_cast<uint8_t>(y), 0);
                if (x >= c.first && x < c.end)
                    expected = x == c.end - 1 && y == 3 ? kWhite : kBlack;
                EXPECT_EQ(image.Pixel(x, y), expected) << x << "," << y;
            }
        }
    }
    Bitmap image = Numbered(10, 2);
    EXPECT_TRUE(ColumnsOf(image, 10, 3).IsNull());
    EXPECT_TRUE(ColumnsOf(image, 3, 0).IsNull());
    Bitmap empty;
    EXPECT_TRUE(ColumnsOf(empty, 0, 3).IsNull());
}

} // namespace
} // namespace gfx
