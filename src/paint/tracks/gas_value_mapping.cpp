// Gas values to x on the gas track's scales (range switching, fixed linear, logarithmic in units
// or percent) and on the composition track, shared by the screen and printed gas painters.
#include <array>
#include <cmath>
#include <span>

#include "paint/LogRenderer.h"
#include "paint/tracks/RateTrackSpan.h"
#include "paint/tracks/GasCurveIndex.h"

namespace {

constexpr int kTotalValue = 0;
constexpr uint16_t kSeparateButanesProfile = 60;
constexpr uint16_t kWideLogRangeProfile = 74;

// One range of a range-switching scale: values up to `upTo` start `cells` scale widths right of
// the origin at `base` and take `perWidth` gas units per scale width.
struct GasRange {
    double upTo;
    double cells;
    double base;
    double perWidth;
};

// As the last limit it catches any large value, so the search ends inside the table.
constexpr double kNoLimit = INFINITY;
constexpr std::array<GasRange, 1> kCode1Ranges = {{{kNoLimit, 0, 0, 25}}};
constexpr std::array<GasRange, 2> kCode2Ranges = {{{100, 0, 0, 25}, {kNoLimit, 4, 100, 50}}};
// A reading of 75 falls in the second range: 2 + (75 - 50) / 50 gives 2.5 scale widths, or 125
// pixels right of the origin when a scale width is 50.
constexpr std::array<GasRange, 3> kCode3Ranges = {
    {{50, 0, 0, 25}, {100, 2, 50, 50}, {kNoLimit, 3, 100, 100}}};
constexpr std::array<GasRange, 3> kCode4Ranges = {
    {{100, 0, 0, 50}, {500, 2, 100, 100}, {kNoLimit, 6, 500, 500}}};
constexpr std::array<GasRange, 3> kCode5Ranges = {
    {{500, 0, 0, 100}, {1000, 5, 500, 500}, {kNoLimit, 6, 1000, 1000}}};
constexpr std::array<GasRange, 3> kCode6Ranges = {
    {{500, 0, 0, 250}, {1000, 2, 500, 500}, {kNoLimit, 3, 1000, 1000}}};
constexpr std::array<GasRange, 3> kCode7Ranges = {
    {{1000, 0, 0, 500}, {2000, 2, 1000, 1000}, {kNoLimit, 3, 2000, 2000}}};
constexpr std::array<GasRange, 7> kCode8Ranges = {{{50, 0, 0, 50},
                                                   {250, 1, 50, 200},
                                                   {500, 2, 250, 250},
                                                   {1000, 3, 500, 500},
                                                   {2000, 4, 1000, 1000},
                                                   {4000, 5, 2000, 2000},
                                                   {kNoLimit, 6, 4000, 6000}}};

// Code 0 and codes above 8 share the table of code 8. The tables are static, so the returned span
// stays valid.
std::span<const GasRange> RangesOf(uint16_t code)
{
    switch (code) {
    case 1: return kCode1Ranges;
    case 2: return kCode2Ranges;
    case 3: return kCode3Ranges;
    case 4: return kCode4Ranges;
    case 5: return kCode5Ranges;
    case 6: return kCode6Ranges;
    case 7: return kCode7Ranges;
    default: return kCode8Ranges;
    }
}

// Full-scale values of the fixed linear scales 1 .. 9; anything else reads as code 8.
double FixedFullScale(uint16_t code)
{
    constexpr std::array<double, 9> kFullScale = {25, 50, 100, 250, 500, 1000, 1500, 2000, 2500};
    // The range test must come first, since code 0 would wrap round to a huge index in the
    // subtraction.
    if (code < 1 || code > kFullScale.size())
        return 2000;
    return kFullScale[code - 1u];
}

int32_t RangeSwitchingX(double value, uint16_t code, double width, int32_t origin)
{
    const std::span<const GasRange> ranges = RangesOf(code);
    for (const GasRange& r : ranges) {
        // A value exactly on a limit takes the lower range; as the ranges join, the upper one
        // would put it at the same position.
        if (value <= r.upTo)
            return origin + PixelFromPosition(r.cells * width) +
                   PixelFromPosition((value - r.base) * width / r.perWidth);
    }
    // Only a NaN passes every limit; it has no place on the scale.
    return origin;
}

} // namespace

// The values are changed in place: signs go, butanes may be merged, the total may be replaced by a
// sum and readings may become percentages. Callers that need the stored figures must keep their
// own copy. Positions are not limited to the track, so the painter has to clamp them.
int LogPainter::MapGasValuesToX(const RECORD& record, GasValues& values, GasPositions& xs,
                                int32_t cellWidth, bool composition) const
{
    const uint16_t profile = View().SiteProfile();
    const double c = cellWidth;
    // One scale width is five cells, the same spacing the linear scale labels use.
    const double scaleWidth = 5 * c;
    const int32_t gasOrigin = Printing() ? printGasTrackX : gasTrackX;
    const double compositionOrigin = Printing() ? printDescriptionX : descriptionTrackX + c;
    // The CO2 slot rides along as a component while the CO2 curve is on.
    const int count = SwitchOn(kSwitchCo2) ? kGasValueSlots : kGasCurveCount;
    // Slots past count are not mapped below and keep this 0.
    xs.fill(0);

    for (float& v : values)
        v = std::fabs(v);
    // The merge leaves NC4 at zero, so its curve falls back to the edge while IC4 shows both. One
    // profile keeps the two apart.
    if (View().Settings().combineIc4Nc4 != 0 && profile != kSeparateButanesProfile) {
        values[gas_curve::kIc4] += values[gas_curve::kNc4];
        values[gas_curve::kNc4] = 0;
    }
    // Without a hot wire reading the total is the sum of the components, whatever the record
    // stores. This has to happen before IC5 may be cleared below, so that the sum still includes
    // it.
    if (!hotWireTotal) {
        float sum = 0;
        for (int k = gas_curve::kC1; k <= gas_curve::kNc5; ++k)
            sum += values[k];
        values[kTotalValue] = sum;
    }

    if (composition) {
        double components = 0;
        // The divisor runs from C1 to IC5. NC5 and CO2 are measured against that sum but are not
        // part of it, so the shares of C1 to IC5 alone make up 100%.
        for (int k = gas_curve::kC1; k <= gas_curve::kIc5; ++k)
            components += values[k];
        xs[kTotalValue] = PixelFromPosition(compositionOrigin);
        for (int k = gas_curve::kC1; k < count; ++k) {
            // A row without components would divide by zero; it puts its curves at the left edge
            // instead.
            const double share = components > 0 ? values[k] / components : 0;
            xs[k] = PixelFromPosition(share * 20 * c + compositionOrigin);
        }
        return 1;
    }

    if (View().Settings().c5PlusOption != 0)
        values[gas_curve::kIc5] = 0;

    // The logarithmic switch wins over the fixed linear one. The elog grid does not, as this
    // branch returns before it is looked at.
    if (options_.gasLinearScales && !options_.gasLogScale) {
        const double fullScale = FixedFullScale(record.gasScaleCode);
        for (int k = 0; k < count; ++k)
            xs[k] = PixelFromPosition(values[k] * scaleWidth / fullScale + gasOrigin);
        return 1;
    }

    if (options_.gasLogScale || gasElogGrid) {
        const int32_t width = Printing() ? printGasGridRight - printGasTrackX : gasTrackRight - gasTrackX;
        const bool wideRange = profile == kWideLogRangeProfile || ppmRangeLog;
        // The ordinary range covers four decades and the wide one five; the scale labels count on
        // both.
        const double minimum = wideRange ? 10 : 1;
        const double maximum = wideRange ? 1e6 : 1e4;
        const int32_t shift = gasElogGrid && !wideRange ? PixelFromPosition(gasElogGridOffset) : 0;
        if (View().Settings().chromatographPercent == 1) {
            const float storedTotalTest = record.totalGasTestFactor;
            // A factor that is not set reads as 100, which leaves the total unchanged by the
            // conversion.
            const double totalTest = storedTotalTest > 0 ? storedTotalTest : 100;
            // Factors below 1 count as 1, so a zero factor cannot cause a division by zero.
            const auto testOf = [](float stored) { return stored < 1 ? 1.0 : double(stored); };
            const double c1Test = testOf(record.gasTestFactors[0]);
            // The C1 factor stands in for the others only when it is above 1; otherwise each
            // component uses its own.
            const bool oneFactor = singleTestFactor && c1Test > 1;
            if (View().Settings().totalGasAsPercent != 0)
                values[kTotalValue] = static_cast<float>(values[kTotalValue] / totalTest * 100);
            for (int k = gas_curve::kC1; k <= gas_curve::kIc5; ++k) {
                const double test = oneFactor ? c1Test : testOf(record.gasTestFactors[k - 1]);
                // The result is in hundredths of a percent. A reading of 50 with a factor of 200
                // becomes 25, plotted as 0.25%, since the 0.1% label stands at 10.
                values[k] = static_cast<float>(values[k] / test * 100);
            }
            const double nc5Test = singleTestFactor ? c1Test : testOf(record.nc5TestFactor);
            values[gas_curve::kNc5] = static_cast<float>(values[gas_curve::kNc5] / nc5Test * 100);
        }
        for (int k = 0; k < count; ++k) {
            const double v = values[k];
            // Zero has no logarithm and goes to the origin. On a width of 400 with the ordinary
            // range, 100 is two of four decades and lands 200 pixels in; a value below the minimum
            // lands left of the origin.
            xs[k] = v > 0 ? PixelFromPosition(gasOrigin - shift + std::log(v / minimum) /
                                                                      std::log(maximum / minimum) *
                                                                      width)
                          : gasOrigin;
        }
        return 1;
    }

    // Neither fixed linear nor logarithmic: the range-switching scale is what remains.
    for (int k = 0; k < count; ++k)
        xs[k] = RangeSwitchingX(values[k], record.gasScaleCode, scaleWidth, gasOrigin);
    return 1;
}
