#pragma once

#include "platform/gfx/Color.h"

#include <memory>

class QImage;

namespace gfx {

class Bitmap;

enum class BrushStyle { Solid, Hatched, Pattern, Null };

enum class HatchStyle { Horizontal, Vertical, FDiagonal, BDiagonal, Cross, DiagCross };

// A fill. Hatch lines take the brush colour and leave the gaps to the background mode; a pattern
// brush tiles its bitmap (usually 8x8) from the device origin.
struct Brush {
    BrushStyle style = BrushStyle::Solid;
    Color color = kWhite;
    HatchStyle hatch = HatchStyle::Horizontal;
    std::shared_ptr<const QImage> pattern;

    static Brush Solid(Color c) { return Brush{BrushStyle::Solid, c, HatchStyle::Horizontal, {}}; }
    static Brush Hatched(HatchStyle h, Color c) { return Brush{BrushStyle::Hatched, c, h, {}}; }
    static Brush Pattern(const Bitmap& tile);
    static Brush Null() { return Brush{BrushStyle::Null, kWhite, HatchStyle::Horizontal, {}}; }
};

} // namespace gfx
