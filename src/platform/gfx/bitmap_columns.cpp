// Whole columns moved and copied row by row, without a painter: a scroll's copies cost what their
// bytes cost.
#include "platform/gfx/BitmapColumns.h"

#include "platform/gfx/Bitmap.h"

#include <QImage>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace gfx {

namespace {

constexpr std::size_t kPixelBytes = 4;

} // namespace

void ShiftColumns(Bitmap& image, int32_t by)
{
    QImage& pixels = image.Image();
    const int32_t width = pixels.width();
    if (pixels.isNull() || by == 0 || by >= width || -by >= width)
        return;
    const std::size_t moved = static_cast<std::size_t>(width - std::abs(by)) * kPixelBytes;
    const std::size_t step = static_cast<std::size_t>(std::abs(by)) * kPixelBytes;
    for (int32_t y = 0; y < pixels.height(); ++y) {
        uchar* row = pixels.scanLine(y);
        if (by > 0)
            std::memmove(row + step, row, moved);
        else
            std::memmove(row, row + step, moved);
    }
}

void CopyColumns(Bitmap& target, int32_t x, const Bitmap& source, int32_t sx, int32_t width)
{
    QImage& to = target.Image();
    const QImage& from = source.Image();
    if (to.isNull() || from.isNull() || to.format() != from.format())
        return;
    // Columns left of either bitmap are left out, and so are those right of either.
    const int32_t before = std::max({int32_t{0}, -x, -sx});
    x += before;
    sx += before;
    width = std::min({width - before, to.width() - x, from.width() - sx});
    if (width <= 0)
        return;
    const std::size_t bytes = static_cast<std::size_t>(width) * kPixelBytes;
    const int32_t rows = std::min(to.height(), from.height());
    for (int32_t y = 0; y < rows; ++y)
        std::memcpy(to.scanLine(y) + static_cast<std::size_t>(x) * kPixelBytes,
                    from.constScanLine(y) + static_cast<std::size_t>(sx) * kPixelBytes, bytes);
}

Bitmap ColumnsOf(Bitmap& image, int32_t x, int32_t width)
{
    QImage& pixels = image.Image();
    const int32_t first = std::clamp(x, int32_t{0}, pixels.width());
    width = std::min(x + width, pixels.width()) - first;
    if (pixels.isNull() || width <= 0 || pixels.depth() != 32)
        return Bitmap();
    // The image's own rows, with its stride: a view, not a copy.
    return Bitmap(QImage(pixels.scanLine(0) + static_cast<std::size_t>(first) * kPixelBytes, width,
                         pixels.height(), pixels.bytesPerLine(), pixels.format()));
}

} // namespace gfx
