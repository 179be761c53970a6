#include "drilling/DrillingHost.h"

#include "app/LogWindow.h"
#include "app/dialogs/DV_MESSAGE_DLG.h"
#include "drilling/MessageWindow.h"
#include "drilling/mode/BackupButton.h"
#include "drilling/mode/DrillingServices.h"
#include "platform/input/GamePort.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/Paths.h"
#include "wellfile/datafolder/DataFolders.h"

DrillingHost::DrillingHost() : services(std::make_unique<DrillingServices>()) {}

DrillingHost::~DrillingHost() = default;

int DrillingHost::BackupGasMonitorSettings()
{
    LogWindow& w = win();
    const std::string backupFolder = DataSubfolder(w.dataFolder, kBackupFolderName);
    (void)sys::CreateFolders(backupFolder);
    // Written aside and renamed: a failed copy leaves the last good backup in place.
    (void)sys::CopyFile(acq().GasMonCfgPath(), sys::JoinPath(backupFolder, "gasmon.cfg"), true);
    return 1;
}

void ShowDrillingMessage(LogWindow& w, const std::string& text)
{
    w.messageWindow.reset();
    // The window keeps a reference to its text: the text lives with the window's state.
    w.acquisition.messageText = text;
    w.messageWindow = std::make_unique<DV_MESSAGE_DLG>(w, w.acquisition.messageText);
    w.messageWindow->Create();
}
