// The WITS link as a TCP client against a WITS system on 127.0.0.1 written here.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <map>
#include <string>
#include <thread>

#include "WitsTcpFixture.h"
#include "gasmon/GasInstruments.h"
#include "wellfile/dayfiles/WitsDayFile.h"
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
        ASSERT_NE(acq.witsLink, nullptr);
        ASSERT_NE(link().tcpClient, nullptr);
        // The connect's own notice: the open took its outcome already.
        ASSERT_TRUE(DeliverNotice());
    }

    // A poll after the open's own: two seconds on, the link's tick.
    void NextPoll()
    {
        clock.Advance(2000);
        Tick();
    }

    // The rig's side of one exchange: the block in, the reply out after `after`; then the
    // client's notice is delivered, as the event loop would.
    std::string Exchange(const wits_tcp::Socket& edr, const std::string& reply,
                         std::chrono::milliseconds after = {})
    {
        const std::string block = ReadUntil(edr, "!!\r\n");
        std::this_thread::sleep_for(after);
        WriteText(edr, reply);
        EXPECT_TRUE(WaitForExchange(*link().tcpClient));
        EXPECT_TRUE(DeliverNotice());
        return block;
    }
};

TEST_F(WitsTcpClient, EachPollSendsOneBlockAndParsesOneReplyOnOneConnection)
{
    ListeningPeer peer;
    SwitchOnAgainst(peer);
    const wits_tcp::Socket edr = peer.Accept();
    ASSERT_TRUE(edr.Open());

    const std::string block = Exchange(edr, kRigReply);
    EXPECT_TRUE(block.starts_with("&&\r\n")) << block;
    EXPECT_EQ(acq.driller->FeedDepth(), 5000) << "the reply is taken as its poll's own";
    EXPECT_EQ(link().bytesOut, static_cast<int32_t>(block.size()));
    EXPECT_EQ(link().bytesIn, static_cast<int32_t>(kRigReply.size()));
    EXPECT_EQ(link().ReadoutText(Wits::kBytesInSlot), std::to_string(kRigReply.size()));

    // The second poll's block comes on the same connection.
    Tick();
    EXPECT_EQ(Exchange(edr, "&&\r\n01105002.0\r\n!!\r\n"), block);
    EXPECT_EQ(acq.driller->FeedDepth(), 5002);
    EXPECT_FALSE(peer.Accept(50).Open());
}

TEST_F(WitsTcpClient, EveryAnsweredPollFillsItsOwnSlotFromTheFirstOn)
{
    ListeningPeer peer;
    SwitchOnAgainst(peer);
    const wits_tcp::Socket edr = peer.Accept();
    ASSERT_TRUE(edr.Open());
    // The rig answers each block 10 ms later; the weight on bit names the poll it answers. The
    // open's own tick is the first poll.
    constexpr int kPolls = 15;
    std::map<int32_t, int> lastPollOfSlot;
    for (int poll = 1; poll <= kPolls; ++poll) {
        if (poll > 1)
            NextPoll();
        Exchange(edr, "&&\r\n01105000.0\r\n0116" + std::to_string(poll) + "\r\n!!\r\n",
                 std::chrono::milliseconds(10));
        const sys::SystemTime now = sys::LocalTime();
        lastPollOfSlot[wits_day::SlotOf(now.hour, now.minute, now.second)] = poll;
    }

    const std::string day = temp.ReadBytes("data/wits/test@3-05-24.wit");
    ASSERT_EQ(day.size(), 14400 * sizeof(WITSSAMPLE));
    for (const auto& [slot, poll] : lastPollOfSlot) {
        SCOPED_TRACE(slot);
        WITSSAMPLE s;
        std::memcpy(&s, day.data() + static_cast<std::size_t>(slot) * sizeof s, sizeof s);
        EXPECT_EQ(s.holeDepth, 5000.0f) << "every answered poll's slot is filled";
        const uint16_t wob = s.weightOnBit;
        EXPECT_EQ(wob, poll) << "with the reply of its own poll";
        EXPECT_LE(s.goodReplyPercent, 100.0f);
    }
}

// A rig's text carries the hole depth, total gas and C1: it is one good reply, however many of
// its items are usable, in the day file's samples and in the drilling state's record alike.
TEST_F(WitsTcpClient, ATextOfDepthAndGasIsOneGoodReply)
{
    ListeningPeer peer;
    SwitchOnAgainst(peer);
    const wits_tcp::Socket edr = peer.Accept();
    ASSERT_TRUE(edr.Open());
    constexpr int kPolls = 12;
    for (int poll = 1; poll <= kPolls; ++poll) {
        if (poll > 1)
            NextPoll();
        Exchange(edr, "&&\r\n01105000.0\r\n014045.5\r\n014712.0\r\n!!\r\n");
    }
    Tick();
    EXPECT_FLOAT_EQ(acq.driller->witsRecord.goodReplyPercent, 100);
    EXPECT_EQ(link().ReadoutText(Wits::kPercentSlot), "100.0");
    ExpectDaySamplesWithin(100, 100);
}

TEST_F(WitsTcpClient, TheTotalGasTheRigFeedsGoesBackInItem0140)
{
    ListeningPeer peer;
    SwitchOnAgainst(peer);
    store.wellSettings.sendTotalGasToEdr = 1;
    const wits_tcp::Socket edr = peer.Accept();
    ASSERT_TRUE(edr.Open());
    Exchange(edr, "&&\r\n0140345.6\r\n!!\r\n");
    Tick();
    const std::string block = Exchange(edr, "&&\r\n014012.25\r\n!!\r\n");
    EXPECT_NE(block.find("\r\n0140345.60\r\n"), std::string::npos) << block;
    Tick();
    const std::string next = Exchange(edr, kRigReply);
    EXPECT_NE(next.find("\r\n014012.25\r\n"), std::string::npos) << next;
}

TEST_F(WitsTcpClient, TheDeveloperSwitchGivesEveryPollAConnectionOfItsOwn)
{
    rig.installation.developerSwitch = true;
    store.developerSwitch = true;
    ListeningPeer peer;
    SwitchOnAgainst(peer);
    for (int poll = 0; poll < 3; ++poll) {
        const wits_tcp::Socket edr = peer.Accept();
        ASSERT_TRUE(edr.Open()) << "poll " << poll;
        Exchange(edr, kRigReply);
        EXPECT_TRUE(ClosedByFarEnd(edr)) << "poll " << poll;
        Tick();
    }
    EXPECT_EQ(acq.driller->FeedDepth(), 5000);
}

TEST_F(WitsTcpClient, APeerThatNeverAnswersLeavesThePollOnTime)
{
    ListeningPeer peer;
    SwitchOnAgainst(peer);
    const wits_tcp::Socket edr = peer.Accept();
    const std::string block = ReadUntil(edr, "!!\r\n");
    ASSERT_TRUE(block.ends_with("!!\r\n"));

    // The tick hands the block over and returns while the exchange still waits for a reply.
    const auto start = std::chrono::steady_clock::now();
    Tick();
    const auto tick = std::chrono::steady_clock::now() - start;
    EXPECT_LT(tick, TextClient::kExchangeWithin / 3);
    ASSERT_TRUE(WaitForExchange(*link().tcpClient));
    Tick();
    EXPECT_EQ(link().bytesIn, 0);
    EXPECT_EQ(acq.driller->FeedDepth(), 0);
    // The next poll's block comes all the same.
    EXPECT_EQ(ReadUntil(edr, "!!\r\n"), block);
}

TEST_F(WitsTcpClient, AFiveThousandByteReplyIsCutToTheReceiveText)
{
    ListeningPeer peer;
    SwitchOnAgainst(peer);
    const wits_tcp::Socket edr = peer.Accept();
    std::string longReply = "&&\r\n01105000.0\r\n";
    while (longReply.size() < 5000 - 4)
        longReply += "0199123456789\r\n";
    longReply.resize(5000 - 4);
    longReply += "!!\r\n";
    Exchange(edr, longReply);
    EXPECT_EQ(link().bytesIn, 5000);
    EXPECT_EQ(acq.driller->FeedDepth(), 5000);
}

TEST_F(WitsTcpClient, AnOpenWithNoPeerFailsWithTheWinsockMessage)
{
    WriteTcpSettings(false, UnusedPort());
    SwitchOn(gasinstrument::kWitsGas);
    EXPECT_EQ(acq.witsLink, nullptr);
    ASSERT_FALSE(boxes.Boxes().empty());
    EXPECT_EQ(boxes.Boxes().back().text, "Winsock connection Failed");
}

TEST_F(WitsTcpClient, TheBytesOutCounterAbove50000StartsAgainBeforeTheNextAddition)
{
    ListeningPeer peer;
    SwitchOnAgainst(peer);
    const wits_tcp::Socket edr = peer.Accept();
    const std::string block = Exchange(edr, kRigReply);
    link().bytesOut = 50001;
    Tick();
    Exchange(edr, kRigReply);
    EXPECT_EQ(link().bytesOut, static_cast<int32_t>(block.size()));
}

} // namespace
