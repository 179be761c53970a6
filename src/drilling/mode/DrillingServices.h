// drilling/mode: drilling mode on and off, the start, each foot's step, records and transfers.
#pragma once

#include <string_view>

class LogWindow;

// What drilling mode asks of the device links and of the transfer functions. The window's own
// commands answer by default; tests put a recorder in their place to see what was asked.
class DrillingServices {
public:
    virtual ~DrillingServices() = default;

    virtual void StartGasMonitor(LogWindow& window);
    virtual void StartWitsLink(LogWindow& window);
    virtual void StartCustomWits(LogWindow& window);
    // 1 when the backup was made.
    virtual int AutoBackup(LogWindow& window, std::string_view reason);
    virtual void BuildUpdatePackage(LogWindow& window);
    virtual void CopyToLiveUpdateFolder(LogWindow& window, std::string_view extension);
};
