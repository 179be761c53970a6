#pragma once

#include <cstdint>
#include <string>

class LogWindow;
struct GASMONCFG;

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

    // ---- The gas monitor settings file ("gasmon.cfg" in the well folder). Callers read the
    // record, change the fields they own and write it back whole.
    // 1 when the file was read and valid. 0 otherwise: the record is all zero when the file is
    // missing or not exactly one record long (the file is left alone), or holds the repair
    // values when its COM ports were invalid (the repaired record is written back).
    int ReadGasMonCfg(GASMONCFG& record);
    // Writes the record and refreshes the backup copy; 1 when the file was written.
    int WriteGasMonCfg(const GASMONCFG& record);
    // A new well takes the settings of the open well's folder without their calibration; 1 when
    // a valid record was found and written back.
    int ResetGasMonCfgForNewWell();
    std::string GasMonCfgPath() const;
    // The backup folder's copy, which follows every write.
    std::string GasMonCfgBackupPath() const;
};
