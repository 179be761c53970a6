#pragma once

#include <array>
#include <cstdint>
#include <string>

class Acquisition;
struct GASMONCFG;
struct RECORD;

// The main window's part that runs the gas monitor and the lag bypass valve.
class GasMonitorHost {
public:
    // The acquisition this part is a side of.
    Acquisition& acq();
    const Acquisition& acq() const;

    // ---- Commands and posted messages of the message table.
    void CmGasMonitor();
    void CmGasMonitorSetup();
    void EvGasMonitorData(std::uintptr_t wParam, std::intptr_t lParam);
    // The state of the monitor's Modbus TCP connection (3 made, 4 lost). A lost one's handle is
    // forgotten, as the driver frees it at once and may give it to another link; the monitor
    // runs on.
    void EvModbusConnectState(std::uintptr_t state, std::intptr_t /*lParam*/);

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

    // ---- The gas monitor switch.
    // Switches a running monitor off: timer 1, menu item 51779, the object and the gas chart
    // window; the import items come back. The caller saves the well settings' switch.
    void StopGasMonitor();
    // Saves the well settings' gas-monitor-on switch; 1 when written.
    int SaveGasMonitorSwitch(bool on);

    // ---- The lag bypass valve (timer 11).
    // Stops the valve when it runs; else creates and connects it and starts timer 11. 1 when
    // the valve was stopped or started, 0 when it could not connect.
    int ToggleLagBypass();
    // Stops a running valve without a word: the coil off, its connection and timer 11 closed.
    void CloseLagBypass();

    // ---- Values the gas monitor shares with the rest of the window.
    float currentHotWire = 0;             // the latest total gas reading, units
    // Main-window switches the gas monitor reads (set by the set-up dialogs and the opening).
    bool witsCo2Switch = false;           // CO2 comes from the WITS feed, not the instrument
    bool tcMergeSwitch = false;           // thermal conductivity raises total gas, never replaces it
    int32_t integratorOption = 1;         // integrator result files may be used; 1 at opening
    bool gasRatioOption = false;          // ratio modes other than 0 and 1 are kept
    bool witsGasSource = false;           // the WITS feed's gas is the gas of the log
    bool bypassActive = false;            // the lag bypass is open
    bool lagBypassSwitch = false;         // the lag bypass valve runs
    bool testGasValid = false;            // the saved C1 to C3 test-gas responses are usable
    int32_t defaultReadoutX = 0;          // the readout window's x when its remembered one is off screen
    // The backup folder's copy, which follows every write.
    std::string GasMonCfgBackupPath() const;

    // ---- Main-window switches and values the analysis and the lagged foot read (set by the
    // opening and the set-up dialogs).
    bool testGasNormalisation = false;    // components are scaled to the test-gas reference
    bool excludeIc5 = false;              // the ratios and classes take IC5 as 0
    bool lithologyFromMonitor = false;    // the lagged foot takes the current lithology text
    std::string currentLithology;
    float witsCo2 = 0;                    // the latest CO2 of the WITS feed
    int32_t sameRatioFootLimit = 100;     // feet of unchanged ratios before the warning

    // ---- Gas ratios and classes of one sample. Each takes IC5 as 0 first under excludeIc5,
    // writing the 0 into the caller's gases.
    // gas: [0] total gas (unused), [1..7] C1, C2, C3, IC4, NC4, IC5, NC5.
    float GasWetnessRatio(std::array<float, 8>& gas);
    float GasBalanceRatio(std::array<float, 8>& gas);
    float GasCharacterRatio(std::array<float, 8>& gas);
    // 1 when the record's gases belong to the Haworth class of the selector (1..7), else 0.
    int HaworthGasClass(RECORD& record, int selector);
    // The Pixler zone 0..3 of the ratio the selector (1..4) names; zeroes the record's C3 and
    // heavier gases when C3 is not above 0.
    int PixlerGasClass(RECORD& record, int selector);
};
