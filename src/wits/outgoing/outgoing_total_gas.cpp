// Item 0140 of the outgoing WITS blocks: the total gas of the custom link, the gas monitor or
// the rig's own feed, or 1 when the program has none.
#include "wits/outgoing/OutgoingTotalGas.h"

#include "app/LogWindow.h"
#include "common/OneOf.h"
#include "wellfile/records/FormatText.h"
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

TotalGasSources TotalGasSourcesOf(const LogWindow& w, bool holdDuringAnalysis)
{
    TotalGasSources s;
    if (w.acquisition.customWits) {
        s.customLinkMode2 = w.acquisition.customWits->mode == 2;
        s.customTotalGas = w.acquisition.customWits->totalGas;
    }
    if (w.acquisition.gasMonitor) {
        s.gasMonitorRuns = true;
        s.gasMonitor = ReadGasMonitorTotalGas(*w.acquisition.gasMonitor);
    }
    s.holdDuringAnalysis = holdDuringAnalysis && w.siteProfile == kHoldingProfile;
    s.witsFedInstrument = OneOf(w.gasSystem, {10, 6, 14});
    // The total gas the feed gave last: its WITS item or the analyser's total-gas file.
    if (w.acquisition.witsLink)
        s.witsTotalGas = w.acquisition.witsLink->gasValues[0];
    s.asPercent = w.wellSettings.sendTotalGasAsPercent != 0;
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
