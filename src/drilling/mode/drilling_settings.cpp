/*
 * Moves drilling mode's values between the saved well settings and the live acquisition state.
 * Restoring needs a driller that already exists, and storing has to run while the driller and the
 * links are still alive, because it reads them.
 */
#include "drilling/mode/DrillingSettings.h"

#include "acquisition/Acquisition.h"
#include "drilling/Driller.h"
#include "wellfile/WellStore.h"
#include "wits/Wits.h"
#include "wits/custom/CUSTWITS.h"

namespace {

constexpr int32_t kOnBottomSwitchNotUsed = 2;
constexpr int32_t kLongestStoredAntiBounce = 100;

} // namespace

int32_t ClampToWell(const WellStore& well, int32_t depth)
{
    // With a start of 1000 and a current depth of 5000, both 900 and 5200 become 5000.
    return depth > well.currentDepth || depth < well.startDepth ? well.currentDepth : depth;
}

int32_t AntiBounceWithin(int32_t seconds, int32_t limit)
{
    // A value out of range becomes 0, not the nearest limit: with a limit of 100, 101 gives 0.
    return seconds < 0 || seconds > limit ? 0 : seconds;
}

void RestoreDrillingSettings(Acquisition& acq, const WELLSETTINGS& settings)
{
    Driller& drilling = *acq.driller;
    acq.importedFootage = settings.importedFootage;
    acq.lastBackupDepth = ClampToWell(acq.Store(), settings.lastBackupDepth);
    // The reminder counts from where drilling starts now, not from a saved depth.
    acq.fullBackupReminderDepth = acq.Store().currentDepth;
    acq.backupDriveSetting = settings.backupDriveSetting;
    drilling.slideDetectionOff = settings.disableAutoSlide != 0;
    drilling.slideRpmThreshold = settings.slideRpmThreshold;
}

void StoreDrillingSettings(const Acquisition& acq, WELLSETTINGS& settings)
{
    settings.importedFootage = acq.importedFootage;
    // Without a link the saved choice stays as it was.
    if (acq.witsLink)
        settings.useWitsDepth = acq.useWitsDepth;
    settings.useWitsGas = acq.useWitsGas ? 1 : 0;
    settings.sendTotalGasToEdr = acq.witsLinkOption;
    settings.witsLinkOn = acq.witsLink ? 1 : 0;
    settings.customWitsOn = acq.customWits ? 1 : 0;
    settings.onBottomSwitchMode = kOnBottomSwitchNotUsed;
    settings.lastBackupDepth = acq.lastBackupDepth;
    settings.backupDriveSetting = acq.backupDriveSetting;
    if (const Driller* drilling = acq.driller.get()) {
        settings.lagAlarmIntervalFt = drilling->lagAlarmIntervalFt;
        settings.markLagDepth = drilling->lagMarkSwitch;
        settings.lagDepth = drilling->lagDepth;
        settings.depthSwitchDelay =
            AntiBounceWithin(drilling->antiBounceSeconds, kLongestStoredAntiBounce);
    }
}
