#pragma once

#include "drilling/mode/DrillingServices.h"

class LogWindow;

// The window's answers to drilling mode: its link commands, and its transfer's backups, update
// packages and live-update copies.
class WindowDrillingServices : public DrillingServices {
public:
    explicit WindowDrillingServices(LogWindow& window) : window_(window) {}

    void StartGasMonitor(Acquisition& acq) override;
    void StartWitsLink(Acquisition& acq) override;
    void StartCustomWits(Acquisition& acq) override;
    int AutoBackup(Acquisition& acq, std::string_view reason) override;
    void BuildUpdatePackage(Acquisition& acq) override;
    void CopyToLiveUpdateFolder(Acquisition& acq, std::string_view extension) override;
    int32_t LiveUpdateStepFt() const override;
    bool SendsPackagesWhileDrilling() const override;
    void HandToMail(std::string_view text) override;

private:
    LogWindow& window_;
};
