#pragma once

#include "platform/gfx/Brush.h"
#include "platform/gfx/Font.h"
#include "platform/gfx/Geometry.h"
#include "platform/gfx/Pen.h"
#include "platform/gfx/RasterOp.h"

#include <QBrush>
#include <QPainter>
#include <QList>
#include <QPen>
#include <QPolygon>

#include <optional>
#include <span>

class QPaintDevice;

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
