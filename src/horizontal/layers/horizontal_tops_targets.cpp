// The target line of the horizontal view: the well's target file read, and the line (or band)
// drawn through its points across the sections.
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "app/LogWindow.h"
#include "horizontal/HorzDlg.h"
#include "platform/gfx/Canvas.h"
#include "platform/ui/MessageHost.h"
#include "wellfile/records/StoredNumber.h"

namespace {

// Band segments at least this many pixels wide thicken downward, steeper ones to the right.
constexpr int32_t kTargetBandThreshold = 10;

// The image x of a target's MD; an MD far off the view stays a far-off x instead of wrapping.
int32_t TargetImageX(const HorzDlg& view, int32_t md)
{
    // Worked out in 64 bits, since a stray MD times the scale can overflow 32. With leftMargin 50,
    // firstMd 8000 and scale 5, MD 8100 gives 550. Clamping to half the range also keeps the x2 -
    // x1 of two clamped values in DrawTargetBand within int32_t.
    const int64_t x = int64_t{view.leftMargin} +
                      (int64_t{md} - view.firstMd) * int64_t{view.scale};
    return static_cast<int32_t>(std::clamp<int64_t>(x, INT32_MIN / 2, INT32_MAX / 2));
}

} // namespace

// The section's startTvd falls on the top of the plot and deeper values lie lower: at 2 pixels per
// foot from 5000, TVD 5030 is 60 pixels down. The section indexes viewSections unchecked, so
// callers must reject a negative one first.
int32_t HorzDlg::TargetImageY(int32_t section, int32_t tvd) const
{
    const HORZSECTION& s = viewSections[static_cast<std::size_t>(section)];
    return Whole(s.verticalScale * (static_cast<float>(tvd) - s.startTvd) +
                 static_cast<float>(layout.sectionPlotTop));
}

// Replaces the stored targets only when the read succeeds. On either failure it shows a message
// and leaves both the old points and count untouched.
bool HorzDlg::ReadTargets(const std::string& path, int32_t& count)
{
    horizontal_tops::TargetRead read = horizontal_tops::ReadTargetFile(path);
    switch (read.outcome) {
    case horizontal_tops::ReadOutcome::CannotOpen:
        ui::MessageBox(path, "file error");
        return false;
    case horizontal_tops::ReadOutcome::NoMemory:
        ui::MessageBox("Memory Allocation Error", "");
        return false;
    // A file that is too short is accepted like a full one, with whatever points were read, so
    // count may be small.
    case horizontal_tops::ReadOutcome::Read:
    case horizontal_tops::ReadOutcome::TooShort:
        break;
    }
    offsetData.targets = std::move(read.points);
    offsetData.targetsRead = true;
    count = static_cast<int32_t>(offsetData.targets.size());
    return true;
}

// Tells that a file was read, not that it held points: the list may still be empty.
bool HorzDlg::TargetPointsLoaded() const
{
    return offsetData.targetsRead;
}

bool HorzDlg::AnchorCurveLoaded() const
{
    return offsetData.anchor.Loaded();
}

bool HorzDlg::TargetCurveLoaded() const
{
    return offsetData.target.Loaded();
}

// Resets the targets along with the anchor and target curves, so the three Loaded queries start
// over, and clears the mark that says a top was traced in this render.
void HorzDlg::ForgetOverlayData()
{
    offsetData = {};
    // Only this build's lines count for the lithology overlay.
    for (horizontal_tops::TopTrace& trace : topTraces) {
        trace.Forget();
        trace.tracedThisRender = false;
    }
}

// Draws at most rows points, as a band when the colour item has a style and otherwise as one
// polyline. Both ways put the caller's pen back and return 1.
int HorzDlg::DrawTargetLine(int32_t rows)
{
    LogWindow& w = owner;
    gfx::Canvas& dc = ImageDc();
    const gfx::Pen previous = dc.SetPen(w.colourPens[colour_item::kHorzTarget]);
    const std::span<const horizontal_tops::TargetPoint> points(offsetData.targets);
    const auto count = static_cast<int32_t>(points.size());
    const COLORITEM& item = w.colourTable[colour_item::kHorzTarget];
    if (item.style != 0) {
        // A band joins each point to the next, so it has one segment fewer than points.
        DrawTargetBand(points, item.width, std::min(rows, count - 1), kTargetBandThreshold);
        dc.SetPen(previous);
        return 1;
    }
    const int32_t drawn = std::min(rows, count);
    for (int32_t i = 0; i < drawn; ++i) {
        const horizontal_tops::TargetPoint& point = points[static_cast<std::size_t>(i)];
        // Points left of the view are pulled to the margin, so the line enters from the edge at
        // their depth.
        const int32_t x = std::max(TargetImageX(*this, point.md), leftMargin);
        const int32_t s = SectionOfImageXLessMargin(x);
        // Ends the line at the first point past the right edge or outside the sections; nothing is
        // drawn toward that point.
        if (x > layout.rightEnd || s < 0)
            break;
        const int32_t y = TargetImageY(s, point.tvd);
        // The line starts from the top left corner of the section plot, not from the first target.
        // Each LineTo then continues from the point before.
        if (i == 0)
            dc.MoveTo(leftMargin, layout.sectionPlotTop);
        dc.LineTo(x, y);
    }
    dc.SetPen(previous);
    return 1;
}

// Thickens each segment by drawing width parallel copies of it one pixel apart with the pen
// already selected. A count of zero or less draws nothing.
void HorzDlg::DrawTargetBand(std::span<const horizontal_tops::TargetPoint> points, int32_t width,
                             int32_t count, int32_t threshold)
{
    gfx::Canvas& dc = ImageDc();
    const int32_t segments = std::min(count, static_cast<int32_t>(points.size()) - 1);
    for (int32_t i = 0; i < segments; ++i) {
        const horizontal_tops::TargetPoint& from = points[static_cast<std::size_t>(i)];
        const horizontal_tops::TargetPoint& to = points[static_cast<std::size_t>(i) + 1];
        const int32_t x1 = TargetImageX(*this, from.md);
        const int32_t x2 = TargetImageX(*this, to.md);
        const int32_t s1 = SectionOfImageXLessMargin(x1);
        const int32_t s2 = SectionOfImageXLessMargin(x2);
        // Unlike the plain line, a segment that starts left of the margin or has an end outside
        // the sections is dropped, and the walk goes on to the next.
        if (x1 < leftMargin || s1 < 0 || s2 < 0)
            continue;
        const gfx::Point a{x1, TargetImageY(s1, from.tvd)};
        const gfx::Point b{x2, TargetImageY(s2, to.tvd)};
        // With width 3, a segment from x 100 to 140 is repeated 0, 1 and 2 pixels lower, while one
        // from 100 to 104 is repeated to the right. Shifting a steep line down would mostly draw
        // over itself.
        const bool wide = std::abs(x2 - x1) >= threshold;
        for (int32_t k = 0; k < width; ++k) {
            const int32_t dx = wide ? 0 : k;
            const int32_t dy = wide ? k : 0;
            dc.MoveTo(a.x + dx, a.y + dy);
            dc.LineTo(b.x + dx, b.y + dy);
        }
    }
}
