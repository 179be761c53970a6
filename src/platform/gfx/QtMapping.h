#pragma once

// Our drawing types as Qt's, for source files that already work with Qt widgets or painters.
// Never include it from a header: the rest of the program sees our own types only.

#include "platform/gfx/Brush.h"
#include "platform/gfx/Color.h"
#include "platform/gfx/Font.h"
#include "platform/gfx/Geometry.h"
#include "platform/gfx/Pen.h"
#include "platform/gfx/RasterOp.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QPainter>
#include <QList>
#include <QPen>
#include <QPolygon>
#include <QRect>

#include <optional>
#include <span>

class QPaintDevice;

namespace gfx {

inline QRect ToQRect(const Rect& r) { return QRect(r.left, r.top, r.Width(), r.Height()); }

inline Rect FromQRect(const QRect& r) { return Rect{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}; }

inline QColor ToQColor(Color c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }

inline Color FromQColor(const QColor& c) { return Rgb(uint8_t(c.red()), uint8_t(c.green()), uint8_t(c.blue())); }

// Opaque 0xAARRGGBB pixel value of an RGB32 image.
inline QRgb ToQRgb(Color c) { return qRgb(RedOf(c), GreenOf(c), BlueOf(c)); }

inline Color FromQRgb(QRgb p) { return Rgb(uint8_t(qRed(p)), uint8_t(qGreen(p)), uint8_t(qBlue(p))); }

// The Qt font for a device (pixel sizes are the device's pixels; none means the screen), for
// widgets that show text in a painter's font, such as in-place editors.
QFont ToQFont(const Font& font, const QPaintDevice* device = nullptr);

} // namespace gfx

// Turning our drawing objects into Qt's, in one place for every drawing call.
namespace gfx::detail {

QPolygon ToQPolygon(std::span<const Point> points);
QPen MakeQPen(const Pen& pen);
// Dash and gap lengths in pixels, alternating from a dash; empty for pens that draw solid.
QList<qreal> DashPattern(const Pen& pen);
// The pen that fills the gaps of a styled pen with the background colour; none for solid pens.
std::optional<QPen> MakeGapPen(const Pen& pen, Color background);
QBrush MakeQBrush(const Brush& brush);

// The composition mode of a raster operation on a raster device. Plain copying is SourceOver, so
// the gaps of a transparent hatch keep what lies below.
QPainter::CompositionMode ModeFor(Rop2 rop);
QPainter::CompositionMode ModeFor(BlitOp op);

} // namespace gfx::detail
