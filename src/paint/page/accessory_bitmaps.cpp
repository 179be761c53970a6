// The lithology accessory bitmaps: loading them, the accessories of a page of records and the
// lithology pattern slots behind them.
#include <algorithm>
#include <cmath>

#include "paint/LogRenderer.h"
#include "paint/page/PictureNames.h"
#include "platform/image/Picture.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/FileSearch.h"
#include "platform/sys/Paths.h"

namespace {

// Under this profile the accessories sit from the depth column on, and "na_" bitmaps load too.
constexpr uint16_t kProfileDepthColumnAccessories = 153;
// An accessory's hit rectangle is at least this high.
constexpr int32_t kPlacedAccessoryMinHeight = 20;

// The name between the first "_" and the "." after it.
std::string AccessoryDisplayName(std::string_view fileName)
{
    // A name without "_" is taken from its start, one without "." to its end: "12_oil_stain.bmp"
    // gives "oil_stain".
    const auto underscore = fileName.find('_');
    const auto start = underscore == std::string_view::npos ? 0 : underscore + 1;
    const auto dot = fileName.find('.', start);
    return std::string(fileName.substr(start, dot == std::string_view::npos ? std::string_view::npos
                                                                             : dot - start));
}

// The fraction is cut off, not rounded: 15 at scale 0.5 gives 7.
int32_t ScaledLength(int32_t length, double scale)
{
    return static_cast<int32_t>(length * scale);
}

// Bitmaps on paper: 2.5 times their size (1.25 on rows below 60 dots), 1.5 (0.75) on the one-inch
// log and 1.5 (1.25) on the two-inch log.
double PrintedBitmapScale(int scaleMode, int32_t printRowHeight)
{
    const bool smallRows = printRowHeight < 60;
    if (scaleMode == 3)
        return smallRows ? 0.75 : 1.5;
    if (scaleMode == 4)
        return smallRows ? 1.25 : 1.5;
    return smallRows ? 1.25 : 2.5;
}

} // namespace

// Rebuilds the accessory list from the folder. The old list is emptied first, so a missing folder
// returns 0 with no accessories left; an existing folder returns 1 even when it holds no bitmap.
int LogPainter::ReadAccessoryBitmaps()
{
    accessoryBitmaps.clear();
    // Accessories take the first kAccessorySlotCount slots and lithology patterns the ones after
    // them, where DrawLithologyBitmap looks them up. This method fills only the accessory part.
    accessoryBitmaps.resize(kAccessorySlotCount + kPatternSlotCount);
    accessoryPaths.clear();
    accessoryNames.clear();
    accessoryBitmapCount = 0;
    const std::string folder = sys::JoinPath(View().DataFolder(), kAccessoryFolderName);
    if (!sys::IsFolder(folder))
        return 0;
    const bool stopAtUnused = View().SiteProfile() != kProfileDepthColumnAccessories;
    for (const sys::FoundFile& file : sys::FindFiles(folder + "*.bmp")) {
        if (file.isFolder)
            continue;
        // The bitmaps from the first "na_" on are kept for later use, not offered.
        if (stopAtUnused && (file.name.find("na_") != std::string::npos ||
                             file.name.find("NA_") != std::string::npos))
            break;
        if (accessoryBitmapCount == kAccessorySlotCount)
            break;
        const std::string path = folder + file.name;
        // Bitmap, path and name share one index, so all three are stored for each file taken.
        // Records refer to an accessory by this position, so a change in the order or set of files
        // changes which picture a stored index shows.
        accessoryBitmaps[static_cast<std::size_t>(accessoryBitmapCount)] =
            std::move(image::LoadPicture(path).bitmap);
        accessoryPaths.push_back(path);
        accessoryNames.push_back(AccessoryDisplayName(file.name));
        ++accessoryBitmapCount;
    }
    return 1;
}

// Walks one record per step from y0 and draws the accessory each one names. On screen it also
// notes where each stands, for hit testing.
void LogPainter::DrawAccessoryColumn(gfx::Canvas& dc, int32_t y0, int32_t rows, const RECORD* first)
{
    const bool depthColumn = View().SiteProfile() == kProfileDepthColumnAccessories;
    int32_t columnX = depthColumn ? depthTrackX : lithologyTrackX;
    // Tested on the screen column, before the printer's position replaces it below.
    if (columnX < 2 * rowHeight)
        return;
    double step = rowHeight;
    double scale = 0.5;
    double unit = 1;
    double rightLimit = lithologyTrackX + (options_.customTracksOn ? 8.5 : 9.0) * lithCellWidth;
    if (Printing()) {
        columnX = printLithologyTrackX;
        // The record's offset is multiplied by this unit. On screen it counts pixels; on paper a
        // printUnitWidth of 10 and a printScaleFactor of 1.9 make each offset step 2 dots.
        unit = printUnitWidth * 0.1 * (printScaleFactor + 0.1);
        step = printRowHeight;
        scale = PrintedBitmapScale(Request().scaleMode, printRowHeight);
        rightLimit = printLithologyTrackX + 8.0 * printUnitWidth;
    } else if (Request().scaleMode == 3 || Request().scaleMode == 4) {
        scale = 0.4;
    }
    // Five records share a row at mode 3, and five share two rows at mode 4, so a record moves
    // down 0.2 or 0.4 of a row. With rows of 20 that is 4 or 8.
    if (Request().scaleMode == 3)
        step *= 0.2;
    if (Request().scaleMode == 4)
        step *= 0.4;
    // Printing leaves the hit rectangles of the page on screen as they are.
    if (!Printing())
        hits.placedAccessoryCount = 0;
    // While none is loaded, 0 stands for "no accessory" in older wells.
    const int32_t lowestIndex = accessoryBitmapCount > 0 ? 0 : 1;
    const int32_t lastLithology = View().Facts().lastLithologyDepth;
    // Kept as a double so that fractional steps add up: a step of 3.2 puts records at 0, 3, 6, 9
    // and 12, where a whole step of 3 would fall behind the rows.
    double y = y0;
    for (int32_t i = 0; i < rows; y += step, ++i) {
        const RECORD& record = first[i];
        const int32_t depth = record.depth;
        // Depth 0 marks a blank record. The run ends here instead of skipping, as depths are
        // expected to grow down the page.
        if (depth == 0 || depth > lastLithology || depth >= View().CurrentDepth())
            return;
        if (!Printing() && y >= logRect.bottom)
            return;
        const int32_t index = record.accessoryIndex;
        if (index < lowestIndex || index >= kAccessorySlotCount ||
            static_cast<std::size_t>(index) >= accessoryBitmaps.size())
            continue;
        const gfx::Bitmap& bitmap = accessoryBitmaps[static_cast<std::size_t>(index)];
        if (bitmap.IsNull())
            continue;
        const int32_t offset = record.accessoryOffset;
        // The offset comes from the file: held between the window's left edge and the limit.
        const auto x = static_cast<int32_t>(std::clamp(columnX + offset * unit, 0.0, rightLimit));
        const auto top = static_cast<int32_t>(y);
        const int32_t width = ScaledLength(bitmap.Width(), scale);
        const int32_t height = ScaledLength(bitmap.Height(), scale);
        dc.StretchBlt({x, top, x + width, top + height}, bitmap,
                      {0, 0, bitmap.Width(), bitmap.Height()}, gfx::BlitOp::SrcCopy);
        // Records past the first kAccessoryCells are still drawn but get no hit rectangle, which
        // keeps the index below inside its array.
        if (Printing() || i >= paint::PageHits::kAccessoryCells ||
            hits.placedAccessoryCount >= paint::PageHits::kAccessoryCells)
            continue;
        // A picture drawn at y 100 and 10 high gets a rectangle from 104 to 124, because of the
        // minimum height.
        hits.placedAccessories[static_cast<std::size_t>(hits.placedAccessoryCount++)] = {
            x, top + 4, x + width, top + 4 + std::max(height, kPlacedAccessoryMinHeight)};
    }
}

// Returns 1 when the pattern was drawn, and 0 when it is out of range, its slot does not exist yet
// or its bitmap is null.
int LogPainter::DrawLithologyBitmap(gfx::Canvas& dc, int32_t y, int32_t pattern, int32_t x)
{
    // A negative pattern would make a meaningless slot, so the range test comes before any use of
    // it.
    const auto slot = static_cast<std::size_t>(kAccessorySlotCount + pattern);
    if (pattern < 0 || pattern >= kPatternSlotCount || slot >= accessoryBitmaps.size())
        return 0;
    const gfx::Bitmap& bitmap = accessoryBitmaps[slot];
    if (bitmap.IsNull())
        return 0;
    const double scale = Printing() ? PrintedBitmapScale(Request().scaleMode, printRowHeight) : 0.4;
    dc.StretchBlt({x, y, x + ScaledLength(bitmap.Width(), scale),
                   y + ScaledLength(bitmap.Height(), scale)},
                  bitmap, {0, 0, bitmap.Width(), bitmap.Height()}, gfx::BlitOp::SrcCopy);
    return 1;
}
