// Deleting, listing and tidying well files by name: the one way files are removed by pattern.
#include <algorithm>
#include <array>
#include <limits>

#include "platform/sys/FileOps.h"
#include "platform/sys/FileSearch.h"
#include "platform/sys/NoCase.h"
#include "platform/sys/Paths.h"
#include "services/Installation.h"
#include "transfer/housekeeping/FileDeletion.h"
#include "transfer/TransferFolders.h"
#include "transfer/WellTransfer.h"
#include "wellfile/WellStore.h"
#include "wellfile/datafolder/DataFolders.h"

namespace {

// The files of one well that the deleting form of DeleteWellFileSet removes.
constexpr std::array<const char*, 19> kWellFileSet = {
    ".dvw", ".hdr", ".rpt", ".qpt", ".clr", ".hor", ".sho", ".dst", ".dvx", ".dvc",
    ".cfg", ".lfg", ".grdx", ".lag", ".topx", ".sch", ".tvd", ".mem", ".hxt"};

// The layout files a shared well keeps in the data folder, by their index 1 to 9.
constexpr std::array<const char*, 9> kLayoutFiles = {".cfg", ".hor",  ".sch", ".topx", ".grdx",
                                                     ".clr", ".wfg", ".lfg", ".hdr"};
// Index 0 takes all but the header.
constexpr int kLayoutFilesOfIndexZero = 8;
// The layout file whose copy in the data folder is always renewed.
constexpr std::string_view kRenewedLayoutFile = ".lfg";

// Given as max where a listing must not stop early.
constexpr int kAllFiles = std::numeric_limits<int>::max();

// Names that would empty a folder, or take its memos, if a caller's pattern lost its stem.
bool RefusedPattern(std::string_view name)
{
    // The whole last part of the path is compared, so "*.mem" gets through and only a bare ".mem"
    // is refused.
    return name == "*" || name == ".*" || sys::EqualsNoCase(name, ".mem");
}

// The read-only mark goes first because Windows refuses to delete a file that carries it. Both
// results are dropped, so a missing or locked file goes unnoticed by the callers.
void DeleteReadOnlyOrNot(const std::string& path)
{
    (void)sys::ClearReadOnly(path);
    (void)sys::DeleteFile(path);
}

} // namespace

// The 1 means that deletion was tried, not that the file is gone.
int DeleteFileUnlessMemo(std::string_view path, bool force)
{
    // The text is looked for anywhere in the path, folder names included, not just at its end.
    if (!force && sys::ContainsNoCase(path, ".MEM"))
        return 0;
    DeleteReadOnlyOrNot(std::string(path));
    return 1;
}

// Works in two ways: a path that isn't empty names one file and the pattern is ignored; otherwise
// the pattern picks the files. Force counts only for a single path, so a pattern such as "*.mem"
// takes memos even with force false.
int WellTransfer::DeleteFiles(std::string_view path, std::string_view pattern, bool force)
{
    if (!path.empty())
        return DeleteFileUnlessMemo(path, force);
    const std::string native = sys::NativePath(pattern);
    if (RefusedPattern(sys::NameOf(native)))
        return 0;
    // Found names come without their folder, so it is kept here to rebuild each full path.
    const std::string folder = sys::FolderOf(native);
    bool matched = false;
    for (const sys::FoundFile& found : sys::FindFiles(native)) {
        if (found.isFolder)
            continue;
        matched = true;
        DeleteReadOnlyOrNot(sys::JoinPath(folder, found.name));
    }
    // Tells whether the pattern met a file, even if deleting it failed.
    return matched ? 1 : 0;
}

// Fills two lists that run in step, times[i] belonging to names[i]. The result is the last index,
// not the count: three files give 2, while one file and none both give 0. Callers that must tell
// those apart look at names.size().
int WellTransfer::ListMatchingFiles(std::vector<std::string>& names, int max,
                                    std::string_view pattern, std::vector<int64_t>& times) const
{
    names.clear();
    times.clear();
    for (sys::FoundFile& found : sys::FindFiles(pattern)) {
        // Checked before adding, so a max of 0 or less leaves both lists empty.
        if (static_cast<int>(names.size()) >= max)
            break;
        if (found.isFolder)
            continue;
        names.push_back(std::move(found.name));
        times.push_back(found.modified);
    }
    return names.empty() ? 0 : static_cast<int>(names.size()) - 1;
}

// The two forms are separate: without remove the files are only copied to the deleted-wells folder
// and the originals stay; with remove they are deleted and no copy is made here. The base path
// carries no extension, as each one is appended to it.
int WellTransfer::DeleteWellFileSet(std::string_view basePath, bool remove)
{
    WellStore& w = Store();
    if (!remove) {
        const std::string deleted = DataSubfolder(w.dataFolder, kDeletedFolderName);
        (void)sys::CreateFolders(deleted);
        (void)w.CopyWellFiles(basePath, deleted, true);
        return 1;
    }
    for (const char* extension : kWellFileSet) {
        // Without force DeleteFileUnlessMemo would hold back the ".mem" file.
        const std::string_view ext(extension);
        (void)DeleteFiles(std::string(basePath) + extension, {}, ext == ".mem" || ext == ".hxt");
    }
    return 1;
}

int WellTransfer::DeleteOtherWellsWitsFiles(std::string_view folder)
{
    const WellStore& w = Store();
    // With no base name, no file could be recognised as the open well's own.
    if (w.wellBaseName.empty() || transfer::SameFolder(folder, Installed().InstallationFolder()))
        return 0;
    std::vector<std::string> names;
    std::vector<int64_t> times;
    (void)ListMatchingFiles(names, kAllFiles, sys::JoinPath(folder, "*.wit"), times);
    // A lone day file is kept whoever's it is: it may be all a moved well brought along.
    if (names.size() == 1)
        return 1;
    for (const std::string& name : names) {
        // A name counts as the open well's when it contains the base name anywhere: for a well
        // "ABC", "ABC2.wit" stays too.
        if (!sys::ContainsNoCase(name, w.wellBaseName))
            (void)DeleteFiles(sys::JoinPath(folder, name), {}, false);
    }
    return 1;
}

int WellTransfer::PruneBackupFolder()
{
    const WellStore& w = Store();
    const std::string backup = DataSubfolder(w.dataFolder, kBackupFolderName);
    bool anyFile = false;
    for (const sys::FoundFile& found : sys::FindFiles(backup + "*.*")) {
        if (found.isFolder)
            continue;
        anyFile = true;
        // Force is on below, so memos of other wells go as well.
        if (!sys::ContainsNoCase(found.name, w.wellBaseName) &&
            !sys::ContainsNoCase(found.name, "GASMON"))
            (void)DeleteFiles(backup + found.name, {}, true);
    }
    return anyFile ? 1 : 0;
}

int WellTransfer::CopyLayoutFilesToDataDir(int index)
{
    const WellStore& w = Store();
    // Source and copy would be the same file.
    if (transfer::SameFolder(w.dataFolder, w.wellFolder))
        return 0;
    if (index < 0 || index > static_cast<int>(kLayoutFiles.size()))
        return 0;
    // Index 3 gives first = last = 3 and copies only ".sch"; index 0 runs from 1 to 8, ".cfg" to
    // ".lfg", and leaves out ".hdr" at 9.
    const int first = index == 0 ? 1 : index;
    const int last = index == 0 ? kLayoutFilesOfIndexZero : index;
    for (int i = first; i <= last; ++i) {
        const std::string_view extension = kLayoutFiles[static_cast<std::size_t>(i - 1)];
        const std::string name = w.wellBaseName + std::string(extension);
        const std::string source = w.wellFolder + name;
        const std::string copy = sys::JoinPath(w.dataFolder, name);
        if (!sys::Exists(source))
            continue;
        // The data folder's copies are this computer's own edits; only the line file follows
        // the well.
        if (sys::Exists(copy) && extension != kRenewedLayoutFile)
            continue;
        // A copy left read-only could not be edited in the data folder.
        if (sys::CopyFile(source, copy, true))
            (void)sys::ClearReadOnly(copy);
    }
    return 1;
}

// A note must carry both "-DT@" and the open well's base name. The result is 1 even when nothing
// was copied.
int WellTransfer::CopyDowntimeNotes(std::string_view targetFolder)
{
    const WellStore& w = Store();
    for (const sys::FoundFile& found : sys::FindFiles(sys::JoinPath(w.dataFolder, "*.txt"))) {
        if (found.isFolder || !sys::ContainsNoCase(found.name, "-DT@") ||
            !sys::ContainsNoCase(found.name, w.wellBaseName))
            continue;
        (void)sys::CopyFile(sys::JoinPath(w.dataFolder, found.name),
                            sys::JoinPath(targetFolder, found.name), true);
    }
    return 1;
}
