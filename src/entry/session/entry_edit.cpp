/*
 * Turns key presses in a dialog's edit control into entry steps. A Qt event filter translates each
 * press and passes it to KeyPressed, where true swallows the key and false leaves it to the
 * control as ordinary typing. Enter hands over the typed line and the arrows hand over an empty
 * one, both through the step callback, while Ctrl keys can go to the rig clock. The derived
 * classes vary which keys take which path.
 */
#include "entry/session/EntryEdit.h"

#include <QKeyEvent>
#include <QWidget>
#include <algorithm>
#include <memory>
#include <stdexcept>

#include "app/LogWindow.h"
#include "drilling/Driller.h"
#include "drilling/clock/LogTime.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/dialogs/Dialog.h"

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

// Hands the edit control's key presses to its EntryEdit. A child of the control, it owns the
// EntryEdit, so the control deletes both with itself.
class EntryEdit::KeyFilter final : public QObject {
public:
    KeyFilter(QWidget& control, EntryEdit* edit) : QObject(&control), edit_(edit)
    {
        control.installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool keypad = key->modifiers() & Qt::KeypadModifier;
        return edit_->KeyPressed({ui::VirtualKeyFromQt(key->key()),
                                  (key->modifiers() & Qt::ControlModifier) != 0,
                                  key->key() == Qt::Key_Plus && keypad});
    }

private:
    std::unique_ptr<EntryEdit> edit_;
};

EntryEdit::EntryEdit(LogWindow& window, ui::Dialog& dialog, int id, std::size_t lineSize,
                     KeyStep step)
    : window_(window), dialog_(dialog), id_(id), lineSize_(lineSize), step_(std::move(step))
{
    // The filter takes ownership of this object, so it must be created with new and never deleted
    // by its creator.
    new KeyFilter(EditControl(dialog, id), this);
}

bool EntryEdit::KeyPressed(const Key& key)
{
    // Ctrl is tested first, so Ctrl+Up reaches the clock and does not move the entry cursor. Every
    // Ctrl key is swallowed, even when there is no clock to receive it.
    if (key.ctrl) {
        ToClock(key.code);
        return true;
    }
    if (key.code == ui::VK_RETURN) {
        step_(key.code, TypedLine());
        return true;
    }
    if (key.code == ui::VK_UP || key.code == ui::VK_DOWN) {
        step_(key.code, {});
        return true;
    }
    return false;
}

void EntryEdit::ToClock(std::uint32_t key)
{
    if (window_.acquisition.driller && window_.acquisition.driller->rigClock)
        window_.acquisition.driller->rigClock->HandleKey(key);
}

std::string EntryEdit::TypedLine() const
{
    const std::string text = dialog_.GetText(id_);
    // Keeps the text before the first line break, at most lineSize_ - 1 characters: 79 for a size
    // of 80. lineSize_ must be at least 1, or the subtraction wraps.
    return text.substr(0, std::min(text.find_first_of("\r\n"), lineSize_ - 1));
}

// Only Ctrl with Left, Up, Down, C or D goes to the clock. Other Ctrl keys fall through, so
// Ctrl+Enter still enters the line.
bool DVGasEdit::KeyPressed(const Key& key)
{
    if (key.keypadPlus) {
        Step()(ui::VK_ADD, {});
        return true;
    }
    const bool arrow = key.code == ui::VK_LEFT || key.code == ui::VK_UP || key.code == ui::VK_DOWN;
    if (key.ctrl && (arrow || key.code == 'C' || key.code == 'D')) {
        ToClock(key.code);
        return true;
    }
    if (key.code == ui::VK_RETURN) {
        Step()(key.code, TypedLine());
        return true;
    }
    if (arrow) {
        Step()(key.code, {});
        return true;
    }
    return false;
}

bool EnterEdit::KeyPressed(const Key& key)
{
    if (key.keypadPlus && !key.ctrl) {
        Step()(ui::VK_ADD, {});
        return true;
    }
    return EntryEdit::KeyPressed(key);
}

// Ctrl keys never reach the clock here: they are swallowed, except Ctrl+Up and Ctrl+Down, which
// are left to the control.
bool FlareEdit::KeyPressed(const Key& key)
{
    if (key.ctrl)
        return key.code != ui::VK_UP && key.code != ui::VK_DOWN;
    return EntryEdit::KeyPressed(key);
}
