/*
 * Checks a dialog built from the shared table: where its widgets sit, what kind they are, how text
 * is converted, and how selection, notices and focus behave. The tests work through the dialog's
 * own calls and reach for the Qt widget where they must act as the user or see what Qt really
 * holds. Expected positions are worked out here from the font's metrics. The focus tests share a
 * fixture that shows and activates the window first.
 */
#include <QApplication>
#include <QCheckBox>
#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <cmath>
#include <gtest/gtest.h>

#include "TestDialog.h"
#include "platform/ui/dialogs/DialogUnits.h"

namespace {

using namespace uitest;

// Base units of the test dialog's font, worked out here from the font's letters.
ui::DialogUnits ExpectedUnits(const QFont& font)
{
    const QFontMetrics metrics(font);
    // Integer steps round the average of 52 letters to the nearest pixel: an alphabet 330 pixels
    // wide gives 330 / 26 = 12, then (12 + 1) / 2 = 6.
    const int alphabet = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    return {(alphabet / 26 + 1) / 2, metrics.height()};
}

// One horizontal unit is a quarter of the character width. With a width of 6, x = 25 gives 37.5,
// which rounds to 38; dividing by 4.0 keeps the half that an integer division would drop.
int Across(int x, const ui::DialogUnits& units)
{
    return static_cast<int>(std::lround(x * units.charWidth / 4.0));
}

int Down(int y, const ui::DialogUnits& units)
{
    return static_cast<int>(std::lround(y * units.charHeight / 8.0));
}

TEST(DialogBuild, ControlsSitWhereTheirDialogUnitsSay)
{
    TestDialog dialog;
    EXPECT_EQ(dialog.Window()->font().family(), QStringLiteral("DejaVu Sans"));
    // 8 points at 96 pixels per inch are 8 * 96 / 72 = 10.67 pixels, rounded to 11.
    EXPECT_EQ(dialog.Window()->font().pixelSize(), 11);
    const ui::DialogUnits units = ExpectedUnits(dialog.Window()->font());
    // A zero width would make every expected x and width zero, so the comparisons below would mean
    // nothing.
    ASSERT_GT(units.charWidth, 0);

    for (const ui::ControlResource& control : kTestControls) {
        // Control(-1) is null and must not be dereferenced. Combo boxes take their height from Qt,
        // which the next test covers.
        if (control.id == -1 || control.kind == ui::ControlKind::ComboBox)
            continue;
        // Position and size are rounded separately, not the right edge. With a width of 6, x = 25
        // and w = 35 give 38 and 53, so the control ends at 91, although 60 units alone would give
        // 90.
        const QRect expected(Across(control.x, units), Down(control.y, units),
                             Across(control.w, units), Down(control.h, units));
        EXPECT_EQ(dialog.Control(control.id)->geometry(), expected) << control.id;
    }
    EXPECT_EQ(dialog.Window()->size(), QSize(Across(214, units), Down(146, units)));
    EXPECT_EQ(dialog.Caption(), "RANGE");
}

TEST(DialogBuild, ComboBoxesTakeOneLineNotTheirListHeight)
{
    TestDialog dialog;
    QWidget* combo = dialog.Control(kUnits);
    // The table's height of 60 units leaves room for the opened list, so the closed box is
    // compared with Qt's own preferred height.
    EXPECT_EQ(combo->height(), combo->sizeHint().height());
    EXPECT_EQ(combo->x(), ExpectedUnits(dialog.Window()->font()).ToPixelsX(70));
}

TEST(DialogBuild, ControlsAreTheWidgetsTheirKindsAsk)
{
    TestDialog dialog;
    EXPECT_NE(qobject_cast<QLineEdit*>(dialog.Control(kStart)), nullptr);
    EXPECT_NE(qobject_cast<QPlainTextEdit*>(dialog.Control(kNote)), nullptr);
    EXPECT_NE(qobject_cast<QCheckBox*>(dialog.Control(kPpm)), nullptr);
    EXPECT_NE(qobject_cast<QRadioButton*>(dialog.Control(kFeet)), nullptr);
    EXPECT_NE(qobject_cast<QListWidget*>(dialog.Control(kNames)), nullptr);
    EXPECT_FALSE(qobject_cast<QComboBox*>(dialog.Control(kUnits))->isEditable());
    EXPECT_EQ(dialog.Control(-1), nullptr);
    EXPECT_EQ(dialog.Control(999), nullptr);
}

TEST(DialogBuild, StyleFlagsAreHonoured)
{
    TestDialog dialog;
    // The window is not shown yet, when Qt's isVisible is false for every child, so the dialog's
    // IsVisible has to answer from the control's own state.
    EXPECT_FALSE(dialog.IsVisible(kLas3));
    EXPECT_TRUE(dialog.IsVisible(kPpm));
    EXPECT_FALSE(dialog.IsEnabled(kLocked));
    EXPECT_TRUE(dialog.IsEnabled(kStart));
    EXPECT_TRUE(qobject_cast<QLineEdit*>(dialog.Control(kEnd))->isReadOnly());
    EXPECT_FALSE(qobject_cast<QLineEdit*>(dialog.Control(kStart))->isReadOnly());
    EXPECT_EQ(qobject_cast<QPlainTextEdit*>(dialog.Control(kNote))->verticalScrollBarPolicy(),
              Qt::ScrollBarAlwaysOn);

    // A hidden control stays hidden once the dialog is on screen; a shown one comes up.
    dialog.Window()->show();
    EXPECT_FALSE(dialog.Control(kLas3)->isVisible());
    EXPECT_TRUE(dialog.Control(kPpm)->isVisible());
    dialog.Window()->hide();
}

TEST(DialogControls, TextsCrossAsWindows1252)
{
    TestDialog dialog;
    // The degree sign is the single byte B0 here, but the two bytes C2 B0 in the UTF-8 used for
    // the check below.
    const std::string degrees = "45\xB0 incl.";
    for (const int id : {kStartLabel, kStart, kEnd, kPpm, kAdvanced}) {
        dialog.SetText(id, degrees);
        EXPECT_EQ(dialog.GetText(id), degrees) << id;
    }
    // A round trip would also succeed if the bytes were misread the same way in both directions,
    // so the text Qt holds is checked too.
    EXPECT_EQ(qobject_cast<QLineEdit*>(dialog.Control(kStart))->text(),
              QString::fromUtf8("45\xC2\xB0 incl."));
    dialog.SetCaption("Caf\xE9");
    EXPECT_EQ(dialog.Window()->windowTitle(), QString::fromUtf8("Caf\xC3\xA9"));
    EXPECT_EQ(dialog.Caption(), "Caf\xE9");
}

// A name that becomes a file crosses in the system's UTF-8: typed letters outside the code page
// survive, and a name still in the older single bytes shows as its letters.
TEST(DialogControls, FileNamesCrossAsTheSystemsUtf8)
{
    TestDialog dialog;
    auto* edit = qobject_cast<QLineEdit*>(dialog.Control(kStart));
    // The literal is split before "and" because a hex escape takes every hex digit that follows,
    // and "a" is one. The Greek alpha, CE B1, has no place in Windows-1252, so it shows that the
    // path calls do not go through that code page.
    const std::string typed = "Pozo \xC3\xB1" "and\xC3\xBA \xCE\xB1#1";
    edit->setText(QString::fromUtf8(typed));
    EXPECT_EQ(dialog.GetPathText(kStart), typed);

    dialog.SetPathText(kStart, "Pozo_\xC3\xB1" "and\xC3\xBA-1-H.dvw");
    EXPECT_EQ(edit->text(), QString::fromUtf8("Pozo_\xC3\xB1" "and\xC3\xBA-1-H.dvw"));
    // E9 followed by a full stop is not valid UTF-8, so this name has to be read as single bytes.
    dialog.SetPathText(kStart, "Caf\xE9.dvw");
    EXPECT_EQ(edit->text(), QString::fromUtf8("Caf\xC3\xA9.dvw"));
    EXPECT_EQ(dialog.GetPathText(kStartLabel), "") << "a label names no file";
}

TEST(DialogControls, MultiLineEditsKeepWindowsLineEnds)
{
    TestDialog dialog;
    // The widget holds a line break as one newline, so SetText has to drop the carriage return and
    // GetText has to put it back.
    dialog.SetText(kNote, "first\r\nsecond");
    EXPECT_EQ(qobject_cast<QPlainTextEdit*>(dialog.Control(kNote))->toPlainText(),
              QStringLiteral("first\nsecond"));
    EXPECT_EQ(dialog.GetText(kNote), "first\r\nsecond");
}

TEST(DialogControls, UnknownIdsAreIgnored)
{
    TestDialog dialog;
    // The calls that change something only have to return without harm; the readers below answer
    // with an empty text, false or -1.
    dialog.SetText(999, "x");
    dialog.Check(999);
    dialog.Show(999, true);
    EXPECT_EQ(dialog.GetText(999), "");
    EXPECT_FALSE(dialog.IsChecked(999));
    EXPECT_FALSE(dialog.IsVisible(999));
    EXPECT_EQ(dialog.GetSelIndex(999), -1);
}

TEST(DialogControls, CheckShowAndEnableByThePrograms)
{
    TestDialog dialog;
    dialog.Check(kLas3);
    dialog.Show(kLas3, true);
    dialog.Enable(kLocked, true);
    EXPECT_TRUE(dialog.IsChecked(kLas3));
    EXPECT_TRUE(dialog.IsVisible(kLas3));
    EXPECT_TRUE(dialog.IsEnabled(kLocked));
    dialog.Check(kLas3, false);
    dialog.Show(kPpm, false);
    EXPECT_FALSE(dialog.IsChecked(kLas3));
    EXPECT_FALSE(dialog.IsVisible(kPpm));
    dialog.Check(kAdvanced); // a push button has no check state
    EXPECT_FALSE(dialog.IsChecked(kAdvanced));
}

TEST(DialogControls, RadioButtonsAreExclusiveWithinTheirGroup)
{
    TestDialog dialog;
    // Feet and Metres stand above the row flagged Group, so they share one group and pressing one
    // clears the other.
    dialog.Press(kFeet);
    EXPECT_TRUE(dialog.IsChecked(kFeet));
    dialog.Press(kMetres);
    EXPECT_FALSE(dialog.IsChecked(kFeet));
    EXPECT_TRUE(dialog.IsChecked(kMetres));
    dialog.Press(kMetres); // clicking the chosen one keeps it chosen
    EXPECT_TRUE(dialog.IsChecked(kMetres));
    dialog.Press(kOther); // a group of its own
    EXPECT_TRUE(dialog.IsChecked(kMetres));
    EXPECT_TRUE(dialog.IsChecked(kOther));
    // An exclusive Qt group ignores setChecked(false) on its checked button, so Check has to get
    // past that rule.
    dialog.Check(kMetres, false); // the program may clear a group entirely
    EXPECT_FALSE(dialog.IsChecked(kMetres));
}

TEST(DialogControls, ListAndComboBoxes)
{
    TestDialog dialog;
    // Both kinds of list go through the same steps, because callers use the same calls for either.
    for (const int id : {kNames, kUnits}) {
        EXPECT_EQ(dialog.AddString(id, "Feet"), 0);
        EXPECT_EQ(dialog.AddString(id, "M\xE8tres"), 1);
        EXPECT_EQ(dialog.GetCount(id), 2);
        // Adding strings must select nothing. A plain QComboBox makes the first item added to it
        // current, so the combo box is the case at risk.
        EXPECT_EQ(dialog.GetSelIndex(id), -1) << id;
        dialog.SetSelIndex(id, 1);
        EXPECT_EQ(dialog.GetSelIndex(id), 1);
        EXPECT_EQ(dialog.GetString(id, 1), "M\xE8tres");
        EXPECT_EQ(dialog.GetString(id, 5), "");
        dialog.SetSelIndex(id, -1);
        EXPECT_EQ(dialog.GetSelIndex(id), -1);
        dialog.AddString(id, "Yards");
        // Row 7 does not exist, so nothing may go: the list still holds three strings, and the
        // count of 2 below comes from the second deletion alone.
        dialog.DeleteString(id, 7);
        dialog.SetSelIndex(id, 1);
        dialog.DeleteString(id, 1);
        EXPECT_EQ(dialog.GetCount(id), 2);
        EXPECT_EQ(dialog.GetString(id, 1), "Yards");
        // Deleting the selected row leaves no selection; it does not slide to "Yards", which has
        // moved up into row 1.
        EXPECT_EQ(dialog.GetSelIndex(id), -1) << id;
        dialog.ClearList(id);
        EXPECT_EQ(dialog.GetCount(id), 0);
    }
}

TEST(DialogControls, DropDownListsOpenOnlyOnScreen)
{
    TestDialog dialog;
    dialog.AddString(kUnits, "Feet");
    auto* combo = qobject_cast<QComboBox*>(dialog.Control(kUnits));
    dialog.ShowDropDown(kUnits, true);
    EXPECT_FALSE(combo->view()->isVisible());

    dialog.Window()->show();
    // Lets Qt deal with the show events before the list is asked to open.
    QApplication::processEvents();
    dialog.ShowDropDown(kUnits, true);
    EXPECT_TRUE(combo->view()->isVisible());
    dialog.ShowDropDown(kUnits, false);
    EXPECT_FALSE(combo->view()->isVisible());
}

TEST(DialogNotify, HandlersRunForTheirControlAndNotice)
{
    TestDialog dialog;
    std::vector<std::string> seen;
    // The handler reads the state while it runs, so "ppm 1" also proves that the box was checked
    // before its notice went out.
    dialog.On(kPpm, ui::Notify::Clicked, [&] { seen.push_back("ppm " + std::to_string(dialog.IsChecked(kPpm))); });
    dialog.On(kAdvanced, ui::Notify::Clicked, [&] { seen.push_back("advanced"); });
    dialog.On(kStart, ui::Notify::Changed, [&] { seen.push_back("start " + dialog.GetText(kStart)); });
    dialog.On(kNames, ui::Notify::SelChange, [&] { seen.push_back("names"); });
    dialog.On(kNames, ui::Notify::DoubleClick, [&] { seen.push_back("names twice"); });

    dialog.Press(kPpm);
    dialog.Press(kAdvanced);
    // A text set by the program is reported as a change, unlike a list choice made by the program
    // further down.
    dialog.SetText(kStart, "12");
    dialog.AddString(kNames, "a");
    dialog.AddString(kNames, "b");
    dialog.SetSelIndex(kNames, 0); // the program's choice is not reported
    auto* list = qobject_cast<QListWidget*>(dialog.Control(kNames));
    list->setCurrentRow(1); // the user's is
    // The signal is emitted by hand in place of mouse events. It moves no selection, so "names" is
    // not recorded a second time.
    emit list->itemDoubleClicked(list->item(1));

    const std::vector<std::string> expected = {"ppm 1", "advanced", "start 12", "names",
                                               "names twice"};
    EXPECT_EQ(seen, expected);
}

TEST(DialogNotify, DisabledButtonsDoNotReact)
{
    TestDialog dialog;
    int clicks = 0;
    dialog.On(kAdvanced, ui::Notify::Clicked, [&] { ++clicks; });
    dialog.Enable(kAdvanced, false);
    // Press acts as a click would, so a disabled button leaves its handler uncalled.
    dialog.Press(kAdvanced);
    EXPECT_EQ(clicks, 0);
}

TEST(DialogControls, TextLimitCountsCharacters)
{
    TestDialog dialog;
    dialog.SetTextLimit(kStart, 4);
    auto* edit = qobject_cast<QLineEdit*>(dialog.Control(kStart));
    edit->setFocus();
    for (const char c : std::string("123456")) {
        // The text argument is what the edit inserts. The key code matches it: for "3" it is Key_0
        // + 3, which is Key_3.
        QKeyEvent key(QEvent::KeyPress, Qt::Key_0 + (c - '0'), Qt::NoModifier, QString(QChar(c)));
        QApplication::sendEvent(edit, &key);
    }
    EXPECT_EQ(dialog.GetText(kStart), "1234");

    dialog.SetTextLimit(kNote, 5);
    auto* note = qobject_cast<QPlainTextEdit*>(dialog.Control(kNote));
    // QPlainTextEdit has no length limit of its own, so the dialog has to cut the text. All eight
    // characters arrive in one insertion and the first five stay.
    note->insertPlainText(QStringLiteral("abcdefgh"));
    EXPECT_EQ(dialog.GetText(kNote), "abcde");
}

// Keyboard focus needs an active window, so the events are processed here before a test body asks
// who has the focus.
class DialogFocus : public ::testing::Test {
protected:
    void SetUp() override
    {
        dialog.Window()->show();
        dialog.Window()->activateWindow();
        QApplication::processEvents();
    }
    TestDialog dialog;
};

TEST_F(DialogFocus, TheFirstControlThatTakesFocusHasItWhenTheDialogOpens)
{
    // The "Start" label is the first row of the table but takes no focus, so the edit after it
    // gets it.
    EXPECT_EQ(dialog.FocusedId(), kStart);
}

TEST_F(DialogFocus, NextControlFollowsTheTableAndSkipsWhatCannotTakeFocus)
{
    dialog.SetFocus(kStart);
    EXPECT_EQ(dialog.FocusedId(), kStart);
    dialog.NextControl();
    EXPECT_EQ(dialog.FocusedId(), kEnd); // the label "To" is passed over; read-only edits count
    dialog.NextControl();
    EXPECT_EQ(dialog.FocusedId(), kPpm); // disabled 104 and hidden 107 are passed over
    // Advanced is the last row, so the next step has to wrap and pass the label at the top.
    dialog.SetFocus(kAdvanced);
    dialog.NextControl();
    EXPECT_EQ(dialog.FocusedId(), kStart); // round again from the top
}

TEST_F(DialogFocus, TheTabKeyFollowsTheTableToo)
{
    dialog.SetFocus(kStart);
    for (const int next : {kEnd, kPpm, kFeet}) {
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        // The key goes to whichever control has the focus now, so each pass carries on from where
        // the one before it ended.
        QApplication::sendEvent(dialog.Control(dialog.FocusedId()), &tab);
        EXPECT_EQ(dialog.FocusedId(), next);
    }
}

TEST_F(DialogFocus, NextControlSelectsTheTextOfTheEditItEnters)
{
    // The text has to be there before the focus arrives, since it is selected on entry. The edit
    // is read-only, which does not prevent the selection.
    dialog.SetText(kEnd, "2500");
    dialog.SetFocus(kStart);
    dialog.NextControl();
    EXPECT_EQ(qobject_cast<QLineEdit*>(dialog.Control(kEnd))->selectedText(), QStringLiteral("2500"));
}

} // namespace
