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
        ToClock(ui::VirtualKeyFromQt(key->key()));
        return true;
    }
    const std::uint32_t code = ui::VirtualKeyFromQt(key->key());
    if (code == ui::VK_RETURN) {
        step_(code, TypedLine());
        return true;
    }
    if (code == ui::VK_UP || code == ui::VK_DOWN) {
        step_(code, {});
        return true;
    }
    return false;
}

void EntryEdit::ToClock(std::uint32_t key)
{
    if (window_.driller && window_.driller->rigClock)
        window_.driller->rigClock->HandleKey(key);
}

std::string EntryEdit::TypedLine() const
{
    const std::string text = dialog_.GetText(id_);
    return text.substr(0, std::min(text.find_first_of("\r\n"), lineSize_ - 1));
}

bool DVGasEdit::eventFilter(QObject*, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool keypad = key->modifiers() & Qt::KeypadModifier;
    if (key->key() == Qt::Key_Plus && keypad) {
        Step()(ui::VK_ADD, {});
        return true;
    }
    const std::uint32_t code = ui::VirtualKeyFromQt(key->key());
    const bool ctrl = key->modifiers() & Qt::ControlModifier;
    const bool arrow = code == ui::VK_LEFT || code == ui::VK_UP || code == ui::VK_DOWN;
    if (ctrl && (arrow || key->key() == Qt::Key_C || key->key() == Qt::Key_D)) {
        ToClock(code);
        return true;
    }
    if (code == ui::VK_RETURN) {
        Step()(code, TypedLine());
        return true;
    }
    if (arrow) {
        Step()(code, {});
        return true;
    }
    return false;
}

bool EnterEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool keypad = key->modifiers() & Qt::KeypadModifier;
    const bool ctrl = key->modifiers() & Qt::ControlModifier;
    if (key->key() == Qt::Key_Plus && keypad && !ctrl) {
        Step()(ui::VK_ADD, {});
        return true;
    }
    return EntryEdit::eventFilter(watched, event);
}

bool FlareEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() & Qt::ControlModifier) {
        const std::uint32_t code = ui::VirtualKeyFromQt(key->key());
        return code != ui::VK_UP && code != ui::VK_DOWN;
    }
    return EntryEdit::eventFilter(watched, event);
}
