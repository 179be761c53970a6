// A window object with its folders, COM 1 mapped to one end of a socat line, and the gas
// monitor's settings file; tests start the monitor on the real driver library.
#pragma once

#include <QMainWindow>

#include <memory>
#include <string>
#include <vector>

#include "SocatLine.h"
#include "gasmon/GASMONCFG.h"
#include "platform/ui/menus/MenuBar.h"
#include "support/window/WindowFoldersFixture.h"

class GasMonitorFixture : public WindowFoldersFixture {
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
    int32_t SavedSwitch();

    std::string configFolder;
    std::unique_ptr<SocatLine> line;
    QMainWindow frame;
    ui::MenuBar menuBar{*frame.menuBar(), [](int) {}};
};
