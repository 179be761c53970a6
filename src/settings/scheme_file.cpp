// The well's scheme file: six display schemes read and written whole.
#include <new>

#include "app/LogWindow.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/FileWrite.h"
#include "platform/sys/Folders.h"
#include "platform/sys/Paths.h"
#include "platform/ui/MessageHost.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/SingleRecordFile.h"
#include "wellfile/settings/SettingsFaults.h"

namespace {

std::unique_ptr<SchemeSet> AllocateSchemes()
{
    std::unique_ptr<SchemeSet> schemes(new (std::nothrow) SchemeSet{});
    if (!schemes)
        ui::MessageBox("Memory ALLOCATION FAILED", "SchemeArray");
    return schemes;
}

// What six schemes the program wrote hold: names without control characters, and the first
// two, which the menu always offers, named and marked valid. "" when they pass.
std::string SchemesFault(const SchemeSet& schemes)
{
    for (const SCHEME& scheme : schemes)
        if (!IsPlainText(scheme.name))
            return "the name of a scheme holds control characters";
    if (!SchemeUsable(schemes[0]) || !SchemeUsable(schemes[1]))
        return "its first two schemes are not marked as stored schemes";
    return {};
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
    // Before a well is open there is no scheme file: a ".sch" of no well would be read from, or
    // written into, whatever folder is current.
    if (win().wellBaseName.empty())
        return DefaultSchemes();
    const std::string path = SchemeFilePath();
    (void)sys::ClearReadOnly(path);
    std::string fault;
    if (const std::optional<std::uint64_t> bytes = sys::FileSize(path);
        bytes && *bytes != sizeof(SchemeSet) && sys::IsPlainFile(path)) {
        fault = WrongSizeFault(*bytes, sizeof(SchemeSet), "six schemes");
    } else if (std::unique_ptr<SchemeSet> schemes = AllocateSchemes(); !schemes) {
        return nullptr;
    } else if (ReadSingleRecord(path, *schemes)) {
        fault = SchemesFault(*schemes);
        if (fault.empty()) {
            SchemeSet& s = *schemes;
            // The menu and the editor always call the first two by these names.
            SetFixedText(s[0].name, "Mudlog");
            SetFixedText(s[1].name, "Custom");
            return schemes;
        }
    }
    if (!fault.empty())
        (void)win().SetAsideDamagedFile(path, fault, "the built-in schemes take their place");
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
    if (win().wellBaseName.empty())
        return sys::Result::Failure("no well is open to keep the schemes of");
    const std::string path = SchemeFilePath();
    (void)sys::ClearReadOnly(path);
    // Opening a well writes the schemes back as it read them: the file is then left alone.
    return sys::ReplaceFileUnlessSame(
        path, std::string_view(reinterpret_cast<const char*>(schemes.data()), sizeof(SchemeSet)));
}
