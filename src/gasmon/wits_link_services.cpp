// The services the gas monitor and the WITS link give each other.
#include "gasmon/WitsLinkServices.h"

#include "acquisition/Acquisition.h"
#include "services/Installation.h"
#include "wellfile/WellStore.h"
#include "gasmon/GasInstruments.h"
#include "wits/Wits.h"

bool WitsDecidesOnBottom(const Acquisition& acq)
{
    return acq.witsLink && acq.useWitsDepth != 0 &&
           acq.Store().wellSettings.witsDepthFromDongle == 0;
}

bool WitsPumpRatesReceived(const Acquisition& acq)
{
    return acq.witsLink && acq.witsLink->spmReceived;
}

float WitsPumpStrokesPerMinute(const Acquisition& acq)
{
    return acq.witsLink ? acq.witsLink->pumpStrokeSum : 0;
}

void SetWitsOutCo2(Acquisition& acq, float co2)
{
    if (acq.witsLink)
        acq.witsLink->witsOutCo2 = co2;
}

void SetWitsGasPpm(Acquisition& acq, bool ppm)
{
    acq.gasIsPpm = ppm;
    if (acq.witsLink)
        acq.witsLink->gasPpm = ppm;
}

bool GasMonitorTakesWitsGas(const Acquisition& acq)
{
    // Under the WITS instrument the monitor's analysis takes its components from the feed.
    return acq.installation.GasSystemInUse() == gasinstrument::kWitsGas && acq.useWitsGas;
}
