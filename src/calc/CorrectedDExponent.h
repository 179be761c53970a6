// calc: the corrected drilling exponent of a foot.
#pragma once

// The mud weight the exponent falls back on when a row has none: the last one the gas entry
// confirmed, or 9 lb/gal while none of 5 or more was entered.
float DefaultMudWeight(float enteredMudWeightOut);

// The d-exponent of the foot, corrected to the normal pore-pressure gradient by the mud weight
// (lb/gal; below 6 the default mud weight stands in). rop in ft/h, the rotary speed times 60,
// the weight on bit (klb) times 12000 and the bit (in) times 1e6, as the curves have always
// passed them. 0 where a logarithm has no answer or the rotary speed is 0.
double CorrectedDExponent(double rop, double rpmTimes60, double wobTimes12000,
                          double mudWeightPpg, double bitTimes1e6, float enteredMudWeightOut);
