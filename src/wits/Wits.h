#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "wits/WITSSAMPLE.h"
#include "wits/WitsItemSink.h"
#include "wits/WitsSendQueue.h"

class LogWindow;

// The WITS link of the main window, while it is open.
class Wits final : public WitsItemSink {
public:
    // The link of the owner's well: WITS-out values 0, the send queue and record 13 empty.
    explicit Wits(LogWindow& owner);

    int relayPort = 0;                    // serial port number of the lag bypass relay; 0 none

    // Timer 4 service: result files, TCP poll or exchange, or the serial block.
    void Tick();
    // Stops the link: timer 4, the connection and its threads; the owner then deletes it.
    void Close();
    // Takes up the alarm manager's records again after the alarm setup has changed them.
    void RefreshAlarmLink();

    bool newData = false;                 // a block arrived since the last completed foot
    float footMaximumTorque = 0;          // the highest torque of the foot being drilled

    // ---- Received texts.
    // Parses one received text into the item intake; the caller's buffer is emptied first.
    void ParseWitsText(char* text);
    // The intake of one item and the step after the last item of a text.
    void TakeWitsItem(const char* code, const char* value, bool marker) override;
    void FinishWitsText() override;

    // Writes the latest batch of samples, gaps filled as in the day file, as the remote staging
    // file "sendfile/remote/<well>.zl8" of the data folder; 1 when written.
    int StageRemoteSamples(std::span<const WITSSAMPLE> samples);

    // ---- Outgoing records.
    // [0] total gas, [1] to [7] C1, C2, C3, IC4, NC4, IC5, NC5 (the gas monitor's analysis),
    // [8] item 0144, [10] to [12] the analyser result files.
    std::array<float, 13> witsOut{};
    float witsTotalGas = 0;               // total gas received from the rig's system
    bool sendLithology = false;           // "Send Lith To EDR"
    WitsSendQueue sendQueue;              // lithology records waiting to go out
    // C1 to NC5 of the last lagged-gas store, and the record-13 block built from them.
    std::array<float, 7> laggedComponents{};
    std::string gasRecordBlock;
    bool gasRecordReady = false;

    // The block of this poll (at most a few hundred bytes) replaces text.
    void BuildOutgoingBlock(std::string& text);
    // The block of the next queued XRF sample, kept in the XRF queue's block text.
    static const std::string& BuildXrfBlock(LogWindow& w);
    // Builds record 13 from the lagged components and raises its ready flag.
    void BuildGasRecordBlock();

private:
    LogWindow& owner_;
};
