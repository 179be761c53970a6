// Well archives: finished wells zipped into "archives/<name>/", their files leaving the data
// folder only once the archive holding them has been read back whole.
#include <algorithm>
#include <string>
#include <vector>

#include "app/LogWindow.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/FileSearch.h"
#include "platform/sys/NoCase.h"
#include "platform/sys/Paths.h"
#include "platform/ui/MessageHost.h"
#include "transfer/PackageArchive.h"
#include "transfer/PackageRule.h"
#include "transfer/TransferFolders.h"
#include "wellfile/records/FormatText.h"

namespace well_archives {

constexpr int kMostWells = 20;
constexpr int kMostWellsForDeveloper = 5;
// Feet added to the start depth before pictures are gathered: with a start of 5000 and a current
// depth of 9000, the range asked for is 5050 to 9000.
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

// The day files and the gas file that a run moves into its staging folder, each with the folder
// it came from, so that a failed archive puts them back.
struct MovedHome {
    // Appended straight to the staging path, which must therefore end in "/".
    const char* pattern;
    std::string folder;
};

// ReturnMovedFiles relies on this list to undo the moves. A further kind of file moved into
// staging needs its line here, or a failed run deletes it along with the staging folder.
std::vector<MovedHome> MovedHomes(const LogWindow& w)
{
    return {{"*.wit", w.witsFolder},
            {"*.cht", w.chartFolder},
            {"*.gas", sys::JoinPath(w.dataFolder, "gas/")}};
}

// Files named "<base>@..." with the extension of the pattern move from one folder to another;
// 0 when the folder holds no file of the extension at all.
int MoveDayFiles(std::string_view from, std::string_view to, std::string_view base,
                 const char* pattern)
{
    const std::vector<sys::FoundFile> found = sys::FindFiles(sys::JoinPath(from, pattern));
    const auto isFile = [](const sys::FoundFile& f) { return !f.isFolder; };
    // The answer tells whether the folder holds files of this extension, not whether one was
    // moved: with day files of other wells alone the result is still 1.
    if (std::none_of(found.begin(), found.end(), isFile))
        return 0;
    for (const sys::FoundFile& file : found) {
        const std::string_view name(file.name);
        if (file.isFolder || !sys::EqualsNoCase(name.substr(0, name.find('@')), base))
            continue;
        const std::string source = sys::JoinPath(from, file.name);
        // The source goes only after its copy succeeded; a file that could not be copied stays
        // where it was, and the loop goes on with the next.
        if (sys::CopyFile(source, sys::JoinPath(to, file.name), true))
            (void)sys::DeleteFile(source);
    }
    return 1;
}

// Puts back what a failed run moved into its staging folder.
void ReturnMovedFiles(const LogWindow& w, const std::string& staging)
{
    // Files are sorted back by extension alone, since staging keeps no note of their origin.
    // Anything else in staging, such as the package copy made by ArchiveWell, is left for
    // RemoveStaging.
    for (const MovedHome& home : MovedHomes(w))
        for (const std::string& name : sys::ListMatchingNames(staging + home.pattern))
            (void)sys::MoveFile(staging + name, sys::JoinPath(home.folder, name), false);
}

// Empties and removes a staging folder whose files are in a verified archive or back home.
void RemoveStaging(const std::string& staging)
{
    for (const std::string& name : sys::ListMatchingNames(staging + "*"))
        (void)sys::DeleteFile(staging + name);
    (void)sys::RemoveFolder(staging);
}

// The well's own files in its folder (record files, companions, parts, day files), zipped from
// where they are: copying a deep well and its pictures aside first would double the disk work.
std::vector<std::string> OwnWellFiles(const std::string& folder, const std::string& base)
{
    std::vector<std::string> files;
    // The wildcard also finds wells whose longer names begin alike: for "Smith 1" it finds "Smith
    // 10.dvw", whose rest starts with "0" and is refused below. A rest starting with ".", "@" or
    // "-" goes on to ClassifyPackageEntry, which must also count the file as the well's own.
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
std::string ArchiveFolder(const LogWindow& w, const std::string& base)
{
    // Plain concatenation, so the data folder must already end in its separator.
    const std::string folder = w.dataFolder + "archives/" + base + "/";
    (void)sys::CreateFolders(folder);
    return folder;
}

} // namespace well_archives

int WellTransfer::MoveDatedWitsFiles(std::string_view from, std::string_view to,
                                     std::string_view base)
{
    return well_archives::MoveDayFiles(from, to, base, "*.wit");
}

int WellTransfer::MoveDatedChartFiles(std::string_view from, std::string_view to,
                                      std::string_view base)
{
    return well_archives::MoveDayFiles(from, to, base, "*.cht");
}

void WellTransfer::CmArchiveAll()
{
    LogWindow& w = win();
    if (ui::MessageBox(well_archives::kArchiveAllText, "ARCHIVE ALL WELL FILES",
                       ui::MB_OKCANCEL) == ui::IDCANCEL)
        return;
    if (w.drillingMode) {
        if (w.gasChart)
            w.CmGasChart();
        if (w.gasMonitor)
            w.CmGasMonitor();
        if (w.witsLink)
            w.CmWitsMonitor();
    }
    // The flag is up only for the length of this call. The package is built before ArchiveAllWells
    // starts moving gas and day files away, and its result does not decide whether the archiving
    // goes on.
    archiveMode = true;
    (void)BuildSendPackage();
    archiveMode = false;
    (void)ArchiveAllWells();
}

// Archives the wells of the well folder one after another: gas and day files are moved into a
// staging folder, zipped together with the well's own files and pictures, and the originals are
// deleted once the zip succeeded. Returns 0 when the well folder is missing or at least one well
// failed, and 1 otherwise, including when a single well was found and nothing was done.
int WellTransfer::ArchiveAllWells()
{
    LogWindow& w = win();
    if (!sys::IsFolder(w.wellFolder)) {
        ui::MessageBox("Archive Failed", "");
        return 0;
    }
    std::vector<std::string> names;
    std::vector<int64_t> times;
    // The limit counts all listed record files, TVD wells included, so a folder with more needs
    // further runs.
    const int most = w.developerSwitch ? well_archives::kMostWellsForDeveloper
                                       : well_archives::kMostWells;
    (void)ListMatchingFiles(names, most, w.wellFolder + "*.dvw", times);
    if (names.size() == 1) {
        ui::MessageBox("Only one well is in " + w.wellFolder + "\nNothing was archived.",
                       "Archive All");
        return 1;
    }
    const std::string tmpArchive = w.wellFolder + "tmpArchive/";
    std::vector<std::string> failures;
    // What the run did, told at its end: files moved and deleted are never a silent change.
    std::string done;
    for (const std::string& name : names) {
        const std::string base = name.substr(0, name.find('.'));
        const std::string basePath = w.wellFolder + base;
        // This tests containment rather than equality, so a well with a closely related name can
        // count as open too and keep its files.
        const bool openWell = sys::ContainsNoCase(base, w.wellBaseName);
        if (base.starts_with('~')) {
            // A TVD well is rebuilt from its well whenever it is viewed.
            if (!openWell && DeleteWellFileSet(basePath, true))
                done += "\nTVD well " + base + " deleted (made again from its well)";
            continue;
        }
        // Each well is staged alone, so one well's failure touches no other well's files.
        const std::string staging = tmpArchive + base + "/";
        if (!sys::CreateFolders(staging)) {
            failures.push_back(base + ": cannot make " + staging);
            continue;
        }
        // The gas file is staged whether or not drilling mode runs, while the day files below are
        // staged in drilling mode only.
        const std::string gas = w.dataFolder + "gas/" + base + ".gas";
        if (sys::Exists(gas) && sys::CopyFile(gas, staging + base + ".gas", true))
            (void)sys::DeleteFile(gas);
        if (w.drillingMode) {
            (void)MoveDatedWitsFiles(w.witsFolder, staging, base);
            (void)MoveDatedChartFiles(w.chartFolder, staging, base);
        }
        // Kept apart from the member list because this set alone is deleted after a good zip; the
        // pictures added below go into the archive without being put up for deletion here.
        const std::vector<std::string> wellSet = well_archives::OwnWellFiles(w.wellFolder, base);
        std::vector<std::string> members = wellSet;
        members.push_back(staging + "*");
        const int32_t picturesFrom = w.startDepth + well_archives::kPictureRangeBelowStart;
        for (std::string& picture : w.PicturesInRange(base, picturesFrom, w.currentDepth))
            members.push_back(std::move(picture));
        const std::string archive = well_archives::ArchiveFolder(w, base) + base + ".DV_";
        const sys::Result zipped = transfer::ZipPackage(archive, members);
        if (!zipped) {
            // The well's own files were zipped in place and are still there, so only the staged
            // ones have to go home. The loop then carries on with the next well.
            well_archives::ReturnMovedFiles(w, staging);
            failures.push_back(base + ": " + zipped.error);
        } else {
            done += "\n" + base + " archived to " + archive;
            // The open well is archived like the others, but its own files stay in the well
            // folder.
            if (!openWell) {
                for (const std::string& file : wellSet)
                    (void)DeleteFiles(file, {}, true);
                done += ", its files removed from " + w.wellFolder;
            }
        }
        // Runs after success and failure alike and deletes whatever staging still holds, so it
        // must come after ReturnMovedFiles.
        well_archives::RemoveStaging(staging);
    }
    (void)sys::RemoveFolder(tmpArchive);
    // One failure makes the whole run answer 0 and skips the clearing of old WITS text files,
    // though other wells may have been archived; the message therefore lists both the failures and
    // what was done.
    if (!failures.empty()) {
        std::string text = FormatText("Error No. %d", transfer::kZipFailedNumber);
        for (const std::string& failure : failures)
            text += "\n" + failure;
        ui::MessageBox(text + done, "Zip failed");
        return 0;
    }
    (void)w.DeleteOldWitsTextFiles();
    ui::MessageBox("Archive All finished:" + done, "Archive All");
    return 1;
}

// Archives the open well into "<base>.zip" and stores its send package beside it. Unlike
// ArchiveAllWells it leaves the well's own files in place; after a good zip, the day files and gas
// file staged in drilling mode remain in the archive alone.
int WellTransfer::ArchiveWell()
{
    LogWindow& w = win();
    if (!sys::IsFolder(w.wellFolder)) {
        ui::MessageBox("Archive Failed", "");
        return 0;
    }
    const std::string staging = w.wellFolder + "tmpArchive/";
    if (!sys::CreateFolders(staging)) {
        ui::MessageBox("Archive Failed", "");
        return 0;
    }
    const std::string& base = w.wellBaseName;
    (void)CopyDowntimeNotes(staging);
    if (w.drillingMode) {
        (void)MoveDatedWitsFiles(w.witsFolder, staging, base);
        (void)MoveDatedChartFiles(w.chartFolder, staging, base);
    }
    // The flag covers this call only; the result is ignored because the test for the package file
    // below decides what follows.
    archiveMode = true;
    (void)BuildSendPackage();
    archiveMode = false;

    const std::string package = transfer::SendFolder(w.dataFolder) + base + ".td_";
    if (sys::Exists(package)) {
        const std::string stored = well_archives::ArchiveFolder(w, base) + base + ".td_";
        // A failed copy is shown but does not stop the run: the package is still offered to the
        // remote folder and to staging, and the zip is still made.
        if (!sys::CopyFile(package, stored, true))
            ui::MessageBox(package, "copy failed");
        const std::string remote = w.dataFolder + "remote/";
        // The remote folder gets a copy only where it already exists; it is not created here.
        if (sys::IsFolder(remote))
            (void)sys::CopyFile(package, remote + base + ".TD_", true);
        (void)sys::CopyFile(package, staging + base + ".td_", true);
    }
    const std::string gas = w.dataFolder + "gas/" + base + ".gas";
    // The order of the tests matters: outside drilling mode no copy is tried, and the original is
    // deleted only after the copy succeeded.
    if (w.drillingMode && sys::Exists(gas) && sys::CopyFile(gas, staging + base + ".gas", true))
        (void)sys::DeleteFile(gas);
    std::vector<std::string> members = well_archives::OwnWellFiles(w.wellFolder, base);
    // The pattern brings in everything gathered in staging, so the notes, day files, package and
    // gas file must all be there before the zip is made.
    members.push_back(staging + "*");
    const int32_t picturesFrom = w.startDepth + well_archives::kPictureRangeBelowStart;
    for (std::string& picture : w.PicturesInRange(base, picturesFrom, w.currentDepth))
        members.push_back(std::move(picture));
    const sys::Result zipped =
        transfer::ZipPackage(well_archives::ArchiveFolder(w, base) + base + ".zip", members);
    if (!zipped)
        well_archives::ReturnMovedFiles(w, staging);
    // Staging is cleared before a failure is told, and after the moved files were sent home,
    // because clearing deletes what is left in it.
    well_archives::RemoveStaging(staging);
    if (!zipped) {
        ui::MessageBox(FormatText("Error No. %d", transfer::kZipFailedNumber) + "\n" + zipped.error,
                       "Zip failed");
        return 0;
    }
    return 1;
}
