#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

#include "platform/sys/FileOps.h"
#include "services/WellSession.h"
#include "transfer/LiveWellSettings.h"
#include "transfer/TransferPeers.h"
#include "wellfile/companions/REPORT.h"
#include "wellfile/datafolder/USERPROFILE.h"
#include "wellfile/dayfiles/WITSSAMPLE.h"

class WellStore;
struct REMOTEMONCFG;
struct RemoteMonitorSetupData;

// The main window's part that copies the well's files away: to the live-update folder, to
// backups and into send packages, and that keeps the data folder tidy.
//
// Every routine works on absolute paths beneath the data, well and send folders and leaves the
// current folder alone: the file copy threads run meanwhile. A relative folder given to a routine
// is taken inside the data folder.
class WellTransfer {
public:
    explicit WellTransfer(const TransferPeers& peers) : peers_(peers) {}
    WellTransfer(const WellTransfer&) = delete;
    WellTransfer& operator=(const WellTransfer&) = delete;

    // ---- What transfer asks of the running program: the narrow services, never the window.
    WellSession& Session() { return peers_.session; }
    const WellSession& Session() const { return peers_.session; }
    WellStore& Store() { return peers_.session.Store(); }
    const WellStore& Store() const { return peers_.session.Store(); }
    const Installation& Installed() const { return peers_.installation; }
    Notices& Told() { return peers_.notices; }
    RedrawRequests& Redraws() { return peers_.redraws; }
    const LocalClock& Clock() const { return peers_.clock; }
    EditState& Edits() { return peers_.edits; }
    // The WITS link's and the gas chart's day files.
    DayFiles& DayFileOwners() { return peers_.dayFiles; }
    // Drilling mode's foot and package pace while it runs.
    DrillingRun& Drilling() { return peers_.drilling; }
    // The window's opening of a well whose files transfer replaced.
    WellReopening& Reopening() { return peers_.reopening; }
    // The window's remote monitor switch and timer.
    RemoteMonitorSwitch& RemoteMonitor() { return peers_.remoteMonitor; }
    // The copy threads that carry packages away.
    PackageCopies& Copies() { return peers_.copies; }
    // The log kept in step with well files other computers write or packages replaced.
    FollowedLog& Log() { return peers_.log; }
    const FollowedLog& Log() const { return peers_.log; }
    // The open well's e-log curve file.
    WellCurves& Curves() { return peers_.curves; }
    // The cuttings pictures the log lists.
    LogPictures& Pictures() { return peers_.pictures; }
    const LogPictures& Pictures() const { return peers_.pictures; }
    // The LAS file and header stamp Send File asks of the parts that write them.
    SendFileParts& SendParts() { return peers_.sendParts; }
    // The window's switch of the live updates.
    LiveUpdateSwitch& LiveUpdates() { return peers_.liveUpdates; }

    // ---- Deleting and listing files by name.
    // With a path: deletes that file, read-only or not, and answers 1; a memo file (".MEM" in
    // any case) only with force, else 0. With an empty path: deletes every file that matches
    // the pattern (a folder and a wildcard name); 1 when any matched. The names "*", ".*" and
    // ".mem" are refused with 0, so no slip empties a folder or its memos.
    int DeleteFiles(std::string_view path, std::string_view pattern, bool force);
    // At most max names of the files matching the pattern, in search order, with their write
    // times (seconds since 1970); the number stored minus one, 0 when none matched.
    int ListMatchingFiles(std::vector<std::string>& names, int max, std::string_view pattern,
                          std::vector<int64_t>& times) const;
    // basePath is a folder and a base name. With remove deletes the well's file set (its memos
    // too); without, moves the well's files into the data folder's "DELETED" folder. 1.
    int DeleteWellFileSet(std::string_view basePath, bool remove);
    // Deletes the well files of a folder: never the data folder or the open well's folder, and
    // nothing when the path names no folder. A path without a closing separator also names the
    // files of its last part in the folder above ("old/W1": "old/W1.dvw", "old/W1@5312-145.dvw"),
    // never those of a well whose name merely begins with it; with alsoBackup that name's copies
    // in the "backup" folder beside it go too. 0 when refused.
    int ClearWellFilesInFolder(std::string_view folder, bool alsoBackup);
    // Deletes the folder's WITS day files of other wells, unless it holds just one; 0 when no
    // well is open or the folder is the installation folder.
    int DeleteOtherWellsWitsFiles(std::string_view folder);
    // Deletes the files of the data folder's "backup" folder that belong neither to the open well
    // nor to the gas monitor; 0 when that folder holds no file.
    int PruneBackupFolder();
    // Copies the shared well's layout files (index 0: the first eight of the table, else that
    // one) from the well folder into the data folder where no copy is kept there yet; the ".lfg"
    // copy is always renewed. 0 when the well lives in the data folder.
    int CopyLayoutFilesToDataDir(int index);
    // Copies the well's downtime notes ("-DT@" text files of the data folder) into the folder. 1.
    int CopyDowntimeNotes(std::string_view targetFolder);
    // Empties the send folder of the files of the last packages (its printouts stay) and, with
    // alsoRemote, the "remote" folder, the share send folder and the backup folder's record
    // files. 0 when the data folder has no send folder.
    int ClearTransferFolders(bool alsoRemote);
    // Writes one line per well header of the well folder into "Hdr_Export.txt" there; the
    // number of headers, 0 when there is none or the file could not be written (shown).
    int ExportHeadersToText();
    // Set while a backup builds its well package: the send folder's pictures then stay for it,
    // and its printouts stay for Send File.
    bool buildingBackupPackage = false;

    // ---- Dated day files and logs.
    // Writes today's tag "@M-DD-YY" (yesterday's with yesterday set) into text, refreshing the
    // window's local time; answers the day of the month used.
    int MakeDateTag(std::string& text, bool yesterday);
    // Reads the tag of a dated name (text "@" month "-" day "-" year "." extension); 0 for a
    // name without a tag, else 1.
    static int ParseDateTag(std::string_view name, int& month, int& day, int& year);
    // Moves the file at path to today's dated chart or WITS day file. Onto an existing dated
    // file the WITS samples are merged and the chart file is kept beside it under a numbered
    // name; the source goes only once its data is safe, and a failure is journalled. 1.
    int MoveToDatedChartFile(std::string_view path);
    int MoveToDatedWitsFile(std::string_view path);
    // Merges each whole WITS day (".zl8") of the receive folder into today's day file of its
    // name and moves it into "archives"; 0 at the first file that is not a whole day, which
    // stays with the files after it for the next look.
    int MergeReceivedWitsFiles();
    // Merges the older morning report parts received for the well (base + ".0??", ".1??",
    // ".2??") into its report file; 1.
    int MergeReceivedReportParts(std::string_view wellBaseName);
    // Merges the parts matching one pattern (a data-folder path "<base>.0??") into
    // "<base>.rpt", each at its report number, missing numbers filled; a part numbered 0 or
    // above 999 is refused into "quarantine/". Parts go only once the merged file is written.
    void MergeReportPart(std::string_view pattern);
    // One part; nothing (shown) when it cannot be read whole.
    std::optional<REPORT> ReadReportPart(const std::string& path);
    // Replaces "<pattern without extension>.rpt" (the open well's with an empty pattern) with
    // the records; 0 (shown) when it could not be written.
    int WriteMergedReports(std::span<const REPORT> records, std::string_view pattern);
    // Copies the ".wit" files of the data folder (of the well folder for a shared-folder well)
    // into the WITS day-file folder; 0 when there is none.
    int CopyWitsFilesToWitsFolder();

    // ---- Files watched for writes by other programs and computers.
    // 1 when the open well's curve file, record file, the gas chart's day file at path was
    // written since the last look (the first look only remembers); 0 for any other path.
    int HasCurveFileChanged(const std::string& path);
    int HasWellFileChanged(const std::string& path);
    int HasWatchedFileChanged(const std::string& path);
    // When the WITS chart's day file was written since the last look, shows the latest samples
    // in the open WITS chart; remembers the file's version.
    void ReloadChartFileIfChanged();
    // The 100 six-second samples that end now, in the well's local time (zeroed room for 110),
    // bytes the bytes read; empty when the file cannot be opened.
    std::vector<WITSSAMPLE> ReadRecentWitsSamples(const std::string& path, int64_t& bytes);
    std::optional<sys::FileStamp> curveFileStamp;    // made at the first look
    std::optional<sys::FileStamp> wellFileStamp;
    std::optional<sys::FileStamp> watchedChartStamp;
    std::optional<sys::FileStamp> witsChartStamp;
    bool watchedChartFirstLook = true;     // the next look only remembers
    bool witsChartFirstLook = true;

    // ---- The send folder.
    // Copies data folder + base name + extension into folder (the share send folder when
    // empty) unless the copy there is larger; a read-only copy is replaced. 0 when the copy
    // could not be written, else 1 (also when there was nothing to copy).
    int CopyWellFileToFolder(std::string_view extension, std::string_view folder);
    // Deletes the pictures, archives, texts and day files (with withPdfFiles the PDF files) of
    // the send folder; 0 when there is no send folder.
    int ClearSendFolder(bool withPdfFiles);
    // Copy today's incoming WITS log, WITS day file or gas chart day file into the send folder. 1.
    int CopyWitsLogToSendFolder();
    int CopyWitsDayFileToSendFolder();
    int CopyChartDayFileToSendFolder();
    // The horizontal view's state file of the open well, read whole into buffer; 0 (buffer
    // zeroed) when it is missing or not exactly kHorizontalStateBytes long.
    static constexpr std::size_t kHorizontalStateBytes = 157018;
    int LoadHorizontalStateFile(std::span<uint8_t, kHorizontalStateBytes> buffer);

    // ---- Backup copies.
    // The depth in a backup copy's name ("W@5312-145.dvw": 5312); the file start depth for a
    // name without "@".
    int BackupCopyDepth(std::string_view name) const;
    // Shallowest first; copies of one depth keep their order.
    void SortBackupCopiesByDepth(std::span<std::string> names, int count) const;
    // In drilling mode copies the record, per-foot, memo, note and tops files into the backup
    // folder (the backup drive's with toBackupDrive while it is listed, else the data folder's
    // "backup") as "<well>@<even depth>-<hhmm>", numbered when taken, and journals the reason.
    // 1 when the record file was copied; refused (journalled) while edits are active.
    int AutoBackupWellFiles(std::string_view reason, bool toBackupDrive);
    // The Backup command (silent: no dialog and no boxes but the local-drive warning): the well
    // copied or zipped to the chosen drive, its dated chart and WITS zips and the well package
    // on a removable drive. 1 when the backup was made, which sets lastBackupDepth.
    int BackupWell(bool silent);
    // Keeps the 30 deepest automatic copies of the well in the backup folder: each shallower
    // copy set goes whole, never one at or below the current depth. 1 when more than 30 were
    // listed.
    int PruneBackupCopies(bool onBackupDrive);
    // Copies the data folder's "drivetest.cfg" into the folder and deletes the copy; 1 when
    // the folder took it.
    int CopyDriveTestFile(std::string_view folder);
    // Fills driveList with "C:\" and the letters of the mounted volumes (removable ones first,
    // each given a free letter the folders key maps), removableDrives with the removable ones;
    // at most 9. The number listed.
    int ListLogicalDrives();
    // 1 when the record file's depths run in 2-ft steps, else 0 (an unreadable file is shown).
    // It only reads: the backup copies a broken file as it is before the repair runs.
    int CheckDepthSequence();
    // The backup copy of the record file against the well's own (before: the copy must not be
    // deeper unless the user confirms; after: sizes equal). 1 when the backup may go on or
    // succeeded.
    int CheckBackupSize(bool beforeCopy, const std::string& copyPath);
    // The Backup command's copy of the well into the folder as one set (BackupSets.h): copied
    // and size-checked in a temporary folder, then described and moved into place. True when
    // the set is in place; a failure is shown.
    bool CopyBackupSet(const std::string& folder);
    // Zips the well's files into "<drive><well>/<well>.zip" and verifies the archive; with it
    // the gas monitor settings and, on a removable drive, the well package. 1 when zipped.
    int ZipWellBackup(const std::string& drive);
    // True when the gas monitor's settings file belongs with a compressed backup.
    bool CopyGasMonCfgWanted();
    // Zip today's gas chart or WITS day file beside the backup, each told in a box. 1 when zipped.
    int ZipDatedChartFile(const std::string& drive);
    int ZipDatedWitsFile(const std::string& drive);
    // Restores the last automatic backup copy over the open well, all of its files or none
    // (links to the well's files stay), and reopens it; 1 when done.
    int RestoreLatestBackup();
    std::vector<std::string> driveList;   // "C:\", "E:\" ... as the backup drive is stored
    std::string secondCopyFolder;         // drilling mode's second copy, as the settings store it
    std::vector<std::string> removableDrives;
    bool backupBusy = false;              // an automatic backup runs
    bool compressBackup = false;          // the Backup command zips instead of copying
    bool backupGasCharts = false;         // "Backup Gas Charts"
    bool backupWitsCharts = false;        // "Backup Wits Charts"

    // ---- The mail hand-off: an outside mail program reads the files the program leaves it.
    // Replace "mailmsg.txt" and "mailcmd.txt" of the data folder whole (with the well's base name
    // after the text when asked); 0, journalled, when the file could not be written.
    int WriteMailMessage(std::string_view text, bool withWell);
    int WriteMailCommand(std::string_view command, bool withWell);
    // Starts the configured mail program with "/a"; 1 when it started. Without a configured
    // program nothing starts and the hand-off files wait for a script that watches for them.
    int StartMailProgram();
    // True while the mail program this window started is still running.
    bool MailProgramRunning() const;
    // Hands "DREVANO CLOSE" to the mail program while it runs and drops the waiting message.
    void CloseMailHelper();
    bool mailHelperRunning = false;       // the mail program was started or found running
    pid_t mailProgramId = 0;

    // ---- The remote monitor and its settings.
    // The folder a newly opened well is copied to when the remote-monitor settings' copy option
    // is on; empty when it is off or names no folder.
    std::string TransferCopyFolder() const;
    bool remoteMonitorOn = false;         // its timer polls the receive folder
    // A well of another site is viewed (the rig's, on an office's live wells bar): its memos
    // are not saved and its horizontal set-up is not offered.
    bool remoteWellView = false;
    std::string receiveFolder;            // where the remote monitor finds received packages
    // The link as the set-up left it: Update Now builds packages only while sending is on.
    bool sendInDrillingMode = false;
    std::string destinationFolder;        // where this computer's update packages go
    // Aims the update package copy and the WITS link's copy at the destination folder.
    void StageTransferCopies();
    // The set-up dialog's data from the settings and the window, and what its OK stores in both
    // (the file written, the receive folder made when missing).
    RemoteMonitorSetupData RemoteMonitorSetupFor(const REMOTEMONCFG& settings) const;
    void StoreRemoteMonitorSetup(const RemoteMonitorSetupData& data, REMOTEMONCFG& settings);
    // The remote monitor timer's period for the stored interval: seconds as the set-up shows them (60 below
    // 10), at most what a timer holds.
    static int RemoteMonitorTimerMs(int32_t seconds);
    static constexpr const char* kFirstCopyOnlyText =
        "Remote Monitor can only be enabled with the\nfirst instance of Drevano";

    // ---- Shared folders that a file-synchronisation client keeps equal on several computers.
    // True when the path lies in such a folder: it holds the sync marker in any case.
    bool InSyncedFolder(std::string_view path) const;
    // Deletions in a shared folder reach every computer of the share: only the computer that
    // logs the well (shared-folder mode) makes them, never an office or a live-wells view.
    bool MayTidySharedFolder() const;
    // Deletes the folder's files whose names hold the conflict word in any case; 1 when the
    // folder held a file, 0 when nothing or when tidying is not this computer's.
    int DeleteConflictedCopies(std::string_view folder);
    // The chart folder of the open shared well: "chartN/" beside a well folder "REMOTEN/",
    // else the well folder's name + "_chart/" beside it; nothing for "REMOTE" without a number.
    void SetRemoteChartFolder();
    // Clears the other wells of the folder unless it holds one well alone; 0 when no well is
    // open, under profile 66, for the installation folder or when tidying is not ours.
    int ClearOtherWellsInFolder(std::string_view folder);
    // The newest well file of the folder of pathInFolder (by write time) into newest; the other
    // wells are cleared where tidying is ours. 0 when the folder holds no well.
    int FindNewestWellFile(std::string_view pathInFolder, std::string& newest);
    // Newest first by the write times (nanoseconds); equal times keep their order.
    static void SortNamesByWriteTime(std::span<std::string> names, int count,
                                     std::span<int64_t> times);
    // Deletes the pictures of other wells in the folder's "bitmaps/", unless there is one alone.
    int DeleteOtherWellsPictures(std::string_view folder);
    // Deletes the conflict copies of chart files and clears the other wells' chart files,
    // unless the folder holds one chart file alone.
    int ClearOtherWellsCharts(std::string_view folder);
    std::string syncMarker = "DROPBOX";
    std::string conflictWord = "CONFLICTED";
    std::string sharedWellChartFolder;    // set at the first tick in shared-folder mode, kept
    int32_t transferTickCount = 0;        // 0 to 999

    // ---- The transfer tick's look at a well other computers write.
    // The file time of a ctime() text ("Thu Jan  1 13:05:09 2026\n") with the well's time-zone
    // offset: fileTimeText "1-1-26  1:05 PM".
    void FormatFileTimeText(std::string_view ctimeText);
    std::string fileTimeText;             // when the well file was last written, for the caption
    // The steps of the tick. Printouts are written into the send folder; PDF files an older
    // version left in the data folder go: "Drevano.pdf" is deleted, the tops list is moved to
    // the send folder.
    void HandOffPrintedPdfs();
    // Loads the well's curve file once it appears, with the gamma ray switched on.
    void LoadAppearedCurveFile();
    // Re-reads what the rig computer changed of a shared well; depthBefore is the current depth
    // at the start of the tick.
    void RefreshSharedWell(int32_t depthBefore);
    // Shows the record file's write time and the time of this look in the caption.
    void ShowSharedWellUpdate();
    // Grows the extended-record buffer by whole thousands of feet and reads it again.
    void ReloadSharedExtRecords();
    // Takes in pictures that arrived for the well; true when any matched.
    bool TakeInArrivedPictures();
    void ReloadDepthIndexes();
    // A well watched in another folder: its depth range and pictures; a new even depth shows
    // in the caption and the log. 1.
    int FollowWatchedWell(int32_t depthBefore);

    // ---- Packages, archives and received files.
    // Zips the open well's files, its dated WITS and chart files and its send package into the
    // archives folder; reports its own errors. 1 when archived.
    int ArchiveWell();
    // Archives up to 20 wells of the well folder (5 with the developer switch), each as
    // "archives/<name>/<name>.DV_" with its gas file and, while drilling, its WITS and chart day
    // files: every file is zipped from where it is and leaves only once the archive verified,
    // the record file first; the open well is copied, TVD wells are deleted. Nothing with one
    // well alone. 1, or 0 after a message naming the wells that failed.
    int ArchiveAllWells();
    // At start-up, in the first copy of this user: finishes or rolls back a restore, a package
    // or a new well stopped part-way (said in a box for each kind), removes the lock files of
    // copies that ended and the temporaries that writes killed mid-way left in the program's
    // folders beneath the data folder (files and folders of the one temporary pattern, older
    // than this process, of no copy still running), then finishes an interrupted archive run.
    // The number of files and folders handled.
    int SweepInterruptedWork();
    // What a run killed part-way left for the next start to finish: the day and gas files an
    // earlier run staged in the data folder's "tmpArchive/" go back where they are missing, and
    // a well whose record file was deleted after its archive verified loses the rest of its files
    // that the archive holds; what it does not hold stays, named in a box. The files put back
    // or deleted.
    int FinishInterruptedArchiving();
    // The send package "sendfile/<well>.DV_" (".TD_" in archive mode): the well set without the
    // files the send switches leave out, the TVD well, pictures, notes, day files and logs, the
    // horizontal view's files and the curve file; a shorter list when the first is refused.
    // 1 when the package was made and verified.
    int BuildSendPackage();
    // Builds the update package of the last feet ("<well>.501", or the whole well as
    // "<well>.dvw") for the remote office and hands it, verified, to the package copy thread
    // (automatic 1 while drilling, 0 for Update Now); a missing send folder is made, a missing
    // destination folder builds nothing. 1 when the package was made; a failure names the file
    // or folder and the reason, while drilling once while it repeats.
    int BuildUpdatePackage(int automatic);
    // With clearFirst empties the send folder of the last update's files first; then writes
    // bytes of records to path. Failure naming the file and the reason when there is no send
    // folder or the file was not written.
    sys::Result WritePartialDataFile(std::span<const uint8_t> records, const std::string& path,
                                     bool clearFirst);
    // Starts the configured "FILE TRANSFER" command without arguments and without waiting;
    // nothing when none is configured. 1 when started.
    int StartFileTransferProgram();
    bool archiveMode = false;             // the archive commands build the package as ".TD_"
    bool sendSupportFiles = false;        // "Send support files to Drevano": one package only
    int32_t pictureRangeFrom = 0;         // the pictures "Send  Pictures" takes
    int32_t pictureRangeTo = 0;
    // An update package went to the copy thread; the next package logs it when it did not
    // arrive, and goes in its place.
    bool updateCopyStarted = false;
    // The update package failure last told (caption and text): the intervals do not tell it
    // again until it changes or a package goes.
    std::string updateFailureTold;
    // Appends each file matching the pattern to its base record file and deletes it; 0 when none.
    // A part that could not be applied goes to "quarantine/"; the parts of a well another running
    // copy holds stay where they are.
    int ApplyPartialUpdates(std::string_view pattern);
    // Applies the data folder's partial record files "<base>.5??" in name order: each is checked
    // whole first (size, 2-ft steps, start), then replaces the well's records from its first
    // depth to its last, gaps before it patched; the well never gets shorter. 1 when all were
    // taken, 0 when the well file could not be read or replaced, kPartsWait when another running
    // copy holds the well (or this copy only reads it): the parts stay, logged and told.
    int AppendPartialUpdate(std::string_view base);
    static constexpr int kPartsWait = -1;
    // Sets the "last updated" text and the caption after a well was updated; 1.
    int ShowLastUpdated(std::string_view name);
    // Moves "<base>.jpg" of the data folder to "Jpegs/<base>.jNN", numbered after those there.
    void NumberReceivedPicture(std::string_view base = {});
    // A well watched in another folder is re-read; otherwise the packages of the folder are
    // taken. 1 when there was something to take.
    int CheckReceivedPackages(std::string_view folder);
    // The receive folder's packages applied on the receiving station (never while drilling);
    // 1 when any was found. The remote monitor's timer runs it at every interval.
    int TakeReceivedPackages(std::string_view folder);
    // Applies every package of the receive folder ("*.zl9", "*.dl_", "*.dv_" in that order);
    // a package that is refused goes to "quarantine/". Only the receiving side applies: a
    // station set up to send while drilling is the rig, and takes none. 0.
    int ApplyReceivedPackages();
    // Unpacks a received archive of one well into the data folder, or hands it to the depth
    // comparison when it carries the record file of a well that is there already (a package of
    // partial updates is unpacked, its parts checked as they are appended); an office station
    // replaces no file. Every
    // entry is checked in a private staging folder first, and any refused entry refuses the
    // package (quarantined, logged, told unless unattended). A package of a well another running
    // copy holds, or whose files could not be put in place (all of them go in or none), stays
    // where it is for a later tick (logged, told). 1 when unpacked or compared.
    int UnzipArchive(const std::string& archivePath, std::string_view targetFolder = {});
    // Takes the archive's well in place of the data folder's only when it reaches at least as
    // deep, and while no other running copy holds it; journals the outcome and shows the
    // refusal in the message window. Always -1.
    int UnzipIfDeeper(const std::string& archivePath, std::string_view targetFolder);
    // The text of an extraction failure code (the codes of UnzipCode).
    static void UnzipErrorText(int code, std::string& text);
    bool applyingPackages = false;        // packages are being applied: the refresh waits
    bool unattendedReceive = false;       // packages are applied with no one to answer boxes
    // 0 when no picture of the well arrived.
    int RenameReceivedPicture();
    // The housekeeping step of timer 5 and of the first paint outside drilling mode: tidies a
    // shared well folder, hands printed PDF files on, and reloads what other computers changed
    // of the open well. 0 when it stopped early, else 1.
    int TransferTimerTick();

    // ---- Cuttings pictures taken in and copied; no copy replaces an existing picture.
    // Where new pictures of the well are dropped: the well folder in an office, else the data
    // folder. The opening, the hand-off timer and the import all look there.
    std::string DroppedPicturesFolder() const;
    bool PicturesDropped() const;
    // Moves the pictures dropped into that folder into the picture folder under the well's
    // names, never over an existing picture; 0 when there were none.
    int ImportDroppedPictures(std::string_view baseName);
    // Copies the cuttings pictures of a picture folder to the pictures of the well targetName,
    // those down to depthLimit (0 all), never over an existing picture; 0 when there were none.
    int CopyPicturesFromFolder(std::string_view folder, std::string_view targetName,
                               int32_t depthLimit);
    // The paths of the well's pictures of a depth range (clamped to file start + 50 ft .. the
    // current depth); none while the pictures are not listed.
    std::vector<std::string> PicturesInRange(std::string_view baseName, int32_t fromDepth,
                                             int32_t toDepth) const;
    // Copies the well's pictures of a depth range into a folder, never over an existing file; 0
    // when the pictures are not listed or there are none.
    int CopyPicturesToFolder(std::string_view baseName, std::string_view targetFolder,
                             int32_t fromDepth, int32_t toDepth);
    // The depth text of a picture file name; none when it has none or lies outside the well.
    std::optional<std::string> PictureDepthText(std::string_view fileName) const;
    // A name with "@" becomes base + "-ISO" or "-DES" (by the flags) + "@" + its depth + ".jpg".
    static void RenamePictureForWell(std::string& name, std::string_view baseName, bool iso,
                                     bool des);
    static void RemoveCommas(std::string& path);

    // ---- Commands of the message table.
    void CmRemoteMonitorSetup();
    void CmSendFile();
    void CmArchiveAll();
    void CmRestore();
    void CmLiveUpdateSetup();

    // ---- Live wells: the followed wells of the users, the bar that opens them, live updates.
    // Makes the chosen shared well the open well, after closing what belonged to the well left
    // (its horizontal view, charts, login line); 1 when it opened, else the well left stays.
    int OpenLiveWell(const std::string& path);
    // A user's profile: "<user>.usr" in the shared profiles folder; without one only the own
    // user has a profile, in the documents folder.
    std::string UserProfilePath(std::string_view user) const;
    // The user's Drevano documents folder ("" for another user the machine does not know).
    std::string UserDocumentsFolder(std::string_view user) const;
    // Reads a profile of exactly its size; 0 with the profile zeroed otherwise. The own profile
    // is still found in the documents folder until the shared folder has one.
    int LoadUserProfile(std::string_view user, USERPROFILE& profile) const;
    // The users the live user setup offers: the configured ones, else the machine's people
    // (only the own user without a shared profiles folder); no name with a dot or naming the
    // shared, public or default profiles.
    std::vector<std::string> LiveUserNames() const;
    // Copies the well's files (and with withWits today's WITS day file) into the live-update
    // folder at once; "Files Updated", or the files that could not be written there.
    void UpdateLiveFolderNow(bool withWits);
    LiveWellSettings liveWells;           // the installation's shared wells, users and clients
    USERPROFILE userProfile;              // the own user's, as the live wells bar keeps it
    bool userProfileRead = false;

    // ---- Services the well opening calls.
    // Reads the remote-monitor settings into the window (writing a zeroed file where none was)
    // and switches the monitor on when they ask for it at start-up. 1.
    int StartRemoteMonitor();
    // While drilling, the update interval and feet to send of the settings go to the drilling
    // state; the start of drilling mode reads them from the file with the sending switch, so a
    // rig restarted mid-well goes on sending its packages.
    void TakeUpdatePackageSettings(const REMOTEMONCFG& settings);
    void RestoreUpdatePackageSettings();

private:
    TransferPeers peers_;
};
