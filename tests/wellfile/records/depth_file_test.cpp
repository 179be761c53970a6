// Creating a record file, appending patch records and the depth ranges of a file.
#include <cstring>

#include "support/PackedValue.h"
#include "wellfile/StoreFixtures.h"

namespace {

class DepthFileTest : public WellFileTest {};

TEST_F(DepthFileTest, CreateWithEndDepthElevenWritesFiveDefaultRecords)
{
    // Depths start at 2 and step by two up to the end depth, so 11 gives 2, 4, 6, 8 and 10. Five
    // records in 2080 bytes make 416 bytes a record.
    ASSERT_EQ(window.CreateDepthFile(window.dvwPath, 11), 1);

    EXPECT_EQ(folder.ReadBytes("well.dvw").size(), 2080u);
    const std::vector<RECORD> records = WellRecords();
    for (std::size_t i = 0; i < records.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(records[i].depth, static_cast<int32_t>(2 + 2 * i));
        EXPECT_FLOAT_EQ(records[i].drillRateShallowFoot, 0.1f);
        EXPECT_FLOAT_EQ(records[i].drillRateDeepFoot, 0.1f);
        EXPECT_FLOAT_EQ(records[i].drillRateTwoFoot, 0.1f);
        EXPECT_EQ(records[i].rateScaleCode, 1);
        EXPECT_EQ(records[i].gasScaleCode, 1);
        EXPECT_EQ(FixedText(records[i].lithology), "100bl");
        EXPECT_EQ(records[i].totalGas, 0.0f);
    }
    // Record 0's identification text ends with this program's version.
    int major = 0;
    int minor = 0;
    int patch = 0;
    WellStore::ParseVersionText(FixedText(records[0].description), major, minor, patch);
    // The three parts are folded into one number so a single comparison covers them: 25 * 10000 +
    // 1 * 100 + 20 = 250120.
    EXPECT_EQ(major * 10000 + minor * 100 + patch, 250120);
    EXPECT_EQ(FixedText(records[1].description), "");
}

TEST_F(DepthFileTest, CreateReplacesAnOlderFile)
{
    // The old file is far longer than the new one, so bytes left behind by a create that did not
    // truncate would show in the size. End depth 4 gives the records 2 and 4.
    folder.WriteBytes("well.dvw", std::string(100000, 'x'));
    ASSERT_EQ(window.CreateDepthFile(window.dvwPath, 4), 1);
    EXPECT_EQ(folder.ReadBytes("well.dvw").size(), 2 * sizeof(RECORD));
}

TEST_F(DepthFileTest, PatchAppendAddsMarkedRecordsAfterTheLast)
{
    std::vector<RECORD> records = MakeRecords(4990, 5000);
    // The last record gets values unlike the defaults, so that the checks can tell what the patch
    // carries over from what it resets.
    RECORD& last = records.back();
    last.rateScaleCode = 3;
    last.gasScaleCode = 4;
    last.surveyTvd = 4800.5f;
    last.surveyInclination = 12.0f;
    last.cutColour = 0x00112233;
    last.fluorColour = 0x00445566;
    last.hdcaColour = 0x00778899;
    last.fluorQuality = 'g';
    WriteWell(records);
    // Read back from the file, so the byte comparisons below use what it held just before the
    // append.
    const RECORD lastBefore = WellRecords().back();

    ASSERT_EQ(window.AppendPatchRecords(window.dvwPath, 3), 1);

    const std::vector<RECORD> after = WellRecords();
    ASSERT_EQ(after.size(), records.size() + 3);
    const RECORD* added = &after[records.size()];
    const int32_t depths[] = {5002, 5004, 5006};
    // The first and last added records are marked and those between are not. The last one's note
    // also sits at position 2 instead of 0.
    const char* notes[] = {"PATCH", "", "PATCH"};
    const uint16_t positions[] = {0, 0, 2};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(added[i].depth, depths[i]);
        EXPECT_EQ(FixedText(added[i].note), notes[i]);
        EXPECT_EQ(added[i].notePosition, positions[i]);
        EXPECT_EQ(FixedText(added[i].lithology), "100bl");
        EXPECT_EQ(FixedText(added[i].description), "");
        EXPECT_FLOAT_EQ(added[i].drillRateTwoFoot, 0.1f);
        // The scale codes go to all three added records, unlike the surveys and colours, which go
        // to the first alone.
        EXPECT_EQ(added[i].rateScaleCode, 3);
        EXPECT_EQ(added[i].gasScaleCode, 4);
        EXPECT_EQ(added[i].totalGas, 0.0f);
        // The last record held 'g' here, so a patch that copied the whole record would fail at
        // this line.
        EXPECT_EQ(added[i].fluorQuality, 0);
    }
    // The first carries the last record's surveys and colours over; the others start empty.
    EXPECT_FLOAT_EQ(added[0].surveyTvd, 4800.5f);
    EXPECT_FLOAT_EQ(added[0].surveyInclination, 12.0f);
    EXPECT_EQ(added[0].cutColour, 0x00112233u);
    EXPECT_EQ(added[0].fluorColour, 0x00445566u);
    EXPECT_EQ(Value(added[0].hdcaColour), 0x00778899u);
    // The import channels are compared as raw bytes, and they too are carried into the first added
    // record.
    EXPECT_EQ(std::memcmp(added[0].importChannels, lastBefore.importChannels, 28), 0);
    for (int i = 1; i < 3; ++i) {
        EXPECT_EQ(added[i].surveyTvd, 0.0f);
        EXPECT_EQ(added[i].cutColour, 0u);
        EXPECT_EQ(added[i].fluorColour, 0u);
        EXPECT_EQ(Value(added[i].hdcaColour), 0u);
    }
    // The records before are untouched.
    EXPECT_EQ(std::memcmp(&after[records.size() - 1], &lastBefore, sizeof(RECORD)), 0);
}

TEST_F(DepthFileTest, PatchAppendToAMissingFileSaysSo)
{
    EXPECT_EQ(window.AppendPatchRecords(folder.File("none.dvw"), 3), 0);
    ASSERT_EQ(messages.Boxes().size(), 1u);
    EXPECT_EQ(messages.Boxes()[0].text, "Patch File Open Failed");
    EXPECT_EQ(messages.Boxes()[0].caption, "ERROR");
    // A failed append must not leave a new, empty file behind under the wrong name.
    EXPECT_FALSE(folder.Exists("none.dvw"));
}

TEST_F(DepthFileTest, APatchPastTheDeepestDepthAWellHoldsIsRefusedUnwritten)
{
    WriteWell(MakeRecords(4990, 5000));
    const std::string before = folder.ReadBytes("well.dvw");
    // The room left is (100000 - 5000) / 2 = 47500 records. One more would end at 5000 + 2 * 47501
    // = 100002, past the limit.
    const int32_t room = (WellStore::kDeepestRecordDepth - 5000) / 2;
    EXPECT_EQ(window.AppendPatchRecords(window.dvwPath, room + 1), 0);
    // Doubled to feet, this count still fits in 32 bits, but at 416 bytes a record its size does
    // not. The refusal has to come before such a size is used.
    EXPECT_EQ(window.AppendPatchRecords(window.dvwPath, 805306367), 0);
    ASSERT_EQ(messages.Boxes().size(), 2u);
    EXPECT_EQ(messages.Boxes()[0].caption, window.dvwPath);
    EXPECT_EQ(messages.Boxes()[0].text, "A patch of 47501 records would pass 100000 ft");
    EXPECT_EQ(folder.ReadBytes("well.dvw"), before);
}

TEST_F(DepthFileTest, FileDepthRangeTakesTheEndsIntoTheWindow)
{
    std::vector<RECORD> records = MakeRecords(100, 300);
    // The well's identification text is kept in the lithology field of the first record, and the
    // carried drill value is taken from the last record.
    SetFixedText(records[0].lithology, "WELL-ID 0042 A");
    records.back().carriedDrillValue = 42.5f;
    folder.WriteRecords<RECORD>("well.dvw", records);

    int32_t start = 0;
    int32_t end = 0;
    EXPECT_EQ(window.ReadFileDepthRange(start, end, false), 1);

    EXPECT_EQ(start, 100);
    EXPECT_EQ(end, 300);
    EXPECT_EQ(window.startDepth, 100);
    EXPECT_EQ(window.currentDepth, 300);
    EXPECT_EQ(window.wellIdText, "WELL-ID 0042 A");
    EXPECT_FLOAT_EQ(window.lastCarriedDrillValue, 42.5f);
}

TEST_F(DepthFileTest, ShortIdentificationTextIsNotTaken)
{
    WriteWell(MakeRecords(100, 120));
    std::vector<RECORD> records = WellRecords();
    // This is the default lithology that new records get. Taking it as an identification would
    // overwrite the real one with "100bl".
    SetFixedText(records[0].lithology, "100bl");
    folder.WriteRecords<RECORD>("well.dvw", records);
    window.wellIdText = "kept";

    int32_t start = 0;
    int32_t end = 0;
    window.ReadFileDepthRange(start, end, false);
    EXPECT_EQ(window.wellIdText, "kept");
}

TEST_F(DepthFileTest, WellDepthRangeAddsTheExtensionToAPathWithoutOne)
{
    folder.WriteRecords<RECORD>("offset.dvw", MakeRecords(40, 400));
    int32_t start = 0;
    int32_t end = 0;
    // The end depth is the return value and the start comes back through the reference. For a
    // missing file both are 0, so an old start does not survive the call.
    EXPECT_EQ(window.ReadWellDepthRange(folder.File("offset"), start, end), 400);
    EXPECT_EQ(start, 40);
    EXPECT_EQ(window.ReadWellDepthRange(folder.File("none"), start, end), 0);
    EXPECT_EQ(start, 0);
}

TEST_F(DepthFileTest, DepthFileEndsRequirePositiveOrderedDepths)
{
    struct Case {
        int32_t first;
        int32_t last;
        bool answer;
    };
    constexpr int32_t deepest = WellStore::kDeepestRecordDepth;
    // Equal ends are accepted, as in a well of one record. The deepest depth itself passes, and
    // one record step of two feet beyond it is refused.
    const Case cases[] = {{100, 200, true},     {100, 100, true},         {200, 100, false},
                          {0, 100, false},      {100, 0, false},          {100, deepest, true},
                          {100, deepest + 2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first * 1000 + c.last);
        // Two records are enough, since the answer depends on the first and last depths alone.
        std::vector<RECORD> records = MakeRecords(0, 2);
        records[0].depth = c.first;
        records[1].depth = c.last;
        folder.WriteRecords<RECORD>("ends.dvw", records);
        int32_t first = -1;
        int32_t last = -1;
        EXPECT_EQ(window.ReadDepthFileEnds(folder.File("ends.dvw"), first, last), c.answer);
        EXPECT_EQ(first, c.first);
        // A first depth that is not positive ends the check before the last is stored, so last
        // keeps its -1. For 200 and 100 both are stored although the answer is false, so callers
        // must go by the answer and not by the values.
        EXPECT_EQ(last, c.first > 0 ? c.last : -1);
    }
    int32_t first = -1;
    int32_t last = -1;
    EXPECT_FALSE(window.ReadDepthFileEnds(folder.File("none.dvw"), first, last));
}

} // namespace
