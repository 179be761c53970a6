#pragma once

#include "platform/sys/Result.h"

#include <string>
#include <string_view>

namespace sys {

// The folders the program works in on this machine. Every folder is returned absolute and
// ending in `/`, so a folder plus a file name is a path, as the program's texts expect.
enum class Folder {
    UserConfig, // $XDG_CONFIG_HOME/drevano/, else ~/.config/drevano/: the registry file, the lock
    UserData,   // $XDG_DATA_HOME/drevano/, else ~/.local/share/drevano/: the mapped drives
    Documents,  // ~/Documents/
    Desktop,    // XDG_DESKTOP_DIR of the user's "user-dirs.dirs", else ~/Desktop/
    Root,       // stands for "C:\": registry "ROOT FOLDER", else the user data folder's "C/"
    Program,    // stands for "C:\Drevano\": registry "PROGRAM FOLDER", else the root's "Drevano/"
};              // Program stays last: the overrides are a table indexed by this enum.

// Where the mapped drive folders are configured in the registry file (RegistryFile.h).
inline constexpr std::string_view kFoldersKey = "SOFTWARE\\DREVANO\\FOLDERS";
inline constexpr std::string_view kRootFolderValue = "ROOT FOLDER";
inline constexpr std::string_view kProgramFolderValue = "PROGRAM FOLDER";

// A drive letter other than C stands for a mounted volume when the folders key maps it: value
// "DRIVE E" holds the volume's folder. A letter mapped nowhere stands for the user data
// folder's folder of that letter (Paths.h).
inline constexpr std::string_view kDriveValuePrefix = "DRIVE ";
// The folder mapped to the letter (any case), absolute and ending in "/"; empty when none is.
std::string MappedDriveFolder(char letter);
Result MapDriveFolder(char letter, std::string_view folder);

// The installation folder as the installer records it.
inline constexpr std::string_view kInstallKey = "SOFTWARE\\DREVANO\\INSTDIR";
inline constexpr std::string_view kInstallValue = "INSTALL DIR";

std::string FolderPath(Folder folder);

// True when the path names something inside the folder (letters compared without regard to
// case, as everywhere in the file layer); a relative path is taken from the current folder.
bool IsInsideFolder(std::string_view path, Folder folder);

// Tests point a folder at a temporary one; an empty path returns it to its normal place.
void OverrideFolder(Folder folder, std::string_view path);

// The registry's installation folder (a Windows path in it is mapped), else the program folder.
std::string InstallationFolder();

// The program's working folder: the installation folder when that is the program folder
// (compared without regard to case), otherwise the documents folder's "Drevano/".
std::string DataFolder();

std::string CurrentFolder();
Result ChangeCurrentFolder(std::string_view path);

} // namespace sys
