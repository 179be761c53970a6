#pragma once

#include <QDialog>
#include <utility>

namespace ui {

class Dialog;

// The Qt side of a ui::Dialog: the window its controls sit on. It hands Qt's accept, reject,
// close and event paths to the dialog, and deletes the dialog when its Qt parent deletes it.
// Only the dialog's own sources include this header.
class DialogWindow final : public QDialog {
    Q_OBJECT

public:
    DialogWindow(Dialog& dialog, QWidget* parent);
    ~DialogWindow() override;

    // The dialog is going first: the window no longer reports to it. Answers false when the
    // window is already going and deleting the dialog itself.
    bool Release() { return std::exchange(dialog_, nullptr) != nullptr; }

    void accept() override;
    void reject() override;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    Dialog* dialog_;
};

} // namespace ui
