// The test-gas values dialog through command 51775 on a well of 0 to 5000 ft: what Save writes
// into the depth records and the drilling state, and what it proposes next.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/CommandIds.h"
#include "drilling/Driller.h"
#include "gasmon/GasPercDlg.h"
#include "support/hosts/ui/ScriptedDialogHost.h"
#include "support/window/WindowFoldersFixture.h"
#include "wellfile/records/RECORD.h"

namespace {

// Drives the test-gas dialog by script and checks the well file, the proposed interval and the
// drilling records afterwards. The fixture writes one record per 2 ft, all with a total gas factor
// of 60, so a changed record stands out. SaveThroughCommand scripts the dialog, sends the command
// and returns the interval texts left after Save; RecordAt then reads the file back from disk.
// Some tests compare the file's raw bytes instead, to show that a refused entry changes nothing.
constexpr int32_t kCurrentDepth = 5000;

// One entry as typed text rather than numbers, so a test can also give an empty box or "5o". The
// defaults form an accepted entry, and a test names just the boxes it changes.
struct Entry {
    const char* hw = "80";
    const char* c1 = "50";
    const char* c2 = "20";
    const char* c3 = "10";
    const char* from = "1000";
    const char* to = "1200";
    const char* nc5 = "5";
};

class TestGasValues : public WindowFoldersFixture {
protected:
    TestGasValues()
    {
        window.BeginWellFileName(temp.File("well/test.dvw"));
        std::vector<RECORD> records;
        // Both ends are included, which gives 2501 records; the record of a depth is at index
        // depth / 2, and RecordAt relies on this.
        for (int32_t depth = 0; depth <= kCurrentDepth; depth += 2) {
            RECORD record;
            record.depth = depth;
            record.totalGasTestFactor = 60;
            records.push_back(record);
        }
        temp.WriteRecords<RECORD>("well/test.dvw", records);
        window.startDepth = 0;
        window.currentDepth = kCurrentDepth;
        window.wellFileOpen = true;
    }

    // Runs command 51775, saves the entry and closes; the edits' texts after the save.
    std::pair<std::string, std::string> SaveThroughCommand(const Entry& e)
    {
        std::pair<std::string, std::string> proposed;
        // The script has to be in place before the command opens the dialog. It fills proposed by
        // reference, so the value is complete once EvCommand returns.
        dialogs.Script([&](ui::Dialog& d) {
            d.SetText(GasPercDlg::kHw, e.hw);
            d.SetText(GasPercDlg::kC1, e.c1);
            d.SetText(GasPercDlg::kC2, e.c2);
            d.SetText(GasPercDlg::kC3, e.c3);
            d.SetText(GasPercDlg::kNc5, e.nc5);
            d.SetText(GasPercDlg::kFrom, e.from);
            d.SetText(GasPercDlg::kTo, e.to);
            d.Press(GasPercDlg::kSave);
            // Read between Save and Cancel: after an accepted save these are the next interval,
            // after a refused one the texts as typed.
            proposed = {d.GetText(GasPercDlg::kFrom), d.GetText(GasPercDlg::kTo)};
            d.Press(ui::IDCANCEL);
        });
        window.EvCommand(kCmTestGasValues);
        return proposed;
    }

    RECORD RecordAt(int32_t depth) const
    {
        // An odd depth gives the record of the even depth above it, and at() throws for a depth
        // beyond the last record.
        return temp.ReadRecords<RECORD>("well/test.dvw").at(static_cast<std::size_t>(depth / 2));
    }

    // A test that saves more than once gives this host a new script before each command.
    ui::ScriptedDialogHost dialogs;
};

TEST_F(TestGasValues, SaveStoresUsableValuesAndProposesTheNextInterval)
{
    const auto proposed = SaveThroughCommand({});
    // The next interval starts one record below the saved To, 1200 + 2 = 1202, and runs 100 ft to
    // 1302.
    EXPECT_EQ(proposed, (std::pair<std::string, std::string>{"1202", "1302"}));
    // Both ends of 1000 to 1200 are written, while the neighbours at 998 and 1202 keep their 60.
    EXPECT_EQ(RecordAt(998).totalGasTestFactor, 60);
    EXPECT_EQ(RecordAt(1000).totalGasTestFactor, 80);
    EXPECT_EQ(RecordAt(1000).gasTestFactors[0], 50);
    EXPECT_EQ(RecordAt(1200).nc5TestFactor, 5);
    EXPECT_EQ(RecordAt(1202).totalGasTestFactor, 60);
    EXPECT_TRUE(window.acquisition.testGasValid);
    const std::string journal = temp.ReadBytes("data/dvdata.txt");
    EXPECT_NE(journal.find(" Open Test Gas 5000  "), std::string::npos) << journal;
    EXPECT_NE(journal.find(" Save Test Gas 5000  "), std::string::npos);
    EXPECT_NE(journal.find("Close Test Gas Dialog at  5000  "), std::string::npos);
}

// An entry with the factors expected in the record at 1000 and the expected testGasValid flag.
struct ValueCase {
    Entry entry;
    float hw, c1, c2;
    bool valid;
};

class TestGasValueRules : public TestGasValues, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(TestGasValueRules, ValuesOutsideTheirRangeAreReplaced)
{
    const ValueCase& c = GetParam();
    (void)SaveThroughCommand(c.entry);
    const RECORD saved = RecordAt(1000);
    EXPECT_EQ(saved.totalGasTestFactor, c.hw);
    EXPECT_EQ(saved.gasTestFactors[0], c.c1);
    EXPECT_EQ(saved.gasTestFactors[1], c.c2);
    EXPECT_EQ(window.acquisition.testGasValid, c.valid);
}

// An HW of 0 is stored as 50 and the set still counts as valid. A C1 of 0.5 is stored as 1 and a
// C2 of 150 is stored as typed, and both of these leave testGasValid false.
INSTANTIATE_TEST_SUITE_P(Entries, TestGasValueRules,
                         ::testing::Values(ValueCase{{.hw = "0"}, 50, 50, 20, true},
                                           ValueCase{{.c1 = "0.5"}, 80, 1, 20, false},
                                           ValueCase{{.c2 = "150"}, 80, 50, 150, false}));

// A box that holds no number of its range is refused naming it; the typed text stays and no
// record changes.
TEST_F(TestGasValues, TextThatIsNoNumberInRangeIsRefusedAndNothingIsWritten)
{
    const std::string before = temp.ReadBytes("well/test.dvw");
    struct Case {
        Entry entry;
        // The control whose text is read back after the refusal.
        int box;
        const char* typed;
        const char* message;
    };
    const Case cases[] = {
        {{.c1 = "5o"}, GasPercDlg::kC1, "5o", "C1 must be a number from 0 to 1000"},
        {{.hw = "1500"}, GasPercDlg::kHw, "1500", "HW must be a number from 0 to 1000"},
        {{.to = "abc"}, GasPercDlg::kTo, "abc", "To must be a whole number from 0 to 100000"},
        {{.from = "1000.5"}, GasPercDlg::kFrom, "1000.5",
         "From must be a whole number from 0 to 100000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // Without this the count of one box below would include the refusals of earlier cases.
        boxes.Clear();
        std::string kept;
        dialogs.Script([&](ui::Dialog& d) {
            d.SetText(GasPercDlg::kHw, c.entry.hw);
            d.SetText(GasPercDlg::kC1, c.entry.c1);
            d.SetText(GasPercDlg::kFrom, c.entry.from);
            d.SetText(GasPercDlg::kTo, c.entry.to);
            d.Press(GasPercDlg::kSave);
            kept = d.GetText(c.box);
            d.Press(ui::IDCANCEL);
        });
        window.EvCommand(kCmTestGasValues);
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_EQ(boxes.Boxes()[0].text, c.message);
        EXPECT_EQ(boxes.Boxes()[0].caption, "Invalid Entry");
        EXPECT_EQ(kept, c.typed);
        // The snapshot was taken once before the loop, so a write by an earlier case would show
        // here too.
        EXPECT_EQ(temp.ReadBytes("well/test.dvw"), before);
    }
}

TEST_F(TestGasValues, AnEmptyFromStartsAtTheFiftyFootRecordAndAToNearTheEndTakesTheEnd)
{
    (void)SaveThroughCommand({.from = "", .to = "4995"});
    EXPECT_EQ(RecordAt(48).totalGasTestFactor, 60);
    EXPECT_EQ(RecordAt(50).totalGasTestFactor, 80);
    EXPECT_EQ(RecordAt(kCurrentDepth).totalGasTestFactor, 80);
    // For 0 and 4995 SaveInterval gives 10 to 5000, whereas the first record changed by the save
    // above is the one at 50.
    const TestGasInterval interval = SaveInterval(0, 4995, 0, kCurrentDepth);
    EXPECT_EQ(interval.from, 10);
    EXPECT_EQ(interval.to, kCurrentDepth);
}

TEST_F(TestGasValues, AFromShallowerThanTheFiftyFootRecordWritesFromThereExactlyDownToTo)
{
    struct Case {
        const char* from;
        const char* to;
        // Zero means that no record is written: 20 to 40 ends above the record at 50.
        int32_t firstWritten;
    };
    for (const Case c : {Case{"10", "200", 50}, Case{"40", "60", 50}, Case{"20", "40", 0}}) {
        SCOPED_TRACE(c.from);
        const std::string before = temp.ReadBytes("well/test.dvw");
        (void)SaveThroughCommand({.from = c.from, .to = c.to});
        const std::string after = temp.ReadBytes("well/test.dvw");
        // The comparison by offset below needs files of equal length.
        ASSERT_EQ(after.size(), before.size());
        const int32_t to = std::atoi(c.to);
        const std::vector<RECORD> records = temp.ReadRecords<RECORD>("well/test.dvw");
        for (int32_t depth = 0; depth <= kCurrentDepth; depth += 2) {
            const std::size_t at = static_cast<std::size_t>(depth / 2) * sizeof(RECORD);
            const bool inside = c.firstWritten > 0 && depth >= c.firstWritten && depth <= to;
            if (inside) {
                EXPECT_EQ(records[static_cast<std::size_t>(depth / 2)].totalGasTestFactor, 80)
                    << depth;
            } else {
                // Compares the whole record, so a change to a field other than the total gas
                // factor is caught as well.
                EXPECT_EQ(after.compare(at, sizeof(RECORD), before, at, sizeof(RECORD)), 0)
                    << "the record at " << depth << " stays as it was";
            }
        }
        // Puts the unwritten file back, so the next case does not find factors of 80 left by this
        // one.
        temp.WriteBytes("well/test.dvw", before);
    }
}

TEST_F(TestGasValues, InDrillingModeAShallowIntervalSetsOnlyNc5OfTheRecordsBeingBuilt)
{
    window.drillingMode = true;
    window.acquisition.driller = std::make_unique<Driller>();
    for (RECORD* r :
         {&window.acquisition.driller->evenRecord, &window.acquisition.driller->companionRecord}) {
        // The starting values 30, 7 and 3 differ from the entry's 80, 50 and 5, so each check
        // tells a written field from one left alone.
        r->totalGasTestFactor = 30;
        r->gasTestFactors[0] = 7;
        r->nc5TestFactor = 3;
    }
    (void)SaveThroughCommand({.to = "4980"});
    for (const RECORD* r :
         {&window.acquisition.driller->evenRecord, &window.acquisition.driller->companionRecord}) {
        EXPECT_EQ(r->totalGasTestFactor, 50);
        EXPECT_EQ(r->gasTestFactors[0], 7);
        EXPECT_EQ(r->nc5TestFactor, 5);
    }
    (void)SaveThroughCommand({.to = "4995"});
    // A To of 4995 is taken as the current depth of 5000, so the entry's own HW and C1 now reach
    // the record being built.
    EXPECT_EQ(window.acquisition.driller->evenRecord.totalGasTestFactor, 80);
    EXPECT_EQ(window.acquisition.driller->evenRecord.gasTestFactors[0], 50);
}

TEST_F(TestGasValues, AnIntervalRunningUpwardsIsRefusedAndNothingIsWritten)
{
    const std::string before = temp.ReadBytes("well/test.dvw");
    const auto proposed = SaveThroughCommand({.from = "3000", .to = "2000"});
    EXPECT_EQ(temp.ReadBytes("well/test.dvw"), before);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    // The refused interval stays in the boxes for correction instead of being replaced by a
    // proposal.
    EXPECT_EQ(proposed, (std::pair<std::string, std::string>{"3000", "2000"}));
    EXPECT_FALSE(window.acquisition.testGasValid);
}

TEST(TestGasIntervals, TheNextIntervalNeverPassesTheCurrentDepth)
{
    // 4950 + 2 = 4952, and 100 ft more would be 5052, which is cut to 5000.
    const TestGasInterval next = NextTestGasInterval(4950, kCurrentDepth);
    EXPECT_EQ(next.from, 4952);
    EXPECT_EQ(next.to, kCurrentDepth);
    // 4999 + 2 = 5001 is already too deep, so both ends become 5000.
    const TestGasInterval atEnd = NextTestGasInterval(4999, kCurrentDepth);
    EXPECT_EQ(atEnd.from, kCurrentDepth);
    EXPECT_EQ(atEnd.to, kCurrentDepth);
}

} // namespace
