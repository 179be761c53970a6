#pragma once

#include <cstddef>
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
    // The same strokes kept without being drawn: a layer that draws them later, a range at a
    // time, draws them with Draw.
    void KeepLine(const gfx::Pen& pen, gfx::Point from, gfx::Point to);
    void KeepEllipse(const gfx::Pen& pen, const gfx::Brush& brush, const gfx::Rect& box);
    // The strokes kept so far, and kept stroke n drawn on dc as Line or Ellipse draws it.
    std::size_t Count() const { return strokes_.size(); }
    void Draw(gfx::Canvas& dc, std::size_t n) const;
    // The strokes kept so far, apart: read back later, whatever is kept here after them.
    LoneStrokes KeptSoFar() const;
    // Selects on dc the pen and brush that drawing every kept stroke leaves selected.
    void SelectAsAfterAll(gfx::Canvas& dc) const;
    // The pixel the kept strokes give view point (x, y); white where none reaches. A trace asks
    // for several pixels of every column of the view: the strip's rows are read in place.
    gfx::Color Pixel(int32_t x, int32_t y)
    {
        if (x < 0 || x >= width_ || y < 0 || y >= height_)
            return gfx::kWhite;
        if (!stripDrawn_ || x < stripArea_.left || x >= stripArea_.right)
            DrawStripAt(x);
        if (y < stripArea_.top || y >= stripArea_.bottom)
            return gfx::kWhite;
        const uint32_t argb = stripPixels_[static_cast<std::size_t>(y - stripArea_.top) * stripStride_ +
                                           static_cast<std::size_t>(x - stripArea_.left)];
        return gfx::Rgb(static_cast<uint8_t>(argb >> 16), static_cast<uint8_t>(argb >> 8),
                        static_cast<uint8_t>(argb));
    }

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
    static void DrawStroke(gfx::Canvas& dc, const Stroke& s);
    // Draws the strip of columns holding x with every kept stroke that reaches it.
    void DrawStripAt(int32_t x);

    std::vector<Stroke> strokes_;
    int32_t width_ = 0;
    int32_t height_ = 0;
    gfx::Bitmap strip_;
    const uint32_t* stripPixels_ = nullptr; // the strip's rows, read directly as a trace asks
    std::size_t stripStride_ = 0;           // pixels from one row to the next
    gfx::Rect stripArea_;                 // the view pixels the strip holds
    bool stripDrawn_ = false;
};
