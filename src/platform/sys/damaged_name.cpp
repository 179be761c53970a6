/*
 * Finds an unused name beside a file for its damaged copy: "/d/well.dvw" gives
 * "/d/well-dvw.damaged".
 */
#include "platform/sys/DamagedName.h"

#include "platform/sys/FileSearch.h"
#include "platform/sys/Paths.h"

namespace sys {

std::string FreeDamagedName(const std::string& path)
{
    const std::string name = NameOf(path);
    const std::size_t dot = name.rfind('.');
    const std::string stem =
        FolderOf(path) +
        (dot == std::string::npos ? name : name.substr(0, dot) + "-" + name.substr(dot + 1));
    std::string kept = stem + ".damaged";
    // The unnumbered name counts as the first, so the next is "/d/well-dvw-2.damaged".
    for (int number = 2; Exists(kept); ++number)
        kept = stem + "-" + std::to_string(number) + ".damaged";
    return kept;
}

} // namespace sys
