// The XRF file: its creation under the XRF switch, windows read and written, the alignment with
// the well's depth and the records the custom tracks load.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "PerFootFixture.h"
#include "app/LogWindow.h"
#include "curves/custom/CUSTOMDATA.h"
#include "support/PackedValue.h"

namespace {

// Checks the XRF file calls on a real file in a temporary well folder, with the gamma value equal
// to the record's index so that a record can be recognised wherever it is read. Creation, reading,
// writing and alignment are compared with the file's records and with the stored depths that clamp
// them. The last test goes one step further and loads the same file through the custom tracks'
// buffer. Tests that change the file or the stored depths lay it out again when they need a full
// one.
class XrfFile : public PerFootFixture {
protected:
    // A file of records 5000 to 5099, each with its gamma, and its stored XRF depths.
    void WriteHundredRecords()
    {
        std::vector<XRFRECORD> records = Feet<XRFRECORD>(kStart, kCurrent - kStart);
        for (std::size_t i = 0; i < records.size(); ++i)
            records[i].gammaRay = static_cast<float>(i);
        WriteFile("test.xrf", records);
        window.xrfStartDepth = kStart;
        // The stored end is the depth of the last record, 5099, so index 99 is the last one in
        // reach. Creation stores 5100 for the same number of records.
        window.xrfEndDepth = kCurrent - 1;
    }

    // Reads the disk anew at each call, so a result taken before a change does not follow it.
    std::vector<XRFRECORD> FileRecords() const
    {
        return temp.ReadRecords<XRFRECORD>("well/test.xrf");
    }
};

TEST_F(XrfFile, IsCreatedMarkedOnlyUnderTheXrfSwitch)
{
    window.features.xrf = false;
    EXPECT_EQ(window.CreateXrfFile(kStart, kCurrent), 0);
    EXPECT_FALSE(temp.Exists("well/test.xrf"));

    window.features.xrf = true;
    ASSERT_EQ(window.CreateXrfFile(kStart, kCurrent), 1);
    const std::vector<XRFRECORD> records = FileRecords();
    ASSERT_EQ(records.size(), 100u);
    EXPECT_EQ(Value(records[99].depth), 5099.0f);
    EXPECT_EQ(Value(records[0].reserveU), 622);
    EXPECT_EQ(window.xrfStartDepth, kStart);
    EXPECT_EQ(window.xrfEndDepth, kCurrent);
}

TEST_F(XrfFile, ReadsWithinTheStoredDepthsAndOnlyUnderTheSwitch)
{
    WriteHundredRecords();
    std::vector<XRFRECORD> buffer(20);
    // Indexes 90 to 99 remain of the 15 asked for, which makes ten.
    EXPECT_EQ(window.ReadXrfRecords(buffer, window.xrfPath, 90, 15), 10);
    EXPECT_EQ(Value(buffer[9].gammaRay), 99.0f);
    EXPECT_EQ(Value(buffer[10].depth), 0.0f);

    window.xrfEndDepth = kStart + 4;
    // 5004 - 5000 = 4 is the last index, so five records are read.
    EXPECT_EQ(window.ReadXrfRecords(buffer, window.xrfPath, 0, 15), 5);
    window.features.xrf = false;
    EXPECT_EQ(window.ReadXrfRecords(buffer, window.xrfPath, 0, 15), 0);
    // The switch is still off here, so the missing file goes without a message.
    EXPECT_EQ(window.ReadXrfRecords(buffer, temp.File("well/none.xrf"), 0, 15), 0);
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(XrfFile, WritesWithinTheStoredDepthsAndReportsAFileItCannotOpen)
{
    WriteHundredRecords();
    std::vector<XRFRECORD> records(10);
    for (XRFRECORD& r : records)
        r.k2oToAl2o3 = 3;
    window.xrfEndDepth = kStart + 99;
    // Indexes 97 to 99 fit below the stored end, three of the five asked for; index 96 is checked
    // to stay untouched.
    EXPECT_EQ(window.WriteXrfRecords(records, window.xrfPath, 97, 5), 3);
    EXPECT_EQ(Value(FileRecords()[99].k2oToAl2o3), 3.0f);
    EXPECT_EQ(Value(FileRecords()[96].k2oToAl2o3), 0.0f);

    // Unlike the FIT file, a missing XRF file is not created by a write but reported.
    EXPECT_EQ(window.WriteXrfRecords(records, temp.File("well/none.xrf"), 0, 5), 0);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "File Open Failed");
    EXPECT_EQ(boxes.Boxes()[0].caption, "ERROR");
    EXPECT_FALSE(temp.Exists("well/none.xrf"));
}

TEST_F(XrfFile, AligningCutsTheFileBackOrAppendsEmptyFeet)
{
    WriteHundredRecords();
    window.AlignXrfFile(5050);
    std::vector<XRFRECORD> records = FileRecords();
    // The foot aligned to is kept: 5050 - 5000 + 1 = 51 records.
    ASSERT_EQ(records.size(), 51u);
    EXPECT_EQ(Value(records[50].depth), 5050.0f);
    EXPECT_EQ(window.xrfEndDepth, 5050);

    // The file was just cut to 51 records, so it is laid out again before the lengthening is
    // tried.
    WriteHundredRecords();
    window.AlignXrfFile(5105);
    records = FileRecords();
    ASSERT_EQ(records.size(), 106u);
    EXPECT_EQ(Value(records[99].gammaRay), 99.0f);
    // Six feet are appended, 5100 to 5105. Comparing whole records shows that the depth is the one
    // thing set in them; they lack even the 622 that a created record carries.
    for (int32_t d = 5100; d <= 5105; ++d) {
        XRFRECORD expected{};
        expected.depth = static_cast<float>(d);
        EXPECT_EQ(std::memcmp(&records[static_cast<std::size_t>(d - kStart)], &expected,
                              sizeof expected),
                  0)
            << d;
    }
    EXPECT_EQ(window.xrfEndDepth, 5105);
}

TEST_F(XrfFile, AligningNeedsBothSwitchesAndARecord)
{
    WriteHundredRecords();
    window.features.extendedRecordFile = false;
    window.AlignXrfFile(5050);
    EXPECT_EQ(FileRecords().size(), 100u);

    window.features.extendedRecordFile = true;
    // An empty file has no first record to align from, so no feet are appended to it.
    WriteFile<XRFRECORD>("test.xrf", {});
    window.AlignXrfFile(5050);
    EXPECT_TRUE(FileRecords().empty());
}

TEST_F(XrfFile, TheCustomTracksLoadTheWellsSpanWithADepthZeroRecordAfterIt)
{
    WriteHundredRecords();
    CUSTOMDATA custom(window, window.PageGeometry(), 0);
    EXPECT_EQ(custom.LoadXrf(), 100);
    EXPECT_EQ(custom.xrfCount, 100);
    EXPECT_EQ(custom.xrfLastDepth, 5099);
    EXPECT_EQ(window.xrfEndDepth, 5099);
    // 100 records and ten spare ones. The first spare, with depth zero, ends the data for whoever
    // walks the buffer.
    ASSERT_EQ(custom.xrfBuffer.size(), 110u);
    EXPECT_EQ(Value(custom.xrfBuffer[99].gammaRay), 99.0f);
    EXPECT_EQ(Value(custom.xrfBuffer[100].depth), 0.0f);

    // A well shallower than 50 ft below its start has nothing to draw.
    window.currentDepth = kStart + 49;
    // The second load must also clear what the first one left, so the buffer and the last depth
    // are checked along with the count.
    EXPECT_EQ(custom.LoadXrf(), 0);
    EXPECT_TRUE(custom.xrfBuffer.empty());
    EXPECT_EQ(custom.xrfLastDepth, 0);
}

} // namespace
