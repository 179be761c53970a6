// One sizing rule for every window of the program with a caption: message boxes, dialogs and
// tool windows alike are wide enough for a title bar to show their caption whole.
#include "platform/ui/CaptionRoom.h"

#include <QFont>
#include <QFontMetrics>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace ui {

int CaptionRoomWidth(const QWidget& window)
{
    QFont titleFont = window.font();
    titleFont.setBold(true);
    const QFontMetrics title(titleFont);
    const int titleBarRoom = std::max(140, 6 * title.height());
    const int wanted = title.horizontalAdvance(window.windowTitle()) + titleBarRoom;
    const QScreen* shown = window.screen();
    return shown ? std::min(wanted, shown->availableGeometry().width() - 40) : wanted;
}

void KeepRoomForCaption(QWidget& window)
{
    // A window set into another one, or one without a frame, has no title bar.
    const bool titleBar = window.isWindow() && !(window.windowFlags() & Qt::FramelessWindowHint);
    if (!titleBar || window.windowTitle().isEmpty())
        return;
    const int room = CaptionRoomWidth(window);
    if (window.width() >= room)
        return;
    if (window.minimumWidth() == window.maximumWidth())
        window.setFixedWidth(room);
    else
        window.resize(room, window.height());
}

} // namespace ui
