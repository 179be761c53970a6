// What the WITS link hands the running gas monitor when the monitor takes its gas from the feed,
// and what the WITS senders read back from it.
#include "wits/intake/GasMonitorReadings.h"

#include <algorithm>

#include "gasmon/AutoGas.h"
#include "wellfile/records/StoredNumber.h"
#include "wellfile/dayfiles/WITSSAMPLE.h"
#include "wits/intake/GasComponentItems.h"

namespace {

// The sample's eight WITS extra values, in the order the stored foot reads them: the six
// two-column values, then two more; under the custom-value profiles the first two hold items
// 1135 and 1133, which go to the depth record's custom values.
int ExtraSlotOf(int32_t item, int32_t siteProfile)
{
    const bool customValues = siteProfile == 17 || siteProfile == 136;
    if (customValues && item == 1135)
        return 0;
    if (customValues && item == 1133)
        return 1;
    if (item >= 1223 && item <= 1228)
        return static_cast<int>(item - 1223);
    if (item == 1232)
        return 6;
    if (item == 144)
        return 7;
    return -1;
}

constexpr int32_t kNc5Item = 1218;

} // namespace

GasMonitorTotalGas ReadGasMonitorTotalGas(const AutoGas& monitor)
{
    GasMonitorTotalGas g;
    g.totalGas = monitor.hotWire;
    // The total-gas test value is the units one percent of gas reads on the hot wire.
    g.percentScale = monitor.testGas[0];
    g.heldTotalGas = monitor.heldTotalGas;
    g.analysisAgeSeconds = static_cast<double>(GasMonitorClockMs() - monitor.cycleStartMs) / 1000.0;
    return g;
}

float ReadGasMonitorExtraValue(const AutoGas& monitor)
{
    return monitor.chromatographShown;
}

void TakeGasMonitorValues(WITSSAMPLE& s, const AutoGas& monitor)
{
    s.totalGas = ReadGasMonitorTotalGas(monitor).totalGas;
    s.gasMonitorExtra = static_cast<uint16_t>(StoredWholeOr(ReadGasMonitorExtraValue(monitor), 0));
}

int TakeWitsItemIntoMonitor(AutoGas& monitor, int32_t item, float value, uint16_t siteProfile)
{
    value = std::max(value, 0.0f);
    GASSAMPLE& sample = monitor.sample;
    if (item >= kFirstComponentItem && item <= kNc5Item) {
        const int component = static_cast<int>(item - kFirstComponentItem + 1);
        monitor.components[static_cast<std::size_t>(component)] = value;
        if (item == kNc5Item)
            sample.witsNc5 = value;
        else
            sample.components[component - 1] = value;
        return 1;
    }
    if (item == 142) {
        monitor.largestCo2 = std::max(monitor.largestCo2, value);
        return 1;
    }
    const int slot = ExtraSlotOf(item, siteProfile);
    if (slot < 0)
        return 0;
    sample.witsExtras[slot] = value;
    return 1;
}
