#pragma once

#include <cstdint>

#include "platform/ui/WidgetPointer.h"

class LogWindow;
class QPushButton;

// The Save and Cancel buttons of the in-place editors, children of the log view above the rows.
// A click runs the window's CmSaveEditor or CmCancelEditor directly, as a button's notice goes
// to its parent window without passing the command refusals of the message loop. Without a
// window they exist as state only.
class InPlaceEditorButtons {
public:
    // Save at x, Cancel at cancelX, both at y, each 50 x 16 pixels; hidden until Show.
    InPlaceEditorButtons(LogWindow& owner, int32_t x, int32_t cancelX, int32_t y);
    ~InPlaceEditorButtons();
    InPlaceEditorButtons(const InPlaceEditorButtons&) = delete;
    InPlaceEditorButtons& operator=(const InPlaceEditorButtons&) = delete;

    // Shows and enables both, or disables and hides them.
    void Show();
    void Hide();
    bool Shown() const { return shown_; }

private:
    // The log view deletes its buttons with itself when it goes first.
    ui::WidgetPointer<QPushButton> save_;
    ui::WidgetPointer<QPushButton> cancel_;
    bool shown_ = false;
};
