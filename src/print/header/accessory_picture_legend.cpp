// The printed key of the lithology accessory pictures: each loaded picture enlarged, with its
// display name, four to a row.
#include <algorithm>

#include "app/LogWindow.h"
#include "common/OneOf.h"
#include "platform/gfx/Trunc.h"
#include "platform/gfx/Canvas.h"
#include "platform/sys/AsciiCase.h"
#include "platform/sys/Paths.h"

namespace {

// Under this profile every loaded picture is keyed, the unused "na_" ones too.
constexpr uint16_t kKeysUnusedPictures = 153;
constexpr int kPicturesPerRow = 4;

// The row step: the row unit, kept at 30 at 360 dpi and 60 at 720 dpi.
int32_t AccessoryRowStep(int32_t rowUnit)
{
    if (rowUnit == 36)
        return 30;
    if (rowUnit == 72)
        return 60;
    return rowUnit;
}

bool UnusedPicture(const std::string& path)
{
    return sys::UpperAscii(sys::NameOf(path)).find("NA_") != std::string::npos;
}

} // namespace

void PrintHost::DrawAccessoryPictureLegend(gfx::Canvas& dc, int32_t x, int32_t y)
{
    const LogWindow& w = win();
    const int32_t U = w.printRowHeight;
    const int32_t q = AccessoryRowStep(U);
    const int32_t r = Trunc(0.75 * U);
    const double stretch = q <= 30 ? 1.25 : 2.5;

    dc.TextOut(x + 16 * r, y - 2 * q, "Accessories");
    const int32_t lineY = Trunc(y + q - 1.45 * q);
    dc.MoveTo(x + 16 * r, lineY);
    dc.LineTo(x + 27 * r, lineY);

    const gfx::Font entryFont = dc.SetFont({"Arial", Trunc(Trunc(0.7 * U) * 1.8), 0, 0, 400});
    const int32_t step = OneOf(w.siteProfile, {17, 88}) ? 10 * r : 11 * r;
    int32_t cx = x + r;
    int32_t cy = Trunc(y + q - 0.5 * w.printWidthUnit);
    const auto count = static_cast<std::size_t>(std::max(w.accessoryBitmapCount, 0));
    for (std::size_t i = 0; i < count && i < w.accessoryBitmaps.size(); ++i) {
        if (w.siteProfile != kKeysUnusedPictures && i < w.accessoryPaths.size() &&
            UnusedPicture(w.accessoryPaths[i]))
            break;
        const gfx::Bitmap& picture = w.accessoryBitmaps[i];
        if (!picture.IsNull()) {
            const int32_t width = Trunc(picture.Width() * stretch);
            const int32_t height = Trunc(picture.Height() * stretch);
            dc.StretchBlt({cx, cy, cx + width, cy + height}, picture,
                          {0, 0, picture.Width(), picture.Height()}, gfx::BlitOp::SrcCopy);
        }
        if (i < w.accessoryNames.size())
            dc.TextOut(cx + 2 * r, cy, w.accessoryNames[i]);
        cx += step;
        if ((i + 1) % kPicturesPerRow == 0) {
            cx = x + r;
            cy = Trunc(cy + 2 * q);
        }
    }
    dc.SetFont(entryFont);
}
