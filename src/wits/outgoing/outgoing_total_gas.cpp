// Item 0140 of the outgoing WITS blocks: the total gas of the custom link, the gas monitor or
// the rig's own feed, or 1 when the program has none.
#include "wits/outgoing/OutgoingTotalGas.h"

#include "acquisition/Acquisition.h"
#include "common/OneOf.h"
#include "services/Installation.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/WellStore.h"
#include "wits/Wits.h"
#include "wits/custom/CUSTWITS.h"

namespace {

constexpr int kHoldingProfile = 19;
// The analysis of the gas monitor that is younger than this still shows the held total gas.
constexpr double kYoungAnalysisSeconds = 25;

double PercentOf(double value, bool asPercent)
{
    return asPercent ? value * 0.01 : value;
}

double GasMonitorValue(const GasMonitorTotalGas& g, bool hold, bool asPercent)
{
    const double value = hold && g.analysisAgeSeconds < kYoungAnalysisSeconds ? g.heldTotalGas
                                                                              : g.totalGas;
    if (!asPercent)
        return value;
    if (g.percentScale == 50 || g.percentScale == 100)
        return value / g.percentScale;
    return value * 0.01;
}

} // namespace

TotalGasSources TotalGasSourcesOf(const Acquisition& acq, bool holdDuringAnalysis)
{
    TotalGasSources s;
    if (acq.customWits) {
        s.customLinkMode2 = acq.customWits->mode == 2;
        s.customTotalGas = acq.customWits->totalGas;
    }
    if (acq.gasMonitor) {
        s.gasMonitorRuns = true;
        s.gasMonitor = ReadGasMonitorTotalGas(*acq.gasMonitor);
    }
    s.holdDuringAnalysis =
        holdDuringAnalysis && acq.installation.InstalledSiteProfile() == kHoldingProfile;
    s.witsFedInstrument = OneOf(acq.installation.GasSystemInUse(), {10, 6, 14});
    // The total gas the feed gave last: its WITS item or the analyser's total-gas file.
    if (acq.witsLink)
        s.witsTotalGas = acq.witsLink->gasValues[0];
    s.asPercent = acq.Store().wellSettings.sendTotalGasAsPercent != 0;
    return s;
}

std::string TotalGasText(const TotalGasSources& s)
{
    if (s.customLinkMode2)
        return FormatText("%.2f", PercentOf(s.customTotalGas, s.asPercent));
    if (s.gasMonitorRuns)
        return FormatText("%.2f", GasMonitorValue(s.gasMonitor, s.holdDuringAnalysis, s.asPercent));
    if (s.witsFedInstrument)
        return FormatText("%.2f", PercentOf(s.witsTotalGas, s.asPercent));
    return FormatText("%d", 1);
}
