#include "app/view/LogView.h"

#include <QKeyEvent>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include "app/LogWindow.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/Windows1252.h"
#include "platform/ui/VirtualKeys.h"

namespace {

std::uint32_t MouseKeysOf(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    std::uint32_t keys = 0;
    if (buttons & Qt::LeftButton) keys |= ui::MK_LBUTTON;
    if (buttons & Qt::RightButton) keys |= ui::MK_RBUTTON;
    if (buttons & Qt::MiddleButton) keys |= ui::MK_MBUTTON;
    if (modifiers & Qt::ShiftModifier) keys |= ui::MK_SHIFT;
    if (modifiers & Qt::ControlModifier) keys |= ui::MK_CONTROL;
    return keys;
}

gfx::Point PointOfEvent(const QPointF& p)
{
    return {static_cast<int32_t>(p.x()), static_cast<int32_t>(p.y())};
}

} // namespace

LogView::LogView(LogWindow& window, QWidget* parent) : QWidget(parent), window_(window)
{
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true); // the drag feedback follows the pointer without a button held
    setAttribute(Qt::WA_OpaquePaintEvent); // every paint draws the whole page itself
}

void LogView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // The window's white background is laid first, as the window class's brush erases it;
    // the heading band and what lies below the rows keep no old pixels.
    painter.fillRect(event->rect(), Qt::white);
    gfx::Canvas canvas(painter);
    const QRect r = event->rect();
    window_.Paint(canvas, true, gfx::Rect{r.left(), r.top(), r.right() + 1, r.bottom() + 1});
    // What the paint recorded runs once this paint event has ended: a window is not hidden,
    // moved or given a new child from inside its own paint.
    if (window_.afterPaint != LogWindow::AfterPaint{})
        QMetaObject::invokeMethod(this, [this] { window_.RunAfterPaint(); }, Qt::QueuedConnection);
}

void LogView::resizeEvent(QResizeEvent*)
{
    window_.EvSize(window()->isMinimized() ? LogWindow::kSizeMinimized : LogWindow::kSizeRestored,
                   gfx::Size{width(), height()});
}

void LogView::mousePressEvent(QMouseEvent* event)
{
    const std::uint32_t keys = MouseKeysOf(event->buttons(), event->modifiers());
    if (event->button() == Qt::LeftButton)
        window_.EvLButtonDown(keys, PointOfEvent(event->position()));
    else if (event->button() == Qt::RightButton)
        window_.OnLogRightButton(keys, PointOfEvent(event->position()));
}

void LogView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        window_.EvLButtonUp(MouseKeysOf(event->buttons(), event->modifiers()),
                            PointOfEvent(event->position()));
}

void LogView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        window_.OnLogDoubleClick(MouseKeysOf(event->buttons(), event->modifiers()),
                                 PointOfEvent(event->position()));
}

void LogView::mouseMoveEvent(QMouseEvent* event)
{
    window_.EvMouseMove(MouseKeysOf(event->buttons(), event->modifiers()),
                        PointOfEvent(event->position()));
}

// The handler takes the key state in the low word and the wheel delta, as an unsigned 16-bit
// number, in the high word; the point is in screen coordinates.
void LogView::wheelEvent(QWheelEvent* event)
{
    const auto delta = static_cast<std::uint16_t>(static_cast<int16_t>(event->angleDelta().y()));
    const std::uint32_t keys = MouseKeysOf(event->buttons(), event->modifiers()) & 0xFFFFu;
    window_.EvMouseWheel(keys | (static_cast<std::uint32_t>(delta) << 16),
                         PointOfEvent(event->globalPosition()));
}

void LogView::leaveEvent(QEvent*)
{
    if (window_.popupOpen)
        window_.HideTooltip();
}

// A key press is the key itself and, when it types something, its character: the handlers of
// the log take both, as the editors and the rig clock read characters while scrolling reads keys.
void LogView::keyPressEvent(QKeyEvent* event)
{
    // Shift+Tab comes as a key of its own; the handlers take it as Tab with Shift held.
    if (event->key() == Qt::Key_Backtab) {
        window_.EvKeyDown(ui::VK_TAB);
        window_.EvChar('\t');
        return;
    }
    if (const std::uint32_t vk = ui::VirtualKeyFromQt(event->key()))
        window_.EvKeyDown(vk);
    const std::string typed = gfx::ToWindows1252(event->text());
    if (typed.size() == 1)
        window_.EvChar(static_cast<unsigned char>(typed[0]));
}

bool LogView::focusNextPrevChild(bool)
{
    return false;
}
