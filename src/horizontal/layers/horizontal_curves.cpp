// The data curves of the horizontal view: gas and CO2 in the gas track; rate, gamma, sonic and
// WRT gamma in the rate and gamma track, with their filled off-scale traces.
#include <algorithm>
#include <limits>

#include "app/LogWindow.h"
#include "curves/elog/Curves.h"
#include "horizontal/HorzDlg.h"
#include "paint/layout/ClearPlacement.h"
#include "platform/gfx/Canvas.h"

namespace {

constexpr int kViewSonicColourItem = 33;
constexpr int kViewWrtColourItem = 6; // " IC5 "
// Past the range by more than a pixel's rounding: the canvas walks a little beyond its edge.
constexpr int32_t kCurveBeyondRange = 8;

// The first count points of a list, never more than it holds.
std::span<const gfx::Point> FirstPoints(const horizontal_curves::PointList& list, int32_t count)
{
    const auto n = static_cast<std::size_t>(std::clamp(count, int32_t{0}, list.Count()));
    return std::span<const gfx::Point>(list.points.data(), n);
}

// An off-scale trace: the backup points closed down to the base line and filled under the mask
// pen, so that the grid stays visible through the fill. The outline is walked as a closed line,
// whose dashes run on from its first point wherever the range's origin stands; a polygon's own
// outline restarts its dashes where the device cuts it.
void FillBackupTrace(gfx::Canvas& dc, std::span<const gfx::Point> backup, gfx::Point first,
                     int32_t baseY, bool closeAtEnd, gfx::Color fill)
{
    if (backup.empty())
        return;
    std::vector<gfx::Point> polygon(backup.begin(), backup.end());
    polygon.front() = first;
    if (closeAtEnd)
        polygon.push_back({polygon.back().x, baseY});
    dc.Save();
    const gfx::Pen outline = dc.CurrentPen();
    dc.SetBrush(gfx::Brush::Solid(fill));
    dc.SetRop2(gfx::Rop2::Mask);
    dc.SetPen(gfx::Pen::Null());
    dc.Polygon(polygon);
    dc.SetPen(outline);
    polygon.push_back(polygon.front());
    dc.Polyline(polygon);
    dc.Restore();
}

} // namespace

int32_t HorzDlg::RateToY(float feetPerHour, int32_t code, int32_t blockHeight,
                         int32_t rateTop) const
{
    return horizontal_curves::RateToY(feetPerHour, code, blockHeight, rateTop,
                                      owner.Options().rateLogScale, owner.rateFromBottom);
}

horizontal_curves::Frame HorzDlg::CurveFrame() const
{
    return {.leftMargin = leftMargin, .scale = scale, .blockHeight = layout.blockHeight,
            .bottomLine = layout.bottomLine, .rateTop = layout.rateTop,
            .gasBottom = layout.gasBottom, .customTracksHeight = layout.customTracksHeight,
            .firstMd = firstMd};
}

int32_t HorzDlg::BuildCurves()
{
    using namespace horizontal_curves;
    LogWindow& w = owner;
    const Frame frame = CurveFrame();
    const CurveSource source =
        w.curves && w.curves->HasData()
            ? CurveSource{std::span<const CURVERECORD>(w.curves->records).first(
                              w.curves->records.size() -
                              std::min(w.curves->records.size(), Curves::kSpareRecords)),
                          w.curves->lastDepth}
            : CurveSource{};
    const Options options{.logGas = settings.logrithmicGas != 0,
                          .logRop = settings.logarithmicRop != 0,
                          .logGamma = settings.logarithmicGamma != 0,
                          .verticalGasScales = settings.useVerticalGasScales != 0,
                          .blockedRop = settings.blockedRop != 0,
                          .gammaOnWellTrack = settings.gammaOnWellTrackOff == 0 && scale == 5,
                          .wrtGammaShown = settings.drawWrtGamma != 0,
                          .rateFullScale = ScaleEntry(kRateFactors, settings.rateScale),
                          .gammaFullScale =
                              static_cast<float>(ScaleEntry(kGammaScales, settings.gammaScale)),
                          .gasScale = settings.gasScale,
                          .gasScales = gasScales,
                          .co2FullScale = ScaleEntry(kCo2Factors, co2ScaleIndex),
                          .feetPerHour = w.Options().rateFeetPerHour,
                          .logRate = w.Options().rateLogScale,
                          .rateFromBottom = w.rateFromBottom,
                          .co2Recorded = geometry.SwitchOn(LogPainter::kSwitchCo2),
                          .sonicShown = w.curves && w.curves->CurvePenOn(curve_value::kSonic),
                          .currentDepth = w.currentDepth,
                          .siteProfile = w.siteProfile};
    const WellTrack track{&path.trace, path.slope};
    curvePoints.Allocate(lastMd - firstMd);
    const std::size_t first = std::min(static_cast<std::size_t>(std::max(firstRow, 0)),
                                       depthRecords.size());
    const std::size_t rows =
        std::min(static_cast<std::size_t>(std::max(rowCount, 0)), depthRecords.size() - first);
    const std::span<RECORD> records(depthRecords.data() + first, rows);
    const std::span<RECORD> taken = CurveRecords(records, options.currentDepth);
    gasBuild_.Start(taken, frame, options);
    rateBuild_.Start(taken, frame, options, curvePoints);
    BuildGamma(taken, frame, options, source, track, curvePoints);
    BlankOldWrtGamma(taken, options);
    wrtBuild_.Start(taken, frame, options, curvePoints);
    BuildSonic(taken, frame, options, source, curvePoints);
    return 2 * static_cast<int32_t>(taken.size()) - 1;
}

void HorzDlg::FreeCurveArrays()
{
    curvePoints.Free();
    curvesBuilt_ = false;
}

int32_t HorzDlg::CurveReachX(const gfx::Pen& pen) const
{
    // A solid one-pixel line sets no pixel for a segment wholly off the range. Other pens, whose
    // joints and dashes run on along the whole curve, draw it whole.
    if (pen.style != gfx::PenStyle::Solid || pen.width > 1)
        return std::numeric_limits<int32_t>::max();
    return DrawnColumns().second + kCurveBeyondRange;
}

void HorzDlg::DrawCurveLine(gfx::Canvas& dc, const horizontal_curves::PointList& list,
                            int32_t count) const
{
    // Along a long lateral only the points near the range are walked; points out of order draw
    // the curve whole.
    const std::span<const gfx::Point> points = FirstPoints(list, count);
    const int32_t reach = CurveReachX(dc.CurrentPen());
    if (reach == std::numeric_limits<int32_t>::max() || points.size() > list.inOrder) {
        dc.Polyline(points);
        return;
    }
    const auto byX = [](const gfx::Point& a, const gfx::Point& b) { return a.x < b.x; };
    const int32_t first = DrawnColumns().first;
    auto from = std::lower_bound(points.begin(), points.end(),
                                 gfx::Point{first - kCurveBeyondRange, 0}, byX);
    auto to = std::upper_bound(from, points.end(), gfx::Point{reach, 0}, byX);
    // The segments that cross into the range from either side.
    if (from != points.begin())
        --from;
    if (to != points.end())
        ++to;
    dc.Polyline(std::span<const gfx::Point>(from, to));
}

void HorzDlg::DrawGasCurves()
{
    LogWindow& w = owner;
    gfx::Canvas& dc = ImageDc();
    const int32_t count = (curveRecordSpan + 1) / 2;
    int first = colour_item::kTotalGas;
    const int32_t gases = settings.numberOfGases;
    const int last = std::clamp(gases, 0, horizontal_curves::kGasChannels - 1);
    const bool co2 = geometry.SwitchOn(LogPainter::kSwitchCo2);
    // The gas points are built as far as the lines drawn reach; the fill behind them takes all.
    int32_t reach = std::numeric_limits<int32_t>::max();
    if (settings.fillBehindGas == 0) {
        reach = co2 ? CurveReachX(w.colourPens[colour_item::kCo2]) : 0;
        for (int j = first; j <= last; ++j)
            reach = std::max(reach, CurveReachX(w.colourPens[static_cast<std::size_t>(j)]));
    }
    gasBuild_.BuildThrough(reach, curvePoints);
    dc.Save();
    if (settings.fillBehindGas != 0) {
        dc.SetPen(w.colourPens[colour_item::kTotalGas]);
        const auto total = FirstPoints(curvePoints.gas[0], count);
        std::vector<gfx::Point> outline{{leftMargin, layout.gasBottom}};
        outline.insert(outline.end(), total.begin(), total.end());
        FillBackupTrace(dc, outline, outline.front(), layout.gasBottom, true,
                        w.colourTable[colour_item::kHorzGasFill].colour);
        first = colour_item::kTotalGas + 1;
    }
    for (int j = first; j <= last; ++j) {
        dc.SetPen(w.colourPens[static_cast<std::size_t>(j)]);
        DrawCurveLine(dc, curvePoints.gas[static_cast<std::size_t>(j)], count);
    }
    if (co2) {
        dc.SetPen(w.colourPens[colour_item::kCo2]);
        DrawCurveLine(dc, curvePoints.gas[horizontal_curves::kGasChannels - 1], count);
    }
    dc.Restore();
}

void HorzDlg::DrawRateCurve()
{
    LogWindow& w = owner;
    gfx::Canvas& dc = ImageDc();
    const gfx::Pen& itemPen = w.colourPens[colour_item::kRates];
    const gfx::Pen pen = scale == 5 ? itemPen : gfx::Pen{itemPen.style, 1, itemPen.color};
    dc.Save();
    const ClippedAround underLabels(dc, rateTrackLabels);
    dc.SetPen(pen);
    // The rate points are built as far as the line drawn reaches; a wrapped trace's fill has
    // every point already.
    rateBuild_.BuildThrough(curvePoints.rateWrapped ? std::numeric_limits<int32_t>::max()
                                                    : CurveReachX(pen),
                            curvePoints);
    DrawCurveLine(dc, curvePoints.rate);
    if (curvePoints.rateWrapped) {
        const auto& backup = curvePoints.rateBackup.points;
        std::vector<gfx::Point> outline{{leftMargin, layout.bottomLine}};
        outline.insert(outline.end(), backup.begin(), backup.end());
        FillBackupTrace(dc, outline, outline.front(), layout.bottomLine, true,
                        w.colourTable[colour_item::kHorzGasFill].colour);
    }
    dc.Restore();
}

void HorzDlg::DrawGammaCurve()
{
    if (curvePoints.gamma.points.empty())
        return;
    LogWindow& w = owner;
    gfx::Canvas& dc = ImageDc();
    dc.Save();
    const ClippedAround underLabels(dc, rateTrackLabels);
    dc.SetPen(w.colourPens[colour_item::kGamma]);
    DrawCurveLine(dc, curvePoints.gamma);
    if (curvePoints.gammaWrapped)
        FillBackupTrace(dc, curvePoints.gammaBackup.points, {leftMargin, layout.bottomLine},
                        layout.bottomLine, false,
                        w.colourTable[colour_item::kOffScaleGammaFill].colour);
    dc.Restore();
}

void HorzDlg::DrawSonicCurve()
{
    if (curvePoints.sonic.points.empty())
        return;
    gfx::Canvas& dc = ImageDc();
    dc.Save();
    const ClippedAround underLabels(dc, rateTrackLabels);
    dc.SetPen(owner.colourPens[kViewSonicColourItem]);
    DrawCurveLine(dc, curvePoints.sonic, curvePoints.gamma.Count());
    dc.Restore();
}

void HorzDlg::DrawWrtGammaCurve()
{
    // Its points are built as far as the line drawn reaches; a wrapped trace's fill has every
    // point already.
    const gfx::Pen& pen = owner.colourPens[kViewWrtColourItem];
    wrtBuild_.BuildThrough(curvePoints.wrtWrapped ? std::numeric_limits<int32_t>::max()
                                                  : CurveReachX(pen),
                           curvePoints);
    if (curvePoints.wrt.points.empty())
        return;
    gfx::Canvas& dc = ImageDc();
    dc.Save();
    const ClippedAround underLabels(dc, rateTrackLabels);
    dc.SetPen(pen);
    DrawCurveLine(dc, curvePoints.wrt);
    if (curvePoints.wrtWrapped)
        FillBackupTrace(dc, curvePoints.wrtBackup.points, {leftMargin, layout.bottomLine},
                        layout.bottomLine, false, gfx::kRed);
    dc.Restore();
}
