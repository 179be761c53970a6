#pragma once

#include <memory>
#include <string>

struct CHARTSAMPLE;
class ChartDlg;
class LogWindow;
class WitsChartDlg;

// The main window's part that holds the gas chart and WITS chart windows.
class ChartHost {
public:
    ChartHost();
    ~ChartHost();

    LogWindow& win();
    const LogWindow& win() const;

    std::unique_ptr<ChartDlg> gasChart;
    std::unique_ptr<WitsChartDlg> witsChart;

    void CmWitsChart();
    // Opens the gas chart day file at path (today's when empty), made with every slot's time
    // filled in when missing, and writes count samples at the first one's slot; 1 when written.
    int WriteChartSamples(const CHARTSAMPLE* samples, const std::string& path, int count);
};
