// The end-of-well report in the summary layout: the well's data, its tops against sea level,
// the description runs and the marked memos.
#include <span>

#include "paint/LogPainter.h"
#include "reports/ReportHost.h"
#include "reports/text/EndOfWellParts.h"
#include "reports/text/EndOfWellSources.h"
#include "reports/text/ReportTexts.h"
#include "services/OpenWellStore.h"
#include "wellfile/WellStore.h"
#include "wellfile/companions/DVMEMO.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/settings/HeaderText.h"

using report_text::S;

namespace {

// Description runs start 50 ft (25 records) below the file start.
constexpr std::size_t kFirstSummaryDescription = 25;

// Takes the datum column as ground level minus depth, so a top below sea level comes out negative:
// ground level 1850 and a top at 2400 give -550.0, a top at 1200 gives 650.0. An empty span still
// yields the two heading lines.
std::string SummaryTopsTable(std::span<const TOPSEX> tops, double groundLevel)
{
    std::string t = FormatText("%s\n", "# FORMATION TOPSEX");
    t += FormatText("%s    %s  %s  %s\n", " Formation Member                   ", " DL/SPL Tops ",
                    " E-Log (Rdd) ", " Datum (MSL) ");
    for (const TOPSEX& top : tops)
        t += FormatText("%-40s  %-8d      %-8d       %8.1f\n", S(top.text).c_str(), top.depth,
                        top.depth, groundLevel - top.depth);
    return t;
}

// Each run of consecutive records with a description line: its first depth, its lines, a blank.
std::string DescriptionRuns(std::span<const RECORD> records)
{
    // A run already under way at the first record looked at is printed from there, with that
    // record's depth. With lines "Ls", "Sh", none, "Ss" from that record on, the text is depth,
    // Ls, Sh, blank, depth, Ss, blank. A well with no records past the start gives an empty
    // string.
    std::string t;
    bool inRun = false;
    for (std::size_t i = kFirstSummaryDescription; i < records.size(); ++i) {
        const RECORD& r = records[i];
        const std::string line = S(r.description);
        if (line.empty()) {
            if (inRun)
                t += "\n";
            inRun = false;
            continue;
        }
        if (!inRun)
            t += FormatText("%d \n", r.depth);
        inRun = true;
        t += FormatText("%s \n", line.c_str());
    }
    // The loop closes a run only when it meets an empty description, so a run reaching the last
    // record gets its blank here.
    if (inRun)
        t += "\n";
    return t;
}

// The memos the logger marked for the summary: their text begins with "<".
std::string MarkedMemos(std::span<const DVMEMO> memos)
{
    std::string t;
    for (const DVMEMO& memo : memos) {
        const std::string text = S(memo.text);
        // The empty test must come first, because front() may not be called on an empty string.
        // The "<" itself stays in the printed text.
        if (text.empty() || text.front() != '<')
            continue;
        t += FormatText("%s\n", text.c_str());
        t += "\n";
    }
    return t;
}

} // namespace

void ReportHost::WriteEndOfWellSummary()
{
    WellStore& store = well_.Store();
    // No value leaves the table out altogether, while an empty list still prints its headings.
    const std::optional<std::vector<TOPSEX>> tops = end_of_well::ReadTops(store);
    WELLHEADER h;
    (void)store.LoadWellHeader(h);

    std::string t = FormatText("Well: %s\n", S(h.wellName).c_str());
    t += FormatText("%s\n", S(h.location).c_str());
    if (!S(h.location2).empty())
        t += FormatText("%s\n", S(h.location2).c_str());
    t += FormatText("%s Co., %s\n", S(h.county).c_str(), S(h.state).c_str());
    t += FormatText("API #  %s\n", S(h.apiNumber).c_str());
    t += FormatText("Elevation:  %s est based on surrounding surveyed locations\n",
                    S(h.kellyBushing).c_str());
    t += FormatText("Drilling Contractor: %s\n", S(h.rig).c_str());
    t += FormatText("Spud: %s\n", S(h.spudDate).c_str());
    t += FormatText("Surface Casing: %s\n", "Manual Entry");
    t += FormatText("Under Surface: %s\n", "Manual Entry");
    t += FormatText("Drilling Fluid: %s\n", "Manual Entry");
    t += FormatText("Production Bore Hole: %s\n", "Manual Entry");
    t += FormatText("Rotary Total Depth (RTD): %s\n", S(h.endDepth).c_str());
    t += FormatText("Geophysical E-Log(s): %s\n", "Manual Entry");
    t += FormatText("Production Casing: %s\n", "Manual Entry");
    if (tops)
        t += SummaryTopsTable(*tops, ParseHeaderNumber(S(h.groundLevel)));
    t += "\n";
    if (renderer_.SwitchOn(LogPainter::kSwitchDescriptions)) {
        // The records are read only when descriptions are switched on. The object must outlive the
        // call below, which works on a view of its records.
        const UnclearedRecords<RECORD> stored = end_of_well::WellRecords(store);
        t += DescriptionRuns(stored.All());
    }
    t += "\n\r";
    t += "\n\r";
    if (renderer_.SwitchOn(LogPainter::kSwitchMemoDescriptions))
        t += MarkedMemos(endOfWell_.MemosInUse());

    // The text is complete before it is handed over, so the report is published in one call.
    const std::string path = end_of_well::ReportPath(store);
    end_of_well::PublishReport(path, t);
}
