#pragma once

#include <QWidget>

class LogWindow;

// The widget the log is drawn in. It owns no state: every paint, size, mouse and key event goes
// to the main window's handler with the arguments those handlers were written for.
class LogView final : public QWidget {
    Q_OBJECT

public:
    LogView(LogWindow& window, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    // A value pop-up belongs to the place the pointer pressed: it goes when the pointer leaves.
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Tab and Shift+Tab are keys of the log (the description editor reads them), never a move of
    // the focus to the buttons and bars placed on it.
    bool focusNextPrevChild(bool next) override;

private:
    LogWindow& window_;
};
