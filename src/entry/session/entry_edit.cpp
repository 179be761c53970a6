#include "entry/session/EntryEdit.h"

#include <QKeyEvent>
#include <QWidget>
#include <algorithm>
#include <stdexcept>

#include "app/LogWindow.h"
#include "drilling/Driller.h"
#include "drilling/LogTime.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/VirtualKeys.h"

namespace {

QWidget& EditControl(ui::Dialog& dialog, int id)
{
    QWidget* control = dialog.Control(id);
    if (!control)
        throw std::invalid_argument("EntryEdit: dialog \"" + dialog.Caption() + "\" has no edit " +
                                    std::to_string(id));
    return *control;
}

} // namespace

EntryEdit::EntryEdit(LogWindow& window, ui::Dialog& dialog, int id, std::size_t lineSize,
                     KeyStep step)
    : QObject(&EditControl(dialog, id)), window_(window), dialog_(dialog), id_(id),
      lineSize_(lineSize), step_(std::move(step))
{
    parent()->installEventFilter(this);
}

bool EntryEdit::eventFilter(QObject*, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() & Qt::ControlModifier) {
        if (window_.driller && window_.driller->rigClock)
            window_.driller->rigClock->HandleKey(ui::VirtualKeyFromQt(key->key()));
        return true;
    }
    const std::uint32_t code = ui::VirtualKeyFromQt(key->key());
    if (code == ui::VK_RETURN) {
        std::string line = dialog_.GetText(id_);
        line = line.substr(0, std::min(line.find_first_of("\r\n"), lineSize_ - 1));
        step_(code, line);
        return true;
    }
    if (code == ui::VK_UP || code == ui::VK_DOWN) {
        step_(code, {});
        return true;
    }
    return false;
}
