// The strokes a trace follows, drawn alone a strip of the view at a time.
#include "horizontal/render/LoneStrokes.h"

#include <QImage>

#include <algorithm>

#include "platform/gfx/Canvas.h"

namespace {

// Columns drawn at once: a strip as tall as the strokes in it, a few megabytes at most.
constexpr int32_t kStripColumns = 2048;
// Beyond a stroke's points and its pen: wide pens and round ends reach a little further.
constexpr int32_t kReachSpare = 3;

// Rounds down to a multiple of kStripColumns on both sides of zero: 5000 gives 4096 and -1 gives
// -2048. Plain division truncates towards zero and would put -1 in the strip that starts at 0.
int32_t StripLeftOf(int32_t x)
{
    return x >= 0 ? x / kStripColumns * kStripColumns
                  : -((-x + kStripColumns - 1) / kStripColumns) * kStripColumns;
}

} // namespace

void LoneStrokes::Clear(int32_t width, int32_t height)
{
    strokes_.clear();
    width_ = width;
    height_ = height;
    stripDrawn_ = false;
}

// The copy takes the size and the strokes but no drawn strip: stripPixels_ points into this
// object's own bitmap.
LoneStrokes LoneStrokes::KeptSoFar() const
{
    LoneStrokes kept;
    kept.Clear(width_, height_);
    kept.strokes_ = strokes_;
    return kept;
}

void LoneStrokes::Keep(Stroke stroke, int32_t spread)
{
    // A pen of width 0 counts as 1. With a 1-wide pen and no spread the box grows by 4 each way,
    // so 10 to 20 reaches from 6 to 24.
    const int32_t grow = std::max(stroke.pen.width, 1) + spread + kReachSpare;
    stroke.reach = {stroke.box.left - grow, stroke.box.top - grow, stroke.box.right + grow,
                    stroke.box.bottom + grow};
    strokes_.push_back(stroke);
    // A strip already drawn misses the new stroke.
    stripDrawn_ = false;
}

void LoneStrokes::Line(gfx::Canvas& dc, const gfx::Pen& pen, gfx::Point from, gfx::Point to)
{
    KeepLine(pen, from, to);
    Draw(dc, strokes_.size() - 1);
}

void LoneStrokes::Ellipse(gfx::Canvas& dc, const gfx::Pen& pen, const gfx::Brush& brush,
                          const gfx::Rect& box)
{
    KeepEllipse(pen, brush, box);
    Draw(dc, strokes_.size() - 1);
}

void LoneStrokes::KeepLine(const gfx::Pen& pen, gfx::Point from, gfx::Point to)
{
    Stroke stroke;
    stroke.pen = pen;
    stroke.from = from;
    stroke.to = to;
    // The box is put in order whichever way the line runs, as the overlap tests on its reach need;
    // from and to keep the direction.
    stroke.box = {std::min(from.x, to.x), std::min(from.y, to.y), std::max(from.x, to.x),
                  std::max(from.y, to.y)};
    Keep(stroke, 0);
}

void LoneStrokes::KeepEllipse(const gfx::Pen& pen, const gfx::Brush& brush, const gfx::Rect& box)
{
    Stroke stroke;
    stroke.ellipse = true;
    stroke.pen = pen;
    stroke.brush = brush;
    stroke.box = box;
    Keep(stroke, 0);
}

// n counts the strokes in the order they were kept and must be below their number; it is not
// checked here.
void LoneStrokes::Draw(gfx::Canvas& dc, std::size_t n) const
{
    DrawStroke(dc, strokes_[n]);
}

void LoneStrokes::SelectAsAfterAll(gfx::Canvas& dc) const
{
    if (strokes_.empty())
        return;
    dc.SetPen(strokes_.back().pen);
    // A line sets only the pen, so the brush left selected is that of the last ellipse, however
    // many lines follow it. With no ellipse kept, the canvas keeps its own brush.
    const auto lastEllipse = std::find_if(strokes_.rbegin(), strokes_.rend(),
                                          [](const Stroke& s) { return s.ellipse; });
    if (lastEllipse != strokes_.rend())
        dc.SetBrush(lastEllipse->brush);
}

void LoneStrokes::DrawStroke(gfx::Canvas& dc, const Stroke& s)
{
    dc.SetPen(s.pen);
    if (s.ellipse) {
        dc.SetBrush(s.brush);
        dc.Ellipse(s.box);
        return;
    }
    dc.MoveTo(s.from.x, s.from.y);
    dc.LineTo(s.to.x, s.to.y);
}

void LoneStrokes::DrawStripAt(int32_t x)
{
    // Set before the early return below, so a strip with no strokes also counts as drawn.
    stripDrawn_ = true;
    const int32_t left = StripLeftOf(x);
    const int32_t right = left + kStripColumns;
    // The extent starts inverted: if no stroke reaches the strip, top stays at height_ and bottom
    // at 0, and the area comes out empty.
    int32_t top = height_;
    int32_t bottom = 0;
    for (const Stroke& s : strokes_) {
        if (s.reach.right <= left || s.reach.left >= right)
            continue;
        top = std::min(top, s.reach.top);
        bottom = std::max(bottom, s.reach.bottom);
    }
    top = std::max(top, int32_t{0});
    bottom = std::min(bottom, height_);
    stripArea_ = {left, top, right, std::max(top, bottom)};
    if (stripArea_.IsEmpty())
        return;
    // The bitmap is reused and only ever grows in height, so it may be taller than the area drawn.
    if (strip_.IsNull() || strip_.Width() != kStripColumns ||
        strip_.Height() < stripArea_.Height())
        strip_ = gfx::Bitmap(kStripColumns, std::max(stripArea_.Height(), strip_.Height()));
    strip_.Fill(gfx::kWhite);
    {
        // Strokes keep their view coordinates: the shifted origin lands (left, top) on the
        // bitmap's first pixel. The block closes the canvas before the pixels are read.
        gfx::Canvas dc(strip_);
        dc.ShiftOrigin({left, top});
        dc.SetBkMode(gfx::BkMode::Transparent);
        for (const Stroke& s : strokes_) {
            if (s.reach.right <= left || s.reach.left >= right || s.reach.bottom <= top ||
                s.reach.top >= stripArea_.bottom)
                continue;
            DrawStroke(dc, s);
        }
    }
    const QImage& image = strip_.Image();
    // The pointer is good only while strip_ keeps this bitmap. The stride is counted in 32-bit
    // pixels, not bytes.
    stripPixels_ = reinterpret_cast<const uint32_t*>(image.constBits());
    stripStride_ = static_cast<std::size_t>(image.bytesPerLine()) / sizeof(uint32_t);
}
