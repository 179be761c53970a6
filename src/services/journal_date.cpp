/*
 * Formats the date of a given time as month-day-year text.
 */
#include "services/JournalDate.h"

#include "wellfile/records/FormatText.h"

std::string JournalDateOf(const sys::SystemTime& now)
{
    // 7 March 2024 gives "03-07-24 ", trailing space included.
    return FormatText("%02d-%02d-%02d ", now.month, now.day, now.year - 2000);
}
