#pragma once

#include <cstdint>
#include <string>

#include "paint/image/LogImageGeometry.h"

// The log image's types, its file name and the interval rules the save applies before drawing.

inline constexpr int kLogImageBmp = 0;
inline constexpr int kLogImageJpg = 1;
inline constexpr int kLogImageTif = 2;
inline constexpr int kLogImagePng = 3;
inline constexpr int kLogImageGif = 4;
inline constexpr int kLogImageTypeCount = 5;

// Colour modes of the options dialog.
inline constexpr int kImageColour = 1;
inline constexpr int kImageGreyScale = 2;
inline constexpr int kImageBlackAndWhite = 3;

// A five-inch JPEG keeps at most this many feet.
inline constexpr int32_t kJpegFiveInchFeet = 6000;

// "bmp", "jpg", "tif", "png" or "gif"; "" for an unknown type.
const char* LogImageExtension(int type);
// Bits per pixel of the drawn image: 24 colour, 8 grey scale, 1 black and white.
int LogImageBitsPerPixel(int colourMode);
// The image's path under the data folder: "bitmaps/<well>/<well>@<from>-<to>-<5in|1in|2in>.<ext>".
std::string LogImageRelativePath(const std::string& well, int32_t from, int32_t to, int scaleMode,
                                 int type);
// Rows of the log image: one per 2-ft record at the five-inch scales, one per 10 ft at mode 3
// and per 5 ft at mode 4.
int32_t LogImageRows(int32_t from, int32_t to, int scaleMode);
// Feet one row of the image stands for.
int32_t LogImageFeetPerRow(int scaleMode);

// The well as the interval rules see it.
struct LogImageWell {
    int32_t startDepth = 0;
    int32_t currentDepth = 0;
    int scale = 1; // the log's scale mode
};

// The From the range dialog proposes: 6000 ft above the current depth for a five-inch JPEG of a
// longer well, else the file start depth.
int32_t ProposedLogImageFrom(const LogImageWell& well, int type);

struct LogImageInterval {
    int32_t from = 0;
    int32_t to = 0;
    bool cutForHeight = false;        // shortened so the image fits its format's height
};

// The interval the image is drawn over: a five-inch JPEG keeps its deepest 6000 ft; the coarse
// scales end on a 10-ft mark and start on one, at least 10 ft below the file start and at least
// 200 ft (mode 3) or 150 ft (mode 4) above the current depth; a JPEG or GIF taller than its
// format holds, at row height h, keeps its deepest part.
LogImageInterval LimitLogImageInterval(const LogImageWell& well, int32_t from, int32_t to,
                                       int type, int32_t h);
