/*
 * Turns Folder values into paths ending in "/" and keeps the settings that move them. FolderPath
 * asks first for an override made in this process, then, for Root and Program, the user's registry
 * file, and last falls back on the XDG variables or the home folder. Root's default lies below
 * UserData and Program's below Root, so moving one also moves the defaults resting on it. The
 * override table is shared between threads under a mutex.
 */
#include "platform/sys/Folders.h"

#include "platform/sys/CaseLookup.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/NoCase.h"
#include "platform/sys/Paths.h"
#include "platform/sys/RegistryFile.h"
#include "platform/sys/User.h"

#include <array>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <mutex>
#include <unistd.h>

namespace sys {

namespace {

std::mutex overridesMutex;
// Indexed by the Folder value, so a value added after Program would fall outside the array. An
// empty string means no override.
std::array<std::string, static_cast<std::size_t>(Folder::Program) + 1> overrides;

// An empty path would become "/", so ConfiguredFolder and OverrideFolder keep empty values away
// from it.
std::string WithSlash(std::string path)
{
    if (path.empty() || path.back() != '/')
        path += '/';
    return path;
}

// An environment folder counts only when absolute, as the XDG rules say.
std::string AbsoluteEnv(const char* name)
{
    const char* value = std::getenv(name);
    if (value == nullptr || value[0] != '/')
        return {};
    return value;
}

std::string XdgBase(const char* variable, std::string_view fallbackBelowHome)
{
    std::string base = AbsoluteEnv(variable);
    if (base.empty())
        base = JoinPath(HomeFolder(), fallbackBelowHome);
    return base;
}

std::string XdgFolder(const char* variable, std::string_view fallbackBelowHome)
{
    return WithSlash(JoinPath(XdgBase(variable, fallbackBelowHome), "drevano"));
}

// The desktop as the user's "user-dirs.dirs" names it: XDG_DESKTOP_DIR="$HOME/Desktop" or an
// absolute path; anything else is ignored.
std::string DesktopFolder()
{
    const std::string home = HomeFolder();
    const std::optional<std::string> text =
        ReadWholeFile(JoinPath(XdgBase("XDG_CONFIG_HOME", ".config"), "user-dirs.dirs"));
    // Stands when the file is missing, has no such entry, or names the folder in another form.
    std::string desktop = JoinPath(home, "Desktop");
    const std::size_t at = text ? text->find("XDG_DESKTOP_DIR=\"") : std::string::npos;
    if (at != std::string::npos) {
        const std::size_t start = at + std::strlen("XDG_DESKTOP_DIR=\"");
        const std::size_t end = text->find('"', start);
        // Without a closing quote the value is empty and matches neither form below, so the
        // default is kept.
        std::string value = text->substr(start, end == std::string::npos ? 0 : end - start);
        if (value.starts_with("$HOME/"))
            desktop = JoinPath(home, value.substr(std::strlen("$HOME/")));
        else if (value.starts_with('/'))
            desktop = value;
    }
    return WithSlash(desktop);
}

// An empty result means not configured; a relative path counts as that too.
std::string ConfiguredFolder(std::string_view value)
{
    const auto configured = RegistryFile::User().GetString(kFoldersKey, value);
    if (!configured || configured->empty() || configured->front() != '/')
        return {};
    return WithSlash(*configured);
}

// Returns a copy, so the lock is free again before FolderPath calls itself; held across that call,
// this non-recursive mutex would deadlock.
std::string Overridden(Folder folder)
{
    std::lock_guard lock(overridesMutex);
    return overrides[static_cast<std::size_t>(folder)];
}

} // namespace

std::string FolderPath(Folder folder)
{
    std::string path = Overridden(folder);
    if (!path.empty())
        return path;

    switch (folder) {
    case Folder::UserConfig:
        return XdgFolder("XDG_CONFIG_HOME", ".config");
    case Folder::UserData:
        return XdgFolder("XDG_DATA_HOME", ".local/share");
    case Folder::Documents:
        return WithSlash(JoinPath(HomeFolder(), "Documents"));
    case Folder::Desktop:
        return DesktopFolder();
    case Folder::Root:
        path = ConfiguredFolder(kRootFolderValue);
        // Goes through FolderPath, so an override of UserData moves this default as well.
        return path.empty() ? WithSlash(JoinPath(FolderPath(Folder::UserData), "C")) : path;
    case Folder::Program:
        path = ConfiguredFolder(kProgramFolderValue);
        return path.empty() ? WithSlash(JoinPath(FolderPath(Folder::Root), "Drevano")) : path;
    }
    return path;
}

namespace {

// Clearing bit 0x20 turns an ASCII letter to upper case: 'c' is 0x63 and becomes 0x43, 'C'. Both
// cases thus share one value; this holds for letters only.
std::string DriveValueName(char letter)
{
    return std::string(kDriveValuePrefix) + static_cast<char>(letter & ~0x20);
}

} // namespace

// Empty when the letter has no absolute folder stored.
std::string MappedDriveFolder(char letter)
{
    return ConfiguredFolder(DriveValueName(letter));
}

// Hands the folder on unchanged; MappedDriveFolder later adds the closing slash and gives back
// absolute paths only.
Result MapDriveFolder(char letter, std::string_view folder)
{
    return RegistryFile::User().SetString(kFoldersKey, DriveValueName(letter), folder);
}

bool IsInsideFolder(std::string_view path, Folder folder)
{
    const std::string absolute =
        path.starts_with('/') ? std::string(path) : JoinPath(CurrentFolder(), path);
    const std::string inside = FolderPath(folder);
    // The slash ending inside keeps "/a/bc" from counting as inside "/a/b/". The folder itself is
    // not inside, since the path must be longer.
    return absolute.size() > inside.size() &&
           EqualsNoCase(std::string_view(absolute).substr(0, inside.size()), inside);
}

// An empty path takes the override away again.
void OverrideFolder(Folder folder, std::string_view path)
{
    std::lock_guard lock(overridesMutex);
    overrides[static_cast<std::size_t>(folder)] = path.empty() ? std::string() : WithSlash(std::string(path));
}

std::string InstallationFolder()
{
    const auto stored = RegistryFile::User().GetString(kInstallKey, kInstallValue);
    if (!stored || stored->empty())
        return FolderPath(Folder::Program);
    return WithSlash(NativePath(*stored));
}

// The data lies beside the program only when the installation is the Program folder itself,
// compared without regard to case; for an installation elsewhere it goes below Documents.
std::string DataFolder()
{
    const std::string installation = InstallationFolder();
    if (EqualsNoCase(installation, FolderPath(Folder::Program)))
        return installation;
    return WithSlash(JoinPath(FolderPath(Folder::Documents), "Drevano"));
}

// Empty when the system cannot name the folder, for instance after it was removed.
std::string CurrentFolder()
{
    std::array<char, PATH_MAX> buffer{};
    if (getcwd(buffer.data(), buffer.size()) == nullptr)
        return {};
    return WithSlash(buffer.data());
}

// The current folder belongs to the whole process: a change shifts relative paths in every thread,
// including those IsInsideFolder completes.
Result ChangeCurrentFolder(std::string_view path)
{
    const std::string target = ActualPath(path);
    if (chdir(target.c_str()) != 0)
        return Result::FromErrno("cannot change to folder", target, errno);
    return Result::Success();
}

} // namespace sys
