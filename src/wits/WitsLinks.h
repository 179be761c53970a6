#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "wits/link/StrokeClock.h"
#include "common/XrfQueue.h"
#include "las/import/XrfSampleSink.h"
#include "platform/sys/Clock.h"

class Acquisition;
struct DVMEMO;
class TextServer;
struct CUSTWITSCFG;
struct RECORD;
struct WITSSAMPLE;

// Installation switches of the WITS links; every opening of a well sets them to these values.
struct WitsInstallationSwitches {
    bool tcp = true;                      // the links may run over TCP
    bool extendedWitsOutput = false;
    bool tgaOnWits = false;               // a total-gas analyser may be read over WITS
    bool armOutput = false;
};

// The main window's part that opens the three WITS links and takes their data.
class WitsLinks : public XrfSampleSink {
public:
    // The acquisition this part is a side of.
    Acquisition& acq();
    const Acquisition& acq() const;

    bool relayInUse = false;              // the lag bypass relay is wired to the WITS link's port
    WitsInstallationSwitches witsSwitches;
    bool tgaOnWits = false;               // the custom link starts the total-gas analyser link
    bool lithologyResendPending = false;
    // Taken from the well settings by the WITS link's start for the channel intake.
    float gammaSensorOffsetFt = 0;
    float resistivitySensorOffsetFt = 0;
    // WITS and result-file gas values are ppm ("Wits Gas Is PPM"); the test-gas values dialog
    // then holds the responses at 100. One switch for the whole program.
    bool gasIsPpm = false;
    // The current foot's gas from the WITS feed: [0] peak total gas, [1] to [7] C1 to NC5, [8] to
    // [12] further gases; the lagged-gas store takes and clears them.
    std::array<float, 13> currentFootGas{};
    // The gas of the last foot a lagged-gas store wrote, of either WITS link: [0] total gas, [1]
    // to [7] C1 to NC5, [8] the custom link's eighth value. Record 13 sends C1 to NC5.
    std::array<float, 9> lastLaggedGas{};
    // The rest of the current foot's WITS values: the peaks of items 0142 or 1222 (stored as the
    // record's CO2), 0133 and 0170.
    float item1222Peak = 0;
    float item0133Peak = 0;
    float item0170Peak = 0;
    // The latest values of the feed that other links and threads read.
    float latestItem0170 = 0;
    float latestItem1133 = 0;
    float latestItem1135 = 0;
    float witsBitDepth = 0;
    std::array<int32_t, 3> witsPumpSpm{};
    // Each pump's stroke period from the feed, milliseconds; -1 stopped. The pump-stroke
    // threads read them.
    std::array<std::atomic<int32_t>, 3> witsStrokePeriodMs{-1, -1, -1};
    // ---- The worker threads of the WITS side, in the window's thread slots: three pump-stroke
    // threads (slots 0 to 2 for pumps 1 to 3) and two file copies (slot 0 the send folder's
    // package, slot 1 the WITS link's remote copy).
    // Starts the stroke thread of pump 1 to 3: 1 when it runs, -1 when it could not start (a
    // message was shown), 0 for another pump number.
    int CreatePumpStrokeThread(int pump);
    // Pump index 0 to 2: stops the pump's thread when it runs; otherwise starts it while lag by
    // strokes runs and the pump is on the hole in the lag data. False only when a start failed
    // (shown); true for any other index.
    bool TogglePumpStrokeThread(int pumpIndex);
    bool PumpStrokeThreadRuns(int pumpIndex) const;
    // Kind 0 copies the package staging file to its target, any other kind the WITS link's
    // remote staging file; the kind's done flag is raised when the copy succeeded. The staged
    // package is deleted only once copied, the WITS staging file either way. 1 when started,
    // -1 when it could not start.
    int StartFileCopyThread(int kind);
    // Asks a running copy of the kind to stop and waits for it at most 2 s: a copy still busy
    // then (a hung network folder) finishes alone. The slot is empty afterwards.
    void EndFileCopyThread(int kind);
    // Set by the package builder before it starts its copy.
    std::string packageStagingPath;
    std::string packageTargetPath;
    // The copies' success flags are shared with their threads, which may end after the window.
    std::shared_ptr<std::atomic<bool>> packageCopied = std::make_shared<std::atomic<bool>>(false);
    // Raised by the remote copy when its copy of the WITS link's staged samples succeeded; set
    // by the link's open, cleared just before each copy starts.
    std::shared_ptr<std::atomic<bool>> remoteCopyDone = std::make_shared<std::atomic<bool>>(false);
    // What the pump-stroke threads wait on; each thread keeps its own share while it runs.
    std::shared_ptr<StrokeClock> strokeClock = MakeSteadyStrokeClock();
    bool witsBitDepthSeen = false;        // the current text carried a bit depth
    bool witsDataReceived = false;        // the intake has taken a text since the link started
    bool witsTrafficLog = false;          // the WITS link logs its traffic
    // The WITS feed window shows the gamma readout (RTG value and depth).
    bool gammaReadout = false;

    // ---- Commands and posted messages of the message table.
    void CmWitsMonitor();
    void CmWitsConnection();
    void CmCustomWits();
    void CmCustomWitsSetup();
    void EvWitsData(std::uintptr_t wParam, std::intptr_t lParam);
    void EvWitsTcpReply(std::uintptr_t wParam, std::intptr_t lParam);
    void EvCustomWitsData(std::uintptr_t wParam, std::intptr_t lParam);
    void EvTgaWitsData(std::uintptr_t wParam, std::intptr_t lParam);

    // Closes and removes the total-gas analyser link when it exists; otherwise makes and opens
    // it ("TGA on Wits open failed" when that fails).
    void ToggleTgaWits();

    // ---- The TCP servers of the WITS link and of the analyser link, each with its I/O thread.
    // Start: 1 when the server listens ("Server Open" goes into the WITS link's incoming traffic
    // log), 0 when it could not. Stop: closes every socket and joins the thread; 1.
    int StartWitsServer();
    int StopWitsServer();
    int StartTgaServer();
    int StopTgaServer();
    int StartCustWitsServer();
    int StopCustWitsServer();
    std::shared_ptr<TextServer> witsServer;
    std::shared_ptr<TextServer> tgaServer;
    std::shared_ptr<TextServer> custWitsServer;

    // Deletes the links' traffic and error logs of the data folder that are older than yesterday;
    // 0 when the data folder holds no text file.
    int DeleteOldWitsTextFiles();

    // ---- The custom WITS connection settings ("custwits.cfg" in the data folder), read by every
    // link that starts and written only by the two setup commands.
    // 1 always: a file shorter than one record fills its first bytes (the rest 0); a missing file
    // or one longer than a record gives the defaults.
    int ReadCustWitsCfg(CUSTWITSCFG& record);
    // 1 when written; 0 with no well open (nothing written) or when the file could not be written.
    int WriteCustWitsCfg(const CUSTWITSCFG& record);
    static int DefaultCustWitsCfg(CUSTWITSCFG& record);
    std::string CustWitsCfgPath() const;

    // "Send Now" of the custom WITS setup, for the running custom link: cancels a pending
    // lithology resend or lithology-out send, keeping the depth reached in "gasmon.cfg", or
    // starts one from the link's last depth sent.
    void SendOrCancelLithologyOut();

    // ---- Lithology resend: at most 1,000 ft of depth records after a depth, sent again as
    // record-15 blocks. ask 1 asks the interval first. Prepare queues them on the custom link
    // (its "Extended Wits Out") and marks the resend pending: 1 when records were taken.
    // Queue queues them on the link that sends lithology: 1 when blocks were queued. Both 0
    // when cancelled or empty.
    int PrepareLithologyResend(int32_t fromDepth, int ask);
    int QueueLithologyResend(int32_t fromDepth, int ask);
    // Queues the records on the running custom link, raising its last depth sent; stops before
    // the current depth, a record without depth and, while drilling, below the lag depth + 2 ft.
    // The number queued, at most 500.
    int BuildLithologyResendTable(std::span<const RECORD> records);
    // Queues one lithology block (WITS record 15) per depth record on the link that sends
    // lithology; the number of blocks now queued, 0 when no link sends lithology.
    int QueueWitsLithologyRecords(std::span<const RECORD> records);
    // Closes the running WITS link and opens it again with the settings just saved.
    void RestartWitsLink();
    // With the custom link running, a placed memo goes out as WITS memo records (record 22),
    // two feet a line from the memo's depth.
    void BuildWitsMemoRecords(const DVMEMO& memo);
    // A description memo at depth below what the custom link has sent, and not long above the
    // lag depth, starts a lithology resend (with the link's extended output on, none pending).
    void ResendLithologyForMemo(int32_t depth);

    // Writes the gamma of a pair of feet into the depth record of depth; 1 when written.
    int StoreWitsGammaPair(int32_t depth, float oddFootGamma, float evenFootGamma);

    // ---- WITS day files: one 208-byte sample per six seconds of a day, in the WITS folder.
    static constexpr int32_t kDaySamples = 14400;
    // Writes each sample at its slot; path empty: the open well's day file of the day each
    // sample was stamped on, made pre-stamped when missing. create replaces the file (today's
    // when path is empty) with a pre-stamped day first. A file that is not a whole day is kept
    // aside as damaged (told once) and a new day takes its place. 1 when written; 0 when a file
    // cannot be made or opened or a sample was not written.
    int SaveWitsSamples(std::span<const WITSSAMPLE> samples, std::string_view path, bool create);
    // The open well's day file of today: data folder + "wits/" + base name + date tag + ".wit".
    std::string WitsDayFilePath();
    // The open well's day file of the day with that date tag ("@M-DD-YY").
    std::string WitsDayFilePathOf(const std::string& dateTag);
    bool witsDayWriteFailed = false;      // a failed write of the day file has been journalled
    // The samples of a batch, each into the file of its own day.
    int SaveWitsSamplesByDay(std::span<const WITSSAMPLE> batch, const std::string& today);
    // Writes the samples into the day file of that day; 0 when it cannot be opened or a write
    // failed. A file that is not a whole day is kept aside first and a new day made.
    int WriteWitsDay(const std::string& file, std::span<const WITSSAMPLE> batch,
                     const sys::SystemTime& day);
    // True when the file is missing or a whole day; one of another size is kept aside as damaged
    // (told once) and a new pre-stamped day of that date takes its place.
    bool KeepWitsDayWhole(const std::string& file, const sys::SystemTime& day);
    // Makes the file a pre-stamped day of that date; false when it could not be written.
    bool CreateWitsDay(const std::string& file, const sys::SystemTime& day);
    // Journals a failed write of a day file, once a run.
    void TellWitsDayWriteFailure();

    // ---- The samples of the last XRF import, sent over WITS one per poll.
    XrfQueue xrfQueue;
    void QueueXrfSamples(std::vector<XRFSAMPLE> samples,
                         const std::array<bool, XrfQueue::kElementItems>& present) override;
    int32_t deepestXrfDepthSent = 0;      // kept in the well settings when it grows

    // ---- The analyser's channel files 3 to 5: the current foot's peaks, and the switch that
    // reads them and shows them on the gas readout.
    std::array<float, 3> channelPeaks{};
    bool extraChannels = false;           // 1 when a well is opened under site profile 23
    // Further gases 8 to 12 count in the analyses and the lagged gas of both WITS links; the
    // WITS link's open sets it (site profile 110 with the Varian instrument).
    bool extraGas = false;
};
