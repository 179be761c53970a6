#pragma once

#include <cstdint>

class LogWindow;

// The main window's part that opens the three WITS links and takes their data.
class WitsLinks {
public:
    LogWindow& win();
    const LogWindow& win() const;

    bool relayInUse = false;              // the lag bypass relay is wired to the WITS link's port

    // ---- Commands and posted messages of the message table.
    void CmWitsMonitor();
    void CmWitsConnection();
    void CmCustomWits();
    void CmCustomWitsSetup();
    void EvWitsData(std::uintptr_t wParam, std::intptr_t lParam);
    void EvCustomWitsData(std::uintptr_t wParam, std::intptr_t lParam);
    void EvTgaWitsData(std::uintptr_t wParam, std::intptr_t lParam);

    // 0 when none was found.
    int DeleteOldWitsTextFiles();
};
