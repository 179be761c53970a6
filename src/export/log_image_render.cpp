// The two log image renderers: set-up of the image geometry, the composition, the colour
// reduction, the save and the report.
#include "export/LogImageRender.h"

#include <algorithm>
#include <new>
#include <vector>

#include "app/LogWindow.h"
#include "export/LogImageNames.h"
#include "paint/layout/COLORITEM.h"
#include "platform/gfx/Canvas.h"
#include "platform/image/ImageLibrary.h"
#include "platform/sys/FileOps.h"
#include "platform/ui/MessageHost.h"
#include "platform/ui/StandardIds.h"
#include "wellfile/records/FormatText.h"

namespace log_image {

WindowState::WindowState(LogWindow& w)
    : w_(w), layout_(static_cast<const LOGLAYOUT&>(w)),
      gridPen_(w.colourPens[colour_item::kGrid]), windowTopDepth_(w.windowTopDepth)
{
    w_.imageComposition = true;
}

WindowState::~WindowState()
{
    Restore();
}

void WindowState::Restore()
{
    if (restored_)
        return;
    restored_ = true;
    LogWindow& w = w_;
    w.imageComposition = false;
    w.image300Dpi = false;
    w.monochromeImage = false;
    w.colourPens[colour_item::kGrid] = gridPen_;
    // The screen's fonts and per-profile defaults come back with its layout; the geometry itself
    // is put back exactly as it was.
    if (relaid_)
        w.ApplyLogLayout(w.siteProfile, layout_.rowHeight);
    static_cast<LOGLAYOUT&>(w) = layout_;
    if (relaid_)
        w.BuildGridBitmaps();
    w.windowTopDepth = windowTopDepth_;
    w.rowsDrawn = 0;
}

namespace {

constexpr int32_t kImageRowHeight300Dpi = 30;
constexpr int32_t kImageCharWidth300Dpi = 22;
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

bool AllocateRecordWindow(const LogWindow& w, const Request& q, int32_t rows, RecordWindow& out)
{
    const int32_t step = std::max(w.depthStep, 1);
    const int32_t fromIndex = (q.from - w.startDepth) / step;
    if (q.coarse) {
        out.wanted = (q.to - q.from) / step + 100;
        out.firstIndex = std::max(fromIndex - (w.scaleMode == 3 ? 5 : 3), 0);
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

void ReportSave(LogWindow& w, const Request& q, int result, const std::string& path)
{
    if (result != 0) {
        ui::MessageBox(FormatText("Error code= %d, file save failed on\n%s", result, path.c_str()),
                       "", ui::MB_OK);
        return;
    }
    const char* format = q.coarse
                             ? "FILE HAS BEEN SAVED TO\n%s\n TO SAVE TO ANOTHER LOCATION CLICK OK"
                             : "FILE HAS BEEN SAVED TO\n%s\nTO SAVE TO ANOTHER LOCATION CLICK OK";
    if (ui::MessageBox(FormatText(format, path.c_str()), "SAVE IMAGE AS", ui::MB_OKCANCEL) ==
        ui::IDOK)
        w.CopyImageFileAs(path, q.type);
}

} // namespace

int32_t Render(LogWindow& w, const Request& q)
{
    WindowState state(w);
    const bool dpi300 = w.image300Dpi;
    if (dpi300) {
        const int32_t screenRowHeight = std::max(w.rowHeight, 1);
        w.rowHeight = kImageRowHeight300Dpi;
        w.charWidth = kImageCharWidth300Dpi;
        w.ApplyLogLayout(w.siteProfile, kImageRowHeight300Dpi);
        // The heading strip grows with the rows, so that its legends keep their room.
        w.logTopY = w.logTopY * kImageRowHeight300Dpi / screenRowHeight;
        w.BuildGridBitmaps();
        state.Relaid();
    }
    const int32_t h = w.rowHeight;
    const int32_t rows = std::max(LogImageRows(q.from, q.to, w.scaleMode), 0);

    RecordWindow window;
    if (!AllocateRecordWindow(w, q, rows, window)) {
        state.Restore();
        ui::MessageBox(q.coarse ? "Not enough memory to draw log" : "Memory Allocation Error",
                       "ERROR");
        return 0;
    }
    (void)w.ReadDepthRecords(window.records, w.dvwPath, window.firstIndex, window.wanted);

    const int32_t headingHeight = q.heading ? kLogImageHeadingRows * h : 0;
    const int64_t height = static_cast<int64_t>(rows + kLogImageSpareRows) * h + headingHeight;
    const int bitsPerPixel = LogImageBitsPerPixel(q.colourMode);
    if (bitsPerPixel == 1) {
        w.monochromeImage = true;
        w.ApplyLogLayout(w.siteProfile, h);
        w.colourPens[colour_item::kGrid] = gfx::Pen{gfx::PenStyle::Solid, 1, gfx::kBlack};
        w.BuildGridBitmaps();
        state.Relaid();
    }
    image::ImageDescriptor drawn;
    // The pixels are counted before they are asked for: a height beyond 32 bits is no image.
    const int allocated = height > INT32_MAX
                              ? image::kImageNoMemory
                              : image::AllocImage(drawn, w.logWidth,
                                                  static_cast<int32_t>(height), bitsPerPixel);
    if (allocated != image::kImageOk) {
        state.Restore();
        ui::MessageBox("Memory allocation failed", "");
        return 0;
    }

    w.rowsDrawn = 0;
    // The rows start below the heading, which keeps the screen's top y above its own rows.
    w.logTopY = q.heading ? w.logTopY + headingHeight : 0;
    w.windowTopDepth = q.from;
    const LogPainter::LogImageRows run{.records = window.records, .rows = rows, .from = q.from,
                                       .to = q.to};
    int32_t lastDepth = 0;
    {
        gfx::Canvas dc(drawn.bitmap);
        lastDepth = q.coarse ? w.ComposeLogImageCoarse(dc, run) : w.ComposeLogImage(dc, run);
    }
    state.Restore();
    window.records = {};

    // A colour image goes out in 256 colours, except a five-inch one scaled to 300 dpi.
    image::ImageDescriptor copy;
    const bool wantsCopy = bitsPerPixel == 24 && !(dpi300 && !q.coarse);
    const bool reduced = wantsCopy && ReduceColours(drawn, copy);
    if (reduced)
        image::FreeImage(drawn);

    const std::string relative = LogImageRelativePath(w.wellBaseName, q.from, q.to, w.scaleMode,
                                                      q.type);
    w.logImagePath = w.dataFolder + relative;
    (void)sys::CreateFolders(w.dataFolder + "bitmaps/" + w.wellBaseName);
    const int result = SaveByType(w.logImagePath, reduced ? copy : drawn, q, bitsPerPixel);
    image::FreeImage(copy);
    image::FreeImage(drawn);

    ReportSave(w, q, result, w.logImagePath);
    return lastDepth;
}

} // namespace log_image
