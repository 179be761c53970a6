// The cuttings pictures of a show's interval: up to four, shallowest first, in the grey band under
// the dialog's controls or at the foot of the printed page, each with its depth above it.
#include <algorithm>

#include "paint/LogPainter.h"
#include "platform/gfx/Canvas.h"
#include "platform/image/Picture.h"
#include "platform/sys/FileOps.h"
#include "platform/ui/MessageHost.h"
#include "reports/ReportHost.h"
#include "reports/show/showDlg.h"
#include "wellfile/WellStore.h"
#include "wellfile/records/FormatText.h"

namespace picture_strip {
namespace {

constexpr int kStripPictures = 4;
// A picture's side in units: row heights on the screen, print width units on paper.
constexpr int32_t kPictureUnits = 25;
constexpr int32_t kStripX = 20;
constexpr gfx::Color kStripGrey = gfx::Rgb(192, 192, 192);

} // namespace
} // namespace picture_strip

// Probes the show's interval every two feet from the top down and draws each new picture found,
// until four are drawn or the bottom is passed.
void showDlg::DrawPictureStrip(gfx::Canvas& dc, int32_t index, bool printing)
{
    using namespace picture_strip;
    WellStore& store = host_.Store();
    const LogPainter& renderer = host_.Renderer();
    if (!renderer.picturesListed)
        return;
    // Painted before the index test, so the band is cleared even when no show is selected.
    if (!printing)
        dc.FillRect({0, std::max(dc.Height() - kPictureBand, 0), dc.Width(), dc.Height()},
                    gfx::Brush::Solid(kStripGrey));
    if (index < 0 || index >= count_)
        return;
    int32_t bottom = 0;
    const int32_t top = store.ParseShowInterval(shows_[static_cast<std::size_t>(index)], bottom);
    // At least 1, so the picture size can't become zero.
    const int32_t unit =
        printing ? std::max(renderer.printWidthUnit, 1) : std::max(renderer.rowHeight, 1);
    const gfx::Size size{kPictureUnits * unit, kPictureUnits * unit};
    // On the screen a 25-unit picture starts 32 units above the canvas foot, which leaves 7 units
    // below it.
    const int32_t y = printing ? 74 * unit : dc.Height() - 32 * unit;
    const int32_t depthTextY = printing ? y - 2 * unit : y - 20;
    const int32_t step = size.cx + (printing ? 2 * unit : unit);
    int32_t x = kStripX;
    int drawn = 0;
    int32_t found = 0;
    int32_t lastDrawn = -1;
    // Both ends count: 5000 to 5010 gives 10 / 2 + 1 = 6 probes. A bottom two or more feet above
    // the top gives none.
    const int32_t steps = std::max((bottom - top) / 2 + 1, 0);
    for (int32_t k = 0; k < steps && drawn < kStripPictures; ++k) {
        const int32_t picture = renderer.FindPictureAtDepth(top + 2 * k, found);
        // Neighbouring probes can return the same picture, which is taken once.
        if (picture < 0 || picture == lastDrawn)
            continue;
        found = picture;
        // Set before loading, so a picture that fails for memory isn't retried, with a second
        // message, at the next probe.
        lastDrawn = picture;
        const auto& entry = renderer.wellPictures[static_cast<std::size_t>(picture)];
        const std::string path = renderer.pictureFolder + entry.fileName;
        if (!sys::FileSize(path))
            continue;
        const image::LoadedPicture loaded = image::LoadPicture(path, size);
        // Lack of memory skips this picture only; any other load failure ends the strip, keeping
        // what is already drawn.
        if (loaded.failure == image::LoadFailure::NoMemory) {
            ui::MessageBox("Memory allocation failed", "");
            continue;
        }
        if (loaded.failure != image::LoadFailure::None || loaded.bitmap.IsNull()) {
            ui::MessageBox("Not Loaded", "");
            return;
        }
        const gfx::Bitmap& bitmap = loaded.bitmap;
        (void)dc.StretchBlt({x, y, x + size.cx, y + size.cy}, bitmap,
                            {0, 0, bitmap.Width(), bitmap.Height()}, gfx::BlitOp::SrcCopy);
        // The label is the picture's listed depth, not the probed one.
        dc.TextOut(x, depthTextY, FormatText("%d", entry.depth));
        // Advanced only after drawing, so skipped pictures leave no gap and use up none of the
        // four places.
        x += step;
        ++drawn;
    }
}
