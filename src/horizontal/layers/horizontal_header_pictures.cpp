// The cuttings pictures on the horizontal view: the view's own list of the picture folder, the
// "P" markers above the section plot that open a picture, and the strip of thumbnails.
#include <algorithm>

#include "app/LogWindow.h"
#include "platform/gfx/Trunc.h"
#include "horizontal/HorzDlg.h"
#include "paint/page/PictureNames.h"
#include "platform/gfx/Canvas.h"
#include "platform/sys/FileSearch.h"
#include "platform/ui/MessageHost.h"

namespace {

constexpr gfx::Color kViewPictureMarker = gfx::Rgb(0, 128, 255);
constexpr int32_t kViewMarkerSize = 20;
// The lists keep room for a few pictures dropped in after they were made.
constexpr std::size_t kSparePictureSlots = 10;

} // namespace

// An empty search keeps the lists of the last one.
void HorzDlg::LoadPictureList()
{
    const std::string& folder = owner.pictureFolder;
    if (folder.empty())
        return;
    std::vector<sys::FoundFile> found = sys::FindFiles(folder + std::string(kPicturePattern));
    std::erase_if(found, [](const sys::FoundFile& file) { return file.isFolder; });
    if (found.empty())
        return;
    viewPictures.clear();
    viewPictures.reserve(found.size() + kSparePictureSlots);
    for (sys::FoundFile& file : found)
        viewPictures.push_back({PictureNameDepth(file.name), std::move(file.name)});
    if (thumbnailCache.Capacity() < viewPictures.capacity())
        thumbnailCache = image::PictureCache(viewPictures.capacity());
    SortPictures();
    SelectVisiblePictures();
}

bool HorzDlg::PicturesListed() const
{
    return !viewPictures.empty();
}

// Pictures whose name carries no depth go last.
void HorzDlg::SortPictures()
{
    std::stable_sort(viewPictures.begin(), viewPictures.end(),
                     [](const ViewPicture& a, const ViewPicture& b) {
                         if ((a.depth < 1) != (b.depth < 1))
                             return b.depth < 1;
                         return a.depth < b.depth;
                     });
}

void HorzDlg::SelectVisiblePictures()
{
    visiblePictures.clear();
    for (const ViewPicture& picture : viewPictures) {
        if (picture.depth > firstMd + 2 && picture.depth < lastMd)
            visiblePictures.push_back(picture);
    }
    pictureMarkers.assign(visiblePictures.size(), gfx::Rect{});
}

void HorzDlg::DrawPictureMarkers()
{
    gfx::Canvas& dc = ImageDc();
    dc.Save();
    dc.SetPen({gfx::PenStyle::Solid, 1, kViewPictureMarker});
    dc.SetBrush(gfx::Brush::Solid(kViewPictureMarker));
    dc.SetBkMode(gfx::BkMode::Transparent);
    dc.SetTextColor(gfx::kBlack);
    dc.SetTextAlign({gfx::HAlign::Center, gfx::VAlign::Top});
    for (std::size_t i = 0; i < visiblePictures.size(); ++i) {
        const int32_t depth = visiblePictures[i].depth;
        if (depth < firstMd || depth > lastMd)
            continue;
        const int32_t left = leftMargin + (depth - firstMd) * scale;
        const int32_t top = layout.sectionPlotTop - kViewMarkerSize;
        pictureMarkers[i] = {left, top, left + kViewMarkerSize, top + kViewMarkerSize};
        dc.Rectangle(pictureMarkers[i]);
        dc.TextOut(left + kViewMarkerSize / 2, top, "P");
    }
    dc.Restore();
}

void HorzDlg::DrawPictureStrip()
{
    LogWindow& w = owner;
    gfx::Canvas& dc = ImageDc();
    dc.Save();
    dc.SetPen({gfx::PenStyle::Solid, 1, gfx::kBlack});
    dc.SetBrush(gfx::Brush::Null());
    dc.Rectangle({leftMargin, layout.pictureBandTop, imageWidth, layout.pictureBandBottom});
    dc.Restore();
    const std::span<const RECORD> rows = LoadedViewRecords();
    const int32_t step = 2 * scale;
    int32_t x = leftMargin + step;
    for (std::size_t i = 0; i + 1 < rows.size(); ++i, x += step) {
        const int found = w.FindPictureAtDepth(rows[i + 1].depth, 0);
        if (found < 0 || static_cast<std::size_t>(found) >= w.wellPictures.size())
            continue;
        // The main window's list leaves out pictures the view lists, so its index is not the
        // view's: the view's own entry of that picture is drawn.
        const LogPainter::PictureEntry& picture = w.wellPictures[static_cast<std::size_t>(found)];
        const auto same = std::find_if(viewPictures.begin(), viewPictures.end(),
                                       [&](const ViewPicture& p) {
                                           return p.depth == picture.depth &&
                                                  p.fileName == picture.fileName;
                                       });
        if (same != viewPictures.end())
            DrawPictureThumbnail(static_cast<int32_t>(same - viewPictures.begin()), x);
    }
}

// A picture that fails to load is reported once; the other thumbnails are still drawn.
void HorzDlg::DrawPictureThumbnail(int32_t index, int32_t x)
{
    if (index < 0 || static_cast<std::size_t>(index) >= viewPictures.size())
        return;
    const int32_t size = layout.pictureSize;
    const std::string path =
        owner.pictureFolder + viewPictures[static_cast<std::size_t>(index)].fileName;
    if (size <= 0 || !sys::Exists(path))
        return;
    const image::PictureCache::Lookup found = thumbnailCache.Get(path, {size, size});
    const image::LoadedPicture& picture = found.picture;
    if (picture.failure != image::LoadFailure::None) {
        if (found.loadedNow)
            ui::MessageBox(picture.failure == image::LoadFailure::NoMemory
                               ? "Memory allocation failed"
                               : "Not Loaded",
                           "Drevano");
        return;
    }
    gfx::Canvas& dc = ImageDc();
    (void)dc.BitBlt(x - 16 * scale, layout.pictureBandBottom - size - 1, size, size,
                    picture.bitmap, 0, 0, gfx::BlitOp::SrcCopy);
}
