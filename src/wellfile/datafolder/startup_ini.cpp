// The start-up file "startup.ini" of the data folder: the last well and the window placement.
#include <optional>

#include "wellfile/WellStore.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/FileSearch.h"
#include "platform/sys/Paths.h"
#include "wellfile/records/FormatText.h"

namespace {

// Shorter files hold no well path worth opening.
constexpr std::size_t kShortestStartupText = 21;

std::string StartupIniPath(const WellStore& store)
{
    return sys::JoinPath(store.dataFolder, "startup.ini");
}

} // namespace

int WellStore::SaveStartupIni(std::string_view path, const StartupPlacement& placement)
{
    if (path.empty() || path.find('~') != std::string_view::npos)
        return 0;
    const std::string text = std::string(path) + "\n"
                             + FormatText("Left=%d\nTop=%d\nWidth=%d\nHeight=%d\nEnd=%d\n",
                                          placement.left, placement.top, placement.width,
                                          placement.height, placement.logWidth);
    return SaveRecordFile(StartupIniPath(*this), text.data(), text.size()) ? 1 : 0;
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
    const std::optional<std::string> text = sys::ReadWholeFile(StartupIniPath(*this));
    return text ? WellNamedIn(*text, dataFolder) : std::nullopt;
}

bool WellStore::HasStartupIni() const
{
    return sys::Exists(StartupIniPath(*this));
}
