// Where the quick-view bar sits: over the main window's top, right of the depth track, never
// past the window's right edge.
#include <algorithm>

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
// layout: over the gas track's left edge, moved left to end inside the window, not left of the
// depth track's minimum, and shortened when even that leaves too little room. The place counts
// from the window's inside top-left corner.
QBTNDLG::Place QBTNDLG::PlaceInWindow() const
{
    const int32_t height = MenuBarHeight(*Window()) + 4;
    int32_t width = height <= kNarrowMenuLimit ? kNarrowBarWidth : kWideBarWidth;
    const int32_t right = ClientWidth();
    const int32_t left = std::max(std::min(owner_.gasTrackX, right - width), DepthTrackMinimum());
    width = std::clamp(right - left, 0, width);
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
