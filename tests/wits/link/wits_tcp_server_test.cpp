// The WITS link as a TCP server, with clients on 127.0.0.1 written here.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <string>
#include <thread>

#include "WitsTcpFixture.h"
#include "gasmon/AutoGas.h"
#include "gasmon/GasInstruments.h"
#include "platform/sys/RegistryFile.h"
#include "wits/tcp/TextServer.h"

namespace {

// Exercises the link while it listens for the rig instead of calling it. A loopback client writes
// a block and gets its reply without waiting for a poll; the next Tick then parses the latest text
// received and publishes the values that later replies carry. Most tests therefore read the reply
// first, which proves the server has the text, and only then call Tick. Refusals, opening and
// closing are checked through the traffic log, and stopping through the sockets on the client
// side.
const std::string kServedBlock = "&&\r\n01105000.0\r\n!!\r\n";
// Lag depth 1234, and total gas 1 while no gas monitor runs.
const std::string kServerReply = "&&\r\n01391234\r\n01401\r\n!!\r\n";

// Holds the set-up shared by the server tests. Each test must call SwitchOnAsServer before Port,
// ServedClient or WaitForClients, because those go through acq.witsServer.
class WitsTcpServer : public WitsTcpFixture {
protected:
    void SwitchOnAsServer()
    {
        // Port 0 lets the system pick a free port, so clients have to ask Port() for the real one.
        WriteTcpSettings(true, 0);
        SwitchOn(gasinstrument::kWitsGas);
        ASSERT_NE(acq.witsLink, nullptr);
        ASSERT_NE(acq.witsServer, nullptr);
    }
    uint16_t Port() const { return acq.witsServer->Port(); }

    // A client that has been served once, so the server holds its slot.
    wits_tcp::Socket ServedClient()
    {
        wits_tcp::Socket client = ConnectToLoopback(Port());
        WriteText(client, kServedBlock);
        EXPECT_EQ(ReadUntil(client, "!!\r\n"), kServerReply);
        return client;
    }

    // Polls the count every millisecond, because a closed client is noticed some time after its
    // Close. The last assertion makes a ten second timeout fail with the count that was found.
    void WaitForClients(std::size_t count)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (acq.witsServer->ConnectedClients() != count &&
               std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ASSERT_EQ(acq.witsServer->ConnectedClients(), count);
    }
};

TEST_F(WitsTcpServer, EveryMessageIsAnsweredAndParsedByTheNextPoll)
{
    SwitchOnAsServer();
    ASSERT_FALSE(boxes.Boxes().empty());
    EXPECT_EQ(boxes.Boxes().back().text, "Wits server On TCP");
    const wits_tcp::Socket client = ServedClient();
    Tick();
    EXPECT_EQ(acq.driller->FeedDepth(), 5000);
    EXPECT_EQ(link().bytesIn, static_cast<int32_t>(kServedBlock.size()));

    // The reply carries what the latest poll published.
    acq.driller->lagDepth = 1300;
    // The reply is built by the poll, not when a client writes: without this Tick the client would
    // still be told 1234.
    Tick();
    WriteText(client, kServedBlock);
    EXPECT_EQ(ReadUntil(client, "!!\r\n"), "&&\r\n01391300\r\n01401\r\n!!\r\n");

    const std::string incoming = TrafficLog("witsData--IN");
    EXPECT_NE(incoming.find("Server Open"), std::string::npos);
    EXPECT_NE(incoming.find(kServedBlock + "at "), std::string::npos);
    EXPECT_NE(incoming.find("Client 127.0.0.1 On port "), std::string::npos);
    EXPECT_NE(TrafficLog("witsData--OUT").find(kServerReply), std::string::npos);
}

// Poll 7, for example, sends 71 and then 72 as weight on bit; a day sample taken from it must hold
// 72, so its units digit is 2.
TEST_F(WitsTcpServer, ARigSendingFasterThanThePollsIsTakenAtItsLatestTextOncePerPoll)
{
    SwitchOnAsServer();
    const wits_tcp::Socket client = ConnectToLoopback(Port());
    // Two texts before each poll, a minute of polls: the weight on bit tells the poll (tens)
    // and which of its two texts (units) a sample came from.
    constexpr int kPolls = 30;
    for (int poll = 1; poll <= kPolls; ++poll) {
        for (int text = 1; text <= 2; ++text) {
            WriteText(client, "&&\r\n01105000.0\r\n0116" + std::to_string(poll * 10 + text) +
                                  "\r\n!!\r\n");
            // Waiting for the reply makes sure the text has been taken before the next one is
            // written or the Tick runs.
            ASSERT_EQ(ReadUntil(client, "!!\r\n"), kServerReply);
        }
        clock.Advance(2000);
        Tick();
    }

    const auto filled = FilledDaySamples();
    for (const auto& [slot, s] : filled) {
        SCOPED_TRACE(slot);
        const float percent = s.goodReplyPercent;
        EXPECT_GE(percent, 0);
        EXPECT_LE(percent, 100);
        const uint16_t wob = s.weightOnBit;
        EXPECT_EQ(wob % 10, 2) << "the latest text before the poll";
    }
    // Thirty polls of two seconds make 60 seconds, or ten slots of six seconds. Two are allowed
    // for the partly covered ends, so at least 8 must be filled.
    EXPECT_GE(filled.size(), std::size_t{kPolls * 2 / 6 - 2})
        << "a sample every six seconds of the minute";
}

TEST_F(WitsTcpServer, ATextOfDepthAndGasIsOneGoodReply)
{
    SwitchOnAsServer();
    const wits_tcp::Socket client = ConnectToLoopback(Port());
    for (int poll = 1; poll <= 12; ++poll) {
        WriteText(client, "&&\r\n01105000.0\r\n014045.5\r\n014712.0\r\n!!\r\n");
        ASSERT_EQ(ReadUntil(client, "!!\r\n"), kServerReply);
        clock.Advance(2000);
        Tick();
    }
    // Counting the three items instead of the one text would carry the percentage past 100.
    EXPECT_LE(acq.driller->witsRecord.goodReplyPercent, 100);
    ExpectDaySamplesWithin(50, 100);
}

// One row: the site profile, instrument type and presence of a gas monitor go in; extraGas and
// monitorTakesWitsGas are what the open must set.
struct GasRoutingCase {
    uint16_t profile;
    int32_t type;
    bool gasMonitor;
    bool extraGas;
    bool monitorTakesWitsGas;
};

TEST_F(WitsTcpServer, TheOpenSetsTheFurtherGasesAndTheGasMonitorsShareOfTheFeed)
{
    // The further gases need profile 110 together with kVarian. The monitor takes the feed when it
    // runs and the type is kWitsGas, except under profile 23.
    const GasRoutingCase cases[] = {
        {110, gasinstrument::kVarian, false, true, false},
        {2, gasinstrument::kVarian, false, false, false},
        {110, gasinstrument::kWitsGas, false, false, false},
        {110, gasinstrument::kWitsGas, true, false, true},
        {2, gasinstrument::kWitsGas, true, false, true},
        {23, gasinstrument::kWitsGas, true, false, false},
        {110, gasinstrument::kAnalog, true, false, false},
    };
    for (const GasRoutingCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "profile " << c.profile << " type " << c.type);
        rig.SetSiteProfile(c.profile);
        // Starts from the opposite of the expected value, so a row passes only if the open really
        // sets the flag.
        acq.extraGas = !c.extraGas;
        if (c.gasMonitor)
            acq.gasMonitor = std::make_unique<AutoGas>(acq, c.type);
        WriteTcpSettings(true, 0);
        SwitchOn(c.type);
        ASSERT_NE(acq.witsLink, nullptr);
        EXPECT_EQ(acq.extraGas, c.extraGas);
        EXPECT_EQ(link().gasMonitorTakesWitsGas, c.monitorTakesWitsGas);
        // The same command closes the open link, so the next row's settings are read by a fresh
        // open. The monitor goes too, or a later row without one would inherit it.
        acq.CmWitsMonitor();
        acq.gasMonitor.reset();
    }
}

TEST_F(WitsTcpServer, AThirdClientIsClosedAndLoggedAndAFreedSlotIsTakenAgain)
{
    SwitchOnAsServer();
    wits_tcp::Socket first = ServedClient();
    const wits_tcp::Socket second = ServedClient();
    const wits_tcp::Socket third = ConnectToLoopback(Port());
    // Two clients already hold the two slots, so the third is closed without a reply.
    EXPECT_TRUE(ClosedByFarEnd(third));
    Tick();
    EXPECT_NE(TrafficLog("witsData--IN").find("Refused 127.0.0.1: no free client slot"),
              std::string::npos);

    first.Close();
    // The fourth client must not connect before the server has released the first one's slot, or
    // it would be refused like the third.
    WaitForClients(1);
    const wits_tcp::Socket fourth = ServedClient();
    WaitForClients(2);
}

TEST_F(WitsTcpServer, OfTwoBlocksInOneSegmentTheLatestIsParsedAndASplitBlockOnce)
{
    SwitchOnAsServer();
    const wits_tcp::Socket client = ConnectToLoopback(Port());
    WriteText(client, kServedBlock + "&&\r\n01105002.0\r\n!!\r\n");
    // Both blocks get a reply and both count as bytes in, 2 x 20 = 40, yet only the later depth,
    // 5002, reaches the driller.
    EXPECT_EQ(ReadUntil(client, kServerReply + kServerReply), kServerReply + kServerReply);
    Tick();
    EXPECT_EQ(acq.driller->FeedDepth(), 5002);
    EXPECT_EQ(link().bytesIn, static_cast<int32_t>(2 * kServedBlock.size()));

    // The cut falls inside the depth value, so 5004 can only come out if the server joins the two
    // pieces. The pause lets the first piece arrive alone.
    WriteText(client, "&&\r\n0110500");
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    WriteText(client, "4.0\r\n!!\r\n");
    EXPECT_EQ(ReadUntil(client, "!!\r\n"), kServerReply);
    EXPECT_EQ(ReadUntil(client, "!!\r\n", 100), "") << "one reply for one block";
    Tick();
    EXPECT_EQ(acq.driller->FeedDepth(), 5004);
}

TEST_F(WitsTcpServer, TheBytesOutCounterAbove50000StartsAgainBeforeTheNextAddition)
{
    SwitchOnAsServer();
    link().bytesOut = 50001;
    Tick();
    // The counter restarts at zero and then takes the 25 bytes of the reply; plain addition would
    // give 50026. No client is connected, so the poll itself does the counting.
    EXPECT_EQ(link().bytesOut, static_cast<int32_t>(kServerReply.size()));
}

TEST_F(WitsTcpServer, OpenAndCloseAreLoggedWithTheTrafficLogOff)
{
    // Cleared before the open, so that both the opening and the closing line are written with the
    // switch off.
    acq.witsTrafficLog = false;
    SwitchOnAsServer();
    acq.CmWitsMonitor();
    EXPECT_EQ(acq.witsServer, nullptr);
    const std::string incoming = TrafficLog("witsData--IN");
    EXPECT_NE(incoming.find("Server Open"), std::string::npos);
    EXPECT_NE(incoming.find("Server Closed"), std::string::npos);
}

TEST_F(WitsTcpServer, StoppingWithTwoClientsJoinsTheThreadAndClosesEverySocket)
{
    SwitchOnAsServer();
    const wits_tcp::Socket first = ServedClient();
    const wits_tcp::Socket second = ServedClient();
    // Taken while the server still exists; the last check needs the number after the stop.
    const uint16_t port = Port();
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(acq.StopWitsServer(), 1);
    // Two idle clients must not hold up the stop, which would happen if the thread waited for them
    // to send something.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100));
    EXPECT_TRUE(ClosedByFarEnd(first));
    EXPECT_TRUE(ClosedByFarEnd(second));
    EXPECT_FALSE(ConnectToLoopback(port).Open());
}

TEST_F(WitsTcpServer, OnlyTheAllowedPeerIsTakenAndARefusedOneIsLogged)
{
    // Must be set before the link opens. The test's client comes from the loopback address, which
    // differs from the one allowed here.
    ASSERT_TRUE(sys::RegistryFile::User().SetString("SOFTWARE\\DREVANO\\WITS", "ALLOWED PEER",
                                                    "10.1.2.3"));
    SwitchOnAsServer();
    const wits_tcp::Socket client = ConnectToLoopback(Port());
    EXPECT_TRUE(ClosedByFarEnd(client));
    Tick();
    EXPECT_NE(TrafficLog("witsData--IN").find("Refused 127.0.0.1: not the allowed peer"),
              std::string::npos);
}

} // namespace
