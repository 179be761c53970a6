/*
 * Names log images, counts their rows and fits their interval to the scale and file format. The
 * functions share no state; the scale mode steers them, with 3 and 4 as the coarse scales.
 * LimitLogImageInterval first applies the scale's or JPEG's own rule, then compares LogImageRows
 * with the height the format allows and turns the allowed rows back into feet through
 * LogImageFeetPerRow. Those two must agree, or a shortened image would miss its limit.
 */
#include "export/LogImageNames.h"

#include <algorithm>

#include "platform/image/ImageLibrary.h"
#include "wellfile/records/FormatText.h"

const char* LogImageExtension(int type)
{
    static constexpr const char* kExtensions[kLogImageTypeCount] = {"bmp", "jpg", "tif", "png",
                                                                    "gif"};
    return type >= 0 && type < kLogImageTypeCount ? kExtensions[type] : "";
}

int LogImageBitsPerPixel(int colourMode)
{
    if (colourMode == kImageBlackAndWhite)
        return 1;
    return colourMode == kImageGreyScale ? 8 : 24;
}

std::string LogImageRelativePath(const std::string& well, int32_t from, int32_t to, int scaleMode,
                                 int type)
{
    const char* scale = scaleMode == 3 ? "1in" : scaleMode == 4 ? "2in" : "5in";
    return FormatText("bitmaps/%s/%s@%d-%d-%s.%s", well.c_str(), well.c_str(), from, to, scale,
                      LogImageExtension(type));
}

int32_t LogImageRows(int32_t from, int32_t to, int scaleMode)
{
    if (scaleMode == 3)
        return (to - from) / 10;
    // The division comes first, so only full 10-ft steps count: 1000 to 1015 gives 2 rows, not 3.
    if (scaleMode == 4)
        return (to - from) / 10 * 2;
    return (to - from) / 2;
}

int32_t LogImageFeetPerRow(int scaleMode)
{
    if (scaleMode == 3)
        return 10;
    return scaleMode == 4 ? 5 : 2;
}

int32_t ProposedLogImageFrom(const LogImageWell& well, int type)
{
    const bool fiveInch = well.scale == 1 || well.scale == 2;
    if (type == kLogImageJpg && fiveInch &&
        well.currentDepth - well.startDepth > kJpegFiveInchFeet)
        return well.currentDepth - kJpegFiveInchFeet;
    return well.startDepth;
}

namespace {

// Lowers To and raises From to 10-ft marks. The start limit is applied after the one near the
// current depth, so it wins in a short well. With a start of 1003, a From of 1000 becomes 1013 and
// then 1020.
void LimitCoarseInterval(const LogImageWell& well, LogImageInterval& r)
{
    while (r.to % 10 != 0 && well.startDepth + 50 < r.to)
        --r.to;
    const int32_t nearest = well.currentDepth - (well.scale == 4 ? 150 : 200);
    r.from = std::min(r.from, nearest);
    r.from = std::max(r.from, well.startDepth + 10);
    while (r.from % 10 != 0 && r.from < well.currentDepth)
        ++r.from;
}

// An answer of 0 means the format sets no height limit here.
int32_t FormatHeightLimit(int type)
{
    if (type == kLogImageJpg)
        return image::kJpegMaxHeight;
    return type == kLogImageGif ? image::kGifMaxHeight : 0;
}

} // namespace

LogImageInterval LimitLogImageInterval(const LogImageWell& well, int32_t from, int32_t to,
                                       int type, int32_t h)
{
    LogImageInterval r{from, to, false};
    const bool coarse = well.scale == 3 || well.scale == 4;
    if (coarse) {
        LimitCoarseInterval(well, r);
    } else if (type == kLogImageJpg) {
        if (r.to - r.from > kJpegFiveInchFeet)
            r.from = r.to - kJpegFiveInchFeet;
        r.from = std::max(r.from, well.startDepth);
    }
    const int32_t limit = FormatHeightLimit(type);
    if (limit == 0 || h <= 0)
        return r;
    // Heading and spare rows use up height too. With a limit of 65,500 and h 30, 2183 rows fit
    // before those are taken off.
    const int32_t rowsAllowed = limit / h - kLogImageHeadingRows - kLogImageSpareRows;
    if (LogImageRows(r.from, r.to, well.scale) <= rowsAllowed)
        return r;
    // The deepest part is what the logger is working on: the top of the interval goes.
    const int32_t feet = std::max(rowsAllowed, 0) * LogImageFeetPerRow(well.scale);
    r.from = r.to - feet;
    // Coarse rows start on a 10-ft mark; rounding up keeps the image within the limit.
    if (coarse)
        while (r.from % 10 != 0)
            ++r.from;
    r.cutForHeight = true;
    return r;
}
