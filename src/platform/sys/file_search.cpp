/*
 * Turns a path whose last part may be a wildcard pattern into descriptions of the matching
 * entries. FindFiles does the work: a plain name is looked up directly, a pattern scans one
 * folder. The calls that list, count, pick the first or test existence are built on it, so each
 * costs a full search. An empty result means no match as well as a folder that cannot be opened.
 */
#include "platform/sys/FileSearch.h"

#include "platform/sys/CaseLookup.h"
#include "platform/sys/NoCase.h"
#include "platform/sys/Paths.h"

#include <algorithm>
#include <dirent.h>
#include <memory>
#include <sys/stat.h>

namespace sys {

namespace {

// Folders that are symbolic links count as folders, as a user sees them.
FoundFile Describe(const std::string& folder, std::string name)
{
    FoundFile found;
    struct stat st {};
    const std::string path = JoinPath(folder, name);
    // stat follows links; lstat is the second try for a link whose target is gone, which is then
    // described as itself. If both fail the entry is still returned, with its name alone filled
    // in.
    if (stat(path.c_str(), &st) == 0 || lstat(path.c_str(), &st) == 0) {
        found.isFolder = S_ISDIR(st.st_mode);
        found.size = found.isFolder ? 0 : static_cast<std::uint64_t>(st.st_size);
        found.modified = static_cast<std::int64_t>(st.st_mtim.tv_sec);
    }
    found.name = std::move(name);
    return found;
}

} // namespace

std::vector<FoundFile> FindFiles(std::string_view pattern)
{
    // A folder asked for with its trailing separator is found like any other name.
    std::string native = NativePath(pattern);
    // The size test keeps "/" from being cut to nothing.
    while (native.size() > 1 && native.back() == '/')
        native.pop_back();
    const std::string namePattern = NameOf(native);
    std::vector<FoundFile> found;
    if (namePattern.empty())
        return found;

    if (!HasWildcard(namePattern)) {
        const std::string actual = ActualPath(native);
        struct stat st {};
        // lstat, so that a link pointing nowhere is found too.
        if (lstat(actual.c_str(), &st) == 0)
            found.push_back(Describe(FolderOf(actual), NameOf(actual)));
        return found;
    }

    const std::string folder = ActualPath(FolderOf(native));
    // A pattern without a folder part scans the current folder. The pointer closes the directory
    // on each way out.
    std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(folder.empty() ? "." : folder.c_str()), closedir);
    if (!dir)
        return found;
    while (const dirent* entry = readdir(dir.get())) {
        const std::string_view name(entry->d_name);
        if (name == "." || name == ".." || !MatchesWildcard(name, namePattern))
            continue;
        found.push_back(Describe(folder, std::string(name)));
    }
    // readdir promises no order, so without the sort the first match could differ between folders
    // with the same names.
    std::sort(found.begin(), found.end(),
              [](const FoundFile& a, const FoundFile& b) { return LessNoCase(a.name, b.name); });
    return found;
}

std::vector<std::string> ListMatchingNames(std::string_view pattern)
{
    std::vector<std::string> names;
    for (FoundFile& found : FindFiles(pattern))
        names.push_back(std::move(found.name));
    return names;
}

// Gives the name without its folder, or an empty string when nothing matches.
std::string FirstMatchingFile(std::string_view pattern)
{
    const auto found = FindFiles(pattern);
    return found.empty() ? std::string() : found.front().name;
}

std::size_t CountMatchingFiles(std::string_view pattern)
{
    return FindFiles(pattern).size();
}

// Folders count as well as files.
bool Exists(std::string_view pathOrPattern)
{
    return !FindFiles(pathOrPattern).empty();
}

} // namespace sys
