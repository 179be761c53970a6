#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>
#include <string_view>

#include "reports/QREPORT.h"
#include "wellfile/companions/BITRECORD.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/FormatText.h"

class ReportHost;

// What both morning report dialogs do to the well's other files when a report is saved.
namespace report_saving {

// The mud weights typed on a report go into the depth record of the report depth: a weight whose
// text starts with a number (digits and points) replaces the record's, any other leaves it. WT IN
// always counts, WT OUT while drilling; the first records of the well are never written.
// The weight a report's text starts with ("10.2 ppg" is 10.2); none when it starts with no digit
// or point. A weight no mud has (above 20 pounds per gallon) is 0, as the depth record keeps it.
std::optional<float> TypedMudWeight(std::string_view text);

void StoreMudWeights(ReportHost& host, int32_t reportDepth, std::string_view weightIn,
                     std::string_view weightOut);

// Appends one short report to the well's ".qpt" and reloads the list: a copy of the file's last
// report (so it keeps its places and lines), changed by fill. False (shown) when the file could
// not be written; the old file then stays.
bool AppendShortReport(ReportHost& host, const std::function<void(QREPORT&)>& fill);

// What follows a short report appended by either dialog: a copy for the office's send folder
// when asked, one to the live-update folder at the live-well site while drilling, and one to
// the backup drive.
void SendShortReport(ReportHost& host, bool toSendFolder);

// Delete of either dialog, asked of the user: the only report goes with its file at once (the
// log's report marks with it); any other is taken off the list when the user agrees and leaves
// the file at the next Save.
enum class ReportDeletion { Cancelled, FileRemoved, TakeOffList };
ReportDeletion AskReportDeletion(ReportHost& host, int32_t count);

// The slot a new report of either dialog takes: the first report's, or the one after the last,
// the list grown to keep its spare record. Answers the report before it, if any; the slot is
// cleared and numbered.
template <typename Report>
std::optional<Report> TakeNewReportSlot(std::vector<Report>& reports, int32_t& count,
                                        int32_t& current)
{
    if (count == 0) {
        current = 0;
        reports.at(0) = Report{};
        reports[0].reportNumber = 1;
        return std::nullopt;
    }
    const Report previous = reports[static_cast<std::size_t>(count - 1)];
    if (reports.size() < static_cast<std::size_t>(count) + 2)
        reports.resize(static_cast<std::size_t>(count) + 2);
    current = count;
    ++count;
    Report& r = reports[static_cast<std::size_t>(current)];
    r = Report{};
    r.reportNumber = static_cast<decltype(r.reportNumber)>(previous.reportNumber + 1);
    return previous;
}

// The depth a new report's interval summary starts from, when there is an interval to sum up:
// the report before's depth (the file start + 50 for the first report), more than 10 ft above
// the current depth and not above the file start + 50.
std::optional<int32_t> SummaryStart(std::optional<int32_t> previousDepth, int32_t fileStartPlus50,
                                    int32_t currentDepth);

// The bit of a report: the first of the well's bits numbered at or above the report's.
template <typename Report>
BITRECORD* BitOfReport(std::vector<BITRECORD>& bits, int count, const Report& report)
{
    for (int i = 0; i < count; ++i)
        if (bits[static_cast<std::size_t>(i)].number >= report.bitNumber)
            return &bits[static_cast<std::size_t>(i)];
    return nullptr;
}

// The drilling and mud values a report of either dialog hands to its short report.
template <typename Report>
void CopyDrillingAndMudValues(QREPORT& q, const Report& r)
{
    CopyFixedText(q.weightOnBit, r.weightOnBit);
    SetFixedText(q.rotarySpeed, FormatText("%d", r.rotarySpeed));
    SetFixedText(q.pumpPressure, FormatText("%d", r.pumpPressure));
    SetFixedText(q.pumpStrokes, FormatText("%d", r.pumpStrokes));
    CopyFixedText(q.mudWeightOut, r.mudWeightOut);
    CopyFixedText(q.mudWeightIn, r.mudWeightIn);
    CopyFixedText(q.viscosity, r.viscosity);
    CopyFixedText(q.ph, r.ph);
    CopyFixedText(q.filtrate, r.filtrate);
    CopyFixedText(q.chlorides, r.chlorides);
    CopyFixedText(q.solids, r.solids);
    CopyFixedText(q.filterCake, r.filterCake);
}

} // namespace report_saving
