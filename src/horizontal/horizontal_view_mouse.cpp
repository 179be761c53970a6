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
    if (workingImage.IsNull() || imageWidth <= client.right || SettlingMemoEditor())
        return;
    int32_t offset = horizontalOffset;
    bool thumbDragged = false;
    switch (scrollCode) {
    case ui::SB_LINELEFT:
        offset -= kLineStep;
        break;
    case ui::SB_LINERIGHT:
        offset += kLineStep;
        break;
    case ui::SB_PAGELEFT:
        offset -= kPageStep;
        break;
    case ui::SB_PAGERIGHT:
        offset += kPageStep;
        break;
    case ui::SB_THUMBPOSITION:
    case ui::SB_THUMBTRACK:
        offset = OffsetOfThumb(std::max(thumbPosition, 1));
        thumbDragged = true;
        break;
    default:
        return;
    }
    // The image moves under the in-place editor: what was typed is settled first.
    SettleMemoEditor();
    horizontalOffset = offset;
    KeepOffsetOnImage();
    (void)BlitView(leftMargin);
    // A dragged thumb stays where it was let go; a step moves it to where the view now stands.
    if (scrollBar_ && !thumbDragged)
        scrollBar_->SetPosition(ThumbOfOffset());
    SetFocus();
}

// The bar runs from the left margin to kScrollRange, as the window sets it up; its two ends are
// the two ends of the offset's range.
int HorzDlg::ThumbOfOffset() const
{
    const int32_t most = imageWidth - client.right;
    if (most <= leftMargin)
        return leftMargin;
    const double along = static_cast<double>(horizontalOffset - leftMargin) / (most - leftMargin);
    return leftMargin + static_cast<int>(along * (kScrollRange - leftMargin) + 0.5);
}

int32_t HorzDlg::OffsetOfThumb(int thumb) const
{
    const int32_t most = imageWidth - client.right;
    if (kScrollRange <= leftMargin)
        return leftMargin;
    const double along = static_cast<double>(thumb - leftMargin) / (kScrollRange - leftMargin);
    return leftMargin + static_cast<int32_t>(along * (most - leftMargin) + 0.5);
}

// The navigation keys ask the view for vertical scrolling, which it does not have: no key
// moves it, and Escape does not close it.
void HorzDlg::EvKeyDown(uint32_t)
{
}
