// The corrected drilling exponent of a foot and the mud weight it falls back on.
#include "calc/CorrectedDExponent.h"

#include <cmath>

namespace {

// Lighter than this is no drilling mud: the default mud weight stands in.
constexpr double kLightestExponentMud = 6;
// The normal pore-pressure gradient in lb/gal that the exponent is corrected against.
constexpr double kNormalGradientPpg = 8.661;
constexpr float kStartingMudWeight = 9;
constexpr float kLeastEnteredMudWeight = 5;

} // namespace

float DefaultMudWeight(float enteredMudWeightOut)
{
    return enteredMudWeightOut >= kLeastEnteredMudWeight ? enteredMudWeightOut
                                                         : kStartingMudWeight;
}

double CorrectedDExponent(double rop, double rpmTimes60, double wobTimes12000,
                          double mudWeightPpg, double bitTimes1e6, float enteredMudWeightOut)
{
    if (mudWeightPpg < kLightestExponentMud)
        mudWeightPpg = DefaultMudWeight(enteredMudWeightOut);
    if (rpmTimes60 == 0)
        return 0;
    const double drilled = rop / rpmTimes60;
    const double load = wobTimes12000 / bitTimes1e6;
    // Callers pass what their rows hold: no exponent where a logarithm has no answer or the
    // weight term leaves nothing to divide by.
    if (!(drilled > 0) || !(load > 0) || wobTimes12000 == bitTimes1e6 || !(mudWeightPpg > 0))
        return 0;
    // A ratio of logarithms is the same in any base.
    const double d = std::log(drilled) / std::log(load);
    const double dc = d * kNormalGradientPpg / mudWeightPpg;
    return std::isfinite(dc) ? dc : 0;
}
