/*
 * Shows two arrow buttons, one above the other, and emits stepped(1) or stepped(-1) when one is
 * clicked.
 */
#include "platform/ui/dialogs/UpDownArrows.h"

#include <QToolButton>

namespace ui {

UpDownArrows::UpDownArrows(QWidget* parent)
    : QWidget(parent), up_(new QToolButton(this)), down_(new QToolButton(this))
{
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    // A click on an arrow must not take the focus from the control in use.
    up_->setFocusPolicy(Qt::NoFocus);
    down_->setFocusPolicy(Qt::NoFocus);
    connect(up_, &QToolButton::clicked, this, [this] { emit stepped(1); });
    connect(down_, &QToolButton::clicked, this, [this] { emit stepped(-1); });
}

void UpDownArrows::resizeEvent(QResizeEvent*)
{
    // An odd pixel goes to the lower button: a height of 15 gives 7 and 8.
    const int half = height() / 2;
    up_->setGeometry(0, 0, width(), half);
    down_->setGeometry(0, half, width(), height() - half);
}

} // namespace ui
