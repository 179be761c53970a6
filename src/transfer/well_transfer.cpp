#include "transfer/WellTransfer.h"

#include <cstring>

#include "app/LogWindow.h"
#include "transfer/live/LUCFGDLG.h"
#include "wellfile/settings/WELLSETTINGS.h"

LogWindow& WellTransfer::win() { return static_cast<LogWindow&>(*this); }
const LogWindow& WellTransfer::win() const { return static_cast<const LogWindow&>(*this); }

void WellTransfer::TransferTimerTick()
{
    // Not yet built: shared-folder synchronisation, PDF hand-off, shared well reload, caption.
}

void WellTransfer::CmRemoteMonitorSetup()
{
    // Not yet built: runs the remote monitor setup.
}

void WellTransfer::CmLiveUpdateSetup()
{
    LogWindow& w = win();
    WELLSETTINGS settings;
    // A record that could not be read is not written back: it would replace the well's settings
    // with zeros.
    const bool settingsRead = w.LoadWellSettings(settings) != 0;
    if (!settingsRead)
        settings = w.wellSettings;
    LUCFGDLG dialog(w, settings);
    (void)dialog.Execute();
    if (settingsRead)
        (void)w.SaveWellSettings(settings);
    // The window keeps its own copy of the 56-byte live-update block.
    constexpr std::size_t blockStart = offsetof(WELLSETTINGS, liveUpdateIntervalFt);
    constexpr std::size_t blockBytes = 56;
    std::memcpy(reinterpret_cast<uint8_t*>(&w.wellSettings) + blockStart,
                reinterpret_cast<const uint8_t*>(&settings) + blockStart, blockBytes);
    w.liveUpdateOn = settings.liveUpdate != 0;
    // The interval chosen takes effect when the settings are next read; until then every
    // second foot is copied.
    w.wellSettings.liveUpdateIntervalFt = LUCFGDLG::kLeastIntervalFt;
    w.liveUpdateIntervalFt = LUCFGDLG::kLeastIntervalFt;
}
