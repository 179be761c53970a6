#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sys/Clock.h"
#include "platform/sys/Result.h"
#include "platform/ui/MessageHost.h"
#include "wellfile/RunningFacts.h"
#include "wellfile/WellStoreListener.h"
#include "wellfile/datafolder/COMPANYINFO.h"
#include "wellfile/datafolder/EMAILCOPYCFG.h"
#include "wellfile/records/FileSearch.h"
#include "wellfile/settings/OperatorKeywords.h"
#include "wellfile/records/RECORD.h"
#include "wellfile/records/UnreadableFiles.h"
#include "wellfile/datafolder/REMOTEMONCFG.h"
#include "wellfile/datafolder/SHAREDWELLSTATE.h"
#include "wellfile/datafolder/StartupPlacement.h"
#include "wellfile/datafolder/USERPROFILE.h"
#include "wellfile/settings/WELLHEADER.h"
#include "wellfile/settings/WELLSETTINGS.h"
#include "wellfile/companions/DSTREPORT.h"
#include "wellfile/companions/REPORT.h"
#include "wellfile/companions/REPORTEX.h"
#include "wellfile/companions/SHOWREPORT.h"
#include "wellfile/companions/BITRECORD.h"
#include "wellfile/repair/DepthFileFacts.h"
#include "wellfile/companions/HTEXTEX.h"
#include "wellfile/companions/LAGTABLE.h"
#include "wellfile/companions/TOPSEX.h"
#include "wellfile/records/DrilledFootRecords.h"
#include "wellfile/records/extRecord.h"

class RecordFile;
struct FITRECORD;
struct RecordRepairOutcome;

// How the write of a drilled foot's record ended: written, or the file (path) not opened
// (missing, read-only, held by another copy of the program) or refusing the bytes (a full or
// failing disk), failure saying why.
struct FootRecordWrite {
    enum class Outcome { Written, NotOpened, Refused };
    Outcome outcome = Outcome::Written;
    std::string path;
    sys::Result failure = sys::Result::Success();
    explicit operator bool() const { return outcome == Outcome::Written; }
};

// The well file store: the open well's paths, span, settings and header records and the
// operations that read, write, check and extend its files. It is a library below the window:
// what it needs to know of the running program it asks through RunningFacts, and what the window
// must do after one of its operations it tells through WellStoreListener. Record arrays passed
// in are owned by the caller.
class WellStore {
public:
    WellStore(const RunningFacts& facts, WellStoreListener& listener)
        : running_(facts), listener_(listener)
    {
    }
    ~WellStore();
    WellStore(const WellStore&) = delete;
    WellStore& operator=(const WellStore&) = delete;

    // ---- The folders the store works in and the text it stamps into new record files.
    std::string dataFolder;               // the program's working folder, ending in a separator
    std::string versionText = "Drevano Ver 25.1.20b";
    // The time of day as FormatTimeOfDay last read it.
    sys::SystemTime localTime{};

    // ---- The open well's span: its first and last record depths and the feet between records.
    int32_t startDepth = 0;               // file start depth, feet
    int32_t currentDepth = 0;             // end depth of the record file (TD), feet
    int32_t depthStep = 2;                // feet between records
    // The offset well drawn beside the log: its span, its main record file and its depth shift.
    int32_t offsetWellStartDepth = 0;
    int32_t offsetWellEndDepth = 0;
    std::string offsetWellPath;
    int32_t offsetWellShift = 0;
    // The loaded curve file's depth shift, as the well settings keep it for that file.
    int32_t curveOption = 0;
    // The well settings record as the opening took it, every rule applied.
    WELLSETTINGS wellSettings;
    // The shared well state's flags, per file kind: the file is kept in the data folder.
    std::array<int32_t, 9> filesInDataFolder{};

    // ---- Identity of the open well: folder, base name and the paths derived from them.
    std::string wellFolder;               // ends in a separator
    std::string wellBaseName;
    std::string dvwPath;                  // main record file
    std::string dvxPath;                  // extended record file
    std::string fitPath;                  // mass-spectrometer file
    std::string xrfPath;                  // XRF file
    bool derivedWell = false;             // base name begins with "~" (a TVD well)

    // ---- Main record file state.
    bool recordFileBusy = false;          // a read or write of a record file is under way
    // The record file a DepthFileReadHold keeps open for ReadDepthRecords, and the path it was
    // opened by; empty while none is held.
    std::shared_ptr<const RecordFile> heldDepthFile;
    std::string heldDepthFilePath;
    bool wellFileOpen = false;            // set once the open well's record file has been validated
    std::string wellIdText;               // record 0's identification text, when longer than 8
    float lastCarriedDrillValue = 0;      // +385 of the last record
    int32_t maxGasDepth = 0;              // deepest depth with total gas, kept by the repair

    // ---- Per-foot files: their own depth ranges (0 means "read them again").
    int32_t extStartDepth = 0;
    int32_t extEndDepth = 0;
    int32_t fitStartDepth = 0;
    int32_t fitEndDepth = 0;
    int32_t averagePumpRate = 0;          // strokes per minute over the last 50 ft

    // ---- Depth records and the main record file.
    int CreateDepthFile(const std::string& path, int32_t endDepth);
    // Reads up to count records from firstIndex into records, clamped to the well's span and to
    // the room of the buffer, and stores depth 0 in the slot after the last one read. Pass a
    // buffer of count + 1 records.
    int ReadDepthRecords(std::span<RECORD> records, const std::string& path, int32_t firstIndex,
                         int32_t count, bool offsetWellSpan = false);
    // The minutes the feet below `above` down to `to` took to drill, from their one-foot rates
    // (the interval above a foot's depth is that foot). The sum stops at the current depth and
    // at the first foot no record holds.
    double MinutesDrillingFeet(int32_t above, int32_t to);
    // Writes up to count records at firstIndex, never beyond the current depth's record.
    // A file that cannot be opened or a write the disk refused is reported (ReportWriteFailure)
    // and counts what reached the file.
    [[nodiscard]] int WriteDepthRecords(std::span<const RECORD> records, const std::string& path,
                                        int32_t firstIndex, int32_t count);
    // An editor's save: reads count records from firstIndex as the file holds them now (drilling
    // may have written them since the editor read them), lets `change` alter what was read and
    // writes that back. False when the records could not be read again or the disk refused the
    // write, both reported as a refused save: the editor then keeps what was typed.
    [[nodiscard]] bool UpdateDepthRecords(const std::string& path, int32_t firstIndex,
                                          int32_t count,
                                          const std::function<void(std::span<RECORD>)>& change);
    std::array<RECORD, 2> ReadLeadingRecords(const std::string& path);
    [[nodiscard]] int WriteLeadingRecords(const std::array<RECORD, 2>& records,
                                          const std::string& path);
    std::optional<RECORD> ReadLastDepthRecord(const std::string& path);
    int ReadFileDepthRange(int32_t& start, int32_t& end, bool repairFirst);
    int32_t ReadWellDepthRange(std::string path, int32_t& start, int32_t& end);
    bool ReadDepthFileEnds(const std::string& path, int32_t& first, int32_t& last);
    int AppendPatchRecords(const std::string& path, int32_t count);
    int PrependRecords(int32_t newStartDepth);
    int PrependExtRecords(int32_t newStartDepth);
    int PrependFitRecords(int32_t newStartDepth);

    // Writes this program's version text into record 0 when another program closed the file last.
    void StampVersionIntoFirstRecord();
    // Loads, repairs and rewrites the open well's main record file.
    int LoadAndRepairDepthFile();
    // Refreshes the header summary of the open well; called whenever the well name changes.
    void LoadHeaderSummary();

    // ---- Well paths and file helpers.
    // Names the open well (its folder, name and record file paths); from here on each of its
    // files found unreadable is told once, journalled and through the listener.
    int BeginWellFileName(const std::string& path);
    void SetWellFolderAndName(const std::string& path);
    static std::string FileNameOfPath(std::string_view path, bool withoutExtension);
    static std::string BaseNameOfPath(std::string_view path);
    // The TVD well built from a well shares its name with "~" in place of the first character:
    // folder + that name, no extension; empty without a base name.
    static std::string TvdBaseOf(const std::string& folder, const std::string& baseName);
    // True when a file matches the path or wildcard pattern (names match without regard to case).
    bool FileExists(const std::string& pattern) const;
    FileSearch FindFirstFile(const std::string& pattern, FindData& data,
                             std::string* firstName = nullptr) const;
    bool FindNextFile(FileSearch& search, FindData& data) const;
    int FirstMatchingFile(std::string& name, const std::string& pattern) const;
    int CountMatchingFiles(const std::string& pattern) const;
    // Stores up to max matching names (in search order) and returns the number stored minus one,
    // 0 when none was stored.
    int ListMatchingNames(std::vector<std::string>& names, int max,
                          const std::string& pattern) const;
    static void SortNames(std::span<std::string> names, int count);
    static void SwapNames(std::span<std::string> names, int index);
    // Reads "major.minor.patch" from the first digit on; a missing part leaves its output as is.
    static void ParseVersionText(std::string_view text, int& major, int& minor, int& patch);

    // ---- Activity journal, exit marker, transfer log.
    // which: 1 the "startup" journal, 0 the "dvdata" journal. The caller's text is cleared.
    void AppendJournal(std::string& text, int which);
    void AppendJournal(std::string_view text, int which);
    void WriteExitMarker();
    // How every refused write of a well or data-folder file is told: a "save error" box with the
    // path as caption and the failure (the file and the system's reason) as text, and the same
    // in the journal. The file is as it was before the write. A write refused because another
    // copy holds the well, or this one only reads it, is told in a "Well Open Elsewhere" box
    // naming the file and the holder instead.
    // Within a step of the intake (IntakeStep) the box does not wait: it is queued for the
    // logger, and told once for each file and reason until that file takes a write again or
    // drilling starts anew.
    void ReportWriteFailure(const std::string& path, const sys::Result& failure);
    // A save the logger did not ask for (a view's state kept as it is used, a file a set-up
    // found missing): made only where this copy may write, so false for a file of a well
    // another copy holds or this one only reads, and nothing is told.
    static bool MaySaveUnasked(std::string_view path);
    // A save the logger asked for, of these files: when any is another copy's to write, none is
    // written and the refusal is told once, as ReportWriteFailure tells it; false then.
    bool MaySaveAsked(std::initializer_list<std::string> paths);
    // Within the intake: true only the first time this refusal (file and the system's reason,
    // whatever the failed step, open or write) is to be told.
    bool FirstTellingWhileDrilling(const std::string& path, const std::string& failure);
    // A notice of the intake that is no refused write (a link lost, a file it could not make, a
    // lag it had to reset): a box that waits for the answer, but within a step of the intake it
    // is queued for the logger instead and the intake goes on. A fault that comes back with every
    // text or tick is told once for each caption and text until drilling starts anew; the answer
    // to something the logger asked for (a calibration, a closed sample block) each time.
    enum class Telling { Once, EachTime };
    void TellFromIntake(const std::string& text, const std::string& caption,
                        Telling telling = Telling::Once);
    // A write refused because the file is there and cannot be read (any other refusal: false):
    // told once as an unreadable file, journalled then, rather than as a save error.
    bool TellRefusedAsUnreadable(const std::string& path);
    // A write to path went through: a later refusal of it is told again.
    void WriteTookAgain(const std::string& path);
    // Drilling starts: every refusal found from now on is told again.
    void ForgetToldWriteFailures() { toldWriteFailures_.clear(); }
    // A companion or settings file that failed its own checks (fault says what was wrong) is
    // moved aside to "<name>-<extension>.damaged" beside it (numbered when that is taken),
    // journalled and told through the listener with what takes its place, so that it is
    // reported once and only then replaced by defaults or rebuilt. The path it is kept under;
    // "" when it could not be moved, and then it stays where it is.
    std::string SetAsideDamagedFile(const std::string& path, const std::string& fault,
                                    const std::string& replacement);
    // Journals and tells a damaged file already moved aside (KeepDamagedFileAside), for one
    // found before the data folder that holds the journal was known.
    void TellDamagedFile(const DamagedFile& file);
    bool ConsumeExitMarker();
    // labelIndex: 0 "copy failed to", 1 "files copied to", 2 blank; below 0 no label.
    static constexpr int kTransferLogBlank = 2;
    int AppendTransferLog(std::string_view name, std::string_view text, int labelIndex);
    int FormatTimeOfDay(std::string& text, int hour, int minute, int second);
    // The time of day now, seconds included, as the journal lines write it.
    std::string TimeOfDayNow();

    // ---- Well settings record (base name + ".cfg").
    // Clears the record, then reads the settings of the open well, or of name (a base name) when
    // given; outside drilling mode the data folder's "default.cfg" is read in their place when it
    // exists. 1 when a 5269-byte file was read, else 0 (the record all zeros).
    int LoadWellSettings(WELLSETTINGS& record, std::string_view name = {});
    // 1 once written; 0 when no well is open or the file could not be written (reported).
    int SaveWellSettings(const WELLSETTINGS& record);
    // Makes a settings record read for the open well its wellSettings, with the rules of this
    // installation's site profile applied; the fields the installation clears in the file too
    // are cleared in the record, which the caller then writes.
    void TakeSettingsRecord(WELLSETTINGS& record);
    // The open well's own settings file, where LoadWellSettings reads it when no office default
    // stands in for it and where SaveWellSettings writes it: one folder rule for both.
    std::string OwnWellSettingsPath() const;
    // True when LoadWellSettings reads the data folder's "default.cfg" in place of the well's
    // own settings: outside drilling mode, while that file exists.
    bool OfficeSettingsInForce() const;
    // Stores the curve file's name and the window's curve option in the settings; returns 0.
    int SetCurveFileName(std::string_view name);
    // Stores the offset well's path and depth shift in the six offset-well slots; returns 1.
    int RememberOffsetWell();
    // Takes the curve option stored for this curve file; 0 when no curves are loaded, else 1.
    int LoadCurveOption(std::string_view curveFileName);

    // ---- Well header records (base name + ".hdr") and the header summary.
    // path: none for the open well; else its file name (cut at the name's first ".") in the well
    // folder, or with keepFolder in its own folder. 1 when a header file was opened.
    int LoadWellHeader(WELLHEADER& record, std::string_view path = {}, bool keepFolder = false);
    // The header file beside a well file of any extension: its name cut at the first "." and
    // ".hdr".
    static std::string HeaderPathBeside(std::string_view wellPath);
    // 1 once written; 0 when the file could not be written (reported).
    int SaveWellHeader(const WELLHEADER& record, std::string_view name = {});
    int LoadCompanyInfo(COMPANYINFO& record, std::string_view path = {});
    int SaveCompanyInfo(const COMPANYINFO& record);
    // Reads a 1370-byte header (path: the ".hdr" file; none for the open well's); 1 when read.
    int ReadOldHeader(OLDWELLHEADER& record, std::string_view path = {});
    static void ConvertOldHeader(const OLDWELLHEADER& old, WELLHEADER& header);
    // Hours to add to US Eastern time for the well's local time, from the header's state text.
    int HeaderTimeZoneOffset();
    // Sets the operator flags and the painters' operator presets from operatorText and a
    // header's geologist text; answers the keywords it matched against.
    OperatorKeywords SetOperatorFlags(std::string_view geologistText);
    // Header summary.
    std::string captionText;              // the well's name from its header, when it has one
    std::string operatorText;             // the header's company, "No Header File" without one
    int32_t headerDepth = 0;              // feet
    float kbElevation = 0;
    std::array<bool, 12> operatorFlags{}; // flags 1..11; [0] unused
    bool operatorFlag11Twin = false;      // set and cleared with flag 11
    // The operator's PDF and LAS files are named from the end depth on, its LAS mnemonics
    // prefixed.
    bool prefixedNamesPreset = false;
    bool drillRateNamesPreset = false;    // the operator's LAS mnemonics "DRILLRATE", "ANH", ...
    bool longNamesPreset = false;         // the operator's long LAS mnemonics ("REDSH", "COAL")
    bool gammaNamePreset = false;         // the operator's LAS files call the gamma "Gamma.GAPI"
    // The operator's own fill colours of the printed header.
    bool headerColourPreset = false;
    bool magentaFillPreset = false;
    bool headerChanged = false;           // the printed header and caption need a refresh

    // ---- Data-folder and user files.
    // The registry's installation folder; 0 when the key or the value is missing.
    int ReadInstallDir(std::string& folder);
    // The five recent wells, most recent first ("" for an empty slot).
    std::array<std::string, 5> recentFiles;
    int SaveRecentList();
    int LoadRecentList();
    int AddRecentFile(std::string_view path);
    // Takes a well off the list (names compared without regard to case); 1 when it was on it.
    int ForgetRecentFile(std::string_view path);
    // Reads "dvdlcfg.cfg" of the data folder; 1 when it is exactly 782 bytes.
    int LoadTransferSettings(REMOTEMONCFG& record) const;
    // Replaces "dvdlcfg.cfg" whole; 0 when it could not be written (reported).
    int SaveTransferSettings(const REMOTEMONCFG& record);
    // 1 once written where the user's profile is kept (UserProfilePath); 0 when it could not be
    // written (reported).
    int SaveUserProfile(const USERPROFILE& record);
    int LoadSharedWellState(SHAREDWELLSTATE& record);
    int SaveSharedWellState(const SHAREDWELLSTATE& record);
    // True when this computer may keep its own settings and schemes of the open well in the data
    // folder: an office viewing a shared live well, or a rig station (profile 23) whose well
    // lives in a folder other than its data folder.
    bool KeepsOwnCopies() const;
    // Where a file of how this computer shows the well (colours, line and fill, schemes, custom
    // track layout) is kept: a station that only views a shared well keeps its own in the data
    // folder, so the folder's sync never carries its view to the rig; elsewhere the well's folder.
    std::string ViewFilePath(std::string_view fileName) const;
    // "startup.ini": the last well and the window placement.
    int SaveStartupIni(std::string_view path, const StartupPlacement& placement);
    // True when the data folder holds a start-up file.
    bool HasStartupIni() const;
    // The well the start-up file names, as a path of this machine, whether or not it is there;
    std::optional<std::string> StartupIniWell();
    int SaveEmailCopySettings(const EMAILCOPYCFG& record);
    int LoadEmailCopySettings(EMAILCOPYCFG& record);

    // ---- Copying a well's file set into a folder; the transfer log gets one line for it.
    // sourceBase is a path without extension (empty: the open well). Moving deletes each source
    // file that was copied. 1 when the .dvw or the .topx was copied.
    int CopyWellFiles(std::string_view sourceBase, std::string_view targetFolder, bool move);
    // The same for the older list of extensions (".top" where the full one has ".topx"); the
    // source is the well folder + baseName (empty: the open well's name), and the target folder
    // is made when missing.
    int CopyWellFilesOld(std::string_view baseName, std::string_view targetFolder, bool move);
    // Copies the well of source (a .dvw path) with its companions and, down to depthLimit (0 all),
    // its cuttings pictures to target, overwriting. Both paths are rewritten to their .dvw form.
    // 1 when the .dvw and every companion the well has were copied; 0 (shown, naming the file
    // and the reason) when the system refused one of them.
    int CopyWellAs(std::string& source, std::string& target, int32_t depthLimit);
    // The last copy of the well made in drilling mode; the restore and the automatic backup
    // read it.
    std::string lastWellCopyPath;
    // Writes the demo well (records, per-foot file, header, settings, tops, shows) at path and
    // makes it the current well; 0 when its records could not be written.
    int MakeSampleWell(const std::string& path, int32_t endDepth);
    static constexpr int32_t kSampleWellEndDepth = 3000;

    // Replaces a whole file with the record's bytes (read-only attribute cleared first). A
    // failure is reported (ReportWriteFailure); false then.
    [[nodiscard]] bool SaveRecordFile(const std::string& path, const void* data, std::size_t size);
    template <class R>
    [[nodiscard]] bool SaveRecordFile(const std::string& path, const R& record)
    {
        return SaveRecordFile(path, &record, sizeof(R));
    }

    // ---- Validation and repair of the main record file on open.
    // True when the file may be opened: its record size is 0 or 416 and, once repaired, its
    // depths run from start >= 0 to end >= start. It then is the open well. Refusals are shown.
    bool ValidateWellFile(const std::string& path);
    // Why the last validation refused its file; the opening words its message by it. A file
    // that is there and cannot be read is Unreadable, never Missing or NotAWell.
    enum class WellRefusal { None, Missing, Unreadable, NotAWell, DepthRange, RepairNotSaved };
    WellRefusal validationRefusal = WellRefusal::None;
    // What the file's first record says, read without changing anything: None for a record
    // file of this program, Missing, Unreadable (there, and not to be opened for reading), or
    // NotAWell (too short, no record size, or another size; recordSizeWrong tells the last).
    WellRefusal LeadingRecordRefusal(const std::string& path, bool& recordSizeWrong);
    // No well reaches 100,000 ft; a deeper record depth is damage, and would size buffers.
    static constexpr int32_t kDeepestRecordDepth = 100000;
    // The first and last records as the last repair left them, and why its save failed.
    struct RecordEnds {
        RECORD first;
        RECORD last;
    };
    std::optional<RecordEnds> repairedEnds;
    std::string repairSaveError;
    DepthFileFacts depthFacts;            // derived by every repair
    std::string wellFileTimeText;         // the record file's modification time at the repair
    float offsetElogKb = 0;               // the header's offset e-log KB elevation
    // Copies the main record file, before a repair puts its records back at their places, to
    // its damaged name: what to tell once the repair is written. Nothing when no copy could be
    // made, which is told and refuses the repair.
    std::optional<DamagedFile> KeepMisplacedRecordsCopy(const RecordRepairOutcome& outcome);
    // Reads the deeper records again for the deepest gas and the last described depth.
    void ScanGasAndDescribedDepths();

    // ---- The records of a drilled foot. Each passes the write gate of every well write, and
    // a gap before the record is filled with blank records carrying their depths, so every
    // record stays at the place its depth names. The caller tells a refusal.
    // One foot into the main and the extended record file, all of it or none: on any refusal (a
    // file that does not open, a full disk, a file-size limit, an I/O error) both files are
    // put back as they were, with no torn record left, and the refusal names the file and why.
    [[nodiscard]] FootRecordWrite WriteDrilledFoot(const DrilledFootRecords& foot);
    // The main and the extended record file both open for writing; else the first that did not.
    [[nodiscard]] FootRecordWrite DrilledFootFilesTakeWrites();
    // The foot's record at depth in the mass-spectrometer file, counted from the file's first
    // record; a foot above that has no place and counts as written.
    [[nodiscard]] FootRecordWrite WriteDrilledFoot(const FITRECORD& record, int32_t depth);

    // ---- The drilled feet that wait for the record files, kept beside the well in
    // "<well>.feet" while they wait, so that no exit, crash or power cut loses them.
    std::string WaitingFeetPath() const;
    // Replaces the file with the feet, in order, through the whole-file replace; no feet remove
    // it. A failure (the old file as it was) names the file and the reason.
    [[nodiscard]] sys::Result KeepWaitingFeet(std::span<const DrilledFootRecords> feet);
    // The feet the file keeps. A file that is missing keeps none; one that cannot be read says
    // why and is left as it is; one that fails its checks (its mark, its check, its lengths,
    // depths beyond a well's) is damaged.
    struct KeptFeet {
        enum class Found { None, Feet, Unreadable, Damaged } found = Found::None;
        std::vector<DrilledFootRecords> feet;
        std::string fault;                // why it could not be read, or what is wrong in it
    };
    KeptFeet ReadKeptFeet() const;

    // ---- Extended record file (.dvx) and the per-foot files (.fit, .xrf).
    // Reads up to count records at firstIndex (none when the file is missing); the per-foot
    // files stop one foot short of the main file.
    int ReadExtRecords(std::span<extRecord> records, const std::string& path, int32_t firstIndex,
                       int32_t count);
    // Writes up to count records at firstIndex, within the file's stored depth range.
    [[nodiscard]] int WriteExtRecords(std::span<const extRecord> records, const std::string& path,
                        int32_t firstIndex, int32_t count);
    // Replaces the extended file with empty records from min(from, start depth) to to - 1; 0
    // (reported) when it could not be written.
    int CreateExtFile(int32_t from, int32_t to);
    // Grows or cuts the extended file to a new end depth while drilling.
    int ExtendExtFile(int32_t newEnd);
    int ReadExtDepthRange(int32_t& start, int32_t& end);
    int LoadAndRepairExtFile();
    // The opening's repairs and the files it makes are written: not when this station only
    // follows another computer's shared well, which it reads as it finds it.
    bool WritesRepairsBack() const;
    // Sets the extended file aside for the fault found in it and writes back the records it
    // still holds whole with a sound depth; the repair fills in the rest. False when it could not
    // be moved and stays as it is.
    bool SetAsideDamagedExtFile(const std::string& fault);
    // What the size of the extended file of a well of span feet says is damaged: no record, a
    // record cut at its end, or fewer records than the file keeps beside the main file. "" when
    // the size is sound; the depths are checked by the repair's own read (ExtDepthFault).
    std::string ExtFileFault(std::uint64_t bytes, int32_t span) const;
    int SyncFitFile();
    int SyncXrfFile();
    int ResizeFitFile(int32_t newEnd);
    int ShiftExtDepths(int32_t shift);
    int ShiftFitDepths(int32_t shift);
    bool fitFileInUse = false;            // a mass-spectrometer file belongs to the well
    int32_t xrfStartDepth = 0;
    int32_t xrfEndDepth = 0;

    // ---- Companion record files. Loaders answer an empty array where a file is missing.
    // The bit runs with room for two more; count the whole records read.
    std::vector<BITRECORD> LoadBitRecords(int& count);
    // The horizontal memos with 10 spare items; count the items in use. Without a file two
    // empty items and count 1.
    std::vector<HTEXTEX> LoadHorizontalTexts(int& count);
    static void SortHorizontalTexts(std::span<HTEXTEX> items, int count);
    // Sorts the first count items (more than 2) and replaces the file by those in use, an empty
    // file when none is; 0 when count is 0 or the write failed (told, the file as it was).
    int SaveHorizontalTexts(std::span<HTEXTEX> items, int count);
    int ReadLastShow(SHOWREPORT& record, std::string_view wellName);
    int ReadLastReport(REPORT& record, std::string_view wellName);
    int ReadLastReportEx(REPORTEX& record, std::string_view wellName);
    int ReadLastDst(DSTREPORT& record, std::string_view wellName);
    // Morning reports with one spare record; size the file's bytes + 1600 (an older file is
    // converted first). Empty when the file is missing or could not be read or converted.
    std::vector<REPORTEX> LoadReportsEx(int64_t& size);
    // Older morning reports with one spare record; size the file's bytes.
    std::vector<REPORT> LoadReports(int64_t& size);
    // The window's formation tops, sorted by depth.
    std::vector<TOPSEX> tops;
    int ConvertOldTops();
    void ConvertOldTopRecords(std::span<const OLDTOP> old);
    int LoadTops();
    int SaveTops();
    // The tops file: in the data folder when the shared live well keeps its own tops there.
    std::string TopsPath() const;
    static constexpr std::size_t kTopsKind = 4; // the tops among the shared state's file kinds
    // Moves the tops from fromDepth down to the current depth by shift feet.
    int ShiftTops(int32_t shift, int32_t fromDepth);
    int SaveShows(std::span<const SHOWREPORT> records, int count);
    // The shows with an empty spare record last; size the file's bytes + 1320. An older file
    // is converted first.
    std::vector<SHOWREPORT> LoadShows(int64_t& size);
    bool showsChanged = false;
    // The top depth of a show's interval ("5000 to 5010"), its bottom in bottom; 0 when a part
    // is missing.
    int32_t ParseShowInterval(const SHOWREPORT& show, int32_t& bottom);
    // ---- Conversions of older report files, run by the loaders. Each keeps the original as
    // path + ".old" and replaces the file whole.
    // The converted reports with one spare zeroed record; none (shown) when the file could not
    // be written.
    std::optional<std::vector<REPORTEX>> ConvertOldMorningReports(const std::string& path,
                                                                  std::span<const REPORT> old);
    // 1 once the file holds the converted shows; 0 (shown) when it could not be written.
    int ConvertOldShowFile(const std::string& path, std::span<const OLDSHOWREPORT> old);

    // Writes the lag calculator's table; the lag time in use stays as the file holds it.
    int SaveLagTable(const LAGTABLE& table);
    int LoadLagTable(LAGTABLE& table);
    // Keeps the lag time the logger put in use at a depth in the lag table; 0 when it could not
    // be written (reported).
    int SaveLagTimeInUse(float minutes, int32_t depth);

    // ---- Depth indexes of the log's report markers (whole feet, 0 an empty slot).
    std::array<int32_t, 50> dstDepths{};
    std::array<int32_t, 100> showDepths{};
    std::array<int32_t, 300> reportDepths{};
    std::array<int32_t, 300> downtimeDepths{};
    void LoadDstDepths();
    void LoadShowDepths();
    void LoadReportDepths();
    void LoadDowntimeDepths();
    // The downtime report written at a depth: "<well>-DT@<depth>.txt" in the well folder.
    std::string DowntimeReportPath(int32_t depth) const;

    // A second copy of the well's file goes to the settings' backup drive unless that is "C:\".
    void CopyToBackupDrive(std::string_view extension);

private:
    // WriteDepthRecords, telling a refused write (false, reported) from a window that holds
    // nothing to write; written counts the records that reached the file.
    bool WriteDepthWindow(std::span<const RECORD> records, const std::string& path,
                          int32_t firstIndex, int32_t count, int32_t& written);
    std::string ShowsPath() const;
    std::string LagTablePath() const;
    int WriteLagTable(const LAGTABLE& table);
    // The caption names the well its header names; a header without a well name leaves the
    // caption as it is.
    void ShowWellNameCaption(std::string_view wellName);
    // After any header write: the printed header and caption are refreshed, and while drilling
    // the live wells get the new file.
    void HeaderWritten();
    std::string CompanionPath(std::string_view wellName, std::string_view extension) const;
    // True when count records from first would run past the depths a well can hold; the ends
    // the repair would give them are then kept in repairedEnds for the opening's refusal.
    bool TellDepthsBeyondAWell(const RECORD& first, int64_t count, const RECORD* last = nullptr);
    void CopyTopsAway();
    // AppendJournal's line, written whether or not a well counts as open yet.
    void WriteJournalLine(std::string_view text, int which);
    void TellUnreadableFile(const UnreadableFile& file);

    const RunningFacts& running_;
    WellStoreListener& listener_;
    // The refusals told within the intake, as path and reason: each is told once.
    std::set<std::pair<std::string, std::string>> toldWriteFailures_;
    int intakeSteps_ = 0;                 // IntakeStep scopes open
    friend class IntakeStep;
};

// Marks one step of the intake (a timer's tick, a foot drilled, a lagged gas store) for its
// length: nothing it finds refused holds it up waiting for the logger. Steps nest.
class IntakeStep {
public:
    explicit IntakeStep(WellStore& store) : store_(store) { ++store_.intakeSteps_; }
    ~IntakeStep() { --store_.intakeSteps_; }
    IntakeStep(const IntakeStep&) = delete;
    IntakeStep& operator=(const IntakeStep&) = delete;

private:
    WellStore& store_;
    ui::NoWaitingBoxes noBoxes_;
};

// Keeps a record file open for the store's depth record reads while it lives: a paint reads
// several windows of the main record file, and opening the file for each costs more than the
// read itself. Nothing replaces the file while a paint runs. A hold inside another changes
// nothing.
class DepthFileReadHold {
public:
    DepthFileReadHold(WellStore& store, const std::string& path);
    ~DepthFileReadHold();
    DepthFileReadHold(const DepthFileReadHold&) = delete;
    DepthFileReadHold& operator=(const DepthFileReadHold&) = delete;

private:
    WellStore& store_;
    bool taken_ = false;
};
