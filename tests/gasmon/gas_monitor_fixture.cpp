/*
 * Runs the gas monitor against a simulated serial line, with the test supplying each timer tick
 * and driver notice by hand. The constructor prepares the folders, the port mapping and valid
 * settings, all of which must be in place before SwitchOn starts the monitor. Settle then finishes
 * the writes queued at the start, and each Exchange carries one poll to its reply or time-out. The
 * remaining methods read the outcome from the driver's traffic ring, the recorded menu checks and
 * timers, and the stored well settings.
 */
#include "GasMonitorFixture.h"

#include <stdlib.h>

#include <algorithm>
#include <fstream>

#include "MBAPI.h"
#include "common/CommandIds.h"
#include "common/TimerIds.h"
#include "gasmon/AutoGas.h"
#include "platform/sys/FileOps.h"
#include "wellfile/settings/WELLSETTINGS.h"

GasMonitorFixture::GasMonitorFixture()
{
    // The well's chart folder, where the monitor's start puts the day.
    (void)sys::CreateFolders(temp.File("well/chart"));
    configFolder = temp.File("config");
    (void)sys::CreateFolders(configFolder + "/drevano");
    setenv("XDG_CONFIG_HOME", configFolder.c_str(), 1);
    line = std::make_unique<SocatLine>(temp.Path());
    // The temporary stream closes at the end of this statement, so the mapping is on disk before a
    // port is opened. Slaves sit on the line's other end.
    std::ofstream(configFolder + "/drevano/comports.conf") << "COM1=" << line->endB() << "\n";
    SetPollDelay(0);
    WriteSettings(Settings());
}

GasMonitorFixture::~GasMonitorFixture()
{
    // A test may already have stopped the monitor. One that still runs must go before the line
    // member, which is destroyed after this body.
    if (acq.gasMonitor)
        acq.gasMonitor->Close();
    acq.gasMonitor.reset();
    SetPollDelay(250);
}

GASMONCFG GasMonitorFixture::Settings()
{
    // The repaired record has gas port 1, matching the COM1 mapping in the constructor.
    GASMONCFG record = RepairedGasMonCfg();
    record.chromAttenuator = 1;
    record.ch3Attenuator = record.ch4Attenuator = 1;
    record.ch3Span = record.ch4Span = 1;
    record.cycleTime = 300;
    return record;
}

void GasMonitorFixture::WriteSettings(const GASMONCFG& record)
{
    acq.WriteGasMonCfg(record);
}

void GasMonitorFixture::SwitchOn(int32_t type)
{
    rig.SetGasSystem(type);
    // This command is a toggle: calling it while a monitor runs switches that monitor off. A
    // refused start leaves acq.gasMonitor null.
    acq.CmGasMonitor();
}

void GasMonitorFixture::Tick()
{
    (void)acq.Tick(kGasMonitorTimer);
}

bool GasMonitorFixture::DeliverNotice()
{
    return rig.DeliverNextNotice();
}

void GasMonitorFixture::Exchange()
{
    Tick();
    ASSERT_TRUE(DeliverNotice());
}

void GasMonitorFixture::Settle()
{
    // The pointer is fetched anew each round because handling a notice can remove the monitor. A
    // round without a notice fails the ASSERT and ends the loop.
    while (AutoGas* monitor = acq.gasMonitor.get()) {
        monitor->SendQueuedWrite();
        if (!monitor->pollInProgress)
            return;
        ASSERT_TRUE(DeliverNotice());
    }
}

int GasMonitorFixture::TimesSent(const std::vector<uint8_t>& frame) const
{
    return TimesSentOn(acq.gasMonitor->connection, frame);
}

int GasMonitorFixture::TimesSentOn(intptr_t connection, const std::vector<uint8_t>& frame)
{
    // The ring is read once round and on by a frame less one byte, so a frame that the wrap
    // splits is found too and none is found twice.
    constexpr int kRingEntries = 1023;
    // For an 8-byte frame this reads 1023 + 7 = 1030 entries, so the last possible start is entry
    // 1022.
    const int read = kRingEntries + static_cast<int>(frame.size()) - 1;
    std::vector<uint16_t> ring(static_cast<std::size_t>(read));
    ReadDebugData(connection, ring.data(), 0, read);
    // Bytes are widened to the ring's 16-bit entries, so an entry matches only when its high byte
    // is zero.
    const std::vector<uint16_t> sent(frame.begin(), frame.end());
    int times = 0;
    for (auto at = ring.begin();
         (at = std::search(at, ring.end(), sent.begin(), sent.end())) != ring.end(); ++at)
        ++times;
    return times;
}

bool GasMonitorFixture::GasMonitorItemChecked() const
{
    const auto item = rig.peers.checkedItems.find(kCmGasMonitor);
    return item != rig.peers.checkedItems.end() && item->second;
}

bool GasMonitorFixture::TimerRunning(int timerId) const
{
    return rig.peers.runningTimers.contains(timerId);
}

uint32_t GasMonitorFixture::TimerPeriod(int timerId) const
{
    // A timer that is not running reports period 0.
    const auto timer = rig.peers.runningTimers.find(timerId);
    return timer == rig.peers.runningTimers.end() ? 0 : timer->second;
}

int32_t GasMonitorFixture::SavedSwitch()
{
    WELLSETTINGS settings;
    (void)store.LoadWellSettings(settings);
    return settings.gasMonitorOn;
}
