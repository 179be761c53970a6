#include "reports/text/ReportTexts.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "reports/DSTREPORT.h"
#include "reports/REPORT.h"
#include "reports/SHOWREPORT.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/settings/WELLHEADER.h"

using report_text::S;

namespace {

// Most lines of these reports end "\n\r"; a blank line is that ending alone.
constexpr const char* kReportBlank = "\n\r";

enum MorningGasRow { kBackgroundRow, kFormationRow, kConnectionRow, kTripRow };

// A gas row of the packed record, copied out: total gas, C1, C2, C3, IC4, NC4.
std::array<uint16_t, 6> MorningGasRow(const REPORT& r, int row)
{
    std::array<uint16_t, 6> gases{};
    std::memcpy(gases.data(), reinterpret_cast<const unsigned char*>(&r) +
                                  offsetof(REPORT, gasRows) + sizeof gases * std::size_t(row),
                sizeof gases);
    return gases;
}

// Total gas, C1, C2, C3 and IC4 of a gas row; the report's C4 column is the IC4.
std::string MorningGasLine(const char* format, const char* label, const REPORT& r, int row)
{
    const std::array<uint16_t, 6> g = MorningGasRow(r, row);
    return FormatText(format, label, int{g[0]}, int{g[1]}, int{g[2]}, int{g[3]}, int{g[4]});
}

// The first five gas texts of a show's row: total, C1, C2, C3 and IC4.
std::string ShowGasLine(const char* format, const char* label, const SHOWREPORT& s, int row)
{
    const auto& g = s.gasRows[row];
    return FormatText(format, label, S(g[0]).c_str(), S(g[1]).c_str(), S(g[2]).c_str(),
                      S(g[3]).c_str(), S(g[4]).c_str()) +
           kReportBlank;
}

} // namespace

std::string MorningReportText(const REPORT& r, const WELLHEADER& h, bool hotWire)
{
    const char* gas = hotWire ? "H.W." : "TOT";
    std::string t;
    t += FormatText("                                  %s\n\r", "Morning Report");
    t += FormatText(" COMPANY:  %s\n\r", S(h.company).c_str());
    t += FormatText(" WELL:     %s\n\r", S(h.wellName).c_str());
    t += FormatText(" COUNTY:   %s                      STATE:  %s\n\r", S(h.county).c_str(),
                    S(h.state).c_str());
    t += FormatText(" DATE:     %s         REPORT No.:  %d         REPORT TIME:  %s\n\r",
                    S(r.date).c_str(), int{r.reportNumber}, S(r.time).c_str());
    t += kReportBlank;
    t += FormatText(" DEPTH:    %d                      PRESENT OPERATIONS:  %s\n\r",
                    int{r.depth}, S(r.operations).c_str());
    t += FormatText(" FOOTAGE SINCE LAST REPORT: %d        AVG ROP: %s\n\r", int{r.footage},
                    S(r.averageRop).c_str());
    t += kReportBlank;
    t += FormatText(" LAGTIME:   %.1f                        SURVEY: %s\n\r",
                    static_cast<double>(r.lag), S(r.survey).c_str());
    t += FormatText(" FORMATION: %s                   NEXT TOP: %s\n\r", S(r.formation).c_str(),
                    S(r.nextTop).c_str());
    t += FormatText(" LITHOLOGY: %s\n\r", S(r.lithology1).c_str());
    t += FormatText("           %s\n\r", S(r.lithology2).c_str());
    t += kReportBlank;
    t += kReportBlank;
    t += FormatText(" Mud Properties.....:  WT: %-6s VIS: %-6s FIL: %-6s PH: %-6s  CHL: %-10s\n\r",
                    S(r.mudWeightOut).c_str(), S(r.viscosity).c_str(), S(r.filtrate).c_str(),
                    S(r.ph).c_str(), S(r.chlorides).c_str());
    t += kReportBlank;
    t += FormatText(" Drilling Paramaters:  WOB: %-7s RPM: %2d   PP: %4d   SPM: %2d\n\r",
                    S(r.weightOnBit).c_str(), int{r.rotarySpeed}, int{r.pumpPressure},
                    int{r.pumpStrokes});
    t += kReportBlank;
    t += kReportBlank;
    t += MorningGasLine(
        " Background Gas.....:  %s: %-5d  C1: %-5d  C2: %-5d  C3: %-5d  C4: %-5d\n\r", gas, r,
        kBackgroundRow);
    t += kReportBlank;
    const std::array<uint16_t, 6> f = MorningGasRow(r, kFormationRow);
    t += FormatText(
        " Max Formation Gas..:  %s: %-5d  C1: %-5d  C2: %-5d  C3: %-4d   C4: %-5d AT %5d\n\r", gas,
        int{f[0]}, int{f[1]}, int{f[2]}, int{f[3]}, int{f[4]}, int{r.formationGasDepth});
    t += kReportBlank;
    t += MorningGasLine(
        " Max Connection Gas.:  %s: %-5d  C1: %-5d  C2: %-5d  C3: %-5d  C4: %-5d\n\r", gas, r,
        kConnectionRow);
    t += kReportBlank;
    t += MorningGasLine(
        " Trip Gas...........:  %s: %-5d  C1: %-5d  C2: %-5d  C3: %-5d  C4: %-5d\n\r", gas, r,
        kTripRow);
    t += kReportBlank;
    t += FormatText("COMMENTS: %s\n\r", S(r.comments[0]).c_str());
    t += FormatText("          %s\n\r", S(r.comments[1]).c_str());
    t += FormatText("          %s\n\r", S(r.comments[2]).c_str());
    t += kReportBlank;
    t += kReportBlank;
    return t;
}

std::string ShowReportText(const SHOWREPORT& s, bool hotWire)
{
    const char* gas = hotWire ? "H.W.:" : "TOT:";
    std::string t;
    t += FormatText("                                 %s\n\r", "SHOW REPORT");
    t += kReportBlank;
    t += FormatText(" COMPANY: %s\n\r", S(s.company).c_str());
    t += kReportBlank;
    t += FormatText(" WELL:    %s\n\r", S(s.well).c_str());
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
    t += FormatText(" INIT HYDROSTATIC:  %s\n\r", S(d.initialHydrostatic).c_str());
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
    t += FormatText(" COMMENTS: %s\n\r", S(d.comment1).c_str());
    t += kReportBlank;
    t += FormatText("           %s\n\r", S(d.comments23[0]).c_str());
    t += kReportBlank;
    t += FormatText("           %s\n\r", S(d.comments23[1]).c_str());
    t += kReportBlank;
    t += kReportBlank;
    return t;
}
