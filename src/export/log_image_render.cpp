// The two log image renderers: the image's request, the composition, the colour reduction and
// the save.
#include "export/LogImageRender.h"

#include <algorithm>
#include <new>
#include <string>
#include <vector>

#include "export/LogImageNames.h"
#include "export/LogImageScreen.h"
#include "paint/image/LogImageDrawing.h"
#include "platform/gfx/Canvas.h"
#include "platform/image/ImageLibrary.h"
#include "platform/sys/FileOps.h"
#include "platform/ui/MessageHost.h"
#include "services/OpenWellStore.h"
#include "wellfile/WellStore.h"
#include "wellfile/records/FormatText.h"

namespace log_image {

namespace {

constexpr int kJpegQuality = 80;
constexpr int kTiffLzw = 1;
constexpr int kTiffGroup4 = 4;

// The record buffer of the interval and the file index of its first record. Five inch: the
// record at From, then a record per row and 100 more; coarse: the 5 (mode 3) or 3 (mode 4)
// records before From that the first row aggregates over, then the interval and 100 more.
// Either keeps 10 spare records, so the depth-0 end mark always follows the last one read.
struct RecordWindow {
    std::vector<RECORD> records;
    int32_t firstIndex = 0;
    int32_t wanted = 0;
};

bool AllocateRecordWindow(const WellStore& well, const Request& q, int scaleMode, int32_t rows,
                          RecordWindow& out)
{
    const int32_t step = std::max(well.depthStep, 1);
    const int32_t fromIndex = (q.from - well.startDepth) / step;
    if (q.coarse) {
        out.wanted = (q.to - q.from) / step + 100;
        out.firstIndex = std::max(fromIndex - (scaleMode == 3 ? 5 : 3), 0);
    } else {
        out.wanted = std::max(rows + 100, 100);
        out.firstIndex = std::max(fromIndex, 0);
    }
    out.wanted = std::max(out.wanted, 1);
    try {
        out.records.assign(static_cast<std::size_t>(out.wanted) + 10, RECORD{});
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

int TiffCompressionCode(int compression, int bitsPerPixel)
{
    if (compression == 0)
        return 0;
    return bitsPerPixel == 1 ? kTiffGroup4 : kTiffLzw;
}

int SaveByType(const std::string& path, const image::ImageDescriptor& saved, const Request& q,
               int bitsPerPixel)
{
    switch (q.type) {
    case kLogImageBmp:
        return image::SaveBmp(path, saved, 0);
    case kLogImageJpg:
        return image::SaveJpg(path, saved, kJpegQuality);
    case kLogImageTif:
        return image::SaveTif(path, saved, TiffCompressionCode(q.compression, bitsPerPixel));
    case kLogImagePng:
        return image::SavePng(path, saved, 0);
    case kLogImageGif:
        return image::SaveGif(path, saved);
    default:
        return image::kImageBadArgument;
    }
}

// The 256-colour copy of a colour image, into copy; false (the drawn image is then saved as it
// is) when the copy could not be had.
bool ReduceColours(const image::ImageDescriptor& drawn, image::ImageDescriptor& copy)
{
    if (image::AllocImage(copy, drawn.Width(), drawn.Height(), 8) != image::kImageOk)
        return false;
    return image::ConvertRgbToPalette(256, drawn, copy) == image::kImageOk;
}

// The image the screen's log asks for: its request turned to an image of the interval, in black
// and white or at 300 dpi as the options say.
paint::PageRequest ImageRequestOf(const LogImageScreen& screen, const Request& q,
                                  int bitsPerPixel, bool dpi300)
{
    paint::PageRequest request = screen.CurrentRequest();
    request.target = paint::PageTarget::Image;
    request.topDepth = q.from;
    request.monochrome = bitsPerPixel == 1;
    request.image300Dpi = dpi300;
    return request;
}

// The drawn image, or why there is none (the message, with its caption, is told once the renderer
// has the screen's layout back).
struct Composed {
    image::ImageDescriptor drawn;
    int32_t lastDepth = 0;
    std::string failure; // empty when drawn
    const char* failureCaption = "";
};

// Why an interval's image could not be had, with its size, so the logger knows to ask for less.
std::string ImageRefusal(const Request& q, int32_t width, int64_t height)
{
    return FormatText("Memory allocation failed\nThe image of %d to %d ft would be %d x %lld "
                      "pixels (%lld MB): save a shorter interval.",
                      q.from, q.to, width, static_cast<long long>(height),
                      static_cast<long long>(image::DrawnImageBytes(width, height) >> 20));
}

Composed Compose(WellStore& well, LogImageScreen& screen, const Request& q,
                  int bitsPerPixel, bool dpi300)
{
    Composed out;
    const paint::PageRequest request = ImageRequestOf(screen, q, bitsPerPixel, dpi300);
    paint::LogImageDrawing image(screen.Renderer(), request, screen.CurrentLayers(),
                                 screen.GasSystem());
    const int32_t h = image.RowHeight();
    const int32_t rows = std::max(LogImageRows(q.from, q.to, request.scaleMode), 0);

    RecordWindow window;
    if (!AllocateRecordWindow(well, q, request.scaleMode, rows, window)) {
        out.failure = q.coarse ? "Not enough memory to draw log" : "Memory Allocation Error";
        out.failureCaption = "ERROR";
        return out;
    }
    (void)well.ReadDepthRecords(window.records, well.dvwPath, window.firstIndex, window.wanted);

    const int32_t headingHeight = q.heading ? kLogImageHeadingRows * h : 0;
    const int64_t height = static_cast<int64_t>(rows + kLogImageSpareRows) * h + headingHeight;
    // The pixels are counted before they are asked for: a height beyond 32 bits is no image.
    const int allocated = height > INT32_MAX
                              ? image::kImageNoMemory
                              : image::AllocImage(out.drawn, image.Width(),
                                                  static_cast<int32_t>(height), bitsPerPixel);
    if (allocated != image::kImageOk) {
        out.failure = ImageRefusal(q, image.Width(), height);
        return out;
    }
    const LogPainter::LogImageRows run{.records = window.records, .rows = rows, .from = q.from,
                                       .to = q.to};
    {
        gfx::Canvas dc(out.drawn.bitmap);
        out.lastDepth = image.Draw(dc, run, q.heading);
    }
    return out;
}

} // namespace

Saved Render(OpenWellStore& openWell, LogImageScreen& screen, const Request& q, bool dpi300)
{
    WellStore& well = openWell.Store();
    const int bitsPerPixel = LogImageBitsPerPixel(q.colourMode);
    Composed composed = Compose(well, screen, q, bitsPerPixel, dpi300);
    if (!composed.failure.empty()) {
        ui::MessageBox(composed.failure, composed.failureCaption);
        return {};
    }
    image::ImageDescriptor& drawn = composed.drawn;

    // A colour image goes out in 256 colours, except a five-inch one scaled to 300 dpi.
    image::ImageDescriptor copy;
    const bool wantsCopy = bitsPerPixel == 24 && !(dpi300 && !q.coarse);
    const bool reduced = wantsCopy && ReduceColours(drawn, copy);
    if (reduced)
        image::FreeImage(drawn);

    const int scaleMode = screen.CurrentRequest().scaleMode;
    Saved saved{.path = well.dataFolder + LogImageRelativePath(well.wellBaseName, q.from, q.to,
                                                               scaleMode, q.type),
                .lastDepth = composed.lastDepth};
    (void)sys::CreateFolders(well.dataFolder + "bitmaps/" + well.wellBaseName);
    saved.result = SaveByType(saved.path, reduced ? copy : drawn, q, bitsPerPixel);
    image::FreeImage(copy);
    image::FreeImage(drawn);
    return saved;
}

} // namespace log_image
