#pragma once

#include <cstdint>

#include "paint/layout/LOGLAYOUT.h"
#include "platform/gfx/Pen.h"

class LogWindow;

namespace log_image {

// What a log image changes of the window: the layout, the grid pen, the window top and the
// image flags. Restore puts every piece back, and runs by itself at the end of the scope, so no
// message box or dialog ever sees the window in the image's geometry.
class WindowState {
public:
    explicit WindowState(LogWindow& w);
    ~WindowState();
    WindowState(const WindowState&) = delete;
    WindowState& operator=(const WindowState&) = delete;

    // The layout was applied again for the image: the screen's is applied again at the end.
    void Relaid() { relaid_ = true; }
    void Restore();

private:
    LogWindow& w_;
    LOGLAYOUT layout_;
    gfx::Pen gridPen_;
    int32_t windowTopDepth_;
    bool relaid_ = false;
    bool restored_ = false;
};

// One render as the two renderers share it; coarse picks the one- and two-inch composition,
// record buffer, texts and saved image.
struct Request {
    int32_t from = 0;
    int32_t to = 0;
    int type = 0;
    int colourMode = 1;
    int compression = 0;
    bool heading = true;
    bool coarse = false;
};

// Set-up, composition, colour reduction, save and report; the depth of the last row drawn, 0
// when a buffer or the image could not be had.
int32_t Render(LogWindow& w, const Request& request);

} // namespace log_image
