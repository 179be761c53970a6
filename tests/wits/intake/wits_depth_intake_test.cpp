// The hole depth of the WITS feed moving the log: one foot per rise, the unmanned correction,
// and the on- and off-bottom decision of each completed sample.
#include <gtest/gtest.h>

#include "WitsIntakeFixture.h"

namespace {

// Texts of WITS lines go through the intake, and the tests then read the log's depth in the store,
// the link's depth follower and the off-bottom flags of the drilling state and its rig clock. A
// line is a four-digit code with its value directly behind it; 0108 carries the bit depth and 0110
// the hole depth. Drilling has to be started before a text is fed, and the first depth only gives
// the follower its reference.
class WitsDepthIntake : public WitsIntakeFixture {
protected:
    void StartUnmanned()
    {
        WELLSETTINGS settings{};
        settings.unmannedMode = 1;
        StartDrilling(settings);
        ASSERT_TRUE(rig_.acquisition.unmannedMode);
        // The first text only tells the link where the feed stands.
        ReceiveDepth("5000.0");
        ASSERT_EQ(rig_.store.currentDepth, kEnd);
    }
};

TEST_F(WitsDepthIntake, UnmannedOffBottomTheFeedDepthChangesNothing)
{
    StartUnmanned();
    // The flag is set by hand after the reference text. The follower keeps 5000 as well, so the
    // ignored depth is not remembered as already followed.
    Drilling().offBottomBySensor = true;
    ReceiveDepth("5001.0");
    EXPECT_EQ(rig_.store.currentDepth, kEnd);
    EXPECT_EQ(Link().depthFollower.lastDepth, 5000);
}

// The follower takes the feed's full depth while the log gains a single foot: at the end the feed
// stands at 5009 and the log at kEnd + 2. Later rises are measured from 5009, not from the log.
TEST_F(WitsDepthIntake, MannedTheFirstTextSetsTheDepthAndEachRiseMarksOneFoot)
{
    StartDrilling();
    Receive({"01105003.0"});
    EXPECT_EQ(rig_.store.currentDepth, kEnd);
    EXPECT_EQ(Link().depthFollower.lastDepth, 5003);
    EXPECT_FLOAT_EQ(Drilling().FeedDepth(), 5003);

    Receive({"01105004.0"});
    EXPECT_EQ(rig_.store.currentDepth, kEnd + 1);
    EXPECT_EQ(Link().depthFollower.lastDepth, 5004);

    // A jump of several feet is still one foot.
    Receive({"01105009.0"});
    EXPECT_EQ(rig_.store.currentDepth, kEnd + 2);
    EXPECT_EQ(Link().depthFollower.lastDepth, 5009);
}

TEST_F(WitsDepthIntake, AHoleDepthThatFallsBackIsReplacedByTheBitDepth)
{
    StartDrilling();
    ReceiveDepth("5010.0");
    // The hole depth drops from 5010 to 5003, so the sample takes the bit's 4990.5 instead, and
    // the log does not move back.
    Receive({"01084990.5", "01105003.0"});
    EXPECT_FLOAT_EQ(LastSample().holeDepth, 4990.5f);
    EXPECT_EQ(rig_.store.currentDepth, kEnd);
}

TEST_F(WitsDepthIntake, TheGoodReplyCountsOncePerText)
{
    StartDrilling();
    // Set after drilling has started, so that one good reply out of four polls reads 25.0 percent.
    Link().polls = 4;
    Receive({"01105000.0", "01105001.0", "082310"});
    EXPECT_FLOAT_EQ(Link().goodReplies, 1);
    EXPECT_EQ(Link().ReadoutText(Wits::kPercentSlot), "25.0");
    EXPECT_EQ(Link().ReadoutText(5), "5000.00") << "only the first 0110 of a text counts";
}

// With the hole at 5000, a bit at 4999.4 is 0.6 ft above it and off bottom; at 4999.6 the gap is
// 0.4 ft and it stays on bottom.
struct BitHeightCase {
    float bitDepth;
    bool offBottom;
};

class BitAboveHole : public WitsDepthIntake, public ::testing::WithParamInterface<BitHeightCase> {};

TEST_P(BitAboveHole, HalfAFootAboveTheHoleIsOffBottom)
{
    StartDrilling();
    Receive({FormatText("0108%.1f", static_cast<double>(GetParam().bitDepth)), "01105000.0"});
    EXPECT_EQ(Drilling().offBottomBySensor, GetParam().offBottom);
    EXPECT_EQ(Drilling().rigClock->offBottom, GetParam().offBottom);
}

INSTANTIATE_TEST_SUITE_P(Feed, BitAboveHole,
                         ::testing::Values(BitHeightCase{4999.4f, true},
                                           BitHeightCase{4999.6f, false},
                                           BitHeightCase{5000.0f, false}));

TEST_F(WitsDepthIntake, LowPumpPressureKeepsTheBitOffBottomUntilItIsDeeper)
{
    StartDrilling();
    Link().downtimeOnZeroPumpPressure = true;
    // "0121250" is code 0121 with a pressure of 250, and "01212500" below is 2500. The bit is at
    // the hole depth here, so only the pressure can put it off bottom.
    Receive({"01085000.0", "01105000.0", "0121250"});
    EXPECT_TRUE(Drilling().offBottomBySensor);
    EXPECT_TRUE(Drilling().rigClock->offBottom);
    EXPECT_FLOAT_EQ(Link().offBottomBitDepth, 5000);

    // The pumps are back, but the bit has not gone below where it stopped.
    Receive({"01085000.0", "01105000.0", "01212500"});
    EXPECT_TRUE(Drilling().rigClock->offBottom);
    EXPECT_FLOAT_EQ(Link().offBottomBitDepth, 5000);

    // 5000.5 is deeper than the remembered 5000, which releases the hold and resets the remembered
    // depth to 0.
    Receive({"01085000.5", "01105000.5", "01212500"});
    EXPECT_FALSE(Drilling().offBottomBySensor);
    EXPECT_FALSE(Drilling().rigClock->offBottom);
    EXPECT_FLOAT_EQ(Link().offBottomBitDepth, 0);
}

TEST_F(WitsDepthIntake, WithoutTheDowntimeSwitchPumpPressureDecidesNothing)
{
    StartDrilling();
    // The same text puts the bit off bottom in the test above, where the switch is on.
    Receive({"01085000.0", "01105000.0", "0121250"});
    EXPECT_FALSE(Drilling().rigClock->offBottom);
    EXPECT_FLOAT_EQ(Link().offBottomBitDepth, 0);
}

TEST_F(WitsDepthIntake, OffBottomThePumpsDecideCirculating)
{
    // The bit hangs 100 ft above the hole in both texts, so only the pump values differ: 1500 with
    // 90 strokes, then 100 with 0.
    StartDrilling();
    Receive({"01084900.0", "01105000.0", "01211500", "012390"});
    EXPECT_TRUE(Drilling().rigClock->circulating);
    Receive({"01084900.0", "01105000.0", "0121100", "01230"});
    EXPECT_FALSE(Drilling().rigClock->circulating);
}

} // namespace
