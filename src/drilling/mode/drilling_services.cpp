/*
 * Passes drilling mode's requests on to the log window. The three link starters return nothing, so
 * the caller learns whether a link runs by looking at the window's link pointers afterwards.
 */
#include "drilling/mode/DrillingServices.h"

#include "app/LogWindow.h"

void DrillingServices::StartGasMonitor(LogWindow& window)
{
    window.CmGasMonitor();
}

void DrillingServices::StartWitsLink(LogWindow& window)
{
    window.CmWitsMonitor();
}

void DrillingServices::StartCustomWits(LogWindow& window)
{
    window.CmCustomWits();
}

int DrillingServices::AutoBackup(LogWindow& window, std::string_view reason)
{
    // The stored drive setting is narrowed to yes or no.
    return window.transfer.AutoBackupWellFiles(reason, window.acquisition.backupDriveSetting != 0);
}

void DrillingServices::BuildUpdatePackage(LogWindow& window)
{
    window.transfer.BuildUpdatePackage(1);
}

void DrillingServices::CopyToLiveUpdateFolder(LogWindow& window, std::string_view extension)
{
    (void)window.transfer.CopyWellFileToFolder(extension, {});
}
