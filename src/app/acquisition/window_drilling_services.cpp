/*
 * Carries out what drilling asks of the rest of the program: the monitor and link starts run the
 * acquisition's own commands, while backups, packages and mail go to the window's transfer part.
 */
#include "app/acquisition/WindowDrillingServices.h"

#include "app/LogWindow.h"

void WindowDrillingServices::StartGasMonitor(Acquisition& acq)
{
    acq.CmGasMonitor();
}

void WindowDrillingServices::StartWitsLink(Acquisition& acq)
{
    acq.CmWitsMonitor();
}

void WindowDrillingServices::StartCustomWits(Acquisition& acq)
{
    acq.CmCustomWits();
}

int WindowDrillingServices::AutoBackup(Acquisition& acq, std::string_view reason)
{
    return window_.transfer.AutoBackupWellFiles(reason, acq.backupDriveSetting != 0);
}

void WindowDrillingServices::BuildUpdatePackage(Acquisition&)
{
    window_.transfer.BuildUpdatePackage(1);
}

void WindowDrillingServices::CopyToLiveUpdateFolder(Acquisition&, std::string_view extension)
{
    (void)window_.transfer.CopyWellFileToFolder(extension, {});
}

int32_t WindowDrillingServices::LiveUpdateStepFt() const
{
    // Zero means that live updates are off, whatever interval is set.
    return window_.liveUpdateOn ? window_.liveUpdateIntervalFt : 0;
}

bool WindowDrillingServices::SendsPackagesWhileDrilling() const
{
    return window_.transfer.sendInDrillingMode;
}

void WindowDrillingServices::HandToMail(std::string_view text)
{
    // A message that was not written (journalled by its writer) is not handed off.
    if (window_.transfer.WriteMailMessage(text, false) != 1)
        return;
    // The message is already written at this point, so a mail program started here finds it in
    // place. A failed start is not reported to the caller.
    if (!window_.transfer.MailProgramRunning())
        (void)window_.transfer.StartMailProgram();
}
