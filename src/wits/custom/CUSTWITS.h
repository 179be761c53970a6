// wits/custom: the custom WITS link: its start, tick, intake, stores, outgoing blocks and stop.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>

#include "MODBUSM.h"
#include "gasmon/GASSAMPLE.h"
#include "wellfile/dayfiles/WITSSAMPLE.h"
#include "wits/intake/FeedDepthFollower.h"
#include "wits/link/WitsSendQueue.h"
#include "wits/readouts/WitsReadouts.h"
#include "platform/ui/dialogs/DialogOwner.h"

class GasDisplayDlg;
class LogAlarm;
class Acquisition;
struct RECORD;
class TextClient;
class WitsDisplayDlg;

// The custom link's mode in which it takes the WITS link's replies.
inline constexpr int kCustomRelayMode = 4;

// The custom WITS link of the main window, while it runs: the second WITS connection of drilling
// mode, over a serial line, as a TCP client or as a one-client TCP server, polled on timer 8.
// Its role comes from "custwits.cfg": 0 Pason poll and reply, 1 plain poll and reply, 2 gas
// detector, 3 older detector woken by "DVSTART", 4 relay of the WITS link's replies.
class CUSTWITS {
public:
    static constexpr int kModePason = 0;
    static constexpr int kModeGas = 2;
    static constexpr int kModeStartWord = 3;
    static constexpr int kPercentSlot = 7;
    static constexpr int kBytesInSlot = 15;
    static constexpr int kBytesOutSlot = 16;
    static constexpr std::size_t kReceiveSize = 1000;
    // A mass spectrometer's reply above this many bytes is dropped unread.
    static constexpr std::intptr_t kLongestMassSpecReply = 700;

    explicit CUSTWITS(Acquisition& owner);
    // Callers that still hold the window hand over its acquisition.
    template <class Window>
        requires requires(Window& window) { window.acquisition; }
    explicit CUSTWITS(Window& window) : CUSTWITS(window.acquisition)
    {
    }
    ~CUSTWITS();
    CUSTWITS(const CUSTWITS&) = delete;
    CUSTWITS& operator=(const CUSTWITS&) = delete;

    // Settings, window places, connection, windows, timer 8 and a first tick. 1 when the link
    // runs; 0 when it could not start (shown), and the caller discards it.
    int Start();
    // keep only closes the serial connection; otherwise timer 8 and the TCP side stop, the
    // last depth sent and the window places go into "gasmon.cfg" and the windows close. 1.
    int Stop(bool keep = false);
    // Timer 8 service: TCP client exchange, TCP server poll or the serial block.
    void Tick();
    // Takes in the serial reply of count bytes whose notice has arrived; 0 when it was refused.
    int ReceiveSerialReply(std::intptr_t count);
    // The intake of what the serial line brought (at most kReceiveSize bytes): counted, its NaN
    // values zeroed and parsed.
    void TakeSerialReply(std::string_view received);
    // The TCP client's reply of the previous tick, cut to the receive text and parsed.
    void TakeClientReply(const std::string& reply);
    // The test-gas responses of the well's last record; [1] to [7] outside 1 to 500 become 100.
    void LoadGasResponses();
    // Appends the text to "custWitsData-OUT-"/"custWitsData-IN-" of the day, with its time,
    // length and the status text; a box shows the line when the file cannot be written.
    void LogTraffic(std::string_view text, bool outgoing);

    // ---- TCP client: the exchange of each tick runs on the client's I/O thread.
    void TcpClientTick();
    int ConnectTcpClient();
    // Hands the text to the client's thread and empties it; the bytes handed over.
    std::size_t SendTcpText(std::string& text);
    int CloseTcpClient();

    // ---- Received texts and outgoing blocks (the custom intake and records).
    // Parses one received text; the text is emptied.
    void ParseWitsText(std::string& text);
    // One item of a received text (code of four characters), then the item's closing step.
    void TakeWitsItem(const char* code, const char* value, bool marker);
    // The end of a received text: a new C1 updates the gas fractions.
    void FinishWitsText();
    // The component fractions of the latest C1 to NC5 and the count of analyses.
    void UpdateGasFractions();
    // Detector role: the gas of the foot now at the surface into the depth record of the even
    // lag depth, never over gas stored there; 1 when written.
    int StoreLaggedGas();
    // The gas file record of the stored foot; false after "Gas File Create Failed".
    bool AppendGasRecord(GASSAMPLE& record);
    int AppendUnmannedLog(std::string_view text);
    // Completes the current sample after a text with "Track Depth": on or off bottom, its stamp,
    // and every fifth sample to the day file while the WITS link does not run.
    void CompleteWitsSample();
    // The mass-spectrometer values into the per-foot record of the lag depth; 1 when written.
    int StoreCustomData();
    // The outgoing block of a tick into text; 0 when it may be sent over TCP.
    int BuildOutgoingBlock(std::string& text);
    // The text of mode 4 and of the mass-spectrometer and depth-and-SPM roles; 1 when it is a
    // relay or "no data" text, 0 when it may be sent over TCP.
    int BuildRelayBlock(std::string& text);

    // ---- Services to the other links.
    // In mode 4 the link takes the WITS link's replies as its own input.
    void TakeRelayedText(std::string_view text);
    // The link feeds item 0133 and the further gases itself, so the WITS link leaves them.
    bool SuppliesGasItems() const;
    // "ARM Enabled" of the link's settings: a foot of lagged WITS gas below 2 units is stored
    // as 10 while the installation's ARM switch is on.
    bool ArmEnabled() const;
    // In mode 4 the link sends the WITS link's lagged-gas record 13: neither of its own
    // lagged-store switches is set.
    bool TakesLaggedGasRecord() const;

    // ---- Connection and timing.
    std::intptr_t connection = 0;         // the driver's handle, 0 when none
    SERIALCONFIG serial{};
    int32_t comPort = 0;
    uint16_t replyTimeOutMs = 0;
    int32_t tickPeriodMs = 2000;
    int32_t mode = 0;
    bool tcp = false;
    bool tcpServer = false;
    bool clientConnected = false;
    uint16_t tcpPort = 0;
    std::array<uint8_t, 4> tcpAddress{};
    std::unique_ptr<TextClient> tcpClient;
    bool busy = false;                    // a serial reply is being taken in

    // ---- Switches copied at start.
    bool tracksDepth = false;             // "Track Depth": the link's hole depth moves the well's
    bool sendTotalGas = false;
    bool sendChromat = false;
    bool sendTgAsPercent = false;
    bool extendedWitsOut = false;
    bool sendLithOut = false;
    bool sendXrfOut = false;
    bool depthAndSpmOnly = false;
    bool massSpectrometer = false;        // the link feeds the mass-spectrometer records
    bool normalDisplay = true;            // the feed window shows the drilling values
    bool gasIsPpm = false;
    bool armEnabled = false;              // "ARM Enabled"
    int32_t ratioMode = 0;

    // ---- State of the texts.
    bool firstText = true;                // no text has been taken in since the link was made
    // ---- The drilling items of "Track Depth": five samples, then the day file.
    static constexpr int32_t kSamplesPerWrite = 5;
    std::array<WITSSAMPLE, kSamplesPerWrite> samples{};
    int32_t sampleIndex = 0;
    float highestTorque = 0;
    bool laggedGasStored = false;         // the gas of the current even lag depth is stored
    bool newData = false;                 // a block arrived since the last completed foot
    // Total gas, C1, C2, C3, IC4, NC4, IC5 and NC5 are each taken once per text.
    std::array<bool, 8> gasTakenThisText{};
    float totalGas = 0;                   // total gas received over the link
    bool goodReplyMark = false;           // the current text has counted its good reply
    int32_t gasAlarmCount = 0;            // texts above the high-gas level since the last alarm
    float item1222Value = 0;
    int32_t item0101Value = 0;
    float componentSum = 0;               // C1 to NC5 of the latest item
    int32_t analysisCount = 0;            // C1 readings taken into the fractions
    GASSAMPLE gasRecord{};                // the gas file record of the next stored foot

    // ---- Counters.
    int32_t replyCounter = 0;             // serial replies; the rig clock's watchdog reads it
    int32_t bytesIn = 0;
    int32_t bytesOut = 0;
    float polls = 1;
    float goodReplies = 0;
    FeedDepthFollower depthFollower;      // how the feed's hole depth moves the log

    // ---- Gas: g[0] total gas, [1] to [7] C1 to NC5, [8] to [12] further components;
    // mass-spectrometer values; outgoing [0] total gas, [1] to [7] C1 to NC5, [10] to [12] the
    // analyser's; component fractions, [0] 1.
    std::array<float, 103> gasValues{};
    std::array<float, 102> massSpecValues{};
    std::array<float, 27> outgoingGas{};
    std::array<float, 103> componentFractions{};
    std::array<float, 8> testGas{};       // [1] to [7] C1 to NC5 of a 1 % test gas

    // ---- Texts.
    WitsReadouts readouts{};
    std::string receiveText;              // at most kReceiveSize bytes
    std::string exchangeText;             // the tick's outgoing block
    static constexpr std::size_t kRelaySize = 2000;
    std::string relayText;                // the WITS link's latest reply, in mode 4
    std::string statusText;               // ends every traffic-log line
    std::string gasFilePath;
    WitsSendQueue sendQueue;              // lithology-out blocks waiting to go out
    int32_t lastDepthSent = 0;            // the deepest depth of a sent queue block
    // Memo record-22 blocks waiting for the relay role, sent whole, at most kMemoBufferSize
    // characters a tick.
    static constexpr std::size_t kMemoBufferSize = 1000;
    std::deque<std::string> memoBlocks;

    // ---- Windows and their places on the screen.
    ui::DialogOwner<WitsDisplayDlg> feedWindow;
    ui::DialogOwner<GasDisplayDlg> gasWindow;
    std::array<int32_t, 2> feedWindowPlace{};
    std::array<int32_t, 2> gasWindowPlace{};
    LogAlarm* alarms = nullptr;

    void SetReadout(int slot, std::string_view text);
    std::string ReadoutText(int slot) const;

private:
    void AppendQueuedBlock(std::string& text, bool keepDeepest);
    void AppendMemoBlocks(std::string& text);
    float TotalGasChoice(float third, bool percentOfFirstTwo) const;
    void FillLaggedRecord(RECORD& record);
    bool TakeDrillingItem(int32_t code, const char* text);
    bool TakesGasItems() const;
    void TakeCustomDepth(float value);
    WITSSAMPLE& CurrentSample();
    const WITSSAMPLE& PreviousSample() const;
    void TakeMassSpecItem(int32_t code, double value);
    void TakeGasItem(int32_t code, const char* text, bool marker);
    void TakeGasTotal(float value);
    void TakeGasComponent(int component, float value);
    void CheckGasAlarm();
    void CloseItem();
    void ShowGasLines();
    void CountGoodReply();
    void ShowReplyPercent();
    float Ppm(float value, int component) const;
    void TakeGasMonitorSettings();
    void PlaceWindowsOnScreen();
    void TakeConnectionSettings();
    int StartTcp();
    int ConnectSerial();
    void OpenFeedWindow();
    void OpenGasWindow();
    std::string FeedCaption() const;
    void StoreWindowPlaces();
    void ServeTcpServer();
    void SendSerialBlock();
    void UpdateReceptionQuality(bool refreshFeed);
    void CountPoll();
    void AddBytes(int32_t& counter, std::size_t bytes, int slot, bool show);
    void ShowFeed();

    Acquisition& owner_;
};
