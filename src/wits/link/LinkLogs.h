#pragma once

#include <string>
#include <string_view>

class LocalClock;
class OpenWellStore;

// The WITS links' plain-text logs in the data folder, one file per day: the traffic of a link in
// each direction and the unmanned depth corrections.

// The day's log of a link's traffic in one direction: prefix, "OUT-" or "IN-", the date tag.
std::string LinkTrafficLogPath(const OpenWellStore& well, const LocalClock& clock,
                               std::string_view prefix, bool outgoing);
// The text, then the time it was logged and its length, then the link's status text.
std::string LinkTrafficLine(const LocalClock& clock, std::string_view text,
                            std::string_view status);
// Appends the line to the log at path as a text file; 1 when written, 0 when the file could not
// be opened.
int AppendLogLine(const std::string& path, std::string_view line);
// Appends the line to the day's unmanned log; 1 when written, 0 when the file could not be
// opened (the line is lost quietly).
int AppendUnmannedLine(const OpenWellStore& well, const LocalClock& clock, std::string_view text);
