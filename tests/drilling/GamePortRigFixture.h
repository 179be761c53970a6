#pragma once

#include <memory>

#include "DrillingRigFixture.h"
#include "common/WindowMessages.h"
#include "drilling/status/TOOLBAR.h"
#include "platform/input/JoystickPort.h"
#include "platform/sys/RegistryFile.h"
#include "platform/ui/MessageQueue.h"
#include "support/hosts/input/ScriptedGamePort.h"
#include "support/programs/JoystickFifo.h"

// Drilling mode on the rig whose game port is the joystick device the registry names: a named
// pipe in the test's folder that the test writes the driver's records into.
class GamePortRigFixture : public DrillingRigFixture {
protected:
    GamePortRigFixture() : device_(temp_.File("js0"))
    {
        EXPECT_TRUE(device_.Made());
        NameDevice(device_.Path());
    }

    static void NameDevice(const std::string& path)
    {
        (void)sys::RegistryFile::User().SetString(input::kGamePortKey,
                                                  input::kGamePortDeviceValue, path);
    }

    // Drilling on a well of the data folder; the device comes up once the mode has opened it.
    void StartDrilling(const WELLSETTINGS& settings = WELLSETTINGS{})
    {
        Open(MakeWell("well", settings));
        SwitchDrillingOn();
        ASSERT_TRUE(DrillingOn());
    }

    // The button goes down or up on the device; true once its message has been handled.
    bool Switch(int button, bool down) { return device_.Button(button, down) && Deliver(); }
    bool Deliver() { return rig_.DeliverNextNotice(); }

    // The button word as a message of the port delivers it.
    void Message(uint32_t word)
    {
        (void)rig_.acquisition.TakeDeviceMessage(ui::PostedMessage{
            (word & 0xF) != 0 ? MM_JOY1BUTTONDOWN : MM_JOY1BUTTONUP, word, 0});
    }

    LogTime& Clock() { return *Drilling().rigClock; }

    void RunTicks(int count)
    {
        for (int i = 0; i < count; ++i)
            DrillingTick();
    }

    JoystickFifo device_;
};
