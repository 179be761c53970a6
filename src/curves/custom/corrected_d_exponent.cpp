// The curves' corrected drilling exponent, falling back on the mud weight the gas entry confirmed.
#include "app/LogWindow.h"
#include "calc/CorrectedDExponent.h"
#include "curves/CurveHost.h"

double CurveHost::CorrectedDExponent(double rop, double rpmTimes60, double wobTimes12000,
                                     double mudWeightPpg, double bitTimes1e6) const
{
    return ::CorrectedDExponent(rop, rpmTimes60, wobTimes12000, mudWeightPpg, bitTimes1e6,
                                win().currentMudWeightOut);
}

float CurveHost::DefaultMudWeight() const
{
    return ::DefaultMudWeight(win().currentMudWeightOut);
}
