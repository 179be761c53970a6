// The formation tops on the horizontal view: the section under an x, where a top's line runs in
// each section, the lines with their labels, and the trace of each line read back from its own
// strokes.
#include <algorithm>
#include <cmath>
#include <memory>

#include "app/LogWindow.h"
#include "horizontal/HorzDlg.h"
#include "platform/gfx/Canvas.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/records/StoredNumber.h"

namespace {

// Draws chosen formation tops as dipping lines across the view's sections and makes each line's y
// readable by image column. DrawTopLines walks the depth records; for a top that meets a row it
// takes the sections from left to right, with TopY giving the start, TopDipEndY the end and
// TraceTopLine setting up the reading back. The sections are linked by topsDipShift, the feet of
// drop gathered so far, so they must be taken in order. Traces are followed later, when a reader
// asks.
const gfx::Color kUnsetTopColour = gfx::Rgb(255, 32, 32);
constexpr int32_t kTopPenWidth = 2;
// With 11 or 12 chosen tops the last one is left off.
constexpr int32_t kMostTopLines = 10;
// A dip above this magnitude is in feet per mile, which this factor turns into degrees.
constexpr float kDipFeetPerMileAbove = 20;
constexpr double kDegreesPerFootPerMile = 0.010850694444444444;
constexpr double kTopDropPerFootDegree = 0.017454546;
// After the first column the trace looks this far up and down for the line.
constexpr int32_t kTopTraceHalfHeight = 5;
constexpr int32_t kTraceSpareColumns = 100;
constexpr int32_t kTopLabelBoxHeight = 18;

} // namespace

// Only right ends are compared, so the sections must be ordered by endX, and an x left of the plot
// still answers 0. Past the last end the answer is -1, which must be tested or clamped before
// indexing.
int32_t HorzDlg::SectionIndexAtX(int32_t v) const
{
    for (int32_t i = 0; i < viewSectionCount && i < HORZSTATE::kSections; ++i) {
        if (v - leftMargin < viewSections[static_cast<std::size_t>(i)].endX)
            return i;
    }
    return -1;
}

int32_t HorzDlg::SectionAtX(int32_t v) const
{
    return std::max(SectionIndexAtX(v), int32_t{0});
}

// Adds the margin that SectionIndexAtX takes off, so x itself is compared with endX. With a margin
// of 50 and a section ending at 400, x 420 lies past it here, but inside it for
// SectionOfImageXLessMargin, which compares 370.
int32_t HorzDlg::SectionOfImageX(int32_t x) const
{
    return SectionIndexAtX(x + leftMargin);
}

int32_t HorzDlg::SectionOfImageXLessMargin(int32_t x) const
{
    return SectionIndexAtX(x);
}

int32_t HorzDlg::TopStartX(const TOPSEX& top, int32_t j) const
{
    const HORZSECTION& section = viewSections[static_cast<std::size_t>(j)];
    const auto md = static_cast<float>(top.depth);
    // A top exactly on a boundary starts in the section that ends there. In later sections the
    // line enters at the left edge instead.
    if (section.startMd < md && md <= section.endMd)
        return Whole(static_cast<float>(leftMargin) +
                     (md - viewSections[0].startMd) * static_cast<float>(scale));
    return j == 0 ? leftMargin : viewSections[static_cast<std::size_t>(j) - 1].endX;
}

int32_t HorzDlg::SectionEndX(int32_t j) const
{
    return std::min(viewSections[static_cast<std::size_t>(j)].endX, layout.rightEnd);
}

// With plot top 100, start TVD 5000, a top at 5010, a shift of 2 and a vertical scale of 3 this
// gives 136. It must be called before TopDipEndY for the same section, which adds that section's
// own drop to the shift.
int32_t HorzDlg::TopY(const TOPSEX& top, int32_t j) const
{
    const HORZSECTION& section = viewSections[static_cast<std::size_t>(j)];
    return Whole(static_cast<float>(layout.sectionPlotTop) +
                 (top.tvd - section.startTvd + topsDipShift) * section.verticalScale);
}

float HorzDlg::TopDipEndY(const TOPSEX& top, int32_t j, int32_t width, int32_t startY)
{
    HORZSECTION& section = viewSections[static_cast<std::size_t>(j)];
    double dip = section.dip;
    // A dip of exactly 20 stays in degrees, while 21 counts as feet per mile and becomes about
    // 0.23 degrees.
    if (std::fabs(section.dip) > kDipFeetPerMileAbove)
        dip *= kDegreesPerFootPerMile;
    if (dip == 0)
        return static_cast<float>(startY);
    const auto md = static_cast<float>(top.depth);
    float run = 0;
    if (md >= section.startMd) {
        // The lowered end stays in the render's copy of the section, never in the state file.
        section.endMd = std::min(section.endMd, static_cast<float>(owner.currentDepth));
        run = section.endMd - md;
    } else {
        // The line crosses from the section's left edge, so its width in pixels is turned back
        // into feet.
        run = static_cast<float>(width) / static_cast<float>(scale);
    }
    const auto drop = static_cast<float>(run * kTopDropPerFootDegree * dip);
    topsDipShift += drop;
    return static_cast<float>(startY) + drop * section.verticalScale;
}

// Adds or reuses one stretch for the columns from a up to, but not including, b. A stretch with b
// before a is stored too, though it answers 0, so that stretches and calls stay in step when a
// later range compares them by position.
int HorzDlg::TraceTopLine(int32_t i, int32_t startY, int32_t a, int32_t b)
{
    using horizontal_tops::TopTrace;
    TopTrace& trace = topTraces[static_cast<std::size_t>(i)];
    const gfx::Color colour = tops.chosen[static_cast<std::size_t>(i)].colour;
    // Every range of a render draws the same lines: a stretch met again is kept as followed.
    if (trace.drawn < trace.stretches.size()) {
        const TopTrace::Stretch& met = trace.stretches[trace.drawn];
        if (met.first == a && met.end == std::max(a, b) && met.startY == startY &&
            met.colour == colour) {
            ++trace.drawn;
            if (b >= a)
                trace.tracedThisRender = true;
            return b < a ? 0 : 1;
        }
        trace.stretches.resize(trace.drawn);
    }
    TopTrace::Stretch& stretch = trace.stretches.emplace_back();
    ++trace.drawn;
    stretch.first = a;
    stretch.end = std::max(a, b);
    stretch.startY = startY;
    stretch.colour = colour;
    // Shared with the step function, which cannot refer to the stretch itself because the vector
    // may move it when it grows. Zero means the line has not been found yet.
    stretch.firstY = std::make_shared<int32_t>(0);
    if (b < a)
        return 0;
    trace.columns = static_cast<std::size_t>(imageWidth) + kTraceSpareColumns;
    trace.tracedThisRender = true;
    // The line is read back from the strokes drawn up to it, whatever is drawn after it.
    const auto strokes = std::make_shared<LoneStrokes>(topStrokes.KeptSoFar());
    const auto columns = static_cast<int32_t>(trace.columns);
    const int32_t height = imageHeight;
    const int32_t plotTop = layout.sectionPlotTop;
    const std::shared_ptr<int32_t> firstY = stretch.firstY;
    // The cursor's section is the column from the margin; its y is where the line was last found.
    const auto step = [=](PathTrace::Cursor& at) -> gfx::Point {
        const int32_t c = at.section++;
        const int32_t x = at.at.x++;
        if (c < 0 || c >= columns)
            return {};
        // The first column is searched over the full image height both ways. The scan runs from
        // the bottom up, so the lowest pixel in the line's colour wins: from y 300 a later column
        // tries 305 up to 296.
        const int32_t half = c == a ? height : kTopTraceHalfHeight;
        int32_t found = 0;
        for (int32_t k = half; k > -half; --k) {
            if (strokes->Pixel(x, at.at.y + k) == colour) {
                found = at.at.y + k;
                break;
            }
        }
        if (found != 0) {
            at.at.y = found;
            if (*firstY == 0)
                *firstY = found;
        }
        // A column where the line was not found takes the one before it.
        int32_t tracedY = found;
        if (tracedY <= plotTop)
            tracedY = c == a || c == 0 ? plotTop : at.previousY;
        at.previousY = tracedY;
        return {x, tracedY};
    };
    const auto length = static_cast<std::size_t>(b - a);
    stretch.trace.Start(length, length,
                        {.at = {a + leftMargin + 1, startY}, .section = a, .previousY = 0}, step);
    return 1;
}

std::string HorzDlg::TopLabel(const TOPSEX& top) const
{
    const std::string name(FixedText(top.text));
    if (top.appendSubsea == 0)
        return name;
    const float kb = owner.kbElevation;
    // A KB of zero counts as not set. Otherwise subsea is KB less TVD: 1500 and 5000 give
    // -3500.00.
    if (kb == 0)
        return FormatText("%s  (%s)", name.c_str(), "No Kb");
    return FormatText("%s  (%3.2f  TVD ) (%3.2f  SS )", name.c_str(),
                      static_cast<double>(top.tvd), static_cast<double>(kb - top.tvd));
}

int HorzDlg::DrawTopLines(int32_t firstStationRow, int32_t rows)
{
    if (tops.chosen.empty())
        return 1;
    LogWindow& w = owner;
    gfx::Canvas& dc = ImageDc();
    topStrokes.Clear(imageWidth, imageHeight);
    for (horizontal_tops::TopTrace& trace : topTraces)
        trace.drawn = 0;
    const auto chosen = static_cast<int32_t>(tops.chosen.size());
    const int32_t working = chosen > kMostTopLines ? chosen - 1 : chosen;
    const gfx::TextAlign alignBefore =
        dc.SetTextAlign({gfx::HAlign::Left, gfx::VAlign::Bottom});
    const gfx::Pen penBefore = dc.CurrentPen();
    const gfx::Font fontBefore = dc.CurrentFont();

    const auto records = static_cast<int32_t>(depthRecords.size());
    const auto depthAt = [&](int32_t r) { return depthRecords[static_cast<std::size_t>(r)].depth; };
    // The ladder starts at the record whose depth meets the first top's TVD.
    int32_t r = std::clamp(firstStationRow, int32_t{0}, std::max(records - 1, int32_t{0}));
    const int32_t firstTopTvd = Whole(tops.chosen.front().tvd);
    // Goes back only, until a record is no deeper than the first top or tvdTop is reached. From a
    // row at 5006 with records 2 feet apart, a top at 5001 starts the ladder at 5000.
    while (r > 0 && r < records && firstTopTvd < depthAt(r) && depthAt(r) > tvdTop)
        --r;

    for (int32_t step = 0; step < rows && r < records; ++step, ++r) {
        const int32_t depth = depthAt(r);
        for (int32_t i = 0; i < working; ++i) {
            // The shift belongs to one top's pass over the sections; left over, it would displace
            // the next line.
            topsDipShift = 0;
            TOPSEX& top = tops.chosen[static_cast<std::size_t>(i)];
            const int32_t tvd = Whole(top.tvd);
            if (tvd < depth - 1 || tvd > depth + 1 || top.onHorizontal != 1)
                continue;
            // Written into the chosen top itself, because TraceTopLine reads the colour from there
            // to find the line's pixels.
            if (top.colour == 0)
                top.colour = kUnsetTopColour;
            for (int32_t j = 0; j < viewSectionCount; ++j) {
                const HORZSECTION& section = viewSections[static_cast<std::size_t>(j)];
                const auto md = static_cast<float>(top.depth);
                if (section.endMd < md)
                    continue;
                const int32_t x1 = TopStartX(top, j);
                const int32_t x2 = SectionEndX(j);
                // The fault offset, in feet, moves the line in this section only and does not
                // enter topsDipShift.
                const int32_t y1 = Whole(static_cast<float>(TopY(top, j)) +
                                         section.faultOffset * section.verticalScale);
                if (y1 < layout.sectionPlotTop)
                    continue;
                const int32_t y2 = Whole(TopDipEndY(top, j, x2 - x1, y1));
                const gfx::Pen topPen{gfx::PenStyle::Solid, kTopPenWidth, top.colour};
                // The stroke has to come before TraceTopLine takes its strokes, and the zone's
                // lower edge after it: that edge has the same colour and lies lower, so the scan
                // from below could pick it instead.
                topStrokes.Line(dc, topPen, {x1, y1}, {x2, y2});
                (void)TraceTopLine(i, y1, x1 - leftMargin, x2 - leftMargin);
                const int32_t zone = top.targetZoneWidth;
                if (zone > 0 && settings.drawLithologyOverlay == 0) {
                    const float drop = static_cast<float>(zone) * section.verticalScale;
                    topStrokes.Line(dc, topPen, {x1, Whole(static_cast<float>(y1) + drop)},
                                    {x2, Whole(static_cast<float>(y2) + drop)});
                }
                dc.SetPen(penBefore);
                const std::string label = TopLabel(top);
                if (top.drawRectangle != 0 && j == 0) {
                    const int32_t width = dc.TextExtent(label).cx;
                    dc.Rectangle({x1 - 2, y1 - kTopLabelBoxHeight, x1 + width + 2, y1});
                }
                dc.SetTextColor(top.colour);
                dc.SetFont(w.labelFont);
                // Only the section that holds the top's MD gets the text. TopDipEndY may have
                // lowered endMd by now, and this test sees the lowered value.
                if (section.startMd < md && md < section.endMd)
                    dc.TextOut(x1, y1 - 2, label);
            }
        }
        // Tested after drawing, so the row that reaches the bottom still gets its tops.
        if (depth >= tvdBottom || depth >= w.currentDepth || depth == 0)
            break;
    }
    // Stretches not met in this render are dropped, or TopTrace::At, which searches from the back,
    // could answer from an old line.
    for (horizontal_tops::TopTrace& trace : topTraces)
        trace.stretches.resize(trace.drawn);
    dc.SetPen(penBefore);
    dc.SetFont(fontBefore);
    dc.SetTextColor(gfx::kBlack);
    dc.SetTextAlign(alignBefore);
    return 1;
}
