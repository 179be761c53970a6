/*
 * Joins the transfer code to the main window: callers work through the DayFiles interface, and the
 * object behind it carries nothing but a reference to the window. A forward declaration is enough
 * for that reference, so LogWindow's own header is not pulled in here.
 */
#pragma once

#include "transfer/DayFiles.h"

class LogWindow;

// The window's answer to transfer's day files: the WITS link's and the gas chart's own.
class WindowDayFiles final : public DayFiles {
public:
    explicit WindowDayFiles(LogWindow& window) : window_(window) {}
    WindowDayFiles(const WindowDayFiles&) = delete;
    WindowDayFiles& operator=(const WindowDayFiles&) = delete;

    std::string WitsDayFilePath() override;
    std::string ChartDayFilePath() override;
    std::vector<WITSSAMPLE> ReadWitsDayFile(const std::string& path, int32_t& count) override;
    int SaveWitsSamples(std::span<const WITSSAMPLE> samples, std::string_view path,
                        bool create) override;
    std::string ChartFolder() const override;
    void DeleteOldWitsTextFiles() override;
    void StopDayFileWriters() override;
    bool GasWithoutOwnCharts() const override;
    bool GasMonitorSettingsBackedUp() override;
    std::string GasChartWatchedFile() override;
    std::string WitsChartWatchedFile() override;
    bool WitsChartOpen() override;
    void ShowInWitsChart(const std::vector<WITSSAMPLE>& samples, int32_t count) override;

private:
    // Not owned: the window must outlive this object, and the reference cannot be pointed at
    // another window later.
    LogWindow& window_;
};
