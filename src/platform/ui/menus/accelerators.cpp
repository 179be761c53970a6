/*
 * Binds a table of key combinations to command ids on one window. The constructor makes a shortcut
 * action for each entry, whose trigger calls onCommand with the id; lookups go through Find, and
 * Activate fires the same trigger without a key press.
 */
#include "platform/ui/menus/Accelerators.h"

#include <QAction>
#include <QWidget>

namespace ui {

Accelerators::Accelerators(QWidget& window, std::span<const AccelEntry> table,
                           std::function<void(int)> onCommand)
    : window_(window)
{
    for (const AccelEntry& entry : table) {
        auto* action = new QAction(&window);
        action->setData(entry.id);
        action->setShortcut(QKeySequence::fromString(QString::fromLatin1(entry.keys),
                                                     QKeySequence::PortableText));
        action->setShortcutContext(Qt::WindowShortcut);
        const int id = entry.id;
        QObject::connect(action, &QAction::triggered, action, [onCommand, id] { onCommand(id); });
        window.addAction(action);
        actions_.push_back(action);
    }
}

// The actions are children of the window too, so the window must still exist when this runs.
Accelerators::~Accelerators()
{
    for (QAction* action : actions_) {
        window_.removeAction(action);
        delete action;
    }
}

// The first entry wins if an id is listed twice.
QAction* Accelerators::Find(int id) const
{
    for (QAction* action : actions_) {
        if (action->data().toInt() == id)
            return action;
    }
    return nullptr;
}

std::string Accelerators::Keys(int id) const
{
    const QAction* action = Find(id);
    if (!action)
        return {};
    return action->shortcut().toString(QKeySequence::PortableText).toStdString();
}

// True means the action was found, not that a command ran.
bool Accelerators::Activate(int id)
{
    QAction* action = Find(id);
    if (!action)
        return false;
    action->trigger();
    return true;
}

} // namespace ui
