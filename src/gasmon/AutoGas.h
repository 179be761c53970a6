#pragma once

#include <cstdint>

// The gas monitor of the main window, while it is switched on.
class AutoGas {
public:
    // Timer 1 service: cycle time, result files, outputs, the Modbus poll and the analysis step.
    void Poll();
    // Opens the gas readout window again, as the current display scheme shows it.
    void OpenDisplay();
    // Stops the polling and closes the instrument connection; the owner then deletes it.
    void Close();

    int32_t ratioMode = 0;                // of the current sample; 1 watches for repeated ratios
};
