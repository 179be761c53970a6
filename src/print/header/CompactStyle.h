// print/header: what the compact header style and its heading strip share: the style's units,
// pens and fonts and the show columns' intensity key.
#pragma once

#include <cstdint>

#include "platform/gfx/Font.h"
#include "platform/gfx/Pen.h"
#include "print/header/PrintedHeader.h"

class LogWindow;
namespace gfx {
class Canvas;
}

struct CompactFonts {
    gfx::Font text;
    gfx::Font label;
    gfx::Font large;
    gfx::Font heading;
    gfx::Font small;
};

struct CompactStyle {
    int32_t X = 0;                        // the style's width unit
    int32_t strip = 0;                    // the heading strip's unit: W, or 3/4 W when X shrinks
    HeaderPens pens;                      // fine, medium and heavy, in the print width unit
    gfx::Pen dotted{gfx::PenStyle::Dot, 1, gfx::kBlack};
    CompactFonts fonts;
};
CompactStyle MakeCompactStyle(const LogWindow& w);

// The heading strip's top under the legend's last row: the first multiple of the row unit
// after one more text row, a whole row lower when that row already ends on one.
int32_t CompactStripTop(int32_t lastRow, int32_t rowStep, int32_t rowUnit);

// Where the intensity key stands: the lithology track's left edge, the fluorescence and cut
// columns' left edges and the key's top, in unit x with boxes 0.4 step high.
struct IntensityKeyPlace {
    int32_t lithologyLeft = 0;
    int32_t fluLeft = 0;
    int32_t cutLeft = 0;
    int32_t top = 0;
    int32_t x = 0;
    int32_t step = 0;
};
// The "p", "f" and "g" boxes growing left from the lithology track, the column letters and the
// stain mark of the fluorescence column.
void DrawIntensityKey(gfx::Canvas& dc, const CompactStyle& style, const IntensityKeyPlace& at,
                      int32_t rowUnit);
