#pragma once

#include <optional>
#include <string>
#include <vector>

#include "wellfile/companions/TOPSEX.h"
#include "wellfile/records/RECORD.h"
#include "wellfile/records/RecordFile.h"

class WellStore;
namespace sys {
struct SystemTime;
}

// What both layouts of the end-of-well report read and how they write.
namespace end_of_well {

// "<well>-EOW.txt" in the well folder.
std::string ReportPath(const WellStore& store);
// Every depth record of the well, from the file start down to the current depth; none when
// none could be read.
UnclearedRecords<RECORD> WellRecords(WellStore& store);
// The tops file whole; none when it cannot be opened, and the report then has no tops.
std::optional<std::vector<TOPSEX>> ReadTops(const WellStore& store);
// Replaces the report with the text in text mode; "FILE OPEN FAILED" when the system refused.
bool WriteReport(const std::string& path, const std::string& text);
// Writes the report, tells the user where it went and hands it to the desktop's opener.
void PublishReport(const std::string& path, const std::string& text);
// A date as the report writes today: "MM-DD-YYYY".
std::string DateText(const sys::SystemTime& day);

} // namespace end_of_well
