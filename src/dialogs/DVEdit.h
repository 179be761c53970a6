#pragma once

#include <QObject>
#include <string>
#include <string_view>

namespace ui {
class Dialog;
}

// The single-line edit of every entry field: the edit control `id` of a dialog, limited to the
// caller's buffer (its size counts the terminating zero, so one character less fits), and Enter
// moves on to the next field instead of closing the dialog. Made with new, like the dialog's other
// control objects; the edit widget owns it.
class DVEdit final : public QObject {
    Q_OBJECT

public:
    // Throws std::invalid_argument when the dialog has no single-line edit `id`.
    DVEdit(ui::Dialog& dialog, int id, int textLimit);

    int Id() const { return id_; }
    void SetText(std::string_view text);
    std::string GetText() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ui::Dialog& dialog_; // the dialog the edit belongs to: Enter asks it for the next field
    int id_;
};
