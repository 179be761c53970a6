// The curves of the horizontal view's bands, measured upward from each band's bottom: lines,
// fills, bars, Pixler bands and crossover shadings, with the band titles and the scale captions
// repeated along the view.
#include <algorithm>
#include <cmath>

#include "app/LogWindow.h"
#include "platform/gfx/Trunc.h"
#include "curves/custom/CUSTOMDATA.h"
#include "curves/custom/drawing/CustomRows.h"
#include "curves/custom/drawing/CustomTrackKinds.h"
#include "platform/ui/MessageHost.h"
#include "wellfile/records/FITRECORD.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/records/RECORD.h"
#include "wellfile/records/extRecord.h"

namespace {

constexpr uint16_t kHorizontalBarProfile = 21;
constexpr double kHorizontalLogTopFallback = 10000;
constexpr double kHorizontalLogBottomFallback = 1;
// Takes the place of a log-band value that is zero, negative or not a number, since none of these
// has a usable logarithm.
constexpr double kHorizontalLogValueFloor = 0.1;
// Resistivity on a log band is counted from this value instead of the band's minimum; the minimum
// still sets the length of the scale.
constexpr double kHorizontalResistivityPivot = 0.4;
constexpr uint16_t kFirstResistivityCurve = 39; // RES10 .. RES120
constexpr uint16_t kLastResistivityCurve = 44;
constexpr int32_t kHorizontalShadeTop = 10;
constexpr int32_t kCaptionsFt = 150;
constexpr int32_t kCaptionsAtOnePixelFt = 500;
constexpr int32_t kLowBandCaptionHeight = 51;
constexpr gfx::Color kHorizontalCrossoverRed = gfx::Rgb(255, 0, 0);
constexpr gfx::Color kHorizontalRatioGreen = gfx::Rgb(176, 255, 176);
constexpr gfx::Color kHorizontalRatioCyan = gfx::Rgb(168, 255, 255);

// Profile 21's bar curves, drawn as bars from the band bottom.
bool HorizontalBar(uint16_t id, uint16_t profile)
{
    return profile == kHorizontalBarProfile && ((id >= 85 && id <= 88) || id == 91);
}

// Curves whose captions give the band title in place of their label.
bool TitledCaption(uint16_t id, uint16_t profile)
{
    // Id 91 qualifies under every profile, while 85 to 88 qualify only under profile 21, where
    // they are bars.
    return id == 91 || HorizontalBar(id, profile);
}

// The pixels a band's curve rises for value v (already reduced by the scale minimum on a
// linear band), kept one pixel below the bottom and two above the top.
int32_t HorizontalPointY(const CUSTOMTRACKENTRY& t, int c, double v)
{
    // Rows grow downward, so the bottom in xLeft is the larger number and the top in xRight the
    // smaller.
    const int32_t bottom = t.xLeft;
    const int32_t top = t.xRight;
    double y = 0;
    if (t.isLog) {
        // A limit at or below zero has no logarithm and falls back to 10,000 or 1, so a band with
        // neither limit set spans four decades.
        const double high = t.Max[c] > 0 ? t.Max[c] : kHorizontalLogTopFallback;
        const double low = t.Min[c] > 0 ? t.Min[c] : kHorizontalLogBottomFallback;
        const double span = std::log(high) - std::log(low);
        if (!(v > 0))
            v = kHorizontalLogValueFloor;
        const uint16_t id = t.Id[c];
        const bool resistivity = t.trackType == custom_kind::kResistivity ||
                                 (id >= kFirstResistivityCurve && id <= kLastResistivityCurve);
        // The fraction is the share of the band's height. On a scale of 1 to 10,000 a value of 100
        // gives 2 of 4 decades, or 0.5, the middle of the band; a resistivity reaches the middle
        // at 40, because 40 / 0.4 is 100.
        const double fraction = resistivity
                                    ? (std::log(v) - std::log(kHorizontalResistivityPivot)) / span
                                    : std::log(v / low) / span;
        y = bottom - fraction * (bottom - top);
    } else {
        // With dir set the value rises from the bottom, otherwise it hangs from the top. For
        // bottom 200, top 100, sf 0.5 and v 40 the rows are 180 and 120.
        y = t.dir[c] ? bottom - v * t.sf[c] : top + v * t.sf[c];
    }
    // Written as a negated comparison so that a y that is not a number also ends here, before it
    // could reach the conversion to an integer.
    if (!(y <= bottom))
        return bottom + 1;
    if (y < top)
        return top - 2;
    return Trunc(y);
}

} // namespace

void CUSTOMDATA::FillBetweenHorizontal(gfx::Canvas& dc, std::span<const gfx::Point> upperEdge,
                                       std::span<const gfx::Point> lowerEdge, int32_t count,
                                       int32_t x0, gfx::Color colour)
{
    // The shorter edge limits the count, so neither span is read past its end.
    count = std::min<int32_t>(count, static_cast<int32_t>(std::min(upperEdge.size(),
                                                                   lowerEdge.size())));
    if (count <= 0)
        return;
    // One run may cover every point, and each point is used twice, once on the upper edge and once
    // on the way back, hence two places per point.
    std::vector<gfx::Point> polygon;
    if (!custom_rows::TryWorkingList(polygon, 2 * static_cast<std::size_t>(count))) {
        ui::MessageBox("No Pts", "Memory Error");
        return;
    }
    // A point belongs to a run only where the upper edge is strictly above the lower one and at
    // row 1 or further down. Edges that touch or cross end the run, so each crossover becomes a
    // polygon of its own.
    const auto inside = [&](int32_t k) {
        const gfx::Point& a = upperEdge[static_cast<std::size_t>(k)];
        return a.y >= 1 && a.y < lowerEdge[static_cast<std::size_t>(k)].y;
    };
    dc.Save();
    dc.SetBrush(gfx::Brush::Solid(colour));
    dc.SetPen(gfx::Pen::Null());
    // Mask combines the fill with what is already on the canvas, so darker lines under the shading
    // stay visible.
    dc.SetRop2(gfx::Rop2::Mask);
    custom_rows::ForEachRun(count, inside, [&](int32_t first, int32_t last) {
        std::size_t n = 0;
        for (int32_t j = first; j <= last; ++j) {
            const gfx::Point& p = upperEdge[static_cast<std::size_t>(j)];
            polygon[n++] = {std::max(p.x, x0), p.y};
        }
        // The lower edge is walked backwards so that the outline closes without crossing itself.
        for (int32_t j = last; j >= first; --j) {
            const gfx::Point& p = lowerEdge[static_cast<std::size_t>(j)];
            // Only the lower edge is held at row 10 or below; the upper edge keeps its own row.
            polygon[n++] = {std::max(p.x, x0), std::max(p.y, kHorizontalShadeTop)};
        }
        dc.Polygon(std::span<const gfx::Point>(polygon.data(), n));
    });
    dc.Restore();
}

// Works in this order: find the mass-spectrometer and XRF cursors, allocate the working lists,
// draw the bands one by one, then set the captions over them. The lists are shared by all bands,
// so what a band leaves in them must be cleared or counted out before the next reads it.
// view.extRecords has to hold n entries, because the caption loop indexes it by foot.
void CUSTOMDATA::DrawHorizontalCurves(gfx::Canvas& dc, const HorizontalView& view)
{
    LogWindow& w = owner_;
    const std::span<const RECORD> records = view.records;
    const std::span<const extRecord> ext = view.extRecords;
    const int32_t n = view.n;
    const int32_t s = view.s;
    const int32_t rightEnd = view.x0 + n * s;
    // The points are worked out over the feet from the first station's, each from the record
    // that covers it and its own per-foot records; point k is drawn at the foot k + 1 below it.
    const int32_t evaluated = n + 1;
    const float firstFoot = ext.empty() ? 0.0f : static_cast<float>(ext[0].depth);

    // Mass-spectrometer and XRF cursors at the view's first foot.
    const FITRECORD* fit = nullptr;
    // The buffer holds raw bytes, so the division yields the number of whole records.
    const auto fitCount = static_cast<int64_t>(w.fitBuffer.size() / sizeof(FITRECORD));
    if (fitCount > 0) {
        const auto* fitRecords = reinterpret_cast<const FITRECORD*>(w.fitBuffer.data());
        // A last depth beyond the well's current depth is dropped for good; at 0 the search below
        // does not step and the index stays at its first estimate.
        if (fitLastDepth > w.currentDepth)
            fitLastDepth = 0;
        // The first estimate assumes one record per foot: a first record at 5000 with a start
        // depth of 4800 gives index 200. The loop then steps forward while the record lies above
        // the view's first foot.
        int64_t index = static_cast<int64_t>(records[0].depth) - w.fitStartDepth;
        while (fitLastDepth != 0 && index >= 0 && index + 1 < fitCount &&
               fitRecords[index].depth < firstFoot &&
               fitRecords[index].depth < static_cast<float>(fitLastDepth) &&
               fitRecords[index].depth < static_cast<float>(w.currentDepth))
            ++index;
        // The cursor is handed on only if the n records after it exist as well; otherwise fit
        // stays null for the whole draw.
        if (index >= 0 && index + n < fitCount)
            fit = fitRecords + index;
    }
    const XRFRECORD* xrf = nullptr;
    if (xrfLastDepth > 0 && xrfBuffer.size() > 2) {
        xrfLastDepth = std::min(xrfLastDepth, w.currentDepth);
        std::size_t k = 0;
        while (k + 1 < xrfBuffer.size() &&
               xrfBuffer[k].depth < static_cast<float>(xrfLastDepth) &&
               xrfBuffer[k].depth < firstFoot &&
               xrfBuffer[k].depth < static_cast<float>(w.currentDepth))
            ++k;
        // The same condition as for the mass spectrometer: n further records must follow, or the
        // cursor stays null.
        if (k + static_cast<std::size_t>(n) < xrfBuffer.size())
            xrf = &xrfBuffer[k];
    }
    // Both mud weights start afresh with each draw, so none carries over from an earlier one.
    mudWtOut = w.DefaultMudWeight();
    mudWtIn = 0;

    // Point k takes its value from place k + 1 and ComputeCurvePoints is asked for n + 1 points,
    // so n + 2 places cover both.
    const auto points = static_cast<std::size_t>(n) + 2;
    std::vector<float> values;
    std::array<std::vector<int32_t>, 4> classes;
    std::vector<gfx::Point> line;
    std::array<std::vector<gfx::Point>, 6> edges; // npor, dpor, wetness, balance, stack new, old
    // The line gets two places more for the corners that close a filled curve. After one failed
    // allocation the && chain attempts no further ones.
    bool lists = custom_rows::TryWorkingList(values, points) &&
                 custom_rows::TryWorkingList(line, points + 2);
    for (auto& list : classes)
        lists = lists && custom_rows::TryWorkingList(list, points);
    for (auto& edge : edges)
        lists = lists && custom_rows::TryWorkingList(edge, points);
    // Leaves before dc.Save, so there is no canvas state to restore.
    if (!lists) {
        ReportWorkingListFailure();
        return;
    }
    // Lends the local class lists to the member spans for the length of this draw; the zones are
    // read back from them after ComputeCurvePoints.
    for (std::size_t k = 0; k < classes.size(); ++k)
        pixlerClasses[k] = std::span<int32_t>(classes[k]);

    dc.Save();
    dc.SetFont(screenFont);
    dc.SetBkMode(gfx::BkMode::Transparent);
    for (int i = 0; i < view.bands; ++i) {
        const auto ti = static_cast<std::size_t>(i);
        const CUSTOMTRACKENTRY& t = drawTrack[ti];
        if (view.titles) {
            // The band before this one left the canvas in Mask mode, so Copy is set again for the
            // title.
            dc.SetRop2(gfx::Rop2::Copy);
            dc.SetTextColor(gfx::kBlack);
            dc.SetTextAlign({gfx::HAlign::Right, gfx::VAlign::Bottom});
            dc.TextOut(view.x0 - 10, t.xLeft, TrackTitle(t));
        }
        if (t.trackType == custom_kind::kReserve)
            continue;
        dc.SetRop2(gfx::Rop2::Mask);
        // How many points of each edge this band has written. The edge lists still hold the points
        // of earlier bands, and a count of 0 keeps those from being shaded here.
        int32_t filled[4] = {0, 0, 0, 0}; // npor, dpor, wetness, balance
        auto* stackNew = &edges[4];
        auto* stackOld = &edges[5];
        // The first stacked curve stands on the band's bottom, so the old edge starts there at
        // every point.
        std::fill(stackOld->begin(), stackOld->end(), gfx::Point{view.x0, t.xLeft});
        for (int c = 0; c < CUSTOMTRACKENTRY::kCurves; ++c) {
            const uint16_t id = t.Id[c];
            if (id == 0 || t.Max[c] == 0)
                continue;
            // Clears the values of the curve before, so a foot that ComputeCurvePoints leaves
            // alone counts as 0.
            std::fill(values.begin(), values.end(), 0.0f);
            ComputeCurvePoints(values.data(), i, c, records.data(), ext.data(), fit, xrf,
                               evaluated);
            const gfx::Pen& pen = horzPen[ti][static_cast<std::size_t>(c)];
            dc.SetPen(pen);
            const bool pixler = custom_id::Pixler(id);
            const bool bar = HorizontalBar(id, w.siteProfile);
            // The side on which a linear scale begins: the bottom with dir set, else the top. The
            // line starts there and a filled curve is closed back to it.
            const int32_t startY = t.dir[c] ? t.xLeft : t.xRight;
            int32_t count = 0;
            for (int32_t k = 0; k < n; ++k) {
                // Point 0 sits at the left edge and later ones one foot further on: with x0 100
                // and s 4 the points are at 100, 108, 112. The last, k = n - 1, falls exactly on
                // rightEnd.
                const int32_t x = k == 0 ? view.x0 : view.x0 + (k + 1) * s;
                if (x > rightEnd)
                    break;
                const int32_t y =
                    k == 0 ? startY
                           : HorizontalPointY(t, c, values[static_cast<std::size_t>(k) + 1]);
                const gfx::Point point{x, y};
                line[static_cast<std::size_t>(k)] = point;
                count = k + 1;
                const std::size_t at = static_cast<std::size_t>(k);
                const bool edgeOf[4] = {id == custom_id::kNeutronPorosity,
                                        id == custom_id::kDensityPorosity,
                                        custom_id::Wetness(id), custom_id::Balance(id)};
                for (std::size_t e = 0; e < 4; ++e) {
                    if (!edgeOf[e])
                        continue;
                    edges[e][at] = point;
                    filled[e] = count;
                }
                if (t.stacked)
                    (*stackNew)[at] = {x, (*stackOld)[at].y - (t.xLeft - y)};
                if (k == 0)
                    continue;
                const gfx::Rect foot{view.x0 + k * s, t.xRight, view.x0 + (k + 1) * s, t.xLeft};
                if (bar) {
                    dc.SetBrush(gfx::Brush::Solid(t.color[c]));
                    dc.Rectangle({foot.left, y, foot.right, t.xLeft});
                }
                if (pixler) {
                    // The id's distance from kFirstPixler picks the list, so Pixler ids must run
                    // on from it and number no more than the four lists. The zone sits at at + 1,
                    // like the values.
                    const int32_t zone =
                        classes[static_cast<std::size_t>(id - custom_id::kFirstPixler)][at + 1];
                    // Zone 0, or one past the colour table, leaves the foot unpainted.
                    if (zone > 0 && zone < static_cast<int32_t>(bandColor.size())) {
                        const gfx::Color colour = bandColor[static_cast<std::size_t>(zone)];
                        dc.SetPen(gfx::Pen{gfx::PenStyle::Solid, 1, colour});
                        dc.SetBrush(gfx::Brush::Solid(colour));
                        dc.Rectangle(foot);
                        dc.SetPen(pen);
                    }
                }
            }
            if (t.stacked) {
                FillStackedBand(dc, *stackNew, *stackOld, count, view.x0, t.color[c]);
                // The edge just drawn becomes the base of the next curve; swapping the pointers
                // saves copying the points.
                std::swap(stackNew, stackOld);
            } else if (t.fillBehind[c] && !pixler) {
                if (count >= 2) {
                    // Two corners on the starting side close the outline, first under the last
                    // point and then at the left edge.
                    auto m = static_cast<std::size_t>(count);
                    line[m++] = {line[static_cast<std::size_t>(count - 1)].x, startY};
                    line[m++] = {view.x0, startY};
                    dc.SetBrush(gfx::Brush::Solid(t.color[c]));
                    dc.Polygon(std::span<const gfx::Point>(line.data(), m));
                }
            } else if (!pixler && count >= 2) {
                dc.Polyline(std::span<const gfx::Point>(line.data(), static_cast<std::size_t>(count)));
            }
        }
        // Shades where the neutron curve is drawn above the density curve. If either is absent its
        // count is 0 and nothing is filled.
        if (t.trackType == custom_kind::kPorosity)
            FillBetweenHorizontal(dc, edges[0], edges[1], std::min(filled[0], filled[1]), view.x0,
                                  kHorizontalCrossoverRed);
        if (custom_kind::RatioTrack(t.trackType)) {
            const int32_t both = std::min(filled[2], filled[3]);
            // The two calls swap the edges: green where balance is above wetness, cyan where
            // wetness is above balance, and nothing where they meet.
            FillBetweenHorizontal(dc, edges[3], edges[2], both, view.x0, kHorizontalRatioGreen);
            FillBetweenHorizontal(dc, edges[2], edges[3], both, view.x0, kHorizontalRatioCyan);
        }
    }
    // The spans point into lists that end with this method, so they must not outlive it.
    for (auto& list : pixlerClasses)
        list = {};

    // The scale captions along the view.
    const int32_t interval = s == 1 ? kCaptionsAtOnePixelFt : kCaptionsFt;
    for (int32_t k = 0; k < n; ++k) {
        const int32_t x = view.x0 + s * k;
        const int32_t depth = ext[static_cast<std::size_t>(k)].depth;
        // The first foot at or past the current depth, or before the start depth, ends the
        // captions.
        if (x > rightEnd || depth >= w.currentDepth || depth < w.startDepth)
            break;
        // Depth 0 would pass the remainder test, so it is excluded. With s at 1, foot 5000 gets
        // captions and 5100 does not; with s at 2, 5100 does, being 34 times 150.
        if (depth > 0 && depth % interval == 0)
            DrawHorizontalCaptions(dc, view, x);
    }
    dc.Restore();
}

void CUSTOMDATA::DrawHorizontalCaptions(gfx::Canvas& dc, const HorizontalView& view, int32_t x)
{
    const LogWindow& w = owner_;
    const int32_t s = view.s;
    // The step between two curves' captions: 50 pixels for s 1, 40 for s 2, 30 for s 3 and 40 for
    // s 4.
    const int32_t spacing = s == 1 ? 50 * s : s == 2 ? 20 * s : 10 * s;
    dc.Save();
    dc.SetRop2(gfx::Rop2::Copy);
    dc.SetFont(screenFont);
    dc.SetBkMode(gfx::BkMode::Opaque);
    dc.SetTextAlign({gfx::HAlign::Center, gfx::VAlign::Top});
    for (int i = 0; i < view.laidOut; ++i) {
        const auto ti = static_cast<std::size_t>(i);
        const CUSTOMTRACKENTRY& t = drawTrack[ti];
        if (t.stacked) {
            // The flag is a member, so it holds across the repeated calls along the view and the
            // legend appears once until something resets it.
            if (view.titles && !stackedLegend) {
                DrawStackedLegend(dc, i, 0);
                stackedLegend = true;
            }
            continue;
        }
        const int32_t kind = t.trackType;
        if (custom_kind::RatioTrack(kind) || kind == custom_kind::kText ||
            kind == custom_kind::kPictures || t.Id[0] == custom_id::kPictures)
            continue;
        const int32_t bottom = t.xLeft;
        const int32_t top = t.xRight;
        const int32_t middle = (bottom + top) / 2;
        // A band less than 51 pixels high shows whole numbers, cut and not rounded: 12.7 reads 12.
        const bool whole = bottom - top < kLowBandCaptionHeight;
        const auto valueText = [whole](float v) {
            return whole ? FormatText("%d", static_cast<int>(v))
                         : FormatText("%.1f", static_cast<double>(v));
        };
        // The second band's captions are moved 50 pixels to the right.
        int32_t cx = i == 1 ? x + 50 : x;
        for (int c = 0; c < CUSTOMTRACKENTRY::kCurves; ++c) {
            const uint16_t id = t.Id[c];
            if (id == 0)
                continue;
            dc.SetPen(horzPen[ti][static_cast<std::size_t>(c)]);
            dc.SetTextColor(t.color[c]);
            // With dir set the minimum stands at the bottom and the maximum at the top, matching
            // HorizontalPointY on a linear band; without it they change places.
            dc.TextOut(cx + 5 * s, bottom - 3 * s, valueText(t.dir[c] ? t.Min[c] : t.Max[c]));
            if (TitledCaption(id, w.siteProfile)) {
                dc.SetTextColor(gfx::kBlack);
                dc.TextOut(cx - 5 * s, middle - 10, TrackTitle(t));
                // The title was written in black, so the curve's colour is put back for the value
                // at the top.
                dc.SetTextColor(t.color[c]);
            } else {
                dc.TextOut(cx + 5 * s, middle - 10, CurveLabel(t, c));
            }
            dc.TextOut(cx + 5 * s, top, valueText(t.dir[c] ? t.Max[c] : t.Min[c]));
            // Only a curve with an id moves the captions on, so empty places leave no gap.
            cx += spacing;
        }
    }
    dc.Restore();
}
