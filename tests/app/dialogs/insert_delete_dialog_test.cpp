/*
 * Drives the insert, delete and check dialog through scripted steps and checks the message boxes,
 * the status text and the record file it leaves. A test queues its step first and then calls the
 * window command, which opens the dialog and runs the step inside that call; values caught by
 * reference are compared afterwards. Entries are judged when the count edit is left, and accepted
 * ones enable Continue, which does the work. The last test swaps in the on-screen message host and
 * measures where the box stands.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QRect>
#include <QTimer>
#include <QWidget>

#include <string>
#include <vector>

#include "app/LogWindow.h"
#include "common/CommandIds.h"
#include "app/dialogs/InsertDelete.h"
#include "platform/ui/ScreenMessages.h"
#include "support/files/TempWellFolder.h"
#include "support/hosts/ui/ScriptedDialogHost.h"
#include "support/hosts/ui/ScriptedMessageHost.h"
#include "wellfile/records/RECORD.h"

namespace {

// A well of depths 3000..6000 run through the Insert Delete dialog.
class InsertDeleteDialogTest : public ::testing::Test {
protected:
    InsertDeleteDialogTest()
    {
        window.dataFolder = folder.Path();
        window.BeginWellFileName(folder.File("well.dvw"));
        std::vector<RECORD> records;
        // Both ends are included, so there are (6000 - 3000) / 2 + 1 = 1501 records, the number
        // the refusals must leave unchanged.
        for (int32_t depth = 3000; depth <= 6000; depth += 2) {
            RECORD record;
            record.depth = depth;
            records.push_back(record);
        }
        folder.WriteRecords<RECORD>("well.dvw", records);
        window.startDepth = 3000;
        window.currentDepth = 6000;
    }

    // Chooses an operation, enters depth and count and leaves the count edit.
    static void Enter(ui::Dialog& d, int radio, const char* depth, const char* count)
    {
        d.Press(radio);
        d.SetText(InsertDelete::kDepthEdit, depth);
        d.SetText(InsertDelete::kCountEdit, count);
        // Leaving the edit comes last, when both entries are in place to be judged.
        d.Leave(InsertDelete::kCountEdit);
    }

    // Reads the file again on each call, so it counts what is on disk and not what the window
    // holds.
    std::size_t RecordCount() const { return folder.ReadRecords<RECORD>("well.dvw").size(); }

    TempWellFolder folder;
    ui::ScriptedMessageHost messages;
    ui::ScriptedDialogHost dialogs;
    // Declared last and so destroyed first, while the folder and the scripted hosts still exist.
    LogWindow window;
};

TEST_F(InsertDeleteDialogTest, InsertAtAnOddDepthStartsOneStepBelowIt)
{
    std::string status;
    bool continueEnabled = false;
    dialogs.Script([&](ui::Dialog& d) {
        // The records lie on even depths, so 5001 becomes 5002, found at index (5002 - 3000) / 2 =
        // 1001.
        Enter(d, InsertDelete::kInsertRadio, "5001", "3");
        status = d.GetText(InsertDelete::kStatus);
        continueEnabled = d.IsEnabled(InsertDelete::kContinue);
        d.Press(InsertDelete::kContinue);
        EXPECT_EQ(d.GetText(InsertDelete::kStatus), "Insert Done");
        EXPECT_EQ(d.GetText(InsertDelete::kDepthEdit), "");
        EXPECT_TRUE(window.commandDialogOpen);
        d.Press(ui::IDOK);
    });
    window.CmInsertDeleteRecords();

    EXPECT_TRUE(continueEnabled);
    EXPECT_EQ(status, " Inserting 3 records at 5002, click continue to proceed, or cancel to "
                      "return unchanged ");
    EXPECT_EQ(RecordCount(), 1501u + 3);
    EXPECT_EQ(folder.ReadRecords<RECORD>("well.dvw")[1001].depth, 5002);
    EXPECT_FALSE(window.commandDialogOpen);
}

struct EntryCase {
    const char* depth;
    const char* count;
    const char* box;
    const char* caption;
};

// Counts of 0 and 100 lie just outside 1 to 99, and 3008 and 5992 one record outside 3010 to 5990,
// which is ten feet in from each end. The box texts are compared whole, so they must match the
// dialog's to the letter.
const EntryCase kEntryCases[] = {
    {"5000", "0", "Number of records must be greater than 0and less than 100. If more records "
                  "needed,please call Drevano Support",
     "Invalid Entry"},
    {"5000", "100", "Number of records must be greater than 0and less than 100. If more records "
                    "needed,please call Drevano Support",
     "Invalid Entry"},
    {"5992", "3", "Depth must be a whole number from 3010 to 5990", "Invalid Entry"},
    {"3008", "3", "Depth must be a whole number from 3010 to 5990", "Invalid Entry"},
    {"50x0", "3", "Depth must be a whole number from 3010 to 5990", "Invalid Entry"},
};

TEST_F(InsertDeleteDialogTest, EntriesOutOfRangeAreRefusedAndNothingIsWritten)
{
    for (const EntryCase& c : kEntryCases) {
        // The message host outlives a round; clearing it lets the count of one below speak for
        // this case alone.
        messages.Clear();
        // Starts true so that a step that never ran would fail the check.
        bool continueEnabled = true;
        dialogs.Script([&](ui::Dialog& d) {
            Enter(d, InsertDelete::kDeleteRadio, c.depth, c.count);
            continueEnabled = d.IsEnabled(InsertDelete::kContinue);
            d.Press(ui::IDCANCEL);
        });
        window.CmInsertDeleteRecords();
        ASSERT_EQ(messages.Boxes().size(), 1u) << c.depth << " " << c.count;
        EXPECT_EQ(messages.Boxes()[0].text, c.box);
        EXPECT_EQ(messages.Boxes()[0].caption, c.caption);
        EXPECT_FALSE(continueEnabled);
        EXPECT_EQ(RecordCount(), 1501u);
    }
}

TEST_F(InsertDeleteDialogTest, GoingBackIntoAnEntryWithdrawsTheOfferToContinue)
{
    dialogs.Script([&](ui::Dialog& d) {
        for (const int edit : {InsertDelete::kDepthEdit, InsertDelete::kCountEdit}) {
            // Both entries are made afresh in each round, because the round before ended with
            // Continue withdrawn.
            Enter(d, InsertDelete::kDeleteRadio, "5000", "2");
            ASSERT_TRUE(d.IsEnabled(InsertDelete::kContinue));
            d.Enter(edit);
            EXPECT_FALSE(d.IsEnabled(InsertDelete::kContinue)) << edit;
            EXPECT_EQ(d.GetText(InsertDelete::kStatus), "") << edit;
        }
        d.Press(ui::IDCANCEL);
    });
    window.CmInsertDeleteRecords();
    EXPECT_EQ(RecordCount(), 1501u);
}

TEST_F(InsertDeleteDialogTest, CheckCommandOffersOnlyTheCheck)
{
    std::string caption;
    bool insertEnabled = true;
    dialogs.Script([&](ui::Dialog& d) {
        caption = d.Caption();
        insertEnabled = d.IsEnabled(InsertDelete::kInsertRadio);
        d.Press(InsertDelete::kCheckRadio);
        d.Press(InsertDelete::kContinue);
        EXPECT_EQ(d.GetText(InsertDelete::kStatus), "No Errors Found");
        d.Press(ui::IDOK);
    });
    window.CmCheckFileDepths();
    EXPECT_EQ(caption, "Check File Depths");
    EXPECT_FALSE(insertEnabled);
}

TEST_F(InsertDeleteDialogTest, DrillingModeJournalsOpenAndClose)
{
    // Both flags are set before the command runs. Cancelling still journals the close, and both
    // entries carry the current depth, 6000.
    window.drillingMode = true;
    window.wellFileOpen = true;
    dialogs.Script([](ui::Dialog& d) { d.Press(ui::IDCANCEL); });
    window.CmInsertDeleteRecords();
    const std::string journal = folder.ReadBytes("dvdata.txt");
    EXPECT_NE(journal.find("OPEN INSERT/DELETE AT  6000  "), std::string::npos);
    EXPECT_NE(journal.find("CLOSE INSERT/DELETE  AT  6000  "), std::string::npos);
}

// The real box on the screen: the range refusal must leave the depth and count it names in view.
TEST_F(InsertDeleteDialogTest, RangeRefusalStandsClearOfTheDialog)
{
    // SetMessageHost hands back the host it replaces, kept here to be put back at the end.
    ui::MessageHost* scripted = ui::SetMessageHost(&ui::ScreenMessages());
    for (const int top : {80, 400}) {
        QRect dialogFrame;
        QRect boxFrame;
        dialogs.Script([&](ui::Dialog& d) {
            d.Window()->setWindowModality(Qt::ApplicationModal);
            d.Window()->move(200, top);
            d.Window()->show();
            dialogFrame = d.Window()->frameGeometry();
            // The box holds up the Enter call below until it is answered, so the click is queued
            // first and fires from the box's own event loop.
            QTimer::singleShot(0, [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                ASSERT_NE(box, nullptr);
                boxFrame = box->frameGeometry();
                box->button(QMessageBox::Ok)->click();
            });
            Enter(d, InsertDelete::kDeleteRadio, "5992", "3");
            d.Press(ui::IDCANCEL);
        });
        window.CmInsertDeleteRecords();
        // A frame still empty means the box was never measured, and an empty one would pass the
        // overlap check that follows.
        ASSERT_FALSE(boxFrame.isEmpty()) << top;
        EXPECT_FALSE(boxFrame.intersects(dialogFrame))
            << top << ": box at " << boxFrame.y() << ", dialog " << dialogFrame.y() << ".."
            << dialogFrame.bottom();
    }
    ui::SetMessageHost(scripted);
}

} // namespace
