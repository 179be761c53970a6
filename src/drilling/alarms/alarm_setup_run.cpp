// The alarm setup command: the files loaded into the alarm manager, the dialog, the save.
#include "app/LogWindow.h"
#include "drilling/Driller.h"
#include "drilling/alarms/AlarmSetupDlg.h"
#include "drilling/alarms/LogAlarm.h"

int LogAlarm::RunSetupDialog(LogWindow& owner)
{
    if (!owner.acquisition.driller)
        return 1;
    std::unique_ptr<LogAlarm>& alarms = owner.acquisition.driller->alarms;
    if (!alarms)
        alarms = std::make_unique<LogAlarm>(owner);
    // The files hold what was last saved: limits tried in a cancelled setup are dropped here.
    alarms->LoadSettings();
    alarms->LoadWitsAlarms();
    AlarmSetupDlg dialog(owner, alarms->settings, alarms->witsAlarms);
    if (dialog.Execute() == ui::IDOK) {
        alarms->SaveSettings();
        alarms->SaveWitsAlarms();
        owner.windowServices.JournalCommand(" Save/Close Alarm %d  %s");
    } else {
        owner.windowServices.JournalCommand(" Close Alarm %d  %s");
    }
    return 1;
}
