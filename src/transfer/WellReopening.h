#pragma once

#include <string>

// What transfer asks of the window once it has put other files in place of the open well's: to
// open the well again as an opening does, with what ran on it.
class WellReopening {
public:
    // Opens the well at path; a mass-spectrometer file the reopened well has is read into the
    // per-foot buffer again, and drilling mode, when it ran, starts again on the reopened well.
    virtual void ReopenWell(const std::string& path) = 0;

protected:
    ~WellReopening() = default;
};
