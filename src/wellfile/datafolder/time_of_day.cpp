// The time of day in the 12-hour form of journal texts and messages.
#include "wellfile/WellStore.h"
#include "wellfile/records/FormatText.h"

// An hour of -1 takes hour and minute from the clock but keeps the caller's second. Hour 0 shows
// as 12 AM, 12 as 12 PM and 13 as 1 PM.
int WellStore::FormatTimeOfDay(std::string& text, int hour, int minute, int second)
{
    // The localTime member is refreshed even when the caller gives the hour.
    localTime = sys::LocalTime();
    if (hour == -1) {
        hour = localTime.hour;
        minute = localTime.minute;
    }
    const char* half = hour >= 12 && hour <= 23 ? "PM" : "AM";
    const int shown = hour > 12 ? hour - 12 : (hour == 0 ? 12 : hour);
    text = second < 1 ? FormatText("%2d:%02d %s", shown, minute, half)
                      : FormatText("%2d:%02d:%02d %s", shown, minute, second, half);
    return 1;
}

std::string WellStore::TimeOfDayNow()
{
    const sys::SystemTime now = sys::LocalTime();
    std::string text;
    FormatTimeOfDay(text, now.hour, now.minute, now.second);
    return text;
}
