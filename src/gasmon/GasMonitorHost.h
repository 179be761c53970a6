#pragma once

#include <cstdint>

class LogWindow;

// The main window's part that runs the gas monitor and the lag bypass valve.
class GasMonitorHost {
public:
    LogWindow& win();
    const LogWindow& win() const;

    // ---- Commands and posted messages of the message table.
    void CmGasMonitor();
    void CmGasMonitorSetup();
    void EvGasMonitorData(std::uintptr_t wParam, std::intptr_t lParam);
    // The state of a Modbus TCP connection: no action.
    void EvModbusConnectState(std::uintptr_t wParam, std::intptr_t lParam) {}
};
