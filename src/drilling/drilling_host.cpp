#include "drilling/Driller.h"
#include "drilling/DrillingHost.h"
#include "drilling/LogTime.h"
#include "drilling/STROKES.h"

Driller::Driller() = default;
Driller::~Driller() = default;
LogTime::LogTime() = default;
LogTime::~LogTime() = default;

void Driller::CompleteDepthStep()
{
    // Not yet built: logs the completed foot, updates the lag tables and draws the new row.
}

void LogTime::Tick(bool)
{
    // Not yet built: updates the rig clock, circulation and lag time.
}

void STROKES::CountPumpStrokes()
{
    // Not yet built: counts the strokes of pumps 1 to 3 and redraws the panel.
}

void DrillingHost::CmDrilling()
{
    // Not yet built: switches drilling mode on or off with its objects and timers.
}

void DrillingHost::CmSetLagTime()
{
    // Not yet built: sets the lag time of the drilling monitor.
}

void DrillingHost::CmBackupButton()
{
    // Not yet built: runs the backup of the drilling toolbar's button.
}

void DrillingHost::EvJoystickButton(std::uintptr_t, std::intptr_t)
{
    // Not yet built: takes the game-port switch inputs of drilling mode.
}

void DrillingHost::CaptureGamePort()
{
    // Not yet built: captures the game port's switches for the window.
}

void DrillingHost::SetBypassRelay(int, int)
{
    // Not yet built: writes the bypass relay command to the serial port.
}
