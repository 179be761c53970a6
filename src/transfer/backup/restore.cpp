// Restore: the latest automatic backup copy, or one chosen from a list, put back in place of
// the open well's files, which are then opened again.
#include <algorithm>
#include <array>
#include <vector>

#include "platform/sys/FileOps.h"
#include "platform/sys/FileSearch.h"
#include "platform/sys/Folders.h"
#include "platform/sys/NoCase.h"
#include "platform/sys/Paths.h"
#include "platform/sys/WellLock.h"
#include "platform/ui/MessageHost.h"
#include "platform/ui/Sound.h"
#include "platform/ui/StandardIds.h"
#include "platform/ui/WaitCursor.h"
#include "platform/ui/dialogs/CommonDialogs.h"
#include "services/EditState.h"
#include "services/Installation.h"
#include "transfer/WellReopening.h"
#include "transfer/WellToWrite.h"
#include "transfer/WellTransfer.h"
#include "transfer/backup/BackupDrives.h"
#include "transfer/backup/BackupSets.h"
#include "transfer/FilePlacing.h"
#include "wellfile/WellStore.h"
#include "wellfile/records/FormatText.h"

namespace {

// A copy may be at most this much shallower than the well: more is a depth correction.
constexpr int32_t kRestoreDepthMarginFt = 10;
constexpr std::array<const char*, 4> kRestoredCompanions = {".dvx", ".mem", ".hxt", ".topx"};
constexpr const char* kLatestShallowerText =
    "Can not restore to a shallower depth\nUse Options..Correct File Depth to truncate file depth";
constexpr const char* kChosenShallowerText =
    "Can not restore to sa shallower depth\nUse Options..Correct File Depth to truncate file depth";

// The open well's record file, which a restore replaces.
std::string RestoredWellPath(const WellStore& w)
{
    return w.wellFolder + w.wellBaseName + ".dvw";
}

// A well another running copy holds, or one this copy only reads, is that copy's to restore: the
// logger is told who holds it before choosing a copy. The lock is held through the restore so
// that no other copy opens the well meanwhile.
bool TakeWellToRestoreOver(const WellStore& w, sys::WellLock& lock)
{
    const sys::Result taken = transfer::TakeWellToWrite(lock, RestoredWellPath(w));
    if (taken)
        return true;
    ui::MessageBox(taken.error +
                       ".\n\nNothing was restored: a well is restored by the copy that writes it.",
                   "Well Open Elsewhere");
    return false;
}

bool MassSpecRestored(const WellStore& w, const InstalledInstruments& instruments)
{
    return instruments.HasMassSpectrometer() && sys::FileSize(w.fitPath).has_value();
}

// The well a copy's name belongs to: the name up to its first "@" or ".".
std::string WellOfCopy(std::string_view copyPath)
{
    const std::string name = sys::NameOf(copyPath);
    return name.substr(0, name.find_first_of("@."));
}

// The depth a copy reaches: the one its name carries, else its last record's.
int32_t CopyDepth(WellTransfer& transfer, const std::string& copy)
{
    const std::string name = sys::NameOf(copy);
    if (name.find('@') != std::string::npos)
        return transfer.BackupCopyDepth(name);
    int32_t start = 0;
    int32_t end = 0;
    return transfer.Store().ReadWellDepthRange(copy, start, end);
}

// The companions of the copy that Restore puts back, those of its set only: a file that is not
// plain (a link may lead anywhere) goes into `skipped`, and one the set's description leaves out
// belongs to another backup.
std::vector<std::string> CompanionsOf(bool withMassSpectrometer, const std::string& copy,
                                      const std::vector<std::string>& described,
                                      std::vector<std::string>& skipped)
{
    std::vector<std::string> extensions(kRestoredCompanions.begin(), kRestoredCompanions.end());
    if (withMassSpectrometer)
        extensions.emplace_back(".fit");
    const std::string stem = sys::FolderOf(copy) + WellStore::FileNameOfPath(copy, true);
    const bool wholeSetKnown = described.size() > 1;
    std::vector<std::string> companions;
    for (const std::string& extension : extensions) {
        const std::string path = stem + extension;
        if (!sys::Exists(path))
            continue;
        if (!sys::IsPlainFile(path)) {
            skipped.push_back(path);
            continue;
        }
        const bool inSet = std::any_of(described.begin(), described.end(), [&](const std::string& file) {
            return sys::EqualsNoCase(file, path);
        });
        if (!wholeSetKnown || inSet)
            companions.push_back(path);
    }
    return companions;
}

// Puts the copy's record file and its companions in place of the open well's, all of them or
// none (FilePlacing.h); false (shown) when the set is refused (its files do not belong
// together, or the record file is not a plain file) or could not be restored.
bool CopyBackupSetOverWell(const WellStore& w, const InstalledInstruments& instruments,
                           const std::string& copy)
{
    const ui::WaitCursor wait;
    // A set a killed backup left being placed is whole: it is finished before it is read.
    if (const sys::Result placed =
            transfer::FinishPlacingBackupSets(sys::FolderOf(copy), WellOfCopy(copy));
        !placed) {
        ui::MessageBox(placed.error + "\nNothing was restored.", "Restore Failed");
        return false;
    }
    std::vector<std::string> described;
    if (const sys::Result checked = transfer::DescribedSetFiles(copy, described); !checked) {
        ui::MessageBox(checked.error + "\nNothing was restored.", "Restore Failed");
        return false;
    }
    std::vector<std::string> skipped;
    std::vector<transfer::PlacedFile> files = {{copy, RestoredWellPath(w)}};
    for (const std::string& companion :
         CompanionsOf(MassSpecRestored(w, instruments), copy, described, skipped)) {
        const std::string name = sys::NameOf(companion);
        const std::string extension = name.substr(name.rfind('.'));
        files.push_back({companion, sys::EqualsNoCase(extension, ".fit")
                                        ? w.fitPath
                                        : w.wellFolder + w.wellBaseName + extension});
    }
    if (const sys::Result restored =
            transfer::PlaceFiles(transfer::PlacingKind::Restore, w.dataFolder, w.wellBaseName,
                                 files.front().into, files, transfer::Staging::Copy);
        !restored) {
        ui::MessageBox(restored.error, "Restore Failed");
        return false;
    }
    if (!skipped.empty()) {
        std::string text = "Not restored, as they are not plain files:";
        for (const std::string& path : skipped)
            text += "\n" + path;
        ui::MessageBox(text, "Restore");
    }
    return true;
}

// Opens the restored well; drilling mode starts again on it.
void ReopenRestoredWell(const WellStore& w, WellReopening& reopening)
{
    reopening.ReopenWell(RestoredWellPath(w));
}

} // namespace

int WellTransfer::RestoreLatestBackup()
{
    const WellStore& w = Store();
    if (!CopyBackupSetOverWell(w, Installed(), w.lastWellCopyPath))
        return 0;
    ReopenRestoredWell(w, Reopening());
    return 1;
}

void WellTransfer::CmRestore()
{
    const WellStore& w = Store();
    sys::WellLock lock;
    if (!TakeWellToRestoreOver(w, lock))
        return;
    const std::string latest = w.lastWellCopyPath;
    if (!latest.empty() && sys::FileSize(latest) &&
        ui::MessageBox("To Restore The Most Recent Backup File, Click OK\n OR, To Select From a "
                       "List, Click Cancel",
                       latest, ui::MB_OKCANCEL) == ui::IDOK) {
        if (CopyDepth(*this, latest) < w.currentDepth - kRestoreDepthMarginFt) {
            ui::MessageBox(kLatestShallowerText, "");
            return;
        }
        if (RestoreLatestBackup())
            return;
    }
    if (Edits().EditorHoldsWindow(true) || Edits().DialogHoldsWell()) {
        ui::Beep();
        return;
    }
    const std::optional<std::string> chosen = ui::GetOpenFileName(
        {"Drevano Files (*.dvw)|*.dvw|", "dvw", transfer::BackupFolder(w, secondCopyFolder)});
    if (!chosen)
        return;
    if (!sys::EqualsNoCase(WellOfCopy(*chosen), w.wellBaseName)) {
        ui::MessageBox(FormatText("%s is not a copy of the open well %s", chosen->c_str(),
                                  w.wellBaseName.c_str()),
                       "Restore Failed");
        return;
    }
    if (CopyDepth(*this, *chosen) < w.currentDepth - kRestoreDepthMarginFt) {
        ui::MessageBox(kChosenShallowerText, "");
        return;
    }
    if (!CopyBackupSetOverWell(w, Installed(), *chosen))
        return;
    ReopenRestoredWell(w, Reopening());
    ui::MessageBox("You need to close, then reopen Drevano to complete the restore process", "");
}
