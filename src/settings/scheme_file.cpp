// The well's scheme file: six display schemes read and written whole.
#include <cstring>
#include <new>

#include "app/LogWindow.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/FileWrite.h"
#include "platform/sys/Folders.h"
#include "platform/sys/Paths.h"
#include "platform/ui/MessageHost.h"
#include "wellfile/records/FixedText.h"

namespace {

std::unique_ptr<SchemeSet> AllocateSchemes()
{
    std::unique_ptr<SchemeSet> schemes(new (std::nothrow) SchemeSet{});
    if (!schemes)
        ui::MessageBox("Memory ALLOCATION FAILED", "SchemeArray");
    return schemes;
}

} // namespace

std::string SettingsHost::SchemeFilePath()
{
    LogWindow& w = win();
    if (w.wellFolder.empty())
        w.wellFolder = sys::JoinPath(sys::CurrentFolder(), "");
    // While this computer keeps its own schemes of the well, they are the data folder's copy.
    const std::string name = w.wellBaseName + ".sch";
    if (w.KeepsOwnCopies() && w.filesInDataFolder[kSchemesKind] != 0)
        return sys::JoinPath(w.dataFolder, name);
    return w.ViewFilePath(name);
}

std::unique_ptr<SchemeSet> SettingsHost::ReadSchemes()
{
    const std::string path = SchemeFilePath();
    (void)sys::ClearReadOnly(path);
    const std::optional<std::string> bytes = sys::ReadWholeFile(path);
    if (bytes && bytes->size() == sizeof(SchemeSet)) {
        std::unique_ptr<SchemeSet> schemes = AllocateSchemes();
        if (!schemes)
            return nullptr;
        std::memcpy(schemes->data(), bytes->data(), sizeof(SchemeSet));
        SchemeSet& s = *schemes;
        if (SchemeUsable(s[0]) && SchemeUsable(s[1])) {
            // The menu and the editor always call the first two by these names.
            SetFixedText(s[0].name, "Mudlog");
            SetFixedText(s[1].name, "Custom");
            return schemes;
        }
    }
    std::unique_ptr<SchemeSet> defaults = DefaultSchemes();
    if (defaults)
        WriteSchemes(*defaults);
    return defaults;
}

std::unique_ptr<SchemeSet> SettingsHost::DefaultSchemes()
{
    currentScheme = 0;
    std::unique_ptr<SchemeSet> schemes = AllocateSchemes();
    if (schemes)
        *schemes = BuiltInSchemes(win().siteProfile);
    return schemes;
}

int SettingsHost::WriteSchemes(const SchemeSet& schemes)
{
    return ReplaceSchemeFile(schemes) ? 1 : 0;
}

sys::Result SettingsHost::ReplaceSchemeFile(const SchemeSet& schemes)
{
    const std::string path = SchemeFilePath();
    (void)sys::ClearReadOnly(path);
    // Opening a well writes the schemes back as it read them: the file is then left alone.
    return sys::ReplaceFileUnlessSame(
        path, std::string_view(reinterpret_cast<const char*>(schemes.data()), sizeof(SchemeSet)));
}
