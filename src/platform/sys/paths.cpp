/*
 * Turns drive-letter and backslash paths into paths of this system, and joins or takes apart paths
 * as plain text. NativePath picks a base folder by drive and first component and lets JoinPath
 * attach the rest. The code here never looks at the disk itself; the base folders come from
 * FolderPath and MappedDriveFolder.
 */
#include "platform/sys/Paths.h"

#include "platform/sys/Folders.h"
#include "platform/sys/NoCase.h"

#include <algorithm>

namespace sys {

namespace {

std::string Slashed(std::string_view path)
{
    std::string s(path);
    std::replace(s.begin(), s.end(), '\\', '/');
    return s;
}

bool IsDriveLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Splits "Drevano/x/y" into its first component and the rest after the separator.
std::pair<std::string_view, std::string_view> FirstComponent(std::string_view rest)
{
    const auto slash = rest.find('/');
    if (slash == std::string_view::npos)
        return {rest, {}};
    return {rest.substr(0, slash), rest.substr(slash + 1)};
}

} // namespace

std::string JoinPath(std::string_view folder, std::string_view name)
{
    std::string head = Slashed(folder);
    std::string tail = Slashed(name);
    if (head.empty())
        return tail;
    // Stops at one character, so the root "/" is not trimmed to nothing.
    while (head.size() > 1 && head.back() == '/')
        head.pop_back();
    const auto start = tail.find_first_not_of('/');
    // Leading slashes go, so an absolute name still lands below the folder; an empty name gives
    // the folder with a slash at its end.
    tail.erase(0, start == std::string::npos ? tail.size() : start);
    if (head != "/")
        head += '/';
    return head + tail;
}

std::string NativePath(std::string_view path)
{
    std::string s = Slashed(path);
    if (s.size() < 2 || s[1] != ':' || !IsDriveLetter(s[0]))
        return s;

    // Clearing bit 0x20 makes an ASCII letter upper case: 'd' (0x64) becomes 'D' (0x44). This
    // holds only because IsDriveLetter was checked above.
    const char drive = static_cast<char>(s[0] & ~0x20);
    std::string_view rest(s);
    rest.remove_prefix(2);
    while (!rest.empty() && rest.front() == '/')
        rest.remove_prefix(1);

    if (drive != 'C') {
        const std::string mapped = MappedDriveFolder(drive);
        if (!mapped.empty())
            return JoinPath(mapped, rest);
        // An unmapped "D:\x\y" becomes x/y in a folder "D" under the user data folder.
        return JoinPath(JoinPath(FolderPath(Folder::UserData), std::string(1, drive)), rest);
    }

    // "C:\Drevano\a\b" becomes a/b in the program folder, while "C:\Temp\x" keeps both parts under
    // the root folder.
    const auto [first, after] = FirstComponent(rest);
    if (EqualsNoCase(first, "Drevano"))
        return JoinPath(FolderPath(Folder::Program), after);
    return JoinPath(FolderPath(Folder::Root), rest);
}

std::string FolderOf(std::string_view path)
{
    const auto slash = path.find_last_of("/\\");
    if (slash == std::string_view::npos)
        return {};
    // The slash stays, so "/x" gives "/" and not an empty text, which means no folder part.
    return Slashed(path.substr(0, slash + 1));
}

std::string NameOf(std::string_view path)
{
    const auto slash = path.find_last_of("/\\");
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string FirstNameCharacters(std::string_view name, std::size_t characters)
{
    // UTF-8 bytes of the form 10xxxxxx continue a character, so a cut must not fall before one.
    const auto continues = [&](std::size_t at) {
        return (static_cast<unsigned char>(name[at]) & 0xC0) == 0x80;
    };
    std::size_t end = 0;
    for (std::size_t counted = 0; end < name.size() && counted < characters; ++counted) {
        ++end;
        while (end < name.size() && continues(end))
            ++end;
    }
    return std::string(name.substr(0, end));
}

} // namespace sys
