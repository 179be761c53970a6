/*
 * Builds a menu bar of Qt popups from a flat table and lets the program find and change items by
 * command id. Load makes the popups and records a place for each item, separator and popup nested
 * in another; PutInPlace later uses these places to see where a missing item belongs. Command
 * items all come from MakeItem, so a choice passes through Triggered, which restores the check
 * mark and then calls onCommand_. Lookups walk the live Qt actions, not the table, so they see
 * added and removed items at once.
 */
#include "platform/ui/menus/MenuBar.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>

#include "platform/ui/DisplayText.h"
#include "platform/gfx/Windows1252.h"

namespace ui {
namespace {

// Qt toggles a checkable item when it is chosen; ours keep the mark the program set, so the
// mark is remembered beside the action.
constexpr char kCheckedMark[] = "drevanoChecked";

// The property keeps the program's own mark, which Triggered reads back after Qt has toggled the
// action.
void SetMark(QAction* action, bool checked)
{
    action->setProperty(kCheckedMark, checked);
    action->setCheckable(checked); // an unchecked item shows no empty box
    action->setChecked(checked);
}

// An action without data is no command; without that test its toInt() would give 0 and match id 0.
bool IsCommandItem(const QAction* action)
{
    return !action->isSeparator() && !action->menu() && action->data().isValid();
}

// Searches depth first in menu order, so the first item wins when an id occurs twice. `holder` may
// be null; it is written only on a hit, with the popup that directly contains the item.
QAction* FindIn(const QList<QAction*>& actions, int id, QMenu** holder, QMenu* owner)
{
    for (QAction* action : actions) {
        if (QMenu* nested = action->menu()) {
            if (QAction* found = FindIn(nested->actions(), id, holder, nested))
                return found;
            continue;
        }
        if (IsCommandItem(action) && action->data().toInt() == id) {
            if (holder)
                *holder = owner;
            return action;
        }
    }
    return nullptr;
}

} // namespace

MenuBar::MenuBar(QMenuBar& bar, std::function<void(int)> onCommand)
    : bar_(bar), onCommand_(std::move(onCommand))
{
}

MenuBar::~MenuBar() = default;

void MenuBar::Load(std::span<const MenuEntry> table)
{
    // Later, not now: the command that reloads the menu may come from one of these popups.
    bar_.clear();
    for (QMenu* popup : popups_)
        popup->deleteLater();
    popups_.clear();
    places_.clear();

    std::vector<QMenu*> open; // the popups being filled, innermost last
    for (const MenuEntry& entry : table) {
        // Taken before the entry is handled, so that a nested popup is recorded in the popup
        // around it and not in itself.
        QMenu* into = open.empty() ? nullptr : open.back();
        QAction* made = nullptr;
        switch (entry.kind) {
        case MenuEntryKind::Popup: {
            auto* popup = new QMenu(DisplayText(entry.text), &bar_);
            popup->menuAction()->setEnabled(!(entry.flags & MenuGrayed));
            popups_.push_back(popup);
            if (into)
                made = into->addMenu(popup);
            else
                bar_.addMenu(popup);
            open.push_back(popup);
            break;
        }
        case MenuEntryKind::End:
            // An End with no popup open is passed over.
            if (!open.empty())
                open.pop_back();
            break;
        case MenuEntryKind::Separator:
            if (into)
                made = into->addSeparator();
            break;
        case MenuEntryKind::Item:
            // A left-out item makes no action but still gets its place below, with a null action.
            // An item outside any popup gets neither.
            if (into && !(entry.flags & MenuLeftOut)) {
                made = MakeItem(into, entry.id, entry.text, entry.flags);
                into->addAction(made);
            }
            break;
        }
        if (into && entry.kind != MenuEntryKind::End)
            places_.push_back({entry.kind, entry.id, entry.text, entry.flags, into, made});
    }
}

// Returns the item as it stands if it is already in the menu, and null if the table has no place
// for it. Given a popup listed as Open, Close (left out), Exit, Close is inserted before Exit; had
// Exit been removed, the search would go on to the next entry of the same popup.
QAction* MenuBar::PutInPlace(int id, std::string_view text)
{
    if (QAction* there = Find(id))
        return there;
    const auto place = std::find_if(places_.begin(), places_.end(), [id](const TablePlace& p) {
        return p.kind == MenuEntryKind::Item && p.id == id;
    });
    if (place == places_.end())
        return nullptr;
    QMenu* popup = place->popup;
    const QList<QAction*> standing = popup->actions();
    QAction* below = nullptr;
    // Entries of nested popups lie in between, hence the popup test. `standing` is needed because
    // Remove takes an action out at once but deletes it later, so a place may still point to an
    // item that has left the popup.
    for (auto next = place + 1; next != places_.end() && !below; ++next) {
        if (next->popup == popup && next->action && standing.contains(next->action.data()))
            below = next->action;
    }
    QAction* action = MakeItem(popup, id, text.empty() ? std::string_view(place->text) : text,
                               place->flags & ~MenuLeftOut);
    popup->insertAction(below, action); // no entry below: at the popup's end
    place->action = action;
    return action;
}

// Makes the action but does not add it to the popup; the caller does, at the position it wants.
// For a path each '&' is doubled: "R&D.log" becomes "R&&D.log", which Qt shows with one '&' and no
// underlined letter. The connection captures this, so the MenuBar must live as long as its items
// can be chosen.
QAction* MenuBar::MakeItem(QMenu* popup, int id, std::string_view text, std::uint32_t flags)
{
    QString shown = DisplayText(text);
    if (flags & MenuPathText) {
        shown = ShownText(text);
        shown.replace(QLatin1Char('&'), QLatin1String("&&"));
    }
    auto* action = new QAction(shown, popup);
    action->setData(id);
    action->setEnabled(!(flags & MenuGrayed));
    SetMark(action, flags & MenuChecked);
    QObject::connect(action, &QAction::triggered, action, [this, action] { Triggered(action); });
    return action;
}

// Choosing a checked item has made Qt uncheck it by now, so the mark is set back first and the
// command sees the state the program gave. The action is still valid after a command that removes
// it, as deletion waits for the event loop.
void MenuBar::Triggered(QAction* action)
{
    SetMark(action, action->property(kCheckedMark).toBool());
    onCommand_(action->data().toInt());
}

int MenuBar::PopupCount() const { return static_cast<int>(bar_.actions().size()); }

QMenu* MenuBar::Popup(int position) const
{
    const QList<QAction*> actions = bar_.actions();
    return position >= 0 && position < actions.size() ? actions[position]->menu() : nullptr;
}

int MenuBar::ItemCount(const QMenu* popup) const
{
    return popup ? static_cast<int>(popup->actions().size()) : 0;
}

// Gives 0 for a separator, and -1 for a nested popup, a null popup or a position out of range.
int MenuBar::ItemId(const QMenu* popup, int position) const
{
    if (!popup || position < 0 || position >= popup->actions().size())
        return -1;
    const QAction* action = popup->actions()[position];
    if (action->isSeparator())
        return 0;
    return IsCommandItem(action) ? action->data().toInt() : -1;
}

QMenu* MenuBar::SubPopup(const QMenu* popup, int position) const
{
    if (!popup || position < 0 || position >= popup->actions().size())
        return nullptr;
    return popup->actions()[position]->menu();
}

QAction* MenuBar::Find(int id) const { return FindIn(bar_.actions(), id, nullptr, nullptr); }

QMenu* MenuBar::PopupOf(int id) const
{
    QMenu* holder = nullptr;
    FindIn(bar_.actions(), id, &holder, nullptr);
    return holder;
}

QAction* MenuBar::Append(QMenu* popup, int id, std::string_view text, std::uint32_t flags)
{
    if (!popup)
        return nullptr;
    QAction* action = MakeItem(popup, id, text, flags);
    popup->addAction(action);
    return action;
}

void MenuBar::AppendSeparator(QMenu* popup)
{
    if (popup)
        popup->addSeparator();
}

// Nothing is made when `beforeId` is not in the menu; the new item goes into the same popup as
// that item, nested or not.
QAction* MenuBar::Insert(int beforeId, int id, std::string_view text, std::uint32_t flags)
{
    QMenu* popup = nullptr;
    QAction* before = FindIn(bar_.actions(), beforeId, &popup, nullptr);
    if (!before)
        return nullptr;
    QAction* action = MakeItem(popup, id, text, flags);
    popup->insertAction(before, action);
    return action;
}

// The item's place in the table stays, so PutInPlace can make it again, with the table's flags.
bool MenuBar::Remove(int id)
{
    QMenu* popup = nullptr;
    QAction* action = FindIn(bar_.actions(), id, &popup, nullptr);
    if (!action)
        return false;
    popup->removeAction(action);
    action->deleteLater(); // the command that removes an item may be that item's own
    return true;
}

void MenuBar::Check(int id, bool checked)
{
    if (QAction* action = Find(id))
        SetMark(action, checked);
}

bool MenuBar::IsChecked(int id) const
{
    const QAction* action = Find(id);
    return action && action->isChecked();
}

void MenuBar::Enable(int id, bool enabled)
{
    if (QAction* action = Find(id))
        action->setEnabled(enabled);
}

bool MenuBar::IsEnabled(int id) const
{
    const QAction* action = Find(id);
    return action && action->isEnabled();
}

void MenuBar::SetText(int id, std::string_view text)
{
    if (QAction* action = Find(id))
        action->setText(DisplayText(text));
}

std::string MenuBar::Text(int id) const
{
    const QAction* action = Find(id);
    return action ? gfx::ToWindows1252(action->text()) : std::string();
}

// Runs the same path as a user's choice, Triggered included; a grayed item sends nothing and gives
// false.
bool MenuBar::Activate(int id)
{
    QAction* action = Find(id);
    if (!action || !action->isEnabled())
        return false;
    action->trigger();
    return true;
}

} // namespace ui
