#include "platform/ui/dialogs/Dialog.h"

#include <QAbstractButton>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include "platform/ui/dialogs/DialogHost.h"
#include "platform/ui/dialogs/DialogOwner.h"
#include "platform/ui/dialogs/DialogWindow.h"

namespace ui {
namespace {

// Shows a window once its owner is on screen and active. A window put on screen before the
// window manager has taken its owner on (a start that resumes drilling makes its status window
// before the main window shows) is stacked behind the owner, and stays there. Where nothing
// activates the owner, the window shows a moment after the owner did.
class ShowWithOwner final : public QObject {
public:
    ShowWithOwner(QWidget& window, QWidget& owner) : QObject(&window), window_(&window)
    {
        owner.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            QTimer::singleShot(kLongestActivationWaitMs, this, [this] { ShowWindow(); });
        if (event->type() == QEvent::WindowActivate) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] { ShowWindow(); });
        }
        return false;
    }

private:
    static constexpr int kLongestActivationWaitMs = 1000;

    void ShowWindow()
    {
        if (window_ && !window_->isVisible())
            window_->show();
        deleteLater();
    }

    QPointer<QWidget> window_;
};

} // namespace

Dialog::Dialog(QWidget* parent, const DialogResource& resource)
    : window_(new DialogWindow(*this, parent))
{
    Build(resource);
}

Dialog::~Dialog()
{
    if (window_->Release())
        delete window_;
}

QWidget* Dialog::Window() const { return window_; }

void WatchDialogWindow(const Dialog& dialog, ObjectWatch& watch)
{
    watch.Reset(dialog.Window());
}

void Dialog::DeleteLater() { window_->deleteLater(); }

int Dialog::Execute()
{
    ended_ = false;
    modal_ = true;
    result_ = IDCANCEL;
    SetupWindow();
    return CurrentDialogHost().RunModal(*this);
}

void Dialog::Create(bool shown)
{
    ended_ = false;
    modal_ = false;
    result_ = IDCANCEL;
    SetupWindow();
    if (!shown)
        return;
    QWidget* owner = window_->isWindow() && window_->parentWidget()
                         ? window_->parentWidget()->window()
                         : nullptr;
    if (owner && !owner->isVisible()) {
        new ShowWithOwner(*window_, *owner);
        return;
    }
    window_->show();
}

void Dialog::Press(int id)
{
    const Entry* entry = Find(id);
    auto* button = entry ? qobject_cast<QAbstractButton*>(entry->widget) : nullptr;
    if (button) {
        button->click(); // the widget's own path: nothing happens when it is disabled
        return;
    }
    if (id == IDOK || id == IDCANCEL)
        Command(id);
}

void Dialog::Command(int id)
{
    if (id == IDOK) {
        CloseWindow(IDOK);
        return;
    }
    if (id == IDCANCEL) {
        EndDialog(IDCANCEL);
        return;
    }
    Raise(id, Notify::Clicked);
}

bool Dialog::CloseWindow(int result)
{
    if (!CanClose())
        return false;
    EndDialog(result);
    return true;
}

void Dialog::EndDialog(int result)
{
    ended_ = true;
    result_ = result;
    window_->done(result);
    Finished();
}

void Dialog::On(int id, Notify what, std::function<void()> handler)
{
    handlers_.push_back({id, what, std::move(handler)});
}

void Dialog::Raise(int id, Notify what)
{
    for (const Handler& handler : handlers_) {
        if (handler.id == id && handler.what == what)
            handler.run();
    }
}

void Dialog::Leave(int id) { Raise(id, Notify::KillFocus); }

void Dialog::Enter(int id) { Raise(id, Notify::SetFocus); }

// A dialog that has ended runs no more handlers: its widgets lose the focus as it goes.
bool Dialog::ControlEvent(QObject& watched, QEvent& event)
{
    const QEvent::Type type = event.type();
    if ((type == QEvent::FocusOut || type == QEvent::FocusIn) && !ended_) {
        if (const Entry* entry = EntryOf(qobject_cast<QWidget*>(&watched)))
            Raise(entry->id, type == QEvent::FocusOut ? Notify::KillFocus : Notify::SetFocus);
    }
    return false;
}

bool Dialog::WindowEvent(QEvent&) { return false; }

void Dialog::Escape() { Command(IDCANCEL); }

// The close box cancels a modal dialog; a modeless window asks CanClose first, as a window that
// lives beside the log may have to tell its owner it is going.
bool Dialog::CloseBox()
{
    if (ended_ || !window_->isVisible())
        return true;
    if (modal_)
        Command(IDCANCEL);
    else
        CloseWindow(IDCANCEL);
    return ended_;
}

} // namespace ui
