// What every few even feet sends away: the live-update mirror, the update package and the
// automatic backup, with the backup button when a backup failed or is long due.
#include "acquisition/Acquisition.h"
#include "acquisition/AcquisitionFrame.h"
#include "wellfile/WellStore.h"
#include "drilling/Driller.h"
#include "drilling/mode/DrillingServices.h"
#include "services/Notices.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/FormatText.h"

namespace {

constexpr int32_t kUnmannedBackupFt = 200;
constexpr int32_t kBackupFt = 100;
constexpr int32_t kFullBackupDueFt = 1000;
constexpr const char* kBackupFailed =
    "BACKUP TO %s FAILED. BE SURE THUMBDRIVE IS IN COMPUTER IF BACKING UP\nTO A THUMBDRIVE. ( "
    "RECOMMENDED ).\nCLICK FILE..BACKUP,  TO MANUALLY BACKUP YOUR FILES. IF BACKUP STILL FAILS "
    "WITH \nA MANUAL BACKUP, CONTACT YOUR SUPERVISOR, OR DREVANO SUPPORT\n";

bool EveryFeet(int32_t depth, int32_t interval)
{
    return interval >= 2 && depth % interval == 0;
}

} // namespace

void Driller::MirrorAndBackUp(int32_t depth)
{
    Acquisition& a = acq();
    DrillingServices& services = *a.services;
    if (EveryFeet(depth, services.LiveUpdateStepFt())) {
        services.CopyToLiveUpdateFolder(a, ".dvw");
        if (a.witsLink)
            services.CopyToLiveUpdateFolder(a, ".dvx");
    }
    // The rig sends when its set-up says so; the remote monitor is the receiving side's.
    if (services.SendsPackagesWhileDrilling() && EveryFeet(depth, updatePackageIntervalFt))
        services.BuildUpdatePackage(a);

    if (a.unmannedMode && depth % kUnmannedBackupFt == 0) {
        (void)services.AutoBackup(a, "AUTO");
    } else if (depth % kBackupFt == 0) {
        if (services.AutoBackup(a, "Auto")) {
            a.lastBackupDepth = depth;
            return;
        }
        const std::string target(FixedText(store().wellSettings.backupDrive));
        a.notices.ShowMessage(FormatText(kBackupFailed, target.c_str()));
        if (!a.frame.Minimized())
            a.ShowBackupButton(a.lastBackupDepth);
    } else if (depth > a.fullBackupReminderDepth + kFullBackupDueFt && !a.frame.Minimized()) {
        a.ShowBackupButton(a.fullBackupReminderDepth);
    }
}
