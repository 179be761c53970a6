#include "platform/sys/CaseLookup.h"

#include "platform/sys/NoCase.h"
#include "platform/sys/Paths.h"

#include <algorithm>
#include <dirent.h>
#include <memory>
#include <optional>
#include <sys/stat.h>

namespace sys {

namespace {

bool Present(const std::string& path)
{
    struct stat st {};
    return lstat(path.c_str(), &st) == 0;
}

// The entry of `folder` spelled like `name` but for case, first in case-insensitive order.
std::optional<std::string> FindSpelling(const std::string& folder, std::string_view name)
{
    std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(folder.empty() ? "." : folder.c_str()), closedir);
    if (!dir)
        return std::nullopt;
    std::optional<std::string> best;
    while (const dirent* entry = readdir(dir.get())) {
        const std::string_view found(entry->d_name);
        if (!EqualsNoCase(found, name))
            continue;
        if (!best || LessNoCase(found, *best))
            best = std::string(found);
    }
    return best;
}

// Where the last name of a path begins, when the folder before it is written plainly (no empty,
// "." or ".." names): a walk name by name would keep such a folder as written when it is there.
std::optional<std::size_t> PlainFolderEnd(std::string_view path)
{
    if (path.size() > 1 && path.back() == '/')
        path.remove_suffix(1);
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos || slash == 0)
        return std::nullopt;
    std::string_view folder = path.substr(0, slash);
    if (folder.front() == '/')
        folder.remove_prefix(1);
    for (std::size_t at = 0; at <= folder.size();) {
        const std::size_t end = std::min(folder.find('/', at), folder.size());
        const std::string_view name = folder.substr(at, end - at);
        if (name.empty() || name == "." || name == "..")
            return std::nullopt;
        at = end + 1;
    }
    return slash + 1;
}

} // namespace

std::string ActualPath(std::string_view path)
{
    const std::string native = NativePath(path);
    if (native.empty() || Present(native))
        return native;

    std::string resolved = native.front() == '/' ? "/" : "";
    std::string_view rest(native);
    // Mostly the last name alone is missing or spelled otherwise: a folder that is there as
    // written is taken whole, with one look instead of one for every name in it.
    if (const std::optional<std::size_t> lastName = PlainFolderEnd(native)) {
        std::string folder = native.substr(0, *lastName - 1);
        if (Present(folder)) {
            resolved = std::move(folder);
            rest.remove_prefix(*lastName);
        }
    }
    bool missing = false;
    while (!rest.empty()) {
        const auto slash = rest.find('/');
        const std::string_view part = rest.substr(0, slash);
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
        if (part.empty() || part == ".")
            continue;

        std::string candidate = JoinPath(resolved, part);
        if (!missing && !Present(candidate) && part != "..") {
            if (const auto spelling = FindSpelling(resolved, part))
                candidate = JoinPath(resolved, *spelling);
            else
                missing = true;
        }
        resolved = std::move(candidate);
    }
    if (native.back() == '/' && (resolved.empty() || resolved.back() != '/'))
        resolved += '/';
    return resolved;
}

} // namespace sys
