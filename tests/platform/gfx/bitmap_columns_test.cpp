// Columns copied between two bitmaps and drawn through a bitmap over some of them, as a scrolling
// view keeps what it drew.
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/BitmapColumns.h"

#include <QImage>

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

// A bitmap taken at another offset of its buffer holds the columns it shares with the one before
// where they were, in every row, and takes in the next row's first columns (the row before's
// last, sliding back); the buffer lives while any of its bitmaps does.
TEST(BitmapColumns, SlidingColumnsKeepTheColumnsTheyShareWhereTheyAre)
{
    constexpr int32_t kWidth = 8;
    constexpr int32_t kHeight = 3;
    SlidingColumns columns;
    Bitmap image = columns.Make(kWidth, kHeight, 20, 5);
    ASSERT_FALSE(image.IsNull());
    EXPECT_TRUE(columns.Holds(image, 5));
    EXPECT_FALSE(columns.Holds(image, 6));
    EXPECT_EQ(columns.Bytes(), (kWidth * kHeight + 20) * 4u);
    for (int32_t y = 0; y < kHeight; ++y)
        for (int32_t x = 0; x < kWidth; ++x)
            image.SetPixel(x, y, Rgb(static_cast<uint8_t>(x), static_cast<uint8_t>(y), 0));
    const uchar* const at = image.Image().constBits();
    for (const int32_t by : {3, -3, -5, 7, 0}) {
        SCOPED_TRACE(by);
        const int32_t offset = 5 + by;
        Bitmap slid = columns.At(offset);
        ASSERT_FALSE(slid.IsNull());
        EXPECT_TRUE(columns.Holds(slid, offset));
        EXPECT_EQ(slid.Image().constBits(), at + 4 * by) << "over the same pixels";
        for (int32_t y = 0; y < kHeight; ++y)
            for (int32_t x = 0; x < kWidth; ++x) {
                // Column x of the slid bitmap is column x + by of the first, in the row the
                // buffer puts it in: the next one past the end, the one before left of it.
                const int32_t column = x + by;
                const int32_t row = y + (column >= kWidth ? 1 : (column < 0 ? -1 : 0));
                if (row < 0 || row >= kHeight)
                    continue;
                const int32_t wrapped = (column + kWidth) % kWidth;
                EXPECT_EQ(slid.Pixel(x, y),
                          Rgb(static_cast<uint8_t>(wrapped), static_cast<uint8_t>(row), 0))
                    << x << "," << y;
            }
    }
    EXPECT_TRUE(columns.At(-1).IsNull()) << "before the buffer";
    EXPECT_TRUE(columns.At(21).IsNull()) << "past its reach";
    EXPECT_TRUE(columns.Fits(kWidth, kHeight, 20));
    EXPECT_FALSE(columns.Fits(kWidth + 1, kHeight, 20));
    EXPECT_FALSE(columns.Fits(kWidth, kHeight, 21));

    Bitmap kept = columns.At(0);
    image = Bitmap();
    EXPECT_TRUE(columns.Fits(kWidth, kHeight, 20)) << "one bitmap still holds the buffer";
    EXPECT_EQ(columns.Take(kWidth, kHeight, 20, 2).Image().constBits(),
              kept.Image().constBits() + 8) << "taken from the buffer that fits";
    kept = Bitmap();
    EXPECT_FALSE(columns.Fits(kWidth, kHeight, 20)) << "gone with its last bitmap";
    EXPECT_EQ(columns.Bytes(), 0u);
    EXPECT_TRUE(columns.At(0).IsNull());
    EXPECT_FALSE(columns.Take(kWidth, kHeight, 20, 2).IsNull()) << "a fresh buffer";
    EXPECT_TRUE(columns.Make(0, kHeight, 20, 0).IsNull());
}

} // namespace
} // namespace gfx
