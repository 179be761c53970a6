// Where the quick-view bar sits: over the main window's top, right of the depth track, never
// past the window's right edge.
#include <algorithm>

#include <QApplication>
#include <QFontMetrics>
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

// The system's menu-bar height: one line of the menu font with the bar's margins.
int32_t MenuBarHeight()
{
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
    const int32_t height = MenuBarHeight() + 4;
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

void QBTNDLG::MoveTo(const Place& place)
{
    Window()->setFixedSize(place.width, place.height);
    Window()->move(place.left, place.top);
    Window()->update();
}

void QBTNDLG::Reposition()
{
    DisableUnavailableButtons();
    Window()->hide();
    MoveTo(RepositionPlace());
    Window()->show();
}
