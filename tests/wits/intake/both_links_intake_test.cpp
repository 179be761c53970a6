// The WITS link and the custom link with "Track Depth", each on a real serial line whose far end
// plays the rig's WITS system, in unmanned drilling: the rig's texts move and correct the log by
// one rule, and its drilling values reach the sample by one table.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "MBAPI.h"
#include "PtyPeer.h"
#include "WitsIntakeFixture.h"
#include "common/TimerIds.h"
#include "gasmon/GASMONCFG.h"
#include "support/PackedValue.h"
#include "wits/custom/CUSTWITS.h"
#include "wits/setup/CUSTWITSCFG.h"

namespace both_links_intake_test {
namespace {

constexpr auto kNoticeBound = std::chrono::seconds(10);
// The rig answers once the link has released the line after its poll.
constexpr auto kTurnaround = std::chrono::milliseconds(30);

enum class FeedLink { Wits, Custom };

const char* LinkName(FeedLink link)
{
    return link == FeedLink::Wits ? "WitsLink" : "CustomLink";
}

class BothLinksFixture : public WitsIntakeFixture {
protected:
    explicit BothLinksFixture(FeedLink link) : link_(link)
    {
        const std::string config = temp_.File("config");
        (void)sys::CreateFolders(config + "/drevano");
        setenv("XDG_CONFIG_HOME", config.c_str(), 1);
        std::ofstream(config + "/drevano/comports.conf")
            << "COM2=" << witsRig_.path() << "\nCOM4=" << customRig_.path() << "\n";
        SetPollDelay(0);
    }

    ~BothLinksFixture() override
    {
        if (rig_.acquisition.witsLink)
            rig_.acquisition.witsLink->Close();
        rig_.acquisition.witsLink.reset();
        if (rig_.acquisition.customWits)
            rig_.acquisition.CmCustomWits();
        SetPollDelay(250);
    }

    // Unmanned drilling at 5000 ft with the link of the test switched on by its command; the
    // first text only tells the link where the feed stands.
    void SwitchOn()
    {
        WELLSETTINGS settings{};
        settings.unmannedMode = 1;
        Open(MakeWell("well", settings));
        SwitchDrillingOn();
        ASSERT_TRUE(DrillingOn());
        if (link_ == FeedLink::Wits) {
            GASMONCFG gas = RepairedGasMonCfg();
            gas.witsComPort = 2;
            ASSERT_EQ(rig_.acquisition.WriteGasMonCfg(gas), 1);
            rig_.SetGasSystem(gasinstrument::kAnalog);
            rig_.acquisition.CmWitsMonitor();
            ASSERT_NE(rig_.acquisition.witsLink, nullptr);
            rig_.acquisition.useWitsDepth = 1;
        } else {
            CUSTWITSCFG custom;
            (void)rig_.acquisition.ReadCustWitsCfg(custom);
            custom.connectionMode = 1;
            custom.comPort = 4;
            custom.baudIndex = 1;
            custom.replyTimeOut = 1000;
            custom.sendInterval = 0;
            custom.trackDepth = 1;
            ASSERT_EQ(rig_.acquisition.WriteCustWitsCfg(custom), 1);
            rig_.acquisition.CmCustomWits();
            ASSERT_NE(rig_.acquisition.customWits, nullptr);
        }
        Send({"01085000.0", "01105000.0"});
        ASSERT_EQ(rig_.store.currentDepth, 5000);
    }

    PtyPeer& Rig() { return link_ == FeedLink::Wits ? witsRig_ : customRig_; }

    // Answers the link's poll with a text of the lines, as the rig's system does, and lets the
    // driver's notice through.
    void Send(const std::vector<std::string>& lines)
    {
        // The link polls once as it starts, then on each tick of its timer.
        if (polled_)
            (void)rig_.acquisition.Tick(link_ == FeedLink::Wits ? kWitsTimer : kCustomWitsTimer);
        polled_ = true;
        std::string poll;
        while (!poll.ends_with("!!\r\n")) {
            const std::vector<uint8_t> byte = Rig().Read(1);
            ASSERT_FALSE(byte.empty()) << "the link sent no poll";
            poll += static_cast<char>(byte[0]);
        }
        std::this_thread::sleep_for(kTurnaround);
        std::string text = "&&\r\n";
        for (const std::string& line : lines)
            text += line + "\r\n";
        Rig().Write(text + "!!\r\n");
        const auto deadline = std::chrono::steady_clock::now() + kNoticeBound;
        while (rig_.peers.deviceMessages.Waiting() == 0) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "no notice came";
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        rig_.peers.deviceMessages.Drain();
    }

    // The sample the last text completed.
    const WITSSAMPLE& Completed()
    {
        if (link_ == FeedLink::Wits)
            return LastSample();
        const CUSTWITS& custom = *rig_.acquisition.customWits;
        const int32_t index = custom.sampleIndex;
        return custom.samples[static_cast<std::size_t>(index > 0 ? index - 1 : 4)];
    }

    FeedLink link_;
    bool polled_ = false;
    PtyPeer witsRig_;
    PtyPeer customRig_;
};

// Texts with the bit on bottom at each depth, after the first one at 5000 ft. The texts that
// correct the well files through the window's depth correction are tested in the window.
struct UnmannedCase {
    const char* name;
    std::vector<const char*> depths;
    bool footDrilled;                     // after the correction, the feed's foot is drilled
    int32_t correctedTo;
    bool logged;
};

const UnmannedCase kUnmannedCases[] = {
    {"OneFootAhead", {"5001.0"}, true, 5000, false},
    {"OneTextNeverMovesTheFile", {"5008.0"}, false, 5000, false},
    {"TextsThatDisagreeWait", {"5003.0", "5004.0"}, false, 5000, false},
    {"BeyondTenFeetWaitsForTheLogger", {"5020.0", "5020.0"}, false, 5000, false},
    {"TheLogsOwnDepth", {"5000.0", "5000.0"}, false, 5000, false},
};

class UnmannedOnBothLinks
    : public BothLinksFixture,
      public ::testing::WithParamInterface<std::tuple<FeedLink, UnmannedCase>> {
protected:
    UnmannedOnBothLinks() : BothLinksFixture(std::get<0>(GetParam())) {}
};

TEST_P(UnmannedOnBothLinks, TheLogFollowsTheFeedByOneRule)
{
    const UnmannedCase& c = std::get<1>(GetParam());
    SwitchOn();
    for (const char* depth : c.depths)
        Send({std::string("0108") + depth, std::string("0110") + depth});
    const int32_t logged = c.correctedTo + (c.footDrilled ? 1 : 0);
    EXPECT_EQ(rig_.store.currentDepth, logged);
    // Each link writes its own line of a correction beyond 5 ft.
    const char* line = link_ == FeedLink::Wits
                           ? "Unmanned Depth Correction from 5000 to 5008 at 12:30 8 ft\r\n\r"
                           : " Depth Correction from 5000 to 5008 at 12:30\r\n\r";
    EXPECT_EQ(DataText("unmanned"), c.logged ? line : "");
    EXPECT_TRUE(boxes_.Boxes().empty()) << "the correction asks nothing";
    // The file ends at the logged depth: its records reach the last even depth.
    EXPECT_EQ(ReadRecords<RECORD>("well.dvw").size(),
              static_cast<std::size_t>((logged - kStart) / 2 + 1));
}

INSTANTIATE_TEST_SUITE_P(
    Rig, UnmannedOnBothLinks,
    ::testing::Combine(::testing::Values(FeedLink::Wits, FeedLink::Custom),
                       ::testing::ValuesIn(kUnmannedCases)),
    [](const auto& info) {
        return std::string(LinkName(std::get<0>(info.param))) + std::get<1>(info.param).name;
    });

// A value its 16-bit field cannot hold is stored as 0 by both links, never wrapped; where the
// links keep different ranges, each keeps its own.
struct FieldCase {
    const char* line;
    int wits;                             // the field after the WITS link took the line
    int custom;
};

const FieldCase kFieldCases[] = {
    {"011612000", 12000, 12000},
    {"011670000", 0, 0},
    {"0116-5", 0, 0},
    {"0116", 0, 0},
    {"0116abc", 0, 0},
    {"011699999999999", 0, 0},
    {"011870000", 0, 0},
    {"012070000", 0, 0},
    {"0123-1", 0, 0},
    {"012365535", 0, 65535},
    {"012870000", 0, 0},
    {"0112-40000", 0, 0},
    {"011240000", 0, 0},
    {"0112-300", 0, -300},
    {"01121000", 0, 1000},
};

class FieldsOnBothLinks : public BothLinksFixture, public ::testing::WithParamInterface<FeedLink> {
protected:
    FieldsOnBothLinks() : BothLinksFixture(GetParam()) {}
};

TEST_P(FieldsOnBothLinks, SixteenBitFieldsHoldOnlyWhatFitsThem)
{
    SwitchOn();
    for (const FieldCase& c : kFieldCases) {
        SCOPED_TRACE(c.line);
        Send({"01085000.0", "01105000.0", c.line});
        // Both links copy these fields into the drilling state's record.
        const WITSSAMPLE& s = Drilling().witsRecord;
        const std::string code(c.line, 4);
        const int expected = GetParam() == FeedLink::Wits ? c.wits : c.custom;
        int stored = 0;
        if (code == "0116")
            stored = Value(s.weightOnBit);
        else if (code == "0118")
            stored = Value(s.torque);
        else if (code == "0120")
            stored = Value(s.rotarySpeed);
        else if (code == "0123")
            stored = Value(s.pumpSpm[0]);
        else if (code == "0128")
            stored = Value(s.flowOut);
        else
            stored = Value(s.blockPosition);
        EXPECT_EQ(stored, expected);
    }
}

TEST_P(FieldsOnBothLinks, TheWideItemOfEachLinkStoresZeroInItsSignedField)
{
    SwitchOn();
    const std::string code = link_ == FeedLink::Wits ? "0835" : "1819";
    Send({"01085000.0", "01105000.0", code + "40000"});
    EXPECT_EQ(Value(Completed().items0835And0836), 0);
    Send({"01085000.0", "01105000.0", code + "7"});
    EXPECT_EQ(Value(Completed().items0835And0836), 7);
}

INSTANTIATE_TEST_SUITE_P(Rig, FieldsOnBothLinks, ::testing::Values(FeedLink::Wits, FeedLink::Custom),
                         [](const auto& info) { return std::string(LinkName(info.param)); });

} // namespace
} // namespace both_links_intake_test
