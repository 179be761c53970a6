#pragma once

#include <string_view>

class LogAlarm;

// The WITS alarm entry's check of a new value: the time it has been out of its band, then the
// alarm manager's check with the text (none: the entry's own).
void EvaluateWitsAlarmEntry(LogAlarm* alarms, int entry, float value, std::string_view text = {});
