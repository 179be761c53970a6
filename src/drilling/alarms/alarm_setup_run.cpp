// The alarm setup command: the files loaded into the alarm manager, the dialog, the save.
#include "acquisition/Acquisition.h"
#include "drilling/Driller.h"
#include "drilling/alarms/AlarmSetupDlg.h"
#include "drilling/alarms/LogAlarm.h"
#include "services/Notices.h"

int LogAlarm::RunSetupDialog(Acquisition& acq, bool feetPerHour)
{
    if (!acq.driller)
        return 1;
    std::unique_ptr<LogAlarm>& alarms = acq.driller->alarms;
    if (!alarms)
        alarms = std::make_unique<LogAlarm>(acq);
    // The files hold what was last saved: limits tried in a cancelled setup are dropped here.
    alarms->LoadSettings();
    alarms->LoadWitsAlarms();
    AlarmSetupDlg dialog(acq, alarms->settings, alarms->witsAlarms, feetPerHour);
    if (dialog.Execute() == ui::IDOK) {
        alarms->SaveSettings();
        alarms->SaveWitsAlarms();
        acq.notices.JournalCommand(" Save/Close Alarm %d  %s");
    } else {
        acq.notices.JournalCommand(" Close Alarm %d  %s");
    }
    return 1;
}
