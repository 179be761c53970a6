#pragma once

#include <string>
#include <string_view>

// The data folder's "VIEWS/": the named views of the custom LAS curves, the custom tracks, the
// horizontal view and the WITS charts, each a copy of its configuration file.
inline constexpr std::string_view kViewsFolderName = "VIEWS";

// The views folder as it stands on disk, ending in "/": a folder of the same name in another
// letter case (wells and data folders come from Windows machines) is the one meant.
std::string ViewsFolder(std::string_view dataFolder);

// A name chosen in a save dialog as a path: a bare name belongs in the views folder, not in
// whatever folder happens to be current.
std::string InViewsFolder(std::string_view dataFolder, const std::string& chosen);
