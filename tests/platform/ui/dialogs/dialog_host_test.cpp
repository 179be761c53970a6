/*
 * Runs dialogs to their end in two ways: under a scripted host that hands the open dialog one step
 * after another, and in Qt's real modal loop. It also covers modeless dialogs opened with Create,
 * and the InputText prompt. A scripted test sets up its host and steps before Execute is called.
 * The modal tests queue a zero timer before Execute instead, and act from inside the loop when it
 * fires.
 */
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QElapsedTimer>
#include <QTimer>
#include <gtest/gtest.h>
#include <stdexcept>

#include "TestDialog.h"
#include "platform/ui/dialogs/InputText.h"
#include "support/hosts/ui/ScriptedDialogHost.h"

namespace {

using namespace uitest;

TEST(ScriptedDialogHost, ExecuteRunsSetupThenTheScriptAndAnswersTheButton)
{
    ui::ScriptedDialogHost host;
    host.Script([](ui::Dialog& d) {
        EXPECT_EQ(d.GetText(kStart), "1000"); // SetupWindow has run
        d.SetText(kStart, "5000");
        d.Press(ui::IDOK);
    });
    TestDialog dialog;
    EXPECT_EQ(dialog.Execute(), ui::IDOK);
    EXPECT_EQ(dialog.setups, 1);
    EXPECT_EQ(dialog.closeChecks, 1);
    // The close check saw the text set by the script, not the "1000" from the set-up, so it ran
    // after the step's change.
    EXPECT_EQ(dialog.startOnClose, "5000");
    EXPECT_EQ(host.Captions(), std::vector<std::string>{"RANGE"});
}

TEST(ScriptedDialogHost, RefusedCloseKeepsTheDialogOpenForTheNextStep)
{
    ui::ScriptedDialogHost host;
    TestDialog dialog;
    dialog.allowClose = false;
    // The step captures the test's own dialog because allowClose belongs to TestDialog and cannot
    // be reached through the ui::Dialog it is given.
    host.Script([&](ui::Dialog& d) {
        d.Press(ui::IDOK);
        EXPECT_FALSE(d.Ended());
        dialog.allowClose = true;
    });
    host.Script([](ui::Dialog& d) { d.Press(ui::IDOK); });
    EXPECT_EQ(dialog.Execute(), ui::IDOK);
    // One check for the refused OK in the first step and one for the accepted OK in the second.
    EXPECT_EQ(dialog.closeChecks, 2);
    EXPECT_EQ(host.StepsLeft(), 0u);
}

TEST(ScriptedDialogHost, CancelClosesWithoutTheCloseCheck)
{
    ui::ScriptedDialogHost host;
    host.Script([](ui::Dialog& d) { d.Press(ui::IDCANCEL); });
    TestDialog dialog;
    // A close check would refuse here, so the dialog can only end if Cancel does not ask.
    dialog.allowClose = false;
    EXPECT_EQ(dialog.Execute(), ui::IDCANCEL);
    EXPECT_EQ(dialog.closeChecks, 0);
}

TEST(ScriptedDialogHost, ADialogLeftOpenWithNoStepsIsReported)
{
    ui::ScriptedDialogHost host;
    host.Script([](ui::Dialog& d) { d.SetText(kStart, "1"); });
    TestDialog dialog;
    // The only step presses no button. Throwing turns a script that forgot to close its dialog
    // into a failure instead of an endless wait.
    EXPECT_THROW(dialog.Execute(), std::logic_error);
}

TEST(ScriptedDialogHost, ButtonsWithoutTheirStandardIdsCanEndADialog)
{
    ui::ScriptedDialogHost host;
    TestDialog dialog;
    // EndDialog ends the dialog with the id it is given and does not ask CanClose, hence the count
    // of 0 below.
    dialog.On(kAdvanced, ui::Notify::Clicked, [&] { dialog.EndDialog(kAdvanced); });
    host.Script([](ui::Dialog& d) { d.Press(kAdvanced); });
    EXPECT_EQ(dialog.Execute(), kAdvanced);
    EXPECT_EQ(dialog.closeChecks, 0);
}

// The Qt host runs the real modal loop; the test presses OK from inside it.
TEST(QtDialogHost, ExecuteRunsTheModalLoopUntilAButtonEndsIt)
{
    TestDialog dialog;
    bool wasModal = false;
    // Queued before Execute, the timer can only fire once the loop runs. Modality is noted inside
    // it because the window is no longer modal after Execute returns.
    QTimer::singleShot(0, [&] {
        wasModal = QApplication::activeModalWidget() == dialog.Window();
        dialog.SetText(kStart, "7");
        dialog.Press(ui::IDOK);
    });
    EXPECT_EQ(dialog.Execute(), ui::IDOK);
    EXPECT_TRUE(wasModal);
    EXPECT_EQ(dialog.startOnClose, "7");
    EXPECT_FALSE(dialog.Window()->isVisible());
}

// A dialog that finds nothing to ask in its set-up ends there.
class EndsInSetup : public TestDialog {
protected:
    // Replaces the inherited set-up entirely, so setups stays 0 and the start edit is not filled.
    void SetupWindow() override { EndDialog(kAdvanced); }
};

TEST(QtDialogHost, ADialogEndedInItsSetupDoesNotWait)
{
    // The guard timer below may still be pending when Execute returns. It has the window as its
    // context, so it goes when the window does and cannot reach a destroyed dialog.
    EndsInSetup dialog;
    // Only a guard: if the modal loop ran, this would end it with another result.
    QTimer::singleShot(0, dialog.Window(), [&] { dialog.EndDialog(ui::IDCANCEL); });
    EXPECT_EQ(dialog.Execute(), kAdvanced);
}

TEST(QtDialogHost, EnterPressesTheDefaultButtonAndEscapeCancels)
{
    struct Key {
        Qt::Key key;
        int result;
        int closeChecks;
    };
    for (const Key& press : {Key{Qt::Key_Return, ui::IDOK, 1}, Key{Qt::Key_Escape, ui::IDCANCEL, 0}}) {
        // A new dialog for each key starts the count of close checks at zero: Return must cause
        // one, Escape none.
        TestDialog dialog;
        QTimer::singleShot(0, [&] {
            QKeyEvent key(QEvent::KeyPress, press.key, Qt::NoModifier);
            // The key is sent to an edit, as when the user is typing, and has to find its way up
            // to the dialog from there.
            QApplication::sendEvent(dialog.Control(kStart), &key);
        });
        EXPECT_EQ(dialog.Execute(), press.result);
        EXPECT_EQ(dialog.closeChecks, press.closeChecks);
    }
}

TEST(ModelessDialog, CreateShowsItAndButtonsEndIt)
{
    TestDialog dialog;
    dialog.Create();
    EXPECT_TRUE(dialog.Window()->isVisible());
    EXPECT_FALSE(dialog.Window()->isModal());
    EXPECT_EQ(dialog.setups, 1);
    EXPECT_EQ(dialog.GetText(kStart), "1000");

    dialog.allowClose = false;
    dialog.Press(ui::IDOK);
    EXPECT_TRUE(dialog.Window()->isVisible());
    // The close check still refuses at this point, so the window goes away only because Cancel
    // skips it.
    dialog.Press(ui::IDCANCEL);
    EXPECT_FALSE(dialog.Window()->isVisible());
    EXPECT_EQ(dialog.Result(), ui::IDCANCEL);
}

// A window made before its owner is on screen waits for it: shown first, a window manager
// would stack it behind the owner. One made over a shown owner shows at once.
TEST(ModelessDialog, AWindowWhoseOwnerIsNotOnScreenYetFollowsIt)
{
    QWidget owner;
    // The owner deletes the dialog along with its window when it goes out of scope, so neither of
    // the dialogs made here is deleted by hand.
    auto* dialog = new TestDialog(&owner);
    dialog->Create();
    // Set-up runs inside Create even though showing the window is put off.
    EXPECT_EQ(dialog->setups, 1);
    EXPECT_FALSE(dialog->Window()->isVisible());

    owner.show();
    QElapsedTimer waited;
    waited.start();
    // The window follows its owner through the event loop, so events are processed in short turns.
    // The five-second limit makes a window that stays hidden fail the check below instead of
    // hanging the test.
    while (!dialog->Window()->isVisible() && waited.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_TRUE(dialog->Window()->isVisible());

    auto* second = new TestDialog(&owner);
    second->Create();
    EXPECT_TRUE(second->Window()->isVisible());
}

TEST(ModelessDialog, TheCloseBoxAsksCanClose)
{
    TestDialog dialog;
    dialog.Create();
    dialog.allowClose = false;
    // close() returns false when the window refuses. Unlike the Cancel button, the close box asks
    // CanClose each time, which gives the two checks counted at the end.
    EXPECT_FALSE(dialog.Window()->close());
    EXPECT_TRUE(dialog.Window()->isVisible());
    dialog.allowClose = true;
    EXPECT_TRUE(dialog.Window()->close());
    EXPECT_FALSE(dialog.Window()->isVisible());
    EXPECT_EQ(dialog.closeChecks, 2);
}

TEST(InputText, OkHandsBackTheTypedText)
{
    ui::ScriptedDialogHost host;
    host.Script([](ui::Dialog& d) {
        EXPECT_EQ(d.Caption(), "Start Depth");
        EXPECT_EQ(d.GetText(ui::InputPromptId), "Enter the start depth");
        EXPECT_EQ(d.GetText(ui::InputEditId), "1000");
        EXPECT_EQ(d.FocusedId(), ui::InputEditId);
        d.SetText(ui::InputEditId, "5000");
        d.Press(ui::IDOK);
    });
    // The string works both ways: its value fills the edit first and OK overwrites it with the
    // typed text.
    std::string text = "1000";
    EXPECT_TRUE(ui::InputText(nullptr, "Start Depth", "Enter the start depth", text));
    EXPECT_EQ(text, "5000");
}

TEST(InputText, CancelLeavesTheTextAlone)
{
    ui::ScriptedDialogHost host;
    host.Script([](ui::Dialog& d) {
        d.SetText(ui::InputEditId, "5000");
        d.Press(ui::IDCANCEL);
    });
    std::string text = "1000";
    EXPECT_FALSE(ui::InputText(nullptr, "Start Depth", "Depth", text));
    EXPECT_EQ(text, "1000");
}

TEST(InputText, TheUserTypesNoMoreThanTheLimit)
{
    ui::ScriptedDialogHost host;
    host.Script([](ui::Dialog& d) {
        auto* edit = qobject_cast<QLineEdit*>(d.Control(ui::InputEditId));
        edit->selectAll();
        // Inserting through the widget stands in for typing, which the limit applies to: of nine
        // digits the first five stay.
        edit->insert(QStringLiteral("123456789"));
        d.Press(ui::IDOK);
    });
    std::string text;
    EXPECT_TRUE(ui::InputText(nullptr, "Depth", "Depth", text, 5));
    EXPECT_EQ(text, "12345");
}

} // namespace
