/*
 * Tells whether the program has a top-level window, shown or hidden, whose title equals the
 * caption exactly, upper and lower case included.
 */
#include "platform/ui/TopLevelWindows.h"

#include <QApplication>
#include <QWidget>
#include <algorithm>

#include "platform/gfx/Windows1252.h"

namespace ui {

bool TopLevelWindowExists(std::string_view caption)
{
    const QString title = gfx::FromShownText(caption);
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(),
                       [&title](const QWidget* window) { return window->windowTitle() == title; });
}

} // namespace ui
