// The WITS link as a TCP client against a WITS system on 127.0.0.1 written here.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "WitsTcpFixture.h"
#include "gasmon/GasInstruments.h"
#include "wits/tcp/TextClient.h"

namespace {

const std::string kRigReply = "&&\r\n01105000.0\r\n!!\r\n";

class WitsTcpClient : public WitsTcpFixture {
protected:
    // Switches the link on; the open connects and its first tick hands over the first block.
    void SwitchOnAgainst(ListeningPeer& peer)
    {
        WriteTcpSettings(false, peer.port());
        SwitchOn(gasinstrument::kWitsGas);
        ASSERT_NE(window.witsLink, nullptr);
        ASSERT_NE(link().tcpClient, nullptr);
    }

    // The rig's side of one exchange: the block in, the reply out.
    std::string Exchange(const wits_tcp::Socket& rig, const std::string& reply)
    {
        const std::string block = ReadUntil(rig, "!!\r\n");
        WriteText(rig, reply);
        EXPECT_TRUE(WaitForExchange(*link().tcpClient));
        return block;
    }
};

TEST_F(WitsTcpClient, EachPollSendsOneBlockAndParsesOneReplyOnOneConnection)
{
    ListeningPeer peer;
    SwitchOnAgainst(peer);
    const wits_tcp::Socket rig = peer.Accept();
    ASSERT_TRUE(rig.Open());

    const std::string block = Exchange(rig, kRigReply);
    EXPECT_TRUE(block.starts_with("&&\r\n")) << block;
    EXPECT_EQ(window.witsHoleDepth, 0) << "the reply is taken by the next poll";
    Tick();
    EXPECT_EQ(window.witsHoleDepth, 5000);
    EXPECT_EQ(link().bytesOut, static_cast<int32_t>(block.size()));
    EXPECT_EQ(link().bytesIn, static_cast<int32_t>(kRigReply.size()));
    EXPECT_EQ(link().ReadoutText(Wits::kBytesInSlot), std::to_string(kRigReply.size()));

    // The second poll's block comes on the same connection.
    EXPECT_EQ(Exchange(rig, "&&\r\n01105002.0\r\n!!\r\n"), block);
    Tick();
    EXPECT_EQ(window.witsHoleDepth, 5002);
    EXPECT_FALSE(peer.Accept(50).Open());
}

TEST_F(WitsTcpClient, TheDeveloperSwitchGivesEveryPollAConnectionOfItsOwn)
{
    window.developerSwitch = true;
    ListeningPeer peer;
    SwitchOnAgainst(peer);
    for (int poll = 0; poll < 3; ++poll) {
        const wits_tcp::Socket rig = peer.Accept();
        ASSERT_TRUE(rig.Open()) << "poll " << poll;
        Exchange(rig, kRigReply);
        EXPECT_TRUE(ClosedByFarEnd(rig)) << "poll " << poll;
        Tick();
    }
    EXPECT_EQ(window.witsHoleDepth, 5000);
}

TEST_F(WitsTcpClient, APeerThatNeverAnswersLeavesThePollOnTime)
{
    ListeningPeer peer;
    SwitchOnAgainst(peer);
    const wits_tcp::Socket rig = peer.Accept();
    const std::string block = ReadUntil(rig, "!!\r\n");
    ASSERT_TRUE(block.ends_with("!!\r\n"));

    // The tick hands the block over and returns while the exchange still waits for a reply.
    const auto start = std::chrono::steady_clock::now();
    Tick();
    const auto tick = std::chrono::steady_clock::now() - start;
    EXPECT_LT(tick, TextClient::kExchangeWithin / 3);
    ASSERT_TRUE(WaitForExchange(*link().tcpClient));
    Tick();
    EXPECT_EQ(link().bytesIn, 0);
    EXPECT_EQ(window.witsHoleDepth, 0);
    // The next poll's block comes all the same.
    EXPECT_EQ(ReadUntil(rig, "!!\r\n"), block);
}

TEST_F(WitsTcpClient, AFiveThousandByteReplyIsCutToTheReceiveText)
{
    ListeningPeer peer;
    SwitchOnAgainst(peer);
    const wits_tcp::Socket rig = peer.Accept();
    std::string longReply = "&&\r\n01105000.0\r\n";
    while (longReply.size() < 5000 - 4)
        longReply += "0199123456789\r\n";
    longReply.resize(5000 - 4);
    longReply += "!!\r\n";
    Exchange(rig, longReply);
    Tick();
    EXPECT_EQ(link().bytesIn, 5000);
    EXPECT_EQ(window.witsHoleDepth, 5000);
}

TEST_F(WitsTcpClient, AnOpenWithNoPeerFailsWithTheWinsockMessage)
{
    WriteTcpSettings(false, UnusedPort());
    SwitchOn(gasinstrument::kWitsGas);
    EXPECT_EQ(window.witsLink, nullptr);
    ASSERT_FALSE(boxes.Boxes().empty());
    EXPECT_EQ(boxes.Boxes().back().text, "Winsock connection Failed");
}

TEST_F(WitsTcpClient, TheBytesOutCounterAbove50000StartsAgainBeforeTheNextAddition)
{
    ListeningPeer peer;
    SwitchOnAgainst(peer);
    const wits_tcp::Socket rig = peer.Accept();
    const std::string block = Exchange(rig, kRigReply);
    link().bytesOut = 50001;
    Tick();
    EXPECT_EQ(link().bytesOut, static_cast<int32_t>(block.size()));
}

} // namespace
