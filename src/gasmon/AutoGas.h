#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "MODBUSM.h"
#include "charts/GasChartSink.h"
#include "charts/gas/CHARTSAMPLE.h"
#include "gasmon/GASSAMPLE.h"
#include "gasmon/analysis/SurfaceLagLine.h"
#include "gasmon/link/TcpRelink.h"
#include "gasmon/outputs/CoilWriter.h"
#include "platform/sys/Clock.h"
#include "platform/ui/dialogs/DialogOwner.h"

class Acquisition;
class GasDisplayDlg;
struct GASMONCFG;
struct RECORD;

// The gas monitor of the main window, while it is switched on: one gas detector or
// chromatograph polled over Modbus RTU or TCP (or fed by UDP), its replies turned into total
// gas, components, CO2, thermal conductivity, depth pulses and injections.
class AutoGas {
public:
    AutoGas(Acquisition& acq, int32_t instrumentType);
    ~AutoGas();
    AutoGas(const AutoGas&) = delete;
    AutoGas& operator=(const AutoGas&) = delete;

    // 1 when monitoring runs; 0 when it could not start (a failed connection has closed the
    // object already).
    int Start();
    // Opens the instrument's connection by its type; 1, or 0 after the failure was shown.
    int Connect();
    // Stores the fractions and the readout's place, switches the outputs off and closes the
    // connection; 1. The owner then deletes the object.
    int Close();
    // (Re)creates the gas readout window at its remembered place.
    void OpenDisplay();
    // The readout's caption names where the instrument is polled: its COM port, or for a network
    // instrument the address its connection uses.
    std::string ReadoutCaption() const;
    // Timer 1 service: cycle time, result files, outputs, the Modbus poll and the analysis step.
    void Poll();
    // Decodes the reply of the exchange that has ended: 1 decoded, 0 ignored or failed, -1 the
    // instrument is given up.
    int ProcessResponse();
    // The same for the reply words and the status that the fetch has put into reply and the
    // sample's driver status.
    int TakeFetchedReply();
    // The readout's name of a driver status.
    static std::string_view StatusName(int32_t status);
    // Finds the hot-wire span that makes the raw reading of a test gas show 100 and stores it.
    void CalibrateHotWireSpan(float raw);
    // Takes a freshly saved settings record into the running monitor.
    void ApplySettings(const GASMONCFG& record);

    // ---- Services of the analysis cycle, outputs, UDP feed and export readers.
    void BeginSample();
    void CompleteAnalysis();
    void LearnElutionTimes(float chromatograph, float hotWire);
    void SaveLaggedFoot();
    void AddChartSample();

    // ---- The instrument's outputs: the four-coil block (inject, second, bypass, isotube) and
    // the block-close coil set, each written whole once no exchange is under way. The on flags
    // below follow what the slave confirmed; the rules decide by what was asked.
    enum class Output : std::size_t { kInject, kSecond, kBypass, kIsotube };
    // Asks for the output's state and writes the whole block, also when the state is unchanged.
    void SwitchOutput(Output output, bool on);
    bool OutputAsked(Output output) const;
    bool BlockCloseAsked() const;
    // Each flips its output; the inject output first opens a closed sample block. Each gives 1.
    int ToggleInjectOutput();
    int ToggleSecondOutput();
    int ToggleBypassOutput();
    int ToggleIsoOutput();
    // Closes the sample block, or opens it again; refused outside the cycle's allowed window.
    int ToggleBlockCloseOutput();
    // A new cycle at once: the inject output, a new sample, step 1.
    void RestartCycle();
    // The bypass output off on the instrument before the caller goes on.
    void CloseBypassOutput();
    // Sends the first waiting coil write when no exchange is under way.
    void SendQueuedWrite();
    // Runs the exchange under way and the waiting coil writes to their end (closing).
    void FlushCoilWrites();
    void SwitchBypassByPumpStrokes();
    void RunIsotubeSampler();
    // The program-run sample cycle; false when the rest of the poll is to wait.
    bool RunTimedSampleCycle();
    void SwitchSecondOutput();
    // Appends a line to the data folder's <well>-iso.txt; nothing is reported on failure.
    void AppendIsoLine(std::string_view line);
    // The chromatograph's result or export file of the mode, when one is waiting.
    void ReadResultFile();
    // Each 1 when an analysis was taken from a file, else 0.
    int ReadSriResults();
    int ReadBaselineExport();
    int ReadBaselineChmExport();
    // Today's export file name beside the configured one, stored in the settings file.
    void MakeExportFileName();
    // 1 when the UDP feed runs; else 0 with its error text.
    int StartUdpFeed(std::string& errorText);
    void StopUdpFeed();
    bool UdpFeedRunning() const;
    // The gas file: with count -1 the number of records; else clears the buffer, reads up to
    // count records from index first and answers the number read minus 1 (an empty file reads
    // as one zeroed record). 0 after "File Read Error In" when the file cannot be opened.
    int ReadGasRecords(GASSAMPLE* buffer, int first, int count);
    // Today's chart day file, the same way, answering the number of samples read.
    int ReadChartSamples(CHARTSAMPLE* buffer, int first, int count);
    // Stamps the record with the current depth as the bit depth and appends it to the gas file,
    // made when missing; false after "Gas File Create Failed".
    bool AppendGasRecord(GASSAMPLE& record);
    // Appends a line, stamped with the date and time, to the chromatograph log (-sri with sri,
    // else -chr) of the data folder.
    void LogChromLine(std::string_view text, bool sri);
    // Appends the export file's text and the sample's total gas and depths to the -BL log.
    void LogBaselineLine(std::string_view text);

    // ---- Instrument and connection.
    // The acquisition the monitor runs in.
    Acquisition& acq;
    // Where the samples go: the chart day files and the open gas chart.
    GasChartSink& chartSink;
    int32_t instrumentType;
    ui::DialogOwner<GasDisplayDlg> readout;
    MODBUSMSG request{};
    GASSAMPLE sample{};
    intptr_t connection = 0;              // driver handle; 0 none
    MBAPPARAMS tcpParams{};
    std::array<uint8_t, 4> ipOctets{192, 168, 1, 222};
    SERIALCONFIG serial{};
    bool networkStarted = false;          // the network side of a TCP instrument was set up
    // A TCP instrument whose connection was lost is connected again by itself.
    TcpRelink relink;
    // The instrument closed its TCP connection: the monitor runs on without it, shows that the
    // link is down and connects again as soon as the instrument listens.
    void LinkLost();
    int32_t comPort = 1;
    std::array<uint16_t, 24> reply{};
    uint16_t replyRegisters = 12;         // the most the fetch takes
    uint16_t dataAddress = 1;             // the register address of the data poll
    uint16_t polledAddress = 1;           // of the request in flight

    // ---- Clock and cycle.
    int64_t cycleStartMs = 0;
    int32_t cycleSeconds = 0;
    int32_t cycleLength = 300;
    int32_t sampleBlockSeconds = 6;
    int64_t lastEvenSecond = -1;
    int32_t exportCheckDay = 0;
    int32_t chartDay = 0;

    // ---- Chart batch: ten two-second samples written to the day file at once (one spare).
    std::array<CHARTSAMPLE, 11> chartBatch{};
    int32_t chartBatchSize = 10;
    int32_t chartBatchIndex = 0;
    // The day file refused the last write: the batch is written again with every new sample.
    bool chartBatchRefused = false;

    // ---- Gas values.
    float hotWire = 0;                    // HW, total gas in units
    float heldTotalGas = 0;               // HW as the current analysis began
    std::array<float, 8> components{};    // [1..7] C1, C2, C3, IC4, NC4, IC5, NC5
    std::array<float, 8> peakTimes{};     // seconds into the cycle; [1..7]
    std::array<float, 10> testGas{};      // [0] total gas, [1..7] C1..NC5
    std::array<float, 20> correctionFactors{};
    std::array<float, 4> channels{};      // channels 1..4 of the last reply
    std::array<float, 4> millivolts{};
    float co2 = 0;
    float largestCo2 = 0;
    float thermalConductivity = 0;
    std::array<float, 4> factors{1, 1, 1, 1};
    float hwZero = 0;
    float ch3Zero = 0;
    float ch4Zero = 0;
    float ch4AttenuatorCopy = 1;
    static constexpr std::array<float, 8> kInputRanges{10000, 5000, 2500, 1250, 625, 313, 156, 78};
    float inputRange = -1;                // millivolts; -1 unknown, 0 none
    float fullScale = 20000;
    float chromatographZero = 0;
    int32_t zeroReadings = 0;
    float sampleHotWire = 0;              // SHW: HW at the sample time
    float hotWirePercent = 0;
    float correctionFactor = 1;
    int32_t correctionIndex = 0;          // P of the table in use
    float chartHotWire = 0;               // the largest of the chart period
    float chartChromatograph = 0;
    float chromatographShown = 0;
    float componentSum = 0;
    float qcValue = 0;
    int32_t lastWholeC1 = 0;              // of the last analysis with C1 above 1
    float auxValue = 0;                   // the record's auxSetting, minutes as a float
    std::array<float, 8> drift{};
    float depthPulseBase = 25.0f;

    // ---- Outputs.
    CoilBlock outputCoils;                // coils 1-4: inject, second, bypass, isotube
    CoilBlock blockCloseCoils;            // coil 2 closes the sample block
    CoilWriter coilWriter;
    int64_t isotubeOnMs = 0;              // when the isotube output was switched on; 0 none
    int32_t blockCloseSecond = 0;         // the cycle second the block was closed at

    // ---- Output and mode flags.
    bool bypassOn = false;
    bool isotubeOn = false;
    bool isotubeTakenHere = false;
    bool secondOutputOn = false;
    bool injectOn = false;
    bool blockClosed = false;
    bool learningActive = false;
    bool learningRequested = false;
    bool learningFirstCall = true;        // the next learning reading starts a run
    std::array<float, 8> learningPeaks{}; // [0] the latest reading, [1..7] each step's peak
    std::string savedHeading;             // the readout's heading while learning replaces it
    bool calibrationRequested = false;
    bool outputLearningRequested = false; // the outputs' part of the elution time learning
    bool sampleNowRequested = false;      // "Sample Now": the outputs start a sample at once
    bool blockCloseRequested = false;     // "Close Block": the outputs close the sample block
    bool isotubeRequested = false;        // "ISO SAMPLE NOW": the outputs take an isotube
    bool spanCheckOn = false;             // the decoder shows the live chromatograph value
    bool spanCheckEnded = false;
    bool correctionByTable = false;
    bool sriIntegrator = false;
    bool baselineExport = false;
    bool totalChromRatios = false;
    bool autoTc = false;
    bool customOnCh3 = false;
    bool depthOnInstrument = false;
    bool autoBypass = false;
    bool analysisDone = false;
    bool firstCyclePending = true;
    bool footSaved = false;
    bool pollInProgress = false;
    bool goodReplySinceStart = false;
    bool depthPulseArmed = true;
    bool varianTwoColumns = false;
    bool dvControl = false;
    bool storeCalibration = false;
    bool qcAlarm = false;
    bool ratioOption = false;
    bool readoutVisible = true;
    int32_t ratioMode = 0;                // of the current sample; 1 watches for repeated ratios

    // ---- Readout.
    int32_t readoutX = 0;
    int32_t readoutY = 0;
    std::string statusLine;
    std::string valuesLine;
    std::string detailLineA;
    std::string detailLineB;
    // The four lines as the readout window was last given them.
    std::array<std::string, 4> shownLines;
    int32_t alarmCountLimit = 20;
    int32_t hotWireStartSecond = -1;

    // ---- Counters and settings.
    SurfaceLagLine surfaceLag;
    int32_t goodReplies = 0;              // wraps to 0 after 5000
    float pumpStrokeSum = 0;
    std::array<int32_t, 8> windowBefore{0, 3, 3, 5, 6, 6, 6, 6};
    std::array<int32_t, 8> windowAfter{0, 3, 4, 5, 6, 6, 6, 6};
    std::array<int32_t, 8> elutionTimes{};
    int32_t depthAtStart = 0;
    int32_t injectionStatus = 0;
    int32_t previousInjection = 10;
    int32_t depthPulseWord = 0;
    int32_t previousDepthPulse = 0;
    int32_t isotubeInterval = 0;
    int32_t methaneMode = 0;
    int32_t chromZeroTime = 0;
    int32_t gasAlarmCount = 0;
    int32_t resultFilesRead = 0;          // export files taken since the connection
    int32_t sampleDelay = 0;
    int32_t stepCount = 5;
    int32_t step = 1;
    int32_t depthChannel = 0;
    float voltageThreshold = 0;
    std::string integratorFile;
    std::string gasFilePath;              // the data folder's gas/<well>.gas
    sys::SystemTime startTime{};
    float testGasReference = 100.0f;      // the ratio step's test gas

private:
    // The coils the slave confirmed become the output flags.
    void TakeConfirmedCoils();
    // The steps of a good reply.
    int FailedExchange(int32_t status);
    void DecodeReply();
    void ScaleChannels();
    void TakeHotWire();
    void CorrectTotalGas();
    void CheckGasAlarms();
    void FollowChromatographPeaks();
    void WatchDepthChannel();
    void TakeTemperature();
    void WatchInjections();
    void WriteReadoutLines();
    void ShowReadoutLines();
    // While the TCP link is down: takes a connection made meanwhile, else shows it down.
    void TakeBackConnection();
    void ShowLinkDown();
    // Start's copy of the settings file, and its defaults when there is none.
    void TakeStartSettings(const GASMONCFG& record);
    void TakeDefaultSettings(GASMONCFG& record);
    void TakeChannelFactors();
    // The analysis steps for the record's readings; the direct instrument runs seven for six.
    void TakeStepCount(int32_t maxReadings, bool sixBecomesSeven = false);
    int ConnectTcp(bool recordRead, GASMONCFG& record);
    int ConnectSerial();
    void TakeTestGasValues();
    int32_t SiteProfile() const;
    // The analysis steps.
    void TakeComponents();
    void SumComponents();
    void ComputeFractions();
    void SendWitsOutValues();
    void CheckQcValue();
    // The lagged foot's steps.
    void WatchSameRatios();
    bool LagDepthLooksWrong(int32_t lagDepth);
    void StoreFootInRecord(RECORD& record);
    void ClearSavedFoot(bool appended);
    // The elution learning's steps.
    void StartLearningRun();
    void FinishLearning();
    void OfferTestGasPeaks();
    // The export readers' common close: the analysis, the -BL line and the hold count.
    void TakeExportAnalysis(std::string_view text);
};

// The program's millisecond clock, steppable through the fake clock of tests.
int64_t GasMonitorClockMs();
