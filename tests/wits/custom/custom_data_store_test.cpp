// The custom link's mass-spectrometer store: the values of the texts go into the per-foot
// record of the lag depth in the well's real file.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "CustomWitsFixture.h"
#include "drilling/Driller.h"
#include "drilling/clock/RigClockLinks.h"
#include "wellfile/records/FITRECORD.h"
#include "wellfile/records/RecordFile.h"
#include "wits/custom/CUSTWITS.h"

namespace {

// Record i is stamped 1000 + i, so the file written below covers depths 1000 to 1199.
constexpr int32_t kFitStart = 1000;
constexpr int kFitRecords = 200;

// The link under test is a member built on the fixture's acquisition. It isn't installed as
// acq.customWits, so code that looks for the running link there doesn't find it.
class CustomDataStore : public CustomWitsFixture {
protected:
    CustomDataStore() : link(acq)
    {
        store.startDepth = kFitStart;
        store.maxGasDepth = 0;
        store.fitPath = temp.File("well/test.fit");
        std::vector<FITRECORD> records(kFitRecords);
        for (int i = 0; i < kFitRecords; ++i)
            records[static_cast<std::size_t>(i)].depth = static_cast<float>(kFitStart + i);
        // The records go out as raw struct bytes with no header, which is what lets StoredAt find
        // a field by multiplying a record number by the record size.
        temp.WriteBytes("well/test.fit",
                        std::string(reinterpret_cast<const char*>(records.data()),
                                    records.size() * sizeof(FITRECORD)));
        if (!acq.driller)
            acq.driller = std::make_unique<Driller>();
        link.massSpectrometer = true;
    }

    // Wraps complete item lines in one block. Each line passed in must bring its own line end, or
    // the end mark would join the last value.
    void Receive(const std::string& lines)
    {
        std::string text = "&&\r\n" + lines + "!!\r\n";
        link.ParseWitsText(text);
    }

    // The record used for a depth is one further on than depth minus start: 1100 gives 1100 - 1000
    // + 1 = 101, the record stamped 1101. The field is copied out with memcpy because its offset
    // in the byte string need not be aligned for a float.
    float StoredAt(int32_t depth, int32_t offset) const
    {
        const std::string bytes = temp.ReadBytes("well/test.fit");
        const std::size_t at = static_cast<std::size_t>(depth - kFitStart + 1) * sizeof(FITRECORD) +
                               static_cast<std::size_t>(offset);
        float value = 0;
        std::memcpy(&value, bytes.data() + at, sizeof value);
        return value;
    }

    CUSTWITS link;
};

TEST_F(CustomDataStore, EachItemReachesItsFieldOfTheLagDepthRecord)
{
    acq.driller->lagDepth = 1100;
    // Two of the six values are out of range and must arrive as 0: 1000000 for 1212 (offset 362)
    // and -2 for 5043 (offset 478). The same 1000000 is accepted for 5029 (offset 68).
    Receive("01401234.5\r\n12121000000\r\n121377.25\r\n50291000000\r\n50109.5\r\n5043-2\r\n");
    EXPECT_EQ(link.StoreCustomData(), 1);
    struct Field {
        int32_t offset;
        float value;
    };
    for (const Field f : {Field{358, 1234.5f}, Field{362, 0}, Field{366, 77.25f}, Field{68, 1e6f},
                          Field{330, 9.5f}, Field{478, 0}})
        EXPECT_EQ(StoredAt(1100, f.offset), f.value) << f.offset;
    // The depth of the record and its neighbours stay.
    EXPECT_EQ(StoredAt(1100, 0), 1101.0f);
    EXPECT_EQ(StoredAt(1099, 358), 0);
    EXPECT_EQ(StoredAt(1101, 358), 0);
    // A successful store empties the link's values, so one reading can't be written again at the
    // next foot.
    EXPECT_EQ(link.massSpecValues[0], 0);
}

TEST_F(CustomDataStore, ALagDepthAboveTheStoredGasOrNearTheTopStoresNothing)
{
    for (const int32_t lag : {1040, 1100}) {
        // Each depth is refused for its own reason: 1040 is only 40 feet below the start at 1000,
        // while 1100 lies above the gas already stored down to 1120.
        store.maxGasDepth = lag == 1100 ? 1120 : 0;
        acq.driller->lagDepth = lag;
        // Set to a nonzero value to show that the current foot's gas is cleared even when the
        // store is refused.
        acq.currentFootGas[0] = 5;
        Receive("01401234.5\r\n");
        EXPECT_EQ(link.StoreCustomData(), 0) << lag;
        EXPECT_EQ(StoredAt(lag, 358), 0) << lag;
        EXPECT_EQ(acq.currentFootGas[0], 0) << lag;
    }
}

TEST_F(CustomDataStore, TheRigClockHandsTheLagDepthToTheRunningLink)
{
    acq.driller->lagDepth = 1100;
    link.massSpecValues[1] = 42;
    // The value sits in the fixture's own link, but acq.customWits is still empty, so the call
    // returns 0 and writes nothing.
    EXPECT_EQ(rig_links::StoreCustomData(acq), 0);
    acq.customWits = std::make_unique<CUSTWITS>(acq);
    acq.customWits->massSpecValues[1] = 42;
    EXPECT_EQ(rig_links::StoreCustomData(acq), 1);
    EXPECT_EQ(StoredAt(1100, 362), 42);
}

} // namespace
