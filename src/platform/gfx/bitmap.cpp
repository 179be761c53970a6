/*
 * Pixels live in a heap QImage kept as 32-bit RGB. Each constructor allocates one and moves leave
 * a null image behind, so the methods use image_ without checking the pointer.
 */
#include "platform/gfx/Bitmap.h"

#include "platform/gfx/Brush.h"
#include "platform/gfx/QtMapping.h"

#include <QImage>

#include <utility>

namespace gfx {

Bitmap::Bitmap()
    : image_(std::make_unique<QImage>())
{
}

Bitmap::Bitmap(int32_t width, int32_t height, Color fill)
    : image_(std::make_unique<QImage>(width, height, QImage::Format_RGB32))
{
    // A zero or negative size gives a null image.
    if (!image_->isNull())
        image_->fill(ToQRgb(fill));
}

// An RGB32 image is shared, not copied, so a view from ColumnsOf still points into its source's
// rows.
Bitmap::Bitmap(const QImage& image)
    : image_(std::make_unique<QImage>(image.convertToFormat(QImage::Format_RGB32)))
{
}

Bitmap::~Bitmap() = default;

Bitmap::Bitmap(Bitmap&& other)
    : Bitmap()
{
    image_.swap(other.image_);
}

Bitmap& Bitmap::operator=(Bitmap&& other)
{
    *image_ = std::exchange(*other.image_, QImage());
    return *this;
}

Bitmap Bitmap::Clone() const
{
    // Deep copy: even a view gets pixels of its own.
    return Bitmap(image_->copy());
}

bool Bitmap::IsNull() const
{
    return image_->isNull();
}

int32_t Bitmap::Width() const
{
    return image_->width();
}

int32_t Bitmap::Height() const
{
    return image_->height();
}

Color Bitmap::Pixel(int32_t x, int32_t y) const
{
    if (!image_->valid(x, y))
        return kBlack;
    return FromQRgb(image_->pixel(x, y));
}

void Bitmap::SetPixel(int32_t x, int32_t y, Color c)
{
    if (!image_->valid(x, y))
        return;
    image_->setPixel(x, y, ToQRgb(c));
}

void Bitmap::Fill(Color c)
{
    image_->fill(ToQRgb(c));
}

Brush Brush::Pattern(const Bitmap& tile)
{
    // Copied so that later drawing on the tile leaves the brush unchanged.
    return Brush{BrushStyle::Pattern, kBlack, HatchStyle::Horizontal,
                 std::make_shared<const QImage>(tile.Image().copy())};
}

} // namespace gfx
