#pragma once

#include <string>
#include <string_view>

// Folders as the transfer routines compare and compose them.
namespace transfer {

// True when both paths name one folder, whatever their separators, closing separator and
// letter case.
bool SameFolder(std::string_view a, std::string_view b);

// The folder as an absolute path ending in "/": a relative folder ("sendfile") is taken inside
// the data folder, where the transfer settings' folder names point; an empty one is the data
// folder.
std::string FolderInDataFolder(std::string_view dataFolder, std::string_view folder);

// The folder that holds `folder` (an absolute path ending in "/"), ending in "/".
std::string EnclosingFolder(std::string_view folder);

// What a logger is told of a folder that is not there, by every set-up and copy alike:
// "<outcome>: the <role> folder\n<folder>\nis missing".
std::string FolderMissingText(std::string_view outcome, std::string_view role,
                              std::string_view folder);

// The data folder's "sendfile/", where changed files and packages are gathered.
std::string SendFolder(std::string_view dataFolder);

// True for a remote-monitor folder text that names no folder: empty, or "Not Selected" (with or
// without its separator, in any case), which the set-up stores when none was chosen.
bool NamesNoFolder(std::string_view folder);

} // namespace transfer

namespace transfer {

// Moves a received file that could not be used into the data folder's "quarantine/" (a number
// added when the name is taken there), so that it is kept for a look and never applied again.
// The path it now has, or "" when it could not be moved.
std::string MoveToQuarantine(std::string_view dataFolder, std::string_view path);

} // namespace transfer
