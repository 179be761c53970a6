/*
 * Answers the LAS side by reading the window at each call; nothing is cached here, so a changed
 * setting shows in the next answer.
 */
#include "app/las/WindowLasFrame.h"

#include "app/LogWindow.h"
#include "drilling/Driller.h"
#include "gasmon/AutoGas.h"

WindowSurface* WindowLasFrame::Surface() const { return window_.surface; }

int WindowLasFrame::GasSystem() const { return window_.gasSystem; }

std::optional<std::string> WindowLasFrame::DrillingRigState() const
{
    const LogWindow& w = window_;
    // The driller is tested before its rigClock is read, so this order must stay; when a condition
    // fails the answer is nullopt, not an empty text.
    if (w.firstPaintPending || !w.drillingMode || !w.acquisition.driller ||
        !w.acquisition.driller->rigClock)
        return std::nullopt;
    return w.acquisition.driller->RigStateText();
}

bool WindowLasFrame::RatesInFeetPerHour() const
{
    return window_.Options().rateFeetPerHour;
}

bool WindowLasFrame::GasMonitorIntegrates() const
{
    const LogWindow& w = window_;
    return w.acquisition.gasMonitor &&
           (w.acquisition.gasMonitor->sriIntegrator || w.acquisition.gasMonitor->baselineExport);
}

bool WindowLasFrame::PrefixedChannelNames() const { return window_.operatorPresetA; }
