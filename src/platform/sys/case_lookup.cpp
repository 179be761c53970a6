#include "platform/sys/CaseLookup.h"

#include "platform/sys/NoCase.h"
#include "platform/sys/Paths.h"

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

} // namespace

std::string ActualPath(std::string_view path)
{
    const std::string native = NativePath(path);
    if (native.empty() || Present(native))
        return native;

    std::string resolved = native.front() == '/' ? "/" : "";
    std::string_view rest(native);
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
