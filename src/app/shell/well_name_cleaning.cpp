// Cleaning a typed well name: blanks and signs that mail programs mangle become "_" or "-".
#include <string>
#include <string_view>

#include "app/LogWindow.h"
#include "platform/sys/Paths.h"

namespace {

// Under this profile the signs become blanks and blanks stay.
constexpr uint16_t kBlankNamesProfile = 110;
constexpr std::string_view kReplacedSigns = "\\#/~,[(])\"&;:";

bool IsJoiner(char c) { return c == '_' || c == '-'; }

char Replacement(char c, bool blanksStay)
{
    if (blanksStay)
        return kReplacedSigns.find(c) == std::string_view::npos ? c : ' ';
    if (c == '#')
        return '-';
    return (c == ' ' || kReplacedSigns.find(c) != std::string_view::npos) ? '_' : c;
}

} // namespace

void LogWindow::CleanWellFileName(std::string& path) const
{
    const std::string folder = sys::FolderOf(path);
    std::string name = sys::NameOf(path);
    // The extension typed, whatever it was, gives way to ".dvw".
    if (const std::size_t dot = name.rfind('.'); dot != std::string::npos)
        name.erase(dot);
    if (name.find(".dvw") != std::string::npos)
        name.erase(name.find('.'));
    if (!name.empty() && (name.back() == ' ' || name.back() == '_'))
        name.pop_back();

    const bool blanksStay = siteProfile == kBlankNamesProfile;
    std::string cleaned;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = Replacement(name[i], blanksStay);
        cleaned += c;
        // A pair of joiners becomes one: the second is skipped.
        if (IsJoiner(c) && i + 1 < name.size() && IsJoiner(Replacement(name[i + 1], blanksStay)))
            ++i;
    }
    path = folder + cleaned + ".dvw";
}
