/*
 * Words the notice for a well file that is gone, pointing to its archive if there is one, and
 * drops the well from the recent list.
 */
#include "app/opening/MissingWell.h"

#include "platform/sys/FileSearch.h"
#include "wellfile/WellStore.h"
#include "wellfile/datafolder/DataFolders.h"

std::string MissingWellText(const WellStore& store, std::string_view path)
{
    std::string text = std::string(path) + "\ndoes not exist.";
    // Archive All keeps a well's files in "archives/<well>/<well>.DV_" of the data folder.
    const std::string base = WellStore::BaseNameOfPath(path);
    const std::string archive =
        DataSubfolder(store.dataFolder, kArchivesFolderName) + base + "/" + base + ".DV_";
    // An empty base name would give a path to a bare ".DV_", so it is never looked up.
    if (!base.empty() && sys::Exists(archive))
        text += "\nIts files were archived to\n" + archive;
    return text;
}

void ForgetMissingWell(WellStore& store, std::string_view path)
{
    // The list is saved only when an entry was really removed.
    if (store.ForgetRecentFile(path))
        (void)store.SaveRecentList();
}
