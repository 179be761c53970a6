#include "platform/ui/KeyboardState.h"

#include <QGuiApplication>

namespace {

int heldControlKeys = 0; // interface thread only, as the handlers that read it
int heldShiftKeys = 0;

} // namespace

// Asks the window system rather than the last key event, so a Ctrl pressed while another window
// had the focus still counts.
bool ControlKeyDown()
{
    return heldControlKeys > 0 ||
           QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier);
}

HeldControlKey::HeldControlKey() { ++heldControlKeys; }

HeldControlKey::~HeldControlKey() { --heldControlKeys; }

bool ShiftKeyDown()
{
    return heldShiftKeys > 0 ||
           QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier);
}

HeldShiftKey::HeldShiftKey() { ++heldShiftKeys; }

HeldShiftKey::~HeldShiftKey() { --heldShiftKeys; }
