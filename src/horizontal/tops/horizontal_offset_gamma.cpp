// Drawing the offset gamma curves on the horizontal view's section plot: the anchor curve from the
// left margin, and the target curve repeated along the lateral, each copy shifted by the dip of
// the sections crossed, with its fill and the highlight of low readings.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "app/LogWindow.h"
#include "horizontal/HorzDlg.h"
#include "platform/gfx/Canvas.h"
#include "wellfile/records/StoredNumber.h"

namespace {

// Plots offset gamma readings sideways from a base line, with depth running down the section plot.
// DrawTargetCurveSeries walks the lateral from left to right and has DrawOffsetGammaCurve draw
// each copy, which passes its points on to DrawGammaHighlights. The copies depend on their order:
// each adds the dip crossed since the one before to gammaDipShift, and lastCrossedSection
// remembers where that dip changed. The dated slot also moves forward along the way, so that later
// copies can use a curve recorded deeper in the well.
constexpr float kGammaDeflectionBlocks = 20;
constexpr double kDegreesPerRadian = 57.2957795;
constexpr float kGammaSampleStep = 2;
const gfx::Color kLowGammaHighlight = gfx::Rgb(255, 192, 64);
constexpr float kHighlightRise = 0.3f;
// Copies of the target curve come this many feet apart at the 5-inch scale, twice that below.
constexpr int32_t kTargetCopyFeet = 150;
constexpr int32_t kTargetCopyFeetNarrow = 300;
// A copy this close to a section's end steps back left.
constexpr int32_t kCopyNearSectionEnd = 50;
constexpr int32_t kCopyStepBack = 10;
// A dated curve serves from this far above its depth.
constexpr int32_t kDatedCurveLead = 50;

} // namespace

// The feet of TVD gained over a run at the section's dip in degrees. The sign comes from the dip
// alone: 150 ft at 2 degrees gives about 5.2, and at -2 degrees about -5.2.
float HorzDlg::CurveDipShift(int32_t j, float run) const
{
    const float dip = viewSections[static_cast<std::size_t>(j)].dip;
    return static_cast<float>(std::fabs(run) * std::tan(dip / kDegreesPerRadian));
}

void HorzDlg::DrawOffsetGammaCurve(int32_t x0, int32_t interval, bool target, int32_t datedSlot)
{
    LogWindow& w = owner;
    const horizontal_tops::OffsetData& d = offsetData;
    const int32_t s = SectionOfImageX(x0);
    if (s < 0)
        return;
    const HORZSECTION& section = viewSections[static_cast<std::size_t>(s)];
    const float fullScale = static_cast<float>(
        horizontal_curves::ScaleEntry(kGammaScales, settings.gammaScale));
    // Pixels per API unit, with full scale spanning 20 block heights: blocks of 10 pixels and a
    // full scale of 200 give 1 pixel per API.
    const float perApi = kGammaDeflectionBlocks * static_cast<float>(layout.blockHeight) / fullScale;
    // The count is shared by the target and dated curves and may exceed the chosen list, so
    // samples are read through SampleAt and not by direct index.
    const int32_t n = target ? d.targetCount : d.anchor.count;
    const bool dated = target && datedSlot >= 1 && datedSlot <= horizontal_tops::kMostDatedCurves;
    const std::vector<horizontal_tops::CurveSample>& samples =
        dated ? d.dated[static_cast<std::size_t>(datedSlot)].curve.samples
              : (target ? d.target.samples : d.anchor.samples);

    int32_t offset = target ? targetOffset : anchorOffset;
    // A dated curve replaces the set offset by the difference of the KB elevations, but only when
    // both are known: 1520 against 1500 gives 20 ft.
    if (dated) {
        const float slotKb = d.dated[static_cast<std::size_t>(datedSlot)].kb;
        if (w.kbElevation > 0 && slotKb > 0)
            offset = Whole(slotKb - w.kbElevation);
    }

    // The part of the interval that lies before the last crossed section's end. With that end at
    // 10100, this copy at 10200 and an interval of 150, the interval starts at 10050 and run is
    // 50: 50 ft take the dip of section s - 1 and 100 ft that of s.
    int32_t run = 0;
    if (s >= 1 && s != lastCrossedSection) {
        const float lastEnd = viewSections[static_cast<std::size_t>(lastCrossedSection)].endMd;
        run = Whole(lastEnd) -
              Whole(static_cast<float>(firstMd) +
                    static_cast<float>(x0 - leftMargin) / static_cast<float>(scale) -
                    static_cast<float>(interval));
    }
    if (run > 0) {
        gammaDipShift += CurveDipShift(s - 1, static_cast<float>(run)) +
                         CurveDipShift(s, static_cast<float>(interval - run));
        lastCrossedSection = s;
    } else if (section.dip != 0) {
        gammaDipShift += CurveDipShift(s, static_cast<float>(interval));
    }
    // With multiple target gammas no dip is carried from copy to copy, so each starts at its
    // section's own TVD plus the offset.
    if (settings.useMultipleTargetGammas != 0)
        gammaDipShift = 0;

    // v follows the section's TVD and places the points, while the samples start at the shifted
    // depth: a start of 8000, a shift of 5 and an offset of 20 begin at the first sample not above
    // 8015.
    float v = section.startTvd;
    const float from = v - gammaDipShift + static_cast<float>(offset);
    int32_t first = 0;
    while (first < n && horizontal_tops::SampleAt(samples, first).depth < from)
        ++first;
    if (first >= n)
        return;

    // The returns above come before Save, so each Save meets its Restore.
    gfx::Canvas& dc = ImageDc();
    dc.Save();
    dc.SetRop2(gfx::Rop2::Mask);
    dc.SetBrush(gfx::Brush::Solid(w.colourTable[colour_item::kOffScaleGammaFill].colour));
    dc.SetPen(w.colourPens[colour_item::kGamma]);
    const float highlight = static_cast<float>(settings.highliteTargetGammaBelow);
    const int32_t top = layout.sectionPlotTop;
    const int32_t thresholdX = Whole(static_cast<float>(x0) + highlight * perApi);
    std::vector<gfx::Point> curve;
    std::vector<gfx::Point> threshold;
    int32_t x = x0;
    int32_t y = top;
    // The end is inclusive, and an index past the samples reads as gamma 0, which brings the curve
    // back to x0.
    for (int32_t i = first; i <= n; ++i) {
        if (i == first)
            dc.MoveTo(x, y);
        x = Whole(static_cast<float>(x0) + horizontal_tops::SampleAt(samples, i).gamma * perApi);
        y = Whole(static_cast<float>(y) + section.verticalScale);
        dc.LineTo(x, y);
        // y is computed afresh from v, so rounding does not build up from one sample to the next.
        y = Whole(static_cast<float>(top) + (v - section.startTvd) * section.verticalScale);
        if (section.faultOffset != 0)
            y = Whole(static_cast<float>(y) + section.faultOffset * section.verticalScale);
        curve.push_back({x, y});
        threshold.push_back({thresholdX, y});
        if (v > section.endTvd)
            break;
        v += kGammaSampleStep;
        if (y >= layout.sectionPlotBottom)
            break;
    }
    // Counted before the two closing points, which run back along the base line x0 to make the
    // curve a polygon for the fill.
    const auto points = static_cast<int32_t>(curve.size());
    curve.push_back({x0, y});
    curve.push_back({x0, top});
    threshold.push_back({x0, y});
    if (target && settings.fillBehindTargetGamma != 0)
        dc.Polygon(curve);
    if (target && highlight > 0)
        DrawGammaHighlights(curve, threshold, points + 1, x0);
    dc.Restore();
}

// Fills the gap between curve and threshold, one four-sided piece per sample that reads above the
// base line and below the threshold.
void HorzDlg::DrawGammaHighlights(std::span<const gfx::Point> curve,
                                  std::span<const gfx::Point> threshold, int32_t count,
                                  int32_t x0)
{
    if (curve.empty())
        return;
    const int32_t s = SectionOfImageXLessMargin(curve.front().x);
    if (s < 0)
        return;
    const float scaleOfSection = viewSections[static_cast<std::size_t>(s)].verticalScale;
    // Pieces reach up by 0.3 of a scaled block: a vertical scale of 2 and blocks of 10 pixels give
    // 6 pixels.
    const int32_t rise =
        Whole(static_cast<float>(Whole(scaleOfSection * static_cast<float>(layout.blockHeight))) *
              kHighlightRise);
    gfx::Canvas& dc = ImageDc();
    dc.Save();
    dc.SetPen(gfx::Pen::Null());
    dc.SetBrush(gfx::Brush::Solid(kLowGammaHighlight));
    dc.SetRop2(gfx::Rop2::Mask);
    // Stops one short of the curve's end because each piece also reads the point after its own.
    const auto last = static_cast<int32_t>(std::min(curve.size() - 1, threshold.size()));
    for (int32_t i = 0; i < std::min(count, last); ++i) {
        const gfx::Point p = curve[static_cast<std::size_t>(i)];
        const gfx::Point q = threshold[static_cast<std::size_t>(i)];
        if (!(x0 < p.x && p.x < q.x))
            continue;
        const gfx::Point next = curve[static_cast<std::size_t>(i) + 1];
        const bool previousBeyond = i > 0 && curve[static_cast<std::size_t>(i) - 1].x > q.x;
        const int32_t nextRaise = next.x > q.x ? 2 : 0;
        // The right edge stays on the threshold, and the next point is cut off there when it lies
        // beyond.
        const std::array<gfx::Point, 4> polygon = {{{q.x, p.y - rise + (previousBeyond ? 2 : 0)},
                   {p.x + 1, p.y - rise},
                   {std::min(next.x + 1, q.x), next.y - 1 - nextRaise},
                   {q.x, next.y - nextRaise}}};
        dc.Polygon(polygon);
    }
    dc.Restore();
}

// The search starts at the slot in use, and the last slot that qualifies wins. With curves at 9000
// and 9500, an MD of 8960 picks the first and 9460 the second; 0 means the undated target curve.
int32_t HorzDlg::PickDatedCurve(int32_t x) const
{
    const horizontal_tops::OffsetData& d = offsetData;
    const int32_t md = Whole(static_cast<float>(firstMd) +
                             static_cast<float>(leftMargin + x) / static_cast<float>(scale));
    int32_t picked = 0;
    const int32_t lastSlot = std::min(d.datedCount, horizontal_tops::kMostDatedCurves);
    for (int32_t i = std::max(d.currentDatedSlot, 0); i <= lastSlot; ++i) {
        const int32_t depth = d.dated[static_cast<std::size_t>(i)].depth;
        if (depth > 0 && md > depth - kDatedCurveLead)
            picked = i;
    }
    return picked;
}

void HorzDlg::DrawTargetCurveSeries()
{
    horizontal_tops::OffsetData& d = offsetData;
    gammaDipShift = 0;
    d.currentDatedSlot = 0;
    const int32_t interval = scale >= 5 ? kTargetCopyFeet : kTargetCopyFeetNarrow;
    // A lateral from 10000 to 11000 at 150 ft gives 6 + 1 copies, and the loop ends sooner once
    // one passes the right edge.
    const int32_t copies = (lastMd - firstMd) / interval + 1;
    gfx::Canvas& dc = ImageDc();
    dc.SetPen(owner.colourPens[colour_item::kGamma]);
    for (int32_t i = 0; i < copies; ++i) {
        int32_t x = leftMargin + (i + 1) * interval * scale;
        const int32_t s = SectionOfImageXLessMargin(x);
        if (s >= 0) {
            // With the section ending at 1000, a copy at 1020 is drawn at 1010.
            const int32_t endX = viewSections[static_cast<std::size_t>(s)].endX;
            if (endX - kCopyNearSectionEnd < x && x < endX + kCopyNearSectionEnd)
                x -= kCopyStepBack;
        }
        DrawOffsetGammaCurve(x, interval, true, d.currentDatedSlot);
        // Picked after drawing, so the slot serves the next copy and the first one always uses the
        // undated target curve.
        if (d.datedCount > 0 && d.currentDatedSlot < d.datedCount)
            d.currentDatedSlot = PickDatedCurve(x);
        if (x > layout.rightEnd)
            break;
    }
}
