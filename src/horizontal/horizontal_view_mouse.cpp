// The horizontal view's mouse, wheel, key and scroll-bar handlers: Qt's events of the window go
// to the handlers, and the scroll codes move the horizontal offset.
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>

#include <algorithm>

#include "horizontal/HorzDlg.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/VirtualKeys.h"

namespace horizontal_view_mouse {
namespace {

constexpr int32_t kLineStep = 200;
constexpr int32_t kPageStep = 500;

uint32_t ViewMouseKeys(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    uint32_t keys = 0;
    if (buttons & Qt::LeftButton)
        keys |= ui::MK_LBUTTON;
    if (buttons & Qt::RightButton)
        keys |= ui::MK_RBUTTON;
    if (modifiers & Qt::ShiftModifier)
        keys |= ui::MK_SHIFT;
    if (modifiers & Qt::ControlModifier)
        keys |= ui::MK_CONTROL;
    return keys;
}

gfx::Point ViewPoint(const QPointF& p)
{
    return {static_cast<int32_t>(p.x()), static_cast<int32_t>(p.y())};
}

} // namespace
} // namespace horizontal_view_mouse

bool HorzDlg::InputEvent(QEvent& event)
{
    using namespace horizontal_view_mouse;
    switch (event.type()) {
    case QEvent::MouseButtonPress: {
        const auto& mouse = static_cast<QMouseEvent&>(event);
        const uint32_t keys = ViewMouseKeys(mouse.buttons(), mouse.modifiers());
        if (mouse.button() == Qt::LeftButton)
            EvLButtonDown(keys, ViewPoint(mouse.position()));
        else if (mouse.button() == Qt::RightButton)
            EvRButtonDown(keys, ViewPoint(mouse.position()));
        return true;
    }
    case QEvent::MouseButtonRelease: {
        const auto& mouse = static_cast<QMouseEvent&>(event);
        if (mouse.button() == Qt::LeftButton)
            EvLButtonUp(ViewMouseKeys(mouse.buttons(), mouse.modifiers()),
                        ViewPoint(mouse.position()));
        return true;
    }
    case QEvent::MouseButtonDblClick: {
        const auto& mouse = static_cast<QMouseEvent&>(event);
        if (mouse.button() == Qt::LeftButton)
            EvLButtonDblClk(ViewMouseKeys(mouse.buttons(), mouse.modifiers()),
                            ViewPoint(mouse.position()));
        return true;
    }
    case QEvent::MouseMove: {
        const auto& mouse = static_cast<QMouseEvent&>(event);
        EvMouseMove(ViewMouseKeys(mouse.buttons(), mouse.modifiers()),
                    ViewPoint(mouse.position()));
        return true;
    }
    case QEvent::Wheel:
        EvMouseWheel(static_cast<QWheelEvent&>(event).angleDelta().y());
        return true;
    case QEvent::KeyPress:
        EvKeyDown(ui::VirtualKeyFromQt(static_cast<QKeyEvent&>(event).key()));
        return true;
    default:
        return false;
    }
}

void HorzDlg::EvHScroll(uint32_t scrollCode, int position)
{
    ScrollView(scrollCode, position);
}

void HorzDlg::EvMouseWheel(int delta)
{
    if (delta < 0)
        EvHScroll(ui::SB_PAGERIGHT, 0);
    else if (delta > 0)
        EvHScroll(ui::SB_PAGELEFT, 0);
}

void HorzDlg::ScrollView(uint32_t scrollCode, int thumbPosition)
{
    using namespace horizontal_view_mouse;
    const int32_t width = imageWidth;
    if (workingImage.IsNull() || width <= client.right)
        return;
    const double ratio = static_cast<double>(horizontalOffset) / width;
    // The bar's positions run to kScrollRange whatever the window's width, as the bar is set
    // up: the thumb and the offset are both taken on that scale.
    const double track = kScrollRange;
    int thumb = thumbPosition;
    int32_t offset = horizontalOffset;
    switch (scrollCode) {
    case ui::SB_LINELEFT:
    case ui::SB_LINERIGHT:
    case ui::SB_PAGELEFT:
    case ui::SB_PAGERIGHT: {
        const int32_t step = scrollCode == ui::SB_LINELEFT || scrollCode == ui::SB_LINERIGHT
                                 ? kLineStep
                                 : kPageStep;
        const bool left = scrollCode == ui::SB_LINELEFT || scrollCode == ui::SB_PAGELEFT;
        offset += left ? -step : step;
        thumb = static_cast<int>(track * ratio);
        break;
    }
    case ui::SB_THUMBPOSITION:
    case ui::SB_THUMBTRACK:
        thumb = std::max(thumbPosition, 1);
        offset = static_cast<int32_t>(width * (thumb / track));
        break;
    default:
        return;
    }
    horizontalOffset = offset;
    KeepOffsetOnImage();
    (void)BlitView(leftMargin);
    if (scrollBar_)
        scrollBar_->SetPosition(thumb);
    SetFocus();
}

// The navigation keys ask the view for vertical scrolling, which it does not have: no key
// moves it, and Escape does not close it.
void HorzDlg::EvKeyDown(uint32_t)
{
}
