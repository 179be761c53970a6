// The lagged foot: the gas of the foot goes into the depth record at the lag depth and the gas
// file, never over gas already there; lag depths that cannot be right rebuild the lag tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "app/view/ClientScreen.h"
#include "drilling/Driller.h"
#include "app/acquisition/drilling/PanelSurface.h"
#include "drilling/clock/LogTime.h"
#include "gasmon/AutoGas.h"
#include "platform/gfx/Bitmap.h"
#include "support/PackedValue.h"
#include "support/files/ImmutableFile.h"
#include "support/painting/CustomTrackLayouts.h"
#include "support/painting/DisplayOptionsChange.h"
#include "support/window/WindowFoldersFixture.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/records/extRecord.h"

namespace {

// The lag depth lies 10 ft below the deepest gas and 90 ft above the bit, so by default a foot is
// stored without a lag error. Records are 2 ft apart, which puts 5910 at index 455.
constexpr int32_t kStart = 5000;
constexpr int32_t kCurrent = 6000;
constexpr int32_t kDeepestGas = 5900;
constexpr int32_t kLagDepth = 5910;

class LaggedFoot : public WindowFoldersFixture {
protected:
    LaggedFoot()
    {
        // Both ends have a record: 1000 ft in steps of 2 ft give 501.
        std::vector<RECORD> records((kCurrent - kStart) / 2 + 1);
        for (std::size_t i = 0; i < records.size(); ++i) {
            RECORD& r = records[i];
            r.depth = kStart + 2 * static_cast<int32_t>(i);
            // The test factors differ from one another (90, then 80 down to 75, then 70), so a
            // value taken from the wrong field would show.
            r.totalGasTestFactor = 90;
            for (int k = 0; k < 6; ++k)
                r.gasTestFactors[k] = static_cast<float>(80 - k);
            r.nc5TestFactor = 70;
            std::memcpy(r.lithology, "100SH", 5);
        }
        temp.WriteRecords<RECORD>("well/test.dvw", records);
        window.dvwPath = temp.File("well/test.dvw");
        window.wellFileOpen = true;
        window.startDepth = kStart;
        window.currentDepth = kCurrent;
        window.depthStep = 2;
        window.maxGasDepth = kDeepestGas;
        window.acquisition.driller = std::make_unique<Driller>(window.acquisition);
        window.acquisition.driller->rigClock = std::make_unique<LogTime>(window.acquisition, 30.0f);

        AutoGas& m = monitor;
        m.ratioMode = 1;
        m.sample.lagDepth = kLagDepth;
        m.sample.totalGas = 50;
        // Entries 1 to 7 are the shares of C1, C2, C3, IC4, NC4, IC5 and NC5 in the total gas.
        // With a total of 50, the 0.2 at index 2 becomes a C2 of 10.
        const float fractions[8] = {1, 1.0f, 0.2f, 0.1f, 0.05f, 0.04f, 0.03f, 0.02f};
        std::copy(std::begin(fractions), std::end(fractions), m.sample.fractions);
        m.qcValue = 1.25f;
        m.sampleHotWire = 48;
    }

    // Reads the file again on each call, so it shows what is on disk at that moment. The depth
    // must be an even one from 5000 to 6000, as the index is not checked.
    RECORD RecordAt(int32_t depth) const
    {
        return temp.ReadRecords<RECORD>("well/test.dvw")[static_cast<std::size_t>((depth - kStart) / 2)];
    }

    std::string GasFile() const { return temp.ReadBytes("data/gas/test.gas"); }
    std::string Journal() const { return temp.ReadBytes("data/dvdata.txt"); }

    // Built before the constructor's body runs, which is why the body can fill in its sample.
    AutoGas monitor{window.acquisition, 3};
};

TEST_F(LaggedFoot, AnEmptyLagDepthRecordTakesTheFootsGasAndTheGasFileGrowsByOneRecord)
{
    // Starting from the record as it was before the save makes the byte comparison below cover the
    // untouched fields too, such as the lithology and the test factors.
    RECORD expected = RecordAt(kLagDepth);
    monitor.SaveLaggedFoot();

    expected.totalGas = 50;
    expected.c1 = 49; // C1 equal to the total gas is stored one below it
    expected.c2 = 10;
    expected.c3 = 5;
    expected.ic4 = 2.5f;
    expected.nc4 = 2;
    expected.ic5 = 1.5f;
    expected.nc5 = 1;
    const float qc = 1.25f;
    // The QC value is stored as the raw bytes of a float at the start of the import channels, not
    // as text or a rounded number.
    std::memcpy(expected.importChannels, &qc, sizeof qc);
    EXPECT_EQ(BytesOf(RecordAt(kLagDepth)), BytesOf(expected));
    // The deepest gas moves down from 5900 to the foot just stored; later lag depths are judged
    // against it.
    EXPECT_EQ(window.maxGasDepth, kLagDepth);
    EXPECT_TRUE(monitor.footSaved);

    const std::string gas = GasFile();
    // One record of 520 bytes, with the lag depth at offset 0, the bit depth at 4 and the NC5
    // field at 76. The checks read by offset, so a change in the record's layout fails here.
    ASSERT_EQ(gas.size(), 520u);
    int32_t lagDepth = 0;
    int32_t bitDepth = 0;
    std::memcpy(&lagDepth, gas.data(), 4);
    std::memcpy(&bitDepth, gas.data() + 4, 4);
    EXPECT_EQ(lagDepth, kLagDepth);
    EXPECT_EQ(bitDepth, kCurrent);
    float shw = 0;
    std::memcpy(&shw, gas.data() + 76, 4);
    EXPECT_EQ(shw, 48.0f) << "five analysis steps: the SHW takes the NC5 field";
    EXPECT_EQ(Value(monitor.sample.totalGas), 0.0f);
    EXPECT_EQ(monitor.testGas[1], 80.0f) << "the record's test gas is taken for the steps";
}

// The record file refuses the lagged foot: its gas waits with the drilled feet, is kept beside
// the well with them, and goes into its record once the file takes writes again.
TEST_F(LaggedFoot, GasTheRecordFileRefusesWaitsWithTheDrilledFeet)
{
    // The kept file takes its folder and name from the well, so these must be set before the save
    // for it to become well/test.feet.
    window.SetWellFolderAndName(window.dvwPath);
    if (!SetImmutable(window.dvwPath, true))
        GTEST_SKIP() << "the immutable attribute cannot be set here";
    {
        // The block ends the intake step while the record file is still read-only, so the refused
        // write is complete before anything is checked.
        const IntakeStep tick(window);
        monitor.SaveLaggedFoot();
    }
    // Taken off before the checks, since an immutable file can be neither written nor deleted.
    ASSERT_TRUE(SetImmutable(window.dvwPath, false));
    Driller& drilling = *window.acquisition.driller;
    EXPECT_EQ(drilling.Waiting().Words(), "1 lagged gas record");
    EXPECT_TRUE(drilling.Waiting().kept) << drilling.Waiting().kept.error;
    EXPECT_TRUE(temp.Exists("well/test.feet"));
    // The refused gas is still missing from the record itself; until the waiting feet are written
    // it lives in the queue and in the kept file.
    EXPECT_EQ(Value(RecordAt(kLagDepth).totalGas), 0.0f);

    drilling.WriteWaitingFeet();

    EXPECT_FALSE(drilling.FeetWait());
    EXPECT_EQ(Value(RecordAt(kLagDepth).totalGas), 50.0f);
    EXPECT_FALSE(temp.Exists("well/test.feet"));
}

TEST_F(LaggedFoot, ARecordThatAlreadyHoldsGasIsKeptAndNothingIsAppended)
{
    std::vector<RECORD> records = temp.ReadRecords<RECORD>("well/test.dvw");
    // Less than the 50 of the sample, so the stored gas stands even where the new one is higher.
    records[(kLagDepth - kStart) / 2].totalGas = 3;
    temp.WriteRecords<RECORD>("well/test.dvw", records);
    const std::string before = temp.ReadBytes("well/test.dvw");

    {
        // As the monitor's tick saves it: a step of the intake, which never waits for the logger.
        const IntakeStep tick(window);
        monitor.SaveLaggedFoot();
    }

    EXPECT_EQ(temp.ReadBytes("well/test.dvw"), before);
    EXPECT_FALSE(temp.Exists("data/gas/test.gas"));
    // Set although nothing was written: the flag means that the foot has been dealt with, not that
    // its gas was stored.
    EXPECT_TRUE(monitor.footSaved);
    EXPECT_EQ(Value(monitor.sample.totalGas), 0.0f) << "ratio mode clears the sample's gas";
}

// The lag depth and deepest gas that a save meets, and whether it should rebuild the tables and
// queue a "LAG ERROR" notice. The two results are separate because a rebuild can happen without
// the notice.
struct LagErrorCase {
    const char* name;
    int32_t lagDepth;
    int32_t deepestGas;
    bool rebuilt;
    bool lagErrorBox;
};

class LagErrors : public LaggedFoot, public ::testing::WithParamInterface<LagErrorCase> {};

TEST_P(LagErrors, ALagDepthFarAboveTheGasRebuildsTheLagTables)
{
    const LagErrorCase& c = GetParam();
    window.maxGasDepth = c.deepestGas;
    monitor.sample.lagDepth = c.lagDepth;
    const std::string before = temp.ReadBytes("well/test.dvw");

    {
        // As the monitor's tick saves it: a step of the intake, which never waits for the logger.
        const IntakeStep tick(window);
        monitor.SaveLaggedFoot();
    }

    const auto& ring = window.acquisition.driller->depthRing;
    // The driller is new and its depth ring holds zeros until the lag tables are built, so any
    // other value shows that the save rebuilt them.
    const bool rebuilt = std::any_of(ring.begin(), ring.end(), [](int32_t d) { return d != 0; });
    EXPECT_EQ(rebuilt, c.rebuilt) << c.name;
    if (c.rebuilt) {
        EXPECT_NE(Journal().find(FormatText("Save Gas Failed %d  %d ", c.lagDepth, c.deepestGas)),
                  std::string::npos)
            << c.name;
    }
    // Inside an intake step a notice is queued on the window and no box is opened, so the error
    // has to be looked for in the queue.
    EXPECT_TRUE(boxes.Boxes().empty()) << c.name;
    const auto& queued = window.waitingNotices;
    const bool told = std::any_of(queued.begin(), queued.end(),
                                  [](const auto& notice) { return notice.caption == "LAG ERROR"; });
    EXPECT_EQ(told, c.lagErrorBox) << c.name;
    // A rebuild takes the place of storing: the gas of a foot with a doubtful lag depth goes into
    // neither file.
    if (c.rebuilt) {
        EXPECT_EQ(temp.ReadBytes("well/test.dvw"), before) << c.name;
        EXPECT_FALSE(temp.Exists("data/gas/test.gas")) << c.name;
    }
    EXPECT_TRUE(monitor.footSaved) << c.name;
}

// The limit itself is allowed: 5880 is exactly 20 ft above 5900 and passes, 5878 is 22 ft above
// and rebuilds. 5060 is 40 ft above 5100 yet passes, because that gas is just 100 ft below the
// file's start. 4990 lies above the start at 5000, the one case that also queues the notice.
INSTANTIATE_TEST_SUITE_P(
    Depths, LagErrors,
    ::testing::Values(LagErrorCase{"more than 20 ft above the gas", 5878, 5900, true, false},
                      LagErrorCase{"above the file start", 4990, 5900, true, true},
                      LagErrorCase{"gas too near the start", 5060, 5100, false, false},
                      LagErrorCase{"20 ft above the gas", 5880, 5900, false, false}));

TEST_F(LaggedFoot, RatiosUnchangedPastTheLimitAreReportedAndTheirFractionsCleared)
{
    window.acquisition.chromatographWatch = true;
    // One past the highest count that stays quiet; the next test holds the other side of the limit
    // with 100.
    window.acquisition.sameRatioFootCount = 101;
    monitor.SaveLaggedFoot();

    EXPECT_NE(Journal().find("Chromat ratios have been the same for 101 ft at 5910 lag depth\n"),
              std::string::npos);
    EXPECT_NE(window.messageWindow, nullptr);
    // The message window shows its text in capitals.
    EXPECT_EQ(
        window.acquisition.messageText.rfind("CHROMAT RATIOS HAVE BEEN THE SAME FOR 101 FT AT 5910 "
                                             "LAG DEPTH.\nTHIS SUGGEST THE MAY BE AN ISSUE",
                                             0),
        0u);
    // After a report the count starts over from 0 with the limit at 50, so a further run of equal
    // ratios is reported after fewer feet than the first.
    EXPECT_EQ(window.acquisition.sameRatioFootLimit, 50);
    EXPECT_EQ(window.acquisition.sameRatioFootCount, 0);
    for (int k = 1; k <= 7; ++k)
        EXPECT_EQ(Value(monitor.sample.fractions[k]), 0.0f) << k;
    // The total gas does not come from the ratios and is stored as usual. The parts are worked out
    // after the fractions are cleared, so C2 is 0 where it would have been 10.
    const RECORD stored = RecordAt(kLagDepth);
    EXPECT_EQ(stored.totalGas, 50.0f);
    EXPECT_EQ(stored.c2, 0.0f);
}

TEST_F(LaggedFoot, AtTheLimitTheWatchStaysQuiet)
{
    window.acquisition.chromatographWatch = true;
    window.acquisition.sameRatioFootCount = 100;
    monitor.SaveLaggedFoot();
    EXPECT_EQ(window.messageWindow, nullptr);
    EXPECT_EQ(window.acquisition.sameRatioFootCount, 100);
}

TEST_F(LaggedFoot, TheCustomTracksOfTheStoredRowDrawFromItAndTheRowAbove)
{
    // Neighbours in the file that must not reach the row: the record below holds a gas that
    // would run the curve into the track's right edge.
    std::vector<RECORD> records = temp.ReadRecords<RECORD>("well/test.dvw");
    // The row above, 5908, gets 20 and the row below, 5912, gets 95, so the curve's reach tells
    // which neighbour it was drawn from.
    records[(kLagDepth - 2 - kStart) / 2].totalGas = 20;
    records[(kLagDepth + 2 - kStart) / 2].totalGas = 95;
    temp.WriteRecords<RECORD>("well/test.dvw", records);
    // The extended records stand one to a foot, not one to two feet, so depth 5000 + i is at index
    // i.
    for (int32_t depth = kStart; depth <= kCurrent; ++depth) {
        extRecord e{};
        e.depth = static_cast<float>(depth);
        window.extRecordBuffer.push_back(e);
    }
    PanelSurface surface;
    window.surface = &surface;
    window.clientSize = {1024, 768};
    window.logRect = {0, 100, 1024, 768};
    window.logTopY = 100;
    window.rowHeight = 10;
    window.scaleMode = 1;
    window.windowTopDepth = kLagDepth - 40;
    window.customAreaX = 600;
    CUSTOMTRACKENTRY gas = CustomTrack(10, 10, {1}); // TOTAL GAS on 0 to 100 over x 600 to 700
    gas.color[0] = gfx::Rgb(255, 0, 0);
    gas.penWidth[0] = 1;
    ShowCustomTracks(window, CustomLayout({gas}));
    ChangeDisplayOptions(window, [](paint::DisplayOptions& o) { o.customTracksOn = true; }); // "Show C/T"

    // No paint is asked for after this: the save itself draws the stored row on the surface.
    monitor.SaveLaggedFoot();

    const gfx::Bitmap& live = ClientScreen::Of(surface.Widget()).Image();
    ASSERT_FALSE(live.IsNull());
    // A row begins at the depth above its own: (5908 - 5870) / 2 = 19 rows of 10 pixels below the
    // log's top at 100, so y runs from 290 to 300.
    const int32_t rowY = 100 + (kLagDepth - 2 - window.windowTopDepth) / 2 * 10;
    const RedCurveSpan red(live, 598, 704, rowY, rowY + 10);
    ASSERT_FALSE(red.Empty()) << "the row's total gas curve";
    // From the row above's 20 at the row's top toward the stored 50 at its foot (a line leaves
    // out its end pixel); the record below would have taken it to the right edge.
    EXPECT_EQ(red.least, 620);
    // The track gives one pixel to each unit of gas from x 600, so 20 lies at 620 and 50 at 650,
    // the end pixel left out. A curve drawn to the record below would head for 695.
    EXPECT_EQ(red.most, 649);
    // The surface is local to this test while the window belongs to the fixture and outlives it,
    // so the pointer must not stay behind.
    window.surface = nullptr;
}

} // namespace
