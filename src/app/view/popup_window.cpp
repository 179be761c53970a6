/*
 * Shows text in a bordered box over a view, using a label that is the view's child. A caller
 * measures the text with RoomFor, places the box with Show and takes it away with Hide. The view
 * can delete its child first, so these methods test label_ before using it.
 */
#include "app/view/PopupWindow.h"

#include <QFontMetrics>
#include <QLabel>

#include "platform/ui/DisplayText.h"

PopupWindow::PopupWindow(QWidget& view) : label_(new QLabel(&view))
{
    label_->setObjectName(QString::number(kControlId));
    label_->setFrameStyle(QFrame::Box | QFrame::Plain);
    label_->setLineWidth(1);
    label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label_->setAutoFillBackground(true);
    label_->setAttribute(Qt::WA_ShowWithoutActivating);
    label_->setFocusPolicy(Qt::NoFocus);
    label_->setGeometry(100, 100, 100, 16);
    label_->hide();
}

PopupWindow::~PopupWindow()
{
    delete label_.data();
}

bool PopupWindow::IsVisible() const
{
    return label_ && label_->isVisible();
}

void PopupWindow::Hide()
{
    if (label_)
        label_->hide();
}

gfx::Size PopupWindow::RoomFor(std::string_view text) const
{
    if (!label_)
        return {};
    const QFontMetrics metrics(label_->font());
    // The empty rectangle sets no width to wrap at, so only line breaks in the text start new
    // lines.
    const QRect lines = metrics.boundingRect(QRect(0, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                                             ui::DisplayText(text));
    // The border counts on both sides. Text 80 by 30 with a border of 1, an average character of 6
    // and a font height of 15 needs 88 by 39.
    const int frame = 2 * label_->frameWidth();
    // Half a line below the last keeps it off the border.
    return {lines.width() + frame + metrics.averageCharWidth(),
            lines.height() + frame + metrics.height() / 2};
}

void PopupWindow::Show(std::string_view text, const gfx::Rect& place)
{
    if (!label_)
        return;
    label_->setText(ui::DisplayText(text));
    label_->setGeometry(place.left, place.top, place.Width(), place.Height());
    label_->show();
}
