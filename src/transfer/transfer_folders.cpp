/*
 * Folder helpers for transfers: they compare folders, turn a folder setting into a full path and
 * move a file aside into quarantine. They keep no state, so they can be called in any order.
 * Failure comes back as an empty string from the quarantine move.
 */
#include "transfer/TransferFolders.h"

#include "platform/sys/FileOps.h"
#include "platform/sys/FileSearch.h"
#include "platform/sys/CaseLookup.h"
#include "platform/sys/NoCase.h"
#include "platform/sys/Paths.h"
#include "wellfile/datafolder/DataFolders.h"

namespace transfer {

namespace {

std::string ComparableFolder(std::string_view path)
{
    std::string native = sys::NativePath(path);
    // The size test keeps the root "/" from being trimmed to nothing; "/wells/" and "/wells"
    // become the same text for SameFolder.
    while (native.size() > 1 && native.back() == '/')
        native.pop_back();
    return sys::ActualPath(native);
}

} // namespace

bool SameFolder(std::string_view a, std::string_view b)
{
    return sys::EqualsNoCase(ComparableFolder(a), ComparableFolder(b));
}

std::string FolderInDataFolder(std::string_view dataFolder, std::string_view folder)
{
    const std::string native = sys::NativePath(folder);
    // A path that starts with "/" once converted stands as given; any other is taken as relative
    // to the data folder.
    std::string absolute = !native.empty() && native.front() == '/' ? native
                                                                    : sys::JoinPath(dataFolder, native);
    if (absolute.empty() || absolute.back() != '/')
        absolute += '/';
    return absolute;
}

std::string EnclosingFolder(std::string_view folder)
{
    // The last character is cut unseen, so the folder must end in its separator.
    return sys::FolderOf(folder.substr(0, folder.size() - 1));
}

std::string FolderMissingText(std::string_view outcome, std::string_view role,
                              std::string_view folder)
{
    return std::string(outcome) + ": the " + std::string(role) + " folder\n" +
           std::string(folder) + "\nis missing";
}

std::string SendFolder(std::string_view dataFolder)
{
    return DataSubfolder(dataFolder, kSendFolderName);
}

bool NamesNoFolder(std::string_view folder)
{
    return folder.empty() || sys::EqualsNoCase(folder, "Not Selected\\") ||
           sys::EqualsNoCase(folder, "Not Selected");
}

} // namespace transfer

namespace transfer {

std::string MoveToQuarantine(std::string_view dataFolder, std::string_view path)
{
    const std::string folder = sys::JoinPath(dataFolder, "quarantine/");
    if (!sys::CreateFolders(folder))
        return {};
    const std::string name = sys::NameOf(path);
    std::string target = folder + name;
    // With "a.dv_" and "1-a.dv_" already there, the file is kept as "2-a.dv_".
    for (int n = 1; sys::Exists(target) && n < 1000; ++n)
        target = folder + std::to_string(n) + "-" + name;
    return sys::MoveFile(path, target, false) ? target : std::string();
}

} // namespace transfer
