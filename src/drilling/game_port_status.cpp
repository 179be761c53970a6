// Services of the game-port inputs and the drilling status toolbar that drilling mode calls
// before they are built; until then drilling starts as with no game port.
#include "drilling/DrillingHost.h"
#include "drilling/TOOLBAR.h"

bool DrillingHost::CaptureGamePort()
{
    // Not yet built: captures joystick 1 for the window (period 0) and reads its capabilities.
    return false;
}

uint32_t DrillingHost::ReadGamePortButtons()
{
    // Not yet built: reads joystick 1's position and buttons, capturing it again on failure.
    return 0;
}

void DrillingHost::ApplyGamePortState(uint32_t)
{
    // Not yet built: applies the buttons to the on-bottom state and refreshes the toolbar.
}

void DrillingHost::EvJoystickButton(std::uintptr_t, std::intptr_t)
{
    // Not yet built: takes the game-port switch inputs of drilling mode.
}

TOOLBAR::TOOLBAR(LogWindow&)
{
    // Not yet built: the drilling status toolbar (dialog 57).
}

void TOOLBAR::Create(const gfx::Rect&)
{
    // Not yet built: creates the toolbar hidden at the place, then shows it.
}

void TOOLBAR::Refresh(bool, bool)
{
    // Not yet built: shows the on/off-bottom and circulating states on the toolbar.
}
