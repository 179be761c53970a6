#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/Pen.h"

class LogPainter;

// The pens of the grid bitmaps: grid, heavy grid and heavy border colour items, and the grey
// that profile 23 draws its fifth lines in.
struct GridLinePens {
    gfx::Pen grid;
    gfx::Pen heavyGrid;
    gfx::Pen heavyBorder;
    gfx::Pen grey;
};

// What the grid drawings read besides the layout.
struct GridInputs {
    const LogPainter& layout;
    uint16_t profile;
    int32_t screenWidth;
    GridLinePens pens;
};

// A white bitmap one row high; null when the width is 0 or less.
gfx::Bitmap MakeGridBitmap(int32_t width, int32_t height);

// Draws the grid's lines into a bitmap one row high. Lines run down the whole row or along its
// top; on a null bitmap nothing is drawn.
class GridPainter {
public:
    GridPainter(gfx::Bitmap& bitmap, int32_t rowHeight);
    void Vertical(const gfx::Pen& pen, int32_t x);
    void TopLine(const gfx::Pen& pen, int32_t fromX, int32_t toX);

private:
    std::optional<gfx::Canvas> canvas_;
    int32_t rowHeight_;
};

void DrawLogRowGrid(gfx::Bitmap& bitmap, const GridInputs& in);

// Offset of `value` on a logarithmic grid `width` pixels wide that spans `ratio` (its top over its
// bottom), truncated as every pixel of the log is.
int32_t LogOffset(double value, double ratio, int32_t width);
// The offsets t[m] of the values m = 1 .. 10 of one decade on such a grid; t[1] is 0.
using DecadeTicks = std::array<int32_t, 11>;
DecadeTicks TicksOf(double ratio, int32_t width);

// The logarithmic grids; each returns the x its painters keep.
struct LogGasGridEnd {
    int32_t endX = 0;
    float topStep = 0;
};
LogGasGridEnd DrawLogGas02To2000(gfx::Bitmap& bitmap, const GridInputs& in);
int32_t DrawLogGas1To10000(gfx::Bitmap& bitmap, const GridInputs& in);
void DrawLogRate01To100(gfx::Bitmap& bitmap, const GridInputs& in);
