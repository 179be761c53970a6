// What both LAS files work out from a record: the lithology columns, the converted gases and
// their ratios, the show codes.
#include "las/export/LasRowValues.h"

#include <cmath>

#include "wellfile/records/RECORD.h"
#include "wellfile/records/ShowLetters.h"
#include "wellfile/records/StoredNumber.h"

namespace las_values {
namespace {

constexpr float kPpmPerPercent = 10000;
constexpr double kGasHundredths = 100;
// Position of cement in the kind table; the assertion below breaks the build if the table is
// reordered without this index.
constexpr std::size_t kCementIndex = 15;
static_assert(kLasLithologyKinds[kCementIndex] == lithology_kind::kCement);
constexpr uint16_t kNumericShowProfiles[] = {8, 31};

// A divisor that is not positive counts as 1.
double Divisor(double value)
{
    return value > 0 ? value : 1.0;
}

} // namespace

double AtHundredths(double gas)
{
    // Rounds half away from zero: 0.126 becomes 12.6, then 13, then 0.13.
    return std::round(gas * kGasHundredths) / kGasHundredths;
}

// Walks the kind table with cement moved to the end: slots 0 to 14 map straight, slot 15 takes
// table entry 16, and the last slot, or one past it, yields cement.
LithologyKind StandardLithologyKind(std::size_t k)
{
    if (k < kCementIndex)
        return kLasLithologyKinds[k];
    if (k + 1 < kLasLithologyCount)
        return kLasLithologyKinds[k + 1];
    return lithology_kind::kCement;
}

LasGases ConvertedGases(const RECORD& r, const GasConversion& conversion)
{
    // Both arrays must keep the same gas order, since one index pairs each reading with its
    // factor.
    const float raw[7] = {r.c1, r.c2, r.c3, r.ic4, r.nc4, r.ic5, r.nc5};
    const float factors[7] = {r.gasTestFactors[0], r.gasTestFactors[1], r.gasTestFactors[2],
                              r.gasTestFactors[3], r.gasTestFactors[4], r.gasTestFactors[5],
                              r.nc5TestFactor};
    LasGases gases;
    for (std::size_t i = 0; i < 7; ++i) {
        float gas = std::isfinite(raw[i]) ? std::fabs(raw[i]) : 0.0f;
        // Scaling to ppm happens only for a gas that is also divided. A raw 50 with factor 100
        // becomes 0.5, then 5000 with toPpm; a factor that is not positive and finite counts as 1.
        if (i < 6 ? conversion.divide : conversion.divideNc5) {
            gas /= factors[i] > 0 && std::isfinite(factors[i]) ? factors[i] : 1.0f;
            if (conversion.toPpm)
                gas *= kPpmPerPercent;
        }
        gases.c[i] = gas;
    }
    const std::array<double, 7>& c = gases.c;
    // The summed total leaves out the seventh gas, nc5.
    if (conversion.hotWireTotal)
        gases.total = Whole(std::isfinite(r.totalGas) ? std::fabs(r.totalGas) : 0.0);
    else
        gases.total = AtHundredths(c[0] + c[1] + c[2] + c[3] + c[4] + c[5]);
    return gases;
}

GasRatios RatiosOf(const std::array<double, 7>& c, double total)
{
    const auto [c1, c2, c3, ic4, nc4, ic5, nc5] = c;
    GasRatios ratios;
    ratios.specificGravity =
        (c1 * 0.5537 + c2 * 0.8939 + c3 * 1.5219 + ic4 * 2.0061 + nc4 * 2.01 + ic5 * 2.487) /
        Divisor(total);
    // Like the gravity sum, this leaves out nc5, while the three ratios below count it. With c1
    // 80, c2 10, c3 5 and the rest 0, balance is 90 / 5 = 18 and wetness 15 / 95 * 100, about
    // 15.8.
    ratios.balance = (c1 + c2) / Divisor(c3 + ic4 + nc4 + ic5);
    const double all = c1 + c2 + c3 + ic4 + nc4 + ic5 + nc5;
    if (all > 0)
        ratios.wetness = (c2 + c3 + ic4 + nc4 + ic5 + nc5) / all * 100;
    if (c3 > 0)
        ratios.character = (ic4 + nc4 + ic5 + nc5) / c3;
    if (c1 > 0)
        ratios.oilIndicator = (c3 + ic4 + nc4 + ic5 + nc5) / c1;
    return ratios;
}

LasShows ShowsOf(const RECORD& r, uint16_t siteProfile)
{
    const bool numeric =
        siteProfile == kNumericShowProfiles[0] || siteProfile == kNumericShowProfiles[1];
    LasShows shows;
    shows.porosity = numeric ? r.porosityCode : ShowLetterScore(r.porosityCode);
    shows.cut = numeric ? r.cutCode : ShowLetterScore(r.cutCode);
    // A quality of 't' replaces the stored percent with 5, and the quality choice below relies on
    // that result.
    shows.fluorescence = r.fluorQuality == 't' ? 5 : r.fluorPercent;
    const int letter = ShowLetterScore(r.fluorQuality);
    if (numeric && shows.fluorescence > 0)
        shows.quality = 3;
    else if (letter > 0)
        shows.quality = letter - 1;
    else
        shows.quality = shows.fluorescence > 0 ? 3 : 0;
    return shows;
}

bool KeepsCuttingsSize(bool prefixedNames, uint16_t siteProfile)
{
    return prefixedNames || siteProfile == kCuttingsSizeProfile;
}

double DExponentFeetPerHour(double minutesPerFoot)
{
    // 2 minutes per foot gives 30 feet per hour; zero, negative or NaN gives 1.
    return minutesPerFoot > 0 ? 60.0 / minutesPerFoot : 1.0;
}

bool GammaInRange(double gamma)
{
    return gamma > 0 && gamma <= kGammaCeiling;
}

} // namespace las_values
