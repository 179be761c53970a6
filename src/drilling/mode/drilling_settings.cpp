#include "drilling/mode/DrillingSettings.h"

#include "app/LogWindow.h"
#include "drilling/Driller.h"
#include "wits/Wits.h"
#include "wits/custom/CUSTWITS.h"

namespace {

// Under these profiles the Hotwire display is the well's choice; elsewhere it is always on.
bool HotwireIsChosen(uint16_t profile)
{
    return profile == 1 || profile == 12 || profile == 80;
}

constexpr int32_t kOnBottomSwitchNotUsed = 2;
constexpr int32_t kLongestStoredAntiBounce = 100;

} // namespace

int32_t ClampToWell(const LogWindow& w, int32_t depth)
{
    return depth > w.currentDepth || depth < w.startDepth ? w.currentDepth : depth;
}

int32_t AntiBounceWithin(int32_t seconds, int32_t limit)
{
    return seconds < 0 || seconds > limit ? 0 : seconds;
}

void RestoreDrillingSettings(LogWindow& w, const WELLSETTINGS& settings)
{
    Driller& drilling = *w.acquisition.driller;
    w.hotWireTotal = HotwireIsChosen(w.siteProfile) ? settings.hotwireDisplay != 0 : true;
    w.acquisition.importedFootage = settings.importedFootage;
    w.acquisition.lastBackupDepth = ClampToWell(w, settings.lastBackupDepth);
    w.acquisition.fullBackupReminderDepth = w.currentDepth;
    w.acquisition.backupDriveSetting = settings.backupDriveSetting;
    // A monitor that ran when the mode was last left runs again; one the opening has just
    // started on the remote-monitor settings' word keeps running. Flag, timer and menu check
    // change together.
    if (settings.remoteMonitorOn != 0 && !w.transfer.remoteMonitorOn)
        w.SwitchRemoteMonitor(true);
    drilling.slideDetectionOff = settings.disableAutoSlide != 0;
    drilling.slideRpmThreshold = settings.slideRpmThreshold;
    if (settings.gasSystem >= 0)
        w.gasSystem = settings.gasSystem;
}

void StoreDrillingSettings(LogWindow& w, WELLSETTINGS& settings)
{
    settings.importedFootage = w.acquisition.importedFootage;
    if (w.acquisition.witsLink)
        settings.useWitsDepth = w.acquisition.useWitsDepth;
    settings.useWitsGas = w.acquisition.useWitsGas ? 1 : 0;
    settings.sendTotalGasToEdr = w.acquisition.witsLinkOption;
    settings.witsLinkOn = w.acquisition.witsLink ? 1 : 0;
    settings.customWitsOn = w.acquisition.customWits ? 1 : 0;
    settings.remoteMonitorOn = w.transfer.remoteMonitorOn ? 1 : 0;
    settings.hotwireDisplay = HotwireIsChosen(w.siteProfile) ? (w.hotWireTotal ? 1 : 0) : 1;
    settings.onBottomSwitchMode = kOnBottomSwitchNotUsed;
    settings.lastBackupDepth = w.acquisition.lastBackupDepth;
    settings.backupDriveSetting = w.acquisition.backupDriveSetting;
    if (const Driller* drilling = w.acquisition.driller.get()) {
        settings.lagAlarmIntervalFt = drilling->lagAlarmIntervalFt;
        settings.markLagDepth = drilling->lagMarkSwitch;
        settings.lagDepth = drilling->lagDepth;
        settings.depthSwitchDelay =
            AntiBounceWithin(drilling->antiBounceSeconds, kLongestStoredAntiBounce);
    }
}
