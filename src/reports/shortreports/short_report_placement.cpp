// The places and colours of the short report blocks on the screen log and on paper.
#include "reports/shortreports/ShortReportPlacement.h"

#include <algorithm>
#include <limits>

#include "paint/LogPainter.h"
#include "wellfile/WellStore.h"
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
double OffsetFactor(const LogPainter& renderer)
{
    double factor = renderer.Options().customTracksOn ? kCustomTracksOffsetScale : 1.0;
    if (renderer.Printing())
        factor *= (renderer.printWidthUnit / 10) * static_cast<double>(renderer.printScaleFactor);
    return factor;
}

int32_t SlotX(const LogPainter& renderer, int32_t slot, int32_t offset)
{
    // An offset from a damaged file that puts the block past any whole number reads 0.
    const int32_t x = Whole(renderer.MemoSlotX(slot) + offset * OffsetFactor(renderer));
    return renderer.Printing() && slot == 0 ? renderer.printLeftMargin + kPrintedSlotZeroInset
                                            : x;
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

bool OnLoggedWell(const WellStore& store, int32_t depth)
{
    return depth >= store.startDepth + kShallowestBelowStart && depth <= store.currentDepth;
}

NumberBox ReportDepthBox(const WellStore& store, int id)
{
    // An odd depth is saved at the next even foot: the odd foot above the shallowest counts.
    return {id, "Report Depth", static_cast<double>(store.startDepth + kShallowestBelowStart - 1),
            static_cast<double>(store.currentDepth), true};
}

gfx::Font BlockFont(const LogPainter& renderer)
{
    return renderer.Printing() ? renderer.printLabelFont : renderer.labelFont;
}

std::optional<BlockGeometry> PlaceMechanicalBlock(const BlockLayout& layout, QREPORT& report,
                                                  int32_t xOverride)
{
    if (layout.siteProfile == kBlackTextProfile)
        report.mechanicalTextColour = 0;
    const int32_t slot = report.mechanicalSlot;
    if (slot == 0 && report.mechanicalFineOffset == kOldSlotZeroOffset)
        report.mechanicalFineOffset = 0;
    const LogPainter& renderer = layout.renderer;
    const int32_t x = SlotX(renderer, slot, report.mechanicalFineOffset);
    if (renderer.Printing() && x > renderer.printLogWidth)
        return std::nullopt;
    return BlockGeometry{Overridden(x, xOverride), report.mechanicalTextColour};
}

std::optional<BlockGeometry> PlaceMudBlock(const BlockLayout& layout, const QREPORT& report,
                                           int32_t xOverride)
{
    const gfx::Color colour = layout.siteProfile == kBlackTextProfile
                                  ? gfx::kBlack
                                  : gfx::Color{report.mudTextColour};
    const LogPainter& renderer = layout.renderer;
    const int32_t x =
        Overridden(SlotX(renderer, report.mudSlot, report.mudFineOffset), xOverride);
    if (x > (renderer.Printing() ? renderer.printLogWidth : renderer.logWidth))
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
