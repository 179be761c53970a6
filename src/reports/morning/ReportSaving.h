#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "reports/QREPORT.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/FormatText.h"

class ReportHost;

// What both morning report dialogs do to the well's other files when a report is saved.
namespace report_saving {

// The mud weights typed on a report go into the depth record of the report depth: a weight whose
// text starts with a number (digits and points) replaces the record's, any other leaves it. WT IN
// always counts, WT OUT while drilling; the first records of the well are never written.
void StoreMudWeights(ReportHost& host, int32_t reportDepth, std::string_view weightIn,
                     std::string_view weightOut);

// Appends one short report to the well's ".qpt" and reloads the list: a copy of the file's last
// report (so it keeps its places and lines), changed by fill. False (shown) when the file could
// not be written; the old file then stays.
bool AppendShortReport(ReportHost& host, const std::function<void(QREPORT&)>& fill);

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
