// The shared modeless windows: the message window, the status window and the help window.
#include <QWidget>

#include "dialogs/DVEdit.h"
#include "app/dialogs/DV_MESSAGE_DLG.h"
#include "common/DialogParent.h"
#include "app/dialogs/HelpDlg.h"
#include "app/LogWindow.h"
#include "app/dialogs/STATUSDLG.h"
#include "platform/sys/AsciiCase.h"

namespace {

constexpr ui::ControlResource kMessageControls[] = {
    {DV_MESSAGE_DLG::kCloseButton, ui::ControlKind::PushButton, "CLOSE", 172, 100, 40, 12},
    {DV_MESSAGE_DLG::kMessageStatic, ui::ControlKind::Static, "", 24, 12, 200, 80},
};
constexpr ui::DialogResource kMessageDialog = {"DREVANO MESSAGE", "Arial Rounded MT Bold", 10, 248,
                                               121, kMessageControls};

constexpr ui::ControlResource kStatusControls[] = {
    {STATUSDLG::kLine1, ui::ControlKind::Edit, "", 2, 3, 134, 12, ui::ReadOnly | ui::Hidden},
    {STATUSDLG::kLine2, ui::ControlKind::Edit, "", 2, 17, 134, 12, ui::ReadOnly | ui::Hidden},
    {STATUSDLG::kProgress, ui::ControlKind::ProgressBar, "ProgressBar1", 2, 31, 134, 8, ui::Hidden},
};
constexpr ui::DialogResource kStatusDialog = {"Drevano Status Dialog", "MS Sans Serif", 10, 137, 15,
                                              kStatusControls};

constexpr ui::ControlResource kHelpControls[] = {
    {HelpDlg::kHeadingStatic, ui::ControlKind::Static, "", 4, 0, 312, 16},
    {HelpDlg::kHelpEdit, ui::ControlKind::Edit, "", 4, 16, 216, 300,
     ui::ReadOnly | ui::MultiLine | ui::VScroll},
};
constexpr ui::DialogResource kHelpDialog = {"Drevano Help", "Fixedsys", 8, 222, 320, kHelpControls};

} // namespace

DV_MESSAGE_DLG::DV_MESSAGE_DLG(LogWindow& owner, std::string& message)
    : ui::Dialog(DialogParent(owner.surface), kMessageDialog), owner_(owner), message_(message)
{
    On(kCloseButton, ui::Notify::Clicked, [this] { EndDialog(ui::IDCANCEL); });
}

void DV_MESSAGE_DLG::Create()
{
    // Set before the base class's Create runs, so that the message can appear without taking the
    // keyboard from the window in use.
    Window()->setAttribute(Qt::WA_ShowWithoutActivating);
    QPoint origin(owner_.gasTrackX, owner_.logTopY);
    // The origin is a point in the log, but a window is placed in screen coordinates. With the
    // parent's corner at (200, 150) on the screen, (300, 40) becomes (500, 190).
    if (Window()->parentWidget())
        origin = Window()->parentWidget()->mapToGlobal(origin);
    Window()->setGeometry(origin.x(), origin.y(), kWidth, kHeight);
    ui::Dialog::Create();
}

void DV_MESSAGE_DLG::SetupWindow()
{
    message_ = sys::UpperAscii(message_);
    SetText(kMessageStatic, message_);
}

STATUSDLG::STATUSDLG(LogWindow& owner)
    : ui::Dialog(DialogParent(owner.surface), kStatusDialog),
      line1_(new DVEdit(*this, kLine1, kLineLimit)), line2_(new DVEdit(*this, kLine2, kLineLimit))
{
}

// A null line leaves its field's text and visibility as they were, while an empty string blanks
// the field and still shows it. hideWindow wins over both texts, and nothing here shows the window
// again.
void STATUSDLG::SetLines(const char* line1, const char* line2, bool hideWindow)
{
    if (hideWindow) {
        Window()->hide();
        return;
    }
    // The lines are hidden until they are given a text.
    if (line1) {
        line1_->SetText(line1);
        Show(kLine1, true);
    }
    if (line2) {
        line2_->SetText(line2);
        Show(kLine2, true);
    }
}

// A null heading and an empty one differ: null hides the heading field in SetupWindow, an empty
// string leaves it in place. hasHeading_ keeps that difference, since heading_ is empty in both
// cases.
HelpDlg::HelpDlg(LogWindow& owner, std::string helpText, const char* heading, bool fixedCaption)
    : ui::Dialog(DialogParent(owner.surface), kHelpDialog),
      owner_(owner), helpText_(std::move(helpText)),
      heading_(heading ? heading : ""), hasHeading_(heading != nullptr),
      fixedCaption_(fixedCaption)
{
    Window()->setAttribute(Qt::WA_DeleteOnClose);
}

HelpDlg::~HelpDlg() { LeaveSlot(); }

// The slot is cleared only while it still names this window, so a late destructor cannot wipe out
// a newer one. A second call does nothing, which lets both CanClose and the destructor use it.
void HelpDlg::LeaveSlot()
{
    if (owner_.helpWindow == this)
        owner_.helpWindow = nullptr;
}

void HelpDlg::SetupWindow()
{
    if (hasHeading_)
        SetText(kHeadingStatic, heading_);
    else
        Show(kHeadingStatic, false);
    SetText(kHelpEdit, helpText_);
    if (fixedCaption_)
        SetCaption("GAS MONITOR HELP");
}

bool HelpDlg::CanClose()
{
    // Qt puts off the deletion that follows a close, so the slot is given up now and nobody
    // reaches a closing window through it.
    LeaveSlot();
    return true;
}

void LogWindow::CloseHelpWindow()
{
    HelpDlg* open = helpWindow;
    if (!open)
        return;
    // Emptied before the delete, so the slot never names a half-destroyed window. The widget is
    // hidden rather than closed because a close would set off its delete-on-close as well.
    helpWindow = nullptr;
    open->Window()->hide();
    delete open;
}
