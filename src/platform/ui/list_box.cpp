/*
 * Wraps a QListWidget as a plain list of Windows-1252 strings, placed inside a parent widget.
 */
#include "platform/ui/ListBox.h"

#include <QListWidget>

#include "platform/gfx/Windows1252.h"

namespace ui {

ListBox::ListBox(QWidget& parent, const gfx::Rect& place)
    : list_(new QListWidget(&parent))
{
    // Entries keep the order they were added in, so an index stays tied to its AddString call.
    list_->setSortingEnabled(false);
    list_->setGeometry(place.left, place.top, place.right - place.left, place.bottom - place.top);
    list_->show();
}

ListBox::~ListBox() { delete list_.Get(); }

void ListBox::AddString(std::string_view text) { list_->addItem(gfx::FromWindows1252(text)); }

int ListBox::Count() const { return list_->count(); }

std::string ListBox::Text(int index) const
{
    // An index out of range gives a null item and so an empty string.
    const QListWidgetItem* item = list_->item(index);
    return item ? gfx::ToWindows1252(item->text()) : std::string();
}

} // namespace ui
