/*
 * Sends key events to the edits of a small dialog and checks what a DVEdit does with them: it caps
 * the length and, on Enter, moves the focus on instead of pressing the default button. One table
 * of controls builds the dialog; two of its edits get a DVEdit, and others serve as contrast or as
 * controls that cannot become one. The fixture shows and activates the dialog before a test types,
 * while the last two tests build their own and leave it unshown.
 */
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <gtest/gtest.h>
#include <stdexcept>

#include "dialogs/DVEdit.h"
#include "platform/ui/dialogs/Dialog.h"

namespace {

constexpr ui::ControlResource kControls[] = {
    {103, ui::ControlKind::Static, "From", 25, 5, 35, 8},
    {101, ui::ControlKind::Edit, "", 18, 21, 50, 12},
    {102, ui::ControlKind::Edit, "", 135, 21, 50, 12},
    {104, ui::ControlKind::Edit, "", 18, 40, 50, 20, ui::MultiLine},
    {105, ui::ControlKind::Edit, "", 135, 40, 50, 12},
    {ui::IDOK, ui::ControlKind::DefPushButton, "OK", 24, 68, 30, 12},
    {ui::IDCANCEL, ui::ControlKind::PushButton, "Cancel", 74, 68, 30, 12},
};

constexpr ui::DialogResource kRange = {"RANGE", "MS Sans Serif", 8, 214, 84, kControls};

class EntryDialog : public ui::Dialog {
public:
    EntryDialog() : ui::Dialog(nullptr, kRange)
    {
        start = new DVEdit(*this, 101, 10);
        end = new DVEdit(*this, 102, 10);
    }
    DVEdit* start;
    DVEdit* end;
    // Counts the calls of CanClose, so a test can tell a close that was never tried from one that
    // was.
    int closeChecks = 0;

protected:
    bool CanClose() override
    {
        ++closeChecks;
        return true;
    }
};

void Type(QWidget* widget, const std::string& text)
{
    for (const char c : text) {
        // The key code is unknown and the text carries the character, so the edit sees plain
        // typing. sendEvent delivers at once, and the result can be read on return.
        QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(QChar(c)));
        QApplication::sendEvent(widget, &key);
    }
}

void Press(QWidget* widget, Qt::Key which)
{
    QKeyEvent key(QEvent::KeyPress, which, Qt::NoModifier);
    QApplication::sendEvent(widget, &key);
}

class DVEditTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dialog.Window()->show();
        dialog.Window()->activateWindow();
        QApplication::processEvents();
        dialog.SetFocus(101);
    }
    EntryDialog dialog;
};

TEST_F(DVEditTest, ALimitOfTenTakesNineCharacters)
{
    // Twelve characters are typed and the first nine stay: the limit of 10 allows one fewer.
    Type(dialog.Control(101), "123456789012");
    EXPECT_EQ(dialog.start->GetText(), "123456789");
}

TEST_F(DVEditTest, EnterMovesToTheNextFieldAndDoesNotCloseTheDialog)
{
    Type(dialog.Control(101), "5000");
    for (const Qt::Key enter : {Qt::Key_Return, Qt::Key_Enter}) {
        // The first round leaves the focus on 102, so it is put back before the second key.
        dialog.SetFocus(101);
        Press(dialog.Control(101), enter);
        EXPECT_EQ(dialog.FocusedId(), 102);
        EXPECT_TRUE(dialog.Window()->isVisible());
        EXPECT_FALSE(dialog.Ended());
        EXPECT_EQ(dialog.closeChecks, 0);
    }
    EXPECT_EQ(dialog.start->GetText(), "5000");
}

TEST_F(DVEditTest, EnterInAPlainEditStillPressesTheDefaultButton)
{
    dialog.SetFocus(105);
    Press(dialog.Control(105), Qt::Key_Return);
    EXPECT_TRUE(dialog.Ended());
    EXPECT_EQ(dialog.Result(), ui::IDOK);
    EXPECT_EQ(dialog.closeChecks, 1);
}

TEST_F(DVEditTest, OtherKeysEditAsUsual)
{
    Type(dialog.Control(101), "1234");
    Press(dialog.Control(101), Qt::Key_Backspace);
    // Backspace has taken the 4 from 1234, and the dash typed after Home lands in front.
    Press(dialog.Control(101), Qt::Key_Home);
    Type(dialog.Control(101), "-");
    EXPECT_EQ(dialog.start->GetText(), "-123");
    EXPECT_EQ(dialog.FocusedId(), 101);
}

TEST(DVEdit, SetTextAndGetTextReachItsControl)
{
    EntryDialog dialog;
    dialog.end->SetText("2500\xB0");
    EXPECT_EQ(dialog.GetText(102), "2500\xB0");
    EXPECT_EQ(dialog.end->Id(), 102);
}

TEST(DVEdit, OnlyASingleLineEditCanBecomeOne)
{
    EntryDialog dialog;
    EXPECT_THROW(DVEdit(dialog, 104, 10), std::invalid_argument); // multi-line
    EXPECT_THROW(DVEdit(dialog, 103, 10), std::invalid_argument); // a label
    EXPECT_THROW(DVEdit(dialog, 999, 10), std::invalid_argument); // absent
}

} // namespace
