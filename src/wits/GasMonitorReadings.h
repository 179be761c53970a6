#pragma once

class AutoGas;

// What the WITS senders read of the running gas monitor for item 0140.
struct GasMonitorTotalGas {
    float totalGas = 0;
    float percentScale = 0;               // 50 or 100 make the total gas a percentage
    float heldTotalGas = 0;               // the previous analysis's, kept as an analysis begins
    double analysisAgeSeconds = 0;        // of the current analysis
};

GasMonitorTotalGas ReadGasMonitorTotalGas(const AutoGas& monitor);
