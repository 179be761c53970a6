#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/gfx/Geometry.h"
#include "platform/ui/WidgetPointer.h"

class QScrollBar;
class QWidget;

namespace ui {

// A scroll bar control placed in a window. Each user action reaches the owner as a scroll code
// (SB_LINEUP ... SB_BOTTOM) with the thumb position, as the window's scroll handlers expect.
class ScrollBar {
public:
    enum class Orientation { Vertical, Horizontal };
    using Handler = std::function<void(std::uint32_t code, int position)>;

    ScrollBar(QWidget& parent, Orientation orientation, const gfx::Rect& place, Handler handler);
    ~ScrollBar();
    ScrollBar(const ScrollBar&) = delete;
    ScrollBar& operator=(const ScrollBar&) = delete;

    void SetRange(int minimum, int maximum);
    void SetPosition(int position); // raises no scroll code
    int Position() const;
    void Move(const gfx::Rect& place);

    // As if the user acted on the bar: the handler gets the code and position.
    void Act(std::uint32_t code);

private:
    void ActionTriggered(int action);

    // The bar is a child of its window, which may delete it first when the window goes.
    WidgetPointer<QScrollBar> bar_;
    Handler handler_;
};

} // namespace ui
