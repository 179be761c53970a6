// The window's drilling commands and the lag bypass valve: leaving drilling, by the menu or by
// closing the program, switches an open valve off first. A libmodbus RTU slave 247 on a socat
// line is the valve's module.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <fstream>
#include <memory>

#include "MBAPI.h"
#include "ModbusSlave.h"
#include "SocatLine.h"
#include "common/TimerIds.h"
#include "drilling/Driller.h"
#include "gasmon/GASMONCFG.h"
#include "gasmon/outputs/LAGBYPASS.h"
#include "platform/sys/FileOps.h"
#include "platform/ui/TimerHost.h"
#include "support/window/DeliverNotice.h"
#include "support/window/WindowFoldersFixture.h"

namespace {

// A window whose COM 1 is one end of a socat line, the valve's module on the other, and the
// drilling part the valve reads its pumps from.
class LagBypassUnderDrillingCommands : public WindowFoldersFixture {
protected:
    LagBypassUnderDrillingCommands()
    {
        const std::string configFolder = temp.File("config");
        (void)sys::CreateFolders(configFolder + "/drevano");
        setenv("XDG_CONFIG_HOME", configFolder.c_str(), 1);
        line = std::make_unique<SocatLine>(temp.Path());
        std::ofstream(configFolder + "/drevano/comports.conf") << "COM1=" << line->endB() << "\n";
        slave = std::make_unique<ModbusSlave>(line->endA(), 247);
        SetPollDelay(0);
        window.firstPaintPending = false; // the window's timers tick only once it has painted
        window.acquisition.WriteGasMonCfg(RepairedGasMonCfg());
        window.acquisition.driller = std::make_unique<Driller>();
    }
    ~LagBypassUnderDrillingCommands() override
    {
        if (window.acquisition.lagBypass)
            window.acquisition.lagBypass->Close();
        window.acquisition.lagBypass.reset();
        SetPollDelay(250);
    }

    // Starts the valve with every pump stopped and runs its tick until the module has it open.
    void OpenValve()
    {
        ASSERT_EQ(window.acquisition.ToggleLagBypass(), 1);
        for (uint16_t& spm : window.acquisition.driller->witsRecord.pumpSpm)
            spm = 0;
        window.EvTimer(kLagBypassTimer);
        while (window.acquisition.lagBypass && window.acquisition.lagBypass->writer.Writing())
            ASSERT_TRUE(DeliverNextNotice(window));
        ASSERT_EQ(slave->Coil(2), 1);
    }

    std::unique_ptr<SocatLine> line;
    std::unique_ptr<ModbusSlave> slave;
};

TEST_F(LagBypassUnderDrillingCommands, ClosingTheProgramInDrillingModeSwitchesAnOpenValveOffFirst)
{
    OpenValve();

    window.drillingMode = true;
    window.CloseDrillingAtExit();
    EXPECT_EQ(window.acquisition.lagBypass, nullptr);
    EXPECT_EQ(slave->Coil(2), 0);
}

TEST_F(LagBypassUnderDrillingCommands, SwitchingDrillingOffClosesAnOpenValve)
{
    OpenValve();
    ASSERT_TRUE(window.acquisition.bypassActive);

    window.firstCopy = true;
    window.drillingMode = true;
    window.CmDrilling();
    ASSERT_FALSE(window.drillingMode);
    EXPECT_EQ(window.acquisition.lagBypass, nullptr);
    EXPECT_FALSE(window.timers->IsRunning(kLagBypassTimer));
    EXPECT_FALSE(window.acquisition.lagBypassSwitch);
    EXPECT_FALSE(window.acquisition.bypassActive);
    EXPECT_EQ(slave->Coil(2), 0);
}

} // namespace
