// The services the gas monitor and the WITS link give each other.
#include "gasmon/WitsLinkServices.h"

#include "app/LogWindow.h"
#include "gasmon/GasInstruments.h"
#include "wits/Wits.h"

bool WitsDecidesOnBottom(const LogWindow& w)
{
    return w.acquisition.witsLink && w.acquisition.useWitsDepth != 0 &&
           w.wellSettings.witsDepthFromDongle == 0;
}

bool WitsPumpRatesReceived(const LogWindow& w)
{
    return w.acquisition.witsLink && w.acquisition.witsLink->spmReceived;
}

float WitsPumpStrokesPerMinute(const LogWindow& w)
{
    return w.acquisition.witsLink ? w.acquisition.witsLink->pumpStrokeSum : 0;
}

void SetWitsOutCo2(LogWindow& w, float co2)
{
    if (w.acquisition.witsLink)
        w.acquisition.witsLink->witsOutCo2 = co2;
}

void SetWitsGasPpm(LogWindow& w, bool ppm)
{
    w.acquisition.gasIsPpm = ppm;
    if (w.acquisition.witsLink)
        w.acquisition.witsLink->gasPpm = ppm;
}

bool GasMonitorTakesWitsGas(const LogWindow& w)
{
    // Under the WITS instrument the monitor's analysis takes its components from the feed.
    return w.gasSystem == gasinstrument::kWitsGas && w.acquisition.useWitsGas;
}
