// What every few even feet sends away: the live-update mirror, the update package and the
// automatic backup, with the backup button when a backup failed or is long due.
#include "app/LogWindow.h"
#include "drilling/Driller.h"
#include "drilling/MessageWindow.h"
#include "drilling/mode/DrillingServices.h"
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
    LogWindow& w = win();
    DrillingServices& services = *w.acquisition.services;
    if (w.liveUpdateOn && EveryFeet(depth, w.liveUpdateIntervalFt)) {
        services.CopyToLiveUpdateFolder(w, ".dvw");
        if (w.acquisition.witsLink)
            services.CopyToLiveUpdateFolder(w, ".dvx");
    }
    // The rig sends when its set-up says so; the remote monitor is the receiving side's.
    if (w.transfer.sendInDrillingMode && EveryFeet(depth, updatePackageIntervalFt))
        services.BuildUpdatePackage(w);

    if (w.acquisition.unmannedMode && depth % kUnmannedBackupFt == 0) {
        (void)services.AutoBackup(w, "AUTO");
    } else if (depth % kBackupFt == 0) {
        if (services.AutoBackup(w, "Auto")) {
            w.acquisition.lastBackupDepth = depth;
            return;
        }
        const std::string target(FixedText(w.wellSettings.backupDrive));
        ShowDrillingMessage(w, FormatText(kBackupFailed, target.c_str()));
        if (!w.IsMinimized())
            w.acquisition.ShowBackupButton(w.acquisition.lastBackupDepth);
    } else if (depth > w.acquisition.fullBackupReminderDepth + kFullBackupDueFt &&
               !w.IsMinimized()) {
        w.acquisition.ShowBackupButton(w.acquisition.fullBackupReminderDepth);
    }
}
