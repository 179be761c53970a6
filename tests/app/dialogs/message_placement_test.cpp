// Messages asked from a dialog, shown by the real Qt message host: each stands clear of the
// dialog's buttons wherever the dialog stands on the screen, and is wide enough for its caption.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <string>

#include "common/CommandIds.h"
#include "app/dialogs/InsertDelete.h"
#include "entry/session/LogGasInput.h"
#include "horizontal/TvdDlg.h"
#include "platform/ui/ScreenMessages.h"
#include "platform/ui/dialogs/InputText.h"
#include "settings/HeaderDlg.h"
#include "settings/HeaderFields.h"
#include "support/hosts/ui/ScriptedDialogHost.h"
#include "support/window/WellOpeningFixture.h"
#include "transfer/live/LUCFGDLG.h"
#include "transfer/remote/dLoadDlg.h"

namespace {

// The box's Enter key asks the message, as the entry dialogs take a typed value.
constexpr int kEnterKey = -2;

// One row is one message: the command opens the dialog, the typed text goes into the box, and the
// press sets off the check that refuses it.
struct AskingCase {
    const char* dialog;
    int command;
    int box;
    const char* typed;
    int press; // the button whose check asks the message, or kEnterKey
    const char* startDepth = nullptr; // the start prompt's answer before the dialog
};

// A press of -1 is neither a button nor kEnterKey (-2), so the test takes the focus out of the
// count box instead. Gas Entry alone has a start depth, and so needs two scripts.
const AskingCase kAskingCases[] = {
    {"Insert Delete", kCmInsertDeleteRecords, InsertDelete::kDepthEdit, "1", -1},
    {"Header", kCmHeader, header_control::kStartDepth, "abc", HeaderDlg::kSave},
    {"Survey", kCmSurveyInputs, TvdDlg::kInclination, "abc", TvdDlg::kSave},
    {"Live Update", kCmLiveUpdateSetup, LUCFGDLG::kInterval, "abc", ui::IDOK},
    {"Remote Monitor Setup", kCmRemoteMonitorSetup, dLoadDlg::kInterval, "abc", ui::IDOK},
    // A start depth outside the well: the prompt stays open beside the refusal.
    {"Start Depth", kCmEnterRates, ui::InputEditId, "5", ui::IDOK},
    {"Gas Entry", kCmEnterGas, LogGasInput::kEdit, "abc", kEnterKey, "8500"},
};

class MessagePlacement : public WellOpeningFixture {
protected:
    // Takes the scripts before the command runs, the start prompt's ahead of the dialog's own, in
    // the order the two open.
    ui::ScriptedDialogHost dialogs_;
};

TEST_F(MessagePlacement, AMessageAskedFromADialogLeavesItsButtonsInView)
{
    const std::string path = MakeWell("w", 8000, 9120);
    // The real host stands in for the scripted one so that true message boxes appear. The former
    // host is kept to be put back at the end.
    ui::MessageHost* scripted = ui::SetMessageHost(&ui::ScreenMessages());
    for (const AskingCase& c : kAskingCases) {
        // One height near the screen's top and one lower down, as the free room above and below
        // the dialog differs between them.
        for (const int top : {20, 300}) {
            auto window = OpenWindow();
            ASSERT_EQ(window->OpenWell(path), 1);
            // Filled by the script and its timer while EvCommand runs, so both must outlive those
            // lambdas.
            std::vector<QRect> buttons;
            QRect boxFrame;
            if (c.startDepth) {
                dialogs_.Script([&](ui::Dialog& d) {
                    d.SetText(ui::InputEditId, c.startDepth);
                    d.Press(ui::IDOK);
                });
            }
            dialogs_.Script([&](ui::Dialog& d) {
                // Qt applies a change of modality only when a window is next shown, so this comes
                // before show().
                d.Window()->setWindowModality(Qt::ApplicationModal);
                d.Window()->move(120, top);
                d.Window()->show();
                // Taken in screen coordinates, because the message box is a window of its own and
                // its frame is measured on the screen.
                for (const QPushButton* button : d.Window()->findChildren<QPushButton*>()) {
                    if (button->isVisible())
                        buttons.push_back(QRect(button->mapToGlobal(QPoint(0, 0)), button->size()));
                }
                // Queued before the message is asked: the box blocks the script in its own event
                // loop, and that loop fires the timer, which measures the box and closes it.
                QTimer::singleShot(0, [&] {
                    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                    ASSERT_NE(box, nullptr);
                    // The frame counts the title bar and borders too, and has to be read before
                    // the click closes the box.
                    boxFrame = box->frameGeometry();
                    box->button(QMessageBox::Ok)->click();
                });
                // The depth check needs a deletion under way: three records from depth 1, which
                // lies outside the well's 8000 to 9120.
                if (c.command == kCmInsertDeleteRecords) {
                    d.Press(InsertDelete::kDeleteRadio);
                    d.SetText(InsertDelete::kCountEdit, "3");
                }
                d.SetText(c.box, c.typed);
                if (c.press == kEnterKey) {
                    // sendEvent delivers at once and takes no ownership, so an event on the stack
                    // will do.
                    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                    QApplication::sendEvent(d.Control(c.box), &enter);
                } else if (c.press < 0) {
                    d.Leave(InsertDelete::kCountEdit);
                } else {
                    d.Press(c.press);
                }
                // The refusal leaves the dialog open, so the script has to end it.
                d.Press(ui::IDCANCEL);
            });
            window->EvCommand(c.command);
            const std::string where = std::string(c.dialog) + " at " + std::to_string(top);
            // An empty rectangle intersects nothing, so without this check a message that never
            // appeared would pass the loop below.
            ASSERT_FALSE(boxFrame.isEmpty()) << where;
            ASSERT_FALSE(buttons.empty()) << where;
            for (const QRect& button : buttons)
                EXPECT_FALSE(boxFrame.intersects(button))
                    << where << ": box " << boxFrame.y() << ".." << boxFrame.bottom()
                    << ", button " << button.y() << ".." << button.bottom();
        }
    }
    ui::SetMessageHost(scripted);
}

TEST_F(MessagePlacement, ABoxIsWideEnoughForItsCaptionBesideATitleBarsButtons)
{
    ui::MessageHost* scripted = ui::SetMessageHost(&ui::ScreenMessages());
    for (const char* caption : {"Import ROP", "Invalid Entry", "IMPORT ROP FROM TEXT FILE",
                                "End Depth Error", "Short Report", "Drilling Status", "File Error"}) {
        int width = 0;
        int needed = 0;
        // Queued first, since the MessageBox call below returns only once this click has closed
        // the box.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            // The caption is measured in a bold copy of the box's font, and 3 * 24 + 24 = 96
            // pixels are added: a caption 200 pixels wide asks for a box of at least 296.
            QFont bold = box->font();
            bold.setBold(true);
            // The caption, the window's icon and its three title bar buttons.
            needed = QFontMetrics(bold).horizontalAdvance(box->windowTitle()) + 3 * 24 + 24;
            // The box lays itself out again whenever anything in it changes: the room stays.
            QEvent relayout(QEvent::LayoutRequest);
            // Sent rather than posted, so the new layout is done before the width is read.
            QApplication::sendEvent(box, &relayout);
            width = box->width();
            box->button(QMessageBox::Ok)->click();
        });
        ui::MessageBox("Ok", caption);
        EXPECT_GE(width, needed) << caption;
    }
    ui::SetMessageHost(scripted);
}

} // namespace
