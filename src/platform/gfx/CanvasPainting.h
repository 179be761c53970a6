#pragma once

// The Qt side of a canvas, shared by the canvas's own source files only: the rest of the
// program draws through gfx::Canvas and never sees the painter.
#include "platform/gfx/Canvas.h"

#include <QFont>
#include <QPainter>
#include <QRegion>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace gfx {

struct Canvas::Painting {
    struct State {
        Pen pen;
        Brush brush;
        Font font;
        QFont qfont;
        Color textColor = kBlack;
        Color bkColor = kWhite;
        BkMode bkMode = BkMode::Opaque;
        TextAlign align;
        Rop2 rop = Rop2::Copy;
        Point position;
        std::optional<QRegion> clip;
    };

    void UseMode(QPainter::CompositionMode mode);
    // The pen widened to a device pixel where the scale would draw it thinner.
    QPen OnDevice(QPen pen) const;
    // The box grown up and down to whole device pixel rows where the scale would cut through
    // them, so a text's white box leaves nothing it covers showing along its top and foot; its
    // sides stay, clear of a track's edge beside it.
    QRectF OnWholeDeviceRows(const QRectF& box) const;
    // The painter's transform from the scale and the origin.
    void ApplyTransform();
    // True when nothing drawn inside the box (canvas pixels) can reach the device.
    bool OffDevice(const QRect& box) const;
    // Gives the painter the state's font, unless it still holds its own resolution of that font:
    // each new resolution makes Qt look the font's glyphs up again.
    void UseStateFont();

    std::unique_ptr<QPainter> ownPainter;
    QPainter* painter = nullptr;
    bool rasterOps = false;
    double deviceScale = 1.0;             // device pixels to one of the canvas's
    Point origin;                         // the canvas's point at the device's top left
    State state;
    std::vector<State> saved;
    // The font last given to the painter, and what the painter resolved it to.
    std::optional<std::pair<QFont, QFont>> fontOnPainter;
};

namespace detail {

// The RGB32 image a painter draws on unscaled, moved by whole pixels at most, whose pixels the
// canvas may set in place (any clip left to the caller); null for any other device. shift is
// the painter's move.
QImage* PixelImageOf(const QPainter& painter, QPoint& shift);

// Where the device's edge or a clip cuts what draw draws within box (canvas pixels), Qt draws it
// otherwise than whole: a closed one-pixel outline loses pixels however far from the cut, a
// stretched picture is scaled from where the cut falls. Such a drawing is made on a scratch
// image that holds all of box, over a copy of the device's pixels for the raster operation, and
// what shows of it is put on the device. False where that cannot be done (another device, a
// scaled or turned painter, a clip of several parts, a huge box) or is not needed.
bool DrawWhole(QPainter& painter, const QRect& box, const std::function<void(QPainter&)>& draw);

} // namespace detail

} // namespace gfx
