#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace gfx {

class Bitmap;

// Copies `width` columns of source from column sx on into target from column x on, in the rows
// both have; columns outside either bitmap are left out.
void CopyColumns(Bitmap& target, int32_t x, const Bitmap& source, int32_t sx, int32_t width);

// A bitmap over `width` columns of image from column x on, clipped to image, whose pixels are
// image's own: whatever is drawn on it (a fill, a canvas) lands in those columns, and its edges
// cut outlines as a bitmap of its own size does. It must not outlive image, nor be kept past
// image being reallocated.
Bitmap ColumnsOf(Bitmap& image, int32_t x, int32_t width);

// Bitmaps width by height over one buffer of pixels that slide along it: row y of the bitmap at
// offset a starts a pixels on from row y of the bitmap at offset 0, so the bitmap at a + by holds
// the columns of the one at a moved `by` to the left, in place, and the `by` columns that come in
// at its right end are the next row's first (at its left end, the row before's last, when by is
// below 0). A view that scrolls keeps the columns it drew by taking the bitmap at another offset:
// nothing is moved, and only the columns that come in are to be drawn. The bitmaps own the
// buffer, which lives as long as one of them does.
class SlidingColumns {
public:
    // A fresh buffer for bitmaps at offsets 0 to reach, and the bitmap at offset; null when the
    // memory could not be had.
    Bitmap Make(int32_t width, int32_t height, int32_t reach, int32_t offset);
    // The bitmap over the buffer at offset; null when the buffer is gone or offset beyond it.
    Bitmap At(int32_t offset) const;
    // Whether the buffer lives, for bitmaps of that size at offsets 0 to reach.
    bool Fits(int32_t width, int32_t height, int32_t reach) const;
    // The bitmap at offset over this buffer when it fits, else over a fresh one (Make).
    Bitmap Take(int32_t width, int32_t height, int32_t reach, int32_t offset);
    // Whether image is the bitmap at offset over this buffer.
    bool Holds(const Bitmap& image, int32_t offset) const;
    // The buffer's bytes while it lives, none after.
    std::size_t Bytes() const;

private:
    std::weak_ptr<uint32_t[]> pixels_;
    int32_t width_ = 0;
    int32_t height_ = 0;
    int32_t reach_ = 0;
};

} // namespace gfx
