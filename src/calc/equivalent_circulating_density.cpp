// The equivalent circulating density: the mud weight plus the annular pressure loss of the flow
// at the extended record's depth, over the TVD there.
#include "calc/EquivalentCirculatingDensity.h"

#include <algorithm>
#include <cmath>

#include "wellfile/companions/LAGTABLE.h"
#include "wellfile/records/extRecord.h"

namespace {

constexpr float kUnknownHole = 6.0f;      // inches
constexpr float kLargestPipe = 5.0f;      // inches, when the pipe is taken from the hole
constexpr double kPipeOfHole = 0.8;
// Pipe sections this long in all give the string's mean outside diameter.
constexpr double kShortestString = 100.0;

// The pipe a hole of this size holds when the string is not known.
float PipeInHole(float hole)
{
    return std::min(static_cast<float>(kPipeOfHole * hole), kLargestPipe);
}

} // namespace

float EquivalentCirculatingDensity(const extRecord& record, float tvd, float mudWeight,
                                   int32_t startDepth, const LAGTABLE* drillingLag)
{
    if (static_cast<float>(startDepth) > tvd || !(tvd > 0) || !(mudWeight >= 5.0f) ||
        !(record.pumpStrokesPerMinute >= 20.0f) || record.pumpOutput == 0)
        return kNoEcd;

    const float hole = record.bitSize == 0 ? kUnknownHole : record.bitSize;
    float pipe = PipeInHole(hole);
    if (drillingLag) {
        const LAGTABLE& lag = *drillingLag;
        const double length1 = lag.drillPipe1Length;
        const double length2 = lag.drillPipe2Length;
        if (length1 + length2 > kShortestString)
            pipe = static_cast<float>((lag.drillPipe1Od * length1 + lag.drillPipe2Od * length2) /
                                      (length1 + length2));
        if (pipe == 0)
            pipe = PipeInHole(hole);
    }
    // Without an annulus there is no flow to lose pressure in.
    if (!(hole > pipe && pipe > 0))
        return kNoEcd;

    const auto flowGpm = static_cast<float>(static_cast<double>(record.pumpStrokesPerMinute) *
                                             record.pumpOutput * 42.0);
    const auto annularVelocity =
        static_cast<float>(24.5 * flowGpm / (std::pow(hole, 2) - std::pow(pipe, 2)));
    const auto pressureLoss = static_cast<float>(1.4327 * std::pow(10, -7) * mudWeight * tvd *
                                                 std::pow(annularVelocity, 2) / (hole - pipe));
    const auto ecd = static_cast<float>(pressureLoss / (0.052 * tvd) + mudWeight);
    return std::isfinite(ecd) ? ecd : kNoEcd;
}
