/*
 * Runs the serial WITS link against a simulated device, with settings kept in a temporary folder.
 * The constructor maps COM2 to the peer's path and selects port 2; a test then switches the link
 * on, ticks it and plays the device's side. Replies are noticed through the device message queue,
 * which must be drained after a write before their effects are checked.
 */
#include "WitsSerialFixture.h"

#include <stdlib.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "MBAPI.h"
#include "wellfile/settings/WELLSETTINGS.h"

namespace {

constexpr auto kNoticeBound = std::chrono::seconds(10);

} // namespace

WitsSerialFixture::WitsSerialFixture()
{
    acq.witsLink.reset();
    store.wellFileOpen = true;
    configFolder = temp.File("config");
    (void)sys::CreateFolders(configFolder + "/drevano");
    // The last argument replaces a value already set, so settings are looked up under the
    // temporary folder.
    setenv("XDG_CONFIG_HOME", configFolder.c_str(), 1);
    MapComPort(peer.path());
    SetPollDelay(0);
    GASMONCFG settings = RepairedGasMonCfg();
    settings.witsComPort = 2;
    acq.WriteGasMonCfg(settings);
}

WitsSerialFixture::~WitsSerialFixture()
{
    // The link exists only if a test switched it on, so it is checked before being closed and
    // released.
    if (acq.witsLink)
        acq.witsLink->Close();
    acq.witsLink.reset();
    // The delay is set through a free function and outlives the fixture, so the constructor's 0 is
    // replaced here.
    SetPollDelay(250);
}

void WitsSerialFixture::MapComPort(const std::string& device)
{
    // Opening truncates the file, so a new mapping replaces the old one, and the temporary stream
    // is closed by the end of the statement.
    std::ofstream(configFolder + "/drevano/comports.conf") << "COM2=" << device << "\n";
}

void WitsSerialFixture::SetPollingMode(int32_t mode)
{
    // Loading first keeps the other settings as they were when the record is saved back.
    WELLSETTINGS settings;
    (void)store.LoadWellSettings(settings);
    settings.witsPollingMode = mode;
    ASSERT_EQ(store.SaveWellSettings(settings), 1);
}

void WitsSerialFixture::SwitchOn(int32_t type)
{
    rig.SetGasSystem(type);
    acq.CmWitsMonitor();
}

void WitsSerialFixture::Tick()
{
    (void)acq.Tick(4);
}

uint32_t WitsSerialFixture::TimerPeriod(int timerId) const
{
    const auto running = rig.peers.runningTimers.find(timerId);
    // A timer that is not running reports a period of 0.
    return running == rig.peers.runningTimers.end() ? 0 : running->second;
}

bool WitsSerialFixture::TimerRunning(int timerId) const
{
    return rig.peers.runningTimers.contains(timerId);
}

std::string WitsSerialFixture::ReceiveText()
{
    std::string text;
    while (true) {
        const std::vector<uint8_t> byte = peer.Read(1);
        if (byte.empty())
            return text;
        text += static_cast<char>(byte[0]);
        const bool blockEnd = text.ends_with("!!\r\n");
        // A text starting with "&&" runs on past its inner line ends to "!!\r\n"; any other text
        // ends at its first "\r\n".
        const bool lineEnd = text.ends_with("\r\n") && !text.starts_with("&&");
        if (blockEnd || lineEnd)
            return text;
    }
}

bool WitsSerialFixture::WaitForNotice()
{
    const auto deadline = std::chrono::steady_clock::now() + kNoticeBound;
    // Only looks at the queue; the notice stays there until DeliverNotice drains it.
    while (rig.peers.deviceMessages.Waiting() == 0) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

bool WitsSerialFixture::DeliverNotice()
{
    if (!WaitForNotice())
        return false;
    rig.peers.deviceMessages.Drain();
    return true;
}

void WitsSerialFixture::Answer(const std::string& reply)
{
    peer.Write(reply);
    ASSERT_TRUE(DeliverNotice());
}

int32_t WitsSerialFixture::SavedWitsOnSwitch()
{
    WELLSETTINGS settings;
    (void)store.LoadWellSettings(settings);
    return settings.witsLinkOn;
}
