#include "platform/ui/dialogs/DialogWindow.h"

#include <QCloseEvent>
#include <QEvent>

#include "platform/ui/CaptionRoom.h"
#include "platform/ui/dialogs/Dialog.h"

namespace ui {

DialogWindow::DialogWindow(Dialog& dialog, QWidget* parent) : QDialog(parent), dialog_(&dialog) {}

// The Qt parent deletes its children: a dialog whose window goes that way goes with it.
DialogWindow::~DialogWindow()
{
    delete std::exchange(dialog_, nullptr);
}

// Enter on the default button and Qt's own accept paths are the OK command.
void DialogWindow::accept()
{
    if (dialog_)
        dialog_->Command(IDOK);
}

void DialogWindow::reject()
{
    if (dialog_)
        dialog_->Escape();
}

bool DialogWindow::event(QEvent* event)
{
    // A caption set or changed at any time keeps its room once the window shows.
    const bool shown = event->type() == QEvent::Show && !event->spontaneous();
    if (shown || (event->type() == QEvent::WindowTitleChange && isVisible()))
        KeepRoomForCaption(*this);
    if (dialog_ && dialog_->WindowEvent(*event))
        return true;
    return QDialog::event(event);
}

bool DialogWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (dialog_ && dialog_->ControlEvent(*watched, *event))
        return true;
    return QDialog::eventFilter(watched, event);
}

void DialogWindow::closeEvent(QCloseEvent* event)
{
    if (!dialog_ || dialog_->CloseBox())
        event->accept();
    else
        event->ignore();
}

} // namespace ui
