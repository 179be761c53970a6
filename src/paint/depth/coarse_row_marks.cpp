// Event marks and slide bars of one compressed row beside the depth column, on screen and on paper.
#include <algorithm>

#include "paint/LogRenderer.h"
#include "paint/page/CoarseRows.h"
#include "wellfile/settings/ProfileSet.h"
#include "wellfile/settings/ProfileTraits.h"
#include "platform/gfx/Trunc.h"

namespace {

// Draws a compressed row's rig events (connections, casing points, trips) and its slide bars.
// DrawCoarseRowMarks goes over the rows twice, through DrawConnectionMarksCoarse: first for the
// white grounds, then for the letters. That method picks a compact form, which marks each record
// with an event, or a boxed form, which marks only the row's first event. DrawSlideBarsCoarse
// works on its own, from the slide flags of the row's records.
constexpr ProfileSet kBoxedEventProfiles{{47}, {12}, {120}};

// A rectangle from two corners given in either order.
gfx::Rect Corners(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    // Callers may pass the lower edge first: the KD box with y = 100 and h = 10 gives 92 and 75,
    // which become top 75 and bottom 92.
    return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

// The paper's marks in the label face, letters a printed row high: the screen writes them about
// a row high, and the printer's own font is a few device pixels, unreadable at a fine resolution.
gfx::Font PrintedMarkFont(const gfx::Font& label, int32_t rowHeight)
{
    // Works on a copy, so the label font keeps its size; the width is cleared because it belonged
    // to the old height.
    gfx::Font font = label;
    font.height = -rowHeight;
    font.width = 0;
    return font;
}

} // namespace

int LogPainter::DrawConnectionMarksCoarse(gfx::Canvas& dc, const RECORD* first, MarkLayer layer,
                                          int32_t h, int32_t u, int32_t y, int32_t gridBottom)
{
    if (first == nullptr)
        return 0;
    const uint16_t profile = View().SiteProfile();
    // Reads the record before the row, so first must never be the start of its array.
    const int32_t records = RecordsInRow(Request().scaleMode, first[-1]);
    if (Request().scaleMode == 4)
        y += 3;
    const int32_t gasLeft = Printing() ? printGasTrackX : gasTrackX;
    const gfx::Color colour = Printing() ? PrintTextColour(EventTextColour()) : EventTextColour();
    // Profile 136 stays compact even with the alternative gas layout; short labels or a boxed
    // profile rule the compact form out.
    const bool compact = (!alternativeGasLayout || profile == 136) &&
                         !kBoxedEventProfiles.Contains(profile) && !headerShortLabels;

    if (compact) {
        const int32_t depthEdge = Printing() ? printDepthTrackX : depthTrackX;
        const std::string connection =
            ProfileHas(profile, ProfileTrait::KdConnectionLabel) ? "KD" : connectionLabel;
        dc.Save();
        dc.SetBkMode(gfx::BkMode::Transparent);
        dc.SetTextAlign({});
        dc.SetTextColor(colour);
        if (Printing())
            dc.SetFont(PrintedMarkFont(printLabelFont, h));
        const auto write = [&](int32_t x, int32_t top, const std::string& text) {
            // Both layers raise the label by the same overshoot, so the white lies exactly under
            // the letters: a cell ending at 105 over a grid bottom of 100 goes up 5.
            const gfx::Rect cell = dc.TextCell(x, top, text);
            // A label stepped past the last row is raised onto it: nothing stands below TD.
            top -= std::max(cell.bottom - gridBottom, 0);
            if (layer == MarkLayer::White)
                dc.FillRect(dc.TextCell(x, top, text), gfx::Brush::Solid(gfx::kWhite));
            else
                dc.TextOut(x, top, text);
        };
        for (int32_t k = 0; k < records; ++k) {
            const uint16_t event = first[k].rigEvent;
            // On paper each record's label steps down, so a row's labels do not overprint.
            const int32_t labelY = y + 2 + (Printing() ? Trunc(0.4 * h * k) : 0);
            // Tied to the letters layer, or the two passes would draw the marker twice.
            if (event == 3 && layer == MarkLayer::Letters)
                DrawCasingPointMarker(dc, y + 2, u);
            else if (event == 1 || event == 2)
                write(depthEdge + 3, labelY, connection);
            else if (event >= 4)
                write(gasLeft - 8 + u, labelY, "TRIP");
        }
        dc.Restore();
        return 1;
    }
    // The boxed form brings its own white box with its letters.
    if (layer == MarkLayer::White)
        return 0;

    const RECORD* const end = first + records;
    // The first non-zero event decides for the whole row; later ones in it are not drawn.
    const RECORD* const marked =
        std::find_if(first, end, [](const RECORD& r) { return r.rigEvent != 0; });
    if (marked == end)
        return 0;
    const uint16_t event = marked->rigEvent;
    // With short labels only casing points are marked.
    if (headerShortLabels && event != 3)
        return 0;
    if (event == 3)
        return DrawCasingPointMarker(dc, y + h, u);
    dc.Save();
    dc.SetPen(gfx::Pen{});
    dc.SetBrush(gfx::Brush::Solid(gfx::kWhite));
    dc.SetBkMode(gfx::BkMode::Opaque);
    dc.SetBkColor(gfx::kWhite);
    dc.SetTextAlign({});
    dc.SetTextColor(colour);
    if (Printing())
        dc.SetFont(PrintedMarkFont(printLabelFont, h));
    // Events 0 and 3 have been dealt with above, so this is 1 or 2 and the other branch 4 or more.
    if (event <= 2) {
        dc.Rectangle(Corners(gasLeft - 1, y - h + 2, gasLeft + 2 * h, Trunc(y - h - 1.5 * h)));
        dc.TextOut(gasLeft + 1, y - h + 1, "KD");
    } else {
        dc.Rectangle(Corners(gasLeft - 9, y - h, gasLeft - 8 + 3 * h, y + h));
        dc.TextOut(gasLeft - 8, y - h + 1, "TRIP");
    }
    dc.Restore();
    return 1;
}

void LogPainter::DrawCoarseRowMarks(gfx::Canvas& dc, std::span<const CoarseMarkRow> rows,
                                   int32_t h, int32_t u, int32_t gridBottom)
{
    // The white must be finished for all rows first: on paper with h = 10 the third record's label
    // starts at y + 10, already in the next row, whose white would wipe it out.
    for (const MarkLayer layer : {MarkLayer::White, MarkLayer::Letters})
        for (const CoarseMarkRow& row : rows)
            (void)DrawConnectionMarksCoarse(dc, row.first, layer, h, u, row.y, gridBottom);
}

int LogPainter::DrawSlideBarsCoarse(gfx::Canvas& dc, const RECORD* first, int32_t rowCount,
                                    int32_t h, int32_t u, int32_t y)
{
    if (first == nullptr)
        return 1;
    const bool mode4 = Request().scaleMode == 4;
    // A fixed count, unlike the event marks, so that many records must be readable from first.
    const int32_t records = mode4 ? 3 : 5;
    const double top = mode4 ? y + 3 : y;
    // Longer than the 0.2 h step between records, so neighbouring slides join: with h = 20 outside
    // mode 4, bars cover 0 to 5, then 4 to 9.
    const double length = (mode4 ? 0.6 : 0.25) * h;
    const gfx::Color slide = colourTable[colour_item::kSlide].colour;
    dc.Save();
    dc.SetPen(gfx::Pen{gfx::PenStyle::Solid, 6, slide});
    for (int32_t k = 0; k < records; ++k) {
        if (first[k].slideFlag != 1)
            continue;
        const int32_t y1 = Trunc(top + 0.2 * h * k);
        const int32_t y2 = Trunc(top + 0.2 * h * k + length);
        if (Printing()) {
            // rowCount serves only as a switch here: 0 prints the bar black, anything else in the
            // slide colour.
            const gfx::Color fill = rowCount == 0 ? gfx::kBlack : slide;
            dc.FillRect({printRateTrackX, y1, printRateTrackX + u, y2}, gfx::Brush::Solid(fill));
            continue;
        }
        dc.MoveTo(rateTrackX + 2, y1);
        dc.LineTo(rateTrackX + 2, y2);
    }
    dc.Restore();
    return 1;
}
