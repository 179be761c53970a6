#pragma once

#include <QObject>
#include <functional>

#include "platform/gfx/Bitmap.h"

class QWidget;
namespace gfx {
class Canvas;
}

// Drawing on the log view outside its paint, which the toolkit does not allow on a widget. The
// drawing goes into a copy of what the view shows, and the view shows that copy until it next
// paints itself, when every drawing made this way is gone, as after a repaint of the log.
class ClientScreen final : public QObject {
    Q_OBJECT

public:
    // The view's own, made on first use; it goes with the view.
    static ClientScreen& Of(QWidget& view);

    void Draw(const std::function<void(gfx::Canvas&)>& draw);
    // What the view shows while drawings stand; null once the view painted itself again.
    const gfx::Bitmap& Image() const { return image_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit ClientScreen(QWidget& view);

    QWidget& view_;
    gfx::Bitmap image_;
    bool presenting_ = false;
};
