// Well archives: finished wells zipped into "archives/<name>/", their files leaving the data
// folder only once the archive holding them has been read back whole.
#include <algorithm>
#include <string>
#include <vector>

#include "wellfile/datafolder/DataFolders.h"
#include "platform/archive/Extract.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/FileSearch.h"
#include "platform/sys/FileWrite.h"
#include "platform/sys/NoCase.h"
#include "platform/sys/Paths.h"
#include "platform/ui/MessageHost.h"
#include "services/Installation.h"
#include "services/WellSession.h"
#include "transfer/DayFiles.h"
#include "transfer/TransferFolders.h"
#include "transfer/WellToWrite.h"
#include "transfer/WellTransfer.h"
#include "transfer/packages/PackageArchive.h"
#include "transfer/packages/PackageRule.h"
#include "wellfile/WellStore.h"
#include "wellfile/records/FormatText.h"

namespace well_archives {

constexpr int kMostWells = 20;
constexpr int kMostWellsForDeveloper = 5;
constexpr int32_t kPictureRangeBelowStart = 50;

constexpr const char* kArchiveAllText =
    "THIS FUNCTION WILL ZIP UP TO 20 LOG FILES,CHART FILES,\nGAS FILES, AND WITS FILES AND "
    "ARCHIVE THEM INTO A DV_ FILE\nFOR EACH WELL (FILENAME.DV_) PLACE THEM IN THE\n"
    "DREVANO\\ARCHIVES\\FILENAME FOLDER, AND THEN REMOVE THEM\nFROM THE DREVANO FOLDER WHERE THEY "
    "ARE STORED WHILE DRILLING.\n\nIF YOU HAVE MORE THAN 20 WELL FILES IN THE DREVANO FOLDER,\n"
    "YOU WILL HAVE TO RUN IT MORE THAN ONCE.\n\nIT IS BEST TO USE THIS FUNCTION AT TD, OR "
    "BETWEEN WELLS\nTO AVOID ACCIDENTALLY REMOVING ACTIVE OR POTENTIALLY ACTIVE\nWELLS FROM THE "
    "DREVANO FOLDER\nTHE CURRENT FILE WILL NOT BE DELETED.\n\nTVD FILES ARE NOT ARCHIVED, BUT ARE "
    "DELETED. THEY ARE CREATED\nAUTOMATICALLY WHEN YOU CLICK VIEW TVD LOG\n\nCLICK OK TO "
    "CONTINUE\nOR CLICK CANCEL TO RETURN WITHOUT ARCHIVING";

// Where a well's archived files are kept: the data folder, and the WITS and chart day
// files' folders (the data folder's WITS folder while no other is named).
struct KeptFolders {
    std::string data;
    std::string wits;
    std::string chart;
};

KeptFolders KeptFoldersOf(WellTransfer& t)
{
    const std::string data = t.Store().dataFolder;
    const std::string wits = t.Session().WitsFolder();
    return {data, wits.empty() ? WitsDayFolder(data) : wits, t.DayFileOwners().ChartFolder()};
}

// The gas file of a well and, while drilling, its WITS and chart day files ("<base>@...") in
// the folders they are kept in. They go into the well's archive from where they are and leave
// only once it is verified: a run killed before that leaves them with their well.
std::vector<std::string> DayFilesOf(const KeptFolders& kept, const std::string& base,
                                    bool drilling)
{
    std::vector<std::string> files;
    const std::string gas = kept.data + "gas/" + base + ".gas";
    if (sys::FileSize(gas))
        files.push_back(gas);
    if (!drilling)
        return files;
    for (const auto& [folder, pattern] : {std::pair{kept.wits, "*.wit"},
                                          std::pair{kept.chart, "*.cht"}}) {
        for (const sys::FoundFile& file : sys::FindFiles(sys::JoinPath(folder, pattern))) {
            const std::string_view name(file.name);
            if (!file.isFolder && sys::EqualsNoCase(name.substr(0, name.find('@')), base))
                files.push_back(sys::JoinPath(folder, file.name));
        }
    }
    return files;
}

// Deletes a well's files once its archive is verified: the record file first, so that a run
// killed part-way leaves companions without a well, which the next start finishes, never a
// well without some of its companions.
void DeleteArchivedFiles(WellTransfer& t, std::vector<std::string> files)
{
    std::stable_partition(files.begin(), files.end(), [](const std::string& file) {
        return sys::EqualsNoCase(sys::NameOf(file).substr(sys::NameOf(file).rfind('.') + 1), "dvw");
    });
    for (const std::string& file : files)
        (void)t.DeleteFiles(file, {}, true);
}

// The well's own files in its folder (record files, companions, parts, day files), zipped from
// where they are: copying a deep well and its pictures aside first would double the disk work.
std::vector<std::string> OwnWellFiles(const std::string& folder, const std::string& base)
{
    std::vector<std::string> files;
    for (const sys::FoundFile& found : sys::FindFiles(folder + base + "*")) {
        const std::string_view rest = std::string_view(found.name).substr(base.size());
        const bool named = !rest.empty() && std::string_view(".@-").find(rest[0]) != rest.npos;
        if (!found.isFolder && named &&
            transfer::ClassifyPackageEntry(found.name, base) == transfer::PackageEntryUse::OwnWell)
            files.push_back(folder + found.name);
    }
    return files;
}

// The archives store of one well, made when missing.
std::string ArchiveFolder(const WellStore& w, const std::string& base)
{
    const std::string folder = DataSubfolder(w.dataFolder, kArchivesFolderName) + base + "/";
    (void)sys::CreateFolders(folder);
    return folder;
}

} // namespace well_archives

void WellTransfer::CmArchiveAll()
{
    if (ui::MessageBox(well_archives::kArchiveAllText, "ARCHIVE ALL WELL FILES",
                       ui::MB_OKCANCEL) == ui::IDCANCEL)
        return;
    if (Installed().RunsDrillingMode())
        DayFileOwners().StopDayFileWriters();
    archiveMode = true;
    (void)BuildSendPackage();
    archiveMode = false;
    (void)ArchiveAllWells();
}

int WellTransfer::ArchiveAllWells()
{
    WellStore& w = Store();
    if (!sys::IsFolder(w.wellFolder)) {
        ui::MessageBox("Archive Failed", "");
        return 0;
    }
    std::vector<std::string> names;
    std::vector<int64_t> times;
    const int most = Installed().DeveloperLimits() ? well_archives::kMostWellsForDeveloper
                                                   : well_archives::kMostWells;
    (void)ListMatchingFiles(names, most, w.wellFolder + "*.dvw", times);
    if (names.size() == 1) {
        ui::MessageBox("Only one well is in " + w.wellFolder + "\nNothing was archived.",
                       "Archive All");
        return 1;
    }
    const well_archives::KeptFolders kept = well_archives::KeptFoldersOf(*this);
    const bool drilling = Installed().RunsDrillingMode();
    std::vector<std::string> failures;
    // Wells another copy holds (or this one only reads): theirs to archive, left whole here.
    std::string heldElsewhere;
    // What the run did, told at its end: files moved and deleted are never a silent change.
    std::string done;
    for (const std::string& name : names) {
        const std::string base = name.substr(0, name.find('.'));
        const std::string basePath = w.wellFolder + base;
        const bool openWell = sys::ContainsNoCase(base, w.wellBaseName);
        // Held through the zip and the removal, so that no copy opens the well meanwhile.
        sys::WellLock lock;
        if (const sys::Result taken = transfer::TakeWellToWrite(lock, w.wellFolder + name);
            !taken) {
            heldElsewhere += (heldElsewhere.empty() ? "" : "\n\n") + taken.error;
            continue;
        }
        if (base.starts_with('~')) {
            // A TVD well is rebuilt from its well whenever it is viewed.
            if (!openWell && DeleteWellFileSet(basePath, true))
                done += "\nTVD well " + base + " deleted (made again from its well)";
            continue;
        }
        std::vector<std::string> leaving = well_archives::OwnWellFiles(w.wellFolder, base);
        for (std::string& file : well_archives::DayFilesOf(kept, base, drilling))
            leaving.push_back(std::move(file));
        std::vector<std::string> members = leaving;
        const int32_t picturesFrom = w.startDepth + well_archives::kPictureRangeBelowStart;
        for (std::string& picture : PicturesInRange(base, picturesFrom, w.currentDepth))
            members.push_back(std::move(picture));
        const std::string archive = well_archives::ArchiveFolder(w, base) + base + ".DV_";
        const sys::Result zipped = transfer::ZipPackage(archive, members);
        if (!zipped) {
            failures.push_back(base + ": " + zipped.error);
            continue;
        }
        done += "\n" + base + " archived to " + archive;
        if (!openWell) { // the open well keeps its files, gas and day files included
            well_archives::DeleteArchivedFiles(*this, leaving);
            done += ", its files removed from " + w.wellFolder;
        }
    }
    if (!heldElsewhere.empty())
        ui::MessageBox(heldElsewhere + ".\n\nNot archived: a well is archived by the copy that "
                                       "writes it.",
                       "Well Open Elsewhere");
    if (!failures.empty()) {
        std::string text = FormatText("Error No. %d", transfer::kZipFailedNumber);
        for (const std::string& failure : failures)
            text += "\n" + failure;
        ui::MessageBox(text + done, "Zip failed");
        return 0;
    }
    DayFileOwners().DeleteOldWitsTextFiles();
    ui::MessageBox("Archive All finished:" + done, "Archive All");
    return 1;
}

int WellTransfer::ArchiveWell()
{
    WellStore& w = Store();
    if (!sys::IsFolder(w.wellFolder)) {
        ui::MessageBox("Archive Failed", "");
        return 0;
    }
    // Held through the archive: its day files leave the data folder once zipped.
    sys::WellLock lock;
    if (const sys::Result taken =
            transfer::TakeWellToWrite(lock, w.wellFolder + w.wellBaseName + ".dvw");
        !taken) {
        ui::MessageBox(taken.error + ".\n\nNothing was archived: a well is archived by the copy "
                                     "that writes it.",
                       "Well Open Elsewhere");
        return 0;
    }
    // Only copies wait here (the notes and the package); a kill leaves a temporary folder the
    // start-up sweep removes, and no file away from its place.
    const std::string staging = sys::CreateTemporaryFolder(w.dataFolder + "tmpArchive");
    if (staging.empty()) {
        ui::MessageBox("Archive Failed", "");
        return 0;
    }
    const std::string& base = w.wellBaseName;
    (void)CopyDowntimeNotes(staging);
    archiveMode = true;
    (void)BuildSendPackage();
    archiveMode = false;

    const std::string package = transfer::SendFolder(w.dataFolder) + base + ".td_";
    if (sys::Exists(package)) {
        const std::string stored = well_archives::ArchiveFolder(w, base) + base + ".td_";
        if (!sys::CopyFile(package, stored, true))
            ui::MessageBox(package, "copy failed");
        const std::string remote = w.dataFolder + "remote/";
        if (sys::IsFolder(remote))
            (void)sys::CopyFile(package, remote + base + ".TD_", true);
        (void)sys::CopyFile(package, staging + base + ".td_", true);
    }
    const std::vector<std::string> dayFiles =
        Installed().RunsDrillingMode()
            ? well_archives::DayFilesOf(well_archives::KeptFoldersOf(*this), base, true)
            : std::vector<std::string>{};
    std::vector<std::string> members = well_archives::OwnWellFiles(w.wellFolder, base);
    members.insert(members.end(), dayFiles.begin(), dayFiles.end());
    members.push_back(staging + "*");
    const int32_t picturesFrom = w.startDepth + well_archives::kPictureRangeBelowStart;
    for (std::string& picture : PicturesInRange(base, picturesFrom, w.currentDepth))
        members.push_back(std::move(picture));
    const sys::Result zipped =
        transfer::ZipPackage(well_archives::ArchiveFolder(w, base) + base + ".zip", members);
    (void)sys::RemoveTemporaryFolder(staging);
    if (!zipped) {
        ui::MessageBox(FormatText("Error No. %d", transfer::kZipFailedNumber) + "\n" + zipped.error,
                       "Zip failed");
        return 0;
    }
    well_archives::DeleteArchivedFiles(*this, dayFiles);
    return 1;
}

namespace well_archives {

// Where a file an earlier archive run staged belongs: day and gas files in their folders, the
// archive package in the send folder, everything else (notes, well files) in the data folder.
std::string HomeOfStaged(const KeptFolders& kept, std::string_view name)
{
    const std::string_view extension = name.substr(name.rfind('.') + 1);
    if (sys::EqualsNoCase(extension, "gas"))
        return kept.data + "gas/";
    if (sys::EqualsNoCase(extension, "wit"))
        return kept.wits;
    if (sys::EqualsNoCase(extension, "cht"))
        return kept.chart;
    if (sys::EqualsNoCase(extension, "td_"))
        return transfer::SendFolder(kept.data);
    return kept.data;
}

// Empties a staging folder of an earlier run: a file missing at home goes back there, a copy of
// one that is there goes. The files put back or dropped.
int ReturnStagedFiles(const KeptFolders& kept, const std::string& staging)
{
    int handled = 0;
    for (const sys::FoundFile& found : sys::FindFiles(staging + "*")) {
        const std::string path = staging + found.name;
        if (found.isFolder) {
            handled += ReturnStagedFiles(kept, path + "/");
            continue;
        }
        const std::string home = HomeOfStaged(kept, found.name) + found.name;
        const bool back = !sys::Exists(home) && sys::MoveFile(path, home, false);
        if (back || sys::DeleteFile(path))
            ++handled;
    }
    (void)sys::RemoveFolder(staging);
    return handled;
}

// The files a well leaves when it is archived, wherever they are kept.
std::vector<std::string> ArchivedFilesLeft(const KeptFolders& kept, const std::string& base)
{
    std::vector<std::string> files = OwnWellFiles(kept.data, base);
    // The run may have been drilling or not: its day files are looked for either way.
    for (std::string& file : DayFilesOf(kept, base, true))
        files.push_back(std::move(file));
    return files;
}

} // namespace well_archives

int WellTransfer::FinishInterruptedArchiving()
{
    const WellStore& w = Store();
    const well_archives::KeptFolders folders = well_archives::KeptFoldersOf(*this);
    int handled = well_archives::ReturnStagedFiles(folders, w.dataFolder + "tmpArchive/");
    std::vector<std::string> kept;
    const std::string archives = DataSubfolder(w.dataFolder, kArchivesFolderName);
    for (const sys::FoundFile& folder : sys::FindFiles(archives + "*")) {
        const std::string base = folder.name;
        const std::string archive = archives + base + "/" + base + ".DV_";
        if (!folder.isFolder || sys::Exists(w.dataFolder + base + ".dvw") || !sys::FileSize(archive))
            continue;
        const std::vector<std::string> left = well_archives::ArchivedFilesLeft(folders, base);
        if (left.empty())
            continue;
        const auto entries = archive::VerifiedEntries(archive);
        for (const std::string& file : left) {
            const std::string name = sys::NameOf(file);
            const bool held = entries && std::any_of(entries->begin(), entries->end(),
                                                     [&](const archive::ArchiveEntry& entry) {
                return sys::EqualsNoCase(entry.name, name) && sys::FileSize(file) == entry.size;
            });
            if (!held)
                kept.push_back(file);
            else if (sys::DeleteFile(file))
                ++handled;
        }
    }
    if (!kept.empty()) {
        std::string text = "These files of archived wells whose record files are gone are not "
                           "in their archives as they are, and were left in place:";
        for (const std::string& file : kept)
            text += "\n" + file;
        ui::MessageBox(text, "Archive All");
    }
    return handled;
}
