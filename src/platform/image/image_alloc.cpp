#include "platform/image/ImageLibrary.h"

#include "platform/sys/FileWrite.h"

#include <QImage>

namespace image {

int64_t DrawnImageBytes(int32_t width, int64_t height)
{
    return static_cast<int64_t>(width) * height * 4;
}

int AllocImage(ImageDescriptor& image, int32_t width, int32_t height, int bitsPerPixel)
{
    FreeImage(image);
    if (width <= 0 || height <= 0 || (bitsPerPixel != 1 && bitsPerPixel != 8 && bitsPerPixel != 24))
        return kImageBadArgument;
    // QImage keeps its byte count within an int; beyond that it silently gives a null image.
    if (DrawnImageBytes(width, height) > INT32_MAX)
        return kImageNoMemory;
    image.bitmap = gfx::Bitmap(width, height);
    if (image.bitmap.IsNull())
        return kImageNoMemory;
    image.bitsPerPixel = bitsPerPixel;
    image.paletted = false;
    return kImageOk;
}

void FreeImage(ImageDescriptor& image)
{
    image.bitmap = gfx::Bitmap{};
    image.bitsPerPixel = 0;
    image.paletted = false;
}

int ConvertRgbToPalette(int colours, const ImageDescriptor& source, ImageDescriptor& copy)
{
    if (colours < 2 || colours > 256 || source.bitmap.IsNull() || copy.bitmap.IsNull() ||
        copy.Width() != source.Width() || copy.Height() != source.Height())
        return kImageBadArgument;
    // Qt keeps the exact colours when the log has few of them and dithers to a colour cube
    // otherwise; the copy is drawn back at 32 bits so it can still be blitted and read.
    const QImage indexed =
        source.bitmap.Image().convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
    if (indexed.isNull())
        return kImageNoMemory;
    QImage reduced = indexed.colorCount() > colours
                         ? indexed.convertToFormat(QImage::Format_Indexed8,
                                                   indexed.colorTable().mid(0, colours))
                         : indexed;
    const QImage back = reduced.convertToFormat(copy.bitmap.Image().format());
    if (back.isNull())
        return kImageNoMemory;
    copy.bitmap = gfx::Bitmap(back);
    copy.bitsPerPixel = 8;
    copy.paletted = true;
    return copy.bitmap.IsNull() ? kImageNoMemory : kImageOk;
}

QImage EncodedPixels(const ImageDescriptor& image)
{
    const QImage& drawn = image.bitmap.Image();
    if (image.bitsPerPixel == 1)
        return drawn.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither | Qt::MonoOnly);
    if (image.bitsPerPixel == 8 && !image.paletted)
        return drawn.convertToFormat(QImage::Format_Grayscale8);
    if (image.paletted)
        return drawn.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
    return drawn.convertToFormat(QImage::Format_RGB888);
}

int ReplaceImageFile(std::string_view path, const void* data, std::size_t size)
{
    return sys::ReplaceFile(path, data, size) ? kImageOk : kImageWriteFailed;
}

} // namespace image
