// Cuttings pictures on the log: the picture beside its row and the markers of the picture track.
#include <algorithm>

#include "paint/LogRenderer.h"
#include "paint/layout/FeetPerRow.h"
#include "paint/page/PictureNames.h"
#include "platform/image/PictureCache.h"
#include "platform/sys/AsciiCase.h"
#include "wellfile/records/FormatText.h"

namespace {

// Places cuttings pictures beside their rows and draws the small markers that stand for them in
// the picture track. DrawPicture works out a rectangle, with separate rules for the screen and for
// paper or the page image, fetches the bitmap through a cache, cuts it where needed and copies it.
// A picture cut at a band limit leaves its index and offset in pictureCrossing, and a later
// continuation call picks the rest up from there. The markers are drawn independently and store
// their y in the page's picture entries.
constexpr uint16_t kProfileWidePictures = 35;      // pictures in the description column
constexpr uint16_t kProfileNarrowPrintedPictures = 23;
constexpr gfx::Color kTaggedPictureMarker = gfx::Rgb(255, 128, 0);
constexpr gfx::Color kPlainPictureMarker = gfx::Rgb(0, 128, 255);
// A tagged marker box is this many pixels high.
constexpr int32_t kTaggedMarkerHeight = 15;

// Where a picture goes: its rectangle at full size, before any cut.
gfx::Rect PictureOnScreen(const LogPainter& p, uint16_t profile, int32_t rowY, int32_t x,
                          int32_t size)
{
    // The bottom edge of the picture's row. With rowY 200, rowHeight 12 and height 120, a rising
    // picture covers 92 to 212 and a hanging one 212 to 332.
    const int32_t y = rowY + p.rowHeight;
    const bool wide = profile == kProfileWidePictures;
    int32_t width = wide ? 20 * p.rowHeight : 10 * p.lithCellWidth;
    int32_t height = wide ? 10 * p.rowHeight : width;
    int32_t left = wide ? p.descriptionTrackX + 2 * p.charWidth : p.lithologyTrackX + 1;
    // In the description column a picture hangs below its row unless the caller places it.
    bool rises = !wide;
    if (x > 0) {
        left = x;
        rises = true;
    }
    if (size > 0) {
        // Height is scaled before width is overwritten, which keeps the proportions: 240 by 120 at
        // size 300 becomes 300 by 150.
        height = size * height / width;
        width = size;
    }
    const int32_t top = rises ? y - height : y;
    return {left, top, left + width, top + height};
}

gfx::Rect PictureOnPaper(const LogPainter& p, uint16_t profile, int32_t rowY, int32_t x,
                         int32_t size)
{
    const int32_t unit = p.printUnitWidth;
    // The page image comes through here too, but takes the screen's row height, as it is not
    // printing.
    const int32_t row = p.Printing() && p.printRowHeight > 0 ? p.printRowHeight : p.rowHeight;
    int32_t y = p.Printing() ? std::max(rowY + row, 0) : rowY + row;
    int32_t left = p.printLithologyTrackX;
    int32_t width = 10 * unit;
    int32_t height = 5 * row;
    if (profile == kProfileNarrowPrintedPictures)
        width = 8 * unit;
    if (profile == kProfileWidePictures) {
        left = p.printDescriptionX + 2 * unit;
        width = 20 * unit;
        height = 10 * row;
        // Printed, the wide picture ends at its row's bottom at its default size; in the page
        // image it hangs below the row.
        if (p.Printing())
            y -= 10 * row;
    }
    // Unlike on the screen, a given x moves the picture sideways only.
    if (x > 0)
        left = x;
    if (size > 0 && width > 0) {
        height = size * height / width;
        width = size;
    }
    return {left, y, left + width, y + height};
}

void ReportPictureFailure(const LogPainter& painter, const image::LoadedPicture& picture,
                          const std::string& path, gfx::Size size)
{
    switch (picture.failure) {
    case image::LoadFailure::None:
        return;
    case image::LoadFailure::Unreadable:
        painter.Tell({"bad image", ""});
        return;
    case image::LoadFailure::NoMemory:
        painter.Tell({FormatText("%s Is Not a JPG file, or is corrupted\n%d %d", path.c_str(),
                                 size.cx, size.cy),
                      "Image File Error"});
        return;
    case image::LoadFailure::Decode:
        painter.Tell({"Pics Not Loaded-4", ""});
        return;
    }
}

} // namespace

void LogPainter::DrawPicture(gfx::Canvas& dc, int32_t index, int32_t rowY, int32_t x,
                             int32_t size, int continuation)
{
    if (index < 0 || static_cast<std::size_t>(index) >= wellPictures.size())
        return;
    const bool paper = Printing() || Request().ForImage();
    const gfx::Rect place = paper ? PictureOnPaper(*this, View().SiteProfile(), rowY, x, size)
                                  : PictureOnScreen(*this, View().SiteProfile(), rowY, x, size);
    if (place.IsEmpty())
        return;
    const std::string path = pictureFolder + wellPictures[static_cast<std::size_t>(index)].fileName;
    if (!pictureCache)
        pictureCache = std::make_unique<image::PictureCache>();
    // The cache is asked for the picture at its drawn size, so the cuts below can count source
    // rows in target pixels.
    const gfx::Size drawn{place.Width(), place.Height()};
    const image::PictureCache::Lookup found = pictureCache->Get(path, drawn);
    // Only a fresh load reports its failure; otherwise each repaint would repeat the notice.
    if (found.loadedNow)
        ReportPictureFailure(*this, found.picture, path, found.picture.fileSize);
    const gfx::Bitmap& bitmap = found.picture.bitmap;
    if (bitmap.IsNull())
        return;

    // The part of the picture drawn, in its own rows, and where it lands.
    int32_t sourceTop = 0;
    int32_t sourceBottom = drawn.cy;
    int32_t top = place.top;
    // The rest goes on at the row the caller gives, and the crossing is cleared. If another
    // picture's index is stored, this one starts from its own top.
    if (continuation) {
        sourceTop = pictureCrossing.index == index ? pictureCrossing.offset : 0;
        top = rowY;
        pictureCrossing = {};
    } else if (pictureBandLimitY > 0 && pictureCrossing.index < 0 &&
               place.bottom > pictureBandLimitY) {
        // With the top at 900, a height of 200 and the limit at 1000, rows 0 to 99 are drawn now
        // and offset 100 is kept. One crossing is held at a time, so this needs a negative index.
        pictureCrossing = {index, pictureBandLimitY - place.top};
        sourceBottom = pictureBandLimitY - place.top;
    }
    if (!paper) {
        // A picture reaching above the log is cut at the log top.
        if (top < logTopY) {
            // The cut moves source and target alike: a top of 10 under a log top of 40 skips 30
            // source rows.
            sourceTop += logTopY - top;
            top = logTopY;
        }
        if (rowY + rowHeight >= logRect.bottom)
            return;
    }
    if (sourceBottom <= sourceTop)
        return;
    const int32_t rows = sourceBottom - sourceTop;
    dc.StretchBlt({place.left, top, place.right, top + rows}, bitmap,
                  {0, sourceTop, drawn.cx, sourceBottom}, gfx::BlitOp::SrcCopy);
}

void LogPainter::DrawPictureMarkers(gfx::Canvas& dc)
{
    // Has to come first, as the loop below walks hits.pictures.
    SelectPagePictures();
    const int32_t h = rowHeight;
    const int32_t u = charWidth;
    const int32_t x = depthTrackX;
    const int32_t feetPerRow = FeetPerRow(Request().scaleMode);
    const gfx::BkMode modeBefore = dc.SetBkMode(gfx::BkMode::Transparent);
    const gfx::TextAlign alignBefore = dc.SetTextAlign({gfx::HAlign::Center, gfx::VAlign::Top});
    const gfx::Color textBefore = dc.SetTextColor(gfx::kBlack);
    for (PictureEntry& entry : hits.pictures) {
        if (entry.depth > View().CurrentDepth())
            continue;
        // Whole-number division puts all depths of one row on the same marker: at 2 ft a row, 46
        // and 47 ft below the top both give row 23. The marker then sits one row higher.
        const int32_t row = (entry.depth - Request().topDepth) / feetPerRow;
        const int32_t y = logTopY + row * h - h;
        // Leaving the loop here relies on the entries being in order of depth; a shallower one
        // further on would be lost.
        if (y >= logRect.bottom)
            break;
        // Keeps the unshifted y, even when the box below moves down a row.
        entry.y = y;
        // Upper case lets the tags match however the file name is written; ISO wins if both occur.
        const std::string upper = sys::UpperAscii(entry.fileName);
        const bool iso = upper.find("-ISO") != std::string::npos;
        if (iso || upper.find("-DES") != std::string::npos) {
            dc.FillRect({x - 3 * u, y, x, y + kTaggedMarkerHeight},
                        gfx::Brush::Solid(kTaggedPictureMarker));
            dc.TextOut(x - 14 * u / 10, y, iso ? "ISO" : "M");
            continue;
        }
        // A plain picture on a 50-ft depth would hide the depth number: it moves a row down.
        const int32_t boxTop = entry.depth % 50 == 0 ? y + h : y;
        dc.FillRect({x - 2 * u, boxTop, x, boxTop + 2 * h}, gfx::Brush::Solid(kPlainPictureMarker));
        dc.TextOut(x - u, boxTop, "P");
    }
    dc.SetTextColor(textBefore);
    dc.SetTextAlign(alignBefore);
    dc.SetBkMode(modeBefore);
}
