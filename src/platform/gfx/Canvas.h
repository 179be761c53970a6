#pragma once

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Brush.h"
#include "platform/gfx/Color.h"
#include "platform/gfx/Font.h"
#include "platform/gfx/Geometry.h"
#include "platform/gfx/Pen.h"
#include "platform/gfx/RasterOp.h"
#include "platform/gfx/TextLayout.h"

#include <functional>
#include <memory>
#include <span>
#include <string_view>

class QFont;
class QPaintDevice;
class QPainter;
class QRectF;
class QString;

namespace gfx {

// A device context with the drawing rules the painters were written for, over QPainter with
// antialiasing off. Coordinates are device pixels. Lines do not draw their end point; rectangles
// and ellipses stay inside [left, right) x [top, bottom). Texts are Windows-1252 bytes.
//
// Raster operations other than copy need a raster device (memory bitmaps, images, widgets); on
// PDF and printers (SupportsRasterOps() false) every mode draws as copy, except Rop2::Not and
// BlitOp::DstInvert, which have no colour of their own and draw nothing there. Xor feedback is
// therefore a screen and image affair.
class Canvas {
public:
    // A memory canvas drawing into the bitmap, which must outlive the canvas.
    explicit Canvas(Bitmap& target);
    // Opens its own painter on the device: a QPdfWriter, a QPrinter or any QImage. The device's
    // resolution stands: pixel sizes (pens, font heights) are the device's pixels.
    explicit Canvas(QPaintDevice& device);
    // Draws through a painter someone else opened, such as a widget in its paint event. The
    // painter's own settings are given back when the canvas goes.
    explicit Canvas(QPainter& painter);
    ~Canvas();

    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // From here on draws `scale` device pixels to each of the canvas's own: a page laid out at one
    // resolution prints on a device of another. Sizes and resolution are told in the canvas's
    // pixels, and no line comes out thinner than a device pixel.
    void ScaleToDevice(double scale);
    // From here on the canvas's point `origin` lands on the device's top left corner: a drawing
    // laid out over a long strip draws any part of it onto a bitmap of that part's own size, each
    // pixel as the whole drawing has it there. Clips and sizes stay in the canvas's pixels.
    void ShiftOrigin(Point origin);

    // False when the painter could not be opened (no file, no printer); drawing then does nothing.
    bool IsOpen() const;
    bool SupportsRasterOps() const;
    int32_t Width() const;
    int32_t Height() const;
    int32_t DpiX() const;
    int32_t DpiY() const;

    // Drawing state. Each setter returns the value it replaced, so a painter can put it back.
    Pen SetPen(const Pen& pen);
    Brush SetBrush(const Brush& brush);
    Font SetFont(const Font& font);
    Color SetTextColor(Color c);
    Color SetBkColor(Color c);
    BkMode SetBkMode(BkMode mode);
    TextAlign SetTextAlign(TextAlign align);
    Rop2 SetRop2(Rop2 rop);
    const Pen& CurrentPen() const;
    const Brush& CurrentBrush() const;
    const Font& CurrentFont() const;
    // The family and pixel size the current font resolved to.
    const QFont& ResolvedFont() const;

    // Saves everything above plus the clip and the current position; Restore() takes back the
    // last save (nothing when none is left).
    void Save();
    void Restore();

    void SetClipRect(const Rect& r);
    void IntersectClipRect(const Rect& r);
    // Takes the rectangle out of the clip: nothing drawn afterwards reaches it.
    void ExcludeClipRect(const Rect& r);
    // Takes every rectangle out of the clip at once.
    void ExcludeClipRects(std::span<const Rect> rects);
    void ClearClip();

    Point MoveTo(int32_t x, int32_t y);
    void LineTo(int32_t x, int32_t y);
    Point CurrentPosition() const;
    void Polyline(std::span<const Point> points);

    // Shapes are outlined with the pen and filled with the brush, both through the raster
    // operation. With the null pen the fill is one pixel narrower and shorter, as the painters
    // expect.
    void Rectangle(const Rect& r);
    void RoundRect(const Rect& r, int32_t cornerWidth, int32_t cornerHeight);
    void Ellipse(const Rect& r);
    void Polygon(std::span<const Point> points);
    // Fills exactly [left, right) x [top, bottom) with the brush; no pen, no raster operation.
    void FillRect(const Rect& r, const Brush& brush);
    void SetPixel(int32_t x, int32_t y, Color c);

    // Text at the reference point of the text alignment, in the text colour, on a background
    // cell filled with the background colour when the mode is opaque.
    void TextOut(int32_t x, int32_t y, std::string_view text);
    // Advance width and cell height of the text in the current font, unturned.
    Size TextExtent(std::string_view text) const;
    // The cell TextOut(x, y, text) fills, by the current font and alignment, unturned.
    Rect TextCell(int32_t x, int32_t y, std::string_view text) const;
    TextMetrics GetTextMetrics() const;
    // Text laid out in the rectangle by kDt* flags; returns the height of the text. With
    // kDtCalcRect nothing is drawn and the rectangle's right and bottom are set to fit the text.
    int32_t DrawText(Rect& rect, std::string_view text, uint32_t flags);

    // Bit-block transfers onto this canvas. False when nothing could be drawn (closed canvas,
    // empty source or rectangle, an operation the device cannot do).
    bool BitBlt(int32_t x, int32_t y, int32_t width, int32_t height, const Bitmap& source, int32_t sx,
                int32_t sy, BlitOp op);
    bool StretchBlt(const Rect& target, const Bitmap& source, const Rect& sourceRect, BlitOp op);
    // A copy of a line drawing: as StretchBlt with SrcCopy, but on a printer or PDF the picture
    // is sent at the device's own resolution, each device pixel the source pixel under it, and
    // without lossy compression, so that its lines print as sharp as they are drawn.
    bool StretchLineDrawing(const Rect& target, const Bitmap& source, const Rect& sourceRect);
    // The brush and fixed operations over a rectangle (PatCopy, PatInvert, DstInvert, Whiteness,
    // Blackness).
    bool PatBlt(const Rect& r, BlitOp op);

private:
    // The Qt side: the painter, the drawing state and the saved states (CanvasPainting.h).
    struct Painting;

    void Begin();
    void ApplyClip();
    // Fills with the brush, then outlines with the pen (the gaps of a styled pen first, in the
    // background colour, when the mode is opaque), both through the raster operation. Either
    // step may be empty. A one-pixel outline within outlineBox that the device's edge or a clip
    // cuts is stroked whole on a scratch image, and what shows of it put on the device.
    void PaintShape(const std::function<void()>& fill,
                    const std::function<void(QPainter&)>& outline, const Rect& outlineBox = {});
    void DrawOpenLine(std::span<const Point> points);
    // Sets a level text's pixels on a plain image straight from those its glyphs set once, its
    // left end at x on baseline (canvas pixels), over its cell in the background colour when
    // that is opaque; false where Qt must draw it.
    bool StampText(int32_t x, int32_t baseline, const QString& text, const QRectF& cell);
    void UseBackground();
    bool Transfer(const Rect& target, const Bitmap* source, const Rect& sourceRect, BlitOp op);

    std::unique_ptr<Painting> p_;
};

} // namespace gfx
