#pragma once

#include <cstdint>
#include <string>

class LogImageScreen;
class Notices;
class OpenWellStore;

namespace log_image {
struct Request;
}

// Save As Image: the log of an interval of the open well drawn into one image file of the data
// folder, as the screen shows it, and copied where the user chooses.
class LogImageExport {
public:
    LogImageExport(OpenWellStore& well, Notices& notices, LogImageScreen& screen);
    LogImageExport(const LogImageExport&) = delete;
    LogImageExport& operator=(const LogImageExport&) = delete;

    // The command: the options dialog, the interval and the image.
    void CmSaveAsImage();
    // Applies the interval limits and draws the interval into one image file under the wait
    // cursor; a JPEG or GIF too tall for its format is shortened, keeping its deepest part.
    void SaveLogImage(int32_t from, int32_t to, int type, int colourMode, int compression);
    // Draw, save and report the image at the five-inch scales (modes 3 and 4 go to the coarse
    // renderer, answering 1); the depth of the last row drawn, 0 when no buffer or image could be
    // had. heading 0 leaves the 25-row heading out.
    int32_t RenderLogImage(int32_t from, int32_t to, int type, int colourMode, int compression,
                           int heading);
    int32_t RenderLogImageCoarse(int32_t from, int32_t to, int type, int colourMode,
                                 int compression, int heading);
    // Offers a Save dialog for a saved image file of that type (0 BMP .. 4 GIF) and copies it
    // there.
    void CopyImageFileAs(const std::string& path, int type);

    // The image dialog's "Scale to 300 dpi for printing", for the next image only.
    bool image300Dpi = false;
    std::string logImagePath;             // the last log image written

private:
    int32_t Render(const log_image::Request& request);
    // Tells how the save went and offers the copy.
    void ReportSave(const log_image::Request& request, int result);

    OpenWellStore& well_;
    Notices& notices_;
    LogImageScreen& screen_;
};
