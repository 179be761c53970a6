#pragma once

#include <string>

#include "platform/sys/Clock.h"
#include "wellfile/records/FormatText.h"

// The date and time items of the well's WITS records (13, 15, 22): year with four digits.
inline std::string RecordDateText(const sys::SystemTime& t)
{
    return FormatText("%02d%02d%02d", t.year, t.month, t.day);
}

inline std::string RecordTimeText(const sys::SystemTime& t)
{
    return FormatText("%02d%02d%02d", t.hour, t.minute, t.second);
}
