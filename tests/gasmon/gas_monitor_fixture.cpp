#include "GasMonitorFixture.h"

#include <stdlib.h>

#include <algorithm>
#include <fstream>

#include "MBAPI.h"
#include "common/CommandIds.h"
#include "gasmon/AutoGas.h"
#include "platform/sys/FileOps.h"
#include "support/window/DeliverNotice.h"

GasMonitorFixture::GasMonitorFixture()
{
    // The well's chart folder, where the monitor's start puts the day.
    (void)sys::CreateFolders(temp.File("well/chart"));
    configFolder = temp.File("config");
    (void)sys::CreateFolders(configFolder + "/drevano");
    setenv("XDG_CONFIG_HOME", configFolder.c_str(), 1);
    line = std::make_unique<SocatLine>(temp.Path());
    std::ofstream(configFolder + "/drevano/comports.conf") << "COM1=" << line->endB() << "\n";
    SetPollDelay(0);
    window.firstPaintPending = false;
    window.menu = &menuBar;
    window.LoadMenuResource(3);
    menuBar.Append(menuBar.Popup(0), kCmGasMonitor, "Gas Monitor");
    WriteSettings(Settings());
}

GasMonitorFixture::~GasMonitorFixture()
{
    if (window.acquisition.gasMonitor)
        window.acquisition.gasMonitor->Close();
    window.acquisition.gasMonitor.reset();
    window.menu = nullptr;
    SetPollDelay(250);
}

GASMONCFG GasMonitorFixture::Settings()
{
    GASMONCFG record = RepairedGasMonCfg();
    record.chromAttenuator = 1;
    record.ch3Attenuator = record.ch4Attenuator = 1;
    record.ch3Span = record.ch4Span = 1;
    record.cycleTime = 300;
    return record;
}

void GasMonitorFixture::WriteSettings(const GASMONCFG& record)
{
    window.acquisition.WriteGasMonCfg(record);
}

void GasMonitorFixture::SwitchOn(int32_t type)
{
    window.gasSystem = type;
    window.CmGasMonitor();
}

void GasMonitorFixture::Tick()
{
    window.EvTimer(1);
}

bool GasMonitorFixture::DeliverNotice()
{
    return DeliverNextNotice(window);
}

void GasMonitorFixture::Exchange()
{
    Tick();
    ASSERT_TRUE(DeliverNotice());
}

void GasMonitorFixture::Settle()
{
    while (AutoGas* monitor = window.acquisition.gasMonitor.get()) {
        monitor->SendQueuedWrite();
        if (!monitor->pollInProgress)
            return;
        ASSERT_TRUE(DeliverNotice());
    }
}

int GasMonitorFixture::TimesSent(const std::vector<uint8_t>& frame) const
{
    return TimesSentOn(window.acquisition.gasMonitor->connection, frame);
}

int GasMonitorFixture::TimesSentOn(intptr_t connection, const std::vector<uint8_t>& frame)
{
    // The ring is read once round and on by a frame less one byte, so a frame that the wrap
    // splits is found too and none is found twice.
    constexpr int kRingEntries = 1023;
    const int read = kRingEntries + static_cast<int>(frame.size()) - 1;
    std::vector<uint16_t> ring(static_cast<std::size_t>(read));
    ReadDebugData(connection, ring.data(), 0, read);
    const std::vector<uint16_t> sent(frame.begin(), frame.end());
    int times = 0;
    for (auto at = ring.begin();
         (at = std::search(at, ring.end(), sent.begin(), sent.end())) != ring.end(); ++at)
        ++times;
    return times;
}

bool GasMonitorFixture::GasMonitorItemChecked() const
{
    return menuBar.IsChecked(kCmGasMonitor);
}

int32_t GasMonitorFixture::SavedSwitch()
{
    WELLSETTINGS settings;
    (void)window.LoadWellSettings(settings);
    return settings.gasMonitorOn;
}
