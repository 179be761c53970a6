// A new well: its records and record file are made first; only then is the previous well
// archived and moved out of the data folder, and the new one opened in drilling mode.
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "app/LogWindow.h"
#include "app/dialogs/STATUSDLG.h"
#include "app/shell/NEWFILEPARAMS.h"
#include "app/shell/NewWellFiles.h"
#include "curves/custom/CUSTOMDATA.h"
#include "platform/sys/Clock.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/FileSearch.h"
#include "platform/sys/FileWrite.h"
#include "platform/sys/Folders.h"
#include "platform/sys/Paths.h"
#include "platform/sys/WellLock.h"
#include "platform/ui/MessageHost.h"
#include "settings/SCHEME.h"
#include "transfer/FilePlacing.h"
#include "wellfile/records/RecordFile.h"
#include "wellfile/repair/DepthFileFacts.h"
#include "wellfile/datafolder/DataFolders.h"

namespace {

constexpr int kStatusShownMs = 1000;

// The layout files a new well takes over from the previous one.
constexpr const char* kLayoutExtensions[] = {".grdx", ".sch", ".clr", ".lfg", ".ifg"};

// Does nothing without a status window, so the steps below can report their progress without
// testing for one. The second line may be null.
void ShowStatus(LogWindow& w, const char* line1, const char* line2)
{
    if (w.statusWindow)
        w.statusWindow->SetLines(line1, line2, false);
}

// The values are matched to the members of NewWellTraits by position, so a member added or moved
// there must be added or moved here.
NewWellTraits TraitsOf(const LogWindow& w)
{
    const sys::SystemTime now = sys::LocalTime();
    const uint32_t hdca = w.depthFacts.hdcaColour;
    // The window marks an unset colour with kNoColour, the traits mark it with 0; the one is
    // turned into the other here.
    return {w.siteProfile,
            w.gasSystem,
            w.Options().rateFeetPerHour,
            hdca == DepthFileFacts::kNoColour ? 0u : hdca,
            now.month,
            now.day,
            now.year};
}

// Scheme switches that the profiles without archives keep on or off in every new well; the
// offsets count bytes of the scheme file.
void AdjustSchemesForProfile(LogWindow& w)
{
    std::unique_ptr<SchemeSet> schemes = w.ReadSchemes();
    if (!schemes)
        return;
    // Each switch is written as four bytes at a fixed place in the set, so SchemeSet must keep its
    // layout: a member inserted ahead of these offsets would make the writes land on other
    // settings.
    const auto set = [&](std::size_t offset, int32_t value) {
        std::memcpy(reinterpret_cast<std::byte*>(schemes.get()) + offset, &value, sizeof value);
    };
    set(72, 0);
    set(80, 1);
    set(132, 1);
    // Profile 23 comes through here as well and gets the three switches above but not this one.
    if (w.siteProfile == kNoArchiveProfile)
        set(124, 1);
    (void)w.WriteSchemes(*schemes);
}

} // namespace

// Reads the previous well's layout files and changes none of them. On failure the caller gets the
// reason and can stop with the open well as it was.
sys::Result LogWindow::MakeNewWellFiles(const std::string& path,
                                        const std::string& previousBasePath,
                                        const std::vector<RECORD>& records,
                                        const WELLSETTINGS& settings)
{
    const std::string base = FileNameOfPath(path, true);
    const std::string folder = sys::FolderOf(path);
    sys::Result failure;
    // The staging folder is made beside the final files, so moving them into place stays within
    // one file system.
    const std::string staging = sys::CreateTemporaryFolder(folder + base, &failure);
    if (staging.empty())
        return failure;
    // The record file, the settings and the previous well's layout files are made aside, then
    // put in place as one step: a kill leaves the new well whole or not there at all.
    const auto staged = [&](std::string_view extension) {
        return staging + base + std::string(extension);
    };
    const auto placed = [&](std::string_view extension) {
        return folder + base + std::string(extension);
    };
    // Each pair is the file made aside, then its final path. The layout files join the list below
    // only if the previous well has them; a missing one is no failure.
    std::vector<transfer::PlacedFile> files = {{staged(".dvw"), path},
                                               {staged(".cfg"), placed(".cfg")}};
    std::vector<std::string> layouts;
    for (const char* extension : kLayoutExtensions) {
        if (sys::Exists(previousBasePath + extension)) {
            layouts.push_back(extension);
            files.push_back({staged(extension), placed(extension)});
        }
    }
    // Handed to PlaceFiles as a step to run, not called here. Once one file fails, the later ones
    // are skipped and that first failure is what comes back.
    const auto makeFiles = [&]() -> sys::Result {
        sys::Result made = ReplaceRecordFile(staged(".dvw"), std::span<const RECORD>(records));
        if (made)
            made = sys::ReplaceFile(staged(".cfg"), &settings, sizeof settings);
        for (const std::string& extension : layouts)
            if (made)
                made = sys::CopyFile(previousBasePath + extension, staged(extension), true);
        return made;
    };
    const sys::Result made = transfer::PlaceFiles(transfer::PlacingKind::NewWell, dataFolder, base,
                                                  path, files, transfer::Staging::Move, makeFiles);
    (void)sys::RemoveTemporaryFolder(staging);
    return made;
}

// Returns 1 once the new well is open and 0 if it stopped earlier. Each return of 0 lies before
// CloseOpenWellWindows, when the previous well's files have not been touched. From there on no
// step leaves early, whatever the single copies and deletions return.
int LogWindow::ArchiveAndCreateWellFile(const NEWFILEPARAMS& params, const WELLSETTINGS& templ)
{
    std::vector<RECORD> records;
    // The records are built before a lock is taken or a file written, so running out of memory
    // leaves nothing to undo.
    try {
        records = BuildNewWellRecords(params, templ, TraitsOf(*this));
    } catch (const std::bad_alloc&) {
        ui::MessageBox("winrecord alloc failed", "File error");
        return 0;
    }
    // A well another copy holds is that copy's to write: its files are not replaced. The lock
    // taken here stays this process's until the opening below shares it.
    sys::WellLock newWellLock;
    if (!TakeWellToWriteOver(newWellLock, params.path))
        return 0;
    sys::WellLock previousWellLock;
    if (!TakeOpenWellToArchive(previousWellLock))
        return 0;
    // The names are copied now because wellBaseName is changed further down, while the last steps
    // still have to find the previous well's files.
    const std::string previousFolder = wellFolder;
    const std::string previousBase = wellBaseName;
    const std::string previousBasePath = previousFolder + previousBase;
    // The template belongs to the caller and is const, so the changes for the new well go into a
    // copy.
    WELLSETTINGS settings = templ;
    ApplyNewWellSettings(settings, NewWellKind::NewWell, siteProfile, params.dualGasGrid);
    // The new well exists whole before anything of the previous one moves.
    if (const sys::Result made = MakeNewWellFiles(params.path, previousBasePath, records, settings);
        !made) {
        ReportWriteFailure(params.path, made);
        return 0;
    }
    CloseOpenWellWindows();

    const std::string deleted = DataSubfolder(dataFolder, kDeletedFolderName);
    (void)sys::CreateFolders(deleted);
    // Second copies go to the deleted folder first. The false keeps the originals in place: the
    // archiving and the final copy below still need them, and only that later step passes
    // !keepCopy.
    CopyWellFiles(previousBasePath, deleted, false);
    CopyWellFiles(TvdBaseOf(previousFolder, previousBase), deleted, false);
    if (transfer.mailHelperRunning)
        transfer.CloseMailHelper();
    ShowStatus(*this, "Archiving Files", "This could take a few minutes");
    if (siteProfile != kNoArchiveProfile)
        transfer.ArchiveWell();
    acquisition.ResetGasMonCfgForNewWell();

    // Drilling on the previous well is ended before its folders are cleared; the CmDrilling at the
    // end starts it for the new well.
    if (drillingMode)
        CmDrilling();
    ShowStatus(*this, "Clearing Directories", "This could take a few seconds");
    // Named after the previous well, not the new one: archiving RIG7 fills the subfolder RIG7 of
    // the archives folder.
    const std::string archives = DataSubfolder(dataFolder, kArchivesFolderName) + previousBase + "/";
    if (siteProfile != kNoArchiveProfile)
        (void)sys::CreateFolders(archives);
    (void)sys::ChangeCurrentFolder(dataFolder);
    transfer.ClearTransferFolders(1);
    const std::string backup = DataSubfolder(dataFolder, kBackupFolderName);
    for (const char* pattern : {"*.mem", "*.hxt"}) {
        // The listing gives bare names, so the folder is put in front of each one again. The
        // read-only mark is cleared first, as it could stop the deletion.
        for (const std::string& name : sys::ListMatchingNames(backup + pattern)) {
            (void)sys::ClearReadOnly(backup + name);
            (void)sys::DeleteFile(backup + name);
        }
    }
    transfer.ClearWellFilesInFolder(backup, false);

    wellBaseName = FileNameOfPath(params.path, true);
    scaleMode = 1;

    reloadWellData = true;
    // Drops the custom curve data held for the previous well before the new one opens.
    screenCustomData.reset();
    // The lines that follow use startDepth and currentDepth as the new well's depths, so they must
    // stay after the opening.
    OpenWell(params.path);
    maxGasDepth = startDepth + kShallowFeet;
    SaveStartupIni(params.path, StartupIniPlacement());
    CreateExtFile(startDepth, currentDepth);

    if (siteProfile == kNoArchiveProfile) {
        // With no archive under this profile, the previous well's files are deleted outright
        // unless a copy was asked for; the copies in the deleted folder are separate from this.
        if (!params.keepCopy)
            transfer.DeleteWellFileSet(previousBasePath, true);
        std::string templateFile;
        // Only the first matching template file is copied, over one of the same name in the second
        // copy folder.
        if (FirstMatchingFile(templateFile, sys::JoinPath(sys::CurrentFolder(), "*.tpl")))
            (void)sys::CopyFile(sys::JoinPath(sys::CurrentFolder(), templateFile),
                                sys::JoinPath(transfer.secondCopyFolder, templateFile), true);
    } else {
        // The archive is filled in either case; keepCopy decides only whether the originals stay
        // in the data folder as well.
        CopyWellFiles(previousBasePath, archives, !params.keepCopy);
        CopyWellFiles(TvdBaseOf(previousFolder, previousBase), archives, !params.keepCopy);
    }
    if (siteProfile == kNoArchiveProfile || siteProfile == 23)
        AdjustSchemesForProfile(*this);
    acquisition.DeleteOldWitsTextFiles();
    (void)sys::DeleteFile(dataFolder + "dvdata.txt");
    // Holds the program for a second so that the last message can be read, then destroys the
    // status window; later ShowStatus calls would do nothing.
    if (statusWindow) {
        ShowStatus(*this, "DONE", nullptr);
        sys::Sleep(kStatusShownMs);
        statusWindow.reset();
    }

    // The new well has only blank records, so the depths remembered from the previous one are set
    // back to none.
    depthFacts.lastLithologyDepth = 0;
    depthFacts.lastDescribedDepth = 0;
    depthFacts.maxSurveyDepth = 0;
    flareStartDepth = startDepth;
    maxGasDepth = startDepth + kShallowFeet;
    // Cleared just before the command so that CmDrilling finds drilling off and enters it for the
    // new well.
    drillingMode = false;
    CmDrilling();
    return 1;
}
