#pragma once

#include <cstdint>

class AutoGas;
struct WITSSAMPLE;

// What the WITS senders read of the running gas monitor for item 0140.
struct GasMonitorTotalGas {
    float totalGas = 0;
    float percentScale = 0;               // 50 or 100 make the total gas a percentage
    float heldTotalGas = 0;               // the previous analysis's, kept as an analysis begins
    double analysisAgeSeconds = 0;        // of the current analysis
};

GasMonitorTotalGas ReadGasMonitorTotalGas(const AutoGas& monitor);

// The monitor's extra value that the WITS samples keep beside its total gas: its live
// chromatograph reading.
float ReadGasMonitorExtraValue(const AutoGas& monitor);

// The monitor's total gas and extra value into a WITS sample.
void TakeGasMonitorValues(WITSSAMPLE& s, const AutoGas& monitor);

// A gas item of the WITS feed, already scaled, into the monitor that takes its gas from WITS:
// its current values and its current sample (items 0142, 0144, 1133, 1135, 1212 to 1218, 1223
// to 1228 and 1232; every link takes 1222 as item 0142 before the gas items). 1 when the
// monitor took it. The installation's site profile places the further items.
int TakeWitsItemIntoMonitor(AutoGas& monitor, int32_t item, float value, uint16_t siteProfile);
