#include "transfer/WellTransfer.h"

#include "app/LogWindow.h"

LogWindow& WellTransfer::win() { return static_cast<LogWindow&>(*this); }
const LogWindow& WellTransfer::win() const { return static_cast<const LogWindow&>(*this); }

int WellTransfer::CopyWellFileToFolder(std::string_view extension, std::string_view folder)
{
    // Not yet built: copies the well file to the folder or the live-update folder.
    return 0;
}

int WellTransfer::AutoBackupWellFiles(std::string_view reason, bool toBackupDrive)
{
    // Not yet built: copies the well's record files into the backup folder while drilling.
    return 0;
}

int WellTransfer::BackupWell(bool)
{
    // Not yet built: backs the well's files up and sets the last-full-backup depth.
    return 0;
}

int WellTransfer::ArchiveWell()
{
    // Not yet built: zips the well's files into the archives folder.
    return 0;
}

void WellTransfer::ClearTransferFolders(int)
{
    // Not yet built: deletes the transfer files and the well files of the remote folders.
}

void WellTransfer::DeleteWellFileSet(std::string_view, bool)
{
    // Not yet built: deletes the well's files or moves them into the "DELETED" folder.
}

int WellTransfer::ApplyPartialUpdates(std::string_view)
{
    // Not yet built: appends partial update files to their record files and deletes them.
    return 0;
}

int WellTransfer::CheckReceivedPackages(std::string_view)
{
    // Not yet built: applies the update packages found in the receive folder.
    return 0;
}

int WellTransfer::RenameReceivedPicture()
{
    // Not yet built: offers to rename a picture of the well that arrived in a package.
    return 0;
}

int WellTransfer::CopyDriveTestFile(std::string_view)
{
    // Not yet built: copies the data folder's test file into the folder and deletes the copy.
    return 0;
}

int WellTransfer::MoveToDatedChartFile(std::string_view)
{
    // Not yet built: moves the file into the chart folder under today's dated chart name.
    return 0;
}

int WellTransfer::MoveToDatedWitsFile(std::string_view)
{
    // Not yet built: moves the file into the WITS folder under today's dated WITS name.
    return 0;
}

void WellTransfer::PruneBackupFolder()
{
    // Not yet built: deletes the backup folder's files of other wells.
}

void WellTransfer::PruneBackupCopies(bool)
{
    // Not yet built: keeps the 30 deepest dated backup copies of the record file.
}

void WellTransfer::ClearWellFilesInFolder(std::string_view, bool)
{
    // Not yet built: deletes the well files of the folder.
}

int WellTransfer::ClearSendFolder(bool)
{
    // Not yet built: deletes the pictures, archives, texts and charts of the send folder.
    return 0;
}

void WellTransfer::TransferTimerTick()
{
    // Not yet built: shared-folder synchronisation, PDF hand-off, shared well reload, caption.
}

void WellTransfer::CmRemoteMonitorSetup()
{
    // Not yet built: runs the remote monitor setup.
}

void WellTransfer::CmSendFile()
{
    // Not yet built: builds and sends the send package.
}

void WellTransfer::CmArchiveAll()
{
    // Not yet built: zips the well's files into the archives folder.
}

void WellTransfer::CmRestore()
{
    // Not yet built: restores a well from a backup or an archive.
}

void WellTransfer::CmLiveUpdateSetup()
{
    // Not yet built: runs the live update configuration.
}

std::string WellTransfer::TransferCopyFolder() const
{
    // Not yet built: the transfer settings' copy option and folder.
    return {};
}
