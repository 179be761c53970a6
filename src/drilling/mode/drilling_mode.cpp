// Drilling mode on and off, acquisition's part: the drilling state, the game port, the ticks and
// the device links of the mode.
#include <initializer_list>

#include "acquisition/Acquisition.h"
#include "acquisition/AcquisitionTicks.h"
#include "common/OneOf.h"
#include "common/TimerIds.h"
#include "drilling/Driller.h"
#include "drilling/alarms/LogAlarm.h"
#include "drilling/clock/LogTime.h"
#include "drilling/mode/BackupButton.h"
#include "drilling/mode/DrillingServices.h"
#include "drilling/mode/DrillingSettings.h"
#include "drilling/status/TOOLBAR.h"
#include "gasmon/AutoGas.h"
#include "services/Installation.h"
#include "wellfile/WellStore.h"
#include "wits/Wits.h"
#include "wits/analyser/TGAWITS.h"
#include "wits/custom/CUSTWITS.h"

namespace {

constexpr uint32_t kDrillingTickMs = 200;
constexpr uint32_t kTenSecondsMs = 10000;
constexpr float kPumpsStoppedSpm = 11;

} // namespace

void DrillingHost::BeginDrilling(const WELLSETTINGS& settings, bool gamePortUsed)
{
    gamePortCaptured = false;
    if (gamePortUsed) {
        gamePortCaptured = CaptureGamePort();
        gamePortAbsent = !gamePortCaptured;
    }
    if (!acq().driller)
        acq().driller = std::make_unique<Driller>(acq());
    (void)acq().driller->Init(settings);
}

void DrillingHost::RunDrilling(WELLSETTINGS& settings)
{
    fieldMode = true;
    RestoreDrillingSettings(acq(), settings);
    StartDeviceLinks(settings);
    acq().ticks.StartTicks(kDrillingTimer, kDrillingTickMs);
    acq().ticks.StartTicks(kHandOffTimer, kTenSecondsMs);
    if (useWitsDepth == 0)
        ApplyGamePortState(ReadGamePortButtons());
}

void DrillingHost::StartDeviceLinks(WELLSETTINGS& settings)
{
    const int gasSystem = acq().installation.GasSystemInUse();
    bool gasMonitorOn = settings.gasMonitorOn != 0;
    if (OneOf(gasSystem, {10, 11})) {
        gasMonitorOn = false;
        settings.gasMonitorOn = 0;
    }
    chromatographWatch = acq().gasMonitor && acq().gasMonitor->ratioMode == 1 &&
                         OneOf(gasSystem, {8, 15}) &&
                         acq().installation.InstalledSiteProfile() != 136;
    // The mode writes its copy of the settings last: after each command it keeps what the
    // command saved, so a link that runs stays saved on and one that failed is saved off.
    if (gasMonitorOn && !OneOf(gasSystem, {6, 10, 11})) {
        // The command toggles the switch it reads from the file: saved off, it starts the
        // monitor instead of stopping it.
        settings.gasMonitorOn = 0;
        (void)store().SaveWellSettings(settings);
        services->StartGasMonitor(acq());
        settings.gasMonitorOn = acq().gasMonitor ? 1 : 0;
    }

    if (settings.witsLinkOn != 0) {
        settings.witsLinkOn = 0;
        toolbarOff = false;
        lagDataChanged = false;
        services->StartWitsLink(acq());
        if (acq().witsLink && acq().witsLink->relayPort >= 1)
            (void)SetBypassRelay(acq().witsLink->relayPort, 1);
        acq().relayInUse = false;
        settings.witsLinkOn = acq().witsLink ? 1 : 0;
    }
    if (settings.customWitsOn != 0) {
        services->StartCustomWits(acq());
        settings.customWitsOn = acq().customWits ? 1 : 0;
    }
}

void DrillingHost::EndDrilling(WELLSETTINGS& settings)
{
    // The flag may be on before the drilling state exists (a well's opening restores it).
    Driller* drilling = acq().driller.get();
    toolbarOff = true;
    acq().ticks.StopTicks(kDrillingTimer);
    acq().ticks.StopTicks(kHandOffTimer);
    // The port's device and thread go with the mode: no button message outlives it.
    ReleaseGamePort();
    if (lagDataChanged && drilling)
        (void)store().SaveLagTable(drilling->lagData);
    (void)BackupGasMonitorSettings();
    if (drilling)
        drilling->toolbar.reset();
    if (acq().witsLink && drilling) {
        const WITSSAMPLE& wits = drilling->witsRecord;
        const float pumps =
            static_cast<float>(wits.pumpSpm[0]) + wits.pumpSpm[1] + wits.pumpSpm[2];
        if (pumps < kPumpsStoppedSpm)
            strokesFromWits = 0;
        settings.strokesFromWits = strokesFromWits;
    }
    StoreDrillingSettings(acq(), settings);

    if (drilling) {
        drilling->rigClock.reset();
        drilling->alarms.reset();
    }
    if (backupButton) {
        if (backupButton->Visible())
            backupButton->Hide();
        backupButton.reset();
    }
    StopDeviceLinks(settings);
    if (drilling)
        drilling->LeaveWaitingFeet();
    acq().driller.reset();
    fieldMode = false;
}

void DrillingHost::KeepBackupSettings(WELLSETTINGS& settings)
{
    lastBackupDepth = ClampToWell(store(), lastBackupDepth);
    settings.lastBackupDepth = lastBackupDepth;
    settings.backupDriveSetting = backupDriveSetting;
}

void DrillingHost::StopDeviceLinks(const WELLSETTINGS& settings)
{
    // The valve goes first: it may switch its coil through the monitor's connection.
    acq().CloseLagBypass();
    if (acq().gasMonitor) {
        acq().ticks.StopTicks(kGasMonitorTimer);
        acq().gasMonitor->Close();
        acq().gasMonitor.reset();
    }
    if (acq().witsLink) {
        acq().witsLink->Close();
        acq().witsLink.reset();
        useWitsDepth = settings.useWitsDepth;
    }
    if (acq().customWits) {
        acq().customWits->Stop();
        acq().customWits.reset();
    }
    if (acq().tgaWits) {
        acq().tgaWits->Close();
        acq().tgaWits.reset();
    }
}
