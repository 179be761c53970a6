// The XRF import into the well's XRF file and the WITS senders' queue, read back from the file
// and through the real sender's block.
#include "app/las/MudlogWindowFixture.h"
#include "wits/Wits.h"

namespace {

// These numbers are the destinations given to the import map. Between the two elements the items
// run with the cells: cell 1 is 9090, cell 6 is 9095.
constexpr int32_t kQuartzSlot = 167;       // queue cell 6, item 9095
constexpr int32_t kReserveUSlot = 200;
constexpr int32_t kXrfGammaSlot = 217;     // queue cell 1, item 9090

// The tests call the import function directly, without the command or its dialog, and judge it by
// its return value, the XRF file and the queue left in window.acquisition.
class XrfImportTest : public MudlogImportTest {
protected:
    XrfImportTest()
    {
        // The log depth of 6000 is the limit the header's start is checked against.
        OpenWell(6000);
        window.features.xrf = true;
    }

    int ImportXrf(const std::vector<LasRow>& rows, const std::vector<std::string>& mnemonics,
                  std::initializer_list<int32_t> destinations, double strt = 1000, double stop = 1100)
    {
        // The start and stop go into the header as given and need not match the rows, which lets a
        // test state a bad range over good data.
        lasPath = WriteLas(MudlogLas(strt, stop, 0, mnemonics, rows));
        LASHEADER header;
        float bitSize = 0;
        EXPECT_EQ(ReadLasHeader(header, lasPath, bitSize), 1);
        return window.las.ImportLasToXrfFile(lasPath, header, MapOf(destinations));
    }
};

// A row's values are copied down each foot until the next row: the row at 1000 fills 1000 to 1004
// and the row at 1005 fills 1005 to 1009. A later row at the same depth writes over the earlier
// one, so 1010 ends with 31.
TEST_F(XrfImportTest, RowsFillTheFeetDownToTheNextRowWhichStoresOverTheCopy)
{
    const std::vector<LasRow> rows = {
        {1000, {10, 12.7}}, {1005, {20, 3}}, {1010, {30, 4}}, {1010, {31, 5}}};
    ASSERT_EQ(ImportXrf(rows, {"QUARTZ", "RESU"}, {kQuartzSlot, kReserveUSlot}), 1);
    EXPECT_EQ(messages.Boxes().size(), 1u); // the file was created
    EXPECT_EQ(messages.Boxes()[0].caption, "XRF File Created");
    for (int32_t depth = 1000; depth <= 1004; ++depth) {
        EXPECT_EQ(XrfAt(depth).depth, static_cast<float>(depth));
        EXPECT_EQ(XrfAt(depth).quartz, 10) << depth;
        EXPECT_EQ(XrfAt(depth).reserveU, 12) << depth; // 12.7 as a whole number
    }
    for (int32_t depth = 1005; depth <= 1009; ++depth)
        EXPECT_EQ(XrfAt(depth).quartz, 20) << depth;
    EXPECT_EQ(XrfAt(1010).quartz, 31); // the second row of a depth keeps its values
    EXPECT_EQ(XrfAt(1011).quartz, 0);  // no fill below the last row
    EXPECT_EQ(XrfAt(999).quartz, 0);
}

// With sending switched on, the stored start depth of 5000 divides the rows. 4990 and 5000 count
// as sent and go only into the file; 5010 goes into the file and the queue.
TEST_F(XrfImportTest, RowsAlreadySentAreWrittenButNotQueued)
{
    settings.sendXrfToEdr = 1;
    settings.lastImportStartDepth = 5000;
    // The switch is set both in the stored settings and in the window's own copy, so the two agree
    // whichever is read.
    WriteSettings();
    window.wellSettings.sendXrfToEdr = 1;
    const std::vector<LasRow> rows = {{4990, {1}}, {5000, {2}}, {5010, {3}}};
    ASSERT_EQ(ImportXrf(rows, {"QUARTZ"}, {kQuartzSlot}, 4990, 5010), 1);
    EXPECT_EQ(XrfAt(4990).quartz, 1);
    EXPECT_EQ(XrfAt(5000).quartz, 2);
    EXPECT_EQ(XrfAt(5010).quartz, 3);
    ASSERT_EQ(window.acquisition.xrfQueue.samples.size(), 1u);
    EXPECT_EQ(window.acquisition.xrfQueue.samples[0].depth, 5010);
    EXPECT_TRUE(window.acquisition.xrfQueue.filled);
}

TEST_F(XrfImportTest, TheSenderCarriesTheImportedElementsOnly)
{
    const std::vector<LasRow> rows = {{1000, {41.5, 80}}, {1002, {42.5, 90}}};
    ASSERT_EQ(ImportXrf(rows, {"QUARTZ", "GR"}, {kQuartzSlot, kXrfGammaSlot}), 1);
    ASSERT_EQ(window.acquisition.xrfQueue.samples.size(), 2u);
    const std::string block = Wits::BuildXrfBlock(window);
    // Each line of the block is a four-digit item followed directly by its value: 6352 and 1000
    // for the depth, 9095 and 41.50 for quartz.
    EXPECT_NE(block.find("63521000\r\n"), std::string::npos) << block;
    EXPECT_NE(block.find("909541.50\r\n"), std::string::npos) << block;
    EXPECT_NE(block.find("909080.00\r\n"), std::string::npos) << block;
    // An element without an imported column is left out of the block altogether and is not sent as
    // zero.
    for (const char* item : {"9091", "9092", "9093", "9094", "9096", "9100", "9107"})
        EXPECT_EQ(block.find(item), std::string::npos) << item;
    // next selects the sample the block is built from; index 1 is the row at 1002.
    window.acquisition.xrfQueue.next = 1;
    EXPECT_NE(Wits::BuildXrfBlock(window).find("63521002\r\n"), std::string::npos);
}

TEST_F(XrfImportTest, DepthsOutOfSequenceWriteNothingAndKeepTheQueue)
{
    // A queue that is half sent stands ready, so that a refused import can be seen to leave its
    // samples and its position alone.
    window.acquisition.xrfQueue.samples.resize(3);
    window.acquisition.xrfQueue.filled = true;
    window.acquisition.xrfQueue.next = 1;
    const std::vector<LasRow> rows = {{1000, {1}}, {1010, {2}}, {1005, {3}}};
    EXPECT_EQ(ImportXrf(rows, {"QUARTZ"}, {kQuartzSlot}), 0);
    // The message names the row before the step back, 1010, and not the 1005 that follows it.
    EXPECT_EQ(BoxTexts().back(), "Depth out of sequence at 1010 / Import Error");
    // Even the good row at 1000 is missing, so the order is checked before anything is written.
    EXPECT_EQ(XrfAt(1000).quartz, 0);
    EXPECT_EQ(window.acquisition.xrfQueue.samples.size(), 3u);
    EXPECT_EQ(window.acquisition.xrfQueue.next, 1);
}

TEST_F(XrfImportTest, TheQueueAndTheDepthListKeepTheirBounds)
{
    // Both ends count, so 1000 to 1500 gives 501 rows. The queue stops at kMaxSamples and a box
    // says so, but the file still takes every row.
    std::vector<LasRow> rows = RowsEvery(1000, 1500, 1, [](double) {
        return std::vector<double>{5};
    });
    ASSERT_EQ(ImportXrf(rows, {"QUARTZ"}, {kQuartzSlot}, 1000, 1500), 1);
    EXPECT_EQ(XrfAt(1500).quartz, 5); // the 501st row is stored
    EXPECT_EQ(window.acquisition.xrfQueue.samples.size(), XrfQueue::kMaxSamples);
    EXPECT_EQ(messages.Boxes().back().caption, "XRF Import");

    messages.Clear();
    // These 20001 rows exceed the depth list and the import is refused whole. The value 9 differs
    // from the 5 already stored, so the last check shows that nothing was written over.
    rows = RowsEvery(1000, 21000, 1, [](double) { return std::vector<double>{9}; });
    EXPECT_EQ(ImportXrf(rows, {"QUARTZ"}, {kQuartzSlot}, 1000, 21000), 0);
    ASSERT_EQ(messages.Boxes().size(), 1u);
    EXPECT_EQ(messages.Boxes()[0].caption, "Import Error");
    EXPECT_EQ(XrfAt(1000).quartz, 5);
}

TEST_F(XrfImportTest, TheStartIsCheckedAgainstTheStopAndTheLog)
{
    const std::vector<LasRow> rows = {{1000, {1}}};
    // The three calls fail in turn on a stop equal to the start, a start below the log depth and a
    // stop above the start. None of them may create the XRF file.
    EXPECT_EQ(ImportXrf(rows, {"QUARTZ"}, {kQuartzSlot}, 1000, 1000), 0);
    EXPECT_EQ(ImportXrf(rows, {"QUARTZ"}, {kQuartzSlot}, 7000, 7100), 0);
    EXPECT_EQ(ImportXrf(rows, {"QUARTZ"}, {kQuartzSlot}, 1000, 20), 0);
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{
                              "No New Data To Import start=1000 end=1000 / Import Error",
                              "LAS Start depth 7000 is greater than current log depth 6000 / "
                              "Import Error",
                              "Value out of range start 1000  > end 20  / Import Range Error"}));
    EXPECT_FALSE(folder.Exists("M.xrf"));
}

} // namespace
