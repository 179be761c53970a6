// BMP, JPEG and PNG through Qt's writers, encoded in memory and written in one replace.
#include "platform/image/ImageLibrary.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageWriter>

namespace image {
namespace {

int SaveThroughQt(std::string_view path, const QImage& pixels, const char* format, int quality)
{
    if (pixels.isNull())
        return kImageNoMemory;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (quality >= 0)
        writer.setQuality(quality);
    if (!writer.write(pixels))
        return kImageEncodeFailed;
    return ReplaceImageFile(path, bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

bool Drawable(const ImageDescriptor& image)
{
    return !image.bitmap.IsNull() && image.bitsPerPixel != 0;
}

} // namespace

int SaveBmp(std::string_view path, const ImageDescriptor& image, int)
{
    if (!Drawable(image))
        return kImageBadArgument;
    QImage pixels = EncodedPixels(image);
    // The BMP writer has no grey-scale form: an 8-bit grey image goes out with a grey palette.
    if (pixels.format() == QImage::Format_Grayscale8)
        pixels = pixels.convertToFormat(QImage::Format_Indexed8);
    return SaveThroughQt(path, pixels, "bmp", -1);
}

int SaveJpg(std::string_view path, const ImageDescriptor& image, int quality)
{
    if (!Drawable(image) || quality < 0 || quality > 100)
        return kImageBadArgument;
    if (image.Height() > kJpegMaxHeight)
        return kImageTooTall;
    QImage pixels = EncodedPixels(image);
    // JPEG holds grey or true colour only.
    if (pixels.format() == QImage::Format_Mono)
        pixels = pixels.convertToFormat(QImage::Format_Grayscale8);
    return SaveThroughQt(path, pixels, "jpeg", quality);
}

int SavePng(std::string_view path, const ImageDescriptor& image, int)
{
    if (!Drawable(image))
        return kImageBadArgument;
    return SaveThroughQt(path, EncodedPixels(image), "png", -1);
}

} // namespace image
