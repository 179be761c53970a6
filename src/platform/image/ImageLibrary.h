#pragma once

#include "platform/gfx/Bitmap.h"

#include <cstdint>
#include <string_view>

class QImage;

namespace image {

// Images that are drawn and then written to a file in one of the log image formats. Painting
// happens at 32 bits, since QPainter cannot draw on 1-bit or indexed images; the depth asked
// for is reached when the pixels are handed to an encoder.
//
// Every call answers 0 on success or one of these codes.
enum ImageError : int {
    kImageOk = 0,
    kImageBadArgument = 1,     // a size, depth or option the call does not take
    kImageNoMemory = 2,        // the pixels could not be had
    kImageTooTall = 3,         // taller than the format can hold
    kImageEncodeFailed = 4,    // the encoder refused the pixels
    kImageWriteFailed = 5,     // the file could not be written or replaced
};

// The tallest image each format takes.
inline constexpr int32_t kJpegMaxHeight = 65500;
inline constexpr int32_t kGifMaxHeight = 65535;

struct ImageDescriptor {
    gfx::Bitmap bitmap;              // what the painters draw on
    int bitsPerPixel = 0;            // 1, 8 (grey scale or the palette copy) or 24
    bool paletted = false;           // a 256-colour copy: bitmap holds its reduced colours

    int32_t Width() const { return bitmap.Width(); }
    int32_t Height() const { return bitmap.Height(); }
};

// The pixel bytes a width x height image of that depth needs at 32 bits while it is drawn.
int64_t DrawnImageBytes(int32_t width, int64_t height);

// A blank white image; 1, 8 or 24 bits per pixel.
int AllocImage(ImageDescriptor& image, int32_t width, int32_t height, int bitsPerPixel);
// Lets go of the pixels; harmless on a descriptor whose AllocImage failed.
void FreeImage(ImageDescriptor& image);
// Reduces a 24-bit source to at most `colours` (2 .. 256) colours into an 8-bit copy of the
// same size, which must have been allocated.
int ConvertRgbToPalette(int colours, const ImageDescriptor& source, ImageDescriptor& copy);

// The saves. Each writes the whole file aside and renames it over the old one, so a failed save
// leaves no half file.
int SaveBmp(std::string_view path, const ImageDescriptor& image, int unused);
int SaveJpg(std::string_view path, const ImageDescriptor& image, int quality);
// compression: 0 none, 1 LZW, 4 CCITT group 4 (1-bit images only).
int SaveTif(std::string_view path, const ImageDescriptor& image, int compression);
int SavePng(std::string_view path, const ImageDescriptor& image, int unused);
int SaveGif(std::string_view path, const ImageDescriptor& image);

// The pixels as the encoders take them: mono, 8-bit grey, indexed or 24-bit RGB.
QImage EncodedPixels(const ImageDescriptor& image);
// Writes the bytes as the file at path; kImageWriteFailed when that fails.
int ReplaceImageFile(std::string_view path, const void* data, std::size_t size);

} // namespace image
