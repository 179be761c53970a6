#pragma once

#include <optional>
#include <string>

#include "charts/ChartAcquisition.h"
#include "charts/ChartDayWatch.h"
#include "charts/ChartFrame.h"

class LogWindow;

// The window's answers to what the charts ask of it and of the parts it still holds: its frame
// and log measures, the gas monitor and rig clock, and transfer's watch over the day files.
class WindowChartPeers final : public ChartFrame, public ChartAcquisition, public ChartDayWatch {
public:
    explicit WindowChartPeers(LogWindow& window) : window_(window) {}
    WindowChartPeers(const WindowChartPeers&) = delete;
    WindowChartPeers& operator=(const WindowChartPeers&) = delete;

    // ChartFrame
    QWidget* ChartParent() const override;
    gfx::Rect MainWindowPlace() const override;
    void TickChartCommand(Chart chart, bool open) override;
    int32_t LogRowHeight() const override;
    int32_t LogCharWidth() const override;
    gfx::Size LogClientSize() const override;
    gfx::Pen LogPen(std::size_t item) const override;
    gfx::Color LogColour(std::size_t item) const override;
    // ChartAcquisition
    bool GasMonitorTakesRequests() const override;
    void RequestGasSampleNow() override;
    void RequestGasBlockClose() override;
    std::optional<float> RigClockLagMinutes() const override;
    // ChartDayWatch
    bool GasDayWrittenSince(const std::string& path) override;
    void ShowWitsDayIfWritten() override;

private:
    LogWindow& window_;
};
