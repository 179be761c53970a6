#include "platform/gfx/Canvas.h"

#include "platform/gfx/CanvasPainting.h"
#include "platform/gfx/LinePixels.h"
#include "platform/gfx/QtMapping.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

namespace gfx {
namespace {

struct DashedPixels {
    std::vector<QPoint> inked;
    std::vector<QPoint> gaps;
};

// Deals the pixels of a line out to dashes and gaps, counting pixels as the pattern runs on.
DashedPixels SplitByDashes(std::vector<QPoint> pixels, const QList<qreal>& dashes)
{
    if (dashes.isEmpty())
        return DashedPixels{std::move(pixels), {}};
    DashedPixels split;
    qsizetype entry = 0;
    int left = int(dashes.front());
    for (const QPoint& p : pixels) {
        (entry % 2 == 0 ? split.inked : split.gaps).push_back(p);
        if (--left > 0)
            continue;
        entry = (entry + 1) % dashes.size();
        left = int(dashes[entry]);
    }
    return split;
}

// Gathers pixels that follow one another along a row or a column into one rectangle each: a
// one-pixel line is mostly such runs, and Qt fills a run far faster than it sets its points.
std::vector<QRect> PixelRuns(const std::vector<QPoint>& pixels)
{
    std::vector<QRect> runs;
    runs.reserve(pixels.size());
    size_t first = 0;
    while (first < pixels.size()) {
        const QPoint start = pixels[first];
        size_t last = first;
        if (first + 1 < pixels.size()) {
            const QPoint step = pixels[first + 1] - start;
            if (step.manhattanLength() == 1) {
                last = first + 1;
                while (last + 1 < pixels.size() && pixels[last + 1] - pixels[last] == step)
                    ++last;
            }
        }
        const QPoint end = pixels[last];
        runs.emplace_back(QPoint(std::min(start.x(), end.x()), std::min(start.y(), end.y())),
                          QPoint(std::max(start.x(), end.x()), std::max(start.y(), end.y())));
        first = last + 1;
    }
    return runs;
}

// A pixel of an RGB32 image after the raster operation, as Qt's raster engine mixes it.
template <Rop2 rop>
uint32_t Mixed(uint32_t source, uint32_t destination)
{
    constexpr uint32_t kOpaque = 0xff000000u;
    if constexpr (rop == Rop2::Xor)
        return (source ^ destination) | kOpaque;
    else if constexpr (rop == Rop2::NotXor)
        return ~(source ^ destination) | kOpaque;
    else if constexpr (rop == Rop2::Not)
        return ~destination | kOpaque;
    else if constexpr (rop == Rop2::Mask)
        return source & destination;
    else if constexpr (rop == Rop2::Merge)
        return source | destination;
    else if constexpr (rop == Rop2::MergePenNot)
        return (source | ~destination) | kOpaque;
    else
        return source;
}

// Calls with() with the operation as a type, chosen once for a whole run of pixels.
template <typename With>
void WithRop(Rop2 rop, With&& with)
{
    switch (rop) {
    case Rop2::Copy:
        return with(std::integral_constant<Rop2, Rop2::Copy>{});
    case Rop2::Xor:
        return with(std::integral_constant<Rop2, Rop2::Xor>{});
    case Rop2::NotXor:
        return with(std::integral_constant<Rop2, Rop2::NotXor>{});
    case Rop2::Not:
        return with(std::integral_constant<Rop2, Rop2::Not>{});
    case Rop2::Mask:
        return with(std::integral_constant<Rop2, Rop2::Mask>{});
    case Rop2::Merge:
        return with(std::integral_constant<Rop2, Rop2::Merge>{});
    case Rop2::MergePenNot:
        return with(std::integral_constant<Rop2, Rop2::MergePenNot>{});
    }
    with(std::integral_constant<Rop2, Rop2::Copy>{});
}

// count pixels from first, step apart (1 along a row, the stride down a column), mixed in place.
void MixPixelRun(Rop2 rop, uint32_t source, uint32_t* first, qsizetype step, int32_t count)
{
    WithRop(rop, [&](auto op) {
        constexpr Rop2 kRop = decltype(op)::value;
        if (step == 1) {
            for (int32_t i = 0; i < count; ++i)
                first[i] = Mixed<kRop>(source, first[i]);
            return;
        }
        for (int32_t i = 0; i < count; ++i, first += step)
            *first = Mixed<kRop>(source, *first);
    });
}

// The image a painter draws on unscaled and unclipped, moved by whole pixels at most, whose
// pixels a line may mix in place; null for any other device.
QImage* PlainImageOf(QPainter& painter, QPoint& shift)
{
    return painter.hasClipping() ? nullptr : detail::PixelImageOf(painter, shift);
}

// Mixes pixels given one by one into a plain image in place, as Qt would mix them, the
// operation chosen once: with(mix) gets mix(x, y) for canvas pixels, those off the image skipped.
template <typename With>
void MixingInto(QImage& image, QPoint shift, Rop2 rop, Color colour, With&& with)
{
    const uint32_t source = ToQColor(colour).rgb();
    const int width = image.width();
    const int height = image.height();
    const qsizetype stride = image.bytesPerLine() / qsizetype(sizeof(uint32_t));
    auto* bits = reinterpret_cast<uint32_t*>(image.bits());
    WithRop(rop, [&](auto op) {
        with([&](int x, int y) {
            x += shift.x();
            y += shift.y();
            if (x < 0 || y < 0 || x >= width || y >= height)
                return;
            uint32_t& pixel = bits[y * stride + x];
            pixel = Mixed<decltype(op)::value>(source, pixel);
        });
    });
}

void FillPixels(QPainter& painter, Rop2 rop, const std::vector<QPoint>& pixels, Color colour)
{
    if (pixels.empty())
        return;
    // Setting a few thousand pixels through Qt costs more than the rest of a page; on a plain
    // image they are mixed in place, as Qt would mix them.
    QPoint shift;
    if (QImage* image = PlainImageOf(painter, shift)) {
        MixingInto(*image, shift, rop, colour, [&](auto mix) {
            for (const QPoint& at : pixels)
                mix(at.x(), at.y());
        });
        return;
    }
    const std::vector<QRect> runs = PixelRuns(pixels);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ToQColor(colour));
    painter.drawRects(runs.data(), int(runs.size()));
}

// A solid level or upright one-pixel segment on a plain image, mixed in place run by run: the
// pixels the walk would set (the end point left out) within area, without listing them first.
// False for any other line or device.
bool MixStraightSegment(QPainter& painter, Rop2 rop, Point a, Point b, const Rect& area,
                        Color colour)
{
    if (a.x != b.x && a.y != b.y)
        return false;
    QPoint shift;
    QImage* image = PlainImageOf(painter, shift);
    if (!image)
        return false;
    // The walk covers [a, b) going right or down, (b, a] going left or up.
    const bool level = a.y == b.y;
    const int32_t from = level ? a.x : a.y;
    const int32_t to = level ? b.x : b.y;
    int32_t low = from < to ? from : to + 1;
    int32_t high = from < to ? to - 1 : from;
    const int32_t across = (level ? a.y : a.x) + (level ? shift.y() : shift.x());
    const int32_t alongShift = level ? shift.x() : shift.y();
    const int32_t alongSize = level ? image->width() : image->height();
    const int32_t acrossSize = level ? image->height() : image->width();
    low = std::max({low, level ? area.left : area.top, -alongShift});
    high = std::min({high, (level ? area.right : area.bottom) - 1, alongSize - 1 - alongShift});
    const int32_t acrossArea0 = level ? area.top : area.left;
    const int32_t acrossArea1 = level ? area.bottom : area.right;
    const int32_t acrossCanvas = level ? a.y : a.x;
    if (low > high || across < 0 || across >= acrossSize || acrossCanvas < acrossArea0 ||
        acrossCanvas >= acrossArea1)
        return true;
    const qsizetype stride = image->bytesPerLine() / qsizetype(sizeof(uint32_t));
    auto* bits = reinterpret_cast<uint32_t*>(image->bits());
    const qsizetype along = low + alongShift;
    uint32_t* first = level ? bits + across * stride + along : bits + along * stride + across;
    MixPixelRun(rop, ToQColor(colour).rgb(), first, level ? 1 : stride, high - low + 1);
    return true;
}

// A solid level or upright segment reaching far past area is cut short well outside it: QPainter
// strokes, and the pixel walk walks, the whole length however little of it shows. The ends cut
// off lie past anything the pen's width or caps could reach, so the pixels inside stay the same.
std::array<Point, 2> CutToArea(std::array<Point, 2> line, const Rect& area, int32_t penWidth)
{
    const int32_t reach = 2 * penWidth + 8;
    const auto cut = [](int32_t& a, int32_t& b, int32_t low, int32_t high) {
        int32_t& first = a < b ? a : b;
        int32_t& last = a < b ? b : a;
        first = std::max(first, low);
        last = std::min(last, high);
    };
    auto& [a, b] = line;
    const int32_t left = area.left - reach;
    const int32_t right = area.right + reach;
    const int32_t top = area.top - reach;
    const int32_t bottom = area.bottom + reach;
    if (a.y == b.y && std::max(a.x, b.x) >= left && std::min(a.x, b.x) < right)
        cut(a.x, b.x, left, right);
    else if (a.x == b.x && std::max(a.y, b.y) >= top && std::min(a.y, b.y) < bottom)
        cut(a.y, b.y, top, bottom);
    return line;
}

// The device in canvas pixels, with a little room around it.
Rect DeviceAreaOf(const QPainter& painter)
{
    const QPaintDevice* device = painter.device();
    const QRect area = painter.worldTransform().inverted().mapRect(
        QRect(0, 0, device->width(), device->height()));
    return {area.left() - 2, area.top() - 2, area.right() + 3, area.bottom() + 3};
}

} // namespace

Point Canvas::MoveTo(int32_t x, int32_t y)
{
    return std::exchange(p_->state.position, Point{x, y});
}

void Canvas::LineTo(int32_t x, int32_t y)
{
    const std::array<Point, 2> line{p_->state.position, Point{x, y}};
    p_->state.position = line[1];
    DrawOpenLine(line);
}

void Canvas::Polyline(std::span<const Point> points)
{
    DrawOpenLine(points);
}

void Canvas::DrawOpenLine(std::span<const Point> points)
{
    if (!IsOpen() || points.size() < 2 || p_->state.pen.style == PenStyle::Null)
        return;
    const Rect area = p_->rasterOps ? DeviceAreaOf(*p_->painter) : Rect{};
    // A solid level or upright line across a long image is cut to the part that can show.
    std::array<Point, 2> cut;
    if (p_->rasterOps && points.size() == 2 && p_->state.pen.style == PenStyle::Solid) {
        cut = CutToArea({points[0], points[1]}, area, p_->state.pen.width);
        points = cut;
    }
    // Wide pens, and devices that are not pixels (PDF, printers), take QPainter's own strokes.
    if (!p_->rasterOps || p_->state.pen.width > 1 || !detail::FitsPixelWalk(points)) {
        const QPolygon polygon = detail::ToQPolygon(points);
        PaintShape({}, [&](QPainter& painter) { painter.drawPolyline(polygon); });
        return;
    }
    // One-pixel lines are set pixel by pixel, so the end point rule holds in every direction and
    // the dash pattern runs on across the joints. A solid one walks only what reaches the device.
    const QList<qreal> dashes = detail::DashPattern(p_->state.pen);
    if (dashes.isEmpty() && points.size() == 2) {
        p_->UseMode(detail::ModeFor(p_->state.rop));
        if (MixStraightSegment(*p_->painter, p_->state.rop, points[0], points[1], area,
                               p_->state.pen.color))
            return;
    }
    // A solid one on a plain image is mixed as the walk reaches each pixel, without a list.
    QPoint shift;
    QImage* image = dashes.isEmpty() ? PlainImageOf(*p_->painter, shift) : nullptr;
    if (image) {
        p_->UseMode(detail::ModeFor(p_->state.rop));
        MixingInto(*image, shift, p_->state.rop, p_->state.pen.color,
                   [&](auto mix) { detail::VisitLinePixelsWithin(points, area, mix); });
        return;
    }
    std::vector<QPoint> pixels;
    if (dashes.isEmpty()) {
        pixels = detail::LinePixelsWithin(points, area);
    } else {
        pixels = detail::LinePixels(points);
    }
    const DashedPixels line = SplitByDashes(std::move(pixels), dashes);
    p_->UseMode(detail::ModeFor(p_->state.rop));
    if (p_->state.bkMode == BkMode::Opaque)
        FillPixels(*p_->painter, p_->state.rop, line.gaps, p_->state.bkColor);
    FillPixels(*p_->painter, p_->state.rop, line.inked, p_->state.pen.color);
}

} // namespace gfx
