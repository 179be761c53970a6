#pragma once

#include <cstdint>

namespace gfx {

class Bitmap;

// Moves every row's pixels `by` columns within the bitmap, right when positive: a view that
// scrolls keeps the columns it already drew. The columns moved away from keep what they held.
void ShiftColumns(Bitmap& image, int32_t by);

// Copies `width` columns of source from column sx on into target from column x on, in the rows
// both have; columns outside either bitmap are left out.
void CopyColumns(Bitmap& target, int32_t x, const Bitmap& source, int32_t sx, int32_t width);

// A bitmap over `width` columns of image from column x on, clipped to image, whose pixels are
// image's own: whatever is drawn on it (a fill, a canvas) lands in those columns, and its edges
// cut outlines as a bitmap of its own size does. It must not outlive image, nor be kept past
// image being reallocated.
Bitmap ColumnsOf(Bitmap& image, int32_t x, int32_t width);

} // namespace gfx
