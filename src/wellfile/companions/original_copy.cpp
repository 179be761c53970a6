/*
 * Copies a file to its own path plus ".old", overwriting an earlier copy.
 */
#include "wellfile/companions/OriginalCopy.h"

#include "platform/sys/FileOps.h"

bool KeepOriginalCopy(const std::string& path)
{
    return static_cast<bool>(sys::CopyFile(path, path + ".old", true));
}
