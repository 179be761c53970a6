// The custom WITS link on a serial line: a socat pair whose far end the test plays as the
// device, the driver's notices delivered through the rig's queue.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "CustomWitsFixture.h"
#include "support/PackedValue.h"
#include "common/TimerIds.h"
#include "gasmon/GASMONCFG.h"
#include "gasmon/GasDisplayDlg.h"
#include "wits/custom/CUSTWITS.h"
#include "wits/readouts/WitsDisplayDlg.h"

namespace {

using CustomWitsSerial = CustomWitsFixture;

// The start word is 7 bytes and goes out whole on each tick, with nothing of the usual "&&" block
// around it.
TEST_F(CustomWitsSerial, ModeThreeSendsExactlyTheStartWordOnEveryTick)
{
    EditSettings([](CUSTWITSCFG& s) { s.connectionMode = 3; });
    acq.CmCustomWits();
    ASSERT_NE(acq.customWits, nullptr);

    for (int tick = 0; tick < 3; ++tick) {
        // CmCustomWits has already written once as it started the link, so tick 0 reads that write
        // and only the later rounds call TickCustom.
        if (tick > 0)
            TickCustom();
        EXPECT_EQ(ReadAllFromLink(), "DVSTART") << "tick " << tick;
        // The device says nothing: the exchange ends at the reply time-out.
        ASSERT_TRUE(DeliverNotice());
    }
    // The slot shows a running total: 3 writes of 7 bytes make 21.
    EXPECT_EQ(acq.customWits->ReadoutText(CUSTWITS::kBytesOutSlot), "21");
    EXPECT_NE(TrafficLog("custWitsData-OUT-").find("DVSTART at "), std::string::npos);
}

TEST_F(CustomWitsSerial, TheTickPeriodIsTheSendIntervalInMilliseconds)
{
    struct Case {
        float interval;
        int period;
    };
    for (const Case& c : {Case{3.5f, 3500}, Case{0, 2000}, Case{12, 12000}}) {
        EditSettings([&](CUSTWITSCFG& s) { s.sendInterval = c.interval; });
        acq.CmCustomWits();
        ASSERT_NE(acq.customWits, nullptr);
        EXPECT_EQ(TimerPeriod(kCustomWitsTimer), c.period) << c.interval;
        ASSERT_TRUE(DeliverNotice());
        // CmCustomWits is a toggle: with a link running, the same call stops it, and the timer
        // must go with it.
        acq.CmCustomWits();
        EXPECT_FALSE(TimerRunning(kCustomWitsTimer));
    }
}

// The limit is on the posted count, which holds the bytes written as well as those read. So 700
// posted is the last count taken and 701 the first one dropped.
TEST_F(CustomWitsSerial, AMassSpectrometerReplyPostedWithMoreThan700BytesIsDroppedUnread)
{
    rig.installation.massSpectrometer = true;
    EditSettings([](CUSTWITSCFG& s) {
        s.connectionMode = 3;
        s.massSpecChrom = 1;
        s.replyTimeOut = 1000;
    });
    store.currentDepth = 8450;
    acq.CmCustomWits();
    ASSERT_NE(acq.customWits, nullptr);
    ASSERT_TRUE(acq.customWits->massSpectrometer);

    // The driver posts the bytes of the exchange: the start word it wrote and the block it
    // read, from "&" to the first "!".
    const auto block = [](std::size_t posted) {
        // Of the posted count, 7 bytes are "DVSTART" and 2 are the "&" and the "!". For 701 that
        // leaves 692 sevens, a block of 694 bytes, and 694 + 7 = 701.
        return "&" + std::string(posted - 7 - 2, '7') + "!";
    };
    ASSERT_EQ(ReadFromLink(7), "DVSTART");
    Reply(block(701));
    EXPECT_EQ(acq.customWits->bytesIn, 0);
    // A dropped reply still raises replyCounter. Its bytes reach neither bytesIn nor the IN log,
    // and only the journal tells of it, with the current depth.
    EXPECT_EQ(acq.customWits->replyCounter, 1);
    EXPECT_EQ(TrafficLog("custWitsData-IN-"), "");
    EXPECT_NE(temp.ReadBytes("data/dvdata.txt").find("Mas Spec Incount To High at 8450"),
              std::string::npos);

    TickCustom();
    ASSERT_EQ(ReadFromLink(7), "DVSTART");
    Reply(block(700));
    // bytesIn leaves out the start word: of the 700 posted, 693 came from the device.
    EXPECT_EQ(acq.customWits->bytesIn, 700 - 7);
    EXPECT_EQ(acq.customWits->replyCounter, 2);
    EXPECT_NE(TrafficLog("custWitsData-IN-").find(block(700) + " at "), std::string::npos);
}

// The good-reply percentage is worked out before the poll is counted, so the readout at a tick
// speaks of the polls before it. The counts are set by hand to reach the turn without fifty real
// exchanges.
TEST_F(CustomWitsSerial, TheFiftyFirstPollWithoutAGoodReplyStartsTheCountAgain)
{
    acq.CmCustomWits();
    ASSERT_NE(acq.customWits, nullptr);
    CUSTWITS& link = *acq.customWits;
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
    // 10 good replies over the 49 polls before this tick give 20.4. Had the tick's own poll been
    // counted first, it would read 20.0.
    EXPECT_EQ(link.ReadoutText(CUSTWITS::kPercentSlot), "20.4");
    // The exchange of the last tick has to end first, since a busy link lets its tick pass without
    // counting a poll.
    ASSERT_TRUE(DeliverNotice());
    TickCustom();
    // Poll 51 becomes poll 1 and clears the good replies, yet the readout still shows the full
    // round: 10 of 50 is 20.0.
    EXPECT_EQ(link.polls, 1);
    EXPECT_EQ(link.goodReplies, 0);
    EXPECT_EQ(link.ReadoutText(CUSTWITS::kPercentSlot), "20.0");
}

// The stop writes three things back to the gas monitor settings: the last depth sent and the
// corners of the two windows. The settings start with both places at 0, so the default placing is
// covered too.
TEST_F(CustomWitsSerial, StoppingKeepsTheLastDepthSentAndBothWindowPlaces)
{
    rig.peers.desktop = {1920, 1080, 1};
    rig.peers.mainWindowPlace = {0, 20, 1024, 20 + 900};
    acq.defaultReadoutX = 40;
    store.startDepth = 1000;
    store.currentDepth = 6000;
    GASMONCFG settings = RepairedGasMonCfg();
    settings.custWitsLastDepth = 4000;
    acq.WriteGasMonCfg(settings);
    EditSettings([](CUSTWITSCFG& s) {
        s.connectionMode = 2;
        s.trackDepth = 1;
    });

    acq.CmCustomWits();
    ASSERT_NE(acq.customWits, nullptr);
    CUSTWITS& link = *acq.customWits;
    // 4000 lies between the start depth of 1000 and the current depth of 6000, so the stored value
    // is taken unchanged.
    EXPECT_EQ(link.lastDepthSent, 4000);
    // Both places 0: the gas window goes to the default left edge, 50 above the window's bottom.
    ASSERT_NE(link.gasWindow, nullptr);
    EXPECT_EQ(link.gasWindowPlace[0], 40);
    EXPECT_EQ(link.gasWindowPlace[1], 20 + 900 - 50);
    // The corners are read from the windows while the link runs, because the standing corner is
    // what the stop keeps and the windows go with the link.
    const gfx::Rect gasPlace = link.gasWindow->WindowRect();
    ASSERT_NE(link.feedWindow, nullptr);
    // The feed window mixes two references: 20 to the right of the main window's left edge, but
    // 200 above the bottom of the desktop, here 1080 - 200 = 880.
    EXPECT_EQ(link.feedWindowPlace[0], rig.peers.mainWindowPlace.left + 20);
    EXPECT_EQ(link.feedWindowPlace[1], 1080 - 200);
    const gfx::Rect feedPlace = link.feedWindow->WindowRect();
    EXPECT_EQ(link.gasWindow->Caption(), "Drevano Custom Wits Gas Monitor on COM 3");
    // A depth other than the 4000 read at the start, so that finding it in the settings proves the
    // stop wrote it.
    link.lastDepthSent = 4250;
    ASSERT_TRUE(DeliverNotice());

    acq.CmCustomWits();

    GASMONCFG kept;
    ASSERT_EQ(acq.ReadGasMonCfg(kept), 1);
    EXPECT_EQ(Value(kept.custWitsLastDepth), 4250);
    // The windows' corners as they stand when the link stops.
    EXPECT_EQ(Value(kept.linkGasWindowX), gasPlace.left);
    EXPECT_EQ(Value(kept.linkGasWindowY), gasPlace.top);
    EXPECT_EQ(Value(kept.custWitsWindowX), feedPlace.left);
    EXPECT_EQ(Value(kept.custWitsWindowY), feedPlace.top);
}

// What is kept at a stop is where the next start puts the windows: ten starts and stops leave
// both windows where they were.
TEST_F(CustomWitsSerial, TenStartsAndStopsLeaveTheWindowsWhereTheyWere)
{
    rig.peers.desktop = {1920, 1080, 1};
    GASMONCFG settings = RepairedGasMonCfg();
    // Places other than 0 are used as given, which keeps the default placing out of this test.
    settings.linkGasWindowX = 300;
    settings.linkGasWindowY = 400;
    settings.custWitsWindowX = 120;
    settings.custWitsWindowY = 220;
    acq.WriteGasMonCfg(settings);
    EditSettings([](CUSTWITSCFG& s) { s.connectionMode = 2; });

    // One round could hide a small shift between the place kept and the place used. Over ten
    // rounds, one pixel a round would turn 300 into 310.
    for (int start = 1; start <= 10; ++start) {
        acq.CmCustomWits();
        ASSERT_NE(acq.customWits, nullptr);
        acq.CmCustomWits();
        ASSERT_EQ(acq.customWits, nullptr);
    }
    GASMONCFG kept;
    ASSERT_EQ(acq.ReadGasMonCfg(kept), 1);
    EXPECT_EQ(Value(kept.linkGasWindowX), 300);
    EXPECT_EQ(Value(kept.linkGasWindowY), 400);
    EXPECT_EQ(Value(kept.custWitsWindowX), 120);
    EXPECT_EQ(Value(kept.custWitsWindowY), 220);
}

// The stored depth is held between 50 ft below the start of the well and the current depth. 9000
// is past the current 3000 and becomes 3000; 1010 is above 1000 + 50 and becomes 1050.
TEST_F(CustomWitsSerial, TheLastDepthSentStaysWithinTheLoggedWell)
{
    store.startDepth = 1000;
    store.currentDepth = 3000;
    for (const auto& [stored, taken] : {std::pair{9000, 3000}, std::pair{1010, 1050}}) {
        GASMONCFG settings = RepairedGasMonCfg();
        settings.custWitsLastDepth = stored;
        acq.WriteGasMonCfg(settings);
        acq.CmCustomWits();
        ASSERT_NE(acq.customWits, nullptr);
        EXPECT_EQ(acq.customWits->lastDepthSent, taken) << stored;
        ASSERT_TRUE(DeliverNotice());
        acq.CmCustomWits();
    }
}

// A failed open leaves no link object behind. The logger sees two boxes in order, first the port's
// own and then the one for the failed start.
TEST_F(CustomWitsSerial, APortThatCannotOpenFailsTheStart)
{
    EditSettings([](CUSTWITSCFG& s) { s.comPort = 7; });
    acq.CmCustomWits();
    EXPECT_EQ(acq.customWits, nullptr);
    // The count is asserted before the boxes are indexed, so that a missing box ends the test
    // here.
    ASSERT_GE(boxes.Boxes().size(), 2u);
    EXPECT_EQ(boxes.Boxes()[0].text,
              "Connection to Com 7 failed\nPort May be in use by another process");
    EXPECT_EQ(boxes.Boxes()[0].caption, "Wits Connect failed ");
    EXPECT_EQ(boxes.Boxes()[1].text, "cust wits dlg opening fail");
    EXPECT_EQ(acq.useWitsDepth, 1);
}

} // namespace
