// A rig's WITS system on 127.0.0.1 feeding the WITS link's TCP client in drilling mode:
// a deeper hole depth in its reply is a foot in the well file by the time the reply is taken,
// with no tick of the drilling timer between them.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "TcpPeers.h"
#include "WitsIntakeFixture.h"
#include "common/TimerIds.h"
#include "gasmon/GasInstruments.h"
#include "wits/setup/CUSTWITSCFG.h"
#include "wits/tcp/TextClient.h"

namespace {

constexpr auto kExchangeBound = std::chrono::seconds(10);

class FeedFootOverTcp : public WitsIntakeFixture {
protected:
    ~FeedFootOverTcp() override
    {
        if (rig_.acquisition.witsLink)
            rig_.acquisition.witsLink->Close();
        rig_.acquisition.witsLink.reset();
    }

    // Manned drilling at 5000 ft, the WITS link switched on by its command as a client of the
    // rig; the first reply only tells the link where the feed stands.
    void SwitchOnAgainstTheRig()
    {
        Open(MakeWell("well", WELLSETTINGS{}));
        SwitchDrillingOn();
        ASSERT_TRUE(DrillingOn());
        CUSTWITSCFG settings;
        (void)rig_.acquisition.ReadCustWitsCfg(settings);
        settings.witsOnTcp = 1;
        settings.isServer = 0;
        settings.witsTcpPort = feed_.port();
        settings.witsIp[0] = 127;
        settings.witsIp[1] = 0;
        settings.witsIp[2] = 0;
        settings.witsIp[3] = 1;
        ASSERT_EQ(rig_.acquisition.WriteCustWitsCfg(settings), 1);
        rig_.acquisition.witsLink.reset();
        rig_.SetGasSystem(gasinstrument::kWitsGas);
        rig_.acquisition.CmWitsMonitor();
        ASSERT_NE(rig_.acquisition.witsLink, nullptr);
        ASSERT_NE(rig_.acquisition.witsLink->tcpClient, nullptr);
        rig_.acquisition.useWitsDepth = 1;
        ASSERT_TRUE(DeliverNotice()) << "the connect's notice";
        connection_ = feed_.Accept();
        ASSERT_TRUE(connection_.Open());
        Reply("5000.0");
        ASSERT_EQ(rig_.store.currentDepth, 5000);
    }

    // The rig answers the link's poll with the bit on bottom at depth; the reply's notice is
    // delivered as the event loop would.
    void Reply(const std::string& depth)
    {
        ASSERT_TRUE(ReadUntil(connection_, "!!\r\n").ends_with("!!\r\n")) << "no poll came";
        WriteText(connection_, "&&\r\n0108" + depth + "\r\n0110" + depth + "\r\n!!\r\n");
        const auto deadline = std::chrono::steady_clock::now() + kExchangeBound;
        while (!rig_.acquisition.witsLink->tcpClient->Idle()) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the exchange never ended";
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(DeliverNotice()) << "the reply's notice";
    }

    bool DeliverNotice()
    {
        const auto deadline = std::chrono::steady_clock::now() + kExchangeBound;
        while (rig_.peers.deviceMessages.Waiting() == 0) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        rig_.peers.deviceMessages.Drain();
        return true;
    }

    ListeningPeer feed_;
    wits_tcp::Socket connection_;
};

TEST_F(FeedFootOverTcp, EachDeeperReplyIsAFootInTheWellFileBeforeAnyDrillingTick)
{
    SwitchOnAgainstTheRig();
    const std::size_t lastIndex = (5000 - kStart) / 2;

    (void)rig_.acquisition.Tick(kWitsTimer);
    Reply("5001.0");
    EXPECT_EQ(rig_.store.currentDepth, 5001);
    const auto oddFeet = ReadRecords<extRecord>("well.dvx");
    ASSERT_EQ(oddFeet.size(), static_cast<std::size_t>(5001 - kStart + 1));
    const float oddDepth = oddFeet.back().depth;
    EXPECT_EQ(oddDepth, 5001.0f);

    (void)rig_.acquisition.Tick(kWitsTimer);
    Reply("5002.0");
    EXPECT_EQ(rig_.store.currentDepth, 5002);
    const auto records = ReadRecords<RECORD>("well.dvw");
    ASSERT_EQ(records.size(), lastIndex + 2);
    const int32_t evenDepth = records.back().depth;
    EXPECT_EQ(evenDepth, 5002);
    EXPECT_EQ(Drilling().tickCounter, 0) << "the drilling timer never ticked";
}

} // namespace
