// The places and colours of the short report blocks on the screen log and on paper.
#include "reports/shortreports/ShortReportPlacement.h"

#include <algorithm>
#include <limits>

#include "app/LogWindow.h"
#include "wellfile/records/StoredNumber.h"

namespace short_report_placement {
namespace {

constexpr int32_t kSmallestX = 2;
constexpr int32_t kPrintedSlotZeroInset = 2;
constexpr uint16_t kBlackTextProfile = 68;
// Slot 0's offset as older versions stored it: the slot's own place.
constexpr int32_t kOldSlotZeroOffset = 10;
constexpr double kCustomTracksOffsetScale = 0.88;

// Screen pixels of a dragged offset in pixels of the target.
double OffsetFactor(const LogWindow& w)
{
    double factor = w.customTracksOn ? kCustomTracksOffsetScale : 1.0;
    if (w.Printing())
        factor *= (w.printWidthUnit / 10) * static_cast<double>(w.printScaleFactor);
    return factor;
}

int32_t SlotX(const LogWindow& w, int32_t slot, int32_t offset)
{
    // An offset from a damaged file that puts the block past any whole number reads 0.
    const int32_t x = Whole(w.MemoSlotX(slot) + offset * OffsetFactor(w));
    return w.Printing() && slot == 0 ? w.printLeftMargin + kPrintedSlotZeroInset : x;
}

int32_t Overridden(int32_t x, int32_t xOverride)
{
    return std::max(xOverride != 0 ? xOverride : x, kSmallestX);
}

} // namespace

int32_t RaiseToEvenFoot(QREPORT& report)
{
    const int32_t depth = report.depth;
    if (depth % 2 != 0 && depth < std::numeric_limits<int32_t>::max())
        report.depth = depth + 1;
    return report.depth;
}

bool OnLoggedWell(const LogWindow& w, int32_t depth)
{
    return depth >= w.startDepth + kShallowestBelowStart && depth <= w.currentDepth;
}

NumberBox ReportDepthBox(const LogWindow& w, int id)
{
    // An odd depth is saved at the next even foot: the odd foot above the shallowest counts.
    return {id, "Report Depth", static_cast<double>(w.startDepth + kShallowestBelowStart - 1),
            static_cast<double>(w.currentDepth), true};
}

gfx::Font BlockFont(const LogWindow& w)
{
    return w.Printing() ? w.printLabelFont : w.labelFont;
}

std::optional<BlockGeometry> PlaceMechanicalBlock(LogWindow& w, QREPORT& report,
                                                  int32_t xOverride)
{
    if (w.siteProfile == kBlackTextProfile)
        report.mechanicalTextColour = 0;
    const int32_t slot = report.mechanicalSlot;
    if (slot == 0 && report.mechanicalFineOffset == kOldSlotZeroOffset)
        report.mechanicalFineOffset = 0;
    const int32_t x = SlotX(w, slot, report.mechanicalFineOffset);
    if (w.Printing() && x > w.printLogWidth)
        return std::nullopt;
    return BlockGeometry{Overridden(x, xOverride), report.mechanicalTextColour};
}

std::optional<BlockGeometry> PlaceMudBlock(const LogWindow& w, const QREPORT& report,
                                           int32_t xOverride)
{
    const gfx::Color colour =
        w.siteProfile == kBlackTextProfile ? gfx::kBlack : gfx::Color{report.mudTextColour};
    const int32_t x = Overridden(SlotX(w, report.mudSlot, report.mudFineOffset), xOverride);
    if (x > (w.Printing() ? w.printLogWidth : w.logWidth))
        return std::nullopt;
    return BlockGeometry{x, colour};
}

bool MudBelowMechanical(const QREPORT& report, int32_t xOverride)
{
    const int32_t type = report.blockType;
    const bool oneSlot = report.mechanicalSlot == report.mudSlot && type == kShortReportBothBlocks;
    return oneSlot || (xOverride != 0 && type != kShortReportMudOnly);
}

} // namespace short_report_placement
