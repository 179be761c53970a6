#pragma once

#include "acquisition/AcquisitionFrame.h"

class LogWindow;

// The window's answer to what acquisition asks of its frame.
class WindowAcquisitionFrame final : public AcquisitionFrame {
public:
    explicit WindowAcquisitionFrame(LogWindow& window) : window_(window) {}

    void CheckMenuItem(int id, bool checked) override;
    int RebuildMenu(int part) override;
    void AddImportMenuItems() override;

private:
    LogWindow& window_;
};
