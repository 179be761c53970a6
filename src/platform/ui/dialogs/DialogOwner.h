// The one owner of a modeless dialog kept by a window or a link.
#pragma once

#include <cstddef>
#include <memory>

#include "platform/ui/WidgetPointer.h"

namespace ui {

class Dialog;

// Points the watch at the dialog's Qt window.
void WatchDialogWindow(const Dialog& dialog, ObjectWatch& watch);

// Owns a modeless dialog as a unique_ptr would. The dialog's Qt window has a Qt parent, which
// deletes the window and the dialog with it when it goes first: the owner then holds nothing,
// rather than a pointer it would delete a second time.
template <class D>
class DialogOwner {
public:
    DialogOwner() = default;
    DialogOwner(std::nullptr_t) {}
    template <class U>
    DialogOwner(std::unique_ptr<U> dialog)
    {
        reset(dialog.release());
    }
    ~DialogOwner() { reset(); }
    DialogOwner(const DialogOwner&) = delete;
    DialogOwner& operator=(const DialogOwner&) = delete;

    template <class U>
    DialogOwner& operator=(std::unique_ptr<U>&& dialog)
    {
        reset(dialog.release());
        return *this;
    }
    DialogOwner& operator=(std::nullptr_t)
    {
        reset();
        return *this;
    }

    D* get() const { return window_.Get() ? dialog_ : nullptr; }
    D* operator->() const { return get(); }
    D& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    friend bool operator==(const DialogOwner& owner, std::nullptr_t) { return !owner; }

    // Gives the dialog up without deleting it.
    D* release()
    {
        D* held = get();
        dialog_ = nullptr;
        window_.Reset(nullptr);
        return held;
    }
    void reset(D* dialog = nullptr)
    {
        D* old = release();
        if (dialog) {
            dialog_ = dialog;
            WatchDialogWindow(*dialog, window_);
        }
        delete old;
    }

private:
    D* dialog_ = nullptr;
    ObjectWatch window_;
};

} // namespace ui
