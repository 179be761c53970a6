// Received partial record files appended to a real well file, checked by its bytes.
#include <string>

#include "PackageFixture.h"

namespace {

// Checks how ApplyPartialUpdates puts files of depth records into an existing well, and what
// becomes of the files it refuses. The fixture builds well W with a record for each 2 ft from 1000
// to 3000 and keeps its bytes in `before`. A test then writes parts into the data folder, runs
// Apply, and compares the well file with those bytes and with the bytes of the part. The well has
// to exist before Apply runs, since a part without one ends in quarantine.
class PartialUpdatesTest : public PackageFixture {
protected:
    PartialUpdatesTest()
    {
        MakeWell(1000, 3000);
        before = temp.ReadBytes("data/W.dvw");
    }

    // A part of the records from one depth to another, each carrying the gas value.
    std::string WritePart(const std::string& name, int32_t from, int32_t to, float gas)
    {
        WellBuilder part(from, to);
        for (int32_t depth = from; depth <= to; depth += 2)
            part.Gas(depth, gas);
        // The records are taken as raw memory, which is the layout of the well file, so the
        // returned string can be compared byte for byte with what RecordBytes reads back.
        const std::string bytes(reinterpret_cast<const char*>(part.Records().data()),
                                part.Records().size() * sizeof(RECORD));
        temp.WriteBytes("data/" + name, bytes);
        return bytes;
    }

    // The pattern takes three-character extensions that start with 5, such as W.501. The result is
    // 1 even when the parts are refused and 0 when no file matches, so it does not tell whether
    // the well changed.
    int Apply() { return transfer.ApplyPartialUpdates(store.dataFolder + "*.5??"); }

    std::vector<RECORD> Well() const { return temp.ReadRecords<RECORD>("data/W.dvw"); }

    std::string TransferLog() const { return temp.ReadBytes("data/download.txt"); }

    std::string before;
};

TEST_F(PartialUpdatesTest, APartReplacesTheRecordsFromItsFirstDepthAndExtendsTheWell)
{
    const std::string part = WritePart("W.501", 2900, 3100, 5);
    EXPECT_EQ(Apply(), 1);
    EXPECT_EQ(Well().back().depth, 3100);
    EXPECT_EQ(RecordBytes(2900, 3100), part);
    // Depths 1000 to 2898 are (2898 - 1000) / 2 + 1 = 950 records, which must be untouched because
    // the part begins at 2900.
    EXPECT_EQ(RecordBytes(1000, 2898), before.substr(0, 950 * sizeof(RECORD)));
    EXPECT_EQ(store.currentDepth, 3100);
    EXPECT_FALSE(temp.Exists("data/W.501"));
    EXPECT_NE(TransferLog().find("Update success    W.501"), std::string::npos) << TransferLog();
    EXPECT_NE(peers.lastUpdateText.find("Last Updated"), std::string::npos);
}

TEST_F(PartialUpdatesTest, AGapBeforeThePartIsPatched)
{
    // The well ends at 3000, so the four records from 3002 to 3008 are in neither file and have to
    // be made up.
    const std::string part = WritePart("W.501", 3010, 3020, 5);
    EXPECT_EQ(Apply(), 1);
    const std::vector<RECORD> well = Well();
    ASSERT_EQ(well.back().depth, 3020);
    // A missing or doubled step would shift the records behind it, so comparing depth with index
    // finds both; 3020, for instance, must stand at index 1010.
    for (std::size_t i = 0; i < well.size(); ++i)
        ASSERT_EQ(well[i].depth, 1000 + 2 * static_cast<int32_t>(i));
    EXPECT_EQ(RecordBytes(3010, 3020), part);
    EXPECT_STREQ(well[(3002 - 1000) / 2].note, "PATCH");
}

TEST_F(PartialUpdatesTest, AStalePartReplacesItsRecordsAndKeepsTheDeeperOnes)
{
    const std::string part = WritePart("W.501", 2800, 2900, 5);
    EXPECT_EQ(Apply(), 1);
    EXPECT_EQ(RecordBytes(2800, 2900), part);
    // The first 951 records reach up to 2900, so the remainder of the old bytes is 2902 to 3000,
    // 50 records that the shorter part must not cut off.
    EXPECT_EQ(RecordBytes(2902, 3000), before.substr(951 * sizeof(RECORD)));
    EXPECT_EQ(Well().back().depth, 3000);
}

TEST_F(PartialUpdatesTest, PartsAreAppliedInNameOrder)
{
    // W.502 is written first on purpose, so creation order differs from name order. Applied by
    // name, W.501 sets 2900 to 3100 to 5 and W.502 then sets 3000 to 3050 to 7; the other way
    // round, 3050 would hold 5.
    WritePart("W.502", 3000, 3050, 7);
    WritePart("W.501", 2900, 3100, 5);
    EXPECT_EQ(Apply(), 1);
    const std::vector<RECORD> well = Well();
    EXPECT_EQ(well[(3050 - 1000) / 2].totalGas, 7);
    EXPECT_EQ(well[(3052 - 1000) / 2].totalGas, 5);
    EXPECT_EQ(well.back().depth, 3100);
}

TEST_F(PartialUpdatesTest, RefusedPartsLeaveTheWellAndGoToQuarantine)
{
    struct Case {
        const char* name;
        std::string bytes;
        const char* logged;
        const char* box;
    };
    WellBuilder shallow(900, 1100);
    WellBuilder broken(2900, 2910);
    // The record at 2906 now claims 2950, so 2904 is the last depth in step and the one the
    // message names.
    broken.At(2906).depth = 2950;
    // Depths no well reaches: the gap before them once sized the patch that fills it.
    WellBuilder absurd(1610612736, 1610612736);
    WellBuilder pastDeepest(99998, 100002);
    // Steps of 2 ft from 0 to the deepest depth make kDeepestRecordDepth / 2 + 1 records. One more
    // gives a file of whole records that is still too large for a well.
    const std::size_t largerThanAnyWell = (WellStore::kDeepestRecordDepth / 2 + 2) * sizeof(RECORD);
    const auto bytesOf = [](const WellBuilder& b) {
        return std::string(reinterpret_cast<const char*>(b.Records().data()),
                           b.Records().size() * sizeof(RECORD));
    };
    const Case cases[] = {
        {"W.501", bytesOf(shallow), "W.501 has invalid start depth 900",
         "W.501 has invalid start depth 900"},
        {"W.502", std::string(1000, 'x'), "UpdateFailed SIZE ERROR on 4", nullptr},
        {"W.503", bytesOf(broken), "W.503 breaks its 2-ft steps at 2904",
         "W.503 breaks its 2-ft steps at 2904"},
        {"W.504", bytesOf(absurd), "W.504 has invalid start depth 1610612736",
         "W.504 has invalid start depth 1610612736"},
        {"W.505", bytesOf(pastDeepest), "W.505 has invalid end depth 100002",
         "W.505 has invalid end depth 100002"},
        {"W.506", std::string(largerThanAnyWell, '\0'), "UpdateFailed SIZE ERROR on 4", nullptr},
    };
    for (const Case& c : cases) {
        boxes.Clear();
        temp.WriteBytes(std::string("data/") + c.name, c.bytes);
        EXPECT_EQ(Apply(), 1);
        EXPECT_EQ(temp.ReadBytes("data/W.dvw"), before) << c.name;
        EXPECT_NE(TransferLog().find(c.logged), std::string::npos) << TransferLog();
        EXPECT_EQ(temp.ReadBytes(std::string("data/quarantine/") + c.name), c.bytes);
        EXPECT_FALSE(temp.Exists(std::string("data/") + c.name));
        // The cases refused for their size have a null `box`: for them only the log text is
        // checked.
        if (c.box) {
            ASSERT_FALSE(boxes.Boxes().empty()) << c.name;
            EXPECT_EQ(boxes.Boxes()[0].text, c.box);
        }
    }
}

TEST_F(PartialUpdatesTest, APartWithoutItsWellIsKeptAndTold)
{
    // The file is exactly one record long, so its size is no reason to refuse it and the absent
    // X.dvw is what counts.
    temp.WriteBytes("data/X.501", std::string(sizeof(RECORD), '\0'));
    EXPECT_EQ(Apply(), 1);
    EXPECT_TRUE(temp.Exists("data/quarantine/X.501"));
    EXPECT_NE(TransferLog().find("Base File not found"), std::string::npos);
    ASSERT_FALSE(boxes.Boxes().empty());
    EXPECT_EQ(boxes.Boxes()[0].caption, "X");
    // The part has left the data folder for quarantine, so a second pass finds nothing to do.
    EXPECT_EQ(transfer.ApplyPartialUpdates(store.dataFolder + "*.5??"), 0);
}

} // namespace
