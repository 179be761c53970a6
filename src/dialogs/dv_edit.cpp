/*
 * Ties a small helper object to a line edit the dialog already has: text passes through the dialog
 * by id, while key presses reach the helper first through an event filter.
 */
#include "dialogs/DVEdit.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <stdexcept>

#include "platform/ui/dialogs/Dialog.h"

namespace {

QLineEdit& SingleLineEdit(ui::Dialog& dialog, int id)
{
    auto* edit = qobject_cast<QLineEdit*>(dialog.Control(id));
    if (!edit)
        throw std::invalid_argument("DVEdit: dialog \"" + dialog.Caption() +
                                    "\" has no single-line edit " + std::to_string(id));
    return *edit;
}

} // namespace

// The lookup runs before the base is built, so a wrong id throws with nothing half made.
DVEdit::DVEdit(ui::Dialog& dialog, int id, int textLimit)
    : QObject(&SingleLineEdit(dialog, id)), dialog_(dialog), id_(id)
{
    if (textLimit > 0)
        dialog_.SetTextLimit(id_, textLimit - 1);
    parent()->installEventFilter(this);
}

void DVEdit::SetText(std::string_view text) { dialog_.SetText(id_, text); }

std::string DVEdit::GetText() const { return dialog_.GetText(id_); }

bool DVEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    // Returning true ends the key press here, so the dialog's default button never gets it.
    dialog_.NextControl();
    return true;
}
