// The services the gas monitor and the WITS link give each other.
#include "gasmon/WitsLinkServices.h"

#include "app/LogWindow.h"
#include "gasmon/GasInstruments.h"
#include "wits/Wits.h"

bool WitsDecidesOnBottom(const LogWindow& w)
{
    return w.witsLink && w.useWitsDepth != 0 && w.wellSettings.witsDepthFromDongle == 0;
}

bool WitsPumpRatesReceived(const LogWindow& w)
{
    return w.witsLink && w.witsLink->spmReceived;
}

float WitsPumpStrokesPerMinute(const LogWindow& w)
{
    return w.witsLink ? w.witsLink->pumpStrokeSum : 0;
}

void SetWitsOutCo2(LogWindow& w, float co2)
{
    if (w.witsLink)
        w.witsLink->witsOutCo2 = co2;
}

void SetWitsGasPpm(LogWindow& w, bool ppm)
{
    w.gasIsPpm = ppm;
    if (w.witsLink)
        w.witsLink->gasPpm = ppm;
}

bool GasMonitorTakesWitsGas(const LogWindow& w)
{
    // Under the WITS instrument the monitor's analysis takes its components from the feed.
    return w.gasSystem == gasinstrument::kWitsGas && w.useWitsGas;
}
