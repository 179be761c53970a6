// The reports behind the depth markers: found by the colour the marker painter drew under the
// pointer (a box's gap round a word in front of it counting as its colour), then by depth in the
// well's indexes.
#include <algorithm>
#include <cstdlib>
#include <span>

#include "app/LogWindow.h"
#include "app/shell/ShellOpenFile.h"
#include "app/view/LeftButtonSteps.h"

namespace left_button {
namespace {

constexpr gfx::Color kShowMarker = gfx::Rgb(255, 0, 0);
constexpr gfx::Color kDstMarker = gfx::Rgb(0, 255, 0);
constexpr gfx::Color kReportMarker = gfx::Rgb(255, 255, 0);
constexpr gfx::Color kDowntimeMarker = gfx::Rgb(255, 0, 255);
// A picture's band reaches this far below the y it was drawn at.
constexpr int32_t kPictureBand = 30;

bool CompressedScale(const LogWindow& w) { return w.scaleMode == 3 || w.scaleMode == 4; }

// The first entry of an index (ended by its first 0) within tolerance feet of the depth; -1.
int32_t IndexEntryNear(std::span<const int32_t> index, int32_t depth, int32_t tolerance)
{
    for (std::size_t i = 0; i < index.size() && index[i] != 0; ++i)
        if (std::abs(depth - index[i]) <= tolerance)
            return static_cast<int32_t>(i);
    return -1;
}

gfx::Color ColourUnderPointer(LogWindow& w, const gfx::Point& p)
{
    // A marker's box left unpainted round a word in front of it is still the marker's.
    const auto& gaps = w.pageHits.markerGaps;
    const auto gap = std::find_if(gaps.rbegin(), gaps.rend(), [&](const auto& g) {
        return RectContains(g.gap, p);
    });
    if (gap != gaps.rend())
        return gap->fill;
    const gfx::Bitmap screen = w.ScreenImage();
    // Nothing on screen: a colour that is no marker's.
    return screen.IsNull() ? gfx::kWhite : screen.Pixel(p.x, p.y);
}

// The report is shown at the top of the window while its dialog runs.
void MoveTopToMarker(LogWindow& w, int32_t depth)
{
    w.windowTopDepth = CompressedScale(w) ? depth - 10 : depth;
    w.InvalidateWindow(true);
}

} // namespace

bool MarkerReports(LogWindow& w, const Press& press)
{
    const gfx::Point& p = press.point;
    if (!press.bands.InsideRows(p.y) || !press.bands.MarkerStrip(p.x))
        return false;
    const int32_t tolerance = CompressedScale(w) ? 10 : 6;
    const int32_t show = IndexEntryNear(w.showDepths, press.depth, tolerance);
    const int32_t dst = IndexEntryNear(w.dstDepths, press.depth, tolerance);
    const int32_t report = IndexEntryNear(w.reportDepths, press.depth, tolerance);
    // Reading the screen costs a rendering of the page: only when a marker could lie there.
    if (show < 0 && dst < 0 && report < 0 && !w.picturesListed)
        return false;
    const gfx::Color colour = ColourUnderPointer(w, p);
    if (colour == kShowMarker || colour == kDstMarker) {
        const bool isShow = colour == kShowMarker;
        const int32_t i = isShow ? show : dst;
        if (i < 0)
            return false;
        MoveTopToMarker(w, press.depth);
        // The report dialog holds the well while it runs.
        w.busyEditing = true;
        if (isShow)
            w.reports.OpenShowDialog(i + 1);
        else
            w.reports.OpenDstDialog(i + 1);
        w.busyEditing = false;
        return false;
    }
    if (colour == kReportMarker) {
        if (report < 0)
            return false;
        MoveTopToMarker(w, press.depth);
        w.busyEditing = true;
        w.reports.OpenMorningReportDialog(report + 1, w.extendedMorningReports);
        w.busyEditing = false;
        return true;
    }
    if (!w.picturesListed)
        return false;
    const auto& pictures = w.pageHits.pictures;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        if (pictures[i].y < p.y && p.y < pictures[i].y + kPictureBand) {
            w.OpenPictureInPaint(static_cast<int32_t>(i));
            break;
        }
    }
    return true;
}

bool DowntimeNote(LogWindow& w, const Press& press)
{
    const gfx::Point& p = press.point;
    if (!press.bands.InsideRows(p.y) || !press.bands.DowntimeStrip(p.x))
        return false;
    for (std::size_t i = 0; i < w.downtimeDepths.size() && w.downtimeDepths[i] != 0; ++i) {
        const int32_t entry = w.downtimeDepths[i];
        if (entry - 4 > press.depth || press.depth > entry + 2)
            continue;
        if (ColourUnderPointer(w, p) != kDowntimeMarker)
            return false;
        ShellOpenFile(w, w.DowntimeReportPath(entry));
        return true;
    }
    return false;
}

} // namespace left_button
