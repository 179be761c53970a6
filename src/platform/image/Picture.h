#pragma once

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Geometry.h"

#include <optional>
#include <string_view>

namespace image {

// Pictures read through Qt's image readers (JPEG, BMP, PNG, TIFF and what the plugins add).
// Paths go through sys::ActualPath, so a name in the wrong letter case finds its file.

// The picture's width and height from its header, without decoding it; none when the file is
// missing or no reader knows it.
std::optional<gfx::Size> PictureSize(std::string_view path);

// Why a load gave no bitmap.
enum class LoadFailure {
    None,
    Unreadable, // missing, or no reader knows the file
    NoMemory,   // the pixels of the requested size could not be had
    Decode,     // the reader failed part way
};

struct LoadedPicture {
    gfx::Bitmap bitmap;
    LoadFailure failure = LoadFailure::None;
    gfx::Size fileSize;                   // as the header gives it; 0 x 0 when unreadable
};

// Decodes the picture scaled into size (width and height each above 0), or at its own size when
// size is 0 x 0. JPEG readers scale while decoding, so a large photograph costs little.
LoadedPicture LoadPicture(std::string_view path, gfx::Size size = {});

// The bitmap scaled smoothly to size; a null bitmap when the size is empty or the pixels could
// not be had.
gfx::Bitmap ScaledBitmap(const gfx::Bitmap& source, gfx::Size size);

} // namespace image
