#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "drilling/LagRigFixture.h"
#include "support/files/ImmutableFile.h"
#include "wits/Wits.h"

namespace {

constexpr std::size_t kRecordBytes = sizeof(RECORD);

// Drilling mode on a well of its own depths with a WITS link that supplies the gas and whose
// gas file lies in the data folder's "gas" folder; the store is called as the lag update calls
// it, with its stored flag cleared at the odd foot before.
class LaggedWitsGas : public LagRigFixture {
protected:
    void StartWits(int32_t start = 1000, int32_t end = 5000)
    {
        StartDrillingWell(start, end, 30.0f);
        rig_.acquisition.witsLink = std::make_unique<Wits>(rig_.acquisition);
        rig_.acquisition.useWitsGas = true;
        (void)sys::CreateFolders(DataFile("gas"));
        Link().gasFilePath = DataFile("gas/well.gas");
        Link().laggedGasStored = false;
        Link().gasValueCount = 7;
        rig_.store.maxGasDepth = start + 60;
        boxes_.Clear();
    }

    Wits& Link() { return *rig_.acquisition.witsLink; }

    // The file's bytes of the record at depth.
    std::string RecordBytes(int32_t depth)
    {
        const std::string file = sys::ReadWholeFile(DataFile("well.dvw")).value_or("");
        const auto at = static_cast<std::size_t>((depth - rig_.store.startDepth) / 2) * kRecordBytes;
        return file.size() >= at + kRecordBytes ? file.substr(at, kRecordBytes) : std::string();
    }

    static float FloatAt(const std::string& bytes, std::size_t offset)
    {
        float value = 0;
        if (bytes.size() >= offset + sizeof value)
            std::memcpy(&value, bytes.data() + offset, sizeof value);
        return value;
    }

    // Puts total gas and C1 into the file's record at depth.
    void HoldGasAt(int32_t depth, float total, float c1)
    {
        std::vector<RECORD> records = ReadRecords<RECORD>("well.dvw");
        RECORD& record = records[static_cast<std::size_t>((depth - rig_.store.startDepth) / 2)];
        record.totalGas = total;
        record.c1 = c1;
        WriteFile(DataFile("well.dvw"), records);
    }

    // The activity journal, which drilling mode writes in capitals.
    std::string Journal() { return sys::ReadWholeFile(DataFile("dvdata.txt")).value_or(""); }

    static int Count(const std::string& text, const std::string& part)
    {
        int n = 0;
        for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
            ++n;
        return n;
    }
};

TEST_F(LaggedWitsGas, TheFootsGasFillsTheRecordOfTheLagDepth)
{
    StartWits();
    Link().gasValues = {0, 11, 12, 13, 14, 15, 16, 17};
    rig_.acquisition.currentFootGas[0] = 250;
    rig_.acquisition.currentFootGas[9] = 71.5f;
    rig_.acquisition.item1222Peak = 3.5f;
    rig_.acquisition.item0170Peak = 420;
    Link().totalToComponentsRatio = 1.25f;
    Drilling().lagDepth = 3000;

    EXPECT_EQ(Link().StoreLaggedGas(), 1);
    const std::string bytes = RecordBytes(3000);
    const std::pair<std::size_t, float> expected[] = {
        {28, 250},  {32, 11},  {36, 12},    {40, 13},  {44, 14},  {48, 15},
        {52, 16},   {401, 17}, {56, 3.5f},  {64, 71.5f}, {230, 1.25f}, {369, 420}};
    for (const auto& [offset, value] : expected)
        EXPECT_FLOAT_EQ(FloatAt(bytes, offset), value) << "offset " << offset;
    EXPECT_EQ(FloatAt(RecordBytes(2998), 28), 0) << "the records around it stay as they were";
    EXPECT_TRUE(Link().laggedGasStored);
    EXPECT_EQ(rig_.acquisition.currentFootGas[0], 0);
    EXPECT_EQ(rig_.acquisition.item0170Peak, 0);
    EXPECT_EQ(rig_.store.maxGasDepth, 3000);
    EXPECT_FLOAT_EQ(rig_.acquisition.lastLaggedGas[7], 17) << "record 13 takes the components";
}

TEST_F(LaggedWitsGas, RatioModeAndTheSpanishHeaderSetTheStoredGas)
{
    struct Case {
        int32_t ratioMode;
        bool spanishHeader;
        float totalGas;
        float c1;
    };
    const Case cases[] = {{1, false, 120, 72}, {0, true, 5.0f, 11}, {1, true, 5.0f, 0}};
    StartWits();
    int32_t lagDepth = 3000;
    for (const Case& c : cases) {
        SCOPED_TRACE(lagDepth);
        Link().ratioMode = c.ratioMode;
        Link().analysisFractions[1] = 0.6f;
        Link().gasValues[1] = 11;
        rig_.store.wellSettings.spanishHeader = c.spanishHeader ? 1 : 0;
        rig_.acquisition.currentFootGas[0] = 120;
        Link().laggedGasStored = false;
        Drilling().lagDepth = lagDepth;
        EXPECT_EQ(Link().StoreLaggedGas(), 1);
        const std::string bytes = RecordBytes(lagDepth);
        EXPECT_FLOAT_EQ(FloatAt(bytes, 28), c.totalGas);
        EXPECT_FLOAT_EQ(FloatAt(bytes, 32), c.c1);
        lagDepth += 2;
    }
}

// A record with gas of its own keeps it; the open entry dialog's record of a filled depth shows
// the new gas, its other fields as the user left them.
TEST_F(LaggedWitsGas, GasAlreadyStoredIsNeverOverwritten)
{
    struct Case {
        float heldTotal;
        float heldC1;
        bool filled;
    };
    const Case cases[] = {{1.0f, 0.5f, true}, {1.5f, 0.5f, false}, {0.5f, 1.5f, false}};
    StartWits();
    int32_t lagDepth = 3000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heldTotal);
        HoldGasAt(lagDepth, c.heldTotal, c.heldC1);
        std::vector<RECORD> dialog(3);
        for (std::size_t i = 0; i < dialog.size(); ++i) {
            dialog[i].depth = lagDepth - 2 + 2 * static_cast<int32_t>(i);
            dialog[i].mudWeightOut = 9.5f;
        }
        rig_.editState.entryRecords = dialog;
        Link().gasValues[1] = 40;
        rig_.acquisition.currentFootGas[0] = 90;
        Link().laggedGasStored = false;
        Drilling().lagDepth = lagDepth;

        EXPECT_EQ(Link().StoreLaggedGas(), c.filled ? 1 : 0);
        const std::string bytes = RecordBytes(lagDepth);
        EXPECT_FLOAT_EQ(FloatAt(bytes, 28), c.filled ? 90 : c.heldTotal);
        EXPECT_FLOAT_EQ(FloatAt(bytes, 32), c.filled ? 40 : c.heldC1);
        EXPECT_FLOAT_EQ(rig_.editState.entryRecords[1].totalGas, c.filled ? 90 : 0);
        EXPECT_FLOAT_EQ(rig_.editState.entryRecords[1].c1, c.filled ? 40 : 0);
        EXPECT_FLOAT_EQ(rig_.editState.entryRecords[1].mudWeightOut, 9.5f);
        EXPECT_EQ(rig_.acquisition.currentFootGas[0], 0)
            << "the foot's gas is used or discarded";
        EXPECT_TRUE(Link().laggedGasStored);
        lagDepth += 2;
    }
    rig_.editState.entryRecords.clear();

    // The gas entry's own values win over the lagged gas.
    rig_.editState.gasEntryOpen = true;
    std::vector<RECORD> dialog(2);
    dialog[0].depth = lagDepth;
    dialog[1].depth = lagDepth + 2;
    rig_.editState.entryRecords = dialog;
    rig_.acquisition.currentFootGas[0] = 90;
    Link().laggedGasStored = false;
    Drilling().lagDepth = lagDepth;
    EXPECT_EQ(Link().StoreLaggedGas(), 1);
    EXPECT_EQ(rig_.editState.entryRecords[0].totalGas, 0);
    rig_.editState.entryRecords.clear();
}

TEST_F(LaggedWitsGas, EachStoredFootAppendsOneGasFileRecord)
{
    StartWits();
    ASSERT_TRUE(sys::ReplaceFile(Link().gasFilePath, std::string(520, '\0')));
    Link().gasRecord.errorCount = 9;
    rig_.acquisition.currentFootGas[0] = 64;
    Drilling().lagDepth = 3000;
    EXPECT_EQ(Link().StoreLaggedGas(), 1);

    const std::string file = sys::ReadWholeFile(Link().gasFilePath).value_or("");
    ASSERT_EQ(file.size(), 1040u);
    const std::string record = file.substr(520);
    int32_t lagDepth = 0;
    int32_t depth = 0;
    int32_t failed = -1;
    std::memcpy(&lagDepth, record.data(), 4);
    std::memcpy(&depth, record.data() + 4, 4);
    std::memcpy(&failed, record.data() + 296, 4);
    EXPECT_EQ(lagDepth, 3000);
    EXPECT_EQ(depth, rig_.store.currentDepth);
    EXPECT_FLOAT_EQ(FloatAt(record, 48), 64);
    EXPECT_EQ(failed, 0);
    EXPECT_TRUE(boxes_.Boxes().empty());
}

TEST_F(LaggedWitsGas, AGasFileThatCannotBeWrittenIsToldAndTheRecordKeepsItsGas)
{
    StartWits();
    Link().gasFilePath = DataFile("no such folder/well.gas");
    rig_.acquisition.currentFootGas[0] = 64;
    Drilling().lagDepth = 3000;
    {
        // As the lag's move in the drilling tick stores it.
        const IntakeStep tick(rig_.store);
        EXPECT_EQ(Link().StoreLaggedGas(), 1);
    }
    EXPECT_TRUE(boxes_.Boxes().empty());
    EXPECT_EQ(rig_.store.intakeNotices, std::vector<std::string>{"ERROR: Gas File Create Failed"});
    EXPECT_FLOAT_EQ(FloatAt(RecordBytes(3000), 28), 64);
}

// The record file turns read-only while drilling: the lag update's stores and the feet drilled
// go on without waiting for the logger, who is told once which file and why; the gas and the
// feet go in, in their places, with the first foot drilled once the file takes writes again.
TEST_F(LaggedWitsGas, ARecordFileThatRefusesTheGasIsToldOnceAndTakesItLater)
{
    StartWits();
    const std::string dvw = DataFile("well.dvw");
    if (!SetImmutable(dvw, true))
        GTEST_SKIP() << "the immutable attribute cannot be set here";
    struct Writable {
        const std::string& path;
        ~Writable() { (void)SetImmutable(path, false); }
    } const writableAtTheEnd{dvw};
    const int32_t lagDepths[] = {3000, 3001, 3002, 3003, 3004};
    for (const int32_t lagDepth : lagDepths) {
        rig_.acquisition.currentFootGas[0] = static_cast<float>(lagDepth - 2900);
        Drilling().lagDepth = lagDepth;
        Clock().HandOffLaggedGas(lagDepth);
        DrillFoot();
        EXPECT_TRUE(boxes_.Boxes().empty()) << "the intake waited for the logger at " << lagDepth;
    }
    // What the intake queued for the logger, "caption: text", as the window's box shows it.
    std::vector<std::string> told;
    told.swap(rig_.store.intakeNotices);
    ASSERT_EQ(told.size(), 1u) << "told once, not per foot";
    EXPECT_EQ(told[0].rfind(dvw + ": save error\n", 0), 0u) << told[0];
    EXPECT_NE(told[0].find(dvw, dvw.size()), std::string::npos) << told[0];
    EXPECT_NE(told[0].find("Operation not permitted"), std::string::npos) << told[0];
    EXPECT_EQ(Count(Journal(), "SAVE ERROR"), 1);

    ASSERT_TRUE(SetImmutable(dvw, false));
    DrillFoot();
    EXPECT_TRUE(rig_.store.intakeNotices.empty());
    EXPECT_TRUE(boxes_.Boxes().empty());
    for (const int32_t depth : {3000, 3002, 3004})
        EXPECT_FLOAT_EQ(FloatAt(RecordBytes(depth), 28), static_cast<float>(depth - 2900))
            << depth;
    EXPECT_EQ(rig_.store.currentDepth, 5006);
    for (const int32_t depth : {5002, 5004, 5006})
        EXPECT_EQ(RecordBytes(depth).size(), kRecordBytes) << "the foot drilled at " << depth;
}

// Lag depth 1,000 ft, 30 ft behind the deepest gas of a well started at 0: the lag is put
// right without a word. By strokes, the store runs inside the counter's own lag update and turns
// that counter off.
TEST_F(LaggedWitsGas, ALagDepthBehindTheStoredGasRecoversTheLagQuietly)
{
    for (const bool byStrokes : {true, false}) {
        SCOPED_TRACE(byStrokes);
        StartWits(0, 2000);
        if (byStrokes) {
            rig_.acquisition.ToggleLagByStrokes();
            ASSERT_TRUE(Clock().strokes);
        }
        boxes_.Clear();
        rig_.store.maxGasDepth = 1030;
        Drilling().lagDepth = 1000;
        rig_.acquisition.currentFootGas[0] = 70;
        if (byStrokes)
            Clock().strokes->UpdateLagDepth(false);
        else
            EXPECT_EQ(Link().StoreLaggedGas(), 0);
        EXPECT_FALSE(Clock().strokes) << "lag by strokes is off";
        EXPECT_TRUE(boxes_.Boxes().empty());
        EXPECT_TRUE(Link().laggedGasStored);
        EXPECT_EQ(FloatAt(RecordBytes(1000), 28), 0);
        EXPECT_EQ(Count(Journal(), "RESET LAG BUFFER"), 0);
        SwitchDrillingOff();
    }
}

TEST_F(LaggedWitsGas, ALagDepthAboveTheFileStartIsALagError)
{
    for (const uint16_t profile : {uint16_t{0}, uint16_t{23}}) {
        SCOPED_TRACE(profile);
        StartWits();
        rig_.SetSiteProfile(profile);
        rig_.store.maxGasDepth = 1200;
        Drilling().lagDepth = 990;
        const std::string line = "RESET LAG BUFFER  LAGDEPTH=990 MAXGASDEPTH=1200 ";
        const int before = Count(Journal(), line);
        rig_.store.intakeNotices.clear();
        {
            const IntakeStep tick(rig_.store);
            EXPECT_EQ(Link().StoreLaggedGas(), 0);
        }
        EXPECT_TRUE(boxes_.Boxes().empty());
        ASSERT_EQ(rig_.store.intakeNotices.size(), 1u);
        EXPECT_EQ(rig_.store.intakeNotices[0].rfind(
                      "LAG ERROR: THERE APPEARS TO BE AN ERROR IN THE LAG DATA.\n", 0),
                  0u);
        EXPECT_EQ(Count(Journal(), line) - before, profile == 23 ? 0 : 1);
        EXPECT_TRUE(Link().laggedGasStored);
        SwitchDrillingOff();
    }
}

// Near the file start nothing is stored; the refusal is journalled once per two feet, as the
// lag update calls the store at even feet and clears its flag at odd ones.
TEST_F(LaggedWitsGas, ALagDepthNearTheStartIsJournalledOncePerTwoFeet)
{
    StartWits();
    rig_.store.maxGasDepth = 1000;
    rig_.acquisition.currentFootGas[0] = 33;
    for (const int32_t lagDepth : {1040, 1040, 1041, 1042}) {
        Drilling().lagDepth = lagDepth;
        Clock().HandOffLaggedGas(lagDepth);
    }
    const std::string journal = Journal();
    EXPECT_EQ(Count(journal, "WITS SAVE GAS FAILED LD="), 2);
    EXPECT_EQ(Count(journal, "WITS SAVE GAS FAILED LD=1040 MGD=1000   WG[0]=33.0"), 1);
    EXPECT_EQ(FloatAt(RecordBytes(1040), 28), 0);
}

} // namespace
