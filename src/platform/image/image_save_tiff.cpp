// Single-page TIFF through libtiff, which Qt's writer cannot give group 4 compression.
#include "platform/image/ImageLibrary.h"

#include <QImage>
#include <tiffio.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace image {
namespace {

// libtiff writes through these procedures into a growing byte buffer.
struct TiffMemory {
    // Grows only in TiffWrite; SaveTif hands it to ReplaceImageFile once the TIFF is closed.
    std::vector<unsigned char> bytes;
    toff_t position = 0;
};

tsize_t TiffRead(thandle_t, tdata_t, tsize_t)
{
    return 0;
}

// Writes at the current position and grows the buffer only when the write runs past its end. With
// 108 bytes held, 4 bytes at position 4 end at 8 and overwrite in place, while 4 bytes at position
// 108 make the buffer 112 long. After a seek past the end, resize fills the gap with zeros.
tsize_t TiffWrite(thandle_t handle, tdata_t data, tsize_t size)
{
    auto& memory = *static_cast<TiffMemory*>(handle);
    const auto end = static_cast<std::size_t>(memory.position) + static_cast<std::size_t>(size);
    if (end > memory.bytes.size())
        memory.bytes.resize(end);
    std::memcpy(memory.bytes.data() + memory.position, data, static_cast<std::size_t>(size));
    memory.position = end;
    return size;
}

toff_t TiffSeek(thandle_t handle, toff_t offset, int whence)
{
    auto& memory = *static_cast<TiffMemory*>(handle);
    if (whence == SEEK_CUR)
        offset += memory.position;
    else if (whence == SEEK_END)
        offset += memory.bytes.size();
    memory.position = offset;
    return offset;
}

// The buffer belongs to SaveTif, which still needs it after TIFFClose, so nothing is freed here.
int TiffClose(thandle_t)
{
    return 0;
}

toff_t TiffSize(thandle_t handle)
{
    return static_cast<TiffMemory*>(handle)->bytes.size();
}

// Zero tells libtiff that the file cannot be mapped into memory.
int TiffMap(thandle_t, tdata_t*, toff_t*)
{
    return 0;
}

void TiffUnmap(thandle_t, tdata_t, toff_t) {}

struct TiffCloser {
    void operator()(TIFF* tiff) const { TIFFClose(tiff); }
};

// The palette as TIFF keeps it: three 16-bit planes of 256 entries.
void SetTiffPalette(TIFF* tiff, const QImage& pixels)
{
    // The planes start at zero, so entries beyond a shorter colour table stay black.
    std::vector<uint16_t> red(256), green(256), blue(256);
    const QList<QRgb> table = pixels.colorTable();
    for (qsizetype i = 0; i < std::min<qsizetype>(table.size(), 256); ++i) {
        // Multiplying by 257 stretches 8 bits over the full 16-bit range: 255 becomes 65535 and
        // 128 becomes 32896.
        red[static_cast<std::size_t>(i)] = static_cast<uint16_t>(qRed(table[i]) * 257);
        green[static_cast<std::size_t>(i)] = static_cast<uint16_t>(qGreen(table[i]) * 257);
        blue[static_cast<std::size_t>(i)] = static_cast<uint16_t>(qBlue(table[i]) * 257);
    }
    TIFFSetField(tiff, TIFFTAG_COLORMAP, red.data(), green.data(), blue.data());
}

} // namespace

int SaveTif(std::string_view path, const ImageDescriptor& image, int compression)
{
    if (image.bitmap.IsNull() || image.bitsPerPixel == 0)
        return kImageBadArgument;
    if (compression != 0 && compression != 1 && compression != 4)
        return kImageBadArgument;
    // Group 4 codes two-level pixels only.
    if (compression == 4 && image.bitsPerPixel != 1)
        return kImageBadArgument;
    QImage pixels = EncodedPixels(image);
    if (pixels.isNull())
        return kImageNoMemory;
    const bool mono = pixels.format() == QImage::Format_Mono;
    const bool grey = pixels.format() == QImage::Format_Grayscale8;
    const bool indexed = pixels.format() == QImage::Format_Indexed8;
    // Qt's mono images may take either colour as index 0; TIFF's white-is-zero needs white first.
    if (mono && pixels.colorTable().value(0) != qRgb(255, 255, 255)) {
        // Flipping the bits and swapping the table together keeps the picture's look: a white
        // pixel stored as 1 under a black-first table becomes 0, which now means white.
        pixels.invertPixels();
        pixels.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    }

    TiffMemory memory;
    // Declared after memory and so destroyed before it: on an early return TIFFClose may still
    // write through these procedures.
    std::unique_ptr<TIFF, TiffCloser> tiff(TIFFClientOpen("image", "w", &memory, TiffRead,
                                                          TiffWrite, TiffSeek, TiffClose,
                                                          TiffSize, TiffMap, TiffUnmap));
    if (!tiff)
        return kImageNoMemory;
    TIFF* t = tiff.get();
    const auto width = static_cast<uint32_t>(pixels.width());
    const auto height = static_cast<uint32_t>(pixels.height());
    // Width, bits and samples must be set before TIFFDefaultStripSize below, which derives the
    // rows from the bytes in a line: 1000 RGB pixels take 3000 bytes, so 2 rows fit in 8 KB.
    TIFFSetField(t, TIFFTAG_IMAGEWIDTH, width);
    TIFFSetField(t, TIFFTAG_IMAGELENGTH, height);
    TIFFSetField(t, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(t, TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT);
    TIFFSetField(t, TIFFTAG_BITSPERSAMPLE, mono ? 1 : 8);
    // Any format other than the three tested is written as three bytes a pixel, so EncodedPixels
    // must deliver its colour rows packed that way.
    TIFFSetField(t, TIFFTAG_SAMPLESPERPIXEL, (mono || grey || indexed) ? 1 : 3);
    if (mono)
        TIFFSetField(t, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_MINISWHITE);
    else if (grey)
        TIFFSetField(t, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_MINISBLACK);
    else if (indexed)
        TIFFSetField(t, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_PALETTE);
    else
        TIFFSetField(t, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
    if (indexed)
        SetTiffPalette(t, pixels);
    const uint16_t scheme = compression == 4   ? COMPRESSION_CCITTFAX4
                            : compression == 1 ? COMPRESSION_LZW
                                               : COMPRESSION_NONE;
    TIFFSetField(t, TIFFTAG_COMPRESSION, scheme);
    // Group 4 codes the whole page as one strip; the others keep strips of about 8 KB.
    TIFFSetField(t, TIFFTAG_ROWSPERSTRIP,
                 compression == 4 ? height : TIFFDefaultStripSize(t, 0));
    for (uint32_t row = 0; row < height; ++row) {
        // TIFFWriteScanline takes a non-const pointer; constScanLine avoids the copy that scanLine
        // makes of shared pixels.
        auto* line = const_cast<uchar*>(pixels.constScanLine(static_cast<int>(row)));
        if (TIFFWriteScanline(t, line, row, 0) < 0)
            return kImageEncodeFailed;
    }
    if (!TIFFWriteDirectory(t))
        return kImageEncodeFailed;
    // Closing comes first so that everything libtiff still holds reaches the buffer; t is dangling
    // from here on. The file at path is untouched until the next line, so an earlier failure
    // leaves it as it was.
    tiff.reset();
    return ReplaceImageFile(path, memory.bytes.data(), memory.bytes.size());
}

} // namespace image
