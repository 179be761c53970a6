// The start-up file "startup.ini" of the data folder: the last well and the window placement.
#include <optional>

#include "app/LogWindow.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/FileSearch.h"
#include "platform/sys/Paths.h"
#include "platform/ui/MessageHost.h"
#include "wellfile/records/FormatText.h"

namespace {

// Shorter files hold no well path worth opening.
constexpr std::size_t kShortestStartupText = 21;

std::string StartupIniPath(const LogWindow& w)
{
    return sys::JoinPath(w.dataFolder, "startup.ini");
}

struct Placement {
    int32_t left;
    int32_t top;
    int32_t width;
    int32_t height;
};

// The placement to restore: a maximised window without its frame, a minimised one at a usable
// size.
Placement RestoredPlacement(const LogWindow& w)
{
    if (w.windowMinimized)
        return {10, 10, w.screenWidth - 200, w.screenHeight - 100};
    Placement placement{w.windowLeft, w.windowTop, w.windowWidth, w.windowHeight};
    if (w.windowMaximized) {
        placement.left += 2 * w.frameBorderWidth;
        placement.top += 2 * w.frameBorderHeight;
        placement.width -= 4 * w.frameBorderWidth;
        placement.height -= 4 * w.frameBorderHeight;
    }
    return placement;
}

} // namespace

int WellStore::SaveStartupIni(std::string_view path)
{
    if (path.empty() || path.find('~') != std::string_view::npos)
        return 0;
    const LogWindow& w = win();
    const Placement placement = RestoredPlacement(w);
    const std::string text = std::string(path) + "\n"
                             + FormatText("Left=%d\nTop=%d\nWidth=%d\nHeight=%d\nEnd=%d\n",
                                          placement.left, placement.top, placement.width,
                                          placement.height, w.logWidth);
    return SaveRecordFile(StartupIniPath(w), text.data(), text.size()) ? 1 : 0;
}

namespace {

// The well a start-up file's text names, as a path of this machine; nothing when it names none.
std::optional<std::string> WellNamedIn(const std::string& text, const std::string& dataFolder)
{
    if (text.size() < kShortestStartupText)
        return std::nullopt;
    const std::size_t start = text.find_first_not_of("\r\n");
    if (start == std::string::npos)
        return std::nullopt;
    const std::string lastWell = text.substr(start, text.find_first_of("\r\n", start) - start);
    // A bare name is a well of the data folder; stored Windows paths map onto this machine.
    const bool fullPath = lastWell.find_first_of("\\/") != std::string::npos;
    return fullPath ? sys::NativePath(lastWell) : sys::JoinPath(dataFolder, lastWell);
}

} // namespace

std::optional<std::string> WellStore::StartupIniWell()
{
    const std::optional<std::string> text = sys::ReadWholeFile(StartupIniPath(win()));
    return text ? WellNamedIn(*text, win().dataFolder) : std::nullopt;
}

int WellStore::LoadStartupIni()
{
    LogWindow& w = win();
    const std::optional<std::string> text = sys::ReadWholeFile(StartupIniPath(w));
    if (!text) {
        dvwPath.clear();
        (void)OpenSampleWell();
        return 1;
    }
    const std::optional<std::string> path = WellNamedIn(*text, w.dataFolder);
    if (!path)
        return 0;
    if (sys::Exists(*path)) {
        dvwPath = *path;
        return 1;
    }
    ui::MessageBox(*path, "File Not Found");
    w.siteProfile = 10;
    dvwPath = sys::JoinPath(w.dataFolder, "DV_DEMO.dvw");
    return 1;
}
