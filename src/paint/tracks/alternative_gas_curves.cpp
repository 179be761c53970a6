// The gas curves of the alternative gas layout: total gas across the gas track and the seven
// components across the second gas track, each drawn as one curve over a run of rows.
#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <vector>

#include "paint/LogRenderer.h"
#include "common/OneOf.h"
#include "paint/page/CoarseRows.h"
#include "paint/tracks/AlternativeGasScales.h"
#include "paint/tracks/RateTrackSpan.h"
#include "wellfile/settings/ProfileTraits.h"
#include "paint/tracks/GasCurveIndex.h"

namespace {

constexpr int kCurves = LogPainter::kGasCurveCount;
constexpr int kTotalCurve = 0;
constexpr uint16_t kWrapColourProfile = 11;
constexpr int32_t kGasTrackUnits = 20;
constexpr int32_t kHeavyGasLineEvery = 5;
constexpr gfx::Color kWrapGrey = gfx::Rgb(216, 216, 216);

// OfResponse divides a component by its 1 % test response before scaling it; AsRead scales the
// stored reading straight onto the second track's width.
enum class ComponentForm { OfResponse, AsRead };

// Where the curves go, on screen or on paper.
struct GasGeometry {
    int32_t gasX = 0;
    int32_t gasUnit = 0;
    int32_t secondX = 0;                  // the total-gas track's right end
    int32_t secondUnit = 0;
    int32_t secondCount = 0;
    // Right limit that component curves and printed row lines are held to.
    int32_t gasEnd = 0;
    int32_t charWidth = 0;
    int32_t origin(int curve) const { return curve == kTotalCurve ? gasX : secondX; }
};

// Every measure is taken from the same set, printed or screen, so the drawing code below needs no
// printing test for its positions.
GasGeometry GeometryOf(const LogPainter& p)
{
    GasGeometry g;
    g.gasX = p.Printing() ? p.printGasTrackX : p.gasTrackX;
    g.gasUnit = p.Printing() ? p.printGasUnitWidth : p.gasCellWidth;
    g.secondX = p.Printing() ? p.printGasTrackAltX : p.gasTrackAltX;
    g.secondUnit = p.Printing() ? p.printSecondGasUnitWidth : p.secondGasCellWidth;
    g.secondCount = p.Printing() ? p.printGasExtraCellCount : p.gasExtraCellCount;
    g.gasEnd = p.Printing() ? p.printGasTrackRight : p.gasLineEndX;
    g.charWidth = p.Printing() ? p.printUnitWidth : p.charWidth;
    return g;
}

// One step's readings: the magnitudes, the tags and the 1 % responses of C1 .. NC5.
struct GasReading {
    std::array<double, kCurves> values{};
    // A tagged curve gets a label at the end of its segment for this step.
    LogPainter::GasLabelMarks tagged{};
    std::array<double, kCurves> responses{};
};

// A response of 0 or below reads as 1, so the percentage stays the reading itself.
double Response(float stored)
{
    return stored > 0 ? stored : 1.0;
}

// The sign of a stored reading is only a tag, so the value is its magnitude: -12.5 reads as 12.5,
// tagged. Coarse scales then replace the values with the largest of the row's record group, so
// that a peak between rows is not lost.
GasReading ReadStep(const LogPainter& p, const RECORD* record, bool coarse)
{
    GasReading r;
    const RECORD& own = *record;
    const std::array<float, kCurves> stored = {own.totalGas, own.c1,  own.c2,  own.c3,
                                               own.ic4,      own.nc4, own.ic5, own.nc5};
    for (int c = 0; c < kCurves; ++c) {
        r.values[c] = std::fabs(stored[c]);
        r.tagged[c] = stored[c] < 0;
    }
    if (coarse) {
        // The seven maxima run from total gas to IC5, in curve order; NC5 keeps the magnitude of
        // the record's own reading.
        std::array<int32_t, 7> maxima{};
        (void)p.GroupMaxGasValues(record, maxima);
        for (std::size_t c = 0; c < maxima.size(); ++c)
            r.values[c] = maxima[c];
        (void)p.CollectGasLabelMarks(record, r.tagged);
    }
    // Curves 1 to 6 take factors 0 to 5, and NC5 has a field of its own. Entry 0, total gas, stays
    // 0 and must not be used as a divisor.
    for (int c = gas_curve::kC1; c < gas_curve::kNc5; ++c)
        r.responses[c] = Response(own.gasTestFactors[c - gas_curve::kC1]);
    r.responses[gas_curve::kNc5] = Response(own.nc5TestFactor);
    return r;
}

// The x of every curve for one step; a curve whose scale type is outside its table keeps xs.
struct StepPositions {
    std::array<int32_t, kCurves> xs{};
    int32_t wrappedX = 0;                 // total gas on the tenfold scale
    bool offScale = false;                // total gas past the gas track
};

// The caller passes the same step object for each row, because a curve without a valid scale type
// keeps the x that the row before left in it.
void PlaceStep(const LogPainter& w, const GasGeometry& g, const RECORD& record, const GasReading& r,
               ComponentForm form, StepPositions& step)
{
    const int32_t type = record.gasScaleCode;
    step.offScale = false;
    if (const auto offset = TotalGasOffset(type, r.values[kTotalCurve], g.gasUnit, false)) {
        const int32_t x = PixelFromPosition(g.gasX + *offset);
        // With secondX at 400, an x of 399 stays, 400 becomes 399 and 401 becomes 400. A stored x
        // equal to secondX therefore means off scale, which is the test FillTotalGasWrap relies
        // on.
        step.offScale = x > g.secondX;
        // Full scale stays one pixel inside the track; only what lies past it wraps.
        step.xs[kTotalCurve] = x < g.secondX ? x : (x == g.secondX ? g.secondX - 1 : g.secondX);
        step.wrappedX = PixelFromPosition(
            g.gasX + TotalGasOffset(type, r.values[kTotalCurve], g.gasUnit, true).value_or(0));
    }
    const int32_t componentType = record.gasCurveScaleType;
    const bool doubled = OneOf(w.View().SiteProfile(), {4, 64, 11});
    for (int c = gas_curve::kC1; c <= gas_curve::kNc5; ++c) {
        std::optional<double> offset;
        if (form == ComponentForm::AsRead) {
            offset = RawComponentOffset(componentType, r.values[c], g.secondCount * g.secondUnit);
        } else {
            // A reading of 30 against a response of 60 gives 0.5. In the doubled profiles C2 to
            // IC5 would plot that as 1.0, C1 plots total gas over the C1 response instead, and NC5
            // is left as it is.
            double percent = r.values[c] / r.responses[c];
            if (doubled && c == gas_curve::kC1)
                percent = r.values[kTotalCurve] / r.responses[gas_curve::kC1];
            else if (doubled && c < gas_curve::kNc5)
                percent *= 2;
            offset = ComponentOffset(componentType, percent, g.secondUnit);
        }
        // Only the right side is limited here; the drawing loop raises positions left of the track
        // to its origin.
        if (offset)
            step.xs[c] = std::min(PixelFromPosition(g.secondX + *offset), g.gasEnd);
    }
}

// Extra parallel lines that thicken a curve whose pen is not solid, by its line width.
int32_t ExtraLines(const LogPainter& p, int32_t lineWidth)
{
    // The clamp keeps the width inside the five columns of the table below. On screen the width
    // itself is the number of extra lines.
    const std::size_t w = static_cast<std::size_t>(std::clamp(lineWidth, 0, 4));
    if (!p.Printing())
        return static_cast<int32_t>(w);
    static constexpr std::array<std::array<int32_t, 5>, 4> kPrinted = {{
        {1, 2, 3, 4, 3},
        {1, 2, 5, 6, 3},
        {1, 3, 8, 12, 4},
        {2, 8, 15, 20, 5},
    }};
    const int32_t h = p.printUnitWidth;
    // Wider print units need more copies for the same apparent weight: width 3 at a unit of 60
    // takes the third row and gives 12 extra lines.
    const std::size_t row = h <= 20 ? 0 : h <= 40 ? 1 : h <= 80 ? 2 : 3;
    return kPrinted[row][w];
}

// The printed grid under the curves: row lines and the unit lines of both tracks.
void DrawPrintGrid(gfx::Canvas& dc, const LogPainter& p, const GasGeometry& g, int32_t y0,
                   int32_t d, int32_t steps)
{
    const int32_t bottom = y0 + steps * d;
    // Thickness comes from one-pixel neighbours to the right, so lines = 3 covers x to x + 2.
    const auto vertical = [&](const gfx::Pen& pen, int32_t x, int32_t lines) {
        dc.SetPen(pen);
        for (int32_t k = 0; k < lines; ++k) {
            dc.MoveTo(x + k, y0);
            dc.LineTo(x + k, bottom);
        }
    };
    const auto unitPen = [&](int32_t j) -> const gfx::Pen& {
        return p.printPens[j % kHeavyGasLineEvery == 0 ? LogPainter::kPrintHeavyGridPen
                                                       : LogPainter::kPrintGridPen];
    };
    dc.SetPen(p.printPens[LogPainter::kPrintGridPen]);
    for (int32_t y = y0; y < bottom; y += d) {
        dc.MoveTo(g.gasX + 1, y);
        dc.LineTo(g.gasEnd, y);
    }
    for (int32_t j = 0; j < kGasTrackUnits; ++j)
        vertical(unitPen(j), g.gasX + j * g.gasUnit, j == 0 ? 2 : 1);
    vertical(p.printPens[LogPainter::kPrintBorderPen], g.secondX, 3);
    // Starts at 1 because the border just drawn stands at unit 0, and includes secondCount so that
    // the track is closed by a double line.
    for (int32_t j = 1; j <= g.secondCount; ++j)
        vertical(unitPen(j), g.secondX + j * g.secondUnit, j == g.secondCount ? 2 : 1);
}

// One segment of a curve from (from, y) to (to, y + d): a line with point-to-point gas lines,
// else a step; a pen that is not solid is thickened with parallel copies.
void DrawGasSegment(gfx::Canvas& dc, int curve, int32_t from, int32_t to, int32_t y, int32_t d,
                    bool pointToPoint, int32_t extra, int32_t charWidth)
{
    // The step form runs across at the top of the row and then down at the new value; it ignores
    // extra.
    if (!pointToPoint) {
        dc.MoveTo(from, y);
        dc.LineTo(to, y);
        dc.LineTo(to, y + d);
        return;
    }
    dc.MoveTo(from, y);
    dc.LineTo(to, y + d);
    for (int32_t k = 1; k <= extra; ++k) {
        if (curve == kTotalCurve) {
            // Copies must be shifted across the line's direction to thicken it. With charWidth 8,
            // a move from 100 to 103 is steep and shifts sideways, while one from 100 to 140
            // shifts down.
            const bool steep = std::abs(to - from) < charWidth;
            const int32_t dx = steep ? k : 0;
            const int32_t dy = steep ? 0 : k;
            dc.MoveTo(from + dx, y + dy);
            dc.LineTo(to + dx, y + d + dy);
        }
        else {
            dc.MoveTo(from, y + k);
            dc.LineTo(to + k, y + k);
            dc.LineTo(to + k, y + d);
        }
    }
}

} // namespace

// Fills values with the group's largest magnitudes, cut to whole numbers, and returns the group's
// record count. Readings of -12.9 and 7 give 12. In scale mode 4 or with five-foot rows the group
// size depends on first[-1], so that record must be readable.
int32_t LogPainter::GroupMaxGasValues(const RECORD* first, std::array<int32_t, 7>& values) const
{
    const int32_t size = Request().scaleMode == 4 || FiveFootRateRows() ? RecordsInRow(4, first[-1])
                                                                        : RecordsInRow(3, *first);
    values.fill(0);
    for (const RECORD& r : std::span(first, static_cast<std::size_t>(size))) {
        const std::array<float, 7> gases = {r.totalGas, r.c1, r.c2, r.c3, r.ic4, r.nc4, r.ic5};
        for (std::size_t i = 0; i < gases.size(); ++i)
            values[i] = std::max(values[i], PixelFromPosition(std::fabs(gases[i])));
    }
    return size;
}

// Handles one run of off-scale rows starting at index and returns the index to go on from. For
// point x values 380, 400, 400, 390 and secondX 400, index 0 returns 1, index 1 fills two rows and
// returns 3. The result is always past index, which is what ends the caller's loop.
int32_t LogPainter::FillTotalGasWrap(gfx::Canvas& dc, std::span<const int32_t> wrappedX,
                                     std::span<const gfx::Point> points,
                                     std::vector<gfx::Point>& work, int32_t h, int32_t count,
                                     int32_t index)
{
    const GasGeometry g = GeometryOf(*this);
    int32_t end = index;
    while (end < count && points[static_cast<std::size_t>(end)].x >= g.secondX)
        ++end;
    if (end == index)
        return index + 1;

    const bool pointToPoint = Request().gasLineStyle == 1;
    // On screen the polygon may not rise above the log's top edge into the area over it.
    const int32_t topLimit = Printing() ? 0 : logTopY;
    // Values too large even for the tenfold scale stop at the track's right end.
    const auto held = [&](int32_t x) { return std::min(x, g.secondX); };
    work.clear();
    const gfx::Point& first = points[static_cast<std::size_t>(index)];
    // A point's y is the bottom of its row, so the step form begins one row height higher to cover
    // the whole first row.
    work.push_back({g.gasX, std::max(first.y - (pointToPoint ? 0 : h), topLimit)});
    for (int32_t i = index; i < end; ++i) {
        const gfx::Point& p = points[static_cast<std::size_t>(i)];
        const int32_t x = held(wrappedX[static_cast<std::size_t>(i)]);
        if (!pointToPoint)
            work.push_back({x, std::max(p.y - h, topLimit)});
        work.push_back({x, p.y});
    }
    const int32_t lastY = points[static_cast<std::size_t>(end - 1)].y;
    work.push_back({g.gasX, pointToPoint ? lastY + h / 2 : lastY});

    dc.Save();
    const gfx::Color fill = View().SiteProfile() == kWrapColourProfile
                                ? colourTable[colour_item::kOffScaleRatesFill].colour
                                : kWrapGrey;
    dc.SetPen(gfx::Pen{gfx::PenStyle::Solid, 1, gfx::kBlack});
    dc.SetBrush(gfx::Brush::Solid(fill));
    // The fill is drawn after the grid and curves; masking merges it with them instead of painting
    // over them.
    dc.SetRop2(gfx::Rop2::Mask);
    dc.Polygon(work);
    dc.Restore();
    return end;
}

namespace {

// Draws rows from first down, joined to the curve ends left by the previous paint. A nonzero
// restore starts from the kept copy of those ends instead.
void DrawAlternativeGasCurves(LogPainter& p, gfx::Canvas& dc, const RECORD* first, int32_t h,
                              int32_t y0, int32_t rows, int restore, ComponentForm form)
{
    const LogPainter& w = p;
    if (p.Options().customTracksOn && !p.SwitchOn(LogPainter::kSwitchGas))
        return;
    if (restore != 0)
        p.gasCurveEnds = p.gasCurveEndsKept;
    const GasGeometry g = GeometryOf(p);
    const bool coarse = w.Request().scaleMode == 3 || w.Request().scaleMode == 4;
    const bool halfRows = p.FiveFootRateRows();
    // Half rows draw two steps to a row, so all vertical distances below, including the height
    // given to FillTotalGasWrap, are d and not h.
    const int32_t d = halfRows ? h / 2 : h;
    const int32_t steps = halfRows ? 2 * rows : rows;
    const bool pointToPoint = w.Request().gasLineStyle == 1;
    // The zoom miniature shows total gas alone.
    const int curves = p.zoomRender ? 1 : kCurves;

    dc.Save();
    if (p.Printing())
        DrawPrintGrid(dc, p, g, y0, d, steps);

    StepPositions step;
    step.xs = p.gasCurveEnds;
    std::array<int32_t, kCurves> previous{};
    std::vector<gfx::Point> totalPoints;
    std::vector<int32_t> wrapped;
    bool offScalePage = false;
    // The first pass reads the record before first and draws nothing; it only supplies the
    // starting positions. In scale mode 4, or on coarse scales with half rows, grouping looks back
    // one record more, so two records before first must be readable.
    const RECORD* record = first - 1;
    int32_t y = y0 - d;
    for (int32_t s = 0; s <= steps; ++s) {
        const GasReading reading = ReadStep(p, record, coarse);
        PlaceStep(w, g, *record, reading, form, step);
        if (s == 0) {
            previous = step.xs;
        } else {
            for (int c = 0; c < curves; ++c) {
                const int32_t origin = g.origin(c);
                const int32_t to = std::max(step.xs[c], origin);
                // Carried positions may lie left of the track, so the start is raised to the
                // origin as well.
                previous[c] = std::max(previous[c], origin);
                // A zero reading leaves a gap that the next reading bridges.
                if (to == origin)
                    continue;
                const int32_t held = std::min(to, g.gasEnd);
                const COLORITEM& item = p.colourTable[static_cast<std::size_t>(c)];
                dc.SetPen(p.Printing() ? p.printPens[static_cast<std::size_t>(c)]
                                       : p.colourPens[static_cast<std::size_t>(c)]);
                DrawGasSegment(dc, c, previous[c], held, y, d, pointToPoint,
                               item.style != 0 ? ExtraLines(p, item.width) : 0, g.charWidth);
                previous[c] = held;
                if (reading.tagged[c])
                    p.DrawGasCurveLabel(dc, held, y + d, c);
            }
            // Both lists grow on every drawn step, even after a zero reading, because
            // FillTotalGasWrap reads them by the same index.
            totalPoints.push_back({previous[kTotalCurve], y + d});
            wrapped.push_back(step.wrappedX);
            offScalePage = offScalePage || step.offScale;
        }
        const int32_t groupSize =
            coarse ? (halfRows || w.Request().scaleMode == 4 ? RecordsInRow(4, record[-1]) : 5) : 1;
        y += d;
        // Halving an odd height loses a pixel, which the three-record group gives back: h = 15
        // makes steps of 7 and 8.
        if (halfRows && groupSize == 3 && h % 2 != 0)
            ++y;
        // The starting pass moves just one record, from first - 1 to first; later passes move a
        // whole group.
        record += s == 0 ? 1 : groupSize;
    }

    if (offScalePage) {
        dc.SetPen(p.Printing() ? p.printPens[kTotalCurve] : p.colourPens[kTotalCurve]);
        std::vector<gfx::Point> work;
        const int32_t count = static_cast<int32_t>(totalPoints.size());
        for (int32_t i = 0; i < count;)
            i = p.FillTotalGasWrap(dc, wrapped, totalPoints, work, d, count, i);
    }
    dc.Restore();
    // The next paint continues from these ends, so the curve does not break between paints.
    p.gasCurveEnds = previous;
    p.gasCurveEndsKept = previous;
}

} // namespace

// A nonzero form is passed on as the restore flag: the curves then resume from the kept ends. The
// choice between raw and response-based components comes from the site profile and the gas grid
// variant.
void LogPainter::DrawGasCurves(gfx::Canvas& dc, const RECORD* first, int32_t h, int32_t y0,
                               int32_t rows, int form)
{
    if (ProfileHas(View().SiteProfile(), ProfileTrait::RawGasComponents) && !GasGridVariant()) {
        DrawGasCurvesRawComponents(dc, first, h, y0, rows, form);
        return;
    }
    DrawAlternativeGasCurves(*this, dc, first, h, y0, rows, form, ComponentForm::OfResponse);
}

void LogPainter::DrawGasCurvesRawComponents(gfx::Canvas& dc, const RECORD* first, int32_t h,
                                            int32_t y0, int32_t rows, int form)
{
    DrawAlternativeGasCurves(*this, dc, first, h, y0, rows, form, ComponentForm::AsRead);
}
