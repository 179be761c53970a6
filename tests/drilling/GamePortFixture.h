#pragma once

#include <memory>

#include "DrillingFixture.h"
#include "drilling/status/TOOLBAR.h"
#include "platform/input/JoystickPort.h"
#include "platform/sys/RegistryFile.h"
#include "support/hosts/input/ScriptedGamePort.h"
#include "support/programs/JoystickFifo.h"

// Drilling mode whose game port is the joystick device the registry names: a named pipe in the
// test's folder that the test writes the driver's records into.
class GamePortFixture : public DrillingFixture {
protected:
    GamePortFixture() : device_(temp_.File("js0"))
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
        window_->CmDrilling();
        ASSERT_TRUE(window_->drillingMode);
    }

    // The button goes down or up on the device; true once its message has been handled.
    bool Switch(int button, bool down)
    {
        return device_.Button(button, down) && Deliver();
    }
    bool Deliver()
    {
        if (!JoystickFifo::WaitUntil([this] { return window_->messages->Waiting() > 0; }))
            return false;
        window_->messages->Drain();
        return true;
    }

    LogTime& Clock() { return *Drilling().rigClock; }

    void RunTicks(int count)
    {
        for (int i = 0; i < count; ++i) {
            clock_.Advance(200);
            window_->DrillingTick();
        }
    }

    JoystickFifo device_;
};
