// The message boxes of the screen: Qt boxes that stand clear of the dialog asking them.
#include "platform/ui/ScreenMessages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QGridLayout>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QShowEvent>
#include <QSpacerItem>
#include <QTimer>

#include <algorithm>
#include <vector>

#include "platform/gfx/QtMapping.h"
#include "platform/ui/CaptionRoom.h"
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

// What the window manager's frame adds around a window's own area.
FrameMargins FrameOf(const QWidget& window)
{
    const QRect frame = window.frameGeometry();
    const QRect own = window.geometry();
    return {own.left() - frame.left(), own.top() - frame.top(), frame.right() - own.right(),
            frame.bottom() - own.bottom()};
}

// A box asked from a dialog stands beside it, not over the fields its text is about: it opens
// once its size is known, at the first place of MessageBoxBeside.
class BoxBesideDialog final : public QMessageBox {
public:
    BoxBesideDialog(Icon icon, const QString& caption, const QString& text,
                    StandardButtons buttons, QWidget* owner, QWidget* dialog)
        : QMessageBox(icon, caption, text, buttons, owner), dialog_(dialog)
    {
        RoomForCaption();
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);
        if (event->spontaneous())
            return;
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
        // The box's own window goes inside a frame: the window manager's frame once it has put
        // one around the box, else one like the dialog's.
        const bool framedYet = frameGeometry().size() != size();
        const FrameMargins frame = framedYet ? FrameOf(*this) : FrameOf(*dialog_);
        std::vector<gfx::Rect> buttons;
        // The box is the dialog's child: its own buttons are not the dialog's.
        for (const QAbstractButton* button : dialog_->findChildren<QAbstractButton*>()) {
            if (button->isVisible() && button->window() == dialog_)
                buttons.push_back(
                    gfx::FromQRect(QRect(button->mapToGlobal(QPoint(0, 0)), button->size())));
        }
        const gfx::Rect place =
            MessageBoxBeside(gfx::FromQRect(dialog_->frameGeometry()), {width(), height()}, frame,
                             gfx::FromQRect(screen->availableGeometry()), buttons);
        // The window's own area is placed: where a frame goes on a window not yet shown is the
        // window manager's to say, and it says it differently from one manager to the next.
        if (geometry().topLeft() != QPoint(place.left, place.top))
            setGeometry(gfx::ToQRect(place));
    }

    // Qt sizes a box by its text and allows its caption only a little more; a window manager's
    // title bar would cut a short box's caption. The room goes into the box's layout as a
    // spacer, so every later sizing of the box keeps it.
    void RoomForCaption()
    {
        auto* grid = qobject_cast<QGridLayout*>(layout());
        if (!grid)
            return;
        grid->addItem(new QSpacerItem(CaptionRoomWidth(*this), 0, QSizePolicy::Fixed,
                                      QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }

    QPointer<QWidget> dialog_;
};

// The window a box stands over: the active one, else the program's shown main window (a box
// asked at start-up or from a timer while no window of the program is active).
QWidget* OwnerOfBox()
{
    if (QWidget* active = QApplication::activeWindow())
        return active;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMainWindow*>(window) && window->isVisible())
            return window;
    }
    return nullptr;
}

class QtMessageHost final : public MessageHost {
public:
    int Show(std::string_view text, std::string_view caption, unsigned type) override
    {
        const QPointer<QWidget> owner = OwnerOfBox();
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
        return ClosedBoxAnswer(type);
    }

    void Beep() override { QApplication::beep(); }
};

} // namespace

MessageHost& ScreenMessages()
{
    static QtMessageHost host;
    return host;
}

gfx::Rect MessageBoxBeside(const gfx::Rect& dialog, gfx::Size box, const FrameMargins& frame,
                           const gfx::Rect& screen, std::span<const gfx::Rect> keepClear)
{
    // The places are found for the framed box; the answer is the box's own area inside it.
    const gfx::Size framed{box.cx + frame.left + frame.right, box.cy + frame.top + frame.bottom};
    const auto inside = [&frame](const gfx::Rect& place) {
        return gfx::Rect{place.left + frame.left, place.top + frame.top, place.right - frame.right,
                         place.bottom - frame.bottom};
    };
    constexpr int32_t kGap = 4;
    // Across the other axis the box is centred on the dialog and kept on the screen.
    const auto across = [](int32_t from, int32_t length, int32_t size, int32_t low,
                           int32_t high) {
        return std::max(low, std::min(from + (length - size) / 2, high - size));
    };
    const int32_t x = across(dialog.left, dialog.Width(), framed.cx, screen.left, screen.right);
    const int32_t y = across(dialog.top, dialog.Height(), framed.cy, screen.top, screen.bottom);
    const gfx::Rect places[] = {
        {x, dialog.bottom + kGap, x + framed.cx, dialog.bottom + kGap + framed.cy},
        {x, dialog.top - kGap - framed.cy, x + framed.cx, dialog.top - kGap},
        {dialog.right + kGap, y, dialog.right + kGap + framed.cx, y + framed.cy},
        {dialog.left - kGap - framed.cx, y, dialog.left - kGap, y + framed.cy},
    };
    for (const gfx::Rect& place : places) {
        if (place.left >= screen.left && place.top >= screen.top &&
            place.right <= screen.right && place.bottom <= screen.bottom)
            return inside(place);
    }
    // No side has room: along an edge of the screen, over the dialog's fields but never over
    // the buttons that answer it.
    const gfx::Rect edges[] = {
        {x, screen.bottom - framed.cy, x + framed.cx, screen.bottom},
        {x, screen.top, x + framed.cx, screen.top + framed.cy},
        {screen.left, y, screen.left + framed.cx, y + framed.cy},
        {screen.right - framed.cx, y, screen.right, y + framed.cy},
        {screen.left, screen.bottom - framed.cy, screen.left + framed.cx, screen.bottom},
        {screen.left, screen.top, screen.left + framed.cx, screen.top + framed.cy},
    };
    const auto overlaps = [](const gfx::Rect& a, const gfx::Rect& b) {
        return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
    };
    for (const gfx::Rect& edge : edges) {
        if (std::none_of(keepClear.begin(), keepClear.end(),
                         [&](const gfx::Rect& button) { return overlaps(edge, button); }))
            return inside(edge);
    }
    return inside(edges[0]);
}

} // namespace ui
