// Acquisition on the services' fakes with its well and data folders, COM 1 mapped to one end of
// a socat line, and the gas monitor's settings file; tests start the monitor on the real driver
// library.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "SocatLine.h"
#include "gasmon/GASMONCFG.h"
#include "support/acquisition/AcquisitionFoldersFixture.h"

class GasMonitorFixture : public AcquisitionFoldersFixture {
protected:
    GasMonitorFixture();
    ~GasMonitorFixture() override;

    // A settings record with COM port 1 and calculated ratios, as the setup dialog saves it.
    static GASMONCFG Settings();
    void WriteSettings(const GASMONCFG& record);
    // Switches the gas monitor on for the instrument type with the command.
    void SwitchOn(int32_t type);
    // One tick of timer 1.
    void Tick();
    // Waits for the driver's next notice and delivers every waiting message; false when none
    // came within a generous bound.
    bool DeliverNotice();
    // Tick, then the reply's notice.
    void Exchange();
    // Delivers notices until the monitor has no exchange under way and no coil write waiting
    // (the start's writes of its outputs, for one).
    void Settle();
    // How often the driver's traffic ring of the monitor's connection holds the sent frame.
    int TimesSent(const std::vector<uint8_t>& frame) const;
    // The same on any connection of the driver.
    static int TimesSentOn(intptr_t connection, const std::vector<uint8_t>& frame);
    bool GasMonitorItemChecked() const;
    // Whether acquisition keeps a timer running, and its period (0 when it does not).
    bool TimerRunning(int timerId) const;
    uint32_t TimerPeriod(int timerId) const;
    int32_t SavedSwitch();

    std::string configFolder;
    std::unique_ptr<SocatLine> line;
};
