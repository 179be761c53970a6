/*
 * Fills, reads and selects in list controls by id. List widgets and combo boxes hold their entries
 * and are edited one by one, while a row list takes its text from a callback in its RowListModel
 * and is only replaced whole or emptied. Indexes count from 0, and -1 stands for no entry or no
 * choice. Each method finds the control again and tests its type, so an id of another kind changes
 * nothing and gives -1, 0 or an empty string.
 */
#include "platform/ui/dialogs/Dialog.h"

#include <QComboBox>
#include <QListView>
#include <QListWidget>
#include <QSignalBlocker>

#include "platform/ui/DisplayText.h"
#include "platform/gfx/Windows1252.h"
#include "platform/ui/dialogs/RowListModel.h"

// List and combo boxes. Changes made by the program raise no SelChange: only the user's choice
// does, so a handler never runs in the middle of SetupWindow.
namespace ui {
namespace {

// The model of a row list box; none for the other controls (a list widget is a list view too).
RowListModel* RowsOf(const QWidget* widget)
{
    if (qobject_cast<const QListWidget*>(widget))
        return nullptr;
    auto* view = qobject_cast<const QListView*>(widget);
    return view ? qobject_cast<RowListModel*>(view->model()) : nullptr;
}

} // namespace

// The model keeps the callback and calls it whenever a row is shown or read, so whatever it
// captures must live until the rows are replaced or cleared.
void Dialog::SetRows(int id, int count, std::function<std::string(int)> text)
{
    if (RowListModel* rows = RowsOf(Control(id)))
        rows->SetRows(count, std::move(text));
}

int Dialog::AddString(int id, std::string_view text)
{
    return AddEntry(id, DisplayText(text));
}

int Dialog::AddPathString(int id, std::string_view path)
{
    return AddEntry(id, gfx::FromShownText(path));
}

// Both add methods end here with their text already decoded. The result is the new entry's index,
// or -1 for any other control, a row list included.
int Dialog::AddEntry(int id, const QString& shown)
{
    QWidget* widget = Control(id);
    if (auto* list = qobject_cast<QListWidget*>(widget)) {
        const QSignalBlocker quiet(list);
        list->addItem(shown);
        return list->count() - 1;
    }
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        const QSignalBlocker quiet(combo);
        const int chosen = combo->currentIndex();
        combo->addItem(shown);
        // Qt chooses the first entry added; a combo box starts with nothing chosen.
        combo->setCurrentIndex(chosen);
        return combo->count() - 1;
    }
    return -1;
}

// Whether the entry was the chosen one is settled before the removal, because Qt then moves the
// choice to a neighbour. Deleting the chosen entry 1 of 3 would otherwise leave another entry
// chosen that the user never picked.
void Dialog::DeleteString(int id, int index)
{
    // The entry chosen goes with its line: nothing is chosen then, until the user chooses.
    const bool chosen = index == GetSelIndex(id);
    QWidget* widget = Control(id);
    if (auto* list = qobject_cast<QListWidget*>(widget)) {
        const QSignalBlocker quiet(list);
        // takeItem passes ownership to the caller, so the item must be deleted here; an index out
        // of range gives null, which delete ignores.
        delete list->takeItem(index);
        if (chosen)
            list->setCurrentRow(-1);
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        const QSignalBlocker quiet(combo);
        combo->removeItem(index);
        if (chosen)
            combo->setCurrentIndex(-1);
    }
}

void Dialog::ClearList(int id)
{
    QWidget* widget = Control(id);
    // The empty callback replaces the old one, so what that one captured is released as well.
    if (RowListModel* rows = RowsOf(widget))
        rows->SetRows(0, {});
    if (auto* list = qobject_cast<QListWidget*>(widget)) {
        const QSignalBlocker quiet(list);
        list->clear();
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        const QSignalBlocker quiet(combo);
        combo->clear();
    }
}

int Dialog::GetCount(int id) const
{
    const QWidget* widget = Control(id);
    if (const RowListModel* rows = RowsOf(widget))
        return rows->rowCount();
    if (auto* list = qobject_cast<const QListWidget*>(widget))
        return list->count();
    if (auto* combo = qobject_cast<const QComboBox*>(widget))
        return combo->count();
    return 0;
}

// An index out of range gives an empty string for all three kinds of control.
std::string Dialog::GetString(int id, int index) const
{
    const QWidget* widget = Control(id);
    if (const RowListModel* rows = RowsOf(widget))
        return rows->Row(index);
    if (auto* list = qobject_cast<const QListWidget*>(widget)) {
        const QListWidgetItem* item = list->item(index);
        return item ? gfx::ToWindows1252(item->text()) : std::string();
    }
    if (auto* combo = qobject_cast<const QComboBox*>(widget); combo && index >= 0 && index < combo->count())
        return gfx::ToWindows1252(combo->itemText(index));
    return {};
}

// An index out of range clears the choice, so -1 can be passed to choose nothing. Row lists are
// not handled here, and GetSelIndex answers -1 for them.
void Dialog::SetSelIndex(int id, int index)
{
    QWidget* widget = Control(id);
    if (auto* list = qobject_cast<QListWidget*>(widget)) {
        const QSignalBlocker quiet(list);
        list->clearSelection();
        list->setCurrentRow(index >= 0 && index < list->count() ? index : -1);
        return;
    }
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        const QSignalBlocker quiet(combo);
        combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
    }
}

int Dialog::GetSelIndex(int id) const
{
    const QWidget* widget = Control(id);
    if (auto* list = qobject_cast<const QListWidget*>(widget)) {
        const QListWidgetItem* item = list->currentItem();
        // Qt can have a current item that is not selected, and that one does not count as chosen.
        return item && item->isSelected() ? list->currentRow() : -1;
    }
    if (auto* combo = qobject_cast<const QComboBox*>(widget))
        return combo->currentIndex();
    return -1;
}

void Dialog::ShowDropDown(int id, bool shown)
{
    auto* combo = qobject_cast<QComboBox*>(Control(id));
    if (!combo)
        return;
    // Hiding works at any time, but the list drops down only from a combo box that is on screen,
    // since the popup is placed against it.
    if (!shown)
        combo->hidePopup();
    else if (combo->isVisible())
        combo->showPopup();
}

} // namespace ui
