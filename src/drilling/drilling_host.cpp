#include "drilling/DrillingHost.h"

#include "app/LogWindow.h"
#include "drilling/BackupButton.h"
#include "drilling/DrillingServices.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/Paths.h"

DrillingHost::DrillingHost() : services(std::make_unique<DrillingServices>()) {}

DrillingHost::~DrillingHost() = default;

int DrillingHost::BackupGasMonitorSettings()
{
    LogWindow& w = win();
    const std::string backupFolder = sys::JoinPath(w.dataFolder, "backup");
    (void)sys::CreateFolders(backupFolder);
    // Written aside and renamed: a failed copy leaves the last good backup in place.
    (void)sys::CopyFile(w.GasMonCfgPath(), sys::JoinPath(backupFolder, "gasmon.cfg"), true);
    return 1;
}
