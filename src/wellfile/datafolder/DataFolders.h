#pragma once

#include <string>
#include <string_view>

#include "wellfile/datafolder/ViewsFolders.h"

// The folders beneath the data folder that the program makes at start-up and writes into, each
// named here once: the start-up makes them by these names, and every path into one of them is
// built from them, so that what is written, shown, backed up and archived is one folder.
inline constexpr std::string_view kDeletedFolderName = "DELETED";
inline constexpr std::string_view kWitsFolderName = "WITS";
inline constexpr std::string_view kHelpFolderName = "HELP";
inline constexpr std::string_view kChartFolderName = "chart";
inline constexpr std::string_view kGasFolderName = "gas";
inline constexpr std::string_view kSendFolderName = "sendfile";
inline constexpr std::string_view kMudlogLasFolderName = "mudloglas";
inline constexpr std::string_view kBitmapsFolderName = "bitmaps";
inline constexpr std::string_view kArchivesFolderName = "archives";
inline constexpr std::string_view kBackupFolderName = "backup";

// In the order the start-up makes them.
inline constexpr std::string_view kWorkingFolderNames[] = {
    kDeletedFolderName, kViewsFolderName,     kWitsFolderName,    kHelpFolderName,
    kChartFolderName,   kGasFolderName,       kSendFolderName,    kMudlogLasFolderName,
    kBitmapsFolderName, kArchivesFolderName,  kBackupFolderName};

// One of those folders as it stands on disk, ending in "/": a folder of the same name in
// another letter case (data folders come from Windows machines) is the one meant, and a path
// shown to the user names a folder that is there.
std::string DataSubfolder(std::string_view dataFolder, std::string_view name);

// Where the WITS link keeps the day files of the wells logged here.
inline std::string WitsDayFolder(std::string_view dataFolder)
{
    return DataSubfolder(dataFolder, kWitsFolderName);
}

// Where the gas chart day files of the data folder are kept.
inline std::string ChartDayFolder(std::string_view dataFolder)
{
    return DataSubfolder(dataFolder, kChartFolderName);
}

// Where the gas chart writes a well's day files, and so where they are backed up from: the
// "chart" folder beside the well's own files (the data folder's for a well kept there).
inline std::string WellChartDayFolder(std::string_view wellFolder)
{
    return DataSubfolder(wellFolder, kChartFolderName);
}
