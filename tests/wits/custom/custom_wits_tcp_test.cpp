// The custom WITS link over TCP on 127.0.0.1: as a one-client server and as a client of a
// peer written here.
#include <gtest/gtest.h>

#include <string>

#include "CustomWitsFixture.h"
#include "common/TimerIds.h"
#include "platform/ui/TimerHost.h"
#include "wits/Wits.h"
#include "wits/custom/CUSTWITS.h"
#include "wits/tcp/TextClient.h"
#include "wits/tcp/TextServer.h"

namespace {

using CustomWitsTcp = CustomWitsFixture;

TEST_F(CustomWitsTcp, TheServerListensOnItsOwnPortAndTakesOneClient)
{
    // The WITS link's port is taken by someone else; the custom link keeps to its own.
    ListeningPeer other;
    const uint16_t port = UnusedPort();
    UseTcp(true, port);
    EditSettings([&](CUSTWITSCFG& s) { s.witsTcpPort = other.port(); });
    window.CmCustomWits();
    ASSERT_NE(window.acquisition.customWits, nullptr);
    ASSERT_NE(window.acquisition.custWitsServer, nullptr);
    EXPECT_EQ(window.acquisition.custWitsServer->Port(), port);
    ASSERT_FALSE(boxes.Boxes().empty());
    EXPECT_EQ(boxes.Boxes().back().text, "Custom Wits On TCP As Server");
    EXPECT_EQ(window.timers->Period(kCustomWitsTimer), 2000);

    window.acquisition.customWits->gasValues[0] = 57.9f;
    TickCustom();
    const wits_tcp::Socket device = ConnectToLoopback(port);
    ASSERT_TRUE(device.Open());
    WriteText(device, "&&\r\n0108 5000\r\n!!\r\n");
    EXPECT_EQ(ReadUntil(device, "!!\r\n"), "&&\r\n01391234\r\n014057\r\n!!\r\n");
    const wits_tcp::Socket second = ConnectToLoopback(port);
    EXPECT_TRUE(ClosedByFarEnd(second));

    TickCustom();
    const std::string incoming = TrafficLog("custWitsData-IN-");
    EXPECT_NE(incoming.find("&&\r\n0108 5000\r\n!!\r\n at "), std::string::npos) << incoming;
    EXPECT_NE(incoming.find("127.0.0.1"), std::string::npos) << incoming;
    EXPECT_NE(TrafficLog("custWitsData-OUT-").find("&&\r\n01391234\r\n014057\r\n!!"),
              std::string::npos);

    window.CmCustomWits();
    EXPECT_EQ(window.acquisition.custWitsServer, nullptr);
    EXPECT_TRUE(ClosedByFarEnd(device));
}

TEST_F(CustomWitsTcp, AClientThatCannotConnectStopsTheLinkAndSaysSo)
{
    const uint16_t port = UnusedPort();
    UseTcp(false, port);
    window.CmCustomWits();
    ASSERT_NE(window.acquisition.customWits, nullptr);
    ASSERT_NE(window.acquisition.customWits->tcpClient, nullptr);
    ASSERT_TRUE(WaitForExchange(*window.acquisition.customWits->tcpClient));
    const std::size_t shown = boxes.Boxes().size();
    TickCustom();

    ASSERT_NE(window.acquisition.customWits, nullptr);
    EXPECT_FALSE(window.acquisition.customWits->tcp);
    EXPECT_FALSE(window.timers->IsRunning(kCustomWitsTimer));
    EXPECT_EQ(boxes.Boxes().size(), shown) << "the tick waited for the logger";
    window.messages->Drain();
    ASSERT_EQ(boxes.Boxes().size(), shown + 1) << "the notice is queued for the logger";
    EXPECT_EQ(boxes.Boxes().back().text,
              "Client Connect Failed: nothing answered at 127.0.0.1 port " + std::to_string(port));
    EXPECT_EQ(boxes.Boxes().back().caption, "TCP Connect Error");
    EXPECT_NE(TrafficLog("custWitsData-IN-")
                  .find("connect failed to port " + std::to_string(port) + " ON 127.0.0.1 "),
              std::string::npos);
}

TEST_F(CustomWitsTcp, TheClientConnectsToItsOwnPortAndTakesWhatThePeerSends)
{
    ListeningPeer device;
    UseTcp(false, device.port());
    window.CmCustomWits();
    ASSERT_NE(window.acquisition.customWits, nullptr);
    const wits_tcp::Socket connection = device.Accept();
    ASSERT_TRUE(connection.Open());
    WriteText(connection, "&&\r\n0108 5000\r\n!!\r\n");
    ASSERT_TRUE(WaitForExchange(*window.acquisition.customWits->tcpClient));
    TickCustom();

    EXPECT_TRUE(window.acquisition.customWits->clientConnected);
    EXPECT_EQ(window.acquisition.customWits->bytesIn, 19);
    EXPECT_NE(TrafficLog("custWitsData-IN-").find("&&\r\n0108 5000\r\n!!\r\n at "),
              std::string::npos);
}

TEST_F(CustomWitsTcp, InTheRelayModeTheClientNeverReceives)
{
    ListeningPeer device;
    UseTcp(false, device.port());
    EditSettings([](CUSTWITSCFG& s) { s.connectionMode = kCustomRelayMode; });
    window.CmCustomWits();
    ASSERT_NE(window.acquisition.customWits, nullptr);
    const wits_tcp::Socket connection = device.Accept();
    ASSERT_TRUE(connection.Open());
    WriteText(connection, "&&\r\n0108 5000\r\n!!\r\n");
    for (int tick = 0; tick < 2; ++tick) {
        ASSERT_TRUE(WaitForExchange(*window.acquisition.customWits->tcpClient));
        TickCustom();
    }
    EXPECT_TRUE(window.acquisition.customWits->clientConnected);
    EXPECT_EQ(window.acquisition.customWits->bytesIn, 0);
    EXPECT_EQ(TrafficLog("custWitsData-IN-").find("0108 5000"), std::string::npos);
}

TEST_F(CustomWitsTcp, InTheRelayModeTheClientSendsTheRelayedReplyAndTakesNothing)
{
    ListeningPeer device;
    UseTcp(false, device.port());
    EditSettings([](CUSTWITSCFG& s) { s.connectionMode = kCustomRelayMode; });
    window.acquisition.witsLink = std::make_unique<Wits>(window);
    window.CmCustomWits();
    ASSERT_NE(window.acquisition.customWits, nullptr);
    const wits_tcp::Socket connection = device.Accept();
    ASSERT_TRUE(connection.Open());
    // The first tick has no relayed reply yet: "-9999" stays home.
    ASSERT_TRUE(WaitForExchange(*window.acquisition.customWits->tcpClient));
    window.acquisition.customWits->TakeRelayedText("&&\r\n01105012.00\r\n");
    WriteText(connection, "&&\r\n0108 5000\r\n!!\r\n");
    TickCustom();
    EXPECT_EQ(ReadUntil(connection, "!!\r\n"), "&&\r\n01105012.00\r\n!!\r\n");
    ASSERT_TRUE(WaitForExchange(*window.acquisition.customWits->tcpClient));
    EXPECT_EQ(window.acquisition.customWits->bytesIn, 0);
    window.CmCustomWits();
    window.acquisition.witsLink.reset();
}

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
        window.CmCustomWits();
        ASSERT_NE(window.acquisition.customWits, nullptr);
        EXPECT_EQ(window.timers->Period(kCustomWitsTimer), c.period) << c.interval;
        window.CmCustomWits();
    }
}

TEST_F(CustomWitsTcp, WithTheInstallationsTcpSwitchOffTheLinkRunsOnTheLine)
{
    window.acquisition.witsSwitches.tcp = false;
    UseTcp(true, UnusedPort());
    EditSettings([](CUSTWITSCFG& s) { s.connectionMode = 3; });
    window.CmCustomWits();
    ASSERT_NE(window.acquisition.customWits, nullptr);
    EXPECT_EQ(window.acquisition.custWitsServer, nullptr);
    EXPECT_EQ(ReadAllFromLink(), "DVSTART");
    ASSERT_TRUE(DeliverNotice());
}

} // namespace
