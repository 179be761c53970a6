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
    window.acquisition.witsLink.reset();
    window.wellFileOpen = true;
    window.firstPaintPending = false;
    configFolder = temp.File("config");
    (void)sys::CreateFolders(configFolder + "/drevano");
    setenv("XDG_CONFIG_HOME", configFolder.c_str(), 1);
    MapComPort(peer.path());
    SetPollDelay(0);
    GASMONCFG settings = RepairedGasMonCfg();
    settings.witsComPort = 2;
    window.acquisition.WriteGasMonCfg(settings);
}

WitsSerialFixture::~WitsSerialFixture()
{
    if (window.acquisition.witsLink)
        window.acquisition.witsLink->Close();
    window.acquisition.witsLink.reset();
    SetPollDelay(250);
}

void WitsSerialFixture::MapComPort(const std::string& device)
{
    std::ofstream(configFolder + "/drevano/comports.conf") << "COM2=" << device << "\n";
}

void WitsSerialFixture::SetPollingMode(int32_t mode)
{
    WELLSETTINGS settings;
    (void)window.LoadWellSettings(settings);
    settings.witsPollingMode = mode;
    ASSERT_EQ(window.SaveWellSettings(settings), 1);
}

void WitsSerialFixture::SwitchOn(int32_t type)
{
    window.gasSystem = type;
    window.CmWitsMonitor();
}

void WitsSerialFixture::Tick()
{
    window.EvTimer(4);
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
        const bool lineEnd = text.ends_with("\r\n") && !text.starts_with("&&");
        if (blockEnd || lineEnd)
            return text;
    }
}

bool WitsSerialFixture::WaitForNotice()
{
    const auto deadline = std::chrono::steady_clock::now() + kNoticeBound;
    while (window.messages->Waiting() == 0) {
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
    window.messages->Drain();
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
    (void)window.LoadWellSettings(settings);
    return settings.witsLinkOn;
}
