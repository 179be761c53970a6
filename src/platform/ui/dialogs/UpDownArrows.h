#pragma once

// The Qt widget behind the dialogs' up-down control, for the dialog base's own source files:
// dialogs reach it through their controls' ids.

#include <QWidget>

class QToolButton;

namespace ui {

// The up-down control of the dialogs: two arrow buttons that report a step of +1 or -1. It keeps
// a range and a position, which its dialog sets; the dialog decides what a step does.
class UpDownArrows final : public QWidget {
    Q_OBJECT

public:
    explicit UpDownArrows(QWidget* parent);

    int low = 0;
    int high = 100;
    int position = 0;
    int lastChange = 0; // the step the latest notification reports

signals:
    void stepped(int change);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QToolButton* up_;
    QToolButton* down_;
};

} // namespace ui
