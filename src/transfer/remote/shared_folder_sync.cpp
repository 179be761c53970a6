// Tidying the folders a file-synchronisation client keeps equal on the rig and office computers:
// the client's conflict copies, and the wells and chart files that are no longer followed.
#include <algorithm>
#include <cctype>
#include <utility>

#include "paint/page/PictureNames.h"
#include "platform/sys/AsciiCase.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/FileSearch.h"
#include "platform/sys/NoCase.h"
#include "platform/sys/Paths.h"
#include "services/Installation.h"
#include "transfer/TransferFolders.h"
#include "transfer/WellTransfer.h"
#include "wellfile/WellStore.h"

namespace {

// An installation with this profile gets 0 from ClearOtherWellsInFolder before any file is listed.
constexpr uint16_t kProfileKeepingSharedWells = 66;

// The files (no folders) of a folder that match a pattern, in listing order.
std::vector<std::string> SharedFolderFiles(const std::string& pattern)
{
    // The whole list is gathered before a caller deletes anything. The names carry no folder, so
    // callers put it in front again.
    std::vector<std::string> names;
    for (sys::FoundFile& found : sys::FindFiles(pattern))
        if (!found.isFolder)
            names.push_back(std::move(found.name));
    return names;
}

// Only "/" counts as closed, so callers convert the path with NativePath first. An empty name
// stays empty, since a lone "/" would mean the root.
std::string WithClosingSeparator(std::string folder)
{
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    return folder;
}

} // namespace

// The marker may stand anywhere in the path, in either case. The empty test is needed because an
// empty text is found in every string, which would make every path a synced one.
bool WellTransfer::InSyncedFolder(std::string_view path) const
{
    return !syncMarker.empty() &&
           sys::UpperAscii(path).find(sys::UpperAscii(syncMarker)) != std::string::npos;
}

// The gate before the deletions below: the logs lie in a shared folder, this is no office
// installation and it does not view a shared live well. What is removed here is also lost to the
// computers the folder is kept equal with.
bool WellTransfer::MayTidySharedFolder() const
{
    const Installation& installed = Installed();
    return installed.LogsInSharedFolder() && !installed.IsOfficeInstallation() &&
           !installed.ViewsSharedLiveWell();
}

// Returns 1 when the folder held at least one file, even if none was a conflict copy, and 0 when
// it held none or tidying is not allowed.
int WellTransfer::DeleteConflictedCopies(std::string_view folder)
{
    if (!MayTidySharedFolder() || folder.empty())
        return 0;
    const std::string native = WithClosingSeparator(sys::NativePath(folder));
    const std::vector<std::string> names = SharedFolderFiles(native + "*");
    const std::string word = sys::UpperAscii(conflictWord);
    for (const std::string& name : names) {
        if (sys::UpperAscii(name).find(word) != std::string::npos)
            (void)DeleteFiles(native + name, {}, false);
    }
    return names.empty() ? 0 : 1;
}

// "/data/Rig5Remote12/" gives "/data/chart12/", and "/data/Smith/" gives "/data/Smith_chart/".
void WellTransfer::SetRemoteChartFolder()
{
    // The closing separators go first, so that NameOf sees the folder's own name and "_chart"
    // joins directly onto it.
    std::string folder = sys::NativePath(Store().wellFolder);
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    if (folder.empty())
        return;
    // Only the well folder's own name counts: the path above the share may hold the word too.
    const std::string name = sys::NameOf(folder);
    const std::size_t remote = sys::UpperAscii(name).find("REMOTE");
    if (remote == std::string::npos) {
        sharedWellChartFolder = folder + "_chart/";
        return;
    }
    // The search starts at the word, so the 5 of "Rig5Remote12" is passed over. Everything from
    // the first digit to the end of the name is taken, letters included.
    const auto digit = std::find_if(name.begin() + static_cast<std::ptrdiff_t>(remote), name.end(),
                                    [](unsigned char c) { return std::isdigit(c) != 0; });
    // Without a number the chart folder set earlier stays.
    if (digit == name.end())
        return;
    sharedWellChartFolder = sys::FolderOf(folder) + "chart" + std::string(digit, name.end()) + "/";
}

// 1 means the folder was looked through, not that a well was cleared.
int WellTransfer::ClearOtherWellsInFolder(std::string_view folder)
{
    const WellStore& w = Store();
    if (!w.wellFileOpen || w.wellBaseName.empty() ||
        Installed().InstalledSiteProfile() == kProfileKeepingSharedWells ||
        transfer::SameFolder(folder, Installed().InstallationFolder()) || !MayTidySharedFolder())
        return 0;
    const std::string native = WithClosingSeparator(sys::NativePath(folder));
    const std::vector<std::string> wells = SharedFolderFiles(native + "*.dvw");
    // A lone well file stays even if it is not the open well's.
    if (wells.size() == 1)
        return 1;
    for (const std::string& name : wells) {
        // The base name may stand anywhere in the file name: with "Smith1" open, "Smith10.dvw" is
        // kept too. Names starting with "~" are also left.
        if (!sys::ContainsNoCase(name, w.wellBaseName) && !name.starts_with('~'))
            (void)ClearWellFilesInFolder(native + name, false);
    }
    return 1;
}

// Only the folder part of the path counts, so a bare folder needs its closing separator. newest is
// written only when the result is 1. Where tidying is allowed, finding the newest also clears the
// others, whichever well is open.
int WellTransfer::FindNewestWellFile(std::string_view pathInFolder, std::string& newest)
{
    const std::string folder = sys::FolderOf(sys::NativePath(pathInFolder));
    std::vector<std::string> names = SharedFolderFiles(folder + "*.dvw");
    if (names.empty())
        return 0;
    if (names.size() == 1) {
        newest = folder + names.front();
        return 1;
    }
    // Nanoseconds: wells written by one synchronisation pass often share their second.
    std::vector<int64_t> times;
    // Each time has to stand at the index of its name, as the sort swaps both lists together.
    for (const std::string& name : names)
        times.push_back(sys::StampOf(folder + name).value_or(sys::FileStamp{}).modifiedNs);
    SortNamesByWriteTime(names, static_cast<int>(names.size()), times);
    newest = folder + names.front();
    if (MayTidySharedFolder()) {
        // Starts at 1 because index 0 is the newest well, the one handed back.
        for (std::size_t i = 1; i < names.size(); ++i)
            (void)ClearWellFilesInFolder(folder + names[i], false);
    }
    return 1;
}

// Newest first: times 5, 9, 7 become 9, 7, 5 and the names move with them. Equal times are not
// swapped, so the one listed first stays in front.
void WellTransfer::SortNamesByWriteTime(std::span<std::string> names, int count,
                                        std::span<int64_t> times)
{
    // A negative count sorts nothing, and one larger than either list is cut to the shorter.
    const std::size_t n =
        std::min({static_cast<std::size_t>(std::max(count, 0)), names.size(), times.size()});
    // Written as pass + 1 < n because n - 1 would wrap round to a huge number when n is 0.
    for (std::size_t pass = 0; pass + 1 < n; ++pass) {
        for (std::size_t i = 0; i + 1 < n - pass; ++i) {
            if (times[i] < times[i + 1]) {
                std::swap(times[i], times[i + 1]);
                std::swap(names[i], names[i + 1]);
            }
        }
    }
}

int WellTransfer::DeleteOtherWellsPictures(std::string_view folder)
{
    const WellStore& w = Store();
    if (!w.wellFileOpen || w.wellBaseName.empty() ||
        transfer::SameFolder(folder, Installed().InstallationFolder()) || !MayTidySharedFolder())
        return 0;
    // The picture folder's name must bring its own closing separator, since file names are added
    // straight to it.
    const std::string pictures =
        WithClosingSeparator(sys::NativePath(folder)) + std::string(kPictureFolderName);
    const std::vector<std::string> names = SharedFolderFiles(pictures + std::string(kPicturePattern));
    // A lone picture stays whoever's it is, as a lone day file does.
    if (names.size() == 1)
        return 1;
    for (const std::string& name : names) {
        if (!sys::ContainsNoCase(name, w.wellBaseName))
            (void)DeleteFiles(pictures + name, {}, false);
    }
    return 1;
}

// Conflict copies are deleted as single files, while another well's chart goes through
// ClearWellFilesInFolder.
int WellTransfer::ClearOtherWellsCharts(std::string_view folder)
{
    const WellStore& w = Store();
    if (!w.wellFileOpen || w.wellBaseName.empty() ||
        transfer::SameFolder(folder, Installed().InstallationFolder()) || !MayTidySharedFolder())
        return 0;
    const std::string native = WithClosingSeparator(sys::NativePath(folder));
    const std::vector<std::string> charts = SharedFolderFiles(native + "*.cht");
    // Counted before the names are looked at, so even a lone conflict copy stays.
    if (charts.size() == 1)
        return 1;
    const std::string word = sys::UpperAscii(conflictWord);
    for (const std::string& name : charts) {
        // Tested before the well's name: a conflict copy of the open well's own chart holds that
        // name too and would otherwise be kept.
        if (sys::UpperAscii(name).find(word) != std::string::npos)
            (void)DeleteFiles(native + name, {}, false);
        else if (!sys::ContainsNoCase(name, w.wellBaseName))
            (void)ClearWellFilesInFolder(native + name, false);
    }
    return 1;
}
