#pragma once

#include <cstdint>

class LogWindow;

// The main window's part that runs drilling mode, the rig clock and the game port.
class DrillingHost {
public:
    LogWindow& win();
    const LogWindow& win() const;

    bool gamePortCaptured = false;        // drilling mode reads its switches from the game port
    bool lagDialogOpen = false;           // the lag calculator is open: the lag does not run
    bool fieldMode = false;               // drilling mode is on: rig notes may be edited

    // ---- Commands and messages of the message table.
    void CmDrilling();
    void CmSetLagTime();
    void CmBackupButton();
    // The button flags in wParam, the stick position in lParam.
    void EvJoystickButton(std::uintptr_t buttons, std::intptr_t position);

    // Captures the game port for the window again (joystick 1, period 0, every change).
    void CaptureGamePort();
    // Writes the relay command (254 then 0 when flag is set, else 1) to serial port `port`.
    void SetBypassRelay(int port, int flag);
};
