// The one-time conversion of an older morning report file (1264-byte records) into 1600-byte
// records.
#include <algorithm>

#include "wellfile/WellStore.h"
#include "platform/ui/MessageHost.h"
#include "wellfile/companions/OriginalCopy.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/RecordFile.h"

namespace {

// Builds one new record from an old one. Fields not assigned here keep the REPORTEX defaults.
REPORTEX ConvertedMorningReport(const REPORT& old)
{
    REPORTEX report;
    report.reportNumber = old.reportNumber;
    // The report number fills both fields: old report 7 becomes report 7 of day 7.
    report.dayNumber = old.reportNumber;
    CopyFixedText(report.date, old.date);
    CopyFixedText(report.time, old.time);
    report.depth = static_cast<float>(old.depth);
    CopyFixedText(report.operations, old.operations, 39);
    report.footage = static_cast<float>(old.footage);
    CopyFixedText(report.survey, old.survey, 79);
    CopyFixedText(report.formation, old.formation, 39);
    CopyFixedText(report.nextTop, old.nextTop, 39);
    for (std::size_t row = 0; row < 4; ++row)
        for (std::size_t column = 0; column < 6; ++column)
            report.gasRows[row][column] = static_cast<float>(old.gasRows[row][column]);
    CopyFixedText(report.lithology1, old.lithology1, 79);
    CopyFixedText(report.lithology2, old.lithology2, 79);
    CopyFixedText(report.mudWeightOut, old.mudWeightOut);
    CopyFixedText(report.viscosity, old.viscosity);
    CopyFixedText(report.ph, old.ph);
    CopyFixedText(report.filtrate, old.filtrate);
    CopyFixedText(report.chlorides, old.chlorides);
    CopyFixedText(report.solids, old.solids);
    CopyFixedText(report.filterCake, old.filterCake);
    CopyFixedText(report.weightOnBit, old.weightOnBit);
    report.rotarySpeed = old.rotarySpeed;
    report.pumpStrokes = old.pumpStrokes;
    report.pumpPressure = old.pumpPressure;
    for (std::size_t line = 0; line < 3; ++line)
        CopyFixedText(report.comments[line], old.comments[line]);
    report.lag = old.lag;
    return report;
}

} // namespace

// Returns the converted reports with one blank record after them, which the caller counts in its
// size. Three old reports give four records in memory, 6400 bytes, but only three in the file,
// 4800 bytes. That length is a multiple of 1600, so the next load reads the file as new and does
// not convert it again.
std::optional<std::vector<REPORTEX>>
WellStore::ConvertOldMorningReports(const std::string& path, std::span<const REPORT> old)
{
    std::vector<REPORTEX> reports(old.size() + 1);
    std::transform(old.begin(), old.end(), reports.begin(), ConvertedMorningReport);
    // Leaves the blank last record out of what is written.
    const std::span<const REPORTEX> converted(reports.data(), old.size());
    // The copy has to come first: if it fails, the second call is skipped and the old file stays
    // as it was.
    if (!KeepOriginalCopy(path) || !ReplaceRecordFile(path, converted)) {
        ui::MessageBox("REPORT conversion failed", "");
        // LoadReportsEx turns this into an empty list and leaves the caller's size unset.
        return std::nullopt;
    }
    return reports;
}
