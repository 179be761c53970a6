/*
 * Wraps a Qt scroll bar and reports what the user does to it as SB_ codes with a position. Qt's
 * actions pass through ActionTriggered to the handler, and the owner answers with SetPosition.
 */
#include "platform/ui/ScrollBar.h"

#include <QScrollBar>

#include "platform/ui/VirtualKeys.h"

namespace ui {

ScrollBar::ScrollBar(QWidget& parent, Orientation orientation, const gfx::Rect& place,
                     Handler handler)
    : bar_(new QScrollBar(orientation == Orientation::Vertical ? Qt::Vertical : Qt::Horizontal,
                          &parent)),
      handler_(std::move(handler))
{
    bar_->setFocusPolicy(Qt::NoFocus); // the bars take no tab stop: keys stay with the log
    bar_->setSingleStep(1);
    bar_->setPageStep(1);
    Move(place);
    QObject::connect(bar_.Get(), &QAbstractSlider::actionTriggered, bar_.Get(),
                     [this](int action) { ActionTriggered(action); });
    QObject::connect(bar_.Get(), &QAbstractSlider::sliderReleased, bar_.Get(),
                     [this] { handler_(SB_THUMBPOSITION, bar_->sliderPosition()); });
    bar_->show();
}

// Deleted here and not left to the parent, since the bar's connections capture this.
ScrollBar::~ScrollBar() { delete bar_.Get(); }

void ScrollBar::SetRange(int minimum, int maximum) { bar_->setRange(minimum, maximum); }

// Qt clamps the value to the range: with 0 to 10 set, 15 becomes 10, so a larger range must be set
// first.
void ScrollBar::SetPosition(int position)
{
    // The owner's own move must not raise the bar's signals.
    const QSignalBlocker quiet(bar_.Get());
    bar_->setValue(position);
}

int ScrollBar::Position() const { return bar_->value(); }

void ScrollBar::Move(const gfx::Rect& place)
{
    bar_->setGeometry(place.left, place.top, place.right - place.left, place.bottom - place.top);
}

void ScrollBar::Act(std::uint32_t code) { handler_(code, bar_->sliderPosition()); }

// The bar does not move itself: the owner decides the new position and sets it, as the
// handlers clamp and round what the user asked for.
void ScrollBar::ActionTriggered(int action)
{
    std::uint32_t code = 0;
    switch (action) {
    case QAbstractSlider::SliderSingleStepSub: code = SB_LINEUP; break;
    case QAbstractSlider::SliderSingleStepAdd: code = SB_LINEDOWN; break;
    case QAbstractSlider::SliderPageStepSub: code = SB_PAGEUP; break;
    case QAbstractSlider::SliderPageStepAdd: code = SB_PAGEDOWN; break;
    case QAbstractSlider::SliderToMinimum: code = SB_TOP; break;
    case QAbstractSlider::SliderToMaximum: code = SB_BOTTOM; break;
    case QAbstractSlider::SliderMove: code = SB_THUMBTRACK; break;
    default: return;
    }
    // Qt has moved the slider position by now but not yet the value. For a step down from 5 the
    // position read is 6; the slider then goes back to 5 and the handler gets SB_LINEDOWN with 6.
    // Without the reset Qt would take 6 as the value afterwards. A drag is left alone, so the
    // thumb stays under the mouse.
    const int position = bar_->sliderPosition();
    if (code != SB_THUMBTRACK)
        bar_->setSliderPosition(bar_->value());
    handler_(code, position);
}

} // namespace ui
