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
constexpr int32_t kCreationLeastLeft = 700;
constexpr int32_t kRepositionLeastLeft = 500;
constexpr int32_t kRepositionLeastOffset = 400;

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
    return owner_.windowLeft + owner_.depthTrackX + rows * rowHeight_;
}

QBTNDLG::Place QBTNDLG::FitToWindow(int32_t left, int32_t top, int32_t leastLeft) const
{
    const int32_t height = MenuBarHeight(*Window()) + 4;
    int32_t width = height <= kNarrowMenuLimit ? kNarrowBarWidth : kWideBarWidth;
    const int32_t right = owner_.windowLeft + owner_.windowWidth;
    if (left + width > right)
        left = right - width;
    left = std::max({left, DepthTrackMinimum(), leastLeft});
    if (left + width > right)
        width = std::max(right - left, 0);
    return {left, top, width, height};
}

QBTNDLG::Place QBTNDLG::CreationPlace() const
{
    const LogWindow& w = owner_;
    return FitToWindow(w.windowLeft + w.gasTrackX, w.windowTop + ui::CaptionHeight(),
                       kCreationLeastLeft);
}

QBTNDLG::Place QBTNDLG::RepositionPlace() const
{
    const LogWindow& w = owner_;
    const int32_t left = std::max(w.windowLeft + w.screenWidth / 4,
                                  w.windowLeft + kRepositionLeastOffset);
    return FitToWindow(left, w.windowTop + ui::CaptionHeight() + 1, kRepositionLeastLeft);
}

// The places are screen positions; inside the main window they count from its menu row.
void QBTNDLG::MoveTo(const Place& place)
{
    QWidget* bar = Window();
    bar->setFixedSize(place.width, place.height);
    if (bar->isWindow())
        bar->move(place.left, place.top);
    else
        bar->move(place.left - owner_.windowLeft,
                  place.top - owner_.windowTop - ui::CaptionHeight());
    bar->update();
}

void QBTNDLG::Reposition()
{
    DisableUnavailableButtons();
    Window()->hide();
    MoveTo(RepositionPlace());
    Window()->show();
    Window()->raise();
}
