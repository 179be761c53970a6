/*
 * Holds one image per view, so that drawings can be laid over it outside its own painting. Draw
 * grabs the view when no image of its size is held, draws into the image and repaints; the event
 * filter answers that paint from the image. A paint that exposes the view outside its visible
 * children drops the image, so the next Draw grabs afresh.
 */
#include "app/view/ClientScreen.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include "app/LogWindow.h"
#include "common/WindowSurface.h"
#include "platform/gfx/Canvas.h"

ClientScreen::ClientScreen(QWidget& view) : QObject(&view), view_(view)
{
    view_.installEventFilter(this);
}

ClientScreen& ClientScreen::Of(QWidget& view)
{
    if (auto* screen = view.findChild<ClientScreen*>(QString(), Qt::FindDirectChildrenOnly))
        return *screen;
    // The view is the new object's parent, so later calls find it and Qt deletes it with the view.
    return *new ClientScreen(view);
}

void ClientScreen::Draw(const std::function<void(gfx::Canvas&)>& draw)
{
    const bool sameSize = image_.Width() == view_.width() && image_.Height() == view_.height();
    if (image_.IsNull() || !sameSize)
        image_ = gfx::Bitmap(view_.grab().toImage());
    {
        gfx::Canvas canvas(image_);
        draw(canvas);
    }
    // repaint() paints before it returns, so the flag covers this one paint; with update() it
    // would be cleared too soon.
    presenting_ = true;
    view_.repaint();
    presenting_ = false;
}

bool ClientScreen::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &view_ || event->type() != QEvent::Paint)
        return false;
    if (presenting_) {
        QPainter painter(&view_);
        painter.drawImage(0, 0, image_.Image());
        return true;
    }
    // A child's own repaint (a scroll bar) leaves the drawings around it standing.
    QRegion exposed = static_cast<QPaintEvent*>(event)->region();
    for (const QObject* child : view_.children())
        if (child->isWidgetType() && static_cast<const QWidget*>(child)->isVisible())
            exposed -= static_cast<const QWidget*>(child)->geometry();
    if (!exposed.isEmpty())
        image_ = gfx::Bitmap();
    return false;
}

void LogWindow::DrawOnClient(const std::function<void(gfx::Canvas&)>& draw)
{
    if (!surface)
        return;
    ClientScreen::Of(surface->Widget()).Draw(draw);
}

void LogWindow::InvalidateWindow(bool erase)
{
    if (surface)
        surface->Invalidate(erase);
}
