#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/sys/Result.h"
#include "wellfile/WellStore.h"
#include "wellfile/companions/LAGTABLE.h"
#include "wellfile/records/DrilledFootRecords.h"
#include "wellfile/records/RECORD.h"
#include "wellfile/records/extRecord.h"
#include "wellfile/dayfiles/WITSSAMPLE.h"
#include "platform/ui/dialogs/DialogOwner.h"

class Acquisition;
class LogAlarm;
class LogTime;
class TOOLBAR;
struct WELLSETTINGS;

// One slot of the lag rings: a foot, and when its returns reach the surface: by pump strokes
// the volume pumped when it was drilled and the annular volume with the bit there (barrels), by
// time the cumulative minutes when it was drilled and its lag time.
struct LagTableEntry {
    int32_t depth = 0;
    float pumpedVolume = 0;
    float annularVolume = 0;
    float cumulativeMinutes = 0;
    float lagMinutes = 0;
};

// The drilling-mode object: depth and lag state of a well being drilled, held by the main window
// while drilling mode runs.
class Driller {
public:
    // The lag rings hold the last 2000 feet; the spare entries keep a read one past the end safe.
    static constexpr int32_t kRingFeet = 2000;
    static constexpr std::size_t kRingEntries = 2010;
    using FloatRing = std::array<float, kRingEntries>;

    // The painters' view of the state in tests, with no window behind it: no foot completes.
    Driller();
    // The state of acquisition's open well; the lag depth starts at the deepest gas depth when
    // that lies more than 50 ft below the file start, else at the current depth.
    explicit Driller(Acquisition& acq);
    ~Driller();
    Driller(const Driller&) = delete;
    Driller& operator=(const Driller&) = delete;

    float rateFeetPerHour = 0;            // ten-foot drilling rate, whole feet per hour
    float minutesCounter = 0;             // minutes of the rig clock
    int32_t tickCounter = 0;              // drilling ticks, 1..10000 and round again
    int32_t depthSwitchTick = -1;         // the tick of the depth switch's last foot
    std::unique_ptr<LogTime> rigClock;
    std::unique_ptr<LogAlarm> alarms;
    ui::DialogOwner<TOOLBAR> toolbar;     // may be absent
    RECORD currentRecord{};               // the record at the end of the page, from the first paint
    int32_t lagDepth = 0;                 // the depth whose gas is at the surface now
    int32_t lagMarkSwitch = 0;            // "Mark Lag Depth On Log": the note painters mark lag depths

    // Work records: [0] the last record of the file, the previous row of the custom tracks;
    // [1] a copy of each completed even-depth record before it is drawn.
    std::array<RECORD, 2> workRecords{};
    // The record pair: the even-foot record built foot by foot and appended at even depths, and
    // its companion, which keeps the depth at drilling start.
    RECORD companionRecord{};
    RECORD evenRecord{};
    std::array<extRecord, 2> extPair{};   // [0] the odd foot's, [1] the even foot's
    int32_t ringIndex = 0;                // the ring slot the next completed foot fills
    bool manualFoot = false;              // the foot being taken came from the manual key
    bool statusLineGuard = false;
    // A foot is being completed: its row and records are not whole yet, so a paint, a scroll,
    // the quick-view buttons or the lag's move that come meanwhile (from a box of that foot)
    // wait for it.
    bool completingFoot = false;
    bool gasMonitorMark = false;          // the gas monitor's own
    bool autoDrill = false;               // auto-drill timing is on; a real pulse clears it
    int32_t recordIndex = 0;              // current depth minus file start
    int32_t lagFootage = 0;               // deepest gas depth minus lag depth
    int32_t lagTextX = 0;
    int32_t slideRpmThreshold = 5;
    bool slideDetectionOff = true;
    std::array<int32_t, 3> pumpStrokePulse{}; // raised by the game port, taken by the counter
    int32_t holdCount = 0;
    int32_t holdCountReload = 2;
    int32_t updatePackageIntervalFt = 0;  // from the remote-monitor settings
    int32_t packageFeetToSend = 0;        // feet of records an update package carries
    int32_t antiBounceSeconds = 0;        // a quicker foot on bottom is a bounce of the switch
    float autoDrillMinutesPerFoot = 0;
    // The six lag rings, indexed like the ring index, and their running values.
    std::array<int32_t, kRingEntries> depthRing{};
    FloatRing minutesRing{};
    FloatRing cumulativeMinutesRing{};
    FloatRing pumpedVolumeRing{};
    FloatRing annularVolumeRing{};
    FloatRing lagMinutesRing{};
    float runningLagTime = 0;
    float runningCumulativeMinutes = 0;
    float pumpOutput = 0;
    WITSSAMPLE witsRecord{};              // the latest WITS values
    LAGTABLE lagData{};                   // the well's lag data record
    bool lagAlarmSound = false;
    int32_t lagAlarmIntervalFt = 10;
    bool offBottomBySensor = false;       // the WITS feed says the bit is off bottom
    // The hole depth of the feed (the WITS link, the custom link with "Track Depth", the UDP gas
    // feed) as its intake last took it: the depth status line shows it beside the log's depth
    // and the custom link's relay passes it on.
    void TakeFeedDepth(float depth) { feedDepth_ = depth; }
    float FeedDepth() const { return feedDepth_; }
    int32_t onBottomSwitchMode = 2;       // the switch is not used
    float tenFootMeanMinutes = 0;

    // Creates the clock and the alarms, loads the lag data, the last records and the toolbar;
    // 0 when the clock cannot be created.
    int Init(const WELLSETTINGS& settings);
    // The pair and work record 0 from the well's last records.
    void LoadLastRecords();
    // The pair's scale codes from the last record of the well file.
    void ReadScaleCodes();

    // A foot drilled, from whatever marks it (the feed, the depth switch, the F key, the rig
    // clock's auto-drill, a one-foot correction): it is completed at once. One that arrives
    // while another is being completed (inside a box of that foot) follows as soon as it ends.
    void TakeDrilledFoot();
    // The per-foot accounting of a completed foot; the current depth is one foot deeper after.
    void AccumulateFoot();
    // Sums up to n ring entries backwards from index; the ring wraps only once the well is more
    // than 2000 ft deep.
    float SumRecentMinutes(std::span<const float> ring, int32_t n, int32_t index) const;
    // ---- The feet the well's record files did not take (one read-only, a full disk), oldest
    // first, each all of a foot: they go in, in order, with the first foot the files take
    // again. While they wait they are kept beside the well (WellStore::KeepWaitingFeet), so no
    // exit, crash or power cut loses them, and the next drilling start writes them in.
    // A lagged gas record the main record file refused waits with them, in its turn.
    void KeepLaggedGasWaiting(const RECORD& record);
    // Writes the waiting feet where their depths place them, while the files take them; the
    // first refusal of a run is told without the tick waiting.
    void WriteWaitingFeet();
    // What waits, as the exit tells it.
    struct WaitingFeet {
        int feet = 0;                     // drilled feet
        int laggedGas = 0;                // lagged gas records
        int32_t firstDepth = 0;           // of the drilled feet
        int32_t lastDepth = 0;
        FootRecordWrite refusal;          // the files' last refusal: which file and why
        sys::Result kept;                 // how they were kept beside the well
        std::string keptIn;               // where
        // "5 drilled feet (3002 to 3006 ft) and 2 lagged gas records", as the logger is told.
        std::string Words() const;
        // One foot or one lagged gas record alone, which the words speak of in the singular.
        bool Single() const { return feet + laggedGas == 1; }
    };
    WaitingFeet Waiting() const;
    bool FeetWait() const { return !waitingFeet_.empty(); }
    // Drilling ends: the feet still waiting stay kept beside the well for the next start; when
    // they could not be kept, the loss is journalled.
    void LeaveWaitingFeet();
    // The even-foot record, at its index in the well file (from file start + 50 on), with the
    // foot's extended record that follows it.
    void AppendDepthRecord();
    // The odd (0) or even (1) foot's extended record, stamped: with the even foot's depth record
    // it is the foot the files take all or none. Then the mass-spectrometer record.
    void AppendExtendedRecord(int which);
    void AppendFitRecord();
    // The hole, string and annular volumes at a depth into the lag data; the annular volume,
    // barrels. Unless volumesOnly, also the pump output and the lag minutes and strokes.
    float ComputeHoleVolumes(int32_t depth, bool volumesOnly = false);
    // Puts a lag time the logger chose in use and keeps it for the next start of the mode,
    // whether or not a foot is drilled before it.
    void PutLagTimeInUse(float minutes);
    // The lag status line of the panel shown again: the lag depth and the lag time (the stroke
    // counter's own line while it runs). Returns 1.
    int ShowLagStatus();
    // The depth status line of the panel shown again: the log's depth, the feed's depth, the
    // rate; in unmanned mode the call for a correction of a depth that has drifted from the feed.
    void ShowDepthStatus();
    // Rebuilds the lag tables and the lag depth from the record file after depths changed;
    // catchUp 1 recomputes them from the records above the current depth.
    void RebuildLagTables(int catchUp);
    // Empties all six lag rings.
    void ZeroLagRings();
    // The 2000 used slots of the lag rings, in slot order.
    std::span<const LagTableEntry> LagTable() const;
    // What the rig clock says the rig is doing, in a word or two for the journal.
    std::string RigStateText() const;
    // A WITS or custom WITS link feeds the extended records.
    bool LinkRuns() const;

private:
    Acquisition* acq_ = nullptr;
    std::vector<DrilledFootRecords> waitingFeet_;
    DrilledFootRecords footBeingAppended_; // the even foot's depth record, until its extended one
    FootRecordWrite lastRefusal_;
    sys::Result keptBeside_ = sys::Result::Success();
    bool footWritesRefused_ = false;      // told; told again only after the files took writes
    // The start found kept feet it could not read: that file is never written over.
    bool keptFileUnread_ = false;
    mutable std::vector<LagTableEntry> lagTableRows_; // LagTable's answer, made when asked
    std::vector<RECORD> rebuildRecords_;  // the rebuild's records, kept for the next rebuild

    float feedDepth_ = 0;
    int32_t feetArrivedMeanwhile_ = 0;    // feet taken while one was being completed

    Acquisition& acq() { return *acq_; }
    const Acquisition& acq() const { return *acq_; }
    WellStore& store();
    const WellStore& store() const;
    // Completes one depth increment: the new foot, the lag tables, the records, the live copy.
    void CompleteDepthStep();
    void FillExtendedChannels(extRecord& record);
    void CacheExtendedRecord(const extRecord& record, int32_t depth);
    void WarnOfZeroLagTime();
    // The rebuild's steps: the mean pump rate, the walk over the records read, the foot in
    // progress, and the lag depth and catch-up after it.
    void AveragePumpRate();
    void FillRebuiltSlot(int32_t foot, float minutes, float lagMinutesPerFoot, bool oddFoot,
                         float& tenFootSum);
    void RebuildCurrentFoot(float lagMinutesPerFoot, float& tenFootSum);
    void SettleRebuiltLagDepth(bool catchUp);
    void DetectSlide();
    // The odd (0) or even (1) foot's extended record: channels, in-memory copy, file.
    void CompleteExtendedRecord(int which, int32_t depth);
    void CompleteEvenFoot(int32_t depth);
    // The feet the last run kept beside the well, taken up before anything else at the start:
    // written in when the files take them (the logger is told so), else waiting first, with
    // the depth drilled on from the deepest of them.
    void TakeUpKeptFeet();
    // The waiting feet kept beside the well as they are now; a refusal is told once.
    void KeepWaitingFeetBeside();
    // The first refusal of a run is told, naming the file and the reason and where the feet
    // are kept.
    void TellFeetWaiting(const FootRecordWrite& refused);
    void MirrorAndBackUp(int32_t depth);
};
