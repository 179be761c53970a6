/*
 * Translates the pens, brushes and raster operations of this layer into their Qt counterparts. A
 * styled pen becomes two Qt pens: MakeQPen draws the dashes in the pen's colour and MakeGapPen the
 * spaces between them in the background colour. Both take their pattern from DashPattern and their
 * width, caps and joins from SolidQPen, so the two must stay in step for dashes and gaps to meet.
 */
#include "platform/gfx/QtMapping.h"

#include <QImage>
#include <QList>

#include <algorithm>

namespace gfx::detail {
namespace {

// Entries alternate dash and gap, in units of the pen width as Qt counts them. DashPattern lets no
// pen wider than 1 through, so here they are pixels. An empty list means an unbroken line.
QList<qreal> StyleDashes(PenStyle style)
{
    switch (style) {
    case PenStyle::Dash:
        return {18, 6};
    case PenStyle::Dot:
        return {3, 3};
    case PenStyle::DashDot:
        return {9, 6, 3, 6};
    case PenStyle::DashDotDot:
        return {9, 3, 3, 3, 3, 3};
    case PenStyle::Solid:
    case PenStyle::Null:
        break;
    }
    return {};
}

QPen SolidQPen(const Pen& pen, Color color)
{
    QPen q(ToQColor(color));
    // Qt treats width 0 as a cosmetic pen that ignores scaling, so 0 is raised to 1.
    const int width = std::max(1, int(pen.width));
    q.setWidth(width);
    // A one-pixel line leaves its end point out, so joined segments meet without a doubled
    // pixel; wide pens end and join round.
    q.setCapStyle(width == 1 ? Qt::FlatCap : Qt::RoundCap);
    q.setJoinStyle(width == 1 ? Qt::MiterJoin : Qt::RoundJoin);
    return q;
}

Qt::BrushStyle HatchPattern(HatchStyle hatch)
{
    switch (hatch) {
    case HatchStyle::Horizontal:
        return Qt::HorPattern;
    case HatchStyle::Vertical:
        return Qt::VerPattern;
    case HatchStyle::FDiagonal:
        return Qt::FDiagPattern;
    case HatchStyle::BDiagonal:
        return Qt::BDiagPattern;
    case HatchStyle::Cross:
        return Qt::CrossPattern;
    case HatchStyle::DiagCross:
        return Qt::DiagCrossPattern;
    }
    return Qt::HorPattern;
}

} // namespace

QPolygon ToQPolygon(std::span<const Point> points)
{
    QPolygon polygon;
    polygon.reserve(qsizetype(points.size()));
    for (const Point& p : points)
        polygon.append(QPoint(p.x, p.y));
    return polygon;
}

// Styles only apply to one-pixel pens; wider styled pens draw solid.
QList<qreal> DashPattern(const Pen& pen)
{
    if (pen.width > 1)
        return {};
    return StyleDashes(pen.style);
}

QPen MakeQPen(const Pen& pen)
{
    if (pen.style == PenStyle::Null)
        return QPen(Qt::NoPen);
    QPen q = SolidQPen(pen, pen.color);
    // Setting a pattern turns the Qt pen into a custom dashed one, so a pen without dashes must
    // skip this to stay solid.
    if (const QList<qreal> dashes = DashPattern(pen); !dashes.isEmpty())
        q.setDashPattern(dashes);
    return q;
}

// Gives nothing when there are no gaps to fill: for null, solid and wide pens.
std::optional<QPen> MakeGapPen(const Pen& pen, Color background)
{
    QList<qreal> dashes = DashPattern(pen);
    if (pen.style == PenStyle::Null || dashes.isEmpty())
        return std::nullopt;
    // The gaps are the dashes of the same pattern shifted by one entry: [a, b, c, d] becomes
    // [b, c, d, a], starting a into the pattern.
    const qreal first = dashes.front();
    qreal length = 0;
    for (const qreal d : dashes)
        length += d;
    dashes.removeFirst();
    dashes.append(first);
    QPen q = SolidQPen(pen, background);
    q.setDashPattern(dashes);
    // The shifted pattern starts with what was the first gap, so the offset skips to its last
    // entry, the old first dash, now a gap. DashDot 9, 6, 3, 6 has length 24 and becomes 6, 3, 6,
    // 9 at offset 15: nothing for 9 pixels, then 6 pixels of background, just where the other pen
    // pauses.
    q.setDashOffset(length - first);
    return q;
}

QBrush MakeQBrush(const Brush& brush)
{
    switch (brush.style) {
    case BrushStyle::Solid:
        return QBrush(ToQColor(brush.color));
    case BrushStyle::Hatched:
        return QBrush(ToQColor(brush.color), HatchPattern(brush.hatch));
    case BrushStyle::Pattern:
        // A missing or null pattern fills nothing.
        return !brush.pattern || brush.pattern->isNull() ? QBrush(Qt::NoBrush) : QBrush(*brush.pattern);
    case BrushStyle::Null:
        break;
    }
    return QBrush(Qt::NoBrush);
}

QPainter::CompositionMode ModeFor(Rop2 rop)
{
    switch (rop) {
    case Rop2::Copy:
        return QPainter::CompositionMode_SourceOver;
    case Rop2::Xor:
        return QPainter::RasterOp_SourceXorDestination;
    case Rop2::NotXor:
        return QPainter::RasterOp_NotSourceXorDestination;
    case Rop2::Not:
        return QPainter::RasterOp_NotDestination;
    case Rop2::Mask:
        return QPainter::RasterOp_SourceAndDestination;
    case Rop2::Merge:
        return QPainter::RasterOp_SourceOrDestination;
    case Rop2::MergePenNot:
        return QPainter::RasterOp_SourceOrNotDestination;
    }
    return QPainter::CompositionMode_SourceOver;
}

// The mode only says how painted pixels combine with those below, so source and pattern variants
// of an operation share one. Whiteness and Blackness get plain painting: their colour has to come
// from what is painted.
QPainter::CompositionMode ModeFor(BlitOp op)
{
    switch (op) {
    case BlitOp::SrcAnd:
        return QPainter::RasterOp_SourceAndDestination;
    case BlitOp::SrcPaint:
        return QPainter::RasterOp_SourceOrDestination;
    case BlitOp::SrcInvert:
    case BlitOp::PatInvert:
        return QPainter::RasterOp_SourceXorDestination;
    case BlitOp::DstInvert:
        return QPainter::RasterOp_NotDestination;
    case BlitOp::SrcCopy:
    case BlitOp::PatCopy:
    case BlitOp::Whiteness:
    case BlitOp::Blackness:
        break;
    }
    return QPainter::CompositionMode_SourceOver;
}

} // namespace gfx::detail
