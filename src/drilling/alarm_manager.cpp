// Services of the alarm manager that drilling mode calls before it is built.
#include "drilling/LogAlarm.h"

void LogAlarm::LoadSettings(LogWindow&)
{
    // Not yet built: reads "drevano.alm" of the data folder.
}

void LogAlarm::LoadWitsAlarms(LogWindow&)
{
    // Not yet built: reads "wits.alm" of the data folder.
}

void LogAlarm::Raise(LogWindow&, int, int, std::string_view)
{
    // Not yet built: sounds the alarm and shows the alarm window.
}
