#pragma once

#include <cstdint>
#include <string>

class LogImageScreen;
class OpenWellStore;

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

// What a render left behind: the file and the image library's answer to its save, and the depth
// of the last row drawn. No path when no image could be had; why is told.
struct Saved {
    std::string path;
    int result = 0;
    int32_t lastDepth = 0;
};

// The image request of the screen's log, its composition, the colour reduction and the save into
// the data folder's "bitmaps/<well>/"; dpi300 scales the rows to 300 dpi. The screen lends the
// image nothing: the image is drawn from a request of its own.
Saved Render(OpenWellStore& well, LogImageScreen& screen, const Request& request, bool dpi300);

} // namespace log_image
