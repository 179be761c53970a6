#pragma once

#include <string>
#include <string_view>
#include <vector>

// The data folder's "VIEWS/": the named views of the custom LAS curves, the custom tracks, the
// horizontal view and the WITS charts, each a copy of its configuration file.
inline constexpr std::string_view kViewsFolderName = "VIEWS";

// The views folder as it stands on disk, ending in "/": a folder of the same name in another
// letter case (wells and data folders come from Windows machines) is the one meant.
std::string ViewsFolder(std::string_view dataFolder);

// A name chosen in a save dialog as a path: a bare name belongs in the views folder, not in
// whatever folder happens to be current.
std::string InViewsFolder(std::string_view dataFolder, const std::string& chosen);

// Every folder of the data folder named as the views folder in any letter case, the views
// folder first: views saved while kinds of view kept folders of their own stay listed.
std::vector<std::string> ViewsFolders(std::string_view dataFolder);
// The file names of the saved views that match the pattern ("*.hor") in any of those folders,
// each name once, sorted without regard to case.
std::vector<std::string> SavedViewNames(std::string_view dataFolder, std::string_view pattern);
// The saved view of that file name: in the first of those folders that holds it, else where
// the views folder would keep it.
std::string SavedViewPath(std::string_view dataFolder, std::string_view fileName);
