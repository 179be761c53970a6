#pragma once

#include <array>
#include <string>
#include <string_view>

class LogWindow;

// The main window's part that copies the well's files away: to the live-update folder, to
// backups and into send packages.
class WellTransfer {
public:
    LogWindow& win();
    const LogWindow& win() const;

    // ---- Dated day files and logs.
    // Writes today's tag "@M-DD-YY" (yesterday's with yesterday set) into text, refreshing the
    // window's local time; answers the day of the month used.
    int MakeDateTag(std::string& text, bool yesterday);
    // Reads the tag of a dated name (text "@" month "-" day "-" year "." extension); 0 for a
    // name without a tag, else 1.
    static int ParseDateTag(std::string_view name, int& month, int& day, int& year);
    // 1 when the gas chart's watched day file at path was written since the last call (the
    // first call only remembers its time); 0 for any other path.
    int HasWatchedFileChanged(const std::string& path);
    // When the WITS chart's watched day file was written since the last look, reads it and
    // shows its values in the open WITS chart; remembers the time.
    void ReloadChartFileIfChanged();
    // The transfer setup's two copy-files switches and their folder: with both on, every write
    // of a WITS day file leaves a read-only copy of it in that folder.
    std::array<bool, 2> copyFilesSwitches{};
    std::string copyFilesFolder;

    // Copies data folder + base name + extension to folder (the live-update folder of the well
    // settings when folder is empty); 1 when done.
    int CopyWellFileToFolder(std::string_view extension, std::string_view folder);
    // In drilling mode copies the well's record files into the backup folder under names that
    // carry the depth and the time, and journals the reason. 1 when the backup was made.
    int AutoBackupWellFiles(std::string_view reason, bool toBackupDrive);
    // The Backup command's body (silent: no boxes); nonzero when the backup was made, which
    // sets the window's last-full-backup depth to the current depth.
    int BackupWell(bool silent);
    // Zips the open well's files, its dated WITS and chart files and its send package into the
    // archives folder; reports its own errors. 1 when archived.
    int ArchiveWell();
    // Deletes the data folder's transfer files and the well files of the "remote" and the
    // second copy folders (which 1: all of them).
    void ClearTransferFolders(int which);
    // With remove, deletes the files of the well at basePath; without, moves them into the
    // "DELETED" folder.
    void DeleteWellFileSet(std::string_view basePath, bool remove);
    // Builds an update package of the last feet for the remote office (automatic 1 while
    // drilling); 1 when the package was copied.
    int BuildUpdatePackage(int automatic);

    // ---- Start, housekeeping and close of the program.
    bool remoteMonitorOn = false;         // timer 1 drives the remote monitor
    bool remoteWellView = false;          // a well of another site is viewed: memos are not saved
    bool mailHelperRunning = false;       // the mail helper program was started and not told to close
    // Tells the running mail helper to close.
    void CloseMailHelper();
    std::string receiveFolder;            // where the remote monitor finds received packages

    // Appends each file matching the pattern to its base record file and deletes it; 0 when none.
    int ApplyPartialUpdates(std::string_view pattern);
    // 1 when received packages were found in the folder and applied.
    int CheckReceivedPackages(std::string_view folder);
    // 0 when no picture of the well arrived.
    int RenameReceivedPicture();
    // The folder a newly opened well is copied to when the transfer copy option is on; empty
    // when it is off or names no folder.
    std::string TransferCopyFolder() const;
    // Write test of a backup target; 1 when the test copy succeeded.
    int CopyDriveTestFile(std::string_view folder);
    int MoveToDatedChartFile(std::string_view path);
    int MoveToDatedWitsFile(std::string_view path);
    void PruneBackupFolder();
    void PruneBackupCopies(bool onBackupDrive);
    // Deletes the well files of a folder (never the data folder or the open well's folder).
    void ClearWellFilesInFolder(std::string_view folder, bool alsoBackup);
    // 0 when the send folder is missing.
    int ClearSendFolder(bool withPdfFiles);
    // The housekeeping step of timer 5 outside drilling mode.
    void TransferTimerTick();

    // ---- Commands of the message table.
    void CmRemoteMonitorSetup();
    void CmSendFile();
    void CmArchiveAll();
    void CmRestore();
    void CmLiveUpdateSetup();

    // ---- Services the well opening calls.
    // Starts the remote monitor of an office installation.
    void StartRemoteMonitor();
    // Copies the well's layout files (colours, schemes, custom tracks) to the data folder.
    void CopyLayoutFilesToDataDir(int index);
};
