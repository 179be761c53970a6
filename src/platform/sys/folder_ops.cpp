/*
 * Creates a folder together with its missing parents, and removes a single empty one.
 */
#include "platform/sys/FileOps.h"

#include "platform/sys/CaseLookup.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace sys {

Result CreateFolders(std::string_view path)
{
    // The existing part is found in any case, so "Data/WITS" does not make a second "wits".
    const std::string actual = ActualPath(path);
    for (std::size_t end = 1; end <= actual.size(); ++end) {
        // Stops at the end of each part: "a/b" gives "a" at 1 and "a/b" at 3. Doubled and trailing
        // slashes are passed over.
        if ((end < actual.size() && actual[end] != '/') || actual[end - 1] == '/')
            continue;
        const std::string folder = actual.substr(0, end);
        if (::mkdir(folder.c_str(), 0777) == 0)
            continue;
        const int err = errno;
        struct stat st {};
        // mkdir also fails for a folder that is already there, which is fine. err was saved
        // because stat may change errno; a file in the way is reported as ENOTDIR.
        if (::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
            continue;
        return Result::FromErrno("cannot create folder", folder, err == EEXIST ? ENOTDIR : err);
    }
    return Result::Success();
}

Result RemoveFolder(std::string_view path)
{
    const std::string actual = ActualPath(path);
    if (::rmdir(actual.c_str()) != 0)
        return Result::FromErrno("cannot remove folder", actual, errno);
    return Result::Success();
}

} // namespace sys
