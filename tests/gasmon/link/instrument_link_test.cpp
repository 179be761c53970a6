// The gas monitor on the real driver library: a libmodbus RTU slave on a socat line and a
// libmodbus TCP server on a loopback address stand in for the instruments.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "GasMonitorFixture.h"
#include "ModbusSlave.h"
#include "MBAPI.h"
#include "common/TimerIds.h"
#include "ModbusTcpServer.h"
#include "fieldbus/DriverNotices.h"
#include "common/WindowMessages.h"
#include "drilling/Driller.h"
#include "drilling/clock/LogTime.h"
#include "gasmon/AutoGas.h"
#include "gasmon/GASMONCFG.h"
#include "gasmon/GasDisplayDlg.h"
#include "gasmon/GasInstruments.h"
#include "gasmon/link/InstrumentAddress.h"
#include "platform/sys/Clock.h"
#include "support/PackedValue.h"
#include "wellfile/records/RECORD.h"
#include "wellfile/records/extRecord.h"

namespace {

constexpr const char* kNotFoundCaption = "GAS MONITOR NOT CONNECTED";
constexpr uint16_t kModbusTcpPort = 502;
// Loopback addresses the settings can name. Each test takes its own address, so tests run side
// by side never share the fixed port.
std::string Loopback(uint8_t host) { return "127.1.1." + std::to_string(host); }

// The analog module's range code sits in input register 2 (index 1), its data from register 3.
constexpr int kRangeIndex = 1;
constexpr int kDataIndex = 2;

using Frame = std::vector<uint8_t>;

class GasMonitorLink : public GasMonitorFixture {
protected:
    std::unique_ptr<ModbusSlave> StartSlave(int slaveId)
    {
        return std::make_unique<ModbusSlave>(line->endA(), slaveId);
    }
    // A server on the instrument's fixed port, or nothing (with the reason) where the port
    // cannot be bound.
    std::unique_ptr<ModbusTcpServer> StartServer(uint8_t host, int holdingStart = 0)
    {
        try {
            return std::make_unique<ModbusTcpServer>(kModbusTcpPort, holdingStart,
                                                     Loopback(host).c_str());
        } catch (const std::runtime_error&) {
            return nullptr;
        }
    }
    // A well drilled down to 5000 ft with drilling running on it, so a pulse drills its foot.
    void DrillAt5000()
    {
        constexpr int32_t kTop = 4980;
        std::vector<RECORD> records;
        for (int32_t depth = kTop; depth <= 5000; depth += 2) {
            RECORD record{};
            record.depth = depth;
            records.push_back(record);
        }
        std::vector<extRecord> feet(5000 - kTop + 1);
        for (std::size_t i = 0; i < feet.size(); ++i)
            feet[i].depth = static_cast<float>(kTop + static_cast<int32_t>(i));
        temp.WriteRecords<RECORD>("well/test.dvw", records);
        temp.WriteRecords<extRecord>("well/test.dvx", feet);
        store.dvwPath = temp.File("well/test.dvw");
        store.dvxPath = temp.File("well/test.dvx");
        store.wellFileOpen = true;
        store.startDepth = kTop;
        store.currentDepth = 5000;
        store.depthStep = 2;
        acq.driller = std::make_unique<Driller>(acq);
        acq.driller->rigClock = std::make_unique<LogTime>(acq, 30.0f);
    }
    // Switches a network instrument on and takes the notice of its connection.
    void SwitchOnNetwork(int32_t type, uint8_t host)
    {
        PointSettingsAtThisMachine(host);
        GASMONCFG record;
        ASSERT_EQ(acq.ReadGasMonCfg(record), 1);
        const std::array<uint16_t, 4> stored{record.instrumentIp[0], record.instrumentIp[1],
                                             record.instrumentIp[2], record.instrumentIp[3]};
        ASSERT_EQ(InstrumentAddress(type, true, stored), (std::array<uint8_t, 4>{127, 1, 1, host}));
        SwitchOn(type);
        ASSERT_NE(acq.gasMonitor, nullptr);
        ASSERT_TRUE(DeliverNotice());
        Settle();
    }
    void PointSettingsAtThisMachine(uint8_t host)
    {
        GASMONCFG record = Settings();
        const uint16_t local[4] = {127, 1, 1, host};
        for (int i = 0; i < 4; ++i)
            record.instrumentIp[i] = local[i];
        WriteSettings(record);
    }
};

TEST_F(GasMonitorLink, AnAnalogModuleIsAskedForItsRangeFirstThenPolledForData)
{
    auto slave = StartSlave(247);
    slave->SetInputRegister(kRangeIndex, 3);
    slave->SetInputRegister(kDataIndex, 10000);
    SwitchOn(gasinstrument::kAnalog);
    ASSERT_NE(acq.gasMonitor, nullptr);
    EXPECT_EQ(TimerPeriod(kGasMonitorTimer), 500u);
    Settle(); // the start's write of the outputs

    Tick();
    Tick(); // the first request has not been answered: no second one goes out
    EXPECT_TRUE(acq.gasMonitor->pollInProgress);
    ASSERT_TRUE(DeliverNotice());
    EXPECT_EQ(TimesSent({0xF7, 0x04, 0x00, 0x01, 0x00, 0x0C, 0xB5, 0x59}), 1);
    EXPECT_EQ(acq.gasMonitor->inputRange, 1250.0f);

    Exchange();
    EXPECT_EQ(TimesSent({0xF7, 0x04, 0x00, 0x02, 0x00, 0x0C, 0x45, 0x59}), 1);
    EXPECT_EQ(TimesSent({0xF7, 0x04, 0x00, 0x01, 0x00, 0x0C, 0xB5, 0x59}), 1);
    EXPECT_FLOAT_EQ(acq.gasMonitor->millivolts[0], 625.0f);
    EXPECT_NE(acq.gasMonitor->shownLines[2].find("HWmV=625.00"), std::string::npos)
        << acq.gasMonitor->shownLines[2];
}

struct RequestCase {
    int32_t type;
    int slaveId;
    Frame request;
    uint8_t rtsDelayMs;
};

class InstrumentRequests : public GasMonitorLink,
                           public ::testing::WithParamInterface<RequestCase> {};

TEST_P(InstrumentRequests, EachTypePollsItsOwnRegisters)
{
    const RequestCase& c = GetParam();
    auto slave = StartSlave(c.slaveId);
    SwitchOn(c.type);
    ASSERT_NE(acq.gasMonitor, nullptr);
    Settle();
    EXPECT_EQ(acq.gasMonitor->serial.RTS_Delay[0], c.rtsDelayMs);
    EXPECT_EQ(acq.gasMonitor->serial.RTS_Delay[1], c.rtsDelayMs);

    Exchange();
    EXPECT_EQ(TimesSent(c.request), 1);
    EXPECT_EQ(acq.gasMonitor->goodReplies, 2); // the start's write and the poll
}

INSTANTIATE_TEST_SUITE_P(
    Types, InstrumentRequests,
    ::testing::Values(RequestCase{1, 1, {0x01, 0x03, 0x00, 0x00, 0x00, 0x0C, 0x45, 0xCF}, 10},
                      RequestCase{16, 50, {0x32, 0x04, 0x00, 0x00, 0x00, 0x0C, 0xF5, 0xCC}, 5}));

TEST_F(GasMonitorLink, TwoTimeOutsAfterAGoodReplyShowTheSearchAndAThirdChangesNothing)
{
    auto slave = StartSlave(247);
    slave->SetInputRegister(kRangeIndex, 3);
    SwitchOn(gasinstrument::kAnalog);
    ASSERT_NE(acq.gasMonitor, nullptr);
    Settle();
    Exchange(); // the range: a good reply
    slave->SetSilent(true);

    Exchange();
    EXPECT_EQ(Value(acq.gasMonitor->sample.errorCount), 1);
    EXPECT_EQ(acq.gasMonitor->shownLines[0], "");
    Exchange();
    const auto shown = acq.gasMonitor->shownLines;
    EXPECT_EQ(shown[0], "MBUS_TIMEOUT  ERRORS=2 3");
    EXPECT_EQ(shown[1], "Searching For Acromag ");
    Exchange();
    EXPECT_EQ(acq.gasMonitor->shownLines, shown);
    EXPECT_NE(acq.gasMonitor, nullptr);
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(GasMonitorLink, AnInstrumentThatNeverAnswersStopsTheMonitorAtTheTwentyFirstFailure)
{
    // The cycle clock stands still: a completed analysis would clear the failure count.
    sys::FakeClock clock{{2026, 12, 1, 14, 10, 0, 0, 0}};
    auto slave = StartSlave(247);
    slave->SetSilent(true);
    SwitchOn(gasinstrument::kAnalog);
    ASSERT_NE(acq.gasMonitor, nullptr);
    ASSERT_EQ(SavedSwitch(), 1);
    EXPECT_TRUE(GasMonitorItemChecked());

    for (int failure = 1; failure <= 20; ++failure) {
        Exchange();
        ASSERT_NE(acq.gasMonitor, nullptr) << failure;
    }
    Exchange();

    EXPECT_EQ(acq.gasMonitor, nullptr);
    EXPECT_TRUE(boxes.Boxes().empty()) << "the monitor's reply waited for the logger";
    ASSERT_EQ(store.intakeNotices.size(), 1u);
    EXPECT_EQ(store.intakeNotices[0].rfind(
                  std::string(kNotFoundCaption) + ": ACROMAG NOT FOUND. PLEASE CHECK ALL CONNECTIONS\n", 0),
              0u);
    EXPECT_FALSE(TimerRunning(kGasMonitorTimer));
    EXPECT_FALSE(GasMonitorItemChecked());
    EXPECT_EQ(SavedSwitch(), 0);
}

TEST_F(GasMonitorLink, SwitchingOffLeavesNoTimerNoCheckAndTheSwitchOff)
{
    auto slave = StartSlave(247);
    SwitchOn(gasinstrument::kAnalog);
    ASSERT_NE(acq.gasMonitor, nullptr);
    acq.CmGasMonitor();
    EXPECT_EQ(acq.gasMonitor, nullptr);
    EXPECT_FALSE(TimerRunning(kGasMonitorTimer));
    EXPECT_FALSE(GasMonitorItemChecked());
    EXPECT_EQ(SavedSwitch(), 0);
}

TEST_F(GasMonitorLink, ARecordWithoutAGasPortIsReplacedBeforeConnecting)
{
    GASMONCFG record = Settings();
    record.gasComPort = 0;
    record.witsComPort = 5;
    WriteSettings(record);
    auto slave = StartSlave(247);
    AutoGas monitor(acq, gasinstrument::kAnalog);

    ASSERT_EQ(monitor.Connect(), 1);
    EXPECT_EQ(monitor.comPort, 1);
    GASMONCFG written;
    ASSERT_EQ(acq.ReadGasMonCfg(written), 1);
    EXPECT_EQ(written.gasComPort, 1);
    EXPECT_EQ(written.witsComPort, 2);
}

TEST_F(GasMonitorLink, ATvdWellRefusesTheMonitor)
{
    store.derivedWell = true;
    SwitchOn(gasinstrument::kAnalog);
    EXPECT_EQ(acq.gasMonitor, nullptr);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "Can Not enable gas monitor in a TVD file");
    EXPECT_FALSE(TimerRunning(kGasMonitorTimer));
}

TEST_F(GasMonitorLink, TheUdpFeedTypeOpensNoModbusConnectionAndSendsNoPolls)
{
    AutoGas monitor(acq, gasinstrument::kUdpFeed);
    ASSERT_EQ(monitor.Connect(), 1);
    EXPECT_EQ(monitor.connection, 0);
    monitor.Poll();
    EXPECT_FALSE(monitor.pollInProgress);
}

// The factory address stands in only where no address is stored; every address the logger can
// type is polled as typed, the common private ones with a 0 in them included.
TEST(InstrumentAddress, TheFactoryAddressStandsInOnlyWhereNoAddressIsStored)
{
    using Octets = std::array<uint8_t, 4>;
    struct Case {
        int32_t type;
        bool recordRead;
        std::array<uint16_t, 4> stored;
        Octets polled;
    };
    const Case cases[] = {
        {5, true, {0, 168, 1, 9}, {128, 1, 1, 100}},
        {7, true, {0, 1, 1, 9}, {192, 168, 1, 222}},
        {7, true, {0, 0, 0, 0}, {192, 168, 1, 222}},
        {5, false, {10, 1, 1, 9}, {128, 1, 1, 100}},
        {7, false, {127, 0, 0, 1}, {192, 168, 1, 222}},
        {5, true, {10, 1, 2, 9}, {10, 1, 2, 9}},
        {7, true, {127, 0, 0, 1}, {127, 0, 0, 1}},
        {5, true, {10, 0, 0, 5}, {10, 0, 0, 5}},
        {7, true, {172, 16, 0, 0}, {172, 16, 0, 0}},
        {7, true, {255, 255, 255, 255}, {255, 255, 255, 255}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(InstrumentAddress(c.type, c.recordRead, c.stored), c.polled)
            << c.stored[0] << "." << c.stored[1] << "." << c.stored[2] << "." << c.stored[3];
    EXPECT_EQ(DriverAddress({127, 0, 0, 1}), 0x0100007Fu);
}

// 127.0.0.x typed in the setup: the monitor connects there, and its readout names it.
TEST_F(GasMonitorLink, AnAddressWithASecondNumberOf0IsPolledAndNamedByTheReadout)
{
    std::unique_ptr<ModbusTcpServer> server;
    try {
        server = std::make_unique<ModbusTcpServer>(kModbusTcpPort, 0, "127.0.0.4");
    } catch (const std::runtime_error&) {
        GTEST_SKIP() << "port 502 cannot be bound here";
    }
    server->SetInputRegister(kRangeIndex, 3);
    GASMONCFG record = Settings();
    const uint16_t typed[4] = {127, 0, 0, 4};
    for (int i = 0; i < 4; ++i)
        record.instrumentIp[i] = typed[i];
    WriteSettings(record);
    SwitchOn(gasinstrument::kAnalogTcp);
    ASSERT_NE(acq.gasMonitor, nullptr);
    ASSERT_TRUE(DeliverNotice());
    Settle();

    Exchange();
    EXPECT_GE(server->Requests().size(), 2u) << "the typed address was polled";
    ASSERT_NE(acq.gasMonitor->readout, nullptr);
    EXPECT_EQ(acq.gasMonitor->readout->Caption(), "Drevano Gas Monitor on 127.0.0.4");
}

TEST_F(GasMonitorLink, TheNetworkAnalogModulePollsAServerOnThisMachine)
{
    auto server = StartServer(1);
    if (!server)
        GTEST_SKIP() << "port 502 cannot be bound here (the tests run as root in CI)";
    server->SetInputRegister(kRangeIndex, 3);
    SwitchOnNetwork(gasinstrument::kAnalogTcp, 1);

    Exchange();
    Exchange();
    const auto requests = server->Requests();
    ASSERT_EQ(requests.size(), 3u);
    // Function, first register (counted from 0) and count, after the 7-byte MBAP header; first
    // the start's write of the four outputs, all off.
    EXPECT_EQ(Frame(requests[0].begin() + 7, requests[0].end()),
              (Frame{0x0F, 0x00, 0x00, 0x00, 0x04, 0x01, 0x00}));
    EXPECT_EQ(Frame(requests[1].begin() + 7, requests[1].end()),
              (Frame{0x04, 0x00, 0x01, 0x00, 0x0C}));
    EXPECT_EQ(Frame(requests[2].begin() + 7, requests[2].end()),
              (Frame{0x04, 0x00, 0x09, 0x00, 0x0C}));
    EXPECT_EQ(acq.gasMonitor->goodReplies, 3);
}

TEST_F(GasMonitorLink, TheNetworkChromatographPollsItsHighBlockAndMarksOneFootPerPulse)
{
    auto server = StartServer(2, 41433);
    if (!server)
        GTEST_SKIP() << "port 502 cannot be bound here (the tests run as root in CI)";
    DrillAt5000();
    server->SetHoldingRegister(6, 0);
    server->SetHoldingRegister(9, 250);
    SwitchOnNetwork(gasinstrument::kNetworkChromatograph, 2);

    Exchange();
    EXPECT_EQ(store.currentDepth, 5000);
    EXPECT_FLOAT_EQ(acq.gasMonitor->co2, 2.5f);
    server->SetHoldingRegister(6, 1);
    Exchange();
    EXPECT_EQ(store.currentDepth, 5001);
    Exchange();
    EXPECT_EQ(store.currentDepth, 5001) << "the pulse held high is one foot";

    const auto requests = server->Requests();
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(Frame(requests[1].begin() + 7, requests[1].end()),
              (Frame{0x03, 0xA1, 0xD9, 0x00, 0x18}));
}

// The monitor runs on without a word, but lets go of the handle the driver freed: stopping it
// later leaves alone the link that took the same slot meanwhile.
TEST_F(GasMonitorLink, ALostServerConnectionIsForgottenAndItsSlotLeftToTheNextLink)
{
    auto server = StartServer(3);
    if (!server)
        GTEST_SKIP() << "port 502 cannot be bound here (the tests run as root in CI)";
    SwitchOnNetwork(gasinstrument::kAnalogTcp, 3);
    const intptr_t handle = acq.gasMonitor->connection;

    server.reset();
    ASSERT_TRUE(DeliverNotice());

    ASSERT_NE(acq.gasMonitor, nullptr);
    EXPECT_EQ(acq.gasMonitor->connection, 0);
    EXPECT_TRUE(TimerRunning(kGasMonitorTimer));
    EXPECT_TRUE(boxes.Boxes().empty());

    auto other = StartServer(4);
    ASSERT_NE(other, nullptr);
    MBAPPARAMS params{0, 0, 0, MB_PROTOCOL_RTU, 500};
    const intptr_t second = ConnectTCP(DriverAddress({127, 1, 1, 4}), &params);
    ASSERT_EQ(second, handle) << "the second link takes the freed slot";
    acq.StopGasMonitor();
    const MODBUSMSG read{1, 3, 1, 1};
    EXPECT_EQ(PollMODBUS(second, &read), MB_OK) << "the monitor's stop closed the other link";
    CloseConnection(second);
}

// An instrument that closes its connection and listens again later is polled again by itself:
// the attempts are spaced on the monitor's clock and made off the interface thread, and the
// readout says the link is down while it is.
TEST_F(GasMonitorLink, AnInstrumentThatClosesAndComesBackIsPolledAgainByItself)
{
    auto server = StartServer(5);
    if (!server)
        GTEST_SKIP() << "port 502 cannot be bound here (the tests run as root in CI)";
    sys::FakeClock clock{{2026, 12, 1, 23, 59, 40, 0, 0}};
    server->SetInputRegister(kRangeIndex, 3);
    SwitchOnNetwork(gasinstrument::kAnalogTcp, 5);
    Exchange();
    ASSERT_EQ(acq.gasMonitor->inputRange, 1250.0f);

    server.reset();
    ASSERT_TRUE(DeliverNotice());
    ASSERT_NE(acq.gasMonitor, nullptr);
    const std::string down = "GAS LINK DOWN - CONNECTING TO 127.1.1.5";
    EXPECT_EQ(acq.gasMonitor->shownLines[0], down);
    EXPECT_EQ(acq.gasMonitor->shownLines[2], "") << "no last values shown as live";

    // 30 s of polls with nobody listening, over midnight: the monitor stays on and says so.
    for (int poll = 0; poll < 60; ++poll) {
        clock.Advance(500);
        Tick();
        ASSERT_NE(acq.gasMonitor, nullptr);
    }
    EXPECT_EQ(acq.gasMonitor->shownLines[0], down);
    EXPECT_TRUE(boxes.Boxes().empty());

    server = StartServer(5);
    ASSERT_NE(server, nullptr);
    for (int poll = 0; poll < 400 && acq.gasMonitor->connection == 0; ++poll) {
        clock.Advance(500);
        Tick();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_NE(acq.gasMonitor->connection, 0) << "never connected again";
    rig.peers.deviceMessages.Drain(); // the driver's word that the connection is made
    Exchange();
    const auto requests = server->Requests();
    ASSERT_FALSE(requests.empty()) << "no request reached the instrument";
    EXPECT_EQ(Frame(requests.back().begin() + 7, requests.back().end()),
              (Frame{0x04, 0x00, 0x09, 0x00, 0x0C}))
        << "the data poll, the range being known";
    EXPECT_NE(acq.gasMonitor->shownLines[0], down);
}

TEST(DriverNoticeDelivery, StaleCompletionNoticesAreDroppedButTheLostConnectionNoticeIsNot)
{
    // No connection of this process has this ticket: it names a closed one.
    constexpr uint32_t kClosedTicket = 0x7FFF0009;
    EXPECT_TRUE(IsStaleDriverNotice({WM_GASMONITOR_DATA, 0, 0, kClosedTicket}));
    EXPECT_FALSE(IsStaleDriverNotice({WM_MODBUS_CONNECT_STATE, 4, 0, kClosedTicket}));
    EXPECT_FALSE(IsStaleDriverNotice({WM_GASMONITOR_DATA, 0, 0, 0}));
}

} // namespace
