// The curves of the custom tracks: one point per foot on a linear or logarithmic scale, drawn as
// a line, a filled area, bars or bands, with the crossover and ratio shading of their tracks.
#include <algorithm>
#include <cmath>

#include "app/LogWindow.h"
#include "curves/custom/CUSTOMDATA.h"
#include "curves/custom/drawing/CustomRows.h"
#include "curves/custom/drawing/CustomTrackKinds.h"
#include "platform/gfx/Trunc.h"
#include "wellfile/records/FITRECORD.h"

namespace {

constexpr uint16_t kHaworthBarProfile = 21;
constexpr float kLogFirstValueFloor = 0.0001f;
constexpr double kLogTopFallback = 10000;
constexpr double kLogBottomFallback = 0.1;
constexpr double kResistivityScaleBottom = 0.2;
constexpr double kRatioPivot = 10;
constexpr int32_t kRatioBandBlocks = 6;
constexpr gfx::Color kCrossoverRed = gfx::Rgb(255, 0, 0);
constexpr gfx::Color kRatioGreen = gfx::Rgb(176, 255, 176);
constexpr gfx::Color kRatioCyan = gfx::Rgb(168, 255, 255);
constexpr gfx::Color kRatioTagColour = gfx::Rgb(255, 0, 0);
constexpr int32_t kRatioTagDepth = 10; // the tags name the depths ending in 10 of each 100 ft

bool HaworthBar(uint16_t id)
{
    return (id >= 85 && id <= 88) || id == 91;
}

// Cut toward zero and kept inside the track: a point off the scale lies one pixel inside the
// nearer edge.
int32_t TrackX(double x, const CUSTOMTRACKENTRY& t)
{
    if (!(x >= t.xLeft))
        return t.xLeft + 1;
    if (x > t.xRight)
        return t.xRight - 1;
    return Trunc(x);
}

// An edge of count + 1 points shared by the curves of one track, with how far it was filled.
struct CurveEdge {
    std::vector<gfx::Point> points;
    int32_t filled = 0;

    void Put(int32_t r, gfx::Point p)
    {
        points[static_cast<std::size_t>(r)] = p;
        filled = std::max(filled, r + 1);
    }
    void Clear()
    {
        std::fill(points.begin(), points.end(), gfx::Point{});
        filled = 0;
    }
};

} // namespace

void CUSTOMDATA::DrawCurves(gfx::Canvas& dc, const RECORD* records,
                            std::span<const extRecord> extRecords,
                            int32_t y, int32_t rows, int32_t rowHeight, int32_t bottomDepth)
{
    LogWindow& w = owner_;
    if (records == nullptr || extRecords.empty())
        return;
    const int scaleMode = geometry_.Request().scaleMode;
    // The curves read from the record of the band's top foot, as the extended records do.
    records = custom_rows::TopFootRecord(records, scaleMode);
    const int32_t topDepth = records[0].depth;
    // The y of the foot `feet` below the band's top.
    const auto footY = [&](int32_t feet) {
        return FootY(scaleMode, y, topDepth, topDepth + feet, rowHeight);
    };
    // The points are worked out in one pass over the feet from the band's top, the foot of the
    // record before its first, each foot from the record that covers it and its own extended
    // record: never past the last extended record read. Point 0 is drawn at the top, the
    // band's points from the foot two below it on; the foot between is left out.
    rows = static_cast<int32_t>(std::min<int64_t>(rows, static_cast<int64_t>(extRecords.size()) - 2));
    if (rows < 1)
        return;
    const int32_t evaluated = rows + 2;
    const auto passPoint = [](int32_t r) { return r == 0 ? 0 : r + 1; };

    // Mass-spectrometer and XRF cursors at the band's top foot.
    const FITRECORD* fit = nullptr;
    const auto fitCount = static_cast<int32_t>(w.fitBuffer.size() / sizeof(FITRECORD));
    if (fitCount > 0) {
        const int32_t index = records[0].depth - w.fitStartDepth;
        if (index >= 0 && index + evaluated < fitCount)
            fit = reinterpret_cast<const FITRECORD*>(w.fitBuffer.data()) + index;
        fitLastDepth = std::min(w.fitEndDepth, w.currentDepth);
    }
    const XRFRECORD* xrf = nullptr;
    if (xrfLastDepth > 0 && xrfBuffer.size() > 2) {
        xrfLastDepth = std::min(xrfLastDepth, w.currentDepth);
        std::size_t k = 1;
        while (k + 1 < xrfBuffer.size() && xrfBuffer[k].depth < static_cast<float>(xrfLastDepth) &&
               xrfBuffer[k].depth < static_cast<float>(extRecords[0].depth) &&
               xrfBuffer[k].depth < static_cast<float>(w.currentDepth))
            ++k;
        if (k + static_cast<std::size_t>(evaluated) < xrfBuffer.size())
            xrf = &xrfBuffer[k];
    }
    mudWtOut = w.DefaultMudWeight();
    mudWtIn = 0;

    dc.Save();
    dc.SetBkMode(gfx::BkMode::Transparent);
    dc.SetFont(printing ? printFont : screenFont);
    const int32_t bandEnd = printing ? footY(rows) : ScreenFoot();
    const bool screen = !printing && !geometry_.Request().ForImage();

    // Every curve's values, once, before anything is drawn.
    const auto points = static_cast<std::size_t>(rows) + 10;
    const auto tracks = static_cast<std::size_t>(std::clamp(drawCount, 0, CUSTCHARTCFGEX::kTracks));
    const std::size_t perCurve = points + 2;
    std::vector<float> values;
    std::array<std::vector<int32_t>, 4> classes;
    std::vector<gfx::Point> line;
    std::array<CurveEdge, 6> edges; // crossover left, right; wetness, balance; stacked new, previous
    bool lists = custom_rows::TryWorkingList(values, tracks * CUSTOMTRACKENTRY::kCurves * perCurve) &&
                 custom_rows::TryWorkingList(line, points + 2);
    for (auto& list : classes)
        lists = lists && custom_rows::TryWorkingList(list, points);
    for (CurveEdge& edge : edges)
        lists = lists && custom_rows::TryWorkingList(edge.points, points);
    if (!lists) {
        dc.Restore();
        ReportWorkingListFailure();
        return;
    }
    for (std::size_t k = 0; k < classes.size(); ++k)
        pixlerClasses[k] = std::span<int32_t>(classes[k]);
    const auto valuesOf = [&](std::size_t i, int c) {
        return values.data() + (i * CUSTOMTRACKENTRY::kCurves + static_cast<std::size_t>(c)) * perCurve;
    };
    for (std::size_t i = 0; i < tracks; ++i) {
        const CUSTOMTRACKENTRY& t = drawTrack[i];
        if (t.blks <= 0 || t.wd <= 0)
            break;
        for (int c = 0; c < CUSTOMTRACKENTRY::kCurves; ++c) {
            if (t.Max[c] == 0 || t.Id[c] == 0)
                continue;
            ComputeCurvePoints(valuesOf(i, c), static_cast<int32_t>(i), c, records, extRecords.data(),
                               fit, xrf, evaluated);
        }
    }

    const gfx::Rop2 before = dc.SetRop2(gfx::Rop2::Mask);
    CurveEdge& crossLeft = edges[0];
    CurveEdge& crossRight = edges[1];
    CurveEdge& wetness = edges[2];
    CurveEdge& balance = edges[3];
    for (std::size_t i = 0; i < tracks; ++i) {
        CUSTOMTRACKENTRY& t = drawTrack[i];
        if (t.blks <= 0 || t.wd <= 0)
            break;
        if (t.trackType == custom_kind::kReserve)
            continue;
        const int32_t width = t.blks * t.wd;
        const bool resistivity = t.trackType == custom_kind::kResistivity;
        int32_t tenX = t.xLeft;
        int32_t halfBand = 0;
        bool ratioBand = false;
        CurveEdge* stackNew = &edges[4];
        CurveEdge* stackPrev = &edges[5];
        for (int32_t r = 0; r <= rows; ++r)
            stackPrev->Put(r, {t.xLeft, y});
        for (CurveEdge* edge : {&crossLeft, &crossRight, &wetness, &balance})
            edge->Clear();

        for (int c = 0; c < CUSTOMTRACKENTRY::kCurves; ++c) {
            const uint16_t id = t.Id[c];
            if (t.Max[c] == 0 || id == 0)
                continue;
            const float* list = valuesOf(i, c);
            const gfx::Pen& pen = drawPen[i][static_cast<std::size_t>(c)];
            dc.SetPen(pen);
            const double top = t.Max[c] > 0 ? t.Max[c] : kLogTopFallback;
            const double bottom = t.Min[c] > 0 ? t.Min[c] : kLogBottomFallback;
            const double span = std::log(top) - std::log(bottom);
            const bool pixler = custom_id::Pixler(id);
            const RECORD* record = records;
            int32_t stopped = rows + 1;
            for (int32_t r = 0; r <= rows; ++r) {
                // The curve ends with the last foot drilled: the feet of a row below TD hold
                // no reading to draw down to.
                if (r >= 1 && w.PastWellDepth(record->depth)) {
                    // The points before r are drawn whole: the line takes stopped - 1 of them,
                    // a stacked band stopped + 1.
                    stopped = t.stacked ? r - 1 : r + 1;
                    break;
                }
                // The total gas is read on the full scale of the record that covers the foot.
                const RECORD* covering = custom_rows::CoveringRecord(records, passPoint(r));
                if (covering && covering->totalGasFullScale > 0 && id == custom_id::kTotalGas) {
                    t.Max[c] = covering->totalGasFullScale;
                    t.Min[c] = 0;
                    t.sf[c] = static_cast<float>(t.xRight - t.xLeft) / (t.Max[c] - t.Min[c]);
                }
                double v = list[static_cast<std::size_t>(passPoint(r))];
                if (r == 0 && t.isLog && !(v > 0))
                    v = kLogFirstValueFloor;
                double x = 0;
                if (!t.isLog) {
                    const double offset = std::trunc(v * t.sf[c]);
                    x = t.dir[c] ? t.xLeft + offset : t.xRight - offset;
                } else {
                    if (r >= 1 && !(v > bottom))
                        v = bottom;
                    const double fraction = r >= 1 && resistivity
                                                ? (std::log(v) - std::log(kResistivityScaleBottom)) / span
                                                : std::log(v / bottom) / span;
                    x = t.xLeft + std::trunc(fraction * width);
                    if (r == 0 && custom_id::Wetness(id)) {
                        tenX = TrackX(t.xLeft + std::log(kRatioPivot / bottom) / span * width, t);
                        halfBand = kRatioBandBlocks * t.wd;
                    }
                }
                const int32_t px = TrackX(x, t);
                // Point 0 is the foot above the band, at its top; the feet follow from two
                // feet down.
                const int32_t pointY = r == 0 ? y : footY(r + 1);
                const int32_t footHeight = footY(r + 2) - pointY;
                const gfx::Point point{px, pointY};
                line[static_cast<std::size_t>(r)] = point;
                if (id == custom_id::kNeutronPorosity)
                    crossRight.Put(r, {px + 2, pointY});
                if (id == custom_id::kDensityPorosity)
                    crossLeft.Put(r, point);
                if (custom_id::Wetness(id))
                    wetness.Put(r, point);
                if (custom_id::Balance(id))
                    balance.Put(r, point);
                if (id == custom_id::kWetnessRatio || id == custom_id::kBalanceRatio)
                    ratioBand = true;
                if (t.stacked) {
                    if (r >= 1)
                        t.fillAll = 1;
                    const gfx::Point& previous = stackPrev->points[static_cast<std::size_t>(r)];
                    stackNew->Put(r, {previous.x + (px - t.xLeft), pointY});
                }
                if (r >= 1) {
                    if (w.siteProfile == kHaworthBarProfile && HaworthBar(id)) {
                        dc.SetBrush(gfx::Brush::Solid(t.color[c]));
                        dc.Rectangle({t.xLeft, pointY, px, pointY + footHeight});
                    }
                    if (pixler) {
                        const int32_t zone =
                            classes[static_cast<std::size_t>(id - custom_id::kFirstPixler)]
                                   [static_cast<std::size_t>(passPoint(r))];
                        if (zone > 0 && zone < static_cast<int32_t>(bandColor.size())) {
                            const gfx::Color colour = bandColor[static_cast<std::size_t>(zone)];
                            dc.SetPen(gfx::Pen{gfx::PenStyle::Solid, 1, colour});
                            dc.SetBrush(gfx::Brush::Solid(colour));
                            dc.Rectangle({t.xLeft, pointY, t.xRight - 1, pointY + footHeight});
                            dc.SetPen(pen);
                        }
                    }
                    // The record's own foot is the odd point of the two it covers; the even one
                    // is the odd foot below it.
                    const bool tagRow = record->depth % 100 == kRatioTagDepth && r % 2 != 0;
                    if (tagRow && px > t.xLeft &&
                        (id == custom_id::kWetnessRatio || id == custom_id::kBalanceRatio)) {
                        dc.Save();
                        dc.SetRop2(gfx::Rop2::Copy);
                        dc.SetTextColor(kRatioTagColour);
                        dc.SetTextAlign({gfx::HAlign::Left, gfx::VAlign::Top});
                        if (id == custom_id::kWetnessRatio)
                            dc.TextOut(px + 1, pointY - 3, "WRAT");
                        else
                            dc.TextOut(px - 3 * rowHeight, pointY - 3, "BRAT");
                        dc.Restore();
                    }
                }
                const bool pastBand = screen && pointY > bandEnd;
                if (pastBand || record->depth == 0 || record->depth > bottomDepth + 2) {
                    stopped = r;
                    break;
                }
                if (r % 2 == 0)
                    ++record;
            }

            const int32_t joined = std::max(stopped - 1, 0);
            if (t.stacked) {
                FillStackedBand(dc, stackNew->points, stackPrev->points,
                                std::min(stopped, rows) + 1, t.xLeft, t.color[c]);
                std::swap(stackNew, stackPrev);
            } else if (t.fillBehind[c] && !pixler) {
                if (joined >= 1) {
                    const int32_t edgeX = t.dir[c] ? t.xLeft : t.xRight;
                    auto n = static_cast<std::size_t>(joined);
                    line[n++] = {edgeX, line[static_cast<std::size_t>(joined - 1)].y};
                    line[n++] = {edgeX, line[0].y};
                    dc.Save();
                    dc.SetRop2(gfx::Rop2::Copy);
                    dc.SetBrush(gfx::Brush::Solid(t.color[c]));
                    dc.Polygon(std::span<const gfx::Point>(line.data(), n));
                    dc.Restore();
                }
            } else if (!pixler && joined >= 2) {
                dc.Polyline(std::span<const gfx::Point>(line.data(), static_cast<std::size_t>(joined)));
            }
        }

        if (printing) {
            dc.SetPen(heavyPen);
            for (int32_t k = 0; k < 3; ++k) {
                dc.MoveTo(t.xLeft + k, y - 2);
                dc.LineTo(t.xLeft + k, bandEnd);
            }
        }
        if (ratioBand) {
            // Shaded only where both ratios keep near the pivot value.
            const int32_t n = std::min(wetness.filled, balance.filled);
            for (int32_t r = 1; r < n; ++r) {
                gfx::Point& b = balance.points[static_cast<std::size_t>(r)];
                const gfx::Point& wet = wetness.points[static_cast<std::size_t>(r)];
                if (std::abs(wet.x - tenX) > halfBand || std::abs(b.x - tenX) > halfBand)
                    b.x = wet.x;
            }
        }
        if (t.trackType == custom_kind::kPorosity)
            FillBetweenPorosity(dc, crossLeft.points, crossRight.points,
                                std::min(crossLeft.filled, crossRight.filled), y, t.xLeft,
                                kCrossoverRed);
        if (custom_kind::RatioTrack(t.trackType)) {
            const int32_t n = std::min(wetness.filled, balance.filled);
            FillBetween(dc, balance.points, wetness.points, n, y, t.xLeft, kRatioGreen);
            FillBetween(dc, wetness.points, balance.points, n, y, t.xLeft, kRatioCyan);
        }
    }
    for (auto& list : pixlerClasses)
        list = {};

    // The scale labels, repeated down the band.
    if (rows > 1) {
        const bool coarse = custom_rows::CoarseScale(scaleMode);
        int32_t interval = coarse ? 500 : 200;
        if (printing || geometry_.Request().ForImage()) {
            const int32_t span = bottomDepth - extRecords[0].depth;
            interval = span < 500 ? std::max(10, (span + 9) / 10 * 10) : 1000;
            if (printing && w.pdfPrinter && !coarse)
                interval = 500;
        }
        const RECORD* record = records;
        for (int32_t r = 0; r <= rows; ++r) {
            // The labels stand on the row of the foot whose depth they mark.
            const int32_t labelY = footY(r + 1);
            const auto footDepth = static_cast<int32_t>(extRecords[r + 1].depth);
            if (footDepth > 0 && footDepth % interval == 0 && labelY < bandEnd &&
                labelY > y + 100 && labelY > y + 5 * rowHeight)
                DrawScaleLabels(dc, record, labelY, bandEnd, rowHeight);
            if (record->depth >= bottomDepth || record->depth == 0)
                break;
            if (r % 2 == 0)
                ++record;
        }
    }
    dc.SetRop2(before);
    dc.Restore();
}
