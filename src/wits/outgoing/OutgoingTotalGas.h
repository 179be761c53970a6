#pragma once

#include <string>

#include "wits/intake/GasMonitorReadings.h"

class Acquisition;

// Where the total gas of item 0140 comes from, in the order the senders choose it.
struct TotalGasSources {
    bool customLinkMode2 = false;         // the custom WITS link runs in mode 2
    float customTotalGas = 0;
    bool gasMonitorRuns = false;
    GasMonitorTotalGas gasMonitor;
    bool holdDuringAnalysis = false;      // a young analysis sends the held total gas
    bool witsFedInstrument = false;       // gas instrument type 10, 6 or 14
    float witsTotalGas = 0;
    bool asPercent = false;               // "Send TG to EDR as %"
};

// The sources as the window holds them now; holdDuringAnalysis applies the rule of site
// profile 19.
TotalGasSources TotalGasSourcesOf(const Acquisition& acq, bool holdDuringAnalysis);

// The value text of item 0140.
std::string TotalGasText(const TotalGasSources& s);
