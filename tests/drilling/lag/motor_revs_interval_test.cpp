/*
 * Checks StoreMotorRevsPerGallon on a small well: the test loads the extended records into the
 * window's copy, stores one value over a depth interval, then compares the .dvx file, the saved
 * .lag table and the live drilling state.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "LagRigFixture.h"
#include "drilling/lag/MotorRevsInterval.h"
#include "platform/sys/FileOps.h"

namespace {

class MotorRevsInterval : public LagRigFixture {
protected:
    // The motor rev/gal channel of foot index i as the .dvx file holds it.
    static float StoredRevs(const std::string& file, std::size_t i)
    {
        float value = 0;
        const std::size_t at = i * sizeof(extRecord) + ext_channel::kMotorRevsPerGallon;
        // A foot past the end of the file reads as 0, the same as an unset channel, so the test
        // checks the file size before it relies on a zero.
        if (at + sizeof value <= file.size())
            std::memcpy(&value, file.data() + at, sizeof value);
        return value;
    }
};

TEST_F(MotorRevsInterval, TheIntervalStartsNoHigherThanFoot25AndEndsPastTo)
{
    StartDrillingWell(1000, 1100, 30);
    // The window holds the well's extended records from its first paint on.
    std::vector<extRecord>& feet = rig_.peers.extRecords;
    feet.resize(101);
    ASSERT_EQ(rig_.store.ReadExtRecords(feet, rig_.store.dvxPath, 0, 101), 101);
    LAGTABLE lag;
    SetLagValue(lag, lag_field::kWashout, 0.05f);

    // Depth 1010 is index 10 and is raised to 25; 1040 is index 40 and the interval runs one
    // further, to 41, so 41 - 25 + 1 = 17 feet are set.
    EXPECT_EQ(StoreMotorRevsPerGallon(rig_.acquisition, lag, 0.25f, 1010, 1040), 17);

    const std::string dvx = sys::ReadWholeFile(DataFile("well.dvx")).value_or("");
    ASSERT_EQ(dvx.size(), 101 * sizeof(extRecord));
    EXPECT_EQ(StoredRevs(dvx, 24), 0) << "the first 25 feet stay";
    EXPECT_EQ(StoredRevs(dvx, 25), 0.25f);
    EXPECT_EQ(StoredRevs(dvx, 41), 0.25f) << "the foot past To is the last set";
    EXPECT_EQ(StoredRevs(dvx, 42), 0);

    const std::string saved = sys::ReadWholeFile(DataFile("well.lag")).value_or("");
    // The comparison below reads as many bytes as were saved, so the size must match LAGTABLE
    // first.
    ASSERT_EQ(saved.size(), sizeof(LAGTABLE));
    ASSERT_FALSE(rig_.store.savedLagTables.empty());
    const LAGTABLE& told = rig_.store.savedLagTables.back();
    EXPECT_EQ(std::memcmp(saved.data(), &told, saved.size()), 0)
        << "the drilling state is told the saved copy";
    EXPECT_EQ(LagValue(told, lag_field::kMotorRevsPerGallon), 0.25f);
    EXPECT_EQ(LagValue(told, lag_field::kWashout), 0.05f);
    EXPECT_EQ(LagValue(Drilling().lagData, lag_field::kMotorRevsPerGallon), 0.25f);
    EXPECT_EQ(ExtChannel(Drilling().extPair[1], ext_channel::kMotorRevsPerGallon), 0.25f);
}

} // namespace
