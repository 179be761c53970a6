// Whole columns copied row by row, without a painter, and bitmaps whose columns slide along
// their buffer: a scroll's copies cost what their bytes cost, and keeping columns costs nothing.
#include "platform/gfx/BitmapColumns.h"

#include "platform/gfx/Bitmap.h"

#include <QImage>

#include <algorithm>
#include <cstring>
#include <new>

namespace gfx {

namespace {

constexpr std::size_t kPixelBytes = 4;

// Each bitmap over a sliding buffer holds a share of it, given back when Qt lets the bitmap go.
void ReleaseShare(void* share)
{
    delete static_cast<std::shared_ptr<uint32_t[]>*>(share);
}

std::size_t SlidingPixels(int32_t width, int32_t height, int32_t reach)
{
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) +
           static_cast<std::size_t>(reach);
}

} // namespace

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

Bitmap SlidingColumns::Make(int32_t width, int32_t height, int32_t reach, int32_t offset)
{
    *this = SlidingColumns();
    if (width <= 0 || height <= 0 || reach < 0)
        return Bitmap();
    // Left as it comes: only columns drawn are ever shown.
    std::shared_ptr<uint32_t[]> pixels(
        new (std::nothrow) uint32_t[SlidingPixels(width, height, reach)]);
    if (!pixels)
        return Bitmap();
    pixels_ = pixels;
    width_ = width;
    height_ = height;
    reach_ = reach;
    return At(offset);
}

Bitmap SlidingColumns::At(int32_t offset) const
{
    std::shared_ptr<uint32_t[]> pixels = pixels_.lock();
    if (!pixels || offset < 0 || offset > reach_)
        return Bitmap();
    auto* first = reinterpret_cast<uchar*>(pixels.get() + offset);
    auto* share = new std::shared_ptr<uint32_t[]>(std::move(pixels));
    return Bitmap(QImage(first, width_, height_, static_cast<qsizetype>(width_) * kPixelBytes,
                         QImage::Format_RGB32, ReleaseShare, share));
}

bool SlidingColumns::Fits(int32_t width, int32_t height, int32_t reach) const
{
    return !pixels_.expired() && width == width_ && height == height_ && reach == reach_;
}

Bitmap SlidingColumns::Take(int32_t width, int32_t height, int32_t reach, int32_t offset)
{
    return Fits(width, height, reach) ? At(offset) : Make(width, height, reach, offset);
}

bool SlidingColumns::Holds(const Bitmap& image, int32_t offset) const
{
    const std::shared_ptr<uint32_t[]> pixels = pixels_.lock();
    return pixels && !image.IsNull() && offset >= 0 && offset <= reach_ &&
           image.Width() == width_ && image.Height() == height_ &&
           image.Image().constBits() == reinterpret_cast<const uchar*>(pixels.get() + offset);
}

std::size_t SlidingColumns::Bytes() const
{
    return pixels_.expired() ? 0 : SlidingPixels(width_, height_, reach_) * kPixelBytes;
}

} // namespace gfx
