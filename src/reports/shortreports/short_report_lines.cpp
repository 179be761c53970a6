// The lines of the mechanical and the mud block of a short report, as the log draws them.
#include "reports/shortreports/ShortReportLines.h"

#include <algorithm>

#include "common/TypedNumbers.h"
#include "platform/gfx/Canvas.h"
#include "wellfile/records/FixedText.h"

namespace short_report_lines {
namespace {

// A value that reads as a number above 0, or a text longer than one character.
bool Given(std::string_view value)
{
    // "7" passes by its value and "n/a" by its length, while "0" fails both tests.
    return TypedFloat(value) > 0 || value.size() > 1;
}

// The label and the value, or the value alone when the user typed it after a "<".
std::string MudLine(std::string_view label, std::string_view value)
{
    // The empty test comes first because front() on an empty view is undefined. "<LCM 5" becomes
    // "LCM 5", without the label.
    if (!value.empty() && value.front() == '<')
        return std::string(value.substr(1));
    return std::string(label) + std::string(value);
}

} // namespace
} // namespace short_report_lines

// Builds the block in a fixed order, leaving out fields without text, so the list can be empty;
// DrawBlock then draws no frame. DrawLines stores an index into this list as the cut line, so a
// change of order or of a skip rule changes what that index points to.
std::vector<std::string> MechanicalBlockLines(const QREPORT& report)
{
    std::vector<std::string> lines;
    // Both views are copied into a string, so the lines don't depend on the report's lifetime.
    const auto add = [&](std::string_view label, std::string_view value) {
        lines.push_back(std::string(label) + std::string(value));
    };
    if (const std::string_view wob = FixedText(report.weightOnBit); !wob.empty())
        add("WOB  ", wob);
    if (const std::string_view rpm = FixedText(report.rotarySpeed); !rpm.empty())
        add("RPM  ", rpm);
    // Stricter than its neighbours: a motor speed of "0" gives no line, whereas an RPM of "0"
    // does.
    if (const std::string_view motor = FixedText(report.motorRpm); TypedFloat(motor) > 0)
        add("MRPM  ", motor);
    if (const std::string_view pp = FixedText(report.pumpPressure); !pp.empty())
        add("PP  ", pp);
    if (const std::string_view spm = FixedText(report.pumpStrokes); !spm.empty())
        add("SPM  ", spm);
    for (const auto& custom : report.mechanicalLines)
        if (const std::string_view line = FixedText(custom); !line.empty())
            add("", line);
    return lines;
}

// Works like the mechanical block, but each field has its own test for being filled in, and
// labelled values pass through MudLine, so a leading "<" replaces the label.
std::vector<std::string> MudBlockLines(const QREPORT& report)
{
    using namespace short_report_lines;
    std::vector<std::string> lines;
    const auto addWhen = [&](bool given, std::string_view label, std::string_view value) {
        if (given)
            lines.push_back(MudLine(label, value));
    };
    const std::string_view in = FixedText(report.mudWeightIn);
    const std::string_view out = FixedText(report.mudWeightOut);
    const std::string_view vis = FixedText(report.viscosity);
    const std::string_view ph = FixedText(report.ph);
    const std::string_view chl = FixedText(report.chlorides);
    const std::string_view fil = FixedText(report.filtrate);
    const std::string_view cake = FixedText(report.filterCake);
    const std::string_view sol = FixedText(report.solids);
    const std::string_view yp = FixedText(report.yieldPoint);
    const std::string_view pv = FixedText(report.plasticViscosity);
    // Both weights need two characters: "9" is left out, "9.2" is written.
    addWhen(in.size() > 1, "WT IN     ", in);
    addWhen(out.size() > 1, "WT OUT ", out);
    addWhen(!vis.empty(), "VIS   ", vis);
    addWhen(!ph.empty(), "PH   ", ph);
    addWhen(!chl.empty(), "CHL   ", chl);
    addWhen(!fil.empty(), "FIL   ", fil);
    addWhen(!cake.empty(), "FIL/CK   ", cake);
    // Solids need three characters: "12" gives no line, "12%" does.
    addWhen(sol.size() > 2, "SOL  ", sol);
    // A single digit counts here unless it is 0, hence Given instead of a length test.
    addWhen(Given(yp), "YP  ", yp);
    addWhen(Given(pv), "PV  ", pv);
    // Pointers spare a copy of each field. These lines bypass MudLine, so a "<" typed at their
    // start is kept.
    for (const auto* custom : {&report.mudLines[0], &report.mudLines[1], &report.moreMudLines[0],
                               &report.moreMudLines[1]})
        if (const std::string_view line = FixedText(*custom); !line.empty())
            lines.emplace_back(line);
    return lines;
}

// Measures with the font selected in dc, so the block font must be set before the call, as both
// painter entry points do. An empty list gives 0.
int32_t WidestLine(const gfx::Canvas& dc, std::span<const std::string> lines)
{
    int32_t widest = 0;
    for (const std::string& line : lines)
        widest = std::max(widest, dc.TextExtent(line).cx);
    return widest;
}
