// GIF through giflib: one image of at most 256 colours.
#include "platform/image/ImageLibrary.h"

#include <QImage>
#include <gif_lib.h>

#include <memory>
#include <vector>

namespace image {
namespace {

// Giflib's output callback: appends to the vector given to EGifOpen as user data. Giflib takes a
// count other than size as a write error.
int GifToMemory(GifFileType* gif, const GifByteType* data, int size)
{
    auto& bytes = *static_cast<std::vector<unsigned char>*>(gif->UserData);
    bytes.insert(bytes.end(), data, data + size);
    return size;
}

// Closes the encoder on the early returns, where its result no longer matters.
struct GifCloser {
    void operator()(GifFileType* gif) const { EGifCloseFile(gif, nullptr); }
};

struct MapFreer {
    void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};

} // namespace

int SaveGif(std::string_view path, const ImageDescriptor& image)
{
    // A depth of 0 marks a descriptor that was freed or never allocated.
    if (image.bitmap.IsNull() || image.bitsPerPixel == 0)
        return kImageBadArgument;
    // GIF stores both dimensions in 16 bits, so the width has the same limit and the same error
    // code.
    if (image.Height() > kGifMaxHeight || image.Width() > kGifMaxHeight)
        return kImageTooTall;
    // Every depth goes out as 8-bit indices; a true-colour image is reduced on the way.
    QImage pixels = EncodedPixels(image).convertToFormat(QImage::Format_Indexed8,
                                                         Qt::ThresholdDither);
    if (pixels.isNull())
        return kImageNoMemory;
    const QList<QRgb> table = pixels.colorTable();
    // The map has 256 entries whatever the image uses, to match 8-bit indices; entries past the
    // image's own table are black.
    std::unique_ptr<ColorMapObject, MapFreer> map(GifMakeMapObject(256, nullptr));
    if (!map)
        return kImageNoMemory;
    for (int i = 0; i < 256; ++i) {
        const QRgb c = i < table.size() ? table[i] : qRgb(0, 0, 0);
        map->Colors[i] = GifColorType{static_cast<GifByteType>(qRed(c)),
                                      static_cast<GifByteType>(qGreen(c)),
                                      static_cast<GifByteType>(qBlue(c))};
    }

    // Declared before gif so that it outlives it: closing the encoder, even on a failure path, can
    // still write into it.
    std::vector<unsigned char> bytes;
    int error = 0;
    std::unique_ptr<GifFileType, GifCloser> gif(EGifOpen(&bytes, GifToMemory, &error));
    if (!gif)
        return kImageNoMemory;
    const int width = pixels.width();
    const int height = pixels.height();
    // The image has no colour map of its own, so its indices refer to the screen's.
    if (EGifPutScreenDesc(gif.get(), width, height, 8, 0, map.get()) == GIF_ERROR ||
        EGifPutImageDesc(gif.get(), 0, 0, width, height, false, nullptr) == GIF_ERROR)
        return kImageEncodeFailed;
    // Rows go one at a time because QImage pads each to a multiple of four bytes: a row 5 pixels
    // wide takes 8.
    for (int row = 0; row < height; ++row) {
        auto* line = const_cast<GifByteType*>(pixels.constScanLine(row));
        if (EGifPutLine(gif.get(), line, width) == GIF_ERROR)
            return kImageEncodeFailed;
    }
    // Closing writes the trailer; only then are the bytes whole.
    if (EGifCloseFile(gif.release(), &error) == GIF_ERROR)
        return kImageEncodeFailed;
    // The file is touched only here, so an encoding failure leaves the old one as it was.
    return ReplaceImageFile(path, bytes.data(), bytes.size());
}

} // namespace image
