// las: what LAS export and import ask of the window they stand in.
#pragma once

#include <optional>
#include <string>

class WindowSurface;

// The window las stands in: the surface its dialogs stand over, the gas system and rate units the
// log shows (in whose units the interval dialog asks and the data-as-text window lists), the gas
// monitor's row form, the rig's state for the import journal lines and the channel names the
// log's operator preset gives.
class LasFrame {
public:
    virtual ~LasFrame() = default;
    virtual WindowSurface* Surface() const = 0;
    virtual int GasSystem() const = 0;
    // The rig's state while a drilling well's journal keeps the imports: in drilling mode on the
    // rig's clock, once the log has been painted; none otherwise.
    virtual std::optional<std::string> DrillingRigState() const = 0;
    // The log shows drilling rates in feet per hour rather than minutes per foot.
    virtual bool RatesInFeetPerHour() const = 0;
    // The gas monitor runs an SRI integrator or exports its baselines: the data-as-text window
    // then lists the depth records in the integrator's row form.
    virtual bool GasMonitorIntegrates() const = 0;
    // The well's operator uses the shared line-and-fill file, whose channel names the mud-log
    // import lists with their prefixes.
    virtual bool PrefixedChannelNames() const = 0;
};
