#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "platform/ui/menus/MenuResource.h"

class QAction;
class QWidget;

namespace ui {

// An accelerator table bound to a window: while the window is active, each entry's keys send its
// command id to the callback, the same callback the menu uses.
class Accelerators {
public:
    Accelerators(QWidget& window, std::span<const AccelEntry> table,
                 std::function<void(int id)> onCommand);
    ~Accelerators();
    Accelerators(const Accelerators&) = delete;
    Accelerators& operator=(const Accelerators&) = delete;

    // The keys bound to command `id` in the table's own notation ("Alt+D"); empty when the table
    // has none.
    std::string Keys(int id) const;
    // As if the keys of command `id` were pressed; answers whether the table has it.
    bool Activate(int id);

private:
    QAction* Find(int id) const;

    QWidget& window_;
    std::vector<QAction*> actions_;
};

} // namespace ui
