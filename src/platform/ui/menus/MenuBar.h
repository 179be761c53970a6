// platform/ui/menus: the menu bar, menu resources and accelerator tables.
#pragma once

#include <QPointer>

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/menus/MenuResource.h"

class QAction;
class QMenu;
class QMenuBar;

namespace ui {

// The window's menu, loaded from a table into a QMenuBar and edited in place afterwards. Items
// are found by command id anywhere in the bar, popups by their place. Choosing an item sends its
// id to the one command callback; a grayed item sends nothing. Texts are Windows-1252.
class MenuBar {
public:
    MenuBar(QMenuBar& bar, std::function<void(int id)> onCommand);
    ~MenuBar();
    MenuBar(const MenuBar&) = delete;
    MenuBar& operator=(const MenuBar&) = delete;

    // Replaces the whole menu with the table's.
    void Load(std::span<const MenuEntry> table);

    int PopupCount() const;
    QMenu* Popup(int position) const; // top-level popups from 0; nullptr past the last
    // Entries of a popup, separators and nested popups included.
    int ItemCount(const QMenu* popup) const;
    // The command id at `position`; 0 for a separator, -1 for a nested popup or no entry.
    int ItemId(const QMenu* popup, int position) const;
    QMenu* SubPopup(const QMenu* popup, int position) const;

    QAction* Find(int id) const;
    bool Contains(int id) const { return Find(id) != nullptr; }
    QMenu* PopupOf(int id) const; // the popup that holds item `id`

    // Puts the table's item `id` in at its place: above the first entry that follows it in the
    // table and stands in its popup. `text` replaces the table's when given. An item the bar
    // holds already is left as it is; nullptr when the loaded table has no place for it.
    QAction* PutInPlace(int id, std::string_view text = {});
    // Adds an item below all others of the popup: for the lists that end a popup.
    QAction* Append(QMenu* popup, int id, std::string_view text, std::uint32_t flags = 0);
    void AppendSeparator(QMenu* popup);
    // Puts a new item before item `beforeId`, in that item's popup; nullptr when it is missing.
    QAction* Insert(int beforeId, int id, std::string_view text, std::uint32_t flags = 0);
    // Removes the first item with that id; answers whether there was one.
    bool Remove(int id);

    void Check(int id, bool checked);
    bool IsChecked(int id) const;
    void Enable(int id, bool enabled); // false grays the item
    bool IsEnabled(int id) const;
    void SetText(int id, std::string_view text);
    std::string Text(int id) const;

    // As if the user chose item `id`; answers whether the command was sent.
    bool Activate(int id);

private:
    // An entry of the loaded table: the popup it belongs in and, while it stands there, its
    // action (an item, a separator or a nested popup's own).
    struct TablePlace {
        MenuEntryKind kind;
        int id;
        const char* text;
        std::uint32_t flags;
        QMenu* popup;
        QPointer<QAction> action;
    };

    QAction* MakeItem(QMenu* popup, int id, std::string_view text, std::uint32_t flags);
    void Triggered(QAction* action);

    QMenuBar& bar_;
    std::function<void(int)> onCommand_;
    std::vector<QMenu*> popups_; // every popup made, nested ones too
    std::vector<TablePlace> places_; // the loaded table's entries inside popups, in its order
};

} // namespace ui
