#pragma once

#include "PixelProbe.h"

#include "platform/gfx/Canvas.h"

#include <cstdint>
#include <functional>

namespace gfx::test {

using Drawing = std::function<void(Canvas&)>;

// The drawing made whole on a wide by high image of kMixDestination.
inline Bitmap DrawnWhole(int32_t wide, int32_t high, const Drawing& draw)
{
    Bitmap b(wide, high);
    b.Fill(kMixDestination);
    {
        Canvas canvas(b);
        draw(canvas);
    }
    return b;
}

// How many pixels of part differ from the whole drawing when the same drawing is made on an
// image of part alone (the canvas moved over it), and through a clip of part.
struct CutDifferences {
    int32_t edged = 0;
    int32_t clipped = 0;
};

inline CutDifferences DifferencesWhereCut(const Bitmap& whole, const Rect& part, const Drawing& draw)
{
    Bitmap edged(part.Width(), part.Height());
    edged.Fill(kMixDestination);
    Bitmap clipped(whole.Width(), whole.Height());
    clipped.Fill(kMixDestination);
    {
        Canvas canvas(edged);
        canvas.ShiftOrigin({part.left, part.top});
        draw(canvas);
    }
    {
        Canvas canvas(clipped);
        canvas.SetClipRect(part);
        draw(canvas);
    }
    CutDifferences differ;
    for (int32_t y = part.top; y < part.bottom; ++y) {
        for (int32_t x = part.left; x < part.right; ++x) {
            differ.edged += edged.Pixel(x - part.left, y - part.top) != whole.Pixel(x, y) ? 1 : 0;
            differ.clipped += clipped.Pixel(x, y) != whole.Pixel(x, y) ? 1 : 0;
        }
    }
    return differ;
}

} // namespace gfx::test
