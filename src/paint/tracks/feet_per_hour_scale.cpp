// The drilling rate in feet per hour on the rate track: a two-decade logarithmic scale or one of
// eight piecewise-linear ranges, chosen per record.
#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "paint/LogRenderer.h"
#include "paint/tracks/RateTrackSpan.h"
#include "wellfile/settings/ProfileTraits.h"

namespace {

// One straight piece of a range: from `start` ft/hr on, `perUnit` ft/hr to a unit of width,
// beginning `offsetUnits` units from the origin edge.
struct Segment {
    double start;
    double perUnit;
    double offsetUnits;
};

constexpr std::array<Segment, 1> kType1 = {{{0, 5, 0}}};
constexpr std::array<Segment, 3> kType2 = {{{0, 5, 0}, {50, 10, 10}, {100, 20, 15}}};
constexpr std::array<Segment, 2> kType3 = {{{0, 10, 0}, {150, 30, 15}}};
constexpr std::array<Segment, 3> kType4 = {{{0, 10, 0}, {100, 20, 10}, {200, 40, 15}}};
constexpr std::array<Segment, 3> kType5Slow = {{{0, 2, 0}, {20, 4, 10}, {40, 8, 15}}};
constexpr std::array<Segment, 1> kType5 = {{{0, 2, 0}}};
constexpr std::array<Segment, 2> kType6 = {{{0, 20, 0}, {200, 40, 10}}};
constexpr std::array<Segment, 3> kType7 = {{{0, 40, 0}, {400, 80, 10}, {1200, 160, 20}}};
constexpr std::array<Segment, 1> kType8 = {{{0, 80, 0}}};

std::span<const Segment> SegmentsOf(int scaleType, uint16_t profile)
{
    switch (scaleType) {
    case 1: return kType1;
    case 2: return kType2;
    case 3: return kType3;
    case 4: return kType4;
    case 5: return ProfileHas(profile, ProfileTrait::SandShaleLayout) ? std::span<const Segment>(kType5Slow)
                                                  : std::span<const Segment>(kType5);
    case 6: return kType6;
    case 7: return kType7;
    case 8: return kType8;
    default: return {};
    }
}

// A segment's upper bound belongs to it, so 50 ft/hr still lies in 0-50.
const Segment& SegmentFor(std::span<const Segment> segments, double feetPerHour)
{
    std::size_t i = 0;
    while (i + 1 < segments.size() && feetPerHour > segments[i + 1].start)
        ++i;
    return segments[i];
}

} // namespace

RateTrackSpan RateTrackOf(const LogPainter& p)
{
    const int32_t left = p.Printing() ? p.printRateTrackX : p.rateTrackX;
    const int32_t unit = p.Printing() ? p.printRateUnitWidth : p.rateUnitWidth;
    return {left, left + p.rateColumnCount * unit, unit};
}

int FeetPerHourScaleType(const RECORD& record)
{
    if (record.rateScaleSelector >= 9)
        return 5;
    if (record.rateScaleSelector == 0)
        return 1;
    return record.rateScaleSelector;
}

int32_t PixelFromPosition(double position)
{
    constexpr double kFarOff = 1e9;
    if (std::isnan(position))
        return 0;
    return static_cast<int32_t>(std::clamp(position, -kFarOff, kFarOff));
}

int32_t LogPainter::FeetPerHourToX(float feetPerHour, int scaleType, int32_t unit,
                                   int32_t originX) const
{
    const double sign = View().Settings().reverseRop ? 1 : -1;
    const double v = feetPerHour;
    if (options_.rateLogScale) {
        const RateTrackSpan track = RateTrackOf(*this);
        const double base = scaleType == 1 ? 3 : 6;
        const double width = track.right - track.left;
        // The share of the two decades first, so that their ends land exactly on the edges.
        const double share = std::log(v / base) / std::log(100.0);
        return PixelFromPosition(originX + sign * width * share);
    }
    const std::span<const Segment> segments = SegmentsOf(scaleType, View().SiteProfile());
    if (segments.empty())
        return originX;
    const Segment& s = SegmentFor(segments, v);
    const double units = s.offsetUnits + (v - s.start) / s.perUnit;
    return PixelFromPosition(originX + sign * units * unit);
}
