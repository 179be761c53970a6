/*
 * Places a Save and a Cancel button on the log window's surface and routes their clicks to the
 * window's command methods. Both start hidden, and Show and Hide change visibility and enabled
 * state together. The destructor lets both go.
 */
#include "entry/InPlaceEditorButtons.h"

#include <QPushButton>

#include "app/LogWindow.h"
#include "common/WindowSurface.h"

namespace {

constexpr int kEditorButtonWidth = 50;
constexpr int kEditorButtonHeight = 16;

QPushButton* MakeEditorButton(LogWindow& owner, const char* caption, int32_t x,
                                              int32_t y, void (LogWindow::*handler)())
{
    // Without a surface there is no parent widget, so the result is null; Show, Hide and the
    // release all skip a null button.
    if (!owner.surface)
        return nullptr;
    auto* button = new QPushButton(QString::fromLatin1(caption), &owner.surface->Widget());
    button->setGeometry(x, y, kEditorButtonWidth, kEditorButtonHeight);
    button->setFocusPolicy(Qt::NoFocus); // the keys stay with the editor on the log
    button->hide();
    // The handler holds the owner by reference, so the owner must outlive the button.
    QObject::connect(button, &QPushButton::clicked, [&owner, handler] { (owner.*handler)(); });
    return button;
}

void ReleaseEditorButton(QPushButton* button)
{
    // A button may be let go inside its own click: Qt deletes it once the click has ended.
    if (button) {
        button->hide();
        button->deleteLater();
    }
}

} // namespace

InPlaceEditorButtons::InPlaceEditorButtons(LogWindow& owner, int32_t x, int32_t cancelX, int32_t y)
    : save_(MakeEditorButton(owner, "Save", x, y, &LogWindow::CmSaveEditor)),
      cancel_(MakeEditorButton(owner, "Cancel", cancelX, y, &LogWindow::CmCancelEditor))
{
}

InPlaceEditorButtons::~InPlaceEditorButtons()
{
    ReleaseEditorButton(save_);
    ReleaseEditorButton(cancel_);
}

void InPlaceEditorButtons::Show()
{
    shown_ = true;
    for (QPushButton* button : {save_.Get(), cancel_.Get()}) {
        if (!button)
            continue;
        button->setEnabled(true);
        button->show();
    }
}

void InPlaceEditorButtons::Hide()
{
    shown_ = false;
    for (QPushButton* button : {save_.Get(), cancel_.Get()}) {
        if (!button)
            continue;
        button->setEnabled(false);
        button->hide();
    }
}
