// The custom WITS link over TCP on 127.0.0.1: as a one-client server and as a client of a
// peer written here.
#include <gtest/gtest.h>

#include <string>

#include "CustomWitsFixture.h"
#include "common/TimerIds.h"
#include "wits/Wits.h"
#include "wits/custom/CUSTWITS.h"
#include "wits/tcp/TextClient.h"
#include "wits/tcp/TextServer.h"

namespace {

using CustomWitsTcp = CustomWitsFixture;

// The server answers its client between ticks with the text the last tick prepared. A second
// client is turned away while the first is connected, and stopping the link closes the first one's
// socket too.
TEST_F(CustomWitsTcp, TheServerListensOnItsOwnPortAndTakesOneClient)
{
    // The WITS link's port is taken by someone else; the custom link keeps to its own.
    ListeningPeer other;
    // The port held by the other listener goes into witsTcpPort below. A start that used that
    // setting by mistake would fail to listen or show the wrong port.
    const uint16_t port = UnusedPort();
    UseTcp(true, port);
    EditSettings([&](CUSTWITSCFG& s) { s.witsTcpPort = other.port(); });
    acq.CmCustomWits();
    ASSERT_NE(acq.customWits, nullptr);
    ASSERT_NE(acq.custWitsServer, nullptr);
    EXPECT_EQ(acq.custWitsServer->Port(), port);
    ASSERT_FALSE(boxes.Boxes().empty());
    EXPECT_EQ(boxes.Boxes().back().text, "Custom Wits On TCP As Server");
    EXPECT_EQ(TimerPeriod(kCustomWitsTimer), 2000);

    // The gas goes out as a whole number with the fraction cut off, not rounded: 57.9 is sent as
    // 57 behind the code 0140.
    acq.customWits->gasValues[0] = 57.9f;
    // This tick comes before the device connects, so the text with the gas value is ready when the
    // device writes. No further tick runs before its answer is read.
    TickCustom();
    const wits_tcp::Socket device = ConnectToLoopback(port);
    ASSERT_TRUE(device.Open());
    WriteText(device, "&&\r\n0108 5000\r\n!!\r\n");
    EXPECT_EQ(ReadUntil(device, "!!\r\n"), "&&\r\n01391234\r\n014057\r\n!!\r\n");
    const wits_tcp::Socket second = ConnectToLoopback(port);
    // The first device is still connected here, so the server must close the second connection
    // itself.
    EXPECT_TRUE(ClosedByFarEnd(second));

    // The exchange took place between ticks. This one lets the link take it up before the traffic
    // logs are read.
    TickCustom();
    const std::string incoming = TrafficLog("custWitsData-IN-");
    EXPECT_NE(incoming.find("&&\r\n0108 5000\r\n!!\r\n at "), std::string::npos) << incoming;
    EXPECT_NE(incoming.find("127.0.0.1"), std::string::npos) << incoming;
    EXPECT_NE(TrafficLog("custWitsData-OUT-").find("&&\r\n01391234\r\n014057\r\n!!"),
              std::string::npos);

    acq.CmCustomWits();
    EXPECT_EQ(acq.custWitsServer, nullptr);
    EXPECT_TRUE(ClosedByFarEnd(device));
}

// A failed connection ends the TCP work but not the link object: customWits stays, with its tcp
// flag off and its timer stopped, until the logger stops it.
TEST_F(CustomWitsTcp, AClientThatCannotConnectStopsTheLinkAndSaysSo)
{
    // Nothing listens on this port, so the connection attempt fails on loopback.
    const uint16_t port = UnusedPort();
    UseTcp(false, port);
    acq.CmCustomWits();
    ASSERT_NE(acq.customWits, nullptr);
    ASSERT_NE(acq.customWits->tcpClient, nullptr);
    // The connection attempt has to be over before the tick, because it is the tick that finds the
    // failure and reports it.
    ASSERT_TRUE(WaitForExchange(*acq.customWits->tcpClient));
    // Counted after the start, which may show boxes of its own; only a box raised by the tick
    // would change the number.
    const std::size_t shown = boxes.Boxes().size();
    store.intakeNotices.clear();
    TickCustom();

    ASSERT_NE(acq.customWits, nullptr);
    EXPECT_FALSE(acq.customWits->tcp);
    EXPECT_FALSE(TimerRunning(kCustomWitsTimer));
    EXPECT_EQ(boxes.Boxes().size(), shown) << "the tick waited for the logger";
    ASSERT_EQ(store.intakeNotices.size(), 1u) << "the notice is queued for the logger";
    EXPECT_EQ(store.intakeNotices[0],
              "TCP Connect Error: Client Connect Failed: nothing answered at 127.0.0.1 port " +
                  std::to_string(port));
    EXPECT_NE(TrafficLog("custWitsData-IN-")
                  .find("connect failed to port " + std::to_string(port) + " ON 127.0.0.1 "),
              std::string::npos);
}

TEST_F(CustomWitsTcp, TheClientConnectsToItsOwnPortAndTakesWhatThePeerSends)
{
    ListeningPeer device;
    UseTcp(false, device.port());
    acq.CmCustomWits();
    ASSERT_NE(acq.customWits, nullptr);
    const wits_tcp::Socket connection = device.Accept();
    ASSERT_TRUE(connection.Open());
    WriteText(connection, "&&\r\n0108 5000\r\n!!\r\n");
    // The client receives apart from the tick, so the test waits until the text is in before the
    // tick takes it.
    ASSERT_TRUE(WaitForExchange(*acq.customWits->tcpClient));
    TickCustom();

    EXPECT_TRUE(acq.customWits->clientConnected);
    // The whole text counts, line ends included: 4 for "&&", 11 for the depth line and 4 for "!!"
    // make 19.
    EXPECT_EQ(acq.customWits->bytesIn, 19);
    EXPECT_NE(TrafficLog("custWitsData-IN-").find("&&\r\n0108 5000\r\n!!\r\n at "),
              std::string::npos);
}

// A gas detector on TCP that also feeds the hole depth: each text it sends is one good reply,
// in the day file's samples and the drilling state's record.
TEST_F(CustomWitsTcp, ATextOfDepthAndGasIsOneGoodReply)
{
    ListeningPeer device;
    UseTcp(false, device.port());
    EditSettings([](CUSTWITSCFG& s) {
        s.connectionMode = CUSTWITS::kModeGas;
        s.trackDepth = 1;
    });
    acq.CmCustomWits();
    ASSERT_NE(acq.customWits, nullptr);
    const wits_tcp::Socket connection = device.Accept();
    ASSERT_TRUE(connection.Open());
    // Each text holds a depth under 0110 and a gas under 0140. Were each counted as a good reply,
    // 12 polls would give 24 of them, or 200 percent.
    for (int poll = 1; poll <= 12; ++poll) {
        WriteText(connection, "&&\r\n01105000.0\r\n014045.5\r\n121212.0\r\n!!\r\n");
        ASSERT_TRUE(WaitForExchange(*acq.customWits->tcpClient));
        // The test's clock is moved by the tick's period, since no real time passes between the
        // ticks. Twelve polls span 24 seconds and so several six-second slots of the day file.
        clock.Advance(2000);
        TickCustom();
    }
    EXPECT_LE(acq.driller->witsRecord.goodReplyPercent, 100);
    ExpectDaySamplesWithin(50, 100);
}

TEST_F(CustomWitsTcp, InTheRelayModeTheClientNeverReceives)
{
    ListeningPeer device;
    UseTcp(false, device.port());
    EditSettings([](CUSTWITSCFG& s) { s.connectionMode = kCustomRelayMode; });
    acq.CmCustomWits();
    ASSERT_NE(acq.customWits, nullptr);
    const wits_tcp::Socket connection = device.Accept();
    ASSERT_TRUE(connection.Open());
    WriteText(connection, "&&\r\n0108 5000\r\n!!\r\n");
    // Two ticks, so that a text taken one tick late would show as well.
    for (int tick = 0; tick < 2; ++tick) {
        ASSERT_TRUE(WaitForExchange(*acq.customWits->tcpClient));
        TickCustom();
    }
    EXPECT_TRUE(acq.customWits->clientConnected);
    EXPECT_EQ(acq.customWits->bytesIn, 0);
    EXPECT_EQ(TrafficLog("custWitsData-IN-").find("0108 5000"), std::string::npos);
}

// The relayed text replaces the link's own block, and the device's text is left alone in the same
// exchange. The text goes out once a tick has followed TakeRelayedText.
TEST_F(CustomWitsTcp, InTheRelayModeTheClientSendsTheRelayedReplyAndTakesNothing)
{
    ListeningPeer device;
    UseTcp(false, device.port());
    EditSettings([](CUSTWITSCFG& s) { s.connectionMode = kCustomRelayMode; });
    // The WITS link is in place before the custom link starts and is taken down only after it has
    // stopped.
    acq.witsLink = std::make_unique<Wits>(acq);
    acq.CmCustomWits();
    ASSERT_NE(acq.customWits, nullptr);
    const wits_tcp::Socket connection = device.Accept();
    ASSERT_TRUE(connection.Open());
    // The first tick has no relayed reply yet: "-9999" stays home.
    ASSERT_TRUE(WaitForExchange(*acq.customWits->tcpClient));
    acq.customWits->TakeRelayedText("&&\r\n01105012.00\r\n");
    WriteText(connection, "&&\r\n0108 5000\r\n!!\r\n");
    TickCustom();
    // The relayed text was handed over without an end; the link adds the closing "!!" line itself.
    EXPECT_EQ(ReadUntil(connection, "!!\r\n"), "&&\r\n01105012.00\r\n!!\r\n");
    ASSERT_TRUE(WaitForExchange(*acq.customWits->tcpClient));
    EXPECT_EQ(acq.customWits->bytesIn, 0);
    acq.CmCustomWits();
    acq.witsLink.reset();
}

// The bound of eleven seconds holds for the client alone. 10.5 still gives 10,500 ms, but 11 drops
// to the 2,000 ms that 0 also gives, while the serial line takes 12 seconds as 12,000.
TEST_F(CustomWitsTcp, AsAClientTheTickIsTwoSecondsUnlessTheIntervalIsBelowEleven)
{
    ListeningPeer device;
    UseTcp(false, device.port());
    struct Case {
        float interval;
        int period;
    };
    for (const Case& c : {Case{3.5f, 3500}, Case{10.5f, 10500}, Case{11, 2000}, Case{0, 2000}}) {
        EditSettings([&](CUSTWITSCFG& s) { s.sendInterval = c.interval; });
        acq.CmCustomWits();
        ASSERT_NE(acq.customWits, nullptr);
        EXPECT_EQ(TimerPeriod(kCustomWitsTimer), c.period) << c.interval;
        acq.CmCustomWits();
    }
}

// The installation's switch outranks the link's own settings. These ask for a TCP server, yet none
// is made, and the start word arrives on the serial line.
TEST_F(CustomWitsTcp, WithTheInstallationsTcpSwitchOffTheLinkRunsOnTheLine)
{
    acq.witsSwitches.tcp = false;
    UseTcp(true, UnusedPort());
    EditSettings([](CUSTWITSCFG& s) { s.connectionMode = 3; });
    acq.CmCustomWits();
    ASSERT_NE(acq.customWits, nullptr);
    EXPECT_EQ(acq.custWitsServer, nullptr);
    EXPECT_EQ(ReadAllFromLink(), "DVSTART");
    ASSERT_TRUE(DeliverNotice());
}

} // namespace
