// The custom WITS link on a serial line: a socat pair whose far end the test plays as the
// device, the driver's notices delivered through the window's queue.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "CustomWitsFixture.h"
#include "app/shell/TimerIds.h"
#include "gasmon/GASMONCFG.h"
#include "gasmon/GasDisplayDlg.h"
#include "platform/ui/TimerHost.h"
#include "wits/CUSTWITS.h"

namespace {

using CustomWitsSerial = CustomWitsFixture;

TEST_F(CustomWitsSerial, ModeThreeSendsExactlyTheStartWordOnEveryTick)
{
    EditSettings([](CUSTWITSCFG& s) { s.connectionMode = 3; });
    window.CmCustomWits();
    ASSERT_NE(window.customWits, nullptr);

    for (int tick = 0; tick < 3; ++tick) {
        if (tick > 0)
            TickCustom();
        EXPECT_EQ(ReadAllFromLink(), "DVSTART") << "tick " << tick;
        // The device says nothing: the exchange ends at the reply time-out.
        ASSERT_TRUE(DeliverNotice());
    }
    EXPECT_EQ(window.customWits->ReadoutText(CUSTWITS::kBytesOutSlot), "21");
    EXPECT_NE(TrafficLog("custWitsData-OUT-").find("DVSTART at "), std::string::npos);
}

TEST_F(CustomWitsSerial, ModeZeroTakesThePasonReplyWholeAndModeOneFromTheBlockStart)
{
    struct Case {
        int32_t mode;
        const char* logged;
        const char* notLogged;
    };
    const Case cases[] = {
        {0, "noise&&\r\n0108123\r\n!!\r\n", ""},
        {1, "&&\r\n0108123\r\n! at", "noise"},
    };
    for (const Case& c : cases) {
        EditSettings([&](CUSTWITSCFG& s) {
            s.connectionMode = c.mode;
            s.replyTimeOut = 500;
        });
        window.CmCustomWits();
        ASSERT_NE(window.customWits, nullptr) << c.mode;
        Reply("noise&&\r\n0108123\r\n!!\r\n");
        const std::string incoming = TrafficLog("custWitsData-IN-");
        EXPECT_NE(incoming.find(c.logged), std::string::npos) << c.mode << incoming;
        if (*c.notLogged)
            EXPECT_EQ(incoming.find(c.notLogged), std::string::npos) << c.mode;
        window.CmCustomWits();
        for (const auto& entry : std::filesystem::directory_iterator(temp.File("data")))
            if (entry.path().filename().string().starts_with("custWitsData-"))
                std::filesystem::remove(entry.path());
        (void)ReadAllFromLink();
    }
}

TEST_F(CustomWitsSerial, TheTickPeriodIsTheSendIntervalInMilliseconds)
{
    struct Case {
        float interval;
        int period;
    };
    for (const Case& c : {Case{3.5f, 3500}, Case{0, 2000}, Case{12, 12000}}) {
        EditSettings([&](CUSTWITSCFG& s) { s.sendInterval = c.interval; });
        window.CmCustomWits();
        ASSERT_NE(window.customWits, nullptr);
        EXPECT_EQ(window.timers->Period(kCustomWitsTimer), c.period) << c.interval;
        ASSERT_TRUE(DeliverNotice());
        window.CmCustomWits();
        EXPECT_FALSE(window.timers->IsRunning(kCustomWitsTimer));
    }
}

TEST_F(CustomWitsSerial, AMassSpectrometerReplyOver700BytesIsDroppedUnread)
{
    window.features.massSpectrometer = true;
    EditSettings([](CUSTWITSCFG& s) {
        s.massSpecChrom = 1;
        s.replyTimeOut = 1000;
    });
    window.currentDepth = 8450;
    window.CmCustomWits();
    ASSERT_NE(window.customWits, nullptr);
    ASSERT_TRUE(window.customWits->massSpectrometer);

    // The line reader takes a block from "&" to the first "!".
    const auto block = [](std::size_t length) {
        return "&" + std::string(length - 2, '7') + "!";
    };
    Reply(block(701));
    EXPECT_EQ(window.customWits->bytesIn, 0);
    EXPECT_EQ(window.customWits->replyCounter, 1);
    EXPECT_NE(temp.ReadBytes("data/dvdata.txt").find("Mas Spec Incount To High at 8450"),
              std::string::npos);

    TickCustom();
    Reply(block(700));
    EXPECT_EQ(window.customWits->bytesIn, 700);
    EXPECT_EQ(window.customWits->replyCounter, 2);
    EXPECT_NE(TrafficLog("custWitsData-IN-").find(block(700) + " at "), std::string::npos);
}

TEST_F(CustomWitsSerial, TheFiftyFirstPollWithoutAGoodReplyStartsTheCountAgain)
{
    window.CmCustomWits();
    ASSERT_NE(window.customWits, nullptr);
    CUSTWITS& link = *window.customWits;
    ASSERT_TRUE(DeliverNotice());
    EXPECT_EQ(link.polls, 2);
    link.goodReplies = 10;
    link.polls = 49;
    link.busy = true;                     // no write: the tick waits for the reply in hand
    TickCustom();
    EXPECT_EQ(link.polls, 49);
    link.busy = false;
    TickCustom();
    EXPECT_EQ(link.polls, 50);
    EXPECT_EQ(link.ReadoutText(CUSTWITS::kPercentSlot), "20.4");
    ASSERT_TRUE(DeliverNotice());
    TickCustom();
    EXPECT_EQ(link.polls, 1);
    EXPECT_EQ(link.goodReplies, 0);
    EXPECT_EQ(link.ReadoutText(CUSTWITS::kPercentSlot), "20.0");
}

TEST_F(CustomWitsSerial, StoppingKeepsTheLastDepthSentAndBothWindowPlaces)
{
    window.screenWidth = 1920;
    window.screenHeight = 1080;
    window.windowTop = 20;
    window.windowHeight = 900;
    window.defaultReadoutX = 40;
    window.startDepth = 1000;
    window.currentDepth = 6000;
    GASMONCFG settings = RepairedGasMonCfg();
    settings.custWitsLastDepth = 4000;
    window.WriteGasMonCfg(settings);
    EditSettings([](CUSTWITSCFG& s) {
        s.connectionMode = 2;
        s.trackDepth = 1;
    });

    window.CmCustomWits();
    ASSERT_NE(window.customWits, nullptr);
    CUSTWITS& link = *window.customWits;
    EXPECT_EQ(link.lastDepthSent, 4000);
    // Both places 0: the gas window goes to the default left edge, 50 above the window's bottom.
    ASSERT_NE(link.gasWindow, nullptr);
    const gfx::Rect gasPlace = link.gasWindow->WindowRect();
    EXPECT_EQ(gasPlace.left, 40);
    EXPECT_EQ(gasPlace.top, 20 + 900 - 50);
    ASSERT_NE(link.feedWindow, nullptr);
    EXPECT_EQ(link.gasWindow->Caption(), "Drevano Custom Wits Gas Monitor on COM 3");
    link.lastDepthSent = 4250;
    ASSERT_TRUE(DeliverNotice());

    window.CmCustomWits();

    GASMONCFG kept;
    ASSERT_EQ(window.ReadGasMonCfg(kept), 1);
    EXPECT_EQ(kept.custWitsLastDepth, 4250);
    EXPECT_EQ(kept.linkGasWindowX, 40);
    EXPECT_EQ(kept.linkGasWindowY, 870);
    EXPECT_EQ(kept.custWitsWindowX, window.windowLeft + 20);
    EXPECT_EQ(kept.custWitsWindowY, 1080 - 200);
}

TEST_F(CustomWitsSerial, TheLastDepthSentStaysWithinTheLoggedWell)
{
    window.startDepth = 1000;
    window.currentDepth = 3000;
    for (const auto& [stored, taken] : {std::pair{9000, 3000}, std::pair{1010, 1050}}) {
        GASMONCFG settings = RepairedGasMonCfg();
        settings.custWitsLastDepth = stored;
        window.WriteGasMonCfg(settings);
        window.CmCustomWits();
        ASSERT_NE(window.customWits, nullptr);
        EXPECT_EQ(window.customWits->lastDepthSent, taken) << stored;
        ASSERT_TRUE(DeliverNotice());
        window.CmCustomWits();
    }
}

TEST_F(CustomWitsSerial, APortThatCannotOpenFailsTheStart)
{
    EditSettings([](CUSTWITSCFG& s) { s.comPort = 7; });
    window.CmCustomWits();
    EXPECT_EQ(window.customWits, nullptr);
    ASSERT_GE(boxes.Boxes().size(), 2u);
    EXPECT_EQ(boxes.Boxes()[0].text,
              "Connection to Com 7 failed\nPort May be in use by another process");
    EXPECT_EQ(boxes.Boxes()[0].caption, "Wits Connect failed ");
    EXPECT_EQ(boxes.Boxes()[1].text, "cust wits dlg opening fail");
    EXPECT_EQ(window.useWitsDepth, 1);
}

} // namespace
