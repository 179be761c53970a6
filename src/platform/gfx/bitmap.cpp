#include "platform/gfx/Bitmap.h"

#include "platform/gfx/Brush.h"

namespace gfx {

Bitmap::Bitmap(int32_t width, int32_t height, Color fill)
    : image_(width, height, QImage::Format_RGB32)
{
    if (!image_.isNull())
        image_.fill(ToQRgb(fill));
}

Bitmap::Bitmap(const QImage& image)
    : image_(image.convertToFormat(QImage::Format_RGB32))
{
}

Bitmap Bitmap::Clone() const
{
    Bitmap copy;
    copy.image_ = image_.copy();
    return copy;
}

Color Bitmap::Pixel(int32_t x, int32_t y) const
{
    if (!image_.valid(x, y))
        return kBlack;
    return FromQRgb(image_.pixel(x, y));
}

void Bitmap::SetPixel(int32_t x, int32_t y, Color c)
{
    if (!image_.valid(x, y))
        return;
    image_.setPixel(x, y, ToQRgb(c));
}

void Bitmap::Fill(Color c)
{
    image_.fill(ToQRgb(c));
}

Brush Brush::Pattern(const Bitmap& tile)
{
    return Brush{BrushStyle::Pattern, kBlack, HatchStyle::Horizontal, tile.Image().copy()};
}

} // namespace gfx
