#pragma once

#include <string>

#include "PtyPeer.h"
#include "WitsFixture.h"
#include "gasmon/GASMONCFG.h"

// Acquisition of WitsFixture with no link yet, WITS COM 2 mapped to a pseudo-terminal whose far
// end the test plays as the rig's WITS system, and gas monitor settings naming COM 2.
class WitsSerialFixture : public WitsFixture {
protected:
    WitsSerialFixture();
    ~WitsSerialFixture() override;

    // Maps WITS COM 2 to another device in the port map.
    void MapComPort(const std::string& device);
    // The well's settings with the Pason polling mode (1) or the time-based one (0).
    void SetPollingMode(int32_t mode);
    // Switches the link on with "Wits Monitor" for the gas instrument type.
    void SwitchOn(int32_t type);
    // One tick of timer 4.
    void Tick();
    // The period of the running timer; 0 when it is not running.
    uint32_t TimerPeriod(int timerId) const;
    bool TimerRunning(int timerId) const;
    // The next text the link sent: up to "!!" and a line end, or one line.
    std::string ReceiveText();
    // Waits for the driver's notice of the exchange; false when none came.
    bool WaitForNotice();
    // Waits for the driver's notice of the exchange and delivers it; false when none came.
    bool DeliverNotice();
    // Answers the link's block with reply and delivers the notice.
    void Answer(const std::string& reply);
    int32_t SavedWitsOnSwitch();

    std::string configFolder;
    PtyPeer peer;
};
