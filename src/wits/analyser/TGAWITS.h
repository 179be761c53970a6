// wits/analyser: the total-gas analyser link, the analyser result files, gas analysis, gas file.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "MODBUSM.h"

class Acquisition;
class TextClient;

// The total-gas analyser link on WITS, while it is open: every 2 s it sends the analyser the lag
// depth (item 0139) and takes item 0140 of the answer as the current foot's total gas, over a
// serial line, as a TCP client or as a one-client TCP server.
class TGAWITS {
public:
    static constexpr std::size_t kLongestAnswer = 1000;

    explicit TGAWITS(Acquisition& owner);
    // Callers that still hold the window hand over its acquisition.
    template <class Window>
        requires requires(Window& window) { window.acquisition; }
    explicit TGAWITS(Window& window) : TGAWITS(window.acquisition)
    {
    }
    ~TGAWITS();
    TGAWITS(const TGAWITS&) = delete;
    TGAWITS& operator=(const TGAWITS&) = delete;

    // 1 when it runs (timer 12 started and one tick done), 0 when it could not start.
    int Open();
    // With keep set only the serial connection is closed; otherwise timer 12 stops and the TCP
    // side closes too. 1 always.
    int Close(bool keep = false);
    // Timer 12 service: TCP client poll, TCP server exchange or the serial lag-depth request.
    void Tick();
    // Takes in the serial answer whose notice has arrived.
    void Receive(std::intptr_t length);
    // The intake of what the serial line brought (at most kLongestAnswer bytes): logged, its NaN
    // values zeroed, its total gas taken.
    void TakeAnswer(std::string_view received);
    // "&&", then "0139" and the lag depth with "%.2f", each with its line end; no "!!". 0.
    int BuildQuery(std::string& text) const;
    // The first item 0140 of text as the current foot's total gas (and the custom link's); the
    // text is emptied.
    void TakeTotalGas(std::string& text);
    // Appends a line to "tgaWitsData-OUT-"/"tgaWitsData-IN-" of the day; 0 when not written.
    int LogTraffic(std::string_view text, bool outgoing);

    // ---- TCP client: a new connection on every tick.
    int ConnectTcpClient();
    void TcpClientTick();
    void CloseTcpClient();

    std::intptr_t connection = 0;
    SERIALCONFIG serial{};
    int32_t comPort = 0;
    int32_t timerPeriodMs = 4000;
    bool tcp = false;
    bool tcpServer = false;
    bool clientConnected = false;
    uint16_t tcpPort = 0;
    std::array<uint8_t, 4> tcpAddress{};
    std::string queryText;
    std::string receiveText;
    std::string statusText;               // ends every traffic-log line
    bool busy = false;                    // a serial answer is being taken in
    bool hookFailed = false;              // the open could not hook the driver's notices
    std::unique_ptr<TextClient> tcpClient;

private:
    int OpenSerial();
    void ServeTcpServer();
    void SendSerialQuery();
    void ConnectFailed();

    Acquisition& owner_;
};
