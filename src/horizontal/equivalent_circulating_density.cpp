// The equivalent circulating density: the mud weight plus the annular pressure loss of the flow
// at the extended record's depth, over the TVD there.
#include <algorithm>
#include <cmath>

#include "app/LogWindow.h"
#include "drilling/Driller.h"
#include "wellfile/records/StoredNumber.h"
#include "wellfile/records/extRecord.h"

namespace {

constexpr float kNoEcd = 1.0f;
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

float HorizontalHost::ComputeEcd(const extRecord& record, float mudWeight, bool useExportCopy)
{
    LogWindow& w = win();
    const float depth = record.depth;
    if (!(static_cast<float>(w.depthFacts.maxSurveyDepth) > depth))
        return kNoEcd;
    float tvd = depth;
    if (useExportCopy)
        tvd = TvdAtDepthInExport(Whole(depth));
    else if (depth > static_cast<float>(w.startDepth))
        tvd = TvdAtDepth(Whole(depth));
    if (static_cast<float>(w.startDepth) > tvd || !(tvd > 0) || !(mudWeight >= 5.0f) ||
        !(record.pumpStrokesPerMinute >= 20.0f) || record.pumpOutput == 0)
        return kNoEcd;

    const float hole = record.bitSize == 0 ? kUnknownHole : record.bitSize;
    float pipe = PipeInHole(hole);
    if (w.drillingMode && w.driller) {
        const LAGTABLE& lag = w.driller->lagData;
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
