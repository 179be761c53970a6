// The short reports on the log: each report's mechanical and mud block at its depth and slot,
// framed and filled as it asks, their boxes kept for the mouse on the screen, and on paper the
// first block of each kind that runs past the page foot remembered for the next page.
#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "paint/LogPainter.h"
#include "paint/layout/FeetPerRow.h"
#include "platform/gfx/Trunc.h"
#include "reports/ReportFrame.h"
#include "reports/ReportHost.h"
#include "reports/shortreports/ShortReportHits.h"
#include "reports/shortreports/ShortReportPlacement.h"
#include "services/OpenWellStore.h"
#include "services/RunMode.h"
#include "wellfile/WellStore.h"

namespace short_report_painter {
namespace {

using short_report_placement::BlockGeometry;

constexpr int32_t kGrabRows = 2;
constexpr double kMudCutBelowBottomRows = 1.5;
// Blocks are placed within this many pixels of the page's origin, far beyond any page.
constexpr int64_t kFarthestBlockY = 1'000'000'000;

// What holds for every block of one drawing.
struct ReportPage {
    int32_t topDepth = 0;
    int32_t bottomY = 0;
    int32_t h = 0;
    int32_t originY = 0;
    int32_t xOverride = 0;
    int32_t feetPerRow = 2;
    bool printing = false;
    bool screen = false;                  // neither printing nor composing an image
    bool coarse = false;                  // scale modes 3 and 4
    int32_t grabHeight = 0;               // the screen's rows a block is dragged by
};

// The reports drawn and what places their blocks.
struct DrawnList {
    std::span<QREPORT> reports;
    const WellStore& store;
    short_report_placement::BlockLayout layout;
};

// One pass over the list: its hit list, its carried-over pair and whether one of its blocks
// was cut at the page foot.
struct Pass {
    ShortReportHits::Blocks& hits;
    int32_t& cutReport;
    int32_t& cutLine;
    std::size_t shortestDrawn;            // lines shorter than this take their row undrawn
    double screenCutBelowBottomRows;
    bool cut = false;
    std::vector<gfx::Rect>* boxesOnly = nullptr; // the blocks' boxes are gathered, not drawn
};

struct Block {
    int32_t report = 0;                   // its index in the list
    std::vector<std::string> lines;
    int32_t x = 0;
    int32_t y = 0;
    bool depthOnPage = false;             // the report's own depth row is above the foot
    bool framed = false;
    std::optional<gfx::Color> background; // the brush; none keeps the canvas's own
};

// The block goes on from this line at the top of the next page, unless one of its kind already
// does.
void Remember(Pass& pass, const Block& block, int32_t line)
{
    if (pass.cutReport >= 0)
        return;
    pass.cutReport = block.report;
    pass.cutLine = line;
}

// The lines from y down, one row each, under the screen's and the page's rules.
void DrawLines(gfx::Canvas& dc, const ReportPage& page, Pass& pass, const Block& block)
{
    int32_t y = block.y;
    for (std::size_t line = 0; line < block.lines.size(); ++line) {
        const std::string& text = block.lines[line];
        if (text.size() < pass.shortestDrawn)
            continue;
        // A line's text stands half a row below its row's top: it fits when the text ends at
        // or above the foot.
        if (page.printing && y + page.h / 2 + page.h > page.bottomY) {
            Remember(pass, block, static_cast<int32_t>(line));
            pass.cut = true;
            return;
        }
        dc.TextOut(block.x + 2, y + page.h / 2, text);
        y += page.h;
        if (page.printing && pass.cut)
            return;
        if (page.screen && y >= page.bottomY)
            return;
    }
}

// The top of the block's first row; none for a depth that puts it beyond any page.
std::optional<int32_t> BlockTopY(const ReportPage& page, int32_t originY, int32_t depth)
{
    const int64_t y = originY + int64_t{page.h} * (int64_t{depth} - page.topDepth) /
                                    page.feetPerRow;
    if (y < -kFarthestBlockY || y > kFarthestBlockY)
        return std::nullopt;
    return static_cast<int32_t>(y);
}

void DrawBlock(gfx::Canvas& dc, const ReportPage& page, Pass& pass, const Block& block)
{
    // A block that starts below the page foot belongs to a later page, whole. The next page
    // leaves out reports above its top, so one whose depth is on this page is carried there.
    if (page.printing && block.y >= page.bottomY) {
        if (block.depthOnPage)
            Remember(pass, block, 0);
        return;
    }
    const int32_t h = page.h;
    const auto n = static_cast<int32_t>(block.lines.size());
    const int32_t width = WidestLine(dc, block.lines);
    gfx::Rect box{block.x, block.y, block.x + width + h,
                  block.y + h * (n + 1) - (page.printing ? h / 2 : 0)};
    if (pass.boxesOnly != nullptr) {
        if (n > 0)
            pass.boxesOnly->push_back(box);
        return;
    }
    if (page.screen) {
        if (n > 0 && pass.hits.count < paint::PageHits::kReportBoxes) {
            const auto at = static_cast<std::size_t>(pass.hits.count++);
            pass.hits.boxes[at] = box;
            pass.hits.handles[at] = {box.left, box.top, box.right, box.top + page.grabHeight};
        }
        box.bottom = std::min(box.bottom,
                              Trunc(page.bottomY + pass.screenCutBelowBottomRows * h));
    }
    const gfx::Brush brushBefore =
        block.background ? dc.SetBrush(gfx::Brush::Solid(*block.background)) : dc.CurrentBrush();
    const bool onPage = page.printing || box.top < page.bottomY;
    if (block.framed && n > 0 && page.xOverride == 0 && onPage)
        dc.Rectangle(box);
    dc.SetBrush(brushBefore);
    // A block without its frame writes its lines on white: the curves drawn before it pass
    // under them instead of through them.
    const gfx::BkMode modeBefore =
        dc.SetBkMode(block.framed ? gfx::BkMode::Transparent : gfx::BkMode::Opaque);
    const gfx::Color bkBefore = dc.SetBkColor(gfx::kWhite);
    DrawLines(dc, page, pass, block);
    dc.SetBkColor(bkBefore);
    dc.SetBkMode(modeBefore);
}

void MechanicalPass(gfx::Canvas& dc, const ReportPage& page, const DrawnList& drawn, Pass pass)
{
    const std::span<QREPORT> reports = drawn.reports;
    for (std::size_t i = 0; i < reports.size(); ++i) {
        QREPORT& report = reports[i];
        dc.SetTextColor(gfx::kBlack);
        const int32_t depth = short_report_placement::RaiseToEvenFoot(report);
        if (!short_report_placement::OnLoggedWell(drawn.store, depth))
            break;
        if (depth <= page.topDepth + 2 || !HasMechanicalBlock(report.blockType) ||
            (page.coarse && report.mechanicalOnCoarseLogs != 1))
            continue;
        const std::optional<BlockGeometry> place =
            short_report_placement::PlaceMechanicalBlock(drawn.layout, report, page.xOverride);
        if (!place)
            continue;
        const std::optional<int32_t> y = BlockTopY(page, page.originY, depth);
        if (!y)
            continue;
        dc.SetTextColor(place->textColour);
        Block block;
        block.report = static_cast<int32_t>(i);
        block.lines = MechanicalBlockLines(report);
        block.x = place->x;
        block.y = *y;
        block.framed = report.mechanicalFramed != 0;
        if (const uint32_t background = report.mechanicalBackground; background != 0)
            block.background = background;
        DrawBlock(dc, page, pass, block);
    }
}

void MudPass(gfx::Canvas& dc, const ReportPage& page, const DrawnList& drawn, Pass pass)
{
    const int32_t h = page.h;
    const std::span<QREPORT> reports = drawn.reports;
    for (std::size_t i = 0; i < reports.size(); ++i) {
        QREPORT& report = reports[i];
        const int32_t type = report.blockType;
        int32_t originY = page.originY;
        if (short_report_placement::MudBelowMechanical(report, page.xOverride))
            originY += short_report_placement::kMudRowsBelowMechanical * h;
        else if (report.mudFramed)
            originY += h / 2;
        const int32_t depth = report.depth;
        if (depth <= page.topDepth + 2 || !HasMudBlock(type) ||
            (page.coarse && report.mudOnCoarseLogs != 1))
            continue;
        const std::optional<BlockGeometry> place =
            short_report_placement::PlaceMudBlock(drawn.layout, report, page.xOverride);
        const std::optional<int32_t> y = BlockTopY(page, originY, depth);
        const std::optional<int32_t> depthY = BlockTopY(page, page.originY, depth);
        if (!place || !y)
            continue;
        dc.SetTextColor(place->textColour);
        if (report.mudBackground == 0)
            report.mudBackground = gfx::kWhite;
        Block block;
        block.report = static_cast<int32_t>(i);
        block.lines = MudBlockLines(report);
        block.x = place->x;
        block.y = *y;
        block.depthOnPage = depthY && *depthY < page.bottomY;
        block.framed = report.mudFramed != 0;
        block.background = gfx::Color{report.mudBackground};
        DrawBlock(dc, page, pass, block);
    }
}

} // namespace
} // namespace short_report_painter

namespace short_report_painter {
namespace {

ReportPage PageOf(const LogPainter& renderer, int32_t topDepth, int32_t bottomY, int32_t h,
                  int32_t y, int32_t x)
{
    ReportPage page;
    page.topDepth = topDepth;
    page.h = h;
    page.originY = y;
    page.xOverride = x;
    // The scale of the page being drawn: a printout's own, which may differ from the window's.
    const int scaleMode = renderer.Request().scaleMode;
    page.feetPerRow = FeetPerRow(scaleMode);
    page.printing = renderer.Printing();
    page.screen = !renderer.Printing() && !renderer.Request().ForImage();
    page.coarse = scaleMode == 3 || scaleMode == 4;
    page.bottomY = renderer.Printing() ? bottomY : renderer.visibleBottomY;
    page.grabHeight = kGrabRows * renderer.rowHeight;
    return page;
}

} // namespace
} // namespace short_report_painter

void ReportHost::DrawShortReports(gfx::Canvas& dc, int32_t topDepth, int32_t bottomY, int32_t h,
                                  int32_t y, int32_t x)
{
    using namespace short_report_painter;
    ShortReportHits hits;
    cutMechanicalReport = -1;
    cutMechanicalLine = -1;
    cutMudReport = -1;
    cutMudLine = -1;

    const ReportPage page = PageOf(renderer_, topDepth, bottomY, h, y, x);
    const DrawnList drawn{ShortReportsInUse(), well_.Store(),
                          {renderer_, mode_.InstalledSiteProfile()}};

    const gfx::TextAlign alignBefore = dc.SetTextAlign({});
    const gfx::BkMode modeBefore = dc.SetBkMode(gfx::BkMode::Transparent);
    const gfx::Font fontBefore = dc.SetFont(short_report_placement::BlockFont(renderer_));
    MechanicalPass(dc, page, drawn,
                   {hits.mechanical, cutMechanicalReport, cutMechanicalLine, 2, 0});
    MudPass(dc, page, drawn,
            {hits.mud, cutMudReport, cutMudLine, 1, kMudCutBelowBottomRows});
    dc.SetTextColor(gfx::kBlack);
    dc.SetFont(fontBefore);
    dc.SetBkMode(modeBefore);
    dc.SetTextAlign(alignBefore);
    frame_.ShortReportsPlaced(hits);
}

std::vector<gfx::Rect> ReportHost::ShortReportBoxes(gfx::Canvas& dc, int32_t topDepth,
                                                    int32_t bottomY, int32_t h, int32_t y)
{
    using namespace short_report_painter;
    std::vector<gfx::Rect> boxes;
    if (shortReportCount <= 0)
        return boxes;
    // The same placement as the drawing, with hit lists and cut state of its own.
    ShortReportHits::Blocks unused;
    int32_t cutReport = -1;
    int32_t cutLine = -1;
    const ReportPage page = PageOf(renderer_, topDepth, bottomY, h, y, 0);
    const DrawnList drawn{ShortReportsInUse(), well_.Store(),
                          {renderer_, mode_.InstalledSiteProfile()}};
    const gfx::Font fontBefore = dc.SetFont(short_report_placement::BlockFont(renderer_));
    const gfx::Color colourBefore = dc.SetTextColor(gfx::kBlack);
    Pass pass{unused, cutReport, cutLine, 2, 0};
    pass.boxesOnly = &boxes;
    MechanicalPass(dc, page, drawn, pass);
    MudPass(dc, page, drawn, pass);
    dc.SetTextColor(colourBefore);
    dc.SetFont(fontBefore);
    return boxes;
}
