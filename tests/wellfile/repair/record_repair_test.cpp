// Validation of a record file before it opens and the repair of its records.
#include <cmath>
#include <filesystem>
#include <limits>

#include "support/PackedValue.h"
#include "wellfile/StoreFixtures.h"
#include "wellfile/records/LithologyText.h"
#include "wellfile/repair/RecordRepair.h"

namespace {

TEST_F(RepairTest, RecordSizeOfRecordZeroDecidesWhetherTheFileOpens)
{
    struct Case {
        float recordSize;
        bool accepted;
    };
    for (const Case c : {Case{162.0f, false}, Case{0.0f, true}, Case{416.0f, true}}) {
        SCOPED_TRACE(c.recordSize);
        // The message host serves all three cases, so boxes left from the refused one would fail
        // the checks of the next.
        messages.Clear();
        std::vector<RECORD> records = CleanRecords(100, 200);
        // In record 0 this field carries the size of a record, not a drill rate. 416 is the size
        // in use and 0 passes as well; 162 is refused.
        records[0].drillRateTwoFoot = c.recordSize;
        WriteWell(records);
        EXPECT_EQ(window.ValidateWellFile(window.dvwPath), c.accepted);
        if (c.accepted) {
            EXPECT_TRUE(messages.Boxes().empty());
            // Validation that succeeds also sets the depth range of the window from the file, here
            // 100 to 200.
            EXPECT_EQ(window.startDepth, 100);
            EXPECT_EQ(window.currentDepth, 200);
            continue;
        }
        ASSERT_EQ(messages.Boxes().size(), 1u);
        EXPECT_EQ(messages.Boxes()[0].caption, "0 record Size");
        EXPECT_EQ(messages.Boxes()[0].text, window.dvwPath);
    }
}

TEST_F(RepairTest, ANegativeStartDepthIsRefusedAsOutOfRange)
{
    // The range runs from below zero to 10, so it is the start alone that gets the file refused.
    // The box names both ends, and the refusal is written to download.txt too.
    WriteWell(CleanRecords(-20, 10));
    EXPECT_FALSE(window.ValidateWellFile(window.dvwPath));
    ASSERT_EQ(messages.Boxes().size(), 1u);
    EXPECT_EQ(messages.Boxes()[0].caption, "Depth Out Of Range");
    EXPECT_EQ(messages.Boxes()[0].text,
              " " + window.dvwPath + " is not a Drevano data file or is corrupted\n -20  10");
    EXPECT_NE(folder.ReadBytes("download.txt").find("Open Failed RANGE ERROR on"),
              std::string::npos);
}

TEST_F(RepairTest, DepthsAreRenumberedFromTheFirst)
{
    // Four records, at 1000, 1002, 1004 and 1006. The last two are moved to 1010 and 1012, which
    // leaves a gap after 1002.
    std::vector<RECORD> records = CleanRecords(1000, 1006);
    records[2].depth = 1010;
    records[3].depth = 1012;
    WriteWell(records);
    ASSERT_EQ(window.LoadAndRepairDepthFile(), 1);
    const std::vector<RECORD> after = WellRecords();
    ASSERT_EQ(after.size(), 4u);
    for (std::size_t i = 0; i < after.size(); ++i)
        EXPECT_EQ(after[i].depth, 1000 + 2 * static_cast<int32_t>(i));
    // The current depth follows the renumbered records, not the 1012 that the file held last.
    EXPECT_EQ(window.currentDepth, 1006);
}

TEST_F(RepairTest, FieldsOutOfRangeGetTheirDefaults)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    std::vector<RECORD> records = CleanRecords(100, 120);
    // Too small and too large a rate both end at the same default: 0.005 and 250 become 0.1. The
    // 0.01 in the two-foot rate is within range and must come back unchanged.
    records[1].drillRateShallowFoot = 0.005f;
    records[1].drillRateDeepFoot = 250.0f;
    records[1].drillRateTwoFoot = 0.01f;
    records[2].mudWeightOut = 25.0f;
    // NaN compares false with every number, so a check that only asks whether a value is below or
    // above its limits would let it through.
    records[2].totalGas = nan;
    records[2].nc5 = nan;
    records[3].totalGasTestFactor = 20.0f;
    records[3].gasTestFactors[0] = 0.5f;
    records[4].porosityCode = 117;
    records[4].cutCode = 50;
    records[4].notePosition = 31;
    // The two scale codes fall back to 1, not to 0 as the other codes do, because 0 is itself out
    // of range for them, as the gas scale shows.
    records[4].rateScaleCode = 9;
    records[4].gasScaleCode = 0;
    records[4].rigEvent = 6;
    WriteWell(records);
    ASSERT_EQ(window.LoadAndRepairDepthFile(), 1);

    const std::vector<RECORD> after = WellRecords();
    EXPECT_FLOAT_EQ(after[1].drillRateShallowFoot, 0.1f);
    EXPECT_FLOAT_EQ(after[1].drillRateDeepFoot, 0.1f);
    EXPECT_FLOAT_EQ(after[1].drillRateTwoFoot, 0.01f);
    EXPECT_EQ(after[2].mudWeightOut, 0.0f);
    EXPECT_EQ(after[2].totalGas, 0.0f);
    EXPECT_EQ(Value(after[2].nc5), 0.0f);
    EXPECT_EQ(after[3].totalGasTestFactor, 50.0f);
    EXPECT_EQ(after[3].gasTestFactors[0], 100.0f);
    EXPECT_EQ(after[4].porosityCode, 0);
    EXPECT_EQ(after[4].cutCode, 0);
    EXPECT_EQ(after[4].notePosition, 0);
    EXPECT_EQ(after[4].rateScaleCode, 1);
    EXPECT_EQ(after[4].gasScaleCode, 1);
    EXPECT_EQ(after[4].rigEvent, 0);
}

TEST_F(RepairTest, TextsAreCutAndLithologyUpperCased)
{
    std::vector<RECORD> records = CleanRecords(100, 110);
    // A 50-character note runs over its field into the bytes after it.
    const std::string note(50, 'n');
    // The copy takes as many bytes as the field has, so no terminating zero is left inside it and
    // the repair has to end the text itself, at 44 characters.
    std::memcpy(records[1].note, note.data(), sizeof records[1].note);
    SetFixedText(records[2].lithology, "60sh40ss");
    // Without percentages the text cannot be read as lithology, so it is replaced by 100BL and the
    // accessory beside it is reset to index -1 and offset 0. The lower-case text above has its
    // percentages and only changes case.
    SetFixedText(records[3].lithology, "shale");
    records[3].accessoryIndex = 4;
    records[3].accessoryOffset = 12;
    WriteWell(records);
    ASSERT_EQ(window.LoadAndRepairDepthFile(), 1);

    const std::vector<RECORD> after = WellRecords();
    EXPECT_EQ(FixedText(after[1].note), std::string(44, 'n'));
    EXPECT_EQ(FixedText(after[2].lithology), "60SH40SS");
    EXPECT_EQ(FixedText(after[3].lithology), "100BL");
    EXPECT_EQ(Value(after[3].accessoryIndex), -1);
    EXPECT_EQ(Value(after[3].accessoryOffset), 0);
}

TEST_F(RepairTest, TrailingPartialBytesAreDropped)
{
    const std::vector<RECORD> records = CleanRecords(100, 118);
    ASSERT_EQ(records.size(), 10u);
    // Ten records make 4160 bytes. With 100 more the file has 4260, which is ten whole records and
    // a rest shorter than one; only that rest may go.
    std::string bytes(reinterpret_cast<const char*>(records.data()), records.size() * 416);
    folder.WriteBytes("well.dvw", bytes + std::string(100, 'x'));
    ASSERT_EQ(window.LoadAndRepairDepthFile(), 1);
    EXPECT_EQ(folder.ReadBytes("well.dvw"), bytes);
}

TEST_F(RepairTest, OldAccessoryOffsetsMoveOnceOnly)
{
    std::vector<RECORD> records = CleanRecords(100, 200, "Drevano Ver 24.9.24");
    // Records 26 to 50 carry an accessory and the earlier ones have index -1, so the test can tell
    // offsets that must move from 10 to 90 from those that must stay.
    for (std::size_t i = 1; i < records.size(); ++i) {
        SetFixedText(records[i].lithology, "100SH");
        records[i].accessoryIndex = i > 25 ? 3 : -1;
        records[i].accessoryOffset = 10;
    }
    WriteWell(records);
    ASSERT_EQ(window.LoadAndRepairDepthFile(), 1);
    // The second load reads what the first one wrote. The offsets must still be 90 after it, so
    // the repaired file has to show that the move was made; record 0 then holds -2 as its
    // accessory index.
    ASSERT_EQ(window.LoadAndRepairDepthFile(), 1);

    const std::vector<RECORD> after = WellRecords();
    EXPECT_EQ(Value(after[0].accessoryIndex), -2);
    EXPECT_EQ(Value(after[25].accessoryOffset), 10);
    EXPECT_EQ(Value(after[26].accessoryOffset), 90);
    EXPECT_EQ(Value(after[50].accessoryOffset), 90);
}

// A record out of its place is damage: the file as it was is kept beside the well, the repair
// takes its place, and the journal says which record held what; a sound well keeps no copy.
TEST_F(RepairTest, RecordsOutOfTheirPlacesAreToldAndTheFileKeptBeforeTheRepair)
{
    struct Case {
        const char* what;
        std::size_t record;      // of 1000 to 1040 ft
        int32_t depth;
        const char* fault;       // "" when nothing is out of place
    };
    const Case cases[] = {
        {"a wrong last depth", 20, 99999, "record 20 holds the depth 99999 where 1040 belongs"},
        {"a negative depth", 7, -14, "record 7 holds the depth -14 where 1014 belongs, and 13 "
                                     "records more hold another depth than their place"},
        {"a depth of zero at the end", 20, 0, "record 20 holds the depth 0 where 1040 belongs"},
        {"every depth in place", 20, 1040, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The copy kept for the case before would still be there, and the last case expects none.
        std::filesystem::remove(folder.File("well-dvw.damaged"));
        std::vector<RECORD> records = CleanRecords(1000, 1040);
        records[c.record].depth = c.depth;
        // Here the whole tail is shifted: record 7 holds -14, record 8 holds -12, and so on to 12
        // in record 20. Those 13 later records agree with each other but not with their places, so
        // the journal names the first and counts the rest.
        if (c.record == 7)
            for (std::size_t i = 8; i < records.size(); ++i)
                records[i].depth = c.depth + 2 * static_cast<int32_t>(i - 7);
        WriteWell(records);
        const std::string before = folder.ReadBytes("well.dvw");

        ASSERT_EQ(window.LoadAndRepairDepthFile(), 1);
        // Places count from record 0, so even a tail that is consistent in itself is brought back
        // to 1000 plus two feet a record.
        for (std::size_t i = 0; i < records.size(); ++i)
            EXPECT_EQ(WellRecords().at(i).depth, 1000 + 2 * static_cast<int32_t>(i));
        if (*c.fault == '\0') {
            EXPECT_FALSE(folder.Exists("well-dvw.damaged"));
            EXPECT_EQ(folder.ReadBytes("well.dvw"), before);
            continue;
        }
        EXPECT_EQ(folder.ReadBytes("well-dvw.damaged"), before);
        EXPECT_NE(folder.ReadBytes("dvdata.txt").find(std::string(c.fault) + ", kept as " +
                                                      folder.File("well-dvw.damaged")),
                  std::string::npos)
            << folder.ReadBytes("dvdata.txt");
    }
}

TEST_F(RepairTest, ACleanWellIsNotRewritten)
{
    WriteWell(CleanRecords(100, 300));
    const std::string before = folder.ReadBytes("well.dvw");
    // Equal bytes alone would not show whether the file was written again with the same content;
    // an unchanged inode shows that no new file took its place.
    const ino_t inode = Inode("well.dvw");
    ASSERT_EQ(window.LoadAndRepairDepthFile(), 1);
    EXPECT_EQ(Inode("well.dvw"), inode);
    EXPECT_EQ(folder.ReadBytes("well.dvw"), before);
}

TEST_F(RepairTest, ARepairReplacesTheWellWholeRatherThanInPlace)
{
    std::vector<RECORD> records = CleanRecords(100, 300);
    // A drill rate of zero is out of range, which gives the repair something to write.
    records[5].drillRateShallowFoot = 0;
    WriteWell(records);
    const ino_t inode = Inode("well.dvw");
    ASSERT_EQ(window.LoadAndRepairDepthFile(), 1);
    // A new inode means the repaired well was written as another file and then took the name, so a
    // write that breaks off cannot leave the well half old and half new.
    EXPECT_NE(Inode("well.dvw"), inode);
    EXPECT_EQ(folder.ReadBytes("well.dvw").size(), records.size() * sizeof(RECORD));
}

TEST_F(RepairTest, DerivedValuesOfTheWell)
{
    std::vector<RECORD> records = CleanRecords(1000, 1400);
    records[40].totalGas = 12;          // 1080
    records[60].surveyTvd = 1100;       // 1120
    SetFixedText(records[70].lithology, "100SH");   // 1140
    SetFixedText(records[80].description, "sh gy"); // 1160
    records[90].cutColour = 0x00112233;
    records[91].mudWeightOut = 9.5f;
    records[92].gammaFirst = 80;
    WriteWell(records);
    ASSERT_EQ(window.LoadAndRepairDepthFile(), 1);

    EXPECT_EQ(window.maxGasDepth, 1080);
    EXPECT_EQ(window.depthFacts.maxSurveyDepth, 1120);
    EXPECT_EQ(window.depthFacts.lastLithologyDepth, 1140);
    // The described depth is the end of the record's two feet, 1160 + 2, while the survey and
    // lithology depths above are those of the records themselves.
    EXPECT_EQ(window.depthFacts.lastDescribedDepth, 1162);
    EXPECT_EQ(window.depthFacts.cutColour, 0x00112233u);
    // No record sets this colour, and the facts say so with a value of its own.
    EXPECT_EQ(window.depthFacts.fluorColour, DepthFileFacts::kNoColour);
    EXPECT_FLOAT_EQ(window.depthFacts.lastMudWeightOut, 9.5f);
    EXPECT_TRUE(window.depthFacts.realTimeGamma);
    EXPECT_FALSE(window.depthFacts.igneousLithology);
}

TEST_F(RepairTest, ScanFindsTheDeepestGasAndTheLastDescription)
{
    std::vector<RECORD> records = CleanRecords(1000, 1400);
    // Of the three gas readings only the one at 1200 counts. This one is the largest but too
    // shallow, and the one at 1240 is deeper but too weak; 1200 counts through its c1.
    records[10].totalGas = 50;          // 1020: within the first 50 ft
    records[100].c1 = 3;                // 1200
    records[120].totalGas = 1.5f;       // 1240: too little
    SetFixedText(records[150].description, "ss wh"); // 1300
    WriteWell(records);
    // Both results are cleared first, so what is checked below can only come from the scan.
    window.maxGasDepth = 0;
    window.depthFacts.lastDescribedDepth = 0;
    window.ScanGasAndDescribedDepths();
    EXPECT_EQ(window.maxGasDepth, 1200);
    EXPECT_EQ(window.depthFacts.lastDescribedDepth, 1302);
}

TEST_F(RepairTest, LithologyKindsPresentAreMarkedBeyondTheFirstFiftyFeetOnly)
{
    namespace kind = lithology_kind;
    std::vector<RECORD> records = CleanRecords(1000, 1200);
    // Record 25 lies at 1050, exactly 50 ft below the start, and still counts as shallow. Record
    // 40, at 1080, lies beyond and marks both kinds in its text.
    SetFixedText(records[25].lithology, "100ls");
    SetFixedText(records[40].lithology, "60SH,40SS");
    const DepthFileFacts marked = RepairDepthRecords(records, {}).facts;
    EXPECT_TRUE(marked.lithologyKindsPresent.test(kind::kShale));
    EXPECT_TRUE(marked.lithologyKindsPresent.test(kind::kSandstone));
    EXPECT_FALSE(marked.lithologyKindsPresent.test(kind::kLimestone)) << "index 25 is shallow";

    // A run of one lithology that begins in the first 50 ft marks its kinds once it passes them,
    // and an igneous code anywhere in a run counts.
    std::vector<RECORD> runs = CleanRecords(1000, 1200);
    // This run goes from 1040 to 1058 and crosses the limit at 1050, so its records from 26 on
    // must mark limestone although the text does not change there.
    for (std::size_t i = 20; i < 30; ++i)
        SetFixedText(runs[i].lithology, "100LS");
    // The igneous code stands second in the text, behind the shale, so looking at the first code
    // alone would miss it.
    for (std::size_t i = 60; i < 64; ++i)
        SetFixedText(runs[i].lithology, "90SH,10RH");
    const DepthFileFacts fromRuns = RepairDepthRecords(runs, {}).facts;
    EXPECT_TRUE(fromRuns.lithologyKindsPresent.test(kind::kLimestone));
    EXPECT_TRUE(fromRuns.lithologyKindsPresent.test(kind::kShale));
    EXPECT_TRUE(fromRuns.igneousLithology);

    // Every repair starts its marks afresh.
    std::vector<RECORD> unlogged = CleanRecords(1000, 1200);
    const DepthFileFacts cleared = RepairDepthRecords(unlogged, {}).facts;
    EXPECT_TRUE(cleared.lithologyKindsPresent.none());
}

} // namespace
