// The custom link with "Track Depth" in a drilled well: the hole depth in the samples and the
// drilling values in the sample, the drilling record and the feed window.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "WitsIntakeFixture.h"
#include "wits/custom/CUSTWITS.h"
#include "support/PackedValue.h"

namespace {

// Runs the link inside a drilled well instead of a bare acquisition, so a fed depth can really
// advance the hole and the values reach the drilling window's record.
class CustomDrillingItems : public WitsIntakeFixture {
protected:
    void Start(bool unmanned)
    {
        WELLSETTINGS settings{};
        settings.unmannedMode = unmanned ? 1 : 0;
        StartDrilling(settings);
        // The ordinary WITS link is dropped so that the values seen in these tests come from the
        // custom link alone.
        rig_.acquisition.witsLink.reset();
        rig_.acquisition.customWits = std::make_unique<CUSTWITS>(rig_.acquisition);
        Custom().tracksDepth = true;
        Custom().mode = 1;
        // The first text only tells the link where the feed stands.
        Feed({"01085000.0", "01105000.0"});
        // Checks that the initial text moved nothing: later tests compare the current depth with
        // kEnd and would otherwise start from an unknown depth.
        ASSERT_EQ(rig_.store.currentDepth, kEnd);
    }

    CUSTWITS& Custom() { return *rig_.acquisition.customWits; }

    // Puts each entry in a block of its own, but hands all blocks over as a single text. An entry
    // may hold several items if it carries its own line breaks. Clearing firstText afterwards
    // makes the next call count as ordinary data.
    void Feed(const std::vector<std::string>& lines)
    {
        std::string text;
        for (const std::string& line : lines)
            text += "&&\r\n" + line + "\r\n!!\r\n";
        Custom().ParseWitsText(text);
        Custom().firstText = false;
    }

    // sampleIndex names the slot to be filled next, so the finished sample is the one before it.
    // The five slots form a ring: index 3 gives slot 2, and index 0 wraps to slot 4.
    const WITSSAMPLE& Completed()
    {
        const int32_t index = Custom().sampleIndex;
        return Custom().samples[static_cast<std::size_t>(index > 0 ? index - 1 : 4)];
    }
};

TEST_F(CustomDrillingItems, EveryHoleDepthOfATextCountsButNeverBelowThePreviousSample)
{
    Start(false);
    // Three texts are traced. The first gives 5002. The second holds two depths and ends on
    // 5004.5. The third ends on 5001.5, which is below the previous sample, so that sample's
    // 5004.5 is kept although 5006 was passed on the way.
    Feed({"01105002.0"});
    EXPECT_EQ(Value(Completed().holeDepth), 5002.0f);
    Feed({"01105003.0", "01105004.5"});
    EXPECT_EQ(Value(Completed().holeDepth), 5004.5f);
    Feed({"01105006.0", "01105001.5"});
    EXPECT_EQ(Value(Completed().holeDepth), 5004.5f);
    EXPECT_GT(rig_.store.currentDepth, kEnd) << "the rising feed drilled its feet";
}

TEST_F(CustomDrillingItems, DrillingValuesReachTheSampleAndTheDrillingRecord)
{
    Start(false);
    // The last item, 18197, is code 1819 with the value 7. The 12000 sent for 0121 is the one
    // value not taken over: the standpipe pressure reads 0.
    Feed({"011612000\r\n01185500\r\n0120120\r\n012112000\r\n012390\r\n0128450\r\n18197"});
    const WITSSAMPLE& s = Completed();
    EXPECT_EQ(Value(s.weightOnBit), 12000);
    EXPECT_EQ(Value(s.torque), 5500);
    EXPECT_EQ(Value(s.rotarySpeed), 120);
    EXPECT_EQ(Value(s.standpipePressure), 0);
    EXPECT_EQ(Value(s.pumpSpm[0]), 90);
    EXPECT_EQ(Value(s.flowOut), 450);
    EXPECT_EQ(Value(s.items0835And0836), 7);
    const uint16_t recordTorque = Drilling().witsRecord.torque;
    EXPECT_EQ(recordTorque, 5500);
    EXPECT_EQ(Custom().highestTorque, 5500);
    EXPECT_TRUE(Custom().newData);
}

TEST_F(CustomDrillingItems, TheFlowAndPitFlagsRiseOnlyBeyondTheLimitsThatAreSet)
{
    Start(false);
    // The link raises flags through its own alarms pointer, so it must be pointed at the drilling
    // window's alarms, where the test reads them.
    LogAlarm& alarms = *Drilling().alarms;
    Custom().alarms = &alarms;
    alarms.settings.pitVolumeMinutes = 1;
    struct Case {
        int32_t low;
        int32_t high;
        int value;
        bool raised;
    };
    // A limit of 0 is no limit.
    for (const Case c : {Case{200, 0, 450, false}, Case{200, 0, 150, true},
                         Case{0, 500, 450, false}, Case{0, 500, 650, true},
                         Case{200, 500, 650, true}}) {
        SCOPED_TRACE(testing::Message() << c.low << ".." << c.high << " value " << c.value);
        alarms.settings.flowLow = alarms.settings.pitVolumeLow = c.low;
        alarms.settings.flowHigh = alarms.settings.pitVolumeHigh = c.high;
        // Both flags are lowered before each case, so a flag left from the case before can't pass
        // for a new one.
        alarms.SetCondition(LogAlarm::kFlow, false);
        alarms.SetCondition(LogAlarm::kPitVolume, false);
        const std::string value = std::to_string(c.value);
        // Flow (0128) and pit volume (0126) get the same number and limits, so one expected result
        // serves for both.
        Feed({"0128" + value + "\r\n0126" + value});
        EXPECT_EQ(alarms.Condition(LogAlarm::kFlow), c.raised);
        EXPECT_EQ(alarms.Condition(LogAlarm::kPitVolume), c.raised);
    }
}

TEST_F(CustomDrillingItems, ValuesNoFieldCanHoldReadZeroAndWideOnesShowZero)
{
    Start(false);
    // Covers infinity in both signs, not-a-number, and 1e999, which is beyond the range of float
    // and double alike.
    Feed({"0126inf\r\n0130nan\r\n01311e999\r\n0127-inf"});
    const WITSSAMPLE& s = Completed();
    EXPECT_EQ(Value(s.pitVolume), 0);
    EXPECT_EQ(Value(s.flowIn), 0);
    EXPECT_EQ(Value(s.item0131), 0);
    EXPECT_EQ(Value(s.pitVolumeChange), 0);
    // A volume that a float holds but no whole number does is stored as received; its readout
    // line has no whole number to show.
    Feed({"01263e38"});
    EXPECT_EQ(Value(Completed().pitVolume), 3e38f);
    EXPECT_EQ(Custom().ReadoutText(11), "0");
}

} // namespace
