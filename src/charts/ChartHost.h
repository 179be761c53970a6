#pragma once

#include <memory>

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
};
