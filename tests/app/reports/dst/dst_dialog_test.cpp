// The DST report dialog run by script over a real well: the first test of a well, New and Save
// appending and rewriting, the older file's conversion, a newer file with a partial tail, Delete,
// paging, the page pen and the printed job's name.
#include "app/reports/ReportFilesFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/print/Printer.h"
#include "platform/sys/FileOps.h"
#include "reports/PdfTools.h"
#include "support/hosts/ui/ScriptedMessageHost.h"
#include "support/readback/PdfTools.h"
#include "reports/dst/DstPage.h"
#include "reports/dst/dstDlg.h"
#include "support/hosts/ui/ScriptedDialogHost.h"
#include "wellfile/records/FormatText.h"

namespace dst_dialog_test {
namespace {

using D = dstDlg;
// Each test lays records into well/test.dst in a temporary folder, opens the dialog through
// window.reports, and lets a script press its buttons. Run queues that script first, because the
// dialog plays it while the open call is still running. What the script can't check itself is
// compared afterwards from the file bytes, the message boxes and the window's depth list. Sizes
// are expected as multiples of this record size, so an append shows as one more kDst and a rewrite
// as none. Two plain tests at the end check the pen width and file name helpers of the printed
// page.
constexpr std::size_t kDst = sizeof(DSTREPORT);

class DstDialogTest : public ReportFilesTest {
protected:
    DstDialogTest()
    {
        // These two depths are the limits that the FROM and TO messages name, 1000 to 9000.
        window.startDepth = 1000;
        window.currentDepth = 9000;
        window.wellFileOpen = true;
    }
    // A number of 0 takes the menu command's way, which opens the newest test. A positive number
    // opens that test directly and counts from 1, so 2 shows index 1.
    void Run(const std::function<void(D&)>& steps, int32_t number = 0)
    {
        dialogs.Script([&](ui::Dialog& d) {
            // The cast to a reference throws when another kind of dialog opens, so a script can't
            // run against the wrong one.
            steps(dynamic_cast<D&>(d));
            // Deleting the only test ends the dialog from within the steps, so Close is pressed
            // only while it is still open.
            if (!d.Ended())
                d.Press(D::kCloseButton);
        });
        if (number <= 0)
            window.reports.OpenDstReport();
        else
            window.reports.OpenDstDialog(number);
    }
    // The formation doubles as a tag: Dst(2, "7200") carries F2, which tells the tests which
    // record is shown after paging or deleting, whatever its place in the file.
    static DSTREPORT Dst(int number, std::string_view from)
    {
        DSTREPORT dst;
        SetFixedText(dst.number, FormatText("%d", number));
        SetFixedText(dst.fromDepth, from);
        SetFixedText(dst.formation, FormatText("F%d", number));
        return dst;
    }
    void WriteDsts(int count) const
    {
        std::vector<DSTREPORT> dsts;
        // The from depths run 7100, 7200 and on, so five tests end at 7500, all within the
        // fixture's range.
        for (int i = 1; i <= count; ++i)
            dsts.push_back(Dst(i, FormatText("%d", 7000 + 100 * i)));
        temp.WriteRecords<DSTREPORT>("well/test.dst", dsts);
    }
    std::vector<DSTREPORT> FileDsts() const { return temp.ReadRecords<DSTREPORT>("well/test.dst"); }
    // A missing file and an empty one both give 0 here. Tests that need the file to be gone ask
    // sys::FileSize directly.
    uint64_t FileBytes() const { return sys::FileSize(temp.File("well/test.dst")).value_or(0); }
    ui::ScriptedDialogHost dialogs;
};

TEST_F(DstDialogTest, TheFirstTestOfAWellIsCreatedBySaveAndRewrittenByTheNext)
{
    Run([&](D& d) {
        EXPECT_EQ(d.GetText(D::kNumberEdit), "1");
        EXPECT_TRUE(d.NewRecord());
        d.SetText(D::kFromEdit, "7450");
        d.Press(D::kSaveButton);
        // The first Save must write exactly one record. The second must leave it at one, which the
        // count of saved records checks after the close.
        EXPECT_EQ(FileBytes(), kDst);
        d.SetText(D::kFormationEdit, "Morrow");
        d.Press(D::kSaveButton);
    });
    ASSERT_EQ(dialogs.Captions(), std::vector<std::string>{"DREVANO DST REPORT"});
    const std::vector<DSTREPORT> saved = FileDsts();
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(FixedText(saved[0].fromDepth), "7450");
    EXPECT_EQ(FixedText(saved[0].formation), "Morrow");
    // The window's own depth list has to follow the save, holding the typed text as a number.
    EXPECT_EQ(window.dstDepths[0], 7450);
    EXPECT_EQ(temp.ReadBytes("data/sendfile/test.dst"), temp.ReadBytes("well/test.dst"))
        << "the close copies the file to the send folder";
}

TEST_F(DstDialogTest, NewAfterFiveTestsAppendsTheSixthAndSaveAgainRewritesIt)
{
    WriteDsts(5);
    Run([&](D& d) {
        EXPECT_EQ(d.CurrentIndex(), 4) << "the command opens the newest";
        // Three steps back from index 4 reach index 1, the test tagged F2. New is then pressed
        // away from the end, to show that the record still goes last, as number 6, and doesn't
        // replace the one on view.
        d.Press(D::kPreviousButton);
        d.Press(D::kPreviousButton);
        d.Press(D::kPreviousButton);
        EXPECT_EQ(d.GetText(D::kFormationEdit), "F2");
        d.Press(D::kNewButton);
        EXPECT_EQ(d.GetText(D::kNumberEdit), "6");
        EXPECT_EQ(d.GetText(D::kFormationEdit), "");
        d.SetText(D::kFromEdit, "8000");
        d.Press(D::kSaveButton);
        EXPECT_EQ(FileBytes(), 6 * kDst);
        // The second Save has a changed TO, so the unchanged size below proves a rewrite of the
        // sixth record, and saved[5] proves that the change arrived.
        d.SetText(D::kToEdit, "8040");
        d.Press(D::kSaveButton);
    });
    EXPECT_EQ(FileBytes(), 6 * kDst);
    const std::vector<DSTREPORT> saved = FileDsts();
    EXPECT_EQ(FixedText(saved[5].toDepth), "8040");
    EXPECT_EQ(FixedText(saved[1].formation), "F2") << "the test left behind is untouched";
}

TEST_F(DstDialogTest, SaveAndPrintRefuseANumberBoxWithTextAndStoreNothing)
{
    struct Typed {
        int box;
        const char* text;
        const char* message;
    };
    // The bare numbers are control ids of boxes. The cases cover plain text, a value above the
    // range, a trailing unit, a negative value and exponent notation.
    const Typed cases[] = {
        {D::kNumberEdit, "two", "DST NO. must be a whole number from 1 to 9999"},
        {D::kFromEdit, "abc", "FROM must be a whole number from 1000 to 9000"},
        {D::kToEdit, "9500", "TO must be a whole number from 1000 to 9000"},
        {107, "3150 psi", "INITIAL HYD must be a number from 0 to 30000"},
        {110, "-5", "INITIAL SHUT IN PRESSURE must be a number from 0 to 30000"},
        {113, "1e9", "FINAL FLOW TIME must be a number from 0 to 9999"},
    };
    WriteDsts(2);
    const std::string before = temp.ReadBytes("well/test.dst");
    for (const Typed& c : cases) {
        // Print must refuse the same input as Save, so the six cases make twelve runs.
        for (const int button : {D::kSaveButton, D::kPrintButton}) {
            // Cleared for each run, so that the single box expected below belongs to this press
            // alone.
            boxes.Clear();
            int focused = 0;
            Run([&](D& d) {
                d.SetText(c.box, c.text);
                d.Press(button);
                // Focus is read inside the script, since Run closes the dialog straight after the
                // steps.
                focused = d.FocusedId();
            });
            ASSERT_EQ(boxes.Boxes().size(), 1u) << c.text;
            EXPECT_EQ(boxes.Boxes()[0].text, c.message);
            EXPECT_EQ(focused, c.box) << c.text;
            EXPECT_EQ(temp.ReadBytes("well/test.dst"), before) << c.text;
        }
    }
    // Empty boxes stand for values not taken; texts stored elsewhere save again as they came.
    std::vector<DSTREPORT> dsts = FileDsts();
    // This text would fail the number check if typed. It is put into the file directly, in the
    // record the command opens, to show that a box left alone doesn't block Save or lose its text.
    SetFixedText(dsts[1].finalHydrostatic, "3150#");
    temp.WriteRecords<DSTREPORT>("well/test.dst", dsts);
    boxes.Clear();
    Run([](D& d) {
        d.SetText(D::kToEdit, "");
        // The blanks around the number are accepted and stored as typed, not trimmed.
        d.SetText(108, " 850.5 ");
        d.Press(D::kSaveButton);
    });
    EXPECT_TRUE(boxes.Boxes().empty());
    const DSTREPORT saved = FileDsts().at(1);
    EXPECT_EQ(FixedText(saved.initialFlowPressure), " 850.5 ");
    EXPECT_EQ(FixedText(saved.finalHydrostatic), "3150#");
}

TEST_F(DstDialogTest, PagingBeepsAtEitherEndAndAMarkerOpensItsTest)
{
    // From index 1 the first Previous reaches 0 and the second beeps. Two Next presses reach index
    // 2 and the third beeps, which makes the two beeps expected.
    WriteDsts(3);
    Run([&](D& d) {
        EXPECT_EQ(d.CurrentIndex(), 1);
        EXPECT_EQ(d.GetText(D::kFormationEdit), "F2");
        d.Press(D::kPreviousButton);
        d.Press(D::kPreviousButton);
        d.Press(D::kNextButton);
        d.Press(D::kNextButton);
        d.Press(D::kNextButton);
        EXPECT_EQ(d.GetText(D::kFormationEdit), "F3");
    }, 2);
    EXPECT_EQ(boxes.Beeps(), 2);
}

TEST_F(DstDialogTest, AnOlderFileIsConvertedOnOpeningAndTheOriginalKept)
{
    std::vector<OLDDSTREPORT> old(2);
    for (int i = 0; i < 2; ++i) {
        // Formation is left unset here, and the converted record must come out with an empty one.
        // The single sampler recovery text must land in the first line of the newer record's list,
        // with the second line empty.
        SetFixedText(old[i].number, FormatText("%d", i + 1));
        SetFixedText(old[i].fromDepth, FormatText("%d", 6000 + i));
        SetFixedText(old[i].finalHydrostatic, "3150");
        SetFixedText(old[i].samplerRecovery, "2 cu ft gas");
        SetFixedText(old[i].comments23[1], FormatText("last%d", i + 1));
    }
    temp.WriteRecords<OLDDSTREPORT>("well/test.dst", old);
    const std::string original = temp.ReadBytes("well/test.dst");
    Run([&](D& d) {
        EXPECT_EQ(d.Count(), 2);
        EXPECT_EQ(d.GetText(D::kFromEdit), "6001") << "the newest, second test";
    });
    // Opening and closing alone is enough to rewrite the file at the new record size; no Save is
    // pressed.
    EXPECT_EQ(FileBytes(), 2 * kDst);
    EXPECT_EQ(temp.ReadBytes("well/test.dst.old"), original);
    const std::vector<DSTREPORT> converted = FileDsts();
    EXPECT_EQ(FixedText(converted[0].formation), "");
    EXPECT_EQ(FixedText(converted[0].finalHydrostatic), "3150");
    EXPECT_EQ(FixedText(converted[0].samplerRecovery[0]), "2 cu ft gas");
    EXPECT_EQ(FixedText(converted[0].samplerRecovery[1]), "");
    EXPECT_EQ(FixedText(converted[1].comments23[1]), "last2");
}

TEST_F(DstDialogTest, ANewerFileWithAPartialTailKeepsItsWholeTests)
{
    WriteDsts(3);
    // The file is now 3 * kDst + 100 bytes long, no longer a whole number of records. The dialog
    // must count three tests and leave the tail in place.
    const std::string bytes = temp.ReadBytes("well/test.dst") + std::string(100, 'x');
    temp.WriteBytes("well/test.dst", bytes);
    Run([&](D& d) {
        EXPECT_EQ(d.Count(), 3);
        EXPECT_EQ(d.GetText(D::kFormationEdit), "F3");
    });
    EXPECT_EQ(temp.ReadBytes("well/test.dst"), bytes) << "never reread as older tests";
    EXPECT_FALSE(sys::FileSize(temp.File("well/test.dst.old")));
}

TEST_F(DstDialogTest, DeleteAsksFirstAndShowsTheTestThatTakesThePlace)
{
    struct Case {
        int32_t open;          // from 1
        const char* shownAfter;
    };
    // The shown place moves up one only when it lay below the second.
    const Case cases[] = {{3, "F2"}, {2, "F3"}, {1, "F2"}, {5, "F4"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.open);
        // Each round starts again from five tests, because the round before deleted one.
        WriteDsts(5);
        boxes.Clear();
        // The answer is set before the run, since the question comes up while Delete is being
        // pressed.
        boxes.Answer(ui::IDOK);
        std::string shown;
        Run([&](D& d) {
            d.Press(D::kDeleteButton);
            shown = d.GetText(D::kFormationEdit);
        }, c.open);
        EXPECT_EQ(shown, c.shownAfter);
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_EQ(boxes.Boxes()[0].caption, "Delete report");
        EXPECT_EQ(FileBytes(), 4 * kDst);
    }
    // The last round left four tests in the file, and after Cancel there must still be four.
    boxes.Answer(ui::IDCANCEL);
    Run([](D& d) { d.Press(D::kDeleteButton); });
    EXPECT_EQ(FileBytes(), 4 * kDst) << "Cancel deletes nothing";
}

TEST_F(DstDialogTest, DeletingTheOnlyTestRemovesTheFileAndClosesTheDialog)
{
    WriteDsts(1);
    // Loading the depths first proves that 7100 was in the list. Without it the 0 expected at the
    // end would hold even if Delete never touched the list.
    window.LoadDstDepths();
    ASSERT_EQ(window.dstDepths[0], 7100);
    boxes.Answer(ui::IDOK);
    bool closed = false;
    Run([&](D& d) {
        d.Press(D::kDeleteButton);
        closed = d.Ended();
    });
    EXPECT_TRUE(closed);
    EXPECT_NE(boxes.Boxes().at(0).text.find("deleted with its file at once"), std::string::npos);
    EXPECT_FALSE(sys::FileSize(temp.File("well/test.dst")));
    EXPECT_EQ(window.dstDepths[0], 0);
}

TEST_F(DstDialogTest, TheSecondTestPrintsOnePageNamedForItsFromDepth)
{
    if (!pdf_tools::Installed())
        GTEST_SKIP() << "poppler-utils and qpdf are not installed";
    window.BeginWellFileName(temp.File("well/W.dvw"));
    std::vector<DSTREPORT> dsts = {Dst(1, "7000"), Dst(2, "7450"), Dst(3, "8000")};
    // A text in the last comment line shows that the page reaches its end without spilling onto a
    // second one.
    SetFixedText(dsts[1].comments23[1], "LASTCOMMENT");
    SetFixedText(dsts[1].finalShutInTime, "120");
    temp.WriteRecords<DSTREPORT>("well/W.dst", dsts);
    print::RedirectPrintersToPdf(print::PdfTarget{temp.File("redirected.pdf"), 300});
    // This local host hides the fixture's member of the same name, so the checks below read the
    // boxes that it collected.
    ui::ScriptedMessageHost boxes;
    Run([](D& d) { d.Press(D::kPrintButton); }, 2);
    // The redirection is shared by the whole program. It is undone before the first ASSERT, which
    // could leave the test early and keep it on for later tests.
    print::RedirectPrintersToPdf(std::nullopt);
    const std::string pdf = window.dataFolder + "sendfile/W-DST_No2@7450.pdf";
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "Printed to\n" + pdf);
    ASSERT_TRUE(PdfPassesQpdf(pdf));
    EXPECT_EQ(PdfPageCount(pdf), 1);
    const std::string text = PdfPageText(pdf, 1);
    for (const char* words :
         {"DST REPORT", "From:", "7450", "FINAL SHUT IN:", "120", "LASTCOMMENT"})
        EXPECT_NE(text.find(words), std::string::npos) << words;
}

TEST(DstPagePen, ThreePixelsAtTheCommonUnitsTwoBelowSixtySixFromSixty)
{
    // Width doesn't simply grow with the unit: 36 gives 3 pixels, 40 drops to 2, and 60 jumps to
    // 6.
    struct Case {
        int32_t u, width;
    };
    for (const Case c :
         {Case{30, 3}, Case{36, 3}, Case{40, 2}, Case{12, 2}, Case{60, 6}, Case{120, 6}})
        EXPECT_EQ(dst_page::PagePenWidth(c.u), c.width) << c.u;
}

TEST(DstJobName, ATypedFromTextCannotLeadTheFileOutOfItsFolder)
{
    // Separators, colons and the dots of a ".." each become one underscore, so "../../" turns into
    // six. A single dot inside a number, as in 74.5, stays.
    EXPECT_EQ(dst_page::FileNameSafe("7450"), "7450");
    EXPECT_EQ(dst_page::FileNameSafe("../../etc/x"), "______etc_x");
    EXPECT_EQ(dst_page::FileNameSafe("a\\b:c"), "a_b_c");
    EXPECT_EQ(dst_page::FileNameSafe("74.5"), "74.5");
}

} // namespace
} // namespace dst_dialog_test
