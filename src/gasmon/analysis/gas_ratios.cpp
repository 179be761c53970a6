// Hydrocarbon ratios of one sample (wetness, balance, character) and the Haworth and Pixler
// classes of a depth record. Gases count by their absolute values, summed in double precision
// and rounded to float before any comparison, so a class flips exactly where its chart says.
#include "gasmon/GasMonitorHost.h"

#include <cmath>

#include "acquisition/Acquisition.h"
#include "wellfile/records/RECORD.h"

namespace {

// C1 .. NC5 as absolute values: [0] C1 .. [6] NC5.
struct Gases {
    std::array<double, 7> c{};

    // Both ends count, so Sum(kC2, kNc5) covers six gases; a range with from above to gives 0.
    double Sum(int from, int to) const
    {
        double sum = 0;
        for (int k = from; k <= to; ++k)
            sum += c[static_cast<std::size_t>(k)];
        return sum;
    }
};

constexpr int kC1 = 0;
constexpr int kC2 = 1;
constexpr int kC3 = 2;
constexpr int kIc4 = 3;
constexpr int kNc4 = 4;
constexpr int kIc5 = 5;
constexpr int kNc5 = 6;

// The input counts from 1, C1 at [1] and NC5 at [7], so each gas moves down one place; element 0
// is never read.
Gases FromArray(const std::array<float, 8>& gas)
{
    Gases g;
    for (int k = 0; k < 7; ++k)
        g.c[static_cast<std::size_t>(k)] = std::fabs(gas[static_cast<std::size_t>(k + 1)]);
    return g;
}

Gases FromRecord(const RECORD& r)
{
    // The order must match kC1 .. kNc5, which index the result.
    const float values[7] = {r.c1, r.c2, r.c3, r.ic4, r.nc4, r.ic5, r.nc5};
    Gases g;
    for (int k = 0; k < 7; ++k)
        g.c[static_cast<std::size_t>(k)] = std::fabs(values[k]);
    return g;
}

// C2 .. NC5 as a percentage of C1 .. NC5. A total at or below floor is replaced by floor; with a
// floor of 0 an empty sample returns 0 instead of dividing by zero. C1 90, C2 6 and C3 4 give 10 /
// 100 * 100 = 10.
float Wetness(const Gases& g, double floor)
{
    const double all = g.Sum(kC1, kNc5);
    const double divisor = all > floor ? all : floor;
    if (!(divisor > 0))
        return 0;
    return static_cast<float>(g.Sum(kC2, kNc5) / divisor * 100.0);
}

// The Pixler chart: upper, middle and lower limits of C1/C2, C1/C3, C1/C4 and C1/C5.
constexpr float kPixlerLimits[3][4] = {
    {50.1f, 108.8f, 295.936f, 804.9459f},
    {10.5f, 16.02f, 28.5156f, 50.75777f},
    {3.5f, 5.04f, 7.2576f, 10.45094f},
};

} // namespace

// With excludeIc5 set, IC5 is zeroed in the caller's own array, not in a copy.
float GasMonitorHost::GasWetnessRatio(std::array<float, 8>& gas)
{
    if (excludeIc5)
        gas[6] = 0;
    return Wetness(FromArray(gas), 0.001);
}

// C1 + C2 over C3 .. NC5. The divisor is held at 0.001 or more, so 90 of light gas with nothing
// heavier gives about 90000 and not a division by zero.
float GasMonitorHost::GasBalanceRatio(std::array<float, 8>& gas)
{
    if (excludeIc5)
        gas[6] = 0;
    const Gases g = FromArray(gas);
    const double heavier = g.Sum(kC3, kNc5);
    return static_cast<float>(g.Sum(kC1, kC2) / (heavier > 0.001 ? heavier : 0.001));
}

float GasMonitorHost::GasCharacterRatio(std::array<float, 8>& gas)
{
    if (excludeIc5)
        gas[6] = 0;
    const Gases g = FromArray(gas);
    // The raw C3 is tested before its sign is dropped, so a negative C3 gives 0 as well as a zero
    // one.
    if (!(gas[3] > 0))
        return 0;
    return static_cast<float>(g.Sum(kIc4, kNc5) / g.c[kC3]);
}

// Answers 1 or 0 to whether the record belongs to class selector, 1 to 7; it does not pick the
// class. Classes can overlap: wetness 50 with balance 1 meets both 6 and 7.
int GasMonitorHost::HaworthGasClass(RECORD& record, int selector)
{
    if (excludeIc5)
        record.ic5 = 0;
    const Gases g = FromRecord(record);
    if (selector == 1)
        return g.Sum(kC2, kNc5) == 0 && g.c[kC1] > 0 ? 1 : 0;

    // The floor is 0 here, not the 0.001 of GasWetnessRatio, so even a trace of gas gets its true
    // ratio.
    const float wh = Wetness(g, 0);
    const double heavier = g.Sum(kC3, kNc5);
    // Without C3 or heavier the balance is set to 0, which still passes the "bh < 100" of class 2.
    const float bh = heavier > 0 ? static_cast<float>(g.Sum(kC1, kC2) / heavier) : 0.0f;
    if (!(wh > 0) && !(bh > 0))
        return 0;
    bool member = false;
    switch (selector) {
    case 2: member = bh < 100 && wh <= 0.5f; break;
    case 3: member = wh < bh && wh < 100 && wh > 0.5f && wh <= 17.5f; break;
    case 4: member = wh > bh && wh > 0.5f && wh <= 17.5f; break;
    case 5: member = wh > bh && wh > 17.5f && wh <= 40; break;
    case 6: member = wh >= bh && wh > 40 && wh < 60; break;
    case 7: member = wh > 40; break;
    default: break;
    }
    return member ? 1 : 0;
}

// Returns the band, 1 to 3, that C1 over the selected gas falls in, or 0 below the chart or
// without gas. C1 100 and C2 5 with selector 1 give 20, over 10.5 but not 50.1, so band 2.
int GasMonitorHost::PixlerGasClass(RECORD& record, int selector)
{
    const float c2 = record.c2;
    if (!(c2 > 0))
        return 0;
    const float c3 = record.c3;
    // Without C3 the heavier gases are wiped in the caller's record too, so selectors 2 to 4 find
    // a zero divisor and return 0.
    if (!(c3 > 0)) {
        record.c3 = record.ic4 = record.nc4 = record.ic5 = record.nc5 = 0;
    }
    const Gases g = FromRecord(record);
    double divisor = 0;
    switch (selector) {
    case 1: divisor = g.c[kC2]; break;
    case 2: divisor = g.c[kC3]; break;
    case 3: divisor = g.Sum(kIc4, kNc4); break;
    case 4: divisor = g.Sum(kIc5, kNc5); break;
    default: return 0;
    }
    const auto roundedDivisor = static_cast<float>(divisor);
    if (!(roundedDivisor > 0))
        return 0;
    const auto ratio = static_cast<float>(g.c[kC1] / roundedDivisor);
    const auto column = static_cast<std::size_t>(selector - 1);
    if (ratio > kPixlerLimits[0][column])
        return 1;
    if (ratio > kPixlerLimits[1][column])
        return 2;
    if (ratio > kPixlerLimits[2][column])
        return 3;
    return 0;
}
