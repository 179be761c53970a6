#pragma once

// The gas monitor of the main window, while it is switched on.
class AutoGas {
public:
    // Timer 1 service: cycle time, result files, outputs, the Modbus poll and the analysis step.
    void Poll();
    // Opens the gas readout window again, as the current display scheme shows it.
    void OpenDisplay();
};
