/*
 * Turns morning, show and DST records into plain text that the caller joins or writes to a file.
 * The two morning record forms are first copied into one set of values, so a single layout
 * function serves both and their texts can't drift apart. Show and DST reports are formatted
 * straight from their records. The functions keep no state between calls, and the hot-wire flag
 * changes just the label of the total gas column.
 */
#include "reports/text/ReportTexts.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "reports/morning/FullGasCell.h"
#include "wellfile/companions/DSTREPORT.h"
#include "wellfile/companions/REPORT.h"
#include "wellfile/companions/REPORTEX.h"
#include "wellfile/companions/SHOWREPORT.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/records/StoredNumber.h"
#include "wellfile/settings/WELLHEADER.h"

using report_text::S;

namespace {

// Most lines of these reports end "\n\r"; a blank line is that ending alone.
constexpr const char* kReportBlank = "\n\r";

// The values index the gas rows of both record forms and of the copied values, 0 to 3. Changing
// their order would print a row under another row's label.
enum MorningGasRow { kBackgroundRow, kFormationRow, kConnectionRow, kTripRow };

// What the text shows of a morning report, copied out of either record form: the older one keeps
// 16-bit numbers, the newer one floats and 32-bit numbers.
struct MorningTextValues {
    // These strings own their text, so the values stay usable after the record they came from is
    // gone.
    std::string date, time, operations, averageRop, survey, formation, nextTop;
    std::string lithology1, lithology2, mudWeightOut, viscosity, filtrate, ph, chlorides;
    std::string weightOnBit;
    std::array<std::string, 3> comments;
    // Plain int holds the 16-bit numbers of the older form and the whole numbers made from the
    // newer one, so one set of %d formats fits both.
    int reportNumber = 0, depth = 0, footage = 0, formationGasDepth = 0;
    int rotarySpeed = 0, pumpPressure = 0, pumpStrokes = 0;
    double lag = 0;
    // Total gas, C1, C2, C3 and IC4 of each gas row as shown; the report's C4 column is the IC4.
    std::array<std::array<std::string, 5>, 4> gas{};
};

// Works for both record forms because these fields share their names, even where the number types
// differ. A field that needs a different conversion in each form belongs in the ValuesOf overloads
// instead.
template <class Record>
void CopyTexts(MorningTextValues& v, const Record& r)
{
    v.date = S(r.date);
    v.time = S(r.time);
    v.operations = S(r.operations);
    v.averageRop = S(r.averageRop);
    v.survey = S(r.survey);
    v.formation = S(r.formation);
    v.nextTop = S(r.nextTop);
    v.lithology1 = S(r.lithology1);
    v.lithology2 = S(r.lithology2);
    v.mudWeightOut = S(r.mudWeightOut);
    v.viscosity = S(r.viscosity);
    v.filtrate = S(r.filtrate);
    v.ph = S(r.ph);
    v.chlorides = S(r.chlorides);
    v.weightOnBit = S(r.weightOnBit);
    for (std::size_t k = 0; k < v.comments.size(); ++k)
        v.comments[k] = S(r.comments[k]);
    v.rotarySpeed = r.rotarySpeed;
    v.pumpPressure = r.pumpPressure;
    v.pumpStrokes = r.pumpStrokes;
    // Both forms end up as a float here, with 0 as the fallback value handed to FloatValueOr; a
    // lag of 0 prints as 0.0.
    const float lag = r.lag;
    v.lag = FloatValueOr(lag, 0);
}

// The older form's numbers widen to int unchanged; just its gas cells need decoding.
MorningTextValues ValuesOf(const REPORT& r)
{
    MorningTextValues v;
    CopyTexts(v, r);
    v.reportNumber = r.reportNumber;
    v.depth = r.depth;
    v.footage = r.footage;
    v.formationGasDepth = r.formationGasDepth;
    for (std::size_t row = 0; row < v.gas.size(); ++row) {
        // Each stored row is six 16-bit cells, 12 bytes, so row 2 starts 24 bytes into gasRows.
        // Copying the bytes avoids depending on how the field is declared or aligned. The stride
        // is the size of this array, so changing its length would shift each row after the first.
        std::array<uint16_t, 6> gases{};
        std::memcpy(gases.data(), reinterpret_cast<const unsigned char*>(&r) +
                                      offsetof(REPORT, gasRows) + sizeof gases * row,
                    sizeof gases);
        // Runs over the five shown columns; the sixth cell is copied but not printed.
        for (std::size_t k = 0; k < v.gas[row].size(); ++k)
            v.gas[row][k] = GasCellText(gases[k]);
    }
    return v;
}

// The newer form stores depth and footage in a type that must go through Whole before the %d
// formats can take them, while the formation gas depth is taken as it is.
MorningTextValues ValuesOf(const REPORTEX& r)
{
    MorningTextValues v;
    CopyTexts(v, r);
    v.reportNumber = r.reportNumber;
    v.depth = Whole(r.depth);
    v.footage = Whole(r.footage);
    v.formationGasDepth = r.formationGasDepth;
    for (std::size_t row = 0; row < v.gas.size(); ++row)
        for (std::size_t k = 0; k < v.gas[row].size(); ++k) {
            // The float is made whole before formatting, so this form's gases print without
            // decimals.
            const float value = r.gasRows[row][k];
            v.gas[row][k] = FormatText("%d", Whole(value));
        }
    return v;
}

// The format must hold exactly six %s, the label and then five gases, and must carry its own line
// ending. The row is used as an index without a check, so pass a MorningGasRow value.
std::string MorningGasLine(const char* format, const char* label, const MorningTextValues& v,
                           int row)
{
    const std::array<std::string, 5>& g = v.gas[static_cast<std::size_t>(row)];
    return FormatText(format, label, g[0].c_str(), g[1].c_str(), g[2].c_str(), g[3].c_str(),
                      g[4].c_str());
}

// Declared ahead because the two public overloads below call it before its body. The unnamed
// namespace reopened further down is the same one, so both refer to one function.
std::string MorningText(const MorningTextValues& r, const WELLHEADER& h, bool hotWire);

// The first five gas texts of a show's row: total, C1, C2, C3 and IC4.
std::string ShowGasLine(const char* format, const char* label, const SHOWREPORT& s, int row)
{
    const auto& g = s.gasRows[row];
    // The strings made by S live until this whole expression ends, which keeps their c_str()
    // pointers valid during the call. The line ending is added here, so the formats passed in must
    // not have one.
    return FormatText(format, label, S(g[0]).c_str(), S(g[1]).c_str(), S(g[2]).c_str(),
                      S(g[3]).c_str(), S(g[4]).c_str()) +
           kReportBlank;
}

} // namespace

// The record's type picks the ValuesOf overload, and from there on both forms take the same path.
std::string MorningReportText(const REPORT& report, const WELLHEADER& header, bool hotWire)
{
    return MorningText(ValuesOf(report), header, hotWire);
}

std::string MorningReportText(const REPORTEX& report, const WELLHEADER& header, bool hotWire)
{
    return MorningText(ValuesOf(report), header, hotWire);
}

namespace {

std::string MorningText(const MorningTextValues& r, const WELLHEADER& h, bool hotWire)
{
    // No colon here, since the morning formats put one after the label; the show report's label
    // brings its own.
    const char* gas = hotWire ? "H.W." : "TOT";
    std::string t;
    t += FormatText("                                  %s\n\r", "Morning Report");
    t += FormatText(" COMPANY:  %s\n\r", S(h.company).c_str());
    t += FormatText(" WELL:     %s\n\r", S(h.wellName).c_str());
    t += FormatText(" COUNTY:   %s                      STATE:  %s\n\r", S(h.county).c_str(),
                    S(h.state).c_str());
    t += FormatText(" DATE:     %s         REPORT No.:  %d         REPORT TIME:  %s\n\r",
                    r.date.c_str(), r.reportNumber, r.time.c_str());
    t += kReportBlank;
    t += FormatText(" DEPTH:    %d                      PRESENT OPERATIONS:  %s\n\r",
                    r.depth, r.operations.c_str());
    t += FormatText(" FOOTAGE SINCE LAST REPORT: %d        AVG ROP: %s\n\r", r.footage,
                    r.averageRop.c_str());
    t += kReportBlank;
    t += FormatText(" LAGTIME:   %.1f                        SURVEY: %s\n\r",
                    r.lag, r.survey.c_str());
    t += FormatText(" FORMATION: %s                   NEXT TOP: %s\n\r", r.formation.c_str(),
                    r.nextTop.c_str());
    t += FormatText(" LITHOLOGY: %s\n\r", r.lithology1.c_str());
    t += FormatText("           %s\n\r", r.lithology2.c_str());
    t += kReportBlank;
    t += kReportBlank;
    // The widths are minimums, padded on the right: "9.2" takes six places, while a longer text is
    // printed whole and pushes the rest of the line along.
    t += FormatText(" Mud Properties.....:  WT: %-6s VIS: %-6s FIL: %-6s PH: %-6s  CHL: %-10s\n\r",
                    r.mudWeightOut.c_str(), r.viscosity.c_str(), r.filtrate.c_str(),
                    r.ph.c_str(), r.chlorides.c_str());
    t += kReportBlank;
    t += FormatText(" Drilling Paramaters:  WOB: %-7s RPM: %2d   PP: %4d   SPM: %2d\n\r",
                    r.weightOnBit.c_str(), r.rotarySpeed, r.pumpPressure,
                    r.pumpStrokes);
    t += kReportBlank;
    t += kReportBlank;
    t += MorningGasLine(
        " Background Gas.....:  %s: %-5s  C1: %-5s  C2: %-5s  C3: %-5s  C4: %-5s\n\r", gas, r,
        kBackgroundRow);
    t += kReportBlank;
    // This row is formatted directly because its line ends with a seventh value, the depth of the
    // gas, which MorningGasLine can't take.
    const std::array<std::string, 5>& f = r.gas[kFormationRow];
    t += FormatText(
        " Max Formation Gas..:  %s: %-5s  C1: %-5s  C2: %-5s  C3: %-4s   C4: %-5s AT %5d\n\r", gas,
        f[0].c_str(), f[1].c_str(), f[2].c_str(), f[3].c_str(), f[4].c_str(),
        r.formationGasDepth);
    t += kReportBlank;
    t += MorningGasLine(
        " Max Connection Gas.:  %s: %-5s  C1: %-5s  C2: %-5s  C3: %-5s  C4: %-5s\n\r", gas, r,
        kConnectionRow);
    t += kReportBlank;
    t += MorningGasLine(
        " Trip Gas...........:  %s: %-5s  C1: %-5s  C2: %-5s  C3: %-5s  C4: %-5s\n\r", gas, r,
        kTripRow);
    t += kReportBlank;
    // The three comment lines are printed even when empty, so the report keeps the same number of
    // lines.
    t += FormatText("COMMENTS: %s\n\r", r.comments[0].c_str());
    t += FormatText("          %s\n\r", r.comments[1].c_str());
    t += FormatText("          %s\n\r", r.comments[2].c_str());
    // The closing blank lines set this report apart from a show or DST text added after it.
    t += kReportBlank;
    t += kReportBlank;
    return t;
}

} // namespace

std::string ShowReportText(const SHOWREPORT& s, bool hotWire)
{
    const char* gas = hotWire ? "H.W.:" : "TOT:";
    std::string t;
    t += FormatText("                                 %s\n\r", "SHOW REPORT");
    t += kReportBlank;
    t += FormatText(" COMPANY: %s\n\r", S(s.company).c_str());
    t += kReportBlank;
    t += FormatText(" WELL:    %s\n\r", S(s.well).c_str());
    // The braces allow only a widening conversion, so the number reaches %d as an int or the code
    // doesn't compile.
    t += FormatText(" SHOW NO.: %d\n\r", int{s.showNumber});
    t += FormatText(" INTERVAL: %s\n\r", S(s.interval).c_str());
    t += FormatText(" FORMATION: %s\n\r", S(s.formation).c_str());
    t += FormatText(" LITHOLOGY: %s\n\r", S(s.lithology).c_str());
    t += FormatText(" DESCRIPTION: %s\n\r", S(s.description[0]).c_str());
    t += FormatText("             %s\n\r", S(s.description[1]).c_str());
    t += FormatText("             %s\n\r", S(s.description[2]).c_str());
    t += FormatText(" ROP Above:   %s\n\r", S(s.ropAbove).c_str());
    t += FormatText(" ROP During:  %s\n\r", S(s.ropDuring).c_str());
    t += FormatText(" ROP After:   %s\n\r", S(s.ropAfter).c_str());
    t += kReportBlank;
    // The last argument is the row in the show's gas table: 0 above, 1 during, 2 after.
    t += ShowGasLine(" Gas Above....:  %s %s  C1: %s  C2: %s  C3: %s  C4: %s", gas, s, 0);
    t += ShowGasLine(" Gas During...:  %s %s  C1: %s  C2: %s  C3: %s   C4: %s", gas, s, 1);
    t += ShowGasLine(" Gas After....:  %s %s  C1: %s  C2: %s  C3: %s  C4: %s", gas, s, 2);
    t += kReportBlank;
    t += FormatText(" POR:       %s\n\r", S(s.porosity).c_str());
    t += FormatText(" FLU:       %s\n\r", S(s.fluorescence).c_str());
    t += FormatText(" CUT:       %s\n\r", S(s.cut).c_str());
    t += FormatText(" COMMENTS:       %s\n\r", S(s.comments[0]).c_str());
    t += FormatText("             %s\n\r", S(s.comments[1]).c_str());
    t += FormatText("             %s\n\r", S(s.comments[2]).c_str());
    t += kReportBlank;
    t += kReportBlank;
    return t;
}

// The values are texts in the record and are printed as typed, including the DST number, so
// nothing is parsed or rounded here.
std::string DstReportText(const DSTREPORT& d)
{
    std::string t;
    t += FormatText("                                 %s\n\r", "DST REPORT");
    t += kReportBlank;
    t += FormatText("                                 DST NO.: %s\n\r", S(d.number).c_str());
    t += FormatText("                            FROM %s  TO  %s \n\r", S(d.fromDepth).c_str(),
                    S(d.toDepth).c_str());
    t += kReportBlank;
    t += FormatText(" Formation:  %s\n\r", S(d.formation).c_str());
    t += kReportBlank;
    t += "                    Pressure (psi)        Time (min)\n\r";
    t += kReportBlank;
    // Labels in this block are padded to 20 characters, so pressures start in one column. The two
    // hydrostatic lines have a pressure but no time.
    t += FormatText(" INIT HYDROSTATIC:  %s\n\r", S(d.initialHydrostatic).c_str());
    // The pressure fills at least 20 places and seven blanks follow, so the times line up 47
    // characters in. A pressure text longer than 20 would move its time to the right.
    t += FormatText(" INITIAL FLOW:      %-20s       %s\n\r", S(d.initialFlowPressure).c_str(),
                    S(d.initialFlowTime).c_str());
    t += FormatText(" INITIAL SHUT IN:   %-20s       %s\n\r", S(d.initialShutInPressure).c_str(),
                    S(d.initialShutInTime).c_str());
    t += FormatText(" FINAL FLOW:        %-20s       %s\n\r", S(d.finalFlowPressure).c_str(),
                    S(d.finalFlowTime).c_str());
    t += FormatText(" FINAL SHUT IN:     %-20s       %s\n\r", S(d.finalShutInPressure).c_str(),
                    S(d.finalShutInTime).c_str());
    t += FormatText(" FINAL HYDROSTATIC: %s\n\r", S(d.finalHydrostatic).c_str());
    t += kReportBlank;
    t += FormatText(" DRILL PIPE RECOVERY: %s\n\r", S(d.drillPipeRecovery[0]).c_str());
    t += FormatText("  %s\n\r", S(d.drillPipeRecovery[1]).c_str());
    t += kReportBlank;
    t += FormatText(" SAMPLER RECOVERY:    %s\n\r", S(d.samplerRecovery[0]).c_str());
    t += FormatText("     %s\n\r", S(d.samplerRecovery[1]).c_str());
    t += kReportBlank;
    // The first comment has a field of its own and the other two share an array, so the three
    // can't be printed from one index.
    t += FormatText(" COMMENTS: %s\n\r", S(d.comment1).c_str());
    t += kReportBlank;
    t += FormatText("           %s\n\r", S(d.comments23[0]).c_str());
    t += kReportBlank;
    t += FormatText("           %s\n\r", S(d.comments23[1]).c_str());
    t += kReportBlank;
    t += kReportBlank;
    return t;
}
