// The window's side of what the charts ask of it.
#include "app/charts/WindowChartPeers.h"

#include "app/LogWindow.h"
#include "common/CommandIds.h"
#include "common/DialogParent.h"
#include "drilling/Driller.h"
#include "drilling/clock/LogTime.h"
#include "gasmon/AutoGas.h"
#include "gasmon/GasInstruments.h"

QWidget* WindowChartPeers::ChartParent() const
{
    return DialogParent(window_.surface);
}

gfx::Rect WindowChartPeers::MainWindowPlace() const
{
    const LogWindow& w = window_;
    return {w.windowLeft, w.windowTop, w.windowLeft + w.windowWidth, w.windowTop + w.windowHeight};
}

void WindowChartPeers::TickChartCommand(Chart chart, bool open)
{
    // There are two menu items: a chart other than the gas chart ticks the WITS one.
    window_.CheckMenuItem(chart == Chart::Gas ? kCmGasChart : kCmWitsChart, open);
}

int32_t WindowChartPeers::LogRowHeight() const
{
    return window_.rowHeight;
}

int32_t WindowChartPeers::LogCharWidth() const
{
    return window_.charWidth;
}

gfx::Size WindowChartPeers::LogClientSize() const
{
    return window_.clientSize;
}

gfx::Pen WindowChartPeers::LogPen(std::size_t item) const
{
    // The index is not checked, so the item must be a valid place in the pen table; LogColour asks
    // the same for the colour table.
    return window_.colourPens[item];
}

gfx::Color WindowChartPeers::LogColour(std::size_t item) const
{
    return window_.colourTable[item].colour;
}

bool WindowChartPeers::GasMonitorTakesRequests() const
{
    const AutoGas* monitor = window_.acquisition.gasMonitor.get();
    // A monitor alone is not enough: the answer is true only for the kDvControl instrument type.
    return monitor && monitor->instrumentType == gasinstrument::kDvControl;
}

void WindowChartPeers::RequestGasSampleNow()
{
    // This only leaves a flag on the monitor and returns at once, with no sample in hand. Without
    // a monitor the request is dropped; RequestGasBlockClose works the same way.
    if (window_.acquisition.gasMonitor)
        window_.acquisition.gasMonitor->sampleNowRequested = true;
}

void WindowChartPeers::RequestGasBlockClose()
{
    if (window_.acquisition.gasMonitor)
        window_.acquisition.gasMonitor->blockCloseRequested = true;
}

std::optional<float> WindowChartPeers::RigClockLagMinutes() const
{
    const LogWindow& w = window_;
    // A clock counts only in drilling mode. Without one the answer is empty, which differs from a
    // lag of 0: that is returned as a value.
    const LogTime* clock =
        w.drillingMode && w.acquisition.driller ? w.acquisition.driller->rigClock.get() : nullptr;
    if (!clock)
        return std::nullopt;
    return clock->lagTime;
}

bool WindowChartPeers::GasDayWrittenSince(const std::string& path)
{
    // Only an answer of 1 counts as written; any other result reads as no change.
    return window_.transfer.HasWatchedFileChanged(path) == 1;
}

void WindowChartPeers::ShowWitsDayIfWritten()
{
    window_.transfer.ReloadChartFileIfChanged();
}
