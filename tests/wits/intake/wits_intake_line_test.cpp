// The intake behind the real serial link: the rig's WITS system played on the far end of a
// pseudo-terminal, drilling mode on, the feed moving the well file foot by foot.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "MBAPI.h"
#include "PtyPeer.h"
#include "WitsIntakeFixture.h"
#include "gasmon/GASMONCFG.h"
#include "gasmon/GasInstruments.h"

namespace {

constexpr auto kLineNoticeBound = std::chrono::seconds(10);

class WitsIntakeOnTheLine : public WitsIntakeFixture {
protected:
    WitsIntakeOnTheLine()
    {
        const std::string config = temp_.File("config");
        (void)sys::CreateFolders(config + "/drevano");
        setenv("XDG_CONFIG_HOME", config.c_str(), 1);
        std::ofstream(config + "/drevano/comports.conf")
            << "COM2=" << peer_.path() << "\nCOM3=" << relay_.path() << "\n";
        SetPollDelay(0);
    }

    ~WitsIntakeOnTheLine() override
    {
        if (rig_.acquisition.witsLink)
            rig_.acquisition.witsLink->Close();
        rig_.acquisition.witsLink.reset();
        SetPollDelay(250);
    }

    // Drilling mode on the unmanned well, its gamma sensor 2.5 ft behind the bit, then the link
    // switched on with "Wits Monitor" and a surface lag time too long for the buffer.
    void SwitchOn()
    {
        WELLSETTINGS settings{};
        settings.unmannedMode = 1;
        settings.gammaSensorOffsetFt = 2.5f;
        Open(MakeWell("well", settings));
        SwitchDrillingOn();
        ASSERT_TRUE(DrillingOn());
        GASMONCFG gas = RepairedGasMonCfg();
        gas.witsComPort = 2;
        gas.surfaceLagTime = 5000;
        ASSERT_EQ(rig_.acquisition.WriteGasMonCfg(gas), 1);
        rig_.SetGasSystem(gasinstrument::kAnalog);
        rig_.acquisition.CmWitsMonitor();
        ASSERT_NE(rig_.acquisition.witsLink, nullptr);
    }

    // Reads the block the link sent, answers it and delivers the driver's notice.
    void Answer(const std::string& reply)
    {
        std::string block;
        while (!block.ends_with("!!\r\n")) {
            const std::vector<uint8_t> byte = peer_.Read(1);
            ASSERT_FALSE(byte.empty()) << "the link sent no block";
            block += static_cast<char>(byte[0]);
        }
        peer_.Write(reply);
        const auto deadline = std::chrono::steady_clock::now() + kLineNoticeBound;
        while (rig_.peers.deviceMessages.Waiting() == 0) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "no notice came";
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        rig_.peers.deviceMessages.Drain();
    }

    PtyPeer peer_;
    PtyPeer relay_;                       // the lag bypass relay on COM 3
};

TEST_F(WitsIntakeOnTheLine, TheLinkTakesItsOffsetsAndAClampedSurfaceLagTime)
{
    SwitchOn();
    Answer("&&\r\n!!\r\n");
    EXPECT_FLOAT_EQ(rig_.acquisition.gammaSensorOffsetFt, 2.5f);
    EXPECT_EQ(rig_.acquisition.witsLink->surfaceLagTime, 600);
}

TEST_F(WitsIntakeOnTheLine, AnUnmannedFootOfTheFeedIsLoggedAsItsTextArrives)
{
    SwitchOn();
    Answer("&&\r\n01085000.0\r\n01105000.0\r\n!!\r\n");
    EXPECT_EQ(rig_.store.currentDepth, 5000);

    // No drilling tick between the text and the record.
    (void)rig_.acquisition.Tick(4);
    Answer("&&\r\n01085001.0\r\n01105001.0\r\n!!\r\n");
    EXPECT_EQ(rig_.store.currentDepth, 5001);

    (void)rig_.acquisition.Tick(4);
    Answer("&&\r\n01085002.0\r\n01105002.0\r\n!!\r\n");
    EXPECT_EQ(rig_.store.currentDepth, 5002);
    const auto records = ReadRecords<RECORD>("well.dvw");
    const std::size_t index = (5002 - kStart) / 2;
    ASSERT_EQ(records.size(), index + 1);
    EXPECT_EQ(records[index].depth, 5002);
}

TEST_F(WitsIntakeOnTheLine, TheBypassRelaySwitchesWhenThePumpsStopAndBackWhenTheyRun)
{
    StartDrilling();
    Link().relayPort = 3;
    Link().pumpStrokeSum = 0;
    ReceiveDepth("5000.0");
    EXPECT_EQ(relay_.Read(2), (std::vector<uint8_t>{254, 1}));
    EXPECT_TRUE(rig_.acquisition.relayInUse);
    EXPECT_FALSE(Link().firstText);

    ReceiveDepth("5000.0");
    EXPECT_TRUE(relay_.Read(1, 200).empty()) << "switched once";
    Link().pumpStrokeSum = 10;
    ReceiveDepth("5000.0");
    EXPECT_TRUE(rig_.acquisition.relayInUse) << "ten strokes a minute may still be a stop";
    Link().pumpStrokeSum = 11;
    ReceiveDepth("5000.0");
    EXPECT_EQ(relay_.Read(2), (std::vector<uint8_t>{254, 0}));
    EXPECT_FALSE(rig_.acquisition.relayInUse);
}

} // namespace
