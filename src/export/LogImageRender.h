#pragma once

#include <cstdint>

class LogWindow;

namespace log_image {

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

// The image request of the window's log, its composition, the colour reduction, the save and the
// report; the depth of the last row drawn, 0 when a buffer or the image could not be had. The
// window lends the image nothing: the image is drawn from a request of its own.
int32_t Render(LogWindow& w, const Request& request);

} // namespace log_image
