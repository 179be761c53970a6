#pragma once

#include <cstdint>

#include "wellfile/records/CURVERECORD.h"
#include "wellfile/settings/ELOGLITHSETUP.h"

// The windows the setup dialog offers as defaults, rock by rock:
// PE min, PE max, gamma min, gamma max, separation min, separation max.
inline ElogLithologyLimits ElogLimits(float peMin, float peMax, float gammaMin, float gammaMax,
                                      float separationMin, float separationMax)
{
    ElogLithologyLimits limits;
    limits.peMin = peMin;
    limits.peMax = peMax;
    limits.gammaMin = gammaMin;
    limits.gammaMax = gammaMax;
    limits.separationMin = separationMin;
    limits.separationMax = separationMax;
    return limits;
}

inline ELOGLITHSETUP DefaultElogWindows()
{
    ELOGLITHSETUP setup;
    setup.lime = ElogLimits(4.9f, 5.2f, 2, 30, -2, 4);
    setup.dolomite = ElogLimits(3, 3.3f, 14, 40, 8, 30);
    setup.sand = ElogLimits(1.7f, 2.4f, 15, 30, -7, 0);
    setup.shale = ElogLimits(3.2f, 3.8f, 60, 200, 13, 30);
    setup.anhydrite = ElogLimits(5, 5.05f, 8, 15, 15, 30);
    setup.chert = ElogLimits(1.6f, 1.8f, 5, 30, -2, 2);
    return setup;
}

// A curve record of one depth with the values the interpretation reads.
inline CURVERECORD ElogCurve(float gamma, float densityPorosity, float neutronPorosity, float pe,
                             int32_t depth = 1000)
{
    CURVERECORD curve;
    curve.values[curve_value::kDepth] = static_cast<float>(depth);
    curve.values[curve_value::kGamma] = gamma;
    curve.values[curve_value::kDensityPorosity] = densityPorosity;
    curve.values[curve_value::kNeutronPorosity] = neutronPorosity;
    curve.values[curve_value::kPhotoElectric] = pe;
    return curve;
}
