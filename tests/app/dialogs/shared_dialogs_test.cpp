/*
 * Drives the dialogs shared around the log window without a user and checks what they hand back.
 * For RangeDlg and InputText a test first queues a script, then makes the call that runs the
 * dialog; the script fills in the controls and presses a button, and message boxes raised on the
 * way are collected in boxes. The message, status and help windows are instead put in their slots
 * on the LogWindow, created, and read directly. The fixture gives every test a fresh window and
 * fresh hosts, so scripts and boxes do not carry over.
 */
#include <gtest/gtest.h>

#include <QPointer>
#include <QWidget>

#include <cstring>
#include <string>

#include "app/dialogs/DV_MESSAGE_DLG.h"
#include "app/dialogs/HelpDlg.h"
#include "app/LogWindow.h"
#include "dialogs/RangeDlg.h"
#include "app/dialogs/STATUSDLG.h"
#include "platform/ui/dialogs/InputText.h"
#include "support/hosts/ui/ScriptedDialogHost.h"
#include "support/hosts/ui/ScriptedMessageHost.h"

namespace {

struct RangeCase {
    int32_t minimum;
    // Zero stands for no maximum from the caller: the refusal then names 100000 as the deepest
    // depth, as in the row with limits 1000 and 0.
    int32_t maximum;
    const char* start;
    const char* end;
    bool accepted;
    const char* box; // the message shown when refused; the depths handed back when accepted
};

// Limits 1000..3000 unless the case says otherwise: each edge on either side, the message naming
// the bound that was broken; text that is no depth is refused naming the depths allowed, and an
// accepted depth comes back as a whole number.
const RangeCase kRangeCases[] = {
    {0, 0, "", "", false, "From must be a number from 0 to 100000"},
    {0, 0, "abc", "-5", false, "From must be a number from 0 to 100000"},
    {0, 0, "0", "-5", true, "0 -5"},
    {1000, 3000, "999", "2000", false, "Start Value out of Range\nMust be 1000 ft or deeper"},
    {1000, 3000, "1000", "2000", true, "1000 2000"},
    {1000, 3000, "3000", "2000", false, "Start Value out of Range\nMust be shallower than 3000 ft"},
    {1000, 3000, "1000", "3000", true, "1000 3000"},
    {1000, 3000, "1000", "3001", false, "End Value out of Range\nMust be 3000 ft or less"},
    {1000, 3000, "1000", "1000", false, "End Value out of Range\nMust be deeper than 1000 ft"},
    {1000, 3000, "1000", "1001", true, "1000 1001"},
    {1000, 3000, "  +1500ft", "2500.9", true, "1500 2500"},
    {1000, 3000, "15oo", "2500", false, "From must be a number from 1000 to 3000"},
    {0, 3000, "0", "0", false, "End Value out of Range\nMust be deeper than 0 ft"},
    {0, 3000, "0", "deep", false, "To must be a number from 0 to 3000"},
    {1000, 0, "1000", "", false, "To must be a number from 1000 to 100000"},
};

// The two hosts live as long as the test, so a dialog or message box met anywhere in the body goes
// to them.
class SharedDialogsTest : public ::testing::Test {
protected:
    LogWindow window{ui::MessageQueue::Delivery::Manual};
    ui::ScriptedDialogHost dialogs;
    ui::ScriptedMessageHost boxes;
};

// Joins the common fixture to the table, so that a row gets its own window and its own empty list
// of boxes.
class RangeDlgTable : public SharedDialogsTest, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(RangeDlgTable, AcceptsOrRefusesByTheLimits)
{
    const RangeCase& c = GetParam();
    std::string start = "100", end = "200";
    // Odd starting values on purpose: a flag the dialog writes can be told from one it leaves
    // alone. The -1 for LAS 3 is what keeps that box hidden.
    int32_t las3 = -1, tab = 7, ppm = -1;
    RangeDlg dialog(nullptr, window, window.gasSystem, start, end, "From", "", "To", "Export",
                    c.minimum, c.maximum, &las3, &tab, &ppm);
    dialogs.Script([&](ui::Dialog& d) {
        d.SetText(RangeDlg::kStartEdit, c.start);
        d.SetText(RangeDlg::kEndEdit, c.end);
        d.Press(ui::IDOK);
    });
    // A refused OK leaves the dialog open, so a second script has to cancel it before Execute can
    // return.
    if (!c.accepted)
        dialogs.Script([](ui::Dialog& d) { d.Press(ui::IDCANCEL); });

    EXPECT_EQ(dialog.Execute(), c.accepted ? ui::IDOK : ui::IDCANCEL);
    if (c.accepted) {
        ASSERT_TRUE(boxes.Boxes().empty());
        // Both depths are compared in one string. Typed as "  +1500ft" and "2500.9" they come back
        // as "1500 2500": leading blanks, the plus sign, the unit and the fraction are gone.
        EXPECT_EQ(start + " " + end, c.box);
    } else {
        // Exactly one box: the dialog stops at the first broken bound. With "abc" and "-5" the
        // message is about From alone.
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_EQ(boxes.Boxes()[0].text, c.box);
    }
    // Hidden LAS 3 box: the caller's LAS 3 and tab flags are left alone; PPM is always written.
    EXPECT_EQ(las3, -1);
    EXPECT_EQ(tab, 7);
    EXPECT_EQ(ppm, 0);
}

INSTANTIATE_TEST_SUITE_P(Edges, RangeDlgTable, ::testing::ValuesIn(kRangeCases));

// The start depth 5000 and the typed 1 both lie outside 1000 to 3000, so a limit check on Cancel
// would show up as a message box.
TEST_F(SharedDialogsTest, RangeCancelLeavesBuffersAndFlagsAndShowsNothing)
{
    std::string start = "5000", end = "6000";
    int32_t las3 = 0, tab = 0, ppm = 0;
    RangeDlg dialog(nullptr, window, window.gasSystem, start, end, "From", "", "To", "Range", 1000,
                    3000, &las3, &tab, &ppm);
    dialogs.Script([](ui::Dialog& d) {
        d.SetText(RangeDlg::kStartEdit, "1");
        // The flag starts at 0 and the box is ticked before Cancel; a state copied back in spite
        // of the Cancel would turn las3 into 1.
        d.Check(RangeDlg::kLas3Check);
        d.Press(ui::IDCANCEL);
    });
    EXPECT_EQ(dialog.Execute(), ui::IDCANCEL);
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_EQ(start, "5000");
    EXPECT_EQ(end, "6000");
    EXPECT_EQ(las3, 0);
    EXPECT_EQ(ppm, 0);
}

TEST_F(SharedDialogsTest, RangeLas3SwitchesShowTheTabBoxAndReportTheirStates)
{
    std::string start = "100", end = "200";
    // LAS 3 starts at 1, so the dialog opens with that box ticked and the tab box in view. PPM
    // starts at -1 to prove it is written on OK.
    int32_t las3 = 1, tab = 0, ppm = -1;
    window.gasSystem = 10; // gas read from the WITS feed is in parts per million
    RangeDlg dialog(nullptr, window, window.gasSystem, start, end, "From", "", "To", "LAS", 0, 0,
                    &las3, &tab, &ppm);
    dialogs.Script([&](ui::Dialog& d) {
        EXPECT_EQ(d.Caption(), "LAS");
        EXPECT_EQ(d.GetText(RangeDlg::kLabel1), "From");
        EXPECT_FALSE(d.IsVisible(RangeDlg::kAdvanced));
        EXPECT_TRUE(d.IsChecked(RangeDlg::kLas3Check));
        EXPECT_TRUE(d.IsVisible(RangeDlg::kTabCheck));
        EXPECT_TRUE(d.IsVisible(RangeDlg::kPpmCheck)); // shown again by the LAS 3 pre-check
        EXPECT_TRUE(d.IsChecked(RangeDlg::kPpmCheck));
        d.Press(RangeDlg::kLas3Check); // off: the tab box goes with it
        EXPECT_FALSE(d.IsVisible(RangeDlg::kTabCheck));
        EXPECT_FALSE(d.IsChecked(RangeDlg::kTabCheck));
        d.Press(ui::IDOK);
    });
    EXPECT_EQ(dialog.Execute(), ui::IDOK);
    EXPECT_EQ(las3, 0);
    EXPECT_EQ(tab, 0);
    EXPECT_EQ(ppm, 1);
}

// The buffer belongs to the caller and its size counts the terminating zero: of ten typed
// characters, seven fit into eight bytes. Cancel returns 0 and wipes the old text, so a caller who
// still needs it must keep a copy.
TEST_F(SharedDialogsTest, InputTextOkCopiesAndCancelEmptiesTheBuffer)
{
    char buffer[8] = "2000";
    dialogs.Script([](ui::Dialog& d) {
        EXPECT_EQ(d.GetText(ui::InputEditId), "2000");
        d.SetText(ui::InputEditId, "1234567890");
        d.Press(ui::IDOK);
    });
    EXPECT_EQ(window.InputText("Start", "Start depth", buffer, sizeof buffer), 1);
    EXPECT_STREQ(buffer, "1234567"); // one character less than the buffer

    dialogs.Script([](ui::Dialog& d) { d.Press(ui::IDCANCEL); });
    EXPECT_EQ(window.InputText("Start", "Start depth", buffer, sizeof buffer), 0);
    EXPECT_EQ(buffer[0], '\0');
}

TEST_F(SharedDialogsTest, MessageWindowShowsAndLeavesTheTextInCapitals)
{
    std::string text = "wits link lost, check cable 2";
    // The dialog works on the caller's own string, not on a copy: after Create the local text
    // itself is in capitals.
    window.messageWindow = std::make_unique<DV_MESSAGE_DLG>(window, text);
    window.messageWindow->Create();
    EXPECT_EQ(text, "WITS LINK LOST, CHECK CABLE 2");
    EXPECT_EQ(window.messageWindow->GetText(DV_MESSAGE_DLG::kMessageStatic), text);
    window.messageWindow->Press(DV_MESSAGE_DLG::kCloseButton);
    // The close button ends the dialog but does not empty the slot; the object is still there to
    // be asked.
    EXPECT_TRUE(window.messageWindow->Ended());
}

TEST_F(SharedDialogsTest, StatusLinesTakeOnlyTheTextsGiven)
{
    window.statusWindow = std::make_unique<STATUSDLG>(window);
    STATUSDLG& status = *window.statusWindow;
    status.Create();
    status.SetLines("Building view", "row 1", false);
    // A null text means leave that line as it is, so a caller can renew one line without knowing
    // the other.
    status.SetLines(nullptr, nullptr, false);
    EXPECT_EQ(status.GetText(STATUSDLG::kLine1), "Building view");
    EXPECT_EQ(status.GetText(STATUSDLG::kLine2), "row 1");
    status.SetLines(nullptr, "row 2", false);
    EXPECT_EQ(status.GetText(STATUSDLG::kLine1), "Building view");
    EXPECT_EQ(status.GetText(STATUSDLG::kLine2), "row 2");
    // With the last argument true the window is hidden and the texts passed along are not taken
    // over.
    status.SetLines("ignored", "ignored", true);
    EXPECT_FALSE(status.Window()->isVisible());
    EXPECT_EQ(status.GetText(STATUSDLG::kLine2), "row 2");
}

TEST_F(SharedDialogsTest, HelpWindowEmptiesItsSlotWhenGone)
{
    // The slot is a plain pointer. Deleting the dialog has to set it to null, or later code would
    // test and use a dangling address.
    window.helpWindow = new HelpDlg(window, "Line one", nullptr);
    window.helpWindow->Create();
    EXPECT_EQ(window.helpWindow->Caption(), "GAS MONITOR HELP");
    // Without a heading the heading control is hidden.
    EXPECT_FALSE(window.helpWindow->IsVisible(HelpDlg::kHeadingStatic));
    EXPECT_EQ(window.helpWindow->GetText(HelpDlg::kHelpEdit), "Line one");
    delete window.helpWindow;
    EXPECT_EQ(window.helpWindow, nullptr);

    window.helpWindow = new HelpDlg(window, "text", "Heading", false);
    window.helpWindow->Create();
    EXPECT_EQ(window.helpWindow->GetText(HelpDlg::kHeadingStatic), "Heading");
    EXPECT_NE(window.helpWindow->Caption(), "GAS MONITOR HELP");
}

// The one close every help toggle uses: the window goes and the slot is empty; with none open
// nothing happens.
TEST_F(SharedDialogsTest, ClosingTheHelpWindowDeletesItAndEmptiesTheSlot)
{
    window.CloseHelpWindow();
    EXPECT_EQ(window.helpWindow, nullptr);
    window.helpWindow = new HelpDlg(window, "text", nullptr);
    window.helpWindow->Create();
    // QPointer turns null when its widget is destroyed, which tells a deleted window from one that
    // was merely hidden.
    QPointer<QWidget> shown = window.helpWindow->Window();
    shown->show();
    window.CloseHelpWindow();
    EXPECT_EQ(window.helpWindow, nullptr);
    EXPECT_TRUE(shown.isNull());
}

} // namespace
