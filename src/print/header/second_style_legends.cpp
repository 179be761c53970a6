// The second header style's gas-line key and its column of accessory pictures.
#include <algorithm>
#include <array>

#include "app/LogWindow.h"
#include "platform/gfx/Trunc.h"
#include "platform/gfx/Canvas.h"

namespace {

// Draws two keys for the second style's panels: the gas names, each with a slanted sample stroke,
// and the accessory pictures with their names. Each works down from the y it is given and puts
// back the pen or font it selected, while the text alignment is the caller's.
constexpr std::array<const char*, 6> kGasLineNames = {"TOTAL GAS", "METHANE",    "ETHANE",
                                                      "PROPANE",   "ISO-BUTANE", "N-BUTANE"};
// A colour file's line width draws at most this many extra strokes.
constexpr int32_t kWidestGasLine = 10;
constexpr std::size_t kMostAccessoryPictures = 18;
constexpr uint16_t kLeftShiftedPicturesProfile = 35;

} // namespace

void PrintHost::DrawGasLinesLegend(gfx::Canvas& dc, int32_t x, int32_t y, int32_t b, int32_t c)
{
    const LogWindow& w = win();
    const gfx::Pen entryPen = dc.CurrentPen();
    y += b;
    for (std::size_t i = 0; i < kGasLineNames.size(); ++i) {
        // The name follows the hotwire flag; the colour item keeps its own.
        const char* name = i == 0 && !w.hotWireTotal ? "TOT" : kGasLineNames[i];
        dc.TextOut(x, Trunc(y - 0.25 * c), name);
        // One index picks the name, the colour item and the pen, so all three must keep the same
        // gas order.
        const COLORITEM& item = w.colourTable[static_cast<int>(i)];
        dc.SetPen(w.printPens[i]);
        // An item with a style gets its width plus two strokes, a pixel apart: width 3 draws 5,
        // and the clamp keeps the count from 2 to 12.
        const int32_t strokes =
            item.style != 0 ? std::clamp(item.width, 0, kWidestGasLine) + 2 : 1;
        for (int32_t k = 0; k < strokes; ++k) {
            dc.MoveTo(x + 15 * b, y + k);
            dc.LineTo(x + 30 * b, y + 2 * b + k);
        }
        y = Trunc(y + 1.25 * c);
    }
    dc.SetPen(entryPen);
}

void PrintHost::DrawAccessoryPictureColumn(gfx::Canvas& dc, int32_t x, int32_t y)
{
    const LogWindow& w = win();
    const int32_t W = w.printWidthUnit;
    const int32_t U = w.printRowHeight;
    const int32_t b = W < 31 ? Trunc(0.9 * W) : Trunc(0.9 * W) + 2;
    const gfx::Font entryFont = dc.SetFont({"Arial Bold", Trunc(1.6 * b), 0, 0, 400});
    const double stretch = U < 31 ? 1.25 : 2.5;
    const int32_t x0 = w.siteProfile == kLeftShiftedPicturesProfile ? Trunc(x + W - 1.5 * W) : x + W;
    int32_t y0 = y - U;
    // A negative count is raised to zero before the cast, which would otherwise turn it into a
    // huge unsigned number.
    const std::size_t count = std::min({static_cast<std::size_t>(std::max(w.accessoryBitmapCount, 0)),
                                        w.accessoryBitmaps.size(), kMostAccessoryPictures});
    for (std::size_t i = 0; i < count; ++i) {
        const gfx::Bitmap& picture = w.accessoryBitmaps[i];
        if (!picture.IsNull()) {
            const int32_t width = Trunc(picture.Width() * stretch);
            const int32_t height = Trunc(picture.Height() * stretch);
            dc.StretchBlt({x0, y0, x0 + width, y0 + height}, picture,
                          {0, 0, picture.Width(), picture.Height()}, gfx::BlitOp::SrcCopy);
        }
        if (i < w.accessoryNames.size())
            dc.TextOut(x0 + 2 * W, y0, w.accessoryNames[i]);
        // The step is the same for a null picture, so a name keeps its own slot whether or not its
        // picture is there.
        y0 += 2 * U;
    }
    dc.SetFont(entryFont);
}
