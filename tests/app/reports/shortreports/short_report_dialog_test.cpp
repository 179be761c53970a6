// The short report dialog run by script through its command, as a logger uses it: the first
// report of a well from its morning report, SAVE and what it writes (the file, the depth record's
// mud weights, the horizontal view's memos), paging, NEW, DELETE and the colour buttons.
#include "app/reports/ReportFilesFixture.h"

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <gmock/gmock.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/KeyboardState.h"
#include "horizontal/HorzDlg.h"
#include "reports/shortreports/QREPORTDLG.h"
#include "support/PackedValue.h"
#include "support/files/RefusedWrites.h"
#include "support/hosts/ui/ScriptedCommonDialogs.h"
#include "support/hosts/ui/ScriptedDialogHost.h"
#include "wellfile/companions/HTEXTEX.h"
#include "wellfile/records/RECORD.h"

namespace short_report_dialog_test {
namespace {

using D = QREPORTDLG;

constexpr int32_t kCurrentDepth = 5000;

// Each test writes the well's files first, then runs the dialog by script, and afterwards checks
// the files and the message boxes.
class ShortReportDialogTest : public ReportFilesTest {
protected:
    ShortReportDialogTest()
    {
        window.startDepth = 2;
        window.currentDepth = kCurrentDepth;
        // The view's top matters when no morning report supplies a depth: the dialog then proposes
        // a depth 20 feet below it.
        window.windowTopDepth = 2;
        window.wellFileOpen = true;
        window.extendedMorningReports = true;
        // The depth file must exist before a SAVE, since the mud weights of a report are written
        // into its records.
        EXPECT_EQ(window.CreateDepthFile(window.dvwPath, kCurrentDepth), 1);
    }

    // The dialog through its command; the steps run on it, and it is closed after them.
    void Run(const std::function<void(D&)>& steps)
    {
        // The script runs inside the command call below, so capturing steps by reference is
        // enough. The cast is to a reference and throws if a different dialog opens, and the
        // dialog is closed only if the steps haven't ended it already.
        dialogs.Script([&](ui::Dialog& d) {
            steps(dynamic_cast<D&>(d));
            if (!d.Ended())
                d.Press(D::kCloseButton);
        });
        window.reports.CmShortReport();
    }
    // The same on the report of the list at index, as a click on its block opens it.
    void RunOn(int32_t index, const std::function<void(D&)>& steps)
    {
        // Unlike Run, the caller chooses the report, counted from 0 in the list. The command
        // itself is bypassed, so its own checks don't apply.
        dialogs.Script([&](ui::Dialog& d) {
            steps(dynamic_cast<D&>(d));
            if (!d.Ended())
                d.Press(D::kCloseButton);
        });
        window.reports.OpenShortReportDialog(index);
    }

    // Writes two extended morning reports, the latest last in the file. Only the latest has mud
    // and drilling values, so a dialog filled from the first one would show up at once.
    void WriteMorningReport()
    {
        REPORTEX latest;
        latest.reportNumber = 2;
        // The fraction is there on purpose: the dialog's depth is in whole feet and shows 4321.
        latest.depth = 4321.7f;
        SetFixedText(latest.weightOnBit, "30");
        latest.rotarySpeed = 110;
        latest.pumpPressure = 2500;
        latest.pumpStrokes = 95;
        SetFixedText(latest.mudWeightOut, "10.1");
        SetFixedText(latest.mudWeightIn, "10.0");
        SetFixedText(latest.viscosity, "50");
        SetFixedText(latest.ph, "9");
        SetFixedText(latest.filtrate, "6");
        SetFixedText(latest.chlorides, "2000");
        SetFixedText(latest.solids, "5");
        SetFixedText(latest.filterCake, "2");
        latest.yieldPoint = 14;
        latest.plasticViscosity = 20;
        REPORTEX first;
        first.reportNumber = 1;
        first.depth = 3000;
        temp.WriteRecords<REPORTEX>("well/test.rpt", std::vector<REPORTEX>{first, latest});
    }

    // The two slots differ from each other and from 0, so a test can tell a kept position from a
    // swapped or cleared one.
    static QREPORT Saved(int32_t depth, std::string_view wob)
    {
        QREPORT report = ShortReport(depth, wob);
        report.mechanicalSlot = 3;
        report.mudSlot = 12;
        return report;
    }

    // Reads the record from the file again on each call, so it shows what the dialog has written
    // and not what the window holds in memory.
    RECORD DepthRecord(int32_t depth) const
    {
        const std::vector<RECORD> records = temp.ReadRecords<RECORD>("well/test.dvw");
        // One record covers two feet and the first is for depth 2: depth 4000 is at index 4000 / 2
        // - 1 = 1999. A depth past the file makes at() throw.
        return records.at(static_cast<std::size_t>(depth / 2 - 1));
    }

    std::vector<std::string> BoxTexts() const
    {
        // Text and caption are joined by a bar, so an expected string that ends in a bar means a
        // box without a caption.
        std::vector<std::string> texts;
        for (const auto& box : boxes.Boxes())
            texts.push_back(box.text + "|" + box.caption);
        return texts;
    }

    ui::ScriptedDialogHost dialogs;
    ui::ScriptedCommonDialogs commonDialogs;
};

// Follows one report from the proposed values through SAVE to the file, the window's list and the
// journal.
TEST_F(ShortReportDialogTest, AWellsFirstReportStartsFromTheLatestMorningReportAndSavesAsOne)
{
    WriteMorningReport();
    Run([](D& d) {
        // 4321.7 in the morning report is cut to 4321, not rounded to 4322.
        EXPECT_EQ(d.GetText(D::kDepthEdit), "4321");
        EXPECT_EQ(d.GetText(D::kNumberEdit), "1");
        EXPECT_EQ(d.GetText(D::kWobEdit), "30");
        EXPECT_EQ(d.GetText(D::kRpmEdit), "110");
        EXPECT_EQ(d.GetText(D::kPpEdit), "2500");
        EXPECT_EQ(d.GetText(D::kSpmEdit), "95");
        EXPECT_EQ(d.GetText(D::kWtOutEdit), "10.1");
        EXPECT_EQ(d.GetText(D::kWtInEdit), "10.0");
        EXPECT_EQ(d.GetText(D::kChlEdit), "2000");
        EXPECT_EQ(d.GetText(D::kFilCkEdit), "2");
        EXPECT_EQ(d.GetText(D::kYpEdit), "14");
        EXPECT_EQ(d.GetText(D::kPvEdit), "20");
        EXPECT_EQ(d.GetText(D::kMechanicalSlotEdit), "0");
        EXPECT_TRUE(d.IsChecked(D::kBothBlocksRadio));
        EXPECT_TRUE(d.IsEnabled(D::kDepthEdit));
        // Nothing is stored yet, so there is no report to page to or delete, and the proposed
        // values alone don't count as a change to save.
        for (int id : {D::kNewButton, D::kPrevButton, D::kNextButton, D::kDeleteButton,
                       D::kSaveButton})
            EXPECT_FALSE(d.IsEnabled(id)) << id;

        // Typing in a box is what makes SAVE available.
        d.SetText(D::kWobEdit, "32");
        ASSERT_TRUE(d.IsEnabled(D::kSaveButton));
        d.Press(D::kSaveButton);
        EXPECT_FALSE(d.Ended());
        EXPECT_FALSE(d.IsEnabled(D::kSaveButton));
        // Once saved, a report's depth can't be edited any more; the box opens again for a report
        // started with NEW.
        EXPECT_FALSE(d.IsEnabled(D::kDepthEdit));
        EXPECT_TRUE(d.IsEnabled(D::kNewButton));
    });

    const std::vector<QREPORT> saved = FileShortReports();
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(Value(saved[0].reportNumber), 1);
    EXPECT_EQ(Value(saved[0].depth), 4321);
    // The typed 32 replaces the morning report's 30, while the values nobody touched, such as
    // viscosity 50, are stored as proposed.
    EXPECT_EQ(FixedText(saved[0].weightOnBit), "32");
    EXPECT_EQ(FixedText(saved[0].viscosity), "50");
    EXPECT_EQ(FixedText(saved[0].yieldPoint), "14");
    EXPECT_EQ(Value(saved[0].mechanicalBackground), gfx::kWhite);
    EXPECT_EQ(Value(saved[0].savedByDialog[0]), 1);
    EXPECT_EQ(saved[0].currentSlotNumbering, 1);
    // The log shows it at once, and the journal keeps the dialog's steps.
    EXPECT_EQ(window.reports.shortReportCount, 1);
    EXPECT_FALSE(window.busyEditing);
    const std::string journal = temp.ReadBytes("data/dvdata.txt");
    // The opening entry has report depth 0 because the well had no short report yet; the save and
    // close entries carry the new report's 4321. The 5000 matches the well's current depth.
    EXPECT_NE(journal.find("Open Short Report at 5000 Report Depth=0"), std::string::npos);
    EXPECT_NE(journal.find("Save Short Report at 5000 Report Depth=4321"), std::string::npos);
    EXPECT_NE(journal.find("Close Short Report at 5000 Report Depth=4321"), std::string::npos);
}

TEST_F(ShortReportDialogTest, TheOlderMorningReportFillsItsFieldsAndNoneIsSaid)
{
    // This switch decides how the report file is read: off, it holds REPORT records instead of
    // REPORTEX.
    window.extendedMorningReports = false;
    REPORT older;
    older.depth = 3200;
    SetFixedText(older.weightOnBit, "18");
    older.rotarySpeed = 90;
    SetFixedText(older.mudWeightOut, "9.6");
    temp.WriteRecords<REPORT>("well/test.rpt", std::vector<REPORT>{older});
    Run([](D& d) {
        EXPECT_EQ(d.GetText(D::kDepthEdit), "3200");
        EXPECT_EQ(d.GetText(D::kWobEdit), "18");
        EXPECT_EQ(d.GetText(D::kRpmEdit), "90");
        EXPECT_EQ(d.GetText(D::kWtOutEdit), "9.6");
        // Yield point has no value coming from the older record, so its box stays empty rather
        // than showing 0.
        EXPECT_EQ(d.GetText(D::kYpEdit), "");
    });
    EXPECT_TRUE(boxes.Boxes().empty());

    (void)sys::DeleteFile(temp.File("well/test.rpt"));
    // With the file gone the depth comes from the view: 2400 + 20 = 2420, after a message that no
    // morning report was found.
    window.windowTopDepth = 2400;
    Run([](D& d) { EXPECT_EQ(d.GetText(D::kDepthEdit), "2420"); });
    EXPECT_THAT(BoxTexts(), ::testing::ElementsAre("No morning report file found|"));
}

TEST_F(ShortReportDialogTest, AReportFileTooShortForAReportIsNoMorningReport)
{
    for (const bool extended : {false, true}) {
        SCOPED_TRACE(extended);
        window.extendedMorningReports = extended;
        // The file exists but is too short for one whole report of the chosen kind. It must be
        // treated like a missing file, with the same message and the same proposed depth, and not
        // be read in part.
        temp.WriteBytes("well/test.rpt", std::string(extended ? 1599 : 1263, '\0'));
        window.windowTopDepth = 2400;
        Run([](D& d) { EXPECT_EQ(d.GetText(D::kDepthEdit), "2420"); });
        EXPECT_THAT(BoxTexts(), ::testing::ElementsAre("No morning report file found|"));
        // The boxes add up over both rounds, so they are emptied for the next exact comparison.
        boxes.Clear();
    }
}

TEST_F(ShortReportDialogTest, SaveTakesTheDepthUpToAnEvenFootAndRefusesItPastTheWell)
{
    // A morning report keeps the dialog from announcing a missing one, so a box that appears below
    // can only come from SAVE.
    WriteMorningReport();
    struct Case {
        const char* typed;
        bool saved;
    };
    // The limits are tested from both sides: 5000 is the current depth and still allowed, 5001 is
    // not; 51 is the lowest allowed with a well starting at 2 (2 + 49), 50 is not. The last entry
    // has letters after its first digit and is refused as a whole, not read as 5. The file is
    // removed before each round, so its existence alone tells whether SAVE went through.
    for (const Case c : {Case{"5000", true}, Case{"5001", false}, Case{"51", true},
                         Case{"50", false}, Case{"5ooo", false}}) {
        (void)sys::DeleteFile(temp.File("well/test.qpt"));
        boxes.Clear();
        Run([&](D& d) {
            d.SetText(D::kDepthEdit, c.typed);
            d.Press(D::kSaveButton);
        });
        EXPECT_EQ(temp.Exists("well/test.qpt"), c.saved) << c.typed;
        if (c.saved) {
            // The depth is stored as typed: 51 stays 51 and isn't moved to an even foot.
            EXPECT_EQ(Value(FileShortReports().at(0).depth), std::stoi(c.typed)) << c.typed;
            EXPECT_TRUE(boxes.Boxes().empty()) << c.typed;
        } else {
            EXPECT_THAT(BoxTexts(),
                        ::testing::ElementsAre(
                            "Report Depth must be a whole number from 51 to 5000|Invalid Entry"))
                << c.typed;
        }
    }
}

TEST_F(ShortReportDialogTest, TheMudWeightsGoIntoTheDepthRecordOfTheReport)
{
    // The report already exists at 4000, so the steps only have to change its weights.
    WriteShortReports({Saved(4000, "a")});
    {
        std::vector<RECORD> records = temp.ReadRecords<RECORD>("well/test.dvw");
        // A starting weight that neither case expects, so the first round shows that SAVE replaces
        // what the record held.
        records[4000 / 2 - 1].mudWeightOut = 9.0f;
        temp.WriteRecords<RECORD>("well/test.dvw", records);
    }
    struct Case {
        const char* out;
        const char* in;
        float weightOut;
        float weightIn;
    };
    // A weight is taken from the front of the text, so "10.2 ppg" gives 10.2. An empty box gives
    // 0, and so does 25, which isn't accepted as a weight. In the second round that 0 also
    // overwrites the 10.2 left by the first.
    for (const Case c : {Case{"10.2 ppg", "", 10.2f, 0.0f}, Case{"25", "9.5", 0.0f, 9.5f}}) {
        Run([&](D& d) {
            d.SetText(D::kWtOutEdit, c.out);
            d.SetText(D::kWtInEdit, c.in);
            d.Press(D::kSaveButton);
        });
        const RECORD record = DepthRecord(4000);
        EXPECT_FLOAT_EQ(Value(record.mudWeightOut), c.weightOut) << c.out;
        EXPECT_FLOAT_EQ(Value(record.mudWeightIn), c.weightIn) << c.out;
        // The record's own depth must survive, since only its weights are meant to change.
        EXPECT_EQ(Value(record.depth), 4000);
    }
}

TEST_F(ShortReportDialogTest, DeleteTakesAReportOutOfTheCopyButNeverTheLastOne)
{
    // With a single report, DELETE changes nothing: the count stays 1, SAVE isn't offered and the
    // file keeps its report.
    WriteShortReports({Saved(4000, "only")});
    Run([](D& d) {
        d.Press(D::kDeleteButton);
        EXPECT_EQ(d.Count(), 1);
        EXPECT_FALSE(d.IsEnabled(D::kSaveButton));
    });
    EXPECT_EQ(FileShortReportDepths(), std::vector<int32_t>{4000});

    WriteShortReports({Saved(2000, "a"), Saved(3000, "b"), Saved(4000, "c")});
    // Index 1 is report b at 3000. After it is deleted the following report, c, takes its place in
    // the dialog and is renumbered from 3 to 2.
    RunOn(1, [this](D& d) {
        d.Press(D::kDeleteButton);
        EXPECT_EQ(d.Count(), 2);
        EXPECT_EQ(d.GetText(D::kWobEdit), "c");
        EXPECT_EQ(d.GetText(D::kNumberEdit), "2");
        // Nothing is gone from the file before SAVE.
        EXPECT_EQ(temp.ReadRecords<QREPORT>("well/test.qpt").size(), 3u);
        // The dialog works on a copy of the list, and SAVE writes what is left of it: depths 2000
        // and 4000, with c stored as number 2.
        d.Press(D::kSaveButton);
    });
    EXPECT_EQ(FileShortReportDepths(), (std::vector<int32_t>{2000, 4000}));
    EXPECT_EQ(Value(FileShortReports()[1].reportNumber), 2);
}

TEST_F(ShortReportDialogTest, PagingWithCtrlStepsFiveWhileFiveRemain)
{
    // Eight reports whose weight-on-bit text is their own index, so the text on screen proves
    // which report is shown.
    std::vector<QREPORT> reports;
    for (int32_t i = 0; i < 8; ++i)
        reports.push_back(Saved(1000 + 100 * i, std::to_string(i)));
    WriteShortReports(reports);
    struct Case {
        int32_t from;
        int button;
        bool control;
        int32_t to;
    };
    // With Ctrl, 6 goes back to 1 and 1 goes forward to 6. From 5 a step back moves only to 4,
    // although index 0 exists, and from 3 a step forward moves only to 4, since 3 + 5 = 8 is past
    // the last index, 7. From 7 there is nowhere further to go.
    const Case cases[] = {
        {6, D::kPrevButton, true, 1}, {5, D::kPrevButton, true, 4}, {6, D::kPrevButton, false, 5},
        {1, D::kNextButton, true, 6}, {3, D::kNextButton, true, 4}, {7, D::kNextButton, true, 7},
    };
    for (const Case& c : cases) {
        RunOn(c.from, [&](D& d) {
            ASSERT_EQ(d.CurrentIndex(), c.from);
            // The held key lasts as long as this object, so Ctrl is down during the press and
            // released when the steps return, before the next case.
            std::optional<HeldControlKey> held;
            if (c.control)
                held.emplace();
            d.Press(c.button);
            EXPECT_EQ(d.CurrentIndex(), c.to) << c.from << " " << c.button;
            EXPECT_EQ(d.GetText(D::kWobEdit), std::to_string(c.to));
            // A step drops what was typed; a beep at the end leaves SAVE offered by the click.
            EXPECT_EQ(d.IsEnabled(D::kSaveButton), c.to == c.from);
        });
    }
    // At the ends a beep answers.
    boxes.Clear();
    window.windowTopDepth = 2;
    Run([](D& d) {
        // The rest only means something if the dialog opens on the first report, so that is
        // asserted before stepping back.
        ASSERT_EQ(d.CurrentIndex(), 0);
        d.Press(D::kPrevButton);
        EXPECT_EQ(d.CurrentIndex(), 0);
    });
    EXPECT_EQ(boxes.Beeps(), 1);
}

// The fine offset belongs to the slot it was dragged from. Moving the mechanical block from slot 3
// to 4 sets its offset from 40 to 0, while the mud block stays in slot 12 and keeps its 25.
TEST_F(ShortReportDialogTest, AChangedSlotDropsTheBlocksDraggedOffsetAKeptSlotKeepsIt)
{
    QREPORT report = Saved(3000, "a");
    report.mechanicalFineOffset = 40;
    report.mudFineOffset = 25;
    WriteShortReports({report});
    Run([](D& d) {
        d.SetText(D::kMechanicalSlotEdit, "4");
        d.Press(D::kSaveButton);
    });
    const QREPORT saved = FileShortReports().at(0);
    EXPECT_EQ(Value(saved.mechanicalSlot), 4);
    EXPECT_EQ(Value(saved.mechanicalFineOffset), 0);
    EXPECT_EQ(Value(saved.mudSlot), 12);
    EXPECT_EQ(Value(saved.mudFineOffset), 25);
}

// One number out of range and one text that is no number, each in a different box, must both stop
// the save before anything is written.
TEST_F(ShortReportDialogTest, SaveRefusesAPositionOutsideTheFiftySlots)
{
    struct Typed {
        int box;
        const char* text;
        const char* message;
    };
    const Typed cases[] = {
        {D::kMechanicalSlotEdit, "999", "Mechanical POSITION must be a whole number from 0 to 49"},
        {D::kMudSlotEdit, "x", "Mud Position must be a whole number from 0 to 49"},
    };
    for (const Typed& c : cases) {
        // The report is written afresh for each case, so the file check at the end doesn't depend
        // on the case before.
        WriteShortReports({Saved(3000, "a")});
        boxes.Clear();
        int focused = 0;
        Run([&](D& d) {
            d.SetText(c.box, c.text);
            d.Press(D::kSaveButton);
            // The focus has to be read inside the steps, because the dialog is closed as soon as
            // they return. It must be on the refused box, ready for a correction.
            focused = d.FocusedId();
        });
        ASSERT_EQ(boxes.Boxes().size(), 1u) << c.text;
        EXPECT_EQ(boxes.Boxes()[0].text, c.message);
        EXPECT_EQ(focused, c.box) << c.text;
        const QREPORT kept = FileShortReports().at(0);
        // Slots 3 and 12 come from Saved, so finding both shows that the refused save left the
        // file alone.
        EXPECT_EQ(Value(kept.mechanicalSlot), 3) << c.text;
        EXPECT_EQ(Value(kept.mudSlot), 12) << c.text;
    }
}

// The first short report of a well with no morning report opens with empty position boxes: an
// empty one is the first slot, whichever block the report's type leaves out.
TEST_F(ShortReportDialogTest, AnEmptyPositionIsTheFirstSlot)
{
    // The proposed depth becomes 2400 + 20 = 2420. With the fixture's top of 2 it would be 22,
    // below the lowest depth SAVE accepts, and the save would be refused for that reason instead.
    window.windowTopDepth = 2400;
    Run([](D& d) {
        d.Press(D::kMechanicalOnlyRadio);
        d.SetText(D::kMechanicalSlotEdit, "7");
        d.SetText(D::kMudSlotEdit, "");
        d.Press(D::kSaveButton);
    });
    // A complaint about the empty position would be a second box.
    ASSERT_EQ(BoxTexts().size(), 1u) << "only the missing morning report is told";
    const std::vector<QREPORT> saved = FileShortReports();
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(Value(saved[0].mechanicalSlot), 7);
    // The mud block is left out by the report's type, yet its slot is still stored, as 0.
    EXPECT_EQ(Value(saved[0].mudSlot), 0);
}

class ShortReportHorizontalTest : public ShortReportDialogTest {
protected:
    // Two memos that have nothing to do with short reports, used to check that copying a report
    // adds to the file and doesn't replace it.
    void WriteHorizontalMemos()
    {
        std::vector<HTEXTEX> memos(2);
        memos[0].depth = 2000;
        SetFixedText(memos[0].text, "Casing point");
        memos[1].depth = 2500;
        SetFixedText(memos[1].text, "Kick off");
        temp.WriteRecords<HTEXTEX>("well/test.hxt", memos);
    }
    std::vector<HTEXTEX> HorizontalMemos() const
    {
        return temp.ReadRecords<HTEXTEX>("well/test.hxt");
    }
};

// SAVE copies each ticked block into the memo file once, then records that on the report so that
// later saves leave the memos alone.
TEST_F(ShortReportHorizontalTest, MarkedBlocksAreCopiedOnceAndTheViewKeepsItsMemos)
{
    WriteHorizontalMemos();
    // Only some values are filled in, which shows how each block's memo treats the empty ones.
    QREPORT report = Saved(3000, "28");
    SetFixedText(report.rotarySpeed, "140");
    SetFixedText(report.mudWeightOut, "10.4");
    SetFixedText(report.viscosity, "52");
    WriteShortReports({report});
    Run([](D& d) {
        EXPECT_TRUE(d.IsEnabled(D::kMechanicalHorizontalCheck));
        d.Press(D::kMechanicalHorizontalCheck);
        d.Press(D::kMudHorizontalCheck);
        d.Press(D::kSaveButton);
        EXPECT_TRUE(d.IsChecked(D::kMechanicalHorizontalCheck));
        // A copied block stays ticked but its box is locked, so it can't be asked for a second
        // time.
        EXPECT_FALSE(d.IsEnabled(D::kMechanicalHorizontalCheck));
        EXPECT_FALSE(d.IsEnabled(D::kMudHorizontalCheck));
        // A second save of the same report copies nothing again.
        d.SetText(D::kWobEdit, "29");
        d.Press(D::kSaveButton);
    });

    const std::vector<HTEXTEX> memos = HorizontalMemos();
    // The two earlier memos plus one for each block make 4. The second save would have made it
    // more if it had copied again.
    ASSERT_EQ(memos.size(), 4u);
    EXPECT_EQ(FixedText(memos[0].text), "Casing point");
    EXPECT_EQ(FixedText(memos[1].text), "Kick off");
    const std::string_view mechanical = FixedText(memos[2].text);
    // The mechanical memo keeps the labels of empty values, here PP and SPM. WOB is still 28,
    // because the memo was made at the first save and the later 29 doesn't reach it.
    EXPECT_EQ(mechanical, "WOB 28\r\nRPM 140\r\nPP \r\nSPM \r\n @ 3000");
    EXPECT_EQ(Value(memos[2].depth), 3000);
    EXPECT_EQ(memos[2].bottom, 1); // the mechanical mark
    EXPECT_EQ(memos[2].bottomEnd, 0);
    // The mud memo names only the values that are filled in and leaves an empty line before the
    // depth.
    EXPECT_EQ(FixedText(memos[3].text), "WTOUT 10.4\r\nVIS 52\r\n\r\n @ 3000");
    EXPECT_EQ(memos[3].bottomEnd, 1); // the mud mark
    EXPECT_EQ(memos[3].bottom, 0);
    // The mark is kept in the report's own record, so it is still known after the dialog has
    // closed.
    EXPECT_EQ(FileShortReports().at(0).mechanicalInHorizontalMemos, 1);
}

// SAVE sorts the list by depth, so the dialog has to find the new report again by its new place;
// otherwise it would show, and copy, a different one.
TEST_F(ShortReportHorizontalTest, ANewReportIsShownAndCopiedWhereTheSortPutsIt)
{
    WriteShortReports({Saved(2000, "a"), Saved(3000, "b"), Saved(4000, "c")});
    RunOn(0, [](D& d) {
        ASSERT_EQ(d.CurrentIndex(), 0);
        d.Press(D::kNewButton);
        // A new report is numbered after the three that exist. NEW stays off until this one is
        // saved.
        EXPECT_EQ(d.GetText(D::kNumberEdit), "4");
        EXPECT_FALSE(d.IsEnabled(D::kNewButton));
        EXPECT_TRUE(d.IsEnabled(D::kDepthEdit));
        d.SetText(D::kDepthEdit, "4500");
        d.SetText(D::kWobEdit, "new");
        d.Press(D::kMechanicalHorizontalCheck);
        d.Press(D::kSaveButton);
        EXPECT_EQ(d.Count(), 4);
        // 4500 is deeper than the other three, so the report ends at index 3, and its text and
        // number must be those on screen.
        EXPECT_EQ(d.CurrentIndex(), 3);
        EXPECT_EQ(d.GetText(D::kWobEdit), "new");
        EXPECT_EQ(d.GetText(D::kNumberEdit), "4");
    });
    EXPECT_EQ(FileShortReportDepths(), (std::vector<int32_t>{2000, 3000, 4000, 4500}));
    // No memo file was written beforehand, so the copy also has to start one; its only memo
    // carries the new report's depth and not that of the report the dialog was opened on.
    const std::vector<HTEXTEX> memos = HorizontalMemos();
    ASSERT_EQ(memos.size(), 1u);
    EXPECT_EQ(Value(memos[0].depth), 4500);
}

// The horizontal view shown on screen.
class ShownHorizontalView final : public HorzDlg {
public:
    // Only the answer to IsVisible is replaced, so the code under test takes the view as shown
    // without a window having to be put on screen.
    explicit ShownHorizontalView(LogWindow& w) : HorzDlg(w, w.PageGeometry(), kResourceId, 0) {}
    bool IsVisible() const override { return true; }
};

TEST_F(ShortReportHorizontalTest, WhileTheHorizontalViewShowsNothingOpensOrIsCopied)
{
    // The window owns the view and sees it as open from here to the end of the test.
    window.horizontalView = std::make_unique<ShownHorizontalView>(window);
    // The command refuses before any dialog is created, which is why no caption is recorded.
    window.reports.CmShortReport();
    EXPECT_EQ(dialogs.Captions().size(), 0u);
    EXPECT_THAT(BoxTexts(), ::testing::ElementsAre(
                                "You must close the horizontal window to view short reports|"));

    WriteHorizontalMemos();
    WriteShortReports({Saved(3000, "a")});
    boxes.Clear();
    // Opening by index still works while the view is shown. The refusal then comes at SAVE, and
    // only for the copy to the memos, which stay at two.
    RunOn(0, [](D& d) {
        d.Press(D::kMechanicalHorizontalCheck);
        d.Press(D::kSaveButton);
    });
    EXPECT_THAT(BoxTexts(), ::testing::ElementsAre(
                                "You must close the horizontal view to save reports to the "
                                "Horizontal|"));
    EXPECT_EQ(HorizontalMemos().size(), 2u);
}

TEST_F(ShortReportDialogTest, AColourButtonStoresTheChosenColourAndOffersSave)
{
    QREPORT report = Saved(3000, "a");
    report.mudTextColour = gfx::Rgb(1, 2, 3);
    WriteShortReports({report});
    // The answers are used in the order they are queued: the first button gets a colour, the
    // second gets none, as when the colour dialog is cancelled.
    commonDialogs.AnswerColour(gfx::Rgb(10, 20, 30));
    commonDialogs.AnswerColour(std::nullopt);
    Run([](D& d) {
        // The box shows the three parts of the colour in decimal, so a stored Rgb(1, 2, 3) can be
        // read off it directly.
        EXPECT_EQ(d.GetText(D::kMudTextColourShown), "RD=1  GN=2 BL=3");
        d.Press(D::kMudTextColourButton);
        EXPECT_EQ(d.GetText(D::kMudTextColourShown), "RD=10  GN=20 BL=30");
        EXPECT_TRUE(d.IsEnabled(D::kSaveButton));
        d.Press(D::kMechanicalBackgroundButton);
        d.Press(D::kSaveButton);
    });
    // Each request carries the colour the dialog would start with: the report's stored text colour
    // for the first, 0 for the background that was never set.
    EXPECT_EQ(commonDialogs.ColourRequests(), (std::vector<uint32_t>{gfx::Rgb(1, 2, 3), 0}));
    EXPECT_EQ(Value(FileShortReports().at(0).mudTextColour), gfx::Rgb(10, 20, 30));
}

// The whitest colour's text is the longest a colour box shows: it shows whole, not cut.
TEST_F(ShortReportDialogTest, EveryColourBoxShowsItsWholeText)
{
    // All four colours are white, so each part has three digits and each box has to fit RD=255
    // GN=255 BL=255.
    QREPORT report = Saved(3000, "a");
    report.mechanicalTextColour = gfx::kWhite;
    report.mudTextColour = gfx::kWhite;
    report.mechanicalBackground = gfx::kWhite;
    report.mudBackground = gfx::kWhite;
    WriteShortReports({report});
    Run([](D& d) {
        for (const int id : {D::kMechanicalTextColourShown, D::kMudTextColourShown,
                             D::kMechanicalBackgroundShown, D::kMudBackgroundShown}) {
            // The text is measured on the real Qt control, so the cast has to succeed before
            // anything else is checked.
            const auto* box = qobject_cast<const QLineEdit*>(d.Control(id));
            ASSERT_NE(box, nullptr);
            ASSERT_EQ(box->text().toStdString(), "RD=255  GN=255 BL=255");
            QStyleOptionFrame option;
            option.initFrom(box);
            // The style gives the area left for text inside the frame, which is narrower than the
            // box itself. The width of the text in the box's own font must fit in it.
            const QRect inside =
                box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
            EXPECT_LE(box->fontMetrics().horizontalAdvance(box->text()), inside.width())
                << id;
        }
    });
}

TEST_F(ShortReportDialogTest, ARefusedWriteIsShownAndTheTypedReportStays)
{
    WriteShortReports({Saved(3000, "a")});
    // The file's bytes are kept to compare after the failed save, as a write that stopped halfway
    // must not damage the old report.
    const std::string before = temp.ReadBytes("well/test.qpt");
    const std::optional<std::string> outcome =
        RunWithWritesRefused(temp.File("well"), 256, [&] {
            // What the logger sees is gathered while the dialog is still open and returned as one
            // string with the last box's text and caption.
            std::string shown;
            Run([&](D& d) {
                d.SetText(D::kWobEdit, "typed");
                d.Press(D::kSaveButton);
                // The typed text must still be in its box and SAVE still offered, so the logger
                // can try again without typing it anew.
                shown = d.GetText(D::kWobEdit) + (d.IsEnabled(D::kSaveButton) ? "|save" : "");
            });
            return boxes.Boxes().back().text + "|" + boxes.Boxes().back().caption + "|" + shown;
        });
    // An empty result means the steps gave no outcome to compare, so the test stops here.
    ASSERT_TRUE(outcome);
    EXPECT_EQ(*outcome, "File Open Error|Short Report|typed|save");
    EXPECT_EQ(temp.ReadBytes("well/test.qpt"), before);
}

} // namespace
} // namespace short_report_dialog_test
