// reports/morning: the morning report dialogs, their interval summary and the printed page.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/ui/dialogs/DialogResource.h"
#include "wellfile/companions/REPORT.h"

// The older morning report dialog's controls bound to a field of REPORT: which field each shows
// and how many characters its edit takes. A text edit takes its field's width less the
// terminating zero; a 16-bit number five digits (a gas cell seven); the lag edit holds the lag
// text ("%3d min %5dstk") and the bit number any 32-bit number. The solids text has no control.
struct OldReportControl {
    int id;
    std::size_t offset;                   // of the field in REPORT
    int limit;                            // characters; 0 for the check box
    const char* label;                    // the text beside it; "" continues the line above
    std::uint32_t flags = 0;              // ui::ControlFlag
    bool number = false;                  // a 16-bit number, shown and typed as "%d"
};

namespace old_report_controls {

inline constexpr int kNumberDigits = 5;
// A gas cell shows a percent with two decimals as well, and the mark of a full cell: "655.35+".
inline constexpr int kGasCellChars = 7;

constexpr std::size_t GasCell(std::size_t row, std::size_t column)
{
    return offsetof(REPORT, gasRows) + sizeof(uint16_t) * (row * 6 + column);
}

constexpr std::size_t CommentLine(std::size_t line)
{
    return offsetof(REPORT, comments) + 80 * line;
}

} // namespace old_report_controls

inline constexpr auto kOldReportControls = [] {
    using namespace old_report_controls;
    using ui::AlignCenter;
    using ui::ReadOnly;
    return std::array<OldReportControl, 56>{{
        {106, offsetof(REPORT, reportNumber), kNumberDigits, "Report No.:", ReadOnly | AlignCenter, true},
        {105, offsetof(REPORT, date), 29, "Date:"},
        {107, offsetof(REPORT, time), 19, "Report Time:"},
        {1408, offsetof(REPORT, depth), kNumberDigits, "DEPTH:", 0, true},
        {109, offsetof(REPORT, operations), 79, "PRESENT OPERATIONS:"},
        {111, offsetof(REPORT, averageRop), 39, "CUR AVG ROP:"},
        {110, offsetof(REPORT, footage), kNumberDigits, "FOOTAGE SINCE LAST REPORT:", 0, true},
        {115, offsetof(REPORT, lithology1), 79, "LITHOLOGY:"},
        {116, offsetof(REPORT, lithology2), 79, ""},
        {114, offsetof(REPORT, formation), 79, "FORMATION:"},
        {117, offsetof(REPORT, nextTop), 79, "NEXT TOP:"},
        {129, GasCell(0, 0), kGasCellChars, "BACKGROUND GAS:", 0, true},
        {130, GasCell(0, 1), kGasCellChars, "", 0, true},
        {131, GasCell(0, 2), kGasCellChars, "", 0, true},
        {132, GasCell(0, 3), kGasCellChars, "", 0, true},
        {133, GasCell(0, 4), kGasCellChars, "", 0, true},
        {155, GasCell(0, 5), kGasCellChars, "", 0, true},
        {134, GasCell(1, 0), kGasCellChars, "MAX FORMATION GAS:", 0, true},
        {135, GasCell(1, 1), kGasCellChars, "", 0, true},
        {136, GasCell(1, 2), kGasCellChars, "", 0, true},
        {137, GasCell(1, 3), kGasCellChars, "", 0, true},
        {138, GasCell(1, 4), kGasCellChars, "", 0, true},
        {156, GasCell(1, 5), kGasCellChars, "", 0, true},
        {139, GasCell(2, 0), kGasCellChars, "MAX CG/DT/SG GAS:", 0, true},
        {140, GasCell(2, 1), kGasCellChars, "", 0, true},
        {141, GasCell(2, 2), kGasCellChars, "", 0, true},
        {142, GasCell(2, 3), kGasCellChars, "", 0, true},
        {143, GasCell(2, 4), kGasCellChars, "", 0, true},
        {157, GasCell(2, 5), kGasCellChars, "", 0, true},
        {144, GasCell(3, 0), kGasCellChars, "MAX TRIP GAS:", 0, true},
        {145, GasCell(3, 1), kGasCellChars, "", 0, true},
        {146, GasCell(3, 2), kGasCellChars, "", 0, true},
        {147, GasCell(3, 3), kGasCellChars, "", 0, true},
        {148, GasCell(3, 4), kGasCellChars, "", 0, true},
        {158, GasCell(3, 5), kGasCellChars, "", 0, true},
        {113, offsetof(REPORT, survey), 79, "SURVEY:"},
        {120, offsetof(REPORT, mudWeightOut), 5, "WT OUT"},
        {121, offsetof(REPORT, viscosity), 5, "VIS"},
        {122, offsetof(REPORT, ph), 5, "PH"},
        {153, offsetof(REPORT, filtrate), 5, "FIL"},
        {124, offsetof(REPORT, chlorides), 9, "Chl"},
        {123, offsetof(REPORT, filterCake), 9, "Cake"},
        {125, offsetof(REPORT, weightOnBit), 9, "WOB"},
        {126, offsetof(REPORT, rotarySpeed), kNumberDigits, "RPM", 0, true},
        {128, offsetof(REPORT, pumpStrokes), kNumberDigits, "SPM", 0, true},
        {127, offsetof(REPORT, pumpPressure), kNumberDigits, "PP", 0, true},
        {149, CommentLine(0), 79, "COMMENTS:"},
        {150, CommentLine(1), 79, ""},
        {151, CommentLine(2), 79, ""},
        {152, offsetof(REPORT, formationGasDepth), kNumberDigits, "AT", 0, true},
        {161, offsetof(REPORT, connectionGasDepth), kNumberDigits, "AT", 0, true},
        {162, offsetof(REPORT, tripGasDepth), kNumberDigits, "AT", 0, true},
        {112, offsetof(REPORT, lag), 19, "LAGTIME:"},
        {165, offsetof(REPORT, twentyFourHourReport), 0, "Is 24 HR Report"},
        {187, offsetof(REPORT, mudWeightIn), 7, "WT IN"},
        {211, offsetof(REPORT, bitNumber), 10, "BIT NO", ReadOnly},
    }};
}();

// Each control shows one field, and the dialog finds it by its id.
static_assert([] {
    for (std::size_t i = 0; i < kOldReportControls.size(); ++i)
        for (std::size_t j = i + 1; j < kOldReportControls.size(); ++j)
            if (kOldReportControls[i].id == kOldReportControls[j].id ||
                kOldReportControls[i].offset == kOldReportControls[j].offset)
                return false;
    return true;
}());
