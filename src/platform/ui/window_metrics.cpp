/*
 * Answers the title bar height of the application's current style.
 */
#include "platform/ui/WindowMetrics.h"

#include <QApplication>
#include <QStyle>

namespace ui {

int32_t CaptionHeight()
{
    return QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
}

} // namespace ui
