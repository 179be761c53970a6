#pragma once

#include <cstdint>
#include <vector>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Brush.h"
#include "platform/gfx/Geometry.h"
#include "platform/gfx/Pen.h"

namespace gfx {
class Canvas;
}

// Lines and ellipses a layer draws, kept so that a trace can read their pixels back as if they
// alone were drawn on a white view, in any column of the view however little of it the image
// holds. The pixels come from the same canvas drawing, a strip of the view at a time.
class LoneStrokes {
public:
    // Forgets the strokes; the view is width by height pixels, and nothing is read outside it.
    void Clear(int32_t width, int32_t height);
    // Draws the line on dc as the layer does (pen chosen, then from..to) and keeps it.
    void Line(gfx::Canvas& dc, const gfx::Pen& pen, gfx::Point from, gfx::Point to);
    // Draws the ellipse on dc with pen and brush chosen, and keeps it.
    void Ellipse(gfx::Canvas& dc, const gfx::Pen& pen, const gfx::Brush& brush,
                 const gfx::Rect& box);
    // The pixel the kept strokes give view point (x, y); white where none reaches.
    gfx::Color Pixel(int32_t x, int32_t y);

private:
    struct Stroke {
        bool ellipse = false;
        gfx::Pen pen;
        gfx::Brush brush;
        gfx::Point from;
        gfx::Point to;
        gfx::Rect box;
        gfx::Rect reach;                  // every pixel the stroke may set
    };
    void Keep(Stroke stroke, int32_t spread);
    // Draws the strip of columns holding x with every kept stroke that reaches it.
    void DrawStripAt(int32_t x);

    std::vector<Stroke> strokes_;
    int32_t width_ = 0;
    int32_t height_ = 0;
    gfx::Bitmap strip_;
    gfx::Rect stripArea_;                 // the view pixels the strip holds
    bool stripDrawn_ = false;
};
