// The WITS link's hold on the alarm manager.
#include "app/LogWindow.h"
#include "drilling/Driller.h"
#include "drilling/alarms/LogAlarm.h"
#include "wits/Wits.h"

void Wits::RefreshAlarmLink()
{
    const LogWindow& w = owner_;
    alarms = w.acquisition.driller ? w.acquisition.driller->alarms.get() : nullptr;
}
