#pragma once

#include "las/LasFrame.h"

class LogWindow;

// The window's answer to las: its frame's surface, the gas system and rate units its log shows,
// its gas monitor's row form and the rig state drilling mode reports.
class WindowLasFrame final : public LasFrame {
public:
    explicit WindowLasFrame(LogWindow& window) : window_(window) {}
    WindowLasFrame(const WindowLasFrame&) = delete;
    WindowLasFrame& operator=(const WindowLasFrame&) = delete;

    WindowSurface* Surface() const override;
    int GasSystem() const override;
    std::optional<std::string> DrillingRigState() const override;
    bool RatesInFeetPerHour() const override;
    bool GasMonitorIntegrates() const override;
    bool PrefixedChannelNames() const override;

private:
    LogWindow& window_;
};
