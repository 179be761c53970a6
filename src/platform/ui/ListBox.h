#pragma once

#include <string>
#include <string_view>

#include "platform/gfx/Geometry.h"
#include "platform/ui/WidgetPointer.h"

class QListWidget;
class QWidget;

namespace ui {

// An unsorted list box control placed in a window, showing one text per line.
class ListBox {
public:
    ListBox(QWidget& parent, const gfx::Rect& place);
    ~ListBox();
    ListBox(const ListBox&) = delete;
    ListBox& operator=(const ListBox&) = delete;

    void AddString(std::string_view text);
    int Count() const;
    std::string Text(int index) const;

private:
    // The list is a child of its window, which may delete it first when the window goes.
    WidgetPointer<QListWidget> list_;
};

} // namespace ui
