#pragma once

#include <cstdint>
#include <optional>

#include "platform/gfx/Color.h"
#include "platform/gfx/Font.h"
#include "platform/ui/dialogs/NumberBox.h"
#include "reports/QREPORT.h"
#include "reports/shortreports/ShortReportLines.h"

class LogPainter;
class WellStore;

// Where and in what colour a short report's blocks go, shared by the log's drawing and the
// continuation of a block on the next printed page, so both make the same changes to the list:
// even depths, black mechanical text under site profile 68, the
// old default offset of slot 0 dropped.
namespace short_report_placement {

inline constexpr int32_t kMudRowsBelowMechanical = 6;
// Reports stand from this many feet below the file start down to the current depth.
inline constexpr int32_t kShallowestBelowStart = 50;

struct BlockGeometry {
    int32_t x = 0;
    gfx::Color textColour = 0;
};

// What places the blocks: the renderer's slots, widths and fonts of the screen or the printer,
// and the site profile whose text is black.
struct BlockLayout {
    const LogPainter& renderer;
    uint16_t siteProfile = 0;
};

// The report's depth, an odd one raised to the next even foot in the list.
int32_t RaiseToEvenFoot(QREPORT& report);
// From 50 ft below the file start down to the current depth.
bool OnLoggedWell(const WellStore& store, int32_t depth);
// The dialog's "Report Depth" box: a whole depth on the logged well, or the odd foot above it.
NumberBox ReportDepthBox(const WellStore& store, int id);
// The log's bold note font of the screen or of the printer.
gfx::Font BlockFont(const LogPainter& renderer);
// The mechanical block's place and colour; none when it lies right of the printed log.
std::optional<BlockGeometry> PlaceMechanicalBlock(const BlockLayout& layout, QREPORT& report,
                                                  int32_t xOverride);
// The mud block's place and colour; none when it lies right of the log.
std::optional<BlockGeometry> PlaceMudBlock(const BlockLayout& layout, const QREPORT& report,
                                           int32_t xOverride);
// A report with both blocks in one slot, or any report with a mechanical block in a custom
// track, starts its mud block six rows below the mechanical one.
bool MudBelowMechanical(const QREPORT& report, int32_t xOverride);

} // namespace short_report_placement
