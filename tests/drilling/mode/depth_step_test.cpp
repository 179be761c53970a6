/*
 * Takes drilled feet through the depth step and checks what they leave in the .dvw and .dvx files,
 * the minute ring and the alarms. StartDrilling makes and opens a well and switches drilling on,
 * and DrillFoot then feeds in feet of a given number of seconds. The .dvx file has one record per
 * foot and the .dvw file one per two feet, both indexed by depth from the start of the well. A
 * foot can be refused, or wait while another is completed, and completingFoot must be clear again
 * afterwards.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <ostream>
#include <string>

#include "DrillingRigFixture.h"
#include "drilling/alarms/LogAlarm.h"
#include "support/PackedValue.h"

namespace {

// The rig's feed marks a foot while the backup of the foot before it still runs, as a box of
// that backup would let it in.
class FootDuringBackup final : public RigDrillingServices {
public:
    // Runs the base backup first, then takes one foot from within it and logs the depth at that
    // moment, which tells whether the nested foot was completed at once or put off.
    int AutoBackup(Acquisition& acq, std::string_view reason) override
    {
        const int answer = RigDrillingServices::AutoBackup(acq, reason);
        if (!footTaken_) {
            // Set before the foot is taken, so that a backup started by that very call would not
            // take another.
            footTaken_ = true;
            acq.driller->TakeDrilledFoot();
            calls.push_back(FormatText("backup ended %d", acq.Store().currentDepth));
        }
        return answer;
    }

private:
    bool footTaken_ = false;
};

class DepthStep : public DrillingRigFixture {
protected:
    void StartDrilling(int32_t end = kEnd, const WELLSETTINGS& settings = {},
                       const std::string& name = "well")
    {
        Open(MakeWell(name, settings, end));
        SwitchDrillingOn();
        ASSERT_TRUE(DrillingOn());
    }

    // Reads one of the 16-bit time fields that follow each other from byte 68 on; field 2, the
    // year, is at byte 72.
    static uint16_t Stamp(const extRecord& record, int field)
    {
        uint16_t value = 0;
        std::memcpy(&value, reinterpret_cast<const uint8_t*>(&record) + 68 + 2 * field, 2);
        return value;
    }
};

TEST_F(DepthStep, EachFootIsWrittenAtTheIndexOfItsDepth)
{
    Open(MakeWell("well", WELLSETTINGS{}));
    // The opening's repair sets test responses of its own; the well's last record carries these.
    std::vector<RECORD> records = ReadRecords<RECORD>("well.dvw");
    // New records take their test factors from the last record, so the file is changed before
    // drilling starts. The 3 is carried over, while 0.5 and 0 are raised to 1.
    records.back().totalGasTestFactor = 3;
    records.back().gasTestFactors[0] = 0.5f;
    records.back().nc5TestFactor = 0;
    WriteFile(DataFile("well.dvw"), records);
    SwitchDrillingOn();
    // The per-foot file ends 10 ft short: the gap is filled with blank feet of their depths.
    std::vector<extRecord> shorter = ReadRecords<extRecord>("well.dvx");
    shorter.resize(shorter.size() - 10);
    WriteFile(DataFile("well.dvx"), shorter);

    // These are 1 to 4 minutes: feet 5001 and 5002 put 1, 2 and their mean of 1.5 into the record
    // of 5002.
    for (int32_t seconds : {60, 120, 180, 240})
        DrillFoot(seconds);

    EXPECT_EQ(rig_.store.currentDepth, 5004);
    records = ReadRecords<RECORD>("well.dvw");
    ASSERT_EQ(records.size(), 2003u);
    struct Expected {
        int32_t depth;
        float odd, even, mean;
    };
    for (const Expected& e : {Expected{5002, 1, 2, 1.5f}, Expected{5004, 3, 4, 3.5f}}) {
        SCOPED_TRACE(e.depth);
        const RECORD& r = records[static_cast<std::size_t>((e.depth - kStart) / 2)];
        EXPECT_EQ(r.depth, e.depth);
        EXPECT_FLOAT_EQ(r.drillRateShallowFoot, e.odd) << "+4 is the shallower, odd foot";
        EXPECT_FLOAT_EQ(r.drillRateDeepFoot, e.even);
        EXPECT_FLOAT_EQ(r.drillRateTwoFoot, e.mean);
        // As the opening's repair would leave them.
        EXPECT_STREQ(r.lithology, "100BL");
        EXPECT_EQ(Value(r.accessoryIndex), -1);
        EXPECT_EQ(Value(r.accessoryOffset), 0);
        EXPECT_EQ(Value(r.fileFlagOrSandShale), 0);
        EXPECT_EQ(Value(r.rateScaleSelector), 1);
        EXPECT_FLOAT_EQ(r.totalGasTestFactor, 3);
        EXPECT_FLOAT_EQ(r.gasTestFactors[0], 1) << "test responses are at least 1";
        EXPECT_FLOAT_EQ(r.nc5TestFactor, 1);
        EXPECT_EQ(r.rateScaleCode, 2);
        EXPECT_EQ(r.gasScaleCode, 3);
        EXPECT_FLOAT_EQ(r.totalGas, 0);
    }

    const std::vector<extRecord> feet = ReadRecords<extRecord>("well.dvx");
    ASSERT_EQ(feet.size(), static_cast<std::size_t>(5004 - kStart + 1));
    // Starting at 4991 covers the ten feet cut off above as well as the four drilled; the
    // filled-in feet keep a zero time stamp.
    for (int32_t depth = 4991; depth <= 5004; ++depth) {
        SCOPED_TRACE(depth);
        const extRecord& foot = feet[static_cast<std::size_t>(depth - kStart)];
        EXPECT_FLOAT_EQ(foot.depth, static_cast<float>(depth));
        const bool drilled = depth > kEnd;
        EXPECT_EQ(Stamp(foot, 0), drilled ? 5 : 0);
        EXPECT_EQ(Stamp(foot, 1), drilled ? 3 : 0);
        EXPECT_EQ(Stamp(foot, 2), drilled ? 2026 : 0) << "a four-digit year";
        EXPECT_EQ(Stamp(foot, 3), drilled ? 12 : 0);
        EXPECT_EQ(Stamp(foot, 4), drilled ? 30 : 0);
        EXPECT_EQ(Stamp(foot, 5), drilled ? 15 : 0);
    }
}

TEST_F(DepthStep, NoDepthRecordIsWrittenInTheFirst50FeetThoughTheDepthAdvances)
{
    StartDrilling(kStart + 46);
    DrillFoot();
    DrillFoot();

    EXPECT_EQ(rig_.store.currentDepth, kStart + 48);
    EXPECT_EQ(ReadRecords<RECORD>("well.dvw").size(), 24u);
    EXPECT_EQ(ReadRecords<extRecord>("well.dvx").size(), 49u) << "every foot has its .dvx record";

    // The foot at 50 ft writes the first new record, at index 25. Index 24 has to be filled as
    // well, or later records would no longer lie at the index of their depth.
    DrillFoot();
    DrillFoot();
    const std::vector<RECORD> records = ReadRecords<RECORD>("well.dvw");
    ASSERT_EQ(records.size(), 26u);
    EXPECT_EQ(records[24].depth, kStart + 48) << "the record left out is a blank of its depth";
    EXPECT_FLOAT_EQ(records[24].drillRateTwoFoot, 0);
    EXPECT_EQ(records[25].depth, kStart + 50);
    EXPECT_FLOAT_EQ(records[25].drillRateTwoFoot, 2);
}

TEST_F(DepthStep, AQuickFootOnBottomIsABounceOffBottomItCompletesAndGoesOnBottom)
{
    WELLSETTINGS settings{};
    settings.depthSwitchDelay = 5;
    StartDrilling(kEnd, settings);

    // Two seconds are under the 5-second switch delay: on bottom the foot is dropped, off bottom
    // it counts and clears offBottom.
    DrillFoot(2);
    EXPECT_EQ(rig_.store.currentDepth, kEnd);
    EXPECT_FALSE(Drilling().completingFoot);

    Drilling().rigClock->offBottom = true;
    DrillFoot(2);
    EXPECT_EQ(rig_.store.currentDepth, kEnd + 1);
    EXPECT_FALSE(Drilling().rigClock->offBottom);
}

TEST_F(DepthStep, TheSlowFirstLoggedFootCountsOneMinute)
{
    StartDrilling(kStart + 50);
    // 700 seconds are 11.67 minutes; the first logged foot is set to 1 instead, and the next keeps
    // its full time.
    DrillFoot(700);
    EXPECT_FLOAT_EQ(rig_.acquisition.lastFootMinutes, 1.0f);
    DrillFoot(700);
    EXPECT_FLOAT_EQ(rig_.acquisition.lastFootMinutes, 700.0f / 60);
}

TEST_F(DepthStep, TheTenFootMeanTakesTheLastTenFeetWithThoseRebuiltFromTheFile)
{
    StartDrilling(kStart + 50);
    for (int32_t seconds : {60, 120, 180, 240, 300})
        DrillFoot(seconds);

    // The five feet before them come from the well file, which the opening keeps at 0.1 minutes.
    EXPECT_FLOAT_EQ(Drilling().minutesRing[49], 0.1f);
    // The drilled feet of 1 to 5 minutes make 15 and the five older ones 0.5, so the mean is 1.55;
    // 60 / 1.55 = 38.7 is cut to 38.
    EXPECT_FLOAT_EQ(Drilling().tenFootMeanMinutes, (15 + 5 * 0.1f) / 10);
    EXPECT_FLOAT_EQ(Drilling().rateFeetPerHour, 38);
}

TEST_F(DepthStep, ADerivedWellNeverCompletesAFoot)
{
    StartDrilling();
    rig_.store.derivedWell = true;
    DrillFoot();
    EXPECT_EQ(rig_.store.currentDepth, kEnd);
    EXPECT_FALSE(Drilling().completingFoot);
    EXPECT_EQ(ReadRecords<RECORD>("well.dvw").size(), 2001u);
}

TEST_F(DepthStep, AFootTakenWhileAnotherIsCompletedFollowsItWhole)
{
    auto services = std::make_unique<FootDuringBackup>();
    // The plain pointer is taken before ownership moves to the acquisition, as the test reads the
    // call log through it later.
    services_ = services.get();
    rig_.acquisition.services = std::move(services);
    StartDrilling(5098);
    DrillFoot();
    DrillFoot();

    EXPECT_EQ(rig_.store.currentDepth, 5101);
    // The depth is still 5100 after the nested foot was taken, yet ends at 5101: the foot was held
    // back and completed afterwards.
    const std::vector<std::string> expected{"backup Auto 5100", "backup ended 5100"};
    std::vector<std::string> backups;
    for (const std::string& call : services_->calls)
        if (call.starts_with("backup"))
            backups.push_back(call);
    EXPECT_EQ(backups, expected) << "the foot waited for the one under way";
    const auto feet = ReadRecords<extRecord>("well.dvx");
    ASSERT_EQ(feet.size(), static_cast<std::size_t>(5101 - kStart + 1));
    EXPECT_EQ(Value(feet.back().depth), 5101.0f);
    EXPECT_FALSE(Drilling().completingFoot);
}

// A foot whose row the window does not draw at once (minimised, or busy with an editor) is
// still a whole foot: it reaches the depth alarm and the toolbar as any other.
struct UndrawnRow {
    const char* name;
    bool minimised;
    bool busy;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name instead of
// raw bytes.
void PrintTo(const UndrawnRow& c, std::ostream* os)
{
    *os << c.name;
}

class DepthStepUndrawn : public DepthStep, public ::testing::WithParamInterface<UndrawnRow> {};

TEST_P(DepthStepUndrawn, AFootWhoseRowIsNotDrawnStillReachesTheDepthAlarm)
{
    const UndrawnRow& c = GetParam();
    StartDrilling(5098);
    ASSERT_TRUE(Drilling().alarms);
    Drilling().alarms->settings.alarmDepth = 5100;
    // The window answers that it drew no row.
    rig_.peers.drilledFootShown = false;
    rig_.peers.minimized = c.minimised;
    rig_.editState.busyEditing = c.busy;
    DrillFoot();
    DrillFoot();

    EXPECT_EQ(rig_.store.currentDepth, 5100);
    EXPECT_TRUE(Drilling().alarms->Condition(LogAlarm::kDepth));
}

// The case names become part of the test names, so they must be unique and contain no spaces.
INSTANTIATE_TEST_SUITE_P(Window, DepthStepUndrawn,
                         ::testing::Values(UndrawnRow{"Minimised", true, false},
                                           UndrawnRow{"BusyEditing", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
