// The Backup command: the well copied or zipped to the chosen drive, checked before and after,
// with the day's chart and WITS files and, on a removable drive, the well package.
#include <cstring>

#include "wellfile/datafolder/DataFolders.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/FileWrite.h"
#include "platform/sys/Paths.h"
#include "platform/ui/MessageHost.h"
#include "platform/ui/StandardIds.h"
#include "platform/ui/WaitCursor.h"
#include "platform/ui/dialogs/DialogHost.h"
#include "services/Installation.h"
#include "services/Notices.h"
#include "services/RedrawRequests.h"
#include "transfer/DayFiles.h"
#include "transfer/DrillingRun.h"
#include "transfer/FollowedLog.h"
#include "transfer/TransferFolders.h"
#include "transfer/WellTransfer.h"
#include "transfer/backup/BackupDlg.h"
#include "transfer/backup/BackupDrives.h"
#include "transfer/backup/BackupSets.h"
#include "transfer/packages/PackageArchive.h"
#include "wellfile/WellStore.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/records/RecordFile.h"

namespace {

constexpr const char* kLocalBackupWarning =
    "PLEASE NOTE Back Ups to %s WILL NOT be available\nif the hard drive crashes. We STRONGLY "
    "RECOMMEND\nbacking up to a USB Thumb drive or other REMOVEABLE drive.\n %s ";
constexpr const char* kDeeperBackupText =
    "Current back up file is deeper than current data file\nIf you have made a depth correction "
    "shallower\nsince the last backup, click OK to continue.\n\nOtherwise click cancel to abort "
    "and try a different\ndisk in the drive. SAVE THE OLD DISK!\nIf not sure Call the office or "
    "Halvik";

// "Drive /media/stick/  (E:\) is available", or two such drives joined by "OR"; empty without
// removables.
std::string AvailabilityText(const WellStore& w, const std::vector<std::string>& removable)
{
    // At most two drives are named, the first two of the list; further ones go unmentioned.
    if (removable.empty())
        return {};
    const std::string first = transfer::DriveLabel(w, removable[0]);
    if (removable.size() == 1)
        return "Drive " + first + " is available";
    return "Drive " + first + "  OR  " + transfer::DriveLabel(w, removable[1]) + " are available";
}

// The well package built into the send folder and copied to the drive's root.
void CopyWellPackageToDrive(WellTransfer& transfer, const std::string& drive)
{
    const WellStore& w = transfer.Store();
    // The flag stays up while the package is built and copied; with no early return below, it
    // comes down whether or not the build worked.
    transfer.buildingBackupPackage = true;
    const std::string root = sys::NativePath(drive);
    // A copy killed here before left its temporary on the drive, where no start-up looks.
    (void)sys::RemoveAbandonedTemporaries(root, w.wellBaseName + ".DV_");
    if (transfer.BuildSendPackage()) {
        const sys::Result copied =
            sys::CopyFile(transfer::SendFolder(w.dataFolder) + w.wellBaseName + ".DV_",
                          sys::JoinPath(root, w.wellBaseName + ".DV_"), true);
        if (!copied)
            ui::MessageBox("The well package is not on the drive:\n" + copied.error, "Backup");
    }
    transfer.buildingBackupPackage = false;
}

// Zips one day file next to the backup and tells the user how it went; 1 when zipped.
int ZipDayFile(const std::string& source, const std::string& archive, const char* done,
               const char* failed)
{
    // Both formats take one %s, the archive's path; on failure the reason from ZipPackage follows
    // on a line of its own.
    const sys::Result zipped = transfer::ZipPackage(archive, {source});
    ui::MessageBox(FormatText(zipped ? done : failed, archive.c_str()) +
                       (zipped ? "" : "\n" + zipped.error),
                   "\"" + source + "\"");
    return zipped ? 1 : 0;
}

} // namespace

// Returns 1 when each record lies exactly 2 deeper than the one before: 100, 102, 104 passes,
// while 100, 102, 106 fails because 106 is not 104, and a repeated depth fails too. A file of one
// record or none passes; one that cannot be opened gives the same 0 as a broken sequence.
int WellTransfer::CheckDepthSequence()
{
    const WellStore& w = Store();
    const RecordFile file = RecordFile::Open(w.dvwPath, RecordFile::Mode::Read);
    if (!file) {
        ui::MessageBox(w.dvwPath, "File Error In Read Records");
        return 0;
    }
    // The division drops an incomplete record at the end of the file.
    const int64_t count = file.SizeInBytes() / static_cast<int64_t>(sizeof(RECORD));
    std::vector<RECORD> records(static_cast<std::size_t>(std::max<int64_t>(count, 0)));
    // Cutting the vector to the count really read keeps zero-filled records out of the comparison
    // below.
    records.resize(static_cast<std::size_t>(file.Read(std::span<RECORD>(records), 0)));
    for (std::size_t i = 1; i < records.size(); ++i)
        if (records[i].depth != records[i - 1].depth + 2)
            return 0;
    return 1;
}

// Serves both ends of a copy: before it, asks whether a larger existing copy may be replaced;
// after it, reports whether source and copy have the same size. Either way a broken depth sequence
// gives 0 first.
int WellTransfer::CheckBackupSize(bool beforeCopy, const std::string& copyPath)
{
    WellStore& w = Store();
    if (!CheckDepthSequence())
        return 0;
    // In unmanned mode the depth sequence alone decides: no size is read, and neither the question
    // nor the size report appears.
    if (w.wellSettings.unmannedMode)
        return 1;
    const auto dataBytes =
        static_cast<long>(sys::FileSize(w.wellFolder + w.wellBaseName + ".dvw").value_or(0));
    // A copy that does not exist counts as -1, below any real size, so a first backup passes the
    // test below without a question, and after copying a missing copy never equals the source,
    // even one counted as 0.
    const std::optional<std::uint64_t> copy = sys::FileSize(copyPath);
    const long copyBytes = copy ? static_cast<long>(*copy) : -1;
    if (beforeCopy) {
        // Size stands in for depth: 48000 bytes of data against a copy of 52000 asks the user,
        // equal sizes do not.
        if (dataBytes >= copyBytes)
            return 1;
        return ui::MessageBox(FormatText("%s ", kDeeperBackupText), "Back Up", ui::MB_OKCANCEL) ==
                       ui::IDOK
                   ? 1
                   : 0;
    }
    const std::string sizes =
        FormatText("Source file size= %ld \n\rBackup file size= %ld", dataBytes, copyBytes);
    const bool equal = dataBytes == copyBytes;
    ui::MessageBox(sizes, equal ? "Back up Success" : "SIZE ERROR");
    return equal ? 1 : 0;
}

bool WellTransfer::CopyGasMonCfgWanted()
{
    return DayFileOwners().GasMonitorSettingsBackedUp();
}

// The archive alone decides the result: once it is written the answer is 1, whatever becomes of
// the settings file and the package copied after it.
int WellTransfer::ZipWellBackup(const std::string& drive)
{
    WellStore& w = Store();
    const std::string folder = transfer::BackupFolder(w, drive);
    (void)sys::CreateFolders(folder);
    const sys::Result zipped = transfer::ZipPackage(
        folder + w.wellBaseName + ".zip",
        {w.wellFolder + w.wellBaseName + ".*", w.wellFolder + "gasmon.cfg"});
    if (!zipped) {
        ui::MessageBox(FormatText("Error No. %d", transfer::kZipFailedNumber) + "\n" + zipped.error,
                       "Zip failed");
        return 0;
    }
    // From "E:\" the first two characters and "\gasmon.cfg" make "E:\gasmon.cfg", in the drive's
    // root. This is the data folder's file; the archive above takes the well folder's.
    if (CopyGasMonCfgWanted())
        (void)sys::CopyFile(w.dataFolder + "gasmon.cfg",
                            sys::NativePath(drive.substr(0, 2) + "\\gasmon.cfg"), true);
    // BackupWell makes the package itself only for uncompressed backups, so a zipped one gets it
    // here, once.
    if (!transfer::IsLocalDrive(drive))
        CopyWellPackageToDrive(*this, drive);
    return 1;
}

// The tag from MakeDateTag goes into the names of both the day file and its archive; the archive's
// extension ends in an underscore, .cht becoming .ch_.
int WellTransfer::ZipDatedChartFile(const std::string& drive)
{
    WellStore& w = Store();
    std::string tag;
    MakeDateTag(tag, false);
    const std::string name = w.wellBaseName + tag;
    return ZipDayFile(WellChartDayFolder(w.wellFolder) + name + ".cht",
                      transfer::BackupFolder(w, drive) + name + ".ch_", "Chart file compressed to %s",
                      "Chart file compression failed %s");
}

// Works as ZipDatedChartFile does, but finds the day file through the data folder, not the well
// folder.
int WellTransfer::ZipDatedWitsFile(const std::string& drive)
{
    WellStore& w = Store();
    std::string tag;
    MakeDateTag(tag, false);
    const std::string name = w.wellBaseName + tag;
    return ZipDayFile(WitsDayFolder(w.dataFolder) + name + ".wit",
                      transfer::BackupFolder(w, drive) + name + ".wi_", "Wits file compressed to %s",
                      "Wits file compression failed %s");
}

// Copies the well into a staging folder, describes the files there, then has PlaceBackupSet swap
// them in. The last set is not touched while copying and describing can still fail, and the
// staging folder is removed on success and failure alike.
bool WellTransfer::CopyBackupSet(const std::string& folder)
{
    WellStore& w = Store();
    sys::Result made;
    const std::string staging = sys::CreateTemporaryFolder(folder + w.wellBaseName, &made);
    if (staging.empty()) {
        ui::MessageBox("No backup was made:\n" + made.error, "Backup");
        return false;
    }
    std::string source = w.dvwPath;
    std::string staged = staging + w.wellBaseName + ".dvw";
    const std::string previousCopy = w.lastWellCopyPath; // the copy names the staged file
    bool copied = false;
    {
        const ui::WaitCursor wait;
        copied = w.CopyWellAs(source, staged, 0) == 1;
    }
    w.lastWellCopyPath = previousCopy;
    if (!copied) // the copy has named the file it could not write
        ui::MessageBox("No backup was made; the last backup set is kept.", "Backup");
    // A copy of another size is told now and never replaces the last set.
    if (copied && sys::FileSize(staged) != sys::FileSize(w.wellFolder + w.wellBaseName + ".dvw"))
        copied = CheckBackupSize(false, staged) == 1;
    // Starts as a failure so that a copy that did not work skips placing, still reaches the
    // clean-up and then leaves with false.
    sys::Result placed = sys::Result::Failure("");
    if (copied) {
        placed = transfer::DescribeBackupSet(staging, w.wellBaseName);
        if (placed)
            placed = transfer::PlaceBackupSet(staging, folder, w.wellBaseName, w.dvwPath);
        if (!placed)
            ui::MessageBox("The backup set was not put in place; the last one is kept.\n" +
                               placed.error,
                           "Backup");
    }
    (void)sys::RemoveTemporaryFolder(staging);
    if (!placed)
        return false;
    const std::string target = folder + w.wellBaseName + ".dvw";
    if (Installed().RunsDrillingMode())
        w.lastWellCopyPath = target;
    // Told only now that the set is in place.
    return CheckBackupSize(false, target) == 1;
}

// Settles the drive first, then checks the record file, then zips or copies, and last adds day
// files and the package. Returns 1 only when the zip or the copied set succeeded; day files and
// package do not change the result.
int WellTransfer::BackupWell(bool silent)
{
    WellStore& w = Store();
    (void)ListLogicalDrives();
    Told().JournalCommand("OPEN BACKUP at  %d  %s");
    WELLSETTINGS settings;
    std::string drive = w.LoadWellSettings(settings) ? std::string(FixedText(settings.backupDrive))
                                                     : std::string(transfer::kLocalDrive);
    // Relies on the drive list refreshed above: a stored "E:\" whose volume is no longer mounted
    // is not listed and falls back to "C:\".
    if (!transfer::IsLocalDrive(drive) && !transfer::ListedDrive(driveList, drive))
        drive = transfer::kLocalDrive;
    if (transfer::IsLocalDrive(drive))
        ui::MessageBox(FormatText(kLocalBackupWarning, transfer::DriveLabel(w, drive).c_str(),
                                  AvailabilityText(w, removableDrives).c_str()),
                       "Information");
    if (!silent) {
        BackupDlg dialog(*this, Log().DialogParent(), settings);
        if (dialog.Execute() != ui::IDOK)
            return 0;
        drive = FixedText(settings.backupDrive);
        // AutoBackupWellFiles and PruneBackupCopies read this too, so the drive chosen here also
        // becomes the one for automatic copies.
        secondCopyFolder = drive;
        (void)w.SaveWellSettings(settings);
        Redraws().Redraw(true);
    }
    const std::string folder = transfer::BackupFolder(w, drive);
    // Tested before the folders are created, so that a drive that is not there is reported and not
    // given a new folder at its path.
    if (!transfer::IsLocalDrive(drive) && !sys::IsFolder(sys::NativePath(drive))) {
        if (!silent)
            ui::MessageBox("Failure reading drive ", "Backup");
        return 0;
    }
    (void)sys::CreateFolders(folder);
    // A backup killed here before leaves its temporaries in the folder, which may be a drive
    // that no start-up looks at.
    (void)sys::RemoveAbandonedTemporaries(folder, w.wellBaseName);
    const std::string target = folder + w.wellBaseName + ".dvw";

    if (!CheckDepthSequence()) {
        // The last good copy stays: a damaged file never replaces it.
        if (!silent)
            ui::MessageBox("Error in file Back up Aborted", "Backup");
        (void)w.LoadAndRepairDepthFile();
        // The backup ends here even when the repair works; the repaired file is saved by the next
        // Backup.
        return 0;
    }

    bool backedUp = false;
    if (compressBackup) {
        backedUp = ZipWellBackup(drive) == 1;
    } else {
        // Cancel at the question about a deeper copy ends the backup before anything is staged,
        // with the old set still in place.
        if (!CheckBackupSize(true, target))
            return 0;
        backedUp = CopyBackupSet(folder);
    }
    // Recorded only after success, as the dialog shows this depth as the last one backed up.
    if (backedUp)
        Drilling().SetLastBackupDepth(w.currentDepth);
    // A silent uncompressed backup takes no day files. Otherwise they are tried even when the
    // backup itself failed, each telling its own outcome.
    if (!silent || compressBackup) {
        if (backupGasCharts)
            (void)ZipDatedChartFile(drive);
        if (settings.witsLinkOn && backupWitsCharts)
            (void)ZipDatedWitsFile(drive);
    }
    if (!compressBackup && !transfer::IsLocalDrive(drive))
        CopyWellPackageToDrive(*this, drive);
    Told().JournalCommand("CLOSE BACKUP at  %d  %s");
    return backedUp ? 1 : 0;
}
