// The points of a curve down the log: one a foot on the five-inch logs, the mean of a group of
// records a point on the one-inch and two-inch logs.
#include <algorithm>
#include <cmath>
#include <optional>

#include "app/LogWindow.h"
#include "curves/elog/Curves.h"
#include "curves/elog/TrackEdges.h"

namespace {

// Curves carry no reading this close below the top of the well: the gamma shows its origin.
constexpr int32_t kWalkQuietFeet = 50;
// The resistivity scale's ends, ohm-m, as the file's single-precision values meet them.
constexpr float kResistivityLow = 0.2f;
constexpr float kResistivityHigh = 2000;
// A compressed resistivity point puts 1 ohm-m this many gas blocks right of the track's edge.
constexpr double kResistivityUnitBlocks = 6;

int32_t CeilHalf(int32_t k)
{
    return k >= 0 ? (k + 1) / 2 : -(-k / 2);
}

// y of five-inch point k (counted from y0's): half a row a foot and, for an odd row height, one
// pixel more after each even point, so that two points make a row exactly.
int32_t FineWalkY(const Curves::Walk& walk, int32_t k)
{
    return walk.y0 + k * (walk.h / 2) + (walk.h % 2) * CeilHalf(k);
}

// The compressed logs add the odd pixel after points 2, 4, 6 ... instead.
int32_t CoarseWalkY(const Curves::Walk& walk, int32_t k)
{
    return walk.y0 + k * (walk.h / 2) + (walk.h % 2) * std::max(0, CeilHalf(k) - 1);
}

// Records a compressed point averages: 5 on the one-inch log, 2 and 3 by turns on the two-inch.
int32_t CoarseGroupSize(int scaleMode, int32_t k)
{
    if (scaleMode == 3)
        return 5;
    return k % 2 == 0 ? 2 : 3;
}

// A record of depth 0 after the first (the spare records past the file's last) or one deeper
// than the walk may go ends it.
bool EndsWalk(const Curves::Walk& walk, int64_t i, float depth)
{
    if (std::isnan(depth) || depth < 0 || (depth == 0 && i > 0))
        return true;
    return depth > walk.endDepth;
}

bool AboveQuietLine(const LogWindow& w, float depth)
{
    return depth <= static_cast<float>(w.startDepth + kWalkQuietFeet);
}

int32_t LinearX(const CURVESCALE& scale, double value)
{
    return RoundedPixel(scale.originX + value * scale.factor);
}

// x of a resistivity on the logarithmic scale; no reading and the scale's foot lie on its
// right edge.
int32_t ResistivityX(const CURVESCALE& scale, double value)
{
    if (!(value > double{kResistivityLow}))
        return scale.rightX;
    const double share = (std::log(value) - std::log(double{kResistivityLow})) /
                         (std::log(double{kResistivityHigh}) - std::log(double{kResistivityLow}));
    return std::min(RoundedPixel(scale.originX + share * (scale.rightX - scale.originX)),
                    scale.rightX);
}

// Sums the groups of a compressed walk: add gives a record's share of the sum, place the x of a
// group's mean (nothing: no point), given the points so far.
template <class Add, class Place>
std::vector<gfx::Point> AverageGroups(const Curves::Walk& walk, int scaleMode, Add add,
                                      Place place)
{
    std::vector<gfx::Point> points;
    int64_t i = walk.baseIndex;
    bool ended = false;
    for (int32_t k = 0; k <= walk.lastPoint && !ended; ++k) {
        const int32_t n = CoarseGroupSize(scaleMode, k);
        const int32_t y = CoarseWalkY(walk, k);
        if (walk.bottomY && y > *walk.bottomY)
            break;
        double sum = 0;
        int32_t read = 0;
        for (int32_t j = 0; j < n && !ended; ++j, ++i) {
            // Records above the top of the file count in the group but add nothing.
            if (i < 0)
                continue;
            if (i >= walk.samples.Count())
                break;
            const float depth = walk.samples.Depth(i);
            if (EndsWalk(walk, i, depth)) {
                ended = true;
                break;
            }
            sum += add(depth, walk.samples.Value(i));
            ++read;
            ended = depth >= walk.endDepth;
        }
        if (i >= walk.samples.Count())
            ended = true;
        if (read == 0)
            continue;
        if (const std::optional<int32_t> x = place(sum / n, points))
            points.push_back({*x, y});
    }
    return points;
}

// The plain mean of every value of each group.
std::vector<gfx::Point> AverageAllValues(const Curves::Walk& walk, int scaleMode,
                                         const CURVESCALE& scale)
{
    return AverageGroups(
        walk, scaleMode, [](float, float value) { return double{value}; },
        [&](double mean, const std::vector<gfx::Point>&) {
            return std::optional<int32_t>(LinearX(scale, mean));
        });
}

} // namespace

std::vector<gfx::Point> Curves::WalkFine(const Walk& walk, const CURVESCALE& scale,
                                         FineRule rule) const
{
    const LogWindow& w = window_;
    const auto x = [&](float depth, double value) {
        switch (rule) {
        case FineRule::Gamma:
        case FineRule::PrintedGamma: {
            const bool tvdException = rule == FineRule::Gamma && w.derivedWell;
            if (AboveQuietLine(w, depth) && !tvdException)
                return scale.originX;
            return LinearX(scale, value);
        }
        case FineRule::Porosity: {
            const int32_t held = std::min(LinearX(scale, value), scale.rightX);
            return densityPorosityPastEdge ? held : std::max(held, scale.leftX);
        }
        case FineRule::Sonic:
            return std::clamp(LinearX(scale, value), scale.leftX,
                              std::max(scale.leftX, scale.rightX));
        case FineRule::PhotoElectric:
            return std::min(LinearX(scale, value), scale.rightX);
        case FineRule::Resistivity:
            return ResistivityX(scale, value);
        case FineRule::Plain:
            break;
        }
        return LinearX(scale, value);
    };
    std::vector<gfx::Point> points;
    for (int32_t k = walk.firstPoint; k <= walk.lastPoint; ++k) {
        const int64_t i = walk.baseIndex + k;
        // A shift above the top of the file starts the walk at its first record.
        if (i < 0)
            continue;
        if (i >= walk.samples.Count())
            break;
        const float depth = walk.samples.Depth(i);
        if (EndsWalk(walk, i, depth))
            break;
        const int32_t y = FineWalkY(walk, k);
        if (walk.bottomY && y > *walk.bottomY)
            break;
        points.push_back({x(depth, walk.samples.Value(i)), y});
    }
    return points;
}

std::vector<gfx::Point> Curves::AverageLinear(const Walk& walk, const CURVESCALE& scale) const
{
    const LogWindow& w = window_;
    return AverageGroups(
        walk, walk.scaleMode,
        [&](float depth, float value) { return AboveQuietLine(w, depth) ? 0.0 : value; },
        [&](double mean, const std::vector<gfx::Point>&) {
            return std::optional<int32_t>(LinearX(scale, mean));
        });
}

std::vector<gfx::Point> Curves::AverageXrfGamma(const Walk& walk, const CURVESCALE& scale) const
{
    return AverageAllValues(walk, walk.scaleMode, scale);
}

std::vector<gfx::Point> Curves::AverageLinearAll(const Walk& walk, const CURVESCALE& scale) const
{
    std::vector<gfx::Point> points = AverageAllValues(walk, walk.scaleMode, scale);
    if (walk.printed && !points.empty())
        points.pop_back();
    return points;
}

std::vector<gfx::Point> Curves::AverageLog(const Walk& walk, const CURVESCALE& scale) const
{
    const double decades = std::log(double{kResistivityHigh}) - std::log(double{kResistivityLow});
    return AverageGroups(
        walk, walk.scaleMode,
        [](float, float value) { return value > 0 ? double{value} : 0.0; },
        [&](double mean, const std::vector<gfx::Point>& before) -> std::optional<int32_t> {
            if (mean > 0)
                return RoundedPixel(scale.originX + kResistivityUnitBlocks * scale.blockWidth +
                                    std::log(mean) / decades * (scale.rightX - scale.originX));
            // A group without a reading keeps the curve where it was; the first one starts it
            // where no reading lies on the five-inch scale.
            return before.empty() ? scale.rightX : before.back().x;
        });
}
