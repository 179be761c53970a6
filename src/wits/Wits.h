#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "MODBUSM.h"
#include "gasmon/GASSAMPLE.h"
#include "wellfile/dayfiles/WITSSAMPLE.h"
#include "wits/intake/FeedDepthFollower.h"
#include "wits/link/WitsSendQueue.h"
#include "wits/text/WitsItemSink.h"
#include "platform/ui/dialogs/DialogOwner.h"

class GasDisplayDlg;
class LogAlarm;
class Acquisition;
class WellStore;
class TextClient;
class WitsDisplayDlg;
struct extRecord;
struct RECORD;
struct GASMONCFG;

// The WITS link of the main window, while it is open.
// The remote staging file of the open well: "sendfile/remote/<well>.zl8" of the data folder.
std::string RemoteStagingPath(const WellStore& well);
// Where the remote copy puts it: "<well>.zl8" in the well settings' copy-to folder; empty when
// the settings name no folder.
std::string RemoteTargetPath(const WellStore& well);

class Wits final : public WitsItemSink {
public:
    static constexpr uint16_t kReplyLimit = 1000;   // the driver's reply buffer
    static constexpr int kReadoutSlots = 20;
    static constexpr int kReadoutChars = 28;
    static constexpr int kBytesInSlot = 15;
    static constexpr int kBytesOutSlot = 16;
    static constexpr int kPercentSlot = 7;

    // The link of the owner's well: counters 0, WITS-out values 0, the send queue and record 13
    // empty, 5 gas values, 2000 ms ticks.
    explicit Wits(Acquisition& owner);
    // Callers that still hold the window hand over its acquisition.
    template <class Window>
        requires requires(Window& window) { window.acquisition; }
    explicit Wits(Window& window) : Wits(window.acquisition)
    {
    }
    ~Wits() override;
    Wits(const Wits&) = delete;
    Wits& operator=(const Wits&) = delete;

    // Starts the link: settings, connection, windows, timer 4 and a first tick. 1 when it runs,
    // 0 when it could not start (a message was shown).
    int Open();
    // Timer 4 service: result files, TCP poll or exchange, or the serial block.
    void Tick();
    // Takes in the serial reply whose notice has arrived.
    void ReceiveSerialReply(std::intptr_t lParam);
    // The intake of what the serial line brought: counted, relayed, its NaN values zeroed and
    // parsed; at most the reply limit is taken.
    void TakeSerialReply(std::string_view received);
    // The TCP client's reply of the previous poll, cut to the receive text, and a text a client
    // of the server role sent; each is parsed.
    void TakeClientReply(const std::string& reply);
    void TakeServerText(std::string& text);
    // With keep set only the serial connection is closed; otherwise everything stops and the
    // windows go. 1 always.
    int Close(bool keep = false);
    // ---- The TCP client role. Connect: starts the client's thread and connects it, 1 when the
    // peer took the connection. The tick hands over this poll's block; the reply is taken in as
    // the poll's own as soon as it comes (the client's notice), or by the next tick at the
    // latest. With the developer switch each exchange has a connection of its own.
    int ConnectTcpClient();
    void TcpClientTick();
    void TakeClientOutcome();
    void CloseTcpClient();
    // Takes up the drilling state's alarm manager again after the alarm setup has changed it.
    void RefreshAlarmLink();
    // The test-gas responses C1 to NC5 of the well's last record; outside 1 to 500 each is 100.
    void LoadGasResponses();

    // ---- Plain-text logs of the data folder, one per day. 0 when the file cannot be written.
    // The traffic text (its first 10,000 characters), its time and length and the TCP status.
    int LogTraffic(std::string_view text, bool outgoing);
    int LogUnmanned(std::string_view text);

    // ---- Lagged gas: the gas of the foot now at the surface goes into the depth record of the
    // lag depth, once per two feet of lag depth. 1 when a record was filled and written.
    int StoreLaggedGas();
    // Appends the link's gas record to the gas file, stamped with the lag and current depths;
    // false after "Gas File Create Failed".
    bool AppendGasRecord(GASSAMPLE& record);
    // The gas of the current even lag depth was handled (stored or refused); the callers clear
    // it at odd lag depths. Set when the link is made, cleared by its open.
    bool laggedGasStored = true;
    // The link's own gas file record; the store sets its total gas.
    GASSAMPLE gasRecord{};

    int relayPort = 0;                    // serial port number of the lag bypass relay; 0 none

    bool newData = false;                 // a block arrived since the last completed foot
    float footMaximumTorque = 0;          // the highest torque of the foot being drilled

    // ---- Connection and timing.
    std::intptr_t connection = 0;         // the driver's handle, 0 when none
    SERIALCONFIG serial{};
    bool pasonReplies = false;            // connected for the Pason request and reply
    uint16_t replyTimeOutMs = 0;
    int32_t timerPeriodMs = 2000;
    bool tcp = false;                     // the TCP side carries the link
    bool tcpServer = false;
    bool tcpClientActive = false;         // the client is connected
    std::unique_ptr<TextClient> tcpClient;
    uint16_t tcpPort = 0;
    std::array<uint8_t, 4> tcpAddress{};
    std::string tcpStatusText;            // the TCP side's last status, logged with the traffic
    int64_t lastTickMs = 0;               // steady clock of the last tick
    bool busy = false;                    // a serial reply is being taken in
    bool firstText = true;                // no text has been taken in yet

    // ---- Counters.
    int32_t receivedTexts = 0;
    int32_t bytesIn = 0;
    int32_t bytesOut = 0;
    float polls = 0;
    float goodReplies = 0;                // texts that carried a usable depth or gas item
    float pumpStrokeSum = 10;             // SPM of the pumps on the hole, 10 when unknown
    bool spmReceived = false;             // the feed has carried pump strokes per minute

    // ---- Readouts: the WITS feed window's texts and the gas readout window's two lines.
    std::array<std::array<char, kReadoutChars>, kReadoutSlots> readouts{};
    std::string ReadoutText(int slot) const;
    void SetReadout(int slot, std::string_view text);
    std::array<std::string, 2> gasLines;
    ui::DialogOwner<WitsDisplayDlg> feedWindow;
    ui::DialogOwner<GasDisplayDlg> gasWindow;

    // ---- Samples: the ring of which the first five are used, written five at a time.
    std::array<WITSSAMPLE, 20> samples{};
    int32_t sampleIndex = 0;
    int32_t samplesPerWrite = 5;
    std::string remoteTargetPath;         // the settings' copy-to folder + "<well>.zl8"; empty none

    // ---- Settings copied at open.
    int32_t pasonMode = 0;                // the well's WITS polling mode: 1 Pason
    int32_t comPort = 2;
    bool downtimeOnZeroPumpPressure = false;
    bool strokesFromWits = false;
    int32_t ratioMode = 0;
    bool gasPpm = false;                  // "Wits Gas Is PPM"
    int32_t gasValueCount = 5;
    int32_t chromatographComponents = 5;  // the printed gas legend keys this many gases
    int32_t surfaceLagTime = 0;
    std::array<float, 8> driftFactors{};  // [1..7] C1 to NC5
    std::array<int32_t, 2> feedWindowPlace{};  // x, y of the WITS feed window
    std::array<int32_t, 2> gasWindowPlace{};   // x, y of the gas readout window
    bool resultFiles = false;             // the analyser result files feed the gas
    std::string resultFolder;
    std::array<std::string, 4> resultFileNames;
    float hotwireZero = 0;
    bool gasMonitorTakesWitsGas = false;  // the gas items go to the gas monitor
    // g[0] total gas, [1] to [7] C1 to NC5, [8] to [12] further gases, as the intake took them.
    std::array<float, 13> gasValues{};
    // [0] total gas, [1] to [7] C1 to NC5: a 1 % test gas's reading.
    std::array<float, 8> testGas{};
    std::string gasFilePath;
    std::string remoteStagingPath;
    LogAlarm* alarms = nullptr;

    // ---- Received texts.
    // Clears the once-per-text flags of the channel intake before a text is taken in.
    void StartTextIntake();
    // Parses one received text into the item intake; the caller's buffer is emptied first.
    void ParseWitsText(char* text);
    // The intake of one item and the step after the last item of a text.
    void TakeWitsItem(const char* code, const char* value, bool marker) override;
    void FinishWitsText() override;
    // Completes and stamps the current sample; every fifth goes to the day file.
    void CompleteWitsSample();
    // The resistivity peaks into the extended records of the depth pair ending at depth; the
    // peaks are cleared.
    void WriteResistivityPeaks(int32_t depth);
    // The gas analysis of the latest components: fractions, outgoing values, readout.
    void CompleteWitsAnalysis();
    // Empties the surface-lag buffer.
    void ClearSurfaceLag();

    // ---- Channel intake state; all of it starts at 0 with the link and goes with its close.
    FeedDepthFollower depthFollower;      // how the feed's hole depth moves the log
    bool goodReplyMark = false;           // this text has counted its good reply
    // Total gas, C1, C2, C3, IC4, NC4, IC5 and NC5 are each taken once per text.
    std::array<bool, 8> gasTakenThisText{};
    bool torqueSeen = false;              // the first torque of the text was taken
    bool pressureSeen = false;            // standpipe pressure came with "Enable Down Time On 0 PP"
    float c1Fraction = 0;                 // C1 / the sum of the gas values of the latest text
    bool c1FractionChanged = false;       // it differs from the last analysis's
    float item0142Value = 0;
    int32_t item0101Value = 0;
    int32_t gasAlarmCount = 0;            // texts in a row above the gas alarm level
    float previousMonitorC1 = 0;          // the gas monitor's C1 at the previous text
    // Total gas held back while the pumps stand; half the surface lag time in readings.
    static constexpr int32_t kSurfaceLagEntries = 500;
    std::array<float, kSurfaceLagEntries> surfaceLagReadings{};
    int32_t surfaceLagHeld = 0;
    int32_t surfaceLagReplayed = 0;
    bool surfaceLagFilling = false;
    // Gamma of the feed and the depth it belongs to; the pair of feet it is stored as.
    float gammaValue = 0;
    float gammaDepth = 0;
    int32_t lastGammaDepth = 0;
    bool gammaSeen = false;
    bool gammaPlaced = false;             // a gamma depth has been followed
    float oddFootGamma = 0;
    float evenFootGamma = 0;
    // Resistivity: the depth of the latest reading and the peaks of the pair of feet.
    int32_t resistivityDepth = 0;
    int32_t lastFlushedResistivityDepth = 0;
    bool resistivityDepthReceived = false; // item 0813 has given the depth
    bool resistivityASeen = false;
    bool resistivityBSeen = false;
    // Largest A at the odd and even foot, largest B at the odd and even foot.
    std::array<float, 4> resistivityPeaks{};
    float offBottomBitDepth = 0;          // the bit depth at which the pressure fell; 0 none
    // What the analysis of the gas last computed: its total, its fractions ([1] C1 .. [7] NC5,
    // [8] to [12] the further gases), which the lagged gas multiplies in ratio mode 1, and how
    // many analyses ran.
    float analysisTotal = 0;
    std::array<float, 13> analysisFractions{};
    // The analyser's total gas over the sum of the components it read; 0 when either is not
    // above 0. Stored with each foot of lagged gas.
    float totalToComponentsRatio = 0;
    int32_t analysisCount = 0;

    // ---- Analyser result files: an integrator program beside the link writes the total gas,
    // three further channels and the chromatograph's report into small files, each deleted
    // once read.
    void ReadTotalGasResult();
    void ReadChannel3Result();
    void ReadChannel4Result();
    void ReadChannel5Result();
    void ReadAnalyserResults();
    // The gas readout window's lines of the latest gas values and analysis.
    void ShowGasReadout();
    // Appends the text, stamped with the total gas, lag depth and time, to the -sri log.
    void LogAnalyserLine(std::string_view text);
    std::string analyserResultPath;       // the chromatograph report's file
    int64_t analysisStartMs = 0;          // the gas monitor clock at the last report
    int32_t secondsSinceAnalysis = 0;     // taken when the total-gas file is read
    int32_t hotWireDelay = 0;             // seconds from a report to its total gas
    int32_t analyserValue = 0;            // the total gas at the moment of analysis
    bool fractionsOfTotal = true;         // else fractions of the analyser value
    std::string analysisText;             // of the last report, as logged

    // Writes the latest batch of samples, gaps filled as in the day file, as the remote staging
    // file "sendfile/remote/<well>.zl8" of the data folder; 1 when written.
    int StageRemoteSamples(std::span<const WITSSAMPLE> samples);

    // ---- Outgoing records.
    // [0] total gas, [1] to [7] C1, C2, C3, IC4, NC4, IC5, NC5 (the gas monitor's analysis),
    // [8] item 0144, [10] to [12] the analyser result files.
    std::array<float, 13> witsOut{};
    // The gas monitor's CO2 (the reading, then the largest of each analysis). No outgoing block
    // carries it yet: it is kept for the link.
    float witsOutCo2 = 0;
    bool sendLithology = false;           // "Send Lith To EDR"
    WitsSendQueue sendQueue;              // lithology records waiting to go out
    // The record-13 block built from the window's last lagged gas.
    std::string gasRecordBlock;
    bool gasRecordReady = false;

    // The block of this poll (at most a few hundred bytes) replaces text.
    void BuildOutgoingBlock(std::string& text);
    // The block of the next queued XRF sample, kept in the XRF queue's block text.
    static const std::string& BuildXrfBlock(Acquisition& acq);
    template <class Window>
        requires requires(Window& window) { window.acquisition; }
    static const std::string& BuildXrfBlock(Window& window)
    {
        return BuildXrfBlock(window.acquisition);
    }
    // The same, for sending: the queue moves on, and after its last sample it empties and the
    // well settings keep the deepest XRF depth sent. Both WITS senders send through it.
    static std::string SendNextXrfBlock(Acquisition& acq);
    // Builds record 13 from the lagged components and raises its ready flag.
    void BuildGasRecordBlock();

private:
    Acquisition& owner_;
    std::array<char, kReplyLimit + 10> reply_{};

    // The steps of StoreLaggedGas.
    // True when the lag depth fell behind the gas already stored; the lag is then recovered.
    bool LagFellBehindStoredGas(int32_t lagDepth);
    // Clears the current foot's gas [0] to [last] and marks the foot handled.
    void DiscardFootGas(int last);
    void FillLaggedRecord(RECORD& record);
    void FillFurtherGases(RECORD& record, float totalGas, bool ratios);

    // The steps of Open.
    void TakeWellSettings();
    void TakeGasMonitorSettings();
    void TakeInstrumentType();
    int Connect();
    void OpenFeedWindow();
    void OpenGasWindow();
    // Keeps both windows' places in the gas monitor settings for the next start.
    void StoreWindowPlaces();
    // ---- The steps of the channel intake.
    WITSSAMPLE& CurrentSample() { return samples[static_cast<std::size_t>(sampleIndex)]; }
    // False when the item is not one of the drilling items.
    bool TakeDrillingItem(int32_t code, const char* value, bool marker);
    bool TakeRangedItem(int32_t code, double value);
    void TakeDrillingEffects(int32_t code, double value, WITSSAMPLE* record);
    void TakeWitsDepth(float value);
    void TakePumpRate(int pump);
    void CountGoodReply();
    // Alarm entry k of the alarm manager with the value of its channel, then its check.
    void EvaluateWitsAlarm(int entry, float value, std::string_view text = {});
    void TakeGamma(float value);
    void FollowGammaDepth();
    void TakeResistivityDepth(int32_t depth);
    void TakeResistivity(bool readingB, float value);
    void SetResistivityPeaks(extRecord& oddFoot, extRecord& evenFoot) const;
    void TakeMonitorGasItem(int32_t code, float value);
    void TakeWitsGasItem(int32_t code, double value, bool marker);
    void TakeTotalGas(int32_t code, float value, bool marker);
    void TakeComponent(int component, float value, bool toCurrentFoot);
    void TakeFurtherGas(int index, float value);
    void HoldHeavyComponents();
    // The analyser's total-gas file also stops filling once the pumps run fast or replay starts.
    float DelayedTotalGas(float value, bool fromResultFile = false);
    void CheckGasAlarm();
    bool MonitorTakesGas() const;
    bool WitsGasMode() const;
    float Ppm(float value, int component) const;
    // The steps of FinishWitsText.
    void UpdateC1Fraction();
    void RunAnalysisOnNewC1();
    void ShowGasLines();
    void FollowStrokesFromWits();
    // False when the relay was switched and the text ends there.
    bool SwitchBypassRelay();
    // The on- and off-bottom decision of a completed sample.
    void DecideOnBottom(const WITSSAMPLE& sample);
    void DecideCirculating(float pressure, const WITSSAMPLE& sample);
    void WriteCompletedSamples();
    // The steps of Tick.
    void SendSerialBlock();
    void UpdateGoodReplyPercent();
    void CountPoll();
    void ShowFeed();
    void ClearReadoutsButCounters();
    // The pumps' strokes per minute of the WITS record, or 10 without a counter or an SPM item.
    float PumpStrokeSum() const;

    // The server role's poll: publishes the reply values and takes in what the clients sent.
    void ServeTcpServer();
    void AddToCounter(int32_t& counter, std::size_t bytes, int slot);
    // Later subsystems: the remote copy, the analyser result files.
    void EndRemoteCopy();
    void StartRemoteCopy();
    void ReadResultFiles();
    // The steps of the analyser result files.
    void ReadChannelResult(int channel);
    void ReadCh6AnalyserResults(const std::string& upperText);
    void SendAnalysisOut(int last);
};
