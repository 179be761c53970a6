#pragma once

class QWidget;

namespace ui {

// The width a window needs for a window manager's title bar to show its caption whole: the
// caption in the bar's bold face beside the bar's icon and its three buttons. At most the width
// of the screen the window is on.
int CaptionRoomWidth(const QWidget& window);

// Widens a window with a title bar that is narrower than its caption needs; a window of fixed
// size keeps its height and is fixed at the new width.
void KeepRoomForCaption(QWidget& window);

} // namespace ui
