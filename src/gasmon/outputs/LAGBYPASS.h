#pragma once

#include <cstdint>

#include "MODBUSM.h"
#include "gasmon/outputs/CoilWriter.h"

class Acquisition;
class AutoGas;

// The lag bypass valve, while it is switched on: coil 3 of the four-coil module at slave 247,
// on while every mud pump stands still. The module hangs on the gas monitor's line: while the
// gas monitor holds that port the valve writes through the monitor's connection and coil block
// (so its writes keep the monitor's other coils); otherwise it opens a connection of its own.
class LAGBYPASS {
public:
    explicit LAGBYPASS(Acquisition& acq);
    ~LAGBYPASS();
    LAGBYPASS(const LAGBYPASS&) = delete;
    LAGBYPASS& operator=(const LAGBYPASS&) = delete;

    // 1 when the valve can be driven, 0 after the failure was shown.
    int Connect();
    // Timer 11 service: pumps stopped open the bypass, pumps running close it.
    void Update();
    // Flips the valve and sends it; 1.
    int ToggleValve();
    // Switches the coil off on the module and closes the connection; 1. The owner then deletes
    // the object.
    int Close();
    // A completion notice (WM_USER+1, shared with the gas monitor): the reply of the valve's
    // own write is checked and the next write goes out.
    void TakeNotice();
    // 1 while the module has confirmed the bypass coil on.
    bool ValveOn() const;

    // The acquisition the valve runs in; its device queue takes the valve's notices.
    Acquisition& acq;
    int32_t comPort = 1;
    intptr_t connection = 0;              // of its own; 0 none
    bool throughMonitor = false;          // drives the gas monitor's bypass output instead
    SERIALCONFIG serial{};
    MODBUSMSG request{};
    CoilBlock coils;                      // its own block: only coil 3 is ever on
    CoilWriter writer;
    int32_t pumpRateSum = 0;
    bool valveOn = false;                 // confirmed by the module (own connection)
    int32_t ticks = 0;

private:
    // The gas monitor when it holds the valve's port, else null.
    AutoGas* MonitorOnPort() const;
    bool ValveAsked() const;
    void SwitchValve(bool on);
    void SendNext();
};
