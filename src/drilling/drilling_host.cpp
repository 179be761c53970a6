/*
 * Gives drilling code its way to the well store through the acquisition, and keeps a spare copy of
 * the gas monitor settings in the backup folder under the data folder.
 */
#include "drilling/DrillingHost.h"

#include "acquisition/Acquisition.h"
#include "drilling/mode/BackupButton.h"
#include "drilling/mode/DrillingServices.h"
#include "platform/input/GamePort.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/Paths.h"
#include "wellfile/WellStore.h"
#include "wellfile/datafolder/DataFolders.h"

DrillingHost::DrillingHost() = default;

DrillingHost::~DrillingHost() = default;

WellStore& DrillingHost::store()
{
    return acq().Store();
}

const WellStore& DrillingHost::store() const
{
    return acq().Store();
}

int DrillingHost::BackupGasMonitorSettings()
{
    const std::string backupFolder = DataSubfolder(acq().Store().dataFolder, kBackupFolderName);
    (void)sys::CreateFolders(backupFolder);
    // Written aside and renamed: a failed copy leaves the last good backup in place.
    (void)sys::CopyFile(acq().GasMonCfgPath(), sys::JoinPath(backupFolder, "gasmon.cfg"), true);
    // The results of making the folder and copying are dropped, so 1 does not tell the caller that
    // a backup exists.
    return 1;
}
