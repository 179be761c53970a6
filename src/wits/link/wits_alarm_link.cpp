// The WITS link's hold on the alarm manager.
#include "acquisition/Acquisition.h"
#include "drilling/Driller.h"
#include "drilling/alarms/LogAlarm.h"
#include "wits/Wits.h"

void Wits::RefreshAlarmLink()
{
    const Acquisition& acq = owner_;
    alarms = acq.driller ? acq.driller->alarms.get() : nullptr;
}
