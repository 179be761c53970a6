// The WITS link on a serial line: a pseudo-terminal whose far end each test plays as the rig's
// WITS system, through the real driver library.
#include <gtest/gtest.h>

#include <string>

#include "WitsSerialFixture.h"
#include "drilling/Driller.h"
#include "drilling/status/TOOLBAR.h"
#include "gasmon/GasDisplayDlg.h"
#include "gasmon/GasInstruments.h"
#include "wits/readouts/WitsDisplayDlg.h"

namespace {

using namespace gasinstrument;

constexpr int kWitsTimer = 4;
// The driver takes an ASCII reply from the first "&" to the first "!".
const std::string kReply = "&&\r\n01105000.0\r\n!!\r\n";
// Counted from kReply: "&&" and its line end give 4 bytes, "01105000.0" and its line end 12 more,
// the first "!" one more, so 17 of the 20 bytes sent.
constexpr int kReplyTakenBytes = 17;

using WitsSerialLink = WitsSerialFixture;

// The open itself sends poll 1 and Tick() sends poll 2. Nothing changes the block between them, so
// both polls carry the same text and both byte counters simply double.
TEST_F(WitsSerialLink, ConnectsAt9600AndPollsEveryTwoSecondsCountingTheReplies)
{
    SwitchOn(kAnalog);
    ASSERT_NE(acq.witsLink, nullptr);
    const Wits& wits = *acq.witsLink;
    EXPECT_EQ(wits.serial.dwBaudRate, 9600u);
    EXPECT_EQ(wits.serial.bDataBits, 8);
    EXPECT_EQ(wits.serial.bParity, 0);
    EXPECT_EQ(wits.serial.bStopBits, 0);
    EXPECT_EQ(wits.replyTimeOutMs, 2500);
    EXPECT_FALSE(wits.pasonReplies);
    EXPECT_EQ(TimerPeriod(kWitsTimer), 2000);
    EXPECT_EQ(SavedWitsOnSwitch(), 1);

    // The open has run the first tick: the block is on the line.
    const std::string block = ReceiveText();
    EXPECT_TRUE(block.starts_with("&&\r\n0139")) << block;
    EXPECT_TRUE(block.ends_with("!!\r\n")) << block;
    EXPECT_EQ(wits.bytesOut, static_cast<int32_t>(block.size()));
    Answer(kReply);
    EXPECT_EQ(wits.receivedTexts, 1);
    EXPECT_EQ(wits.bytesIn, kReplyTakenBytes);
    // The byte counter is also kept as readout text, so the slot has to follow bytesIn after a
    // reply.
    EXPECT_EQ(wits.ReadoutText(Wits::kBytesInSlot), std::to_string(kReplyTakenBytes));

    Tick();
    EXPECT_EQ(ReceiveText(), block);
    Answer(kReply);
    EXPECT_EQ(wits.receivedTexts, 2);
    EXPECT_EQ(wits.bytesIn, 2 * kReplyTakenBytes);
    EXPECT_EQ(wits.bytesOut, static_cast<int32_t>(2 * block.size()));
}

// The comparison is with the whole text received, so for this type "dvstart" goes out in place of
// the "&&" block, at the open as well as on the tick after it.
TEST_F(WitsSerialLink, TheDetectorTypeIsAskedWithDvstartOnEveryTick)
{
    SwitchOn(kIball);
    ASSERT_NE(acq.witsLink, nullptr);
    EXPECT_EQ(acq.witsLink->serial.dwBaudRate, 115200u);
    EXPECT_EQ(acq.witsLink->replyTimeOutMs, 2500);
    EXPECT_EQ(TimerPeriod(kWitsTimer), 2000);
    EXPECT_EQ(ReceiveText(), "dvstart\r\n");
    Answer(kReply);
    Tick();
    EXPECT_EQ(ReceiveText(), "dvstart\r\n");
    Answer(kReply);
}

// Here the reply time-out and the timer period are both 3000 ms, where the analog type has 2500
// and 2000.
TEST_F(WitsSerialLink, TheSlowInstrumentTicksEveryThreeSeconds)
{
    SwitchOn(kTierra);
    ASSERT_NE(acq.witsLink, nullptr);
    EXPECT_EQ(acq.witsLink->replyTimeOutMs, 3000);
    EXPECT_EQ(TimerPeriod(kWitsTimer), 3000);
    EXPECT_TRUE(ReceiveText().ends_with("!!\r\n"));
    Answer(kReply);
}

TEST_F(WitsSerialLink, PasonModeTakesTheWholeReplyWithinOneSecond)
{
    // Set before the switch-on, so that the link opens in this mode.
    SetPollingMode(1);
    SwitchOn(kAnalog);
    ASSERT_NE(acq.witsLink, nullptr);
    EXPECT_TRUE(acq.witsLink->pasonReplies);
    EXPECT_EQ(acq.witsLink->replyTimeOutMs, 1000);
    (void)ReceiveText();
    // A Pason reply is every byte until the line falls silent, the end line included.
    Answer(kReply);
    // All 20 bytes of kReply count here, against the 17 that the "&" to "!" framing takes.
    EXPECT_EQ(acq.witsLink->bytesIn, static_cast<int32_t>(kReply.size()));
}

// A failed open has to undo the whole switch-on: no link object, the saved switch at 0 and no
// timer left ticking, with one message for the user.
TEST_F(WitsSerialLink, APortThatCannotOpenShowsTheLongMessageAndLeavesNoLink)
{
    MapComPort(temp.File("no-such-port"));
    SwitchOn(kAnalog);
    EXPECT_EQ(acq.witsLink, nullptr);
    ASSERT_EQ(rig.notices.messages.size(), 1u);
    const std::string& message = rig.notices.messages[0];
    EXPECT_TRUE(message.starts_with(
        "CONNECTION TO COM 2 FAILED, THE PORT MAY BE IN USE\nBY ANOTHER PROCESS."))
        << message;
    EXPECT_TRUE(message.ends_with("OR DREVANO SUPPORT"));
    EXPECT_EQ(SavedWitsOnSwitch(), 0);
    EXPECT_FALSE(TimerRunning(kWitsTimer));
}

TEST_F(WitsSerialLink, FiftySilentPollsClearTheReadoutsAndTheWindowRestarts)
{
    SwitchOn(kAnalog);
    ASSERT_NE(acq.witsLink, nullptr);
    Wits& wits = *acq.witsLink;
    // Every slot gets a text first, so that an empty one afterwards shows that it was cleared and
    // not merely unused.
    for (int slot = 0; slot < Wits::kReadoutSlots; ++slot)
        wits.SetReadout(slot, "77");
    acq.driller->witsRecord.holeDepth = 5000;

    // The open's tick was poll 1; 49 more make 50, none of them answered.
    for (int tick = 2; tick <= 50; ++tick)
        Tick();
    EXPECT_EQ(wits.polls, 50);
    EXPECT_EQ(wits.ReadoutText(Wits::kPercentSlot), "0.0");
    for (int slot = 0; slot < Wits::kReadoutSlots; ++slot) {
        if (slot == Wits::kPercentSlot)
            continue;
        // The two byte counters are the exception to the clearing and still show a text, while the
        // percent slot reads "0.0", checked above.
        const bool counter = slot == Wits::kBytesInSlot || slot == Wits::kBytesOutSlot;
        EXPECT_EQ(wits.ReadoutText(slot).empty(), !counter) << "slot " << slot;
    }
    EXPECT_EQ(acq.driller->witsRecord.holeDepth, 0);

    // A made-up count of good replies, so that its reset is visible. Poll 51 opens a new window:
    // polls goes from 50 to 1 and goodReplies from 10 to 0.
    wits.goodReplies = 10;
    Tick();
    EXPECT_EQ(wits.polls, 1);
    EXPECT_EQ(wits.goodReplies, 0);
}

TEST_F(WitsSerialLink, ByteCountersWrapAboveTheirLimits)
{
    SwitchOn(kAnalog);
    ASSERT_NE(acq.witsLink, nullptr);
    Wits& wits = *acq.witsLink;
    const std::string block = ReceiveText();
    // One above the limit: the next reply starts the count afresh, giving 17 and not 100018.
    wits.bytesIn = 100001;
    Answer(kReply);
    EXPECT_EQ(wits.bytesIn, kReplyTakenBytes);

    // Exactly 100000 is not yet above the limit, so the reply below is added and gives 100017. The
    // outgoing counter has a lower limit of its own: from 50001 it restarts at the size of the
    // block just sent.
    wits.bytesIn = 100000;
    wits.bytesOut = 50001;
    Tick();
    EXPECT_EQ(ReceiveText(), block);
    EXPECT_EQ(wits.bytesOut, static_cast<int32_t>(block.size()));
    Answer(kReply);
    EXPECT_EQ(wits.bytesIn, 100000 + kReplyTakenBytes);
}

TEST_F(WitsSerialLink, ANanValueReachesTheParserAsZeroAndNamesStayAsReceived)
{
    acq.witsTrafficLog = true;
    SwitchOn(kAnalog);
    ASSERT_NE(acq.witsLink, nullptr);
    (void)ReceiveText();
    Answer("&&\r\n0110NAN\r\n1501SAND\r\n!!\r\n");
    // The log of incoming traffic holds the text as the parser got it, written as a text file.
    const std::string log = temp.ReadBytes("data/witsData--IN@3-05-24.txt");
    // "NAN" has become "0" while "SAND" is untouched. The length of 22 is that of the text after
    // the replacement, up to the first "!": 4 + 7 + 10 + 1. Text mode puts a "\r" before each
    // "\n", so a received "\r\n" stands in the file as "\r\r\n".
    EXPECT_EQ(log, "&&\r\r\n01100\r\r\n1501SAND\r\r\n!at 13:45:27  len=22   \r\n\r");
}

TEST_F(WitsSerialLink, ClosingWithKeepLeavesTimerWindowsAndGasValues)
{
    SwitchOn(kWitsGas);
    ASSERT_NE(acq.witsLink, nullptr);
    Wits& wits = *acq.witsLink;
    ASSERT_NE(wits.gasWindow, nullptr);
    ASSERT_NE(wits.feedWindow, nullptr);
    (void)ReceiveText();
    Answer(kReply);
    // Set after the reply has been handled, so that the values found after the close can't come
    // from it.
    wits.gasValues[1] = 12;
    acq.currentFootGas[0] = 34;

    // With keep set, the connection ends but the Wits object, its timer, both windows and the gas
    // values stay.
    EXPECT_EQ(wits.Close(true), 1);
    EXPECT_EQ(wits.connection, 0);
    EXPECT_TRUE(TimerRunning(kWitsTimer));
    EXPECT_NE(wits.gasWindow, nullptr);
    EXPECT_NE(wits.feedWindow, nullptr);
    EXPECT_EQ(wits.gasValues[1], 12);
    EXPECT_EQ(acq.currentFootGas[0], 34);
    EXPECT_TRUE(acq.useWitsGas);
}

TEST_F(WitsSerialLink, TheNoticeOfAClosedConnectionReachesNoHandler)
{
    SwitchOn(kAnalog);
    ASSERT_NE(acq.witsLink, nullptr);
    (void)ReceiveText();
    // The reply is written and its notice awaited, but the notice stays queued until Drain()
    // below, which leaves room to close the link in between.
    peer.Write(kReply);
    ASSERT_TRUE(WaitForNotice());
    // The connection goes before its notice is delivered: the slot's ticket is no longer current.
    acq.witsLink->Close(true);
    rig.peers.deviceMessages.Drain();
    // Handled as usual, this reply would have made these 1 and 17.
    EXPECT_EQ(acq.witsLink->receivedTexts, 0);
    EXPECT_EQ(acq.witsLink->bytesIn, 0);
}

struct ToolbarCase {
    bool toolbarOff;
    bool toolbarExpected;
};

// Runs on the serial fixture once for each value of the toolbar flag.
class WitsSwitchOff : public WitsSerialFixture, public ::testing::WithParamInterface<ToolbarCase> {};

TEST_P(WitsSwitchOff, ClearsTheSavedSwitchAndBringsBackTheToolbar)
{
    SwitchOn(kWitsGas);
    ASSERT_NE(acq.witsLink, nullptr);
    ASSERT_EQ(SavedWitsOnSwitch(), 1);
    (void)ReceiveText();
    Answer(kReply);
    acq.toolbarOff = GetParam().toolbarOff;
    // The link is on at this point, so the command switches it off, deleting the link and dropping
    // WITS depth and gas as sources.
    acq.CmWitsMonitor();
    EXPECT_EQ(acq.witsLink, nullptr);
    EXPECT_EQ(SavedWitsOnSwitch(), 0);
    EXPECT_FALSE(TimerRunning(kWitsTimer));
    EXPECT_EQ(acq.useWitsDepth, 0);
    EXPECT_FALSE(acq.useWitsGas);
    // The toolbar is there after the switch-off exactly when toolbarOff is false.
    EXPECT_EQ(acq.driller->toolbar != nullptr, GetParam().toolbarExpected);
}

INSTANTIATE_TEST_SUITE_P(ToolbarFlag, WitsSwitchOff,
                         ::testing::Values(ToolbarCase{false, true}, ToolbarCase{true, false}));

} // namespace
