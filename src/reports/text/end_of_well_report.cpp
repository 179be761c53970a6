// The end-of-well report in its standard layout: header data, dates and personnel, the depths,
// lag and background gas at total depth, bits, shows, tops and surveys.
#include <span>

#include "common/RemoveLineBreaks.h"
#include "platform/sys/AsciiCase.h"
#include "platform/sys/Paths.h"
#include "platform/sys/Process.h"
#include "platform/ui/MessageHost.h"
#include "reports/ReportHost.h"
#include "reports/text/DaysBetweenDates.h"
#include "reports/text/EndOfWellParts.h"
#include "reports/text/EndOfWellSources.h"
#include "reports/text/ReportTexts.h"
#include "reports/text/TextModeFile.h"
#include "reports/text/WellRecords.h"
#include "services/LocalClock.h"
#include "services/OpenWellStore.h"
#include "services/RunMode.h"
#include "wellfile/WellStore.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/records/RecordFile.h"
#include "wellfile/settings/HeaderText.h"
#include "wellfile/settings/ProfileTraits.h"

using report_text::S;

namespace end_of_well {

std::string ReportPath(const WellStore& store)
{
    return sys::JoinPath(store.wellFolder, store.wellBaseName + "-EOW.txt");
}

// The + 1 counts the records at both ends: at two feet a record, 1000 to 1500 ft asks for 251.
// Fewer come back when the file holds fewer.
UnclearedRecords<RECORD> WellRecords(WellStore& store)
{
    return ReadRecordsFromStart(store,
                                (store.currentDepth - store.startDepth) / kRecordSpacing + 1);
}

// An empty optional means the file could not be read, an empty vector that it held no tops; the
// standard report leaves out the tops section only for the first.
std::optional<std::vector<TOPSEX>> ReadTops(const WellStore& store)
{
    return ReadAllRecords<TOPSEX>(store.TopsPath());
}

// Shows the error box itself, so a caller that gets false has nothing more to tell the user.
bool WriteReport(const std::string& path, const std::string& text)
{
    if (!WriteTextModeFile(path, text, false)) {
        ui::MessageBox("FILE OPEN FAILED", "ERROR");
        return false;
    }
    return true;
}

// The path is shown and the document opened only after a successful write, so a failed one never
// opens an older report.
void PublishReport(const std::string& path, const std::string& text)
{
    if (!WriteReport(path, text))
        return;
    // The desktop's opener may show nothing; the user still learns where the report lies.
    ui::MessageBox("End of well report written to\n" + path, "End Of Well Report");
    (void)sys::OpenDocument(path);
}

std::string DateText(const sys::SystemTime& day)
{
    return FormatText("%02d-%02d-%04d", int{day.month}, int{day.day}, int{day.year});
}

} // namespace end_of_well

namespace {

// The header stamp held off while the report reads the header as typed (a stamp would rewrite
// its end depth and date); the logger's own option comes back however the report ends.
class HeaderStampHeldOff {
public:
    // The logger's option is read in the initialiser list, before the body sets it to 0; the other
    // way round, 0 would be what is given back.
    explicit HeaderStampHeldOff(EndOfWellSources& sources)
        : sources_(sources), option_(sources.HeaderStampOption())
    {
        sources_.SetHeaderStampOption(0);
    }
    // Runs on each way out of the scope, the early return for a missing header included.
    ~HeaderStampHeldOff() { sources_.SetHeaderStampOption(option_); }
    // A copy would give the option back a second time, possibly while the report still needs it
    // held off.
    HeaderStampHeldOff(const HeaderStampHeldOff&) = delete;
    HeaderStampHeldOff& operator=(const HeaderStampHeldOff&) = delete;

private:
    EndOfWellSources& sources_;
    const uint8_t option_;
};

// The last 100 ft and the last 500 ft of the well, in records.
constexpr std::ptrdiff_t kRecentGasRecords = 50;
constexpr std::ptrdiff_t kLongGasRecords = 250;

// The mean total gas of the records from `back` records before the end (never before the
// first) up to the first record without gas; 0 when none was added.
double BackgroundGas(std::span<const RECORD> records, std::ptrdiff_t back)
{
    // Signed, because size - back may fall below zero: 30 records with a back of 50 give -20,
    // which is then raised to 0.
    const std::ptrdiff_t size = static_cast<std::ptrdiff_t>(records.size());
    double sum = 0;
    int added = 0;
    for (std::ptrdiff_t i = std::max<std::ptrdiff_t>(size - back, 0); i < size; ++i) {
        const float gas = records[static_cast<std::size_t>(i)].totalGas;
        // The mean stops here and does not skip over the gap: gases of 10, 20, 0, 40 give 15.
        if (gas == 0)
            break;
        sum += gas;
        ++added;
    }
    return added > 0 ? sum / added : 0.0;
}

// The bit runs, one line each, their comments on a line of their own.
std::string BitLines(std::span<const BITRECORD> bits)
{
    std::string t;
    for (const BITRECORD& b : bits) {
        const std::string make = sys::UpperAscii(S(b.brand) + " " + S(b.type));
        const float hours = b.hours;
        // A run without hours gets a rate of 0.0 in place of a division by zero; 450 ft in 7.5
        // hours gives 60.0.
        const double rop = hours != 0 ? b.feetDrilled / static_cast<double>(hours) : 0.0;
        t += FormatText("NO %-3d  %-15s   %-8s  %-8s  DRILLED %-6d FT  FROM %-6d MD TO %-6dMD IN "
                        "%.1f HRS ON BOTTOM, AVG ROP=%.1f FPH %s\n",
                        b.number, make.c_str(), S(b.size).c_str(), S(b.jets).c_str(),
                        b.feetDrilled, b.depthIn, b.depthOut, static_cast<double>(hours), rop,
                        S(b.condition).c_str());
        std::string comments = S(b.comments);
        if (comments.empty())
            continue;
        // Breaks inside the comment would split it over several report lines.
        RemoveLineBreaks(comments);
        t += FormatText("    %s\n", comments.c_str());
    }
    return t;
}

// Shows numbered 0 are passed over. The interval, rate and gas are printed as the text the record
// holds, without parsing, so whatever was typed appears as it is.
std::string ShowLines(std::span<const SHOWREPORT> shows)
{
    std::string t;
    for (const SHOWREPORT& s : shows) {
        if (s.showNumber == 0)
            continue;
        t += FormatText("Show # %d Interval %-s AVG ROP=%s  Max TG %s\n", int{s.showNumber},
                        S(s.interval).c_str(), S(s.ropDuring).c_str(),
                        S(s.gasRows[1][0]).c_str());
    }
    return t;
}

// The title and column headings are written even for an empty list; the caller decides whether the
// section appears at all.
std::string TopsLines(std::span<const TOPSEX> tops)
{
    std::string t = FormatText("%s\n", "FORMATION TOPS");
    t += FormatText("%s     %s       %s ", " Number ", " Depth ", " Name \n");
    for (const TOPSEX& top : tops)
        t += FormatText("     %-3d        %-6d   %s\n", top.number, top.depth,
                        S(top.text).c_str());
    return t;
}

std::string SurveyLines(std::span<const RECORD> records)
{
    std::string t = FormatText("%s\n", "# DIRECTIONAL DATA");
    t += FormatText("%s    %s    %s   %s    %s    %s\n", "DEPTH", " INCL ", " AZM ", " TVD ",
                    " VS ", " DL ");
    for (const RECORD& r : records) {
        // Only records with a true vertical depth above zero count as surveys. Written as a
        // negated test, it also drops a value that is not a number.
        if (!(r.surveyTvd > 0))
            continue;
        t += FormatText("%-6d     %-5.2f    %-5.2f  %-7.2f  %5.2f   %5.2f\n", r.depth,
                        static_cast<double>(r.surveyInclination),
                        static_cast<double>(r.surveyAzimuth), static_cast<double>(r.surveyTvd),
                        static_cast<double>(r.verticalSection),
                        static_cast<double>(r.dogLegSeverity));
    }
    return t;
}

// The mud properties of the last short report shallower than the current depth; none without.
std::string MudPropertiesLine(std::span<const QREPORT> reports, int32_t currentDepth)
{
    // Picks the last match in list order, not the deepest, so the reports are expected in depth
    // order. With reports at 5000, 5200 and 5400 ft and a current depth of 5400, the one at 5200
    // is taken, as the test is strict.
    const QREPORT* last = nullptr;
    for (const QREPORT& q : reports)
        if (q.depth < currentDepth)
            last = &q;
    // An empty text lets the caller append the result without a test, and no line appears.
    if (!last)
        return {};
    const QREPORT& q = *last;
    return FormatText(
        "Mud Properties: Vis=%s PH=%s Fil=%s Chl=%s SOl=%s  Cake=%s YP=%s PV=%s\n",
        S(q.viscosity).c_str(), S(q.ph).c_str(), S(q.filtrate).c_str(), S(q.chlorides).c_str(),
        S(q.solids).c_str(), S(q.filterCake).c_str(), S(q.yieldPoint).c_str(),
        S(q.plasticViscosity).c_str());
}

} // namespace

// The installed site profile alone picks the layout: the summary for sites with that trait, the
// standard report for the others.
void ReportHost::EndOfWellReport()
{
    if (ProfileHas(mode_.InstalledSiteProfile(), ProfileTrait::EndOfWellSummary))
        WriteEndOfWellSummary();
    else
        WriteEndOfWellReport();
}

// Gathers records, shows and tops, then the header, builds the whole text in memory and writes it
// in one go at the end. Apart from the missing header case, the file is not touched before the
// text is complete.
void ReportHost::WriteEndOfWellReport()
{
    WellStore& store = well_.Store();
    // Owns the storage that the span below looks into, so it has to live as long as records is
    // used.
    const UnclearedRecords<RECORD> stored = end_of_well::WellRecords(store);
    const std::span<const RECORD> records = stored.All();
    int64_t showBytes = 0;
    const std::vector<SHOWREPORT> shows = store.LoadShows(showBytes);
    const std::optional<std::vector<TOPSEX>> tops = end_of_well::ReadTops(store);
    const std::string path = end_of_well::ReportPath(store);

    // Must stand before LoadWellHeader, so that the header is read with the stamp off. The option
    // comes back when the method returns, which is after PublishReport has shown its box.
    const HeaderStampHeldOff stampHeldOff(endOfWell_);
    WELLHEADER h;
    if (store.LoadWellHeader(h) != 1) {
        // Without a header the report is replaced by an empty file. The box about the header
        // appears only if that write worked; otherwise WriteReport has already shown its own.
        if (end_of_well::WriteReport(path, {}))
            ui::MessageBox("Header must be filled out beforte creating this report", "");
        return;
    }

    store.localTime = clock_.Now();
    const std::string today = end_of_well::DateText(store.localTime);
    // An end date under four characters, such as an empty field, counts as not entered, and today
    // takes its place in the day counts and in the printed line.
    const std::string endDate = S(h.endDate).size() < 4 ? today : S(h.endDate);
    const int totalDays = DaysBetweenDates(S(h.spudDate), endDate);

    std::string t = FormatText("DATE OF REPORT:%s\n", today.c_str());
    t += "\n";
    t += "WELL INFO....................:\n";
    t += FormatText("Well: %s\n", S(h.wellName).c_str());
    t += FormatText("FIELD: %s\n", S(h.field).c_str());
    t += FormatText("%s\n", S(h.location).c_str());
    if (!S(h.location2).empty())
        t += FormatText("%s\n", S(h.location2).c_str());
    t += FormatText("%s Co., %s\n", S(h.county).c_str(), S(h.state).c_str());
    t += FormatText("API #  %s\n", S(h.apiNumber).c_str());
    t += FormatText("Ground Level:  %s \n", S(h.groundLevel).c_str());
    t += FormatText("Kelly Bushing:  %s \n", S(h.kellyBushing).c_str());
    t += "\n";
    t += "DATES........................:\n";
    t += FormatText("Spud Date: %s\n", S(h.spudDate).c_str());
    t += FormatText("Start Date: %s\n", S(h.startDate).c_str());
    t += FormatText("End Date: %s\n", endDate.c_str());
    t += FormatText("Total Days: %d\n", totalDays);
    t += FormatText("Logging Days: %d\n", DaysBetweenDates(S(h.startDate), endDate));
    // totalDays is 0 when a date could not be read and zero or less when the end lies before the
    // spud date. The test guards the division and leaves the line out in those cases.
    if (totalDays > 0)
        t += FormatText("Avg FT/DAY: %.1f\n", static_cast<double>(store.currentDepth / totalDays));
    t += "\n";
    t += "PERSONNEL......................:\n";
    t += FormatText("Loggers: %s\n", S(h.loggers).c_str());
    if (!S(h.loggers2).empty())
        t += FormatText("Loggers: %s\n", S(h.loggers2).c_str());
    t += FormatText("Company Geologist: %s\n", S(h.geologist).c_str());
    t += FormatText("Company Man: %s\n", S(h.engineer).c_str());
    t += FormatText("RIG: %s\n", S(h.rig).c_str());
    t += "\n";

    // back() on an empty span is undefined, so a well without records gets a default record for
    // the lag and lithology lines.
    const RECORD last = records.empty() ? RECORD{} : records.back();
    t += "DRILLING & MUDLOG DATA.......:\n";
    t += FormatText("Start Depth: %s\n", S(h.startDepth).c_str());
    // A typed end depth below the start depth, say 0 against 5000, gives way to the current depth;
    // otherwise it is printed as typed.
    if (ParseHeaderNumber(S(h.endDepth)) < ParseHeaderNumber(S(h.startDepth)))
        t += FormatText("End Depth: %d\n", store.currentDepth);
    else
        t += FormatText("End Depth: %s\n", S(h.endDepth).c_str());
    t += FormatText("Lagtime At TD: %.1f Minutes\n", static_cast<double>(last.carriedDrillValue));
    t += FormatText("Avg BG Gas last 100 FT: %.1f Units\n",
                    BackgroundGas(records, kRecentGasRecords));
    t += FormatText("Avg BG Gas last 500 FT: %.1f Units\n", BackgroundGas(records, kLongGasRecords));
    t += FormatText("Lithology at TD: %s\n", S(last.lithology).c_str());
    t += "\n";
    t += "DRILLING FLUID.............. : \n";
    t += FormatText("MUD WT IN %.1f  OUT %.1f AT TD:\n", static_cast<double>(endOfWell_.MudWeightIn()),
                    static_cast<double>(endOfWell_.MudWeightOut()));
    t += MudPropertiesLine(ShortReportsInUse(), store.currentDepth);
    // The mud type, casing and comments lines carry fixed words; no value is read for them.
    t += FormatText("Mud Type: %s\n", "Manual Entry");
    t += "\n";
    t += FormatText("CASING: %s\n", "Manual Entry");
    t += "\n";
    t += FormatText("COMMENTS: %s\n", "Manual Entry");
    t += "\n";
    t += "BIT NO    BRAND/TYPE        DIAM      JETS                           INFO              "
         "                             CONDITION/COMMENTS\n";
    int bitCount = 0;
    const std::vector<BITRECORD> bits = store.LoadBitRecords(bitCount);
    // The span covers only the first bitCount entries, so that count may not exceed the size of
    // the vector.
    t += BitLines(std::span<const BITRECORD>(bits.data(), static_cast<std::size_t>(bitCount)));
    t += "\n";
    t += ShowLines(shows);
    t += "\n";
    // When the tops file could not be read, the whole section goes, its headings included.
    if (tops)
        t += TopsLines(*tops);
    t += SurveyLines(records);

    end_of_well::PublishReport(path, t);
}
