#pragma once

#include "reports/ReportPrinter.h"

class LogWindow;

// The window's answer to the reports' printer: the shared printer the print part keeps and
// probes for the log.
class WindowReportPrinter final : public ReportPrinter {
public:
    explicit WindowReportPrinter(LogWindow& window) : window_(window) {}
    WindowReportPrinter(const WindowReportPrinter&) = delete;
    WindowReportPrinter& operator=(const WindowReportPrinter&) = delete;

    print::Printer& SharedPrinter() override;
    bool ProbeWritesPdf() override;
    void SetModelPrinter(bool model) override;

private:
    LogWindow& window_;
};
