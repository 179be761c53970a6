// The WITS link and the custom link with "Track Depth", each on a real serial line whose far end
// plays the rig's WITS system, in unmanned drilling in the window: two texts that agree beyond
// the logged depth correct the well files through the window's depth correction.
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
#include "app/acquisition/drilling/DrillingFixture.h"
#include "gasmon/GasInstruments.h"
#include "common/TimerIds.h"
#include "gasmon/GASMONCFG.h"
#include "wits/custom/CUSTWITS.h"
#include "wits/setup/CUSTWITSCFG.h"

namespace unmanned_correction_test {
namespace {

constexpr auto kNoticeBound = std::chrono::seconds(10);
// The rig answers once the link has released the line after its poll.
constexpr auto kTurnaround = std::chrono::milliseconds(30);

enum class FeedLink { Wits, Custom };

const char* LinkName(FeedLink link)
{
    return link == FeedLink::Wits ? "WitsLink" : "CustomLink";
}

class WindowLinksFixture : public DrillingFixture {
protected:
    explicit WindowLinksFixture(FeedLink link) : link_(link)
    {
        const std::string config = temp_.File("config");
        (void)sys::CreateFolders(config + "/drevano");
        setenv("XDG_CONFIG_HOME", config.c_str(), 1);
        std::ofstream(config + "/drevano/comports.conf")
            << "COM2=" << witsRig_.path() << "\nCOM4=" << customRig_.path() << "\n";
        SetPollDelay(0);
    }

    ~WindowLinksFixture() override
    {
        if (window_->acquisition.witsLink)
            window_->acquisition.witsLink->Close();
        window_->acquisition.witsLink.reset();
        if (window_->acquisition.customWits)
            window_->CmCustomWits();
        SetPollDelay(250);
    }

    // Unmanned drilling at 5000 ft with the link of the test switched on by its command; the
    // first text only tells the link where the feed stands.
    void SwitchOn()
    {
        WELLSETTINGS settings{};
        settings.unmannedMode = 1;
        Open(MakeWell("well", settings));
        window_->CmDrilling();
        ASSERT_TRUE(window_->drillingMode);
        if (link_ == FeedLink::Wits) {
            GASMONCFG gas = RepairedGasMonCfg();
            gas.witsComPort = 2;
            ASSERT_EQ(window_->acquisition.WriteGasMonCfg(gas), 1);
            window_->gasSystem = gasinstrument::kAnalog;
            window_->CmWitsMonitor();
            ASSERT_NE(window_->acquisition.witsLink, nullptr);
            window_->acquisition.useWitsDepth = 1;
        } else {
            CUSTWITSCFG custom;
            (void)window_->acquisition.ReadCustWitsCfg(custom);
            custom.connectionMode = 1;
            custom.comPort = 4;
            custom.baudIndex = 1;
            custom.replyTimeOut = 1000;
            custom.sendInterval = 0;
            custom.trackDepth = 1;
            ASSERT_EQ(window_->acquisition.WriteCustWitsCfg(custom), 1);
            window_->CmCustomWits();
            ASSERT_NE(window_->acquisition.customWits, nullptr);
        }
        Send({"01085000.0", "01105000.0"});
        ASSERT_EQ(window_->currentDepth, 5000);
    }

    PtyPeer& Rig() { return link_ == FeedLink::Wits ? witsRig_ : customRig_; }

    // Answers the link's poll with a text of the lines, as the rig's system does, and lets the
    // driver's notice through.
    void Send(const std::vector<std::string>& lines)
    {
        // The link polls once as it starts, then on each tick of its timer.
        if (polled_)
            window_->EvTimer(link_ == FeedLink::Wits ? kWitsTimer : kCustomWitsTimer);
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
        while (window_->messages->Waiting() == 0) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "no notice came";
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        window_->messages->Drain();
    }

    std::string DataText(const std::string& stem)
    {
        std::string tag;
        window_->transfer.MakeDateTag(tag, false);
        return sys::ReadWholeFile(DataFile(stem + tag + ".txt")).value_or("");
    }

    FeedLink link_;
    bool polled_ = false;
    PtyPeer witsRig_;
    PtyPeer customRig_;
};

// Texts with the bit on bottom at each depth, after the first one at 5000 ft.
struct UnmannedCase {
    const char* name;
    std::vector<const char*> depths;
    bool footDrilled;                     // after the correction, the feed's foot is drilled
    int32_t correctedTo;
    bool logged;
};

const UnmannedCase kUnmannedCases[] = {
    {"TwoTextsCorrectToTheFootAboveAndMarkIt", {"5008.0", "5008.0"}, true, 5007, true},
    {"ANearCorrectionIsNotLogged", {"5004.0", "5004.0"}, true, 5003, false},
};

class UnmannedCorrectionInTheWindow
    : public WindowLinksFixture,
      public ::testing::WithParamInterface<std::tuple<FeedLink, UnmannedCase>> {
protected:
    UnmannedCorrectionInTheWindow() : WindowLinksFixture(std::get<0>(GetParam())) {}
};

TEST_P(UnmannedCorrectionInTheWindow, TheLogFollowsTheFeedByOneRule)
{
    const UnmannedCase& c = std::get<1>(GetParam());
    SwitchOn();
    for (const char* depth : c.depths)
        Send({std::string("0108") + depth, std::string("0110") + depth});
    const int32_t logged = c.correctedTo + (c.footDrilled ? 1 : 0);
    EXPECT_EQ(window_->currentDepth, logged);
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
    Rig, UnmannedCorrectionInTheWindow,
    ::testing::Combine(::testing::Values(FeedLink::Wits, FeedLink::Custom),
                       ::testing::ValuesIn(kUnmannedCases)),
    [](const auto& info) {
        return std::string(LinkName(std::get<0>(info.param))) + std::get<1>(info.param).name;
    });

} // namespace
} // namespace unmanned_correction_test
