// The data folder's views folder, where the named views of every kind are saved, and how any
// folder of the data folder is found on disk.
#include "wellfile/datafolder/ViewsFolders.h"
#include "wellfile/datafolder/DataFolders.h"

#include <algorithm>

#include "platform/sys/CaseLookup.h"
#include "platform/sys/FileSearch.h"
#include "platform/sys/NoCase.h"
#include "platform/sys/Paths.h"

// The result ends in a slash, so callers append a file name or pattern to it directly.
std::string DataSubfolder(std::string_view dataFolder, std::string_view name)
{
    return sys::ActualPath(sys::JoinPath(dataFolder, name)) + "/";
}

std::string ViewsFolder(std::string_view dataFolder)
{
    return DataSubfolder(dataFolder, kViewsFolderName);
}

// A choice that already has a folder part is returned unchanged; only a bare name is placed in the
// views folder.
std::string InViewsFolder(std::string_view dataFolder, const std::string& chosen)
{
    if (!sys::FolderOf(chosen).empty())
        return chosen;
    return ViewsFolder(dataFolder) + chosen;
}

// The main views folder comes first and is listed even if the search finds nothing, so the result
// is never empty. Folders whose names differ from it only in letter case follow.
std::vector<std::string> ViewsFolders(std::string_view dataFolder)
{
    const std::string views = ViewsFolder(dataFolder);
    // The closing slash is cut off so that NameOf gets the folder's own name. The exact comparison
    // below then keeps the main folder from being listed twice.
    const std::string viewsName = sys::NameOf(views.substr(0, views.size() - 1));
    std::vector<std::string> folders = {views};
    for (const sys::FoundFile& entry : sys::FindFiles(sys::JoinPath(dataFolder, "*"))) {
        if (entry.isFolder && entry.name != viewsName &&
            sys::EqualsNoCase(entry.name, kViewsFolderName))
            folders.push_back(sys::JoinPath(dataFolder, entry.name) + "/");
    }
    return folders;
}

// Names equal but for letter case are listed once, in the spelling of the first folder that has
// them.
std::vector<std::string> SavedViewNames(std::string_view dataFolder, std::string_view pattern)
{
    std::vector<std::string> names;
    for (const std::string& folder : ViewsFolders(dataFolder))
        for (std::string& name : sys::ListMatchingNames(folder + std::string(pattern)))
            if (std::none_of(names.begin(), names.end(),
                             [&name](const std::string& listed) { return sys::EqualsNoCase(listed, name); }))
                names.push_back(std::move(name));
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return sys::LessNoCase(a, b); });
    return names;
}

// Searches in the same folder order as SavedViewNames. A name found nowhere gets a path in the
// main views folder.
std::string SavedViewPath(std::string_view dataFolder, std::string_view fileName)
{
    const std::vector<std::string> folders = ViewsFolders(dataFolder);
    for (const std::string& folder : folders)
        if (const std::string found = sys::FirstMatchingFile(folder + std::string(fileName)); !found.empty())
            return folder + found;
    return folders.front() + std::string(fileName);
}
