// Where the quick-view bar sits: over the main window's top, right of the depth track, never
// past the window's right edge.
#include <algorithm>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QMenuBar>
#include <QStyle>

#include "app/LogWindow.h"
#include "app/dialogs/QBTNDLG.h"
#include "platform/ui/WindowMetrics.h"

namespace {

constexpr int32_t kNarrowBarWidth = 410;
constexpr int32_t kWideBarWidth = 475;
constexpr int32_t kNarrowMenuLimit = 28;

// The system's menu-bar height: that of the main window's menu bar the bar sits on, else one
// line of the menu font with the bar's margins.
int32_t MenuBarHeight(const QWidget& bar)
{
    if (const QWidget* frame = bar.parentWidget()) {
        const auto* menuBar = frame->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
        if (menuBar && menuBar->isVisible() && menuBar->height() > 0)
            return menuBar->height();
    }
    const QStyle* style = QApplication::style();
    const int margins = style->pixelMetric(QStyle::PM_MenuBarVMargin) +
                        style->pixelMetric(QStyle::PM_MenuBarPanelWidth) +
                        style->pixelMetric(QStyle::PM_MenuBarItemSpacing);
    return QFontMetrics(QApplication::font()).height() + 2 * margins;
}

// Where the menu row's items end in the main window the bar stands in; 0 without one.
int32_t MenuItemsRight(const QWidget& bar)
{
    const QWidget* frame = bar.parentWidget();
    const auto* menuBar =
        frame ? frame->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    if (!menuBar || !menuBar->isVisible())
        return 0;
    int32_t right = 0;
    for (QAction* action : menuBar->actions())
        right = std::max(right, menuBar->actionGeometry(action).right() + 1);
    return right == 0 ? 0 : menuBar->x() + right;
}

// The width that holds the bar's buttons which fit whole into room; a cut button would show half
// a caption.
int32_t WholeButtonsWidth(const QWidget& bar, int32_t room)
{
    int32_t width = 0;
    for (const QAbstractButton* button : bar.findChildren<QAbstractButton*>()) {
        const int32_t right = button->geometry().right() + 1;
        if (right <= room)
            width = std::max(width, right);
    }
    return width;
}

} // namespace

int32_t QBTNDLG::DepthTrackMinimum() const
{
    const int32_t rows = owner_.drillingMode ? 20 : 12;
    return owner_.depthTrackX + rows * rowHeight_;
}

// The width the bar may use: the main window's inside when it stands in it, else the window's.
int32_t QBTNDLG::ClientWidth() const
{
    if (const QWidget* frame = Window()->parentWidget())
        return frame->width();
    return owner_.windowWidth;
}

// One place for creation, moves and size changes, so the bar never jumps while the log keeps its
// layout: over the gas track's left edge, moved left to end inside the window, but not over the
// menu row's items nor left of the depth track's minimum; where that leaves too little room the
// bar holds the buttons that fit whole. The place counts from the window's inside top-left.
QBTNDLG::Place QBTNDLG::PlaceInWindow() const
{
    const QWidget& bar = *Window();
    const int32_t height = MenuBarHeight(bar) + 4;
    int32_t width = height <= kNarrowMenuLimit ? kNarrowBarWidth : kWideBarWidth;
    const int32_t right = ClientWidth();
    const int32_t least = std::max(DepthTrackMinimum(), MenuItemsRight(bar));
    const int32_t left = std::max(std::min(owner_.gasTrackX, right - width), least);
    if (left + width > right)
        width = WholeButtonsWidth(bar, right - left);
    return {left, 0, width, height};
}

// A bar without a main window to stand in floats at the same place on the screen.
void QBTNDLG::MoveTo(const Place& place)
{
    QWidget* bar = Window();
    bar->setFixedSize(place.width, place.height);
    if (bar->isWindow())
        bar->move(owner_.windowLeft + place.left,
                  owner_.windowTop + ui::CaptionHeight() + place.top);
    else
        bar->move(place.left, place.top);
    bar->update();
}

void QBTNDLG::Reposition()
{
    DisableUnavailableButtons();
    Window()->hide();
    MoveTo(PlaceInWindow());
    Window()->show();
    Window()->raise();
}
