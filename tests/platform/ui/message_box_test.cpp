#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QScreen>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/ScreenMessages.h"
#include "support/hosts/ui/ScriptedMessageHost.h"

namespace {

TEST(ScriptedMessageHost, RecordsEveryBoxAndAnswersFromTheScript)
{
    ui::ScriptedMessageHost host;
    host.Answer(ui::IDNO);
    host.Answer(ui::IDCANCEL);

    EXPECT_EQ(ui::MessageBox("Save the well?", "Drevano", ui::MB_YESNOCANCEL), ui::IDNO);
    EXPECT_EQ(ui::MessageBox("Archive all?", "ARCHIVE ALL WELL FILES", ui::MB_OKCANCEL),
              ui::IDCANCEL);
    ui::Beep();

    ASSERT_EQ(host.Boxes().size(), 2u);
    EXPECT_EQ(host.Boxes()[0].text, "Save the well?");
    EXPECT_EQ(host.Boxes()[0].caption, "Drevano");
    EXPECT_EQ(host.Boxes()[0].type, ui::MB_YESNOCANCEL);
    EXPECT_EQ(host.Boxes()[1].caption, "ARCHIVE ALL WELL FILES");
    EXPECT_EQ(host.Beeps(), 1);
}

TEST(ScriptedMessageHost, UnscriptedBoxesGetTheirFirstButton)
{
    ui::ScriptedMessageHost host;
    EXPECT_EQ(ui::MessageBox("a", "b"), ui::IDOK);
    EXPECT_EQ(ui::MessageBox("a", "b", ui::MB_OKCANCEL | ui::MB_ICONWARNING), ui::IDOK);
    EXPECT_EQ(ui::MessageBox("a", "b", ui::MB_YESNO | ui::MB_ICONQUESTION), ui::IDYES);
    EXPECT_EQ(ui::MessageBox("a", "b", ui::MB_YESNOCANCEL), ui::IDYES);
}

TEST(ScriptedMessageHost, NestedHostsRestoreTheOuterOne)
{
    ui::ScriptedMessageHost outer;
    {
        ui::ScriptedMessageHost inner;
        ui::MessageBox("inner", "x");
        EXPECT_EQ(inner.Boxes().size(), 1u);
    }
    ui::MessageBox("outer", "x");
    ASSERT_EQ(outer.Boxes().size(), 1u);
    EXPECT_EQ(outer.Boxes()[0].text, "outer");
}

// With no host, as in a tool that has no screen, a box is told on the standard error and takes
// the answer of a box closed without a choice, at once.
TEST(NoMessageHost, ABoxIsToldOnTheStandardErrorAndAnsweredAsIfClosed)
{
    struct Case {
        unsigned type;
        int answer;
    };
    constexpr Case cases[] = {
        {ui::MB_OK | ui::MB_ICONERROR, ui::IDOK},
        {ui::MB_OKCANCEL, ui::IDCANCEL},
        {ui::MB_YESNO | ui::MB_ICONQUESTION | ui::MB_DEFBUTTON2, ui::IDNO},
        {ui::MB_YESNOCANCEL, ui::IDCANCEL},
    };
    ui::MessageHost* previous = ui::SetMessageHost(nullptr);
    for (const Case& c : cases) {
        testing::internal::CaptureStderr();
        const int answer = ui::MessageBox("Cannot write DEMO.dvw\nDisk full", "Save Error", c.type);
        ui::Beep();
        const std::string told = testing::internal::GetCapturedStderr();
        EXPECT_EQ(answer, c.answer) << c.type;
        EXPECT_EQ(told, "Save Error: Cannot write DEMO.dvw\nDisk full\n") << c.type;
    }
    ui::SetMessageHost(previous);
}

// The real Qt box, installed as the program installs it: the test clicks one of its buttons
// once it is up.
class QtMessageHost : public testing::Test {
protected:
    QtMessageHost() : previous_(ui::SetMessageHost(&ui::ScreenMessages())) {}
    ~QtMessageHost() override { ui::SetMessageHost(previous_); }

private:
    ui::MessageHost* previous_;
};

struct QtBoxCase {
    unsigned type;
    QMessageBox::StandardButton click;
    int answer;
};

constexpr QtBoxCase kQtBoxCases[] = {
    {ui::MB_OK, QMessageBox::Ok, ui::IDOK},
    {ui::MB_OKCANCEL, QMessageBox::Cancel, ui::IDCANCEL},
    {ui::MB_YESNO | ui::MB_ICONQUESTION, QMessageBox::No, ui::IDNO},
    {ui::MB_YESNOCANCEL | ui::MB_ICONWARNING, QMessageBox::Yes, ui::IDYES},
};

TEST_F(QtMessageHost, ShowsTheTextsAndAnswersTheClickedButton)
{
    for (const QtBoxCase& box : kQtBoxCases) {
        QString shownText;
        QString shownCaption;
        int buttons = 0;
        QTimer::singleShot(0, [&] {
            auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(shown, nullptr);
            shownText = shown->text();
            shownCaption = shown->windowTitle();
            buttons = static_cast<int>(shown->buttons().size());
            shown->button(box.click)->click();
        });
        // "\xB0" is the degree sign in Windows-1252; "\r" never reaches the screen.
        const int answer = ui::MessageBox("Bit at 45\xB0\r\nin", "Survey", box.type);
        EXPECT_EQ(answer, box.answer);
        EXPECT_EQ(shownText, QString::fromUtf8("Bit at 45\xC2\xB0\nin"));
        EXPECT_EQ(shownCaption, QStringLiteral("Survey"));
        EXPECT_EQ(buttons, (box.type & ui::MB_BUTTONMASK) == ui::MB_YESNOCANCEL ? 3
                           : (box.type & ui::MB_BUTTONMASK) == ui::MB_OK    ? 1
                                                                            : 2);
    }
}

// A message naming a file of the system ("Pozo Ñandú Öl.dvw", UTF-8) beside Windows-1252 text
// shows both as they are meant, in its text and its caption.
TEST_F(QtMessageHost, AFileNameInAMessageShowsAsTheSystemSpellsIt)
{
    QString shownText;
    QString shownCaption;
    QTimer::singleShot(0, [&] {
        auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(shown, nullptr);
        shownText = shown->text();
        shownCaption = shown->windowTitle();
        shown->button(QMessageBox::Ok)->click();
    });
    const std::string path = "/wells/Pozo \xC3\x91" "and\xC3\xBA \xC3\x96" "l.dvw";
    (void)ui::MessageBox(path + "\nis damaged at 45\xB0", path);
    EXPECT_EQ(shownText, QString::fromUtf8("/wells/Pozo \u00D1and\u00FA \u00D6l.dvw\nis damaged at 45\u00B0"));
    EXPECT_EQ(shownCaption, QString::fromUtf8("/wells/Pozo \u00D1and\u00FA \u00D6l.dvw"));
}

// A dialog as large as the screen with its buttons in a column at its left asks a box: the box
// stands at the screen's bottom edge, the first place that covers none of the dialog's buttons,
// and stays there once it is shown with buttons of its own.
TEST_F(QtMessageHost, OverADialogFillingTheScreenTheBoxStandsAtTheBottomEdge)
{
    QDialog dialog;
    const QRect screen = dialog.screen()->availableGeometry();
    dialog.setGeometry(screen);
    auto* print = new QPushButton("PRINT", &dialog);
    print->setGeometry(10, 10, 80, 24);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();
    // The active dialog owns the box, as a dialog the user works in does.
    dialog.activateWindow();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), &dialog);
    QRect boxFrame;
    QTimer::singleShot(0, [&] {
        // Once the box has placed itself again after showing.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            boxFrame = box->frameGeometry();
            box->button(QMessageBox::Ok)->click();
        });
    });
    ui::MessageBox("Nothing to print from 20 to 5 hours", "Invalid Entry");
    ASSERT_FALSE(boxFrame.isEmpty());
    EXPECT_EQ(boxFrame.bottom(), screen.bottom());
}

// A 300 x 200 dialog on an 800 x 600 screen asks a 200 x 100 box.
struct BesideCase {
    const char* where;
    gfx::Rect dialog;
    gfx::Rect box;
};

constexpr gfx::Rect kScreen{0, 0, 800, 600};

constexpr BesideCase kBesideCases[] = {
    {"room below: centred under it", {100, 100, 400, 300}, {150, 304, 350, 404}},
    {"at the bottom: above it", {100, 380, 400, 580}, {150, 276, 350, 376}},
    {"as tall as the screen: right of it", {0, 0, 300, 600}, {304, 250, 504, 350}},
    {"at the right edge, as tall: left of it", {500, 0, 800, 600}, {296, 250, 496, 350}},
    {"near the left edge: kept on the screen", {-100, 100, 100, 300}, {0, 304, 200, 404}},
    {"no side has room: at the screen's bottom", {0, 0, 800, 600}, {300, 500, 500, 600}},
};

TEST(MessageBoxBeside, StandsClearOfTheDialogOnTheFirstSideWithRoom)
{
    for (const BesideCase& c : kBesideCases)
        EXPECT_EQ(ui::MessageBoxBeside(c.dialog, {200, 100}, {}, kScreen), c.box) << c.where;
}

// A dialog that fills the screen: the box goes to the first edge that covers none of its buttons.
TEST(MessageBoxBeside, OverADialogFillingTheScreenItKeepsTheButtonsInView)
{
    struct Case {
        const char* where;
        std::vector<gfx::Rect> buttons;
        gfx::Rect box;
    };
    const Case cases[] = {
        {"buttons in a right column: the bottom edge", {{700, 20, 790, 50}, {700, 560, 790, 590}},
         {300, 500, 500, 600}},
        {"OK and Cancel at the bottom centre: the top edge", {{250, 560, 390, 590}, {410, 560, 550, 590}},
         {300, 0, 500, 100}},
        {"buttons at the bottom and the top centre: the left edge",
         {{300, 560, 500, 590}, {300, 10, 500, 40}}, {0, 250, 200, 350}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ui::MessageBoxBeside({0, 0, 800, 600}, {200, 100}, {}, kScreen, c.buttons), c.box)
            << c.where;
}

// Under a window manager the box's window sits in a frame with a 20-pixel title bar: the frame
// stands where a box without one would, and the window inside it, so that neither the title bar
// covers the dialog's buttons nor leaves the screen at its top edge.
TEST(MessageBoxBeside, TheWindowManagersFrameIsPlacedWithTheBox)
{
    const ui::FrameMargins frame{1, 20, 1, 1};
    struct Case {
        const char* where;
        gfx::Rect dialog;
        std::vector<gfx::Rect> buttons;
        gfx::Rect framed;
    };
    const Case cases[] = {
        {"below the dialog", {100, 100, 400, 300}, {{200, 260, 300, 290}}, {150, 304, 350, 404}},
        {"above the dialog", {100, 380, 400, 580}, {{200, 540, 300, 570}}, {150, 276, 350, 376}},
        {"at the screen's top edge", {0, 0, 800, 600}, {{250, 560, 390, 590}, {410, 560, 550, 590}},
         {300, 0, 500, 100}},
    };
    for (const Case& c : cases) {
        const gfx::Rect own = ui::MessageBoxBeside(c.dialog, {198, 79}, frame, kScreen, c.buttons);
        const gfx::Rect framed{own.left - frame.left, own.top - frame.top, own.right + frame.right,
                               own.bottom + frame.bottom};
        EXPECT_EQ(framed, c.framed) << c.where;
        EXPECT_EQ(own.Width(), 198) << c.where;
        EXPECT_EQ(own.Height(), 79) << c.where;
        for (const gfx::Rect& button : c.buttons)
            EXPECT_TRUE(framed.bottom <= button.top || button.bottom <= framed.top) << c.where;
    }
}

} // namespace
