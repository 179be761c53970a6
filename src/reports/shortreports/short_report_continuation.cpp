// A short report block cut at the foot of a printed page goes on at the top of the next page,
// from its first line not printed, in the same place across the log.
#include <optional>

#include "platform/gfx/Canvas.h"
#include "reports/ReportHost.h"
#include "reports/shortreports/ShortReportPlacement.h"
#include "services/RunMode.h"

namespace short_report_continuation {
namespace {

using short_report_placement::BlockGeometry;

struct Rest {
    std::vector<std::string> lines;
    int32_t firstLine = 0;
    BlockGeometry place;
    int32_t startY = 0;                   // the text top of its first line
    bool framed = false;
    gfx::Color background = gfx::kWhite;
    std::size_t shortestDrawn = 1;
};

// Draws the lines from the first one not printed; answers how many it drew.
int32_t DrawRest(gfx::Canvas& dc, const Rest& rest, int32_t h, int32_t xOverride)
{
    dc.SetTextColor(rest.place.textColour);
    const auto n = static_cast<int32_t>(rest.lines.size());
    const int32_t top = rest.startY - h / 2;
    if (rest.framed && n > 0 && xOverride == 0) {
        const gfx::Brush brushBefore = dc.SetBrush(gfx::Brush::Solid(rest.background));
        dc.Rectangle({rest.place.x, top, rest.place.x + WidestLine(dc, rest.lines) + h,
                      top + h * (n - rest.firstLine + 1)});
        dc.SetBrush(brushBefore);
    }
    int32_t y = rest.startY;
    int32_t drawn = 0;
    for (std::size_t line = static_cast<std::size_t>(rest.firstLine); line < rest.lines.size();
         ++line) {
        if (rest.lines[line].size() < rest.shortestDrawn)
            continue;
        dc.TextOut(rest.place.x + 2, y, rest.lines[line]);
        y += h;
        ++drawn;
    }
    return drawn;
}

} // namespace
} // namespace short_report_continuation

void ReportHost::DrawCarriedOverShortReport(gfx::Canvas& dc, int32_t report, int32_t h,
                                            int32_t topY, int32_t x)
{
    using namespace short_report_continuation;
    namespace placement = short_report_placement;
    const std::span<QREPORT> reports = ShortReportsInUse();
    if (report < 0 || static_cast<std::size_t>(report) >= reports.size())
        return;
    const placement::BlockLayout layout{renderer_, mode_.InstalledSiteProfile()};
    QREPORT& carried = reports[static_cast<std::size_t>(report)];
    const int32_t type = carried.blockType;
    // Taken before either block is drawn: the mud block's start follows the mechanical one.
    const int32_t mechanicalLine = cutMechanicalReport == report ? cutMechanicalLine : -1;
    const bool mechanical = mechanicalLine >= 0 && HasMechanicalBlock(type);
    const bool mud = cutMudReport == report && cutMudLine >= 0 && HasMudBlock(type);
    if (!mechanical && !mud)
        return;

    dc.Save();
    dc.SetTextAlign({});
    dc.SetBkMode(gfx::BkMode::Transparent);
    dc.SetFont(placement::BlockFont(renderer_));
    int32_t mechanicalDrawn = 0;
    if (mechanical) {
        const std::optional<BlockGeometry> place = placement::PlaceMechanicalBlock(layout, carried, x);
        if (place) {
            Rest rest;
            rest.lines = MechanicalBlockLines(carried);
            rest.firstLine = mechanicalLine;
            rest.place = *place;
            rest.startY = topY;
            rest.framed = carried.mechanicalFramed != 0;
            if (const uint32_t background = carried.mechanicalBackground; background != 0)
                rest.background = background;
            rest.shortestDrawn = 2;
            mechanicalDrawn = DrawRest(dc, rest, h, x);
        }
        cutMechanicalReport = -1;
        cutMechanicalLine = -1;
    }
    if (mud) {
        const std::optional<BlockGeometry> place = placement::PlaceMudBlock(layout, carried, x);
        if (place) {
            Rest rest;
            rest.lines = MudBlockLines(carried);
            rest.firstLine = cutMudLine;
            rest.place = *place;
            // Below the rest of the mechanical block when the two share a place.
            rest.startY = topY;
            if (mechanicalLine >= 0 && carried.mechanicalSlot == carried.mudSlot)
                rest.startY = topY + h * (mechanicalDrawn + 1);
            else if (mechanicalLine >= 0 && x != 0)
                rest.startY = topY + h * (placement::kMudRowsBelowMechanical - mechanicalLine);
            rest.framed = carried.mudFramed != 0;
            if (const uint32_t background = carried.mudBackground; background != 0)
                rest.background = background;
            DrawRest(dc, rest, h, x);
        }
        cutMudReport = -1;
        cutMudLine = -1;
    }
    dc.Restore();
}
