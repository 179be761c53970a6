#pragma once

#include "transfer/DrillingRun.h"

class LogWindow;

// The window's answer to transfer's questions of drilling mode: the driller's state while it
// runs.
class WindowDrillingRun final : public DrillingRun {
public:
    explicit WindowDrillingRun(LogWindow& window) : window_(window) {}
    WindowDrillingRun(const WindowDrillingRun&) = delete;
    WindowDrillingRun& operator=(const WindowDrillingRun&) = delete;

    std::optional<PackagePace> UpdatePackagePace() const override;
    void SetUpdatePackagePace(const PackagePace& pace) override;
    std::optional<std::string> RigActivity() const override;
    int32_t LastBackupDepth() const override;
    void SetLastBackupDepth(int32_t depth) override;

private:
    LogWindow& window_;
};
