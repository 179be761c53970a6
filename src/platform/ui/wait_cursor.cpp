/*
 * Shows the wait cursor over the whole application for an object's lifetime, and does nothing
 * without a GUI application.
 */
#include "platform/ui/WaitCursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace ui {

WaitCursor::WaitCursor() : shown_(qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
{
    if (shown_)
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

WaitCursor::~WaitCursor()
{
    if (shown_)
        QGuiApplication::restoreOverrideCursor();
}

} // namespace ui
