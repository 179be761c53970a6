#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/gfx/Color.h"
#include "platform/gfx/Geometry.h"
#include "platform/gfx/Pen.h"

class QWidget;

// What the chart windows ask of the main window they stand over: the widget they are placed
// over, its place on the screen, the ticks of their commands in its menu, and the measures and
// colours of the log it shows, which the charts take for their own rows and curves.
class ChartFrame {
public:
    enum class Chart { Gas, Wits };

    // The widget the chart windows and their dialogs stand over; none when the window object
    // runs alone.
    virtual QWidget* ChartParent() const = 0;
    // The main window's outer rectangle on the screen.
    virtual gfx::Rect MainWindowPlace() const = 0;
    // The chart's command shows it open (ticked) or closed.
    virtual void TickChartCommand(Chart chart, bool open) = 0;
    // The log's row height and character width, and its client area as last sized.
    virtual int32_t LogRowHeight() const = 0;
    virtual int32_t LogCharWidth() const = 0;
    virtual gfx::Size LogClientSize() const = 0;
    // The log's pen and colour of a colour item (0 the hot-wire gas curve, 1 .. 7 C1 .. NC5).
    virtual gfx::Pen LogPen(std::size_t item) const = 0;
    virtual gfx::Color LogColour(std::size_t item) const = 0;

protected:
    ~ChartFrame() = default;
};
