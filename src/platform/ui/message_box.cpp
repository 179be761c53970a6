#include "platform/ui/MessageHost.h"

#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>

#include <algorithm>

#include "platform/gfx/QtMapping.h"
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

// The button Enter presses: the first of the set unless the type names the second.
QMessageBox::StandardButton DefaultButtonOf(unsigned type)
{
    const bool second = (type & MB_DEFBUTTON2) != 0;
    switch (type & MB_BUTTONMASK) {
    case MB_OKCANCEL: return second ? QMessageBox::Cancel : QMessageBox::Ok;
    case MB_YESNOCANCEL:
    case MB_YESNO: return second ? QMessageBox::No : QMessageBox::Yes;
    default: return QMessageBox::Ok;
    }
}

QMessageBox::StandardButtons ButtonsOf(unsigned type)
{
    switch (type & MB_BUTTONMASK) {
    case MB_OKCANCEL: return QMessageBox::Ok | QMessageBox::Cancel;
    case MB_YESNOCANCEL: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MB_YESNO: return QMessageBox::Yes | QMessageBox::No;
    default: return QMessageBox::Ok;
    }
}

// The dialog a box is asked from: the modal one running, else the active window when that is
// a dialog. Null for the main window and for a box asked from another box.
QWidget* AskingDialog()
{
    QWidget* window = QApplication::activeModalWidget();
    if (!window)
        window = QApplication::activeWindow();
    if (!qobject_cast<QDialog*>(window) || qobject_cast<QMessageBox*>(window) ||
        !window->isVisible())
        return nullptr;
    return window;
}

// A box asked from a dialog stands beside it, not over the fields its text is about: it opens
// once its size is known, at the first place of MessageBoxBeside.
class BoxBesideDialog final : public QMessageBox {
public:
    BoxBesideDialog(Icon icon, const QString& caption, const QString& text,
                    StandardButtons buttons, QWidget* owner, QWidget* dialog)
        : QMessageBox(icon, caption, text, buttons, owner), dialog_(dialog)
    {
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);
        if (event->spontaneous())
            return;
        WidenForCaption();
        PlaceBesideDialog();
        // A window manager may place a new window itself once it is mapped; placed again then,
        // with its real frame, the box stands where it should.
        QTimer::singleShot(0, this, [this] { PlaceBesideDialog(); });
    }

private:
    void PlaceBesideDialog()
    {
        if (!dialog_)
            return;
        const QScreen* screen = dialog_->screen();
        if (!screen)
            return;
        // Before the box is mapped its frame is not known: the dialog's frame stands for it.
        const QRect framed = dialog_->frameGeometry();
        const QRect ownFrame = frameGeometry();
        const bool framedYet = ownFrame.size() != size();
        const gfx::Size box =
            framedYet ? gfx::Size{ownFrame.width(), ownFrame.height()}
                      : gfx::Size{width() + framed.width() - dialog_->width(),
                                  height() + framed.height() - dialog_->height()};
        const gfx::Rect place = MessageBoxBeside(gfx::FromQRect(framed), box,
                                                 gfx::FromQRect(screen->availableGeometry()));
        if (ownFrame.topLeft() != QPoint(place.left, place.top))
            move(place.left, place.top);
    }

    // Qt sizes a box by its text and allows its caption only a little more; a window manager's
    // title bar also holds the icon and three buttons, and would cut a short box's caption.
    void WidenForCaption()
    {
        constexpr int kTitleBarRoom = 140;
        QFont titleFont = font();
        titleFont.setBold(true);
        const int wanted = QFontMetrics(titleFont).horizontalAdvance(windowTitle()) + kTitleBarRoom;
        const QScreen* shown = screen();
        const int widest = shown ? shown->availableGeometry().width() : wanted;
        if (width() < wanted)
            setFixedWidth(std::min(wanted, widest));
    }

    QPointer<QWidget> dialog_;
};

class QtMessageHost final : public MessageHost {
public:
    int Show(std::string_view text, std::string_view caption, unsigned type) override
    {
        const QPointer<QWidget> owner = QApplication::activeWindow();
        const QPointer<QWidget> focused = QApplication::focusWidget();
        BoxBesideDialog box(IconOf(type), ShownText(caption), ShownText(text),
                            ButtonsOf(type), owner, AskingDialog());
        box.setDefaultButton(DefaultButtonOf(type));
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

gfx::Rect MessageBoxBeside(const gfx::Rect& dialog, gfx::Size box, const gfx::Rect& screen)
{
    constexpr int32_t kGap = 4;
    // Across the other axis the box is centred on the dialog and kept on the screen.
    const auto across = [](int32_t from, int32_t length, int32_t size, int32_t low,
                           int32_t high) {
        return std::max(low, std::min(from + (length - size) / 2, high - size));
    };
    const int32_t x = across(dialog.left, dialog.Width(), box.cx, screen.left, screen.right);
    const int32_t y = across(dialog.top, dialog.Height(), box.cy, screen.top, screen.bottom);
    const gfx::Rect places[] = {
        {x, dialog.bottom + kGap, x + box.cx, dialog.bottom + kGap + box.cy},
        {x, dialog.top - kGap - box.cy, x + box.cx, dialog.top - kGap},
        {dialog.right + kGap, y, dialog.right + kGap + box.cx, y + box.cy},
        {dialog.left - kGap - box.cx, y, dialog.left - kGap, y + box.cy},
    };
    for (const gfx::Rect& place : places) {
        if (place.left >= screen.left && place.top >= screen.top &&
            place.right <= screen.right && place.bottom <= screen.bottom)
            return place;
    }
    // No side has room: the screen's bottom edge, where the box hides the least of a dialog
    // that fills the screen's middle.
    return {x, screen.bottom - box.cy, x + box.cx, screen.bottom};
}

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
