#include "platform/ui/MessageHost.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

#include "platform/ui/DisplayText.h"

namespace ui {
namespace {

QMessageBox::Icon IconOf(unsigned type)
{
    switch (type & MB_ICONMASK) {
    case MB_ICONERROR: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONWARNING: return QMessageBox::Warning;
    case MB_ICONINFORMATION: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

// The answer of a box closed without a choice (Escape, the window's close box).
int EscapeAnswer(unsigned type)
{
    switch (type & MB_BUTTONMASK) {
    case MB_OKCANCEL:
    case MB_YESNOCANCEL: return IDCANCEL;
    case MB_YESNO: return IDNO;
    default: return IDOK;
    }
}

struct ButtonAnswer {
    QMessageBox::StandardButton button;
    int answer;
};

constexpr ButtonAnswer kAnswers[] = {
    {QMessageBox::Ok, IDOK}, {QMessageBox::Cancel, IDCANCEL},
    {QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}};

QMessageBox::StandardButtons ButtonsOf(unsigned type)
{
    switch (type & MB_BUTTONMASK) {
    case MB_OKCANCEL: return QMessageBox::Ok | QMessageBox::Cancel;
    case MB_YESNOCANCEL: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MB_YESNO: return QMessageBox::Yes | QMessageBox::No;
    default: return QMessageBox::Ok;
    }
}

class QtMessageHost final : public MessageHost {
public:
    int Show(std::string_view text, std::string_view caption, unsigned type) override
    {
        const QPointer<QWidget> owner = QApplication::activeWindow();
        const QPointer<QWidget> focused = QApplication::focusWidget();
        QMessageBox box(IconOf(type), DisplayText(caption), DisplayText(text), ButtonsOf(type),
                        owner);
        const int clicked = box.exec();
        // The box hands the focus back to the field that had it; without a window manager
        // nobody else would, and typing would go nowhere.
        if (owner)
            owner->activateWindow();
        if (focused)
            focused->setFocus(Qt::OtherFocusReason);
        for (const ButtonAnswer& pair : kAnswers) {
            if (clicked == pair.button)
                return pair.answer;
        }
        return EscapeAnswer(type);
    }

    void Beep() override { QApplication::beep(); }
};

QtMessageHost& QtMessages()
{
    static QtMessageHost host;
    return host;
}

MessageHost* installedMessageHost = nullptr;

MessageHost& Messages()
{
    return installedMessageHost ? *installedMessageHost : QtMessages();
}

} // namespace

MessageHost* SetMessageHost(MessageHost* host)
{
    MessageHost* previous = installedMessageHost;
    installedMessageHost = host;
    return previous;
}

int MessageBox(std::string_view text, std::string_view caption, unsigned type)
{
    return Messages().Show(text, caption, type);
}

void Beep() { Messages().Beep(); }

} // namespace ui
