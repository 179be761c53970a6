// The total-gas analyser link: its start and stop, the lag-depth query of timer 12 and the
// analyser's answers over the serial line.
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>

#include "MBAPI.h"
#include "acquisition/Acquisition.h"
#include "acquisition/AcquisitionTicks.h"
#include "fieldbus/DriverNotices.h"
#include "common/TimerIds.h"
#include "common/WindowMessages.h"
#include "drilling/Driller.h"
#include "platform/ui/MessageHost.h"
#include "wellfile/records/FormatText.h"
#include "wits/analyser/TGAWITS.h"
#include "wits/custom/CUSTWITS.h"
#include "wits/setup/CUSTWITSCFG.h"
#include "wits/tcp/TextClient.h"
#include "wits/text/NanValues.h"
#include "wits/text/WitsItemCode.h"

namespace {

// The tick interval of timer 12 in milliseconds. Each tick sends one serial query, runs one step
// of the TCP client or polls the server.
constexpr int32_t kTgaPeriodMs = 2000;
constexpr int32_t kTgaTimeOutMs = 2500;
constexpr std::array<uint32_t, 6> kTgaBaudRates{4800, 9600, 19200, 38400, 57600, 115200};
// The longest value taken from one item. A longer run of characters is cut here and the scan goes
// on from the cut.
constexpr std::size_t kLongestItemValue = 13;

// Besides line ends, the frame characters stop a value. TakeTotalGas appends a '!' itself, so a
// last value without a line end stops too.
bool EndsTgaValue(char c)
{
    return c == '!' || c == '&' || c == '\r' || c == '\n';
}

} // namespace

TGAWITS::TGAWITS(Acquisition& owner) : owner_(owner) {}

// Close sets connection to 0, so a link that was closed before is not closed a second time here.
TGAWITS::~TGAWITS()
{
    // A window that goes while the link runs still lets go of the port.
    if (connection)
        (void)CloseConnection(connection);
}

// The existence of acq.tgaWits is the on/off state. A link that failed to open but was kept is
// therefore closed by the next toggle, not opened again.
void WitsLinks::ToggleTgaWits()
{
    Acquisition& acq = this->acq();
    if (acq.tgaWits) {
        acq.tgaWits->Close();
        acq.tgaWits.reset();
        return;
    }
    // The link must be stored before Open runs, because StartTgaServer finds the port through
    // acq.tgaWits and returns 0 without it.
    acq.tgaWits = std::make_unique<TGAWITS>(acq);
    if (acq.tgaWits->Open() == 1)
        return;
    ui::MessageBox("TGA on Wits open failed", "");
    // A link whose notices could not be hooked is dropped; any other stays until toggled away.
    if (acq.tgaWits->hookFailed)
        acq.tgaWits.reset();
}

// lParam is the byte count of the driver's notice. Receive uses it as the length to read; a notice
// that finds no link is ignored.
void WitsLinks::EvTgaWitsData(std::uintptr_t, std::intptr_t lParam)
{
    if (acq().tgaWits)
        acq().tgaWits->Receive(lParam);
}

// Returns 1 once the timer runs and 0 when the serial port or the server failed, with useWitsDepth
// set to 1. A TCP client does not connect here but in its first tick, so 1 does not yet mean that
// the analyser was reached.
int TGAWITS::Open()
{
    Acquisition& acq = owner_;
    CUSTWITSCFG settings;
    (void)acq.ReadCustWitsCfg(settings);
    tcp = settings.tgaOnTcp != 0;
    tcpServer = settings.isServer != 0;
    comPort = settings.tgaComPort;
    timerPeriodMs = kTgaPeriodMs;

    serial = SERIALCONFIG{};
    const int32_t baudIndex = settings.baudIndex;
    // The index picks from the table: 3 gives 38400. An index outside 0 to 5, such as -1 or 6,
    // falls back to 9600.
    serial.dwBaudRate = baudIndex >= 0 && baudIndex < static_cast<int32_t>(kTgaBaudRates.size())
                            ? kTgaBaudRates[static_cast<std::size_t>(baudIndex)]
                            : kTgaBaudRates[1];
    serial.bDataBits = 8;

    if (tcp) {
        // Only the low 16 bits are kept, so a stored 65616 becomes port 80.
        tcpPort = static_cast<uint16_t>(settings.witsTcpPort & 0xFFFF);
        for (std::size_t i = 0; i < tcpAddress.size(); ++i)
            tcpAddress[i] = static_cast<uint8_t>(settings.witsIp[i]);
        if (tcpServer) {
            if (acq.StartTgaServer() != 1) {
                ui::MessageBox("Wits server failed", "");
                acq.useWitsDepth = 1;
                return 0;
            }
            ui::MessageBox("Tgaom Wits On TCP As Server", "");
        } else {
            statusText = FormatText("To %d.%d.%d.%d On Port %d", tcpAddress[0], tcpAddress[1],
                                    tcpAddress[2], tcpAddress[3], static_cast<int>(tcpPort));
        }
    } else if (OpenSerial() != 1) {
        acq.useWitsDepth = 1;
        return 0;
    }
    // The timer starts before the first tick because a failed client connect in that tick calls
    // Close, which stops the timer. In the other order the timer would run on for a closed link.
    acq.ticks.StartTicks(kTgaWitsTimer, static_cast<uint32_t>(timerPeriodMs));
    Tick();
    return 1;
}

int TGAWITS::OpenSerial()
{
    Acquisition& acq = owner_;
    const std::intptr_t handle = ConnectASCII(comPort, kTgaTimeOutMs, &serial);
    // Both -1 and 0 count as failure. The member is then 0, the one value that the rest of the
    // class reads as "no port".
    if (handle == -1 || handle == 0) {
        ui::MessageBox(FormatText("Connection to Com %d failed\nPort May be in use by another "
                                  "process",
                                  comPort),
                       "Wits Connect failed ");
        connection = 0;
        return 0;
    }
    connection = handle;
    // The hook brings the driver's notices in as WM_TGAWITS_DATA. The serial answer is read on
    // such a notice, not in the tick that sent the query.
    const int32_t hooked =
        HookRspNotification(connection, NoticeToken(acq.ticks.DeviceMessages()), WM_TGAWITS_DATA,
                            0);
    if (hooked != 0) {
        ui::MessageBox(FormatText("Error %d TGAWITS hook failed", hooked), "Wits Connect Failed");
        (void)CloseConnection(connection);
        connection = 0;
        // Tells ToggleTgaWits to discard the link instead of keeping it.
        hookFailed = true;
        return 0;
    }
    return 1;
}

// With keep set and a serial port open, only the port is closed and the timer runs on. With no
// port open, keep makes no difference and everything stops.
int TGAWITS::Close(bool keep)
{
    Acquisition& acq = owner_;
    if (connection) {
        (void)CloseConnection(connection);
        connection = 0;
        if (keep)
            return 1;
    }
    acq.ticks.StopTicks(kTgaWitsTimer);
    CloseTcpClient();
    if (acq.tgaServer)
        (void)acq.StopTgaServer();
    clientConnected = false;
    return 1;
}

void TGAWITS::Tick()
{
    if (tcp && !tcpServer) {
        TcpClientTick();
        return;
    }
    // busy is set while TakeAnswer works, so a tick that falls into it sends no query. The client
    // path above does not look at it.
    if (busy)
        return;
    if (tcp) {
        ServeTcpServer();
        return;
    }
    SendSerialQuery();
}

void TGAWITS::SendSerialQuery()
{
    Acquisition& acq = owner_;
    queryText.clear();
    (void)BuildQuery(queryText);
    if (acq.witsTrafficLog)
        (void)LogTraffic(queryText, true);
    (void)WriteTransparentString(connection, static_cast<uint16_t>(queryText.size()),
                                 reinterpret_cast<const uint8_t*>(queryText.data()));
    statusText.clear();
}

int TGAWITS::BuildQuery(std::string& text) const
{
    const Acquisition& acq = owner_;
    // Lag depth 1234 gives a line "&&" and then "01391234.00": item code 0139 followed directly by
    // the value. Without a driller the depth sent is 0.00.
    const int32_t lagDepth = acq.driller ? acq.driller->lagDepth : 0;
    text = FormatText("&&\r\n0139%.2f\r\n", static_cast<double>(lagDepth));
    return 0;
}

void TGAWITS::Receive(std::intptr_t length)
{
    std::array<char, kLongestAnswer> answer{};
    // A negative length becomes 0 and a long one is cut to the buffer. The read call takes count
    // by address, so it is capped again before the view is made.
    uint16_t count = static_cast<uint16_t>(std::clamp<std::intptr_t>(length, 0, kLongestAnswer));
    (void)ReadTransparentResponse(connection, &count, reinterpret_cast<uint8_t*>(answer.data()),
                                  kLongestAnswer);
    count = std::min<uint16_t>(count, kLongestAnswer);
    TakeAnswer(std::string_view(answer.data(), count));
}

void TGAWITS::TakeAnswer(std::string_view received)
{
    busy = true;
    // A writable copy is needed because ZeroNanValues edits in place and can change the length.
    // The extra byte keeps a zero after the longest answer.
    std::array<char, kLongestAnswer + 1> answer{};
    const std::size_t count = std::min(received.size(), kLongestAnswer);
    std::memcpy(answer.data(), received.data(), count);
    // Only values that are "NAN" become 0; the rest of the answer stays as the analyser sent it.
    const std::size_t taken = ZeroNanValues(answer.data(), count);
    receiveText.assign(answer.data(), taken);
    (void)LogTraffic(receiveText, false);
    // This comes after logging because TakeTotalGas empties the text it is given.
    TakeTotalGas(receiveText);
    busy = false;
}

// Walks the answer item by item and takes the first 0140. From "0140123.45" it reads code 0140 and
// value "123.45", and stores 123. An answer without 0140 leaves the stored gas as it was.
void TGAWITS::TakeTotalGas(std::string& text)
{
    Acquisition& acq = owner_;
    const std::string answer = text + "!";
    text.clear();
    std::size_t at = 0;
    // The added '!' counts, so seven characters must remain: "014057!" is still read.
    while (at + 6 < answer.size()) {
        // Skips frame marks and line ends up to the next digit, where a code is expected to begin.
        while (at < answer.size() && !std::isdigit(static_cast<unsigned char>(answer[at])))
            ++at;
        // The digit search may have run to the end, so this checks that a whole code is left.
        if (at + kCodeLength > answer.size())
            return;
        const std::string code = answer.substr(at, kCodeLength);
        at += kCodeLength;
        std::size_t end = at;
        while (end < answer.size() && end - at < kLongestItemValue && !EndsTgaValue(answer[end]))
            ++end;
        const std::string value = answer.substr(at, end - at);
        at = end;
        if (code != "0140")
            continue;
        // A decimal integer conversion: what follows a decimal point is dropped.
        const float totalGas = static_cast<float>(std::strtoll(value.c_str(), nullptr, 10));
        if (acq.customWits)
            acq.customWits->totalGas = totalGas;
        acq.currentFootGas[0] = totalGas;
        return;
    }
}
