#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "charts/ChartAcquisition.h"
#include "charts/ChartDayWatch.h"
#include "charts/ChartFrame.h"

// What the charts ask of the window, as a test sets it: a window object alone with no frame
// (the window's own defaults: its place at 10, 10, rows and characters 10 pixels, colours 0),
// and what the charts asked for, kept in order.
class FakeChartPeers final : public ChartFrame, public ChartAcquisition, public ChartDayWatch {
public:
    QWidget* ChartParent() const override { return nullptr; }
    gfx::Rect MainWindowPlace() const override { return mainWindow; }
    void TickChartCommand(Chart chart, bool open) override { ticks.emplace_back(chart, open); }
    int32_t LogRowHeight() const override { return rowHeight; }
    int32_t LogCharWidth() const override { return charWidth; }
    gfx::Size LogClientSize() const override { return clientSize; }
    gfx::Pen LogPen(std::size_t item) const override { return pens[item]; }
    gfx::Color LogColour(std::size_t item) const override { return colours[item]; }

    bool GasMonitorTakesRequests() const override { return takesRequests; }
    void RequestGasSampleNow() override { ++sampleNowRequests; }
    void RequestGasBlockClose() override { ++blockCloseRequests; }
    std::optional<float> RigClockLagMinutes() const override { return rigLag; }

    bool GasDayWrittenSince(const std::string& path) override
    {
        gasDayLooks.push_back(path);
        return gasDayWritten;
    }
    void ShowWitsDayIfWritten() override { ++witsDayLooks; }

    gfx::Rect mainWindow{10, 10, 10, 10};
    std::vector<std::pair<Chart, bool>> ticks;
    int32_t rowHeight = 10;
    int32_t charWidth = 10;
    gfx::Size clientSize{};
    std::array<gfx::Pen, 8> pens{};
    std::array<gfx::Color, 8> colours{};
    bool takesRequests = false;
    int sampleNowRequests = 0;
    int blockCloseRequests = 0;
    std::optional<float> rigLag;
    bool gasDayWritten = false;
    std::vector<std::string> gasDayLooks;
    int witsDayLooks = 0;
};
