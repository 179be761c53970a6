// Backup copies of the well, named "<well>@<even depth>-<hhmm>.<extension>": the automatic
// copies while drilling, their pruning, and the write test of a backup drive.
#include <algorithm>
#include <array>
#include <charconv>

#include "platform/sys/Clock.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/FileSearch.h"
#include "platform/sys/FileWrite.h"
#include "platform/sys/NoCase.h"
#include "platform/sys/Paths.h"
#include "platform/ui/WaitCursor.h"
#include "services/EditState.h"
#include "services/Installation.h"
#include "services/LocalClock.h"
#include "services/Notices.h"
#include "transfer/DrillingRun.h"
#include "transfer/WellTransfer.h"
#include "transfer/backup/BackupDrives.h"
#include "wellfile/WellStore.h"
#include "wellfile/records/FormatText.h"

namespace {

constexpr int kBackupCopiesKept = 30;
// Companions copied with an automatic copy of the record file, from the well folder.
constexpr std::array<const char*, 3> kAutoBackupNotes = {".mem", ".hxt", ".topx"};
// What goes with a pruned copy of the record file.
constexpr std::array<const char*, 4> kPrunedCompanions = {".dvx", ".mem", ".hxt", ".fit"};

// "<well>@<even depth>-<hhmm>", with "-2", "-3" ... while a copy of that name exists: no
// backup overwrites another.
std::string FreeBackupCopyName(const std::string& folder, const std::string& baseName,
                               int32_t evenDepth, const sys::SystemTime& now)
{
    const std::string name = baseName + FormatText("@%d-%02d%02d", evenDepth, now.hour, now.minute);
    if (!sys::Exists(folder + name + ".dvw"))
        return name;
    for (int number = 2;; ++number) {
        const std::string numbered = name + FormatText("-%d", number);
        if (!sys::Exists(folder + numbered + ".dvw"))
            return numbered;
    }
}

// A journal line of the backup: reason, depth and the time of day.
void JournalBackup(WellStore& w, Notices& told, const char* format, std::string_view reason)
{
    const std::string time = w.TimeOfDayNow();
    told.Journal(FormatText(format, std::string(reason).c_str(), w.currentDepth, time.c_str()));
}

} // namespace

int WellTransfer::BackupCopyDepth(std::string_view name) const
{
    const std::size_t at = name.find('@');
    if (at == std::string_view::npos)
        return Store().startDepth;
    const std::string_view digits = name.substr(at + 1);
    int depth = 0;
    // Digits that are not a depth (none, or too many) count as depth 0: such a copy sorts before
    // every copy that names its depth, so pruning takes it first.
    if (std::from_chars(digits.data(), digits.data() + digits.size(), depth).ec != std::errc{})
        return 0;
    return depth;
}

void WellTransfer::SortBackupCopiesByDepth(std::span<std::string> names, int count) const
{
    const std::size_t sorted = std::min(names.size(), static_cast<std::size_t>(std::max(count, 0)));
    std::stable_sort(names.begin(), names.begin() + static_cast<std::ptrdiff_t>(sorted),
                     [this](const std::string& a, const std::string& b) {
                         return BackupCopyDepth(a) < BackupCopyDepth(b);
                     });
}

int WellTransfer::AutoBackupWellFiles(std::string_view reason, bool toBackupDrive)
{
    WellStore& w = Store();
    const EditState& edits = Edits();
    if (backupBusy || edits.EditorHoldsWindow(false) || edits.DialogHoldsWell()) {
        JournalBackup(w, Told(), "Back Up Failed  Edits Active %s at  %d  %s", reason);
        return 0;
    }
    if (!Installed().RunsDrillingMode())
        return 0;
    backupBusy = true;
    (void)ListLogicalDrives();
    const int32_t evenDepth = w.currentDepth - w.currentDepth % 2;
    const bool listed = toBackupDrive && transfer::ListedDrive(driveList, secondCopyFolder);
    // A drive that is gone is forgotten until the settings are read again; a backup that was
    // not asked to go to the drive leaves the choice alone.
    if (toBackupDrive && !listed)
        secondCopyFolder = transfer::kLocalDrive;
    const std::string folder =
        transfer::BackupFolder(w, listed ? secondCopyFolder : std::string(transfer::kLocalDrive));
    (void)sys::CreateFolders(folder);

    JournalBackup(w, Told(), "Open Auto BACKUP %s at  %d  %s", reason);
    const std::string name = FreeBackupCopyName(folder, w.wellBaseName, evenDepth, Clock().Now());
    const std::string copy = folder + name + ".dvw";
    if (!sys::CopyFile(w.dvwPath, copy, false)) {
        JournalBackup(w, Told(), "Auto BACKUP FAILED %s at  %d  %s", reason);
        backupBusy = false;
        return 0;
    }
    w.lastWellCopyPath = copy;
    {
        const ui::WaitCursor wait;
        (void)sys::CopyFile(w.dvxPath, folder + name + ".dvx", false);
        if (Installed().HasMassSpectrometer() && sys::FileSize(w.fitPath))
            (void)sys::CopyFile(w.fitPath, folder + name + ".fit", false);
        for (const char* extension : kAutoBackupNotes)
            (void)sys::CopyFile(w.wellFolder + w.wellBaseName + extension,
                                folder + name + extension, false);
    }
    backupBusy = false;
    JournalBackup(w, Told(), "Close Auto BACKUP %s at  %d  %s", reason);
    return 1;
}

int WellTransfer::PruneBackupCopies(bool onBackupDrive)
{
    const WellStore& w = Store();
    const std::string folder =
        transfer::BackupFolder(w, onBackupDrive ? secondCopyFolder : transfer::kLocalDrive);
    // Only this well's copies: the local folder also holds other wells' until they are pruned.
    std::vector<std::string> names = sys::ListMatchingNames(folder + w.wellBaseName + "@*.dvw");
    const int count = static_cast<int>(names.size());
    if (count <= kBackupCopiesKept)
        return 0;
    SortBackupCopiesByDepth(names, count);
    for (int i = 0; i < count - kBackupCopiesKept; ++i) {
        const std::string& name = names[static_cast<std::size_t>(i)];
        if (BackupCopyDepth(name) >= w.currentDepth)
            continue;
        const std::string stem = folder + WellStore::FileNameOfPath(name, true);
        (void)DeleteFiles(folder + name, {}, true);
        for (const char* extension : kPrunedCompanions)
            (void)DeleteFiles(stem + extension, {}, true);
    }
    return 1;
}

int WellTransfer::CopyDriveTestFile(std::string_view folder)
{
    const WellStore& w = Store();
    const std::string source = w.dataFolder + std::string(transfer::kDriveTestFile);
    // The test needs a file to copy: a missing one is made, so that it tests the drive alone.
    if (!sys::FileSize(source))
        (void)sys::ReplaceFile(source, "drive test\r\n");
    const std::string copy = sys::JoinPath(sys::NativePath(folder), transfer::kDriveTestFile);
    if (!sys::CopyFile(source, copy, true))
        return 0;
    (void)sys::DeleteFile(copy);
    return 1;
}
