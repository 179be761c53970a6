#pragma once

#include <algorithm>
#include <array>
#include <iterator>
#include <cstdint>
#include <span>
#include <vector>

#include "horizontal/render/PathTrace.h"
#include "wellfile/records/CURVERECORD.h"
#include "platform/gfx/Geometry.h"
#include "wellfile/records/RECORD.h"

// The point lists of the horizontal view's data curves, built from the loaded records and the
// curve file before the curve layers draw them. The builders are pure: records, frame and
// options in, points out, so that a test needs no image.
namespace horizontal_curves {

inline constexpr int kGasChannels = 8;

// A 1-based scale index kept inside its table: 0 or below takes the first entry, past the end
// the last.
template <typename Table>
auto ScaleEntry(const Table& table, int32_t index)
{
    const int32_t last = static_cast<int32_t>(std::size(table));
    return table[static_cast<std::size_t>(std::clamp(index, int32_t{1}, last) - 1)];
}
inline constexpr int32_t kTrackBlocks = 20;

// Where the curves go on the view image.
struct Frame {
    int32_t leftMargin = 0;
    int32_t scale = 5;                    // pixels per foot of MD
    int32_t blockHeight = 8;
    int32_t bottomLine = 0;
    int32_t rateTop = 0;
    int32_t gasBottom = 0;
    int32_t customTracksHeight = 0;
    int32_t firstMd = 0;
    int32_t TrackHeight() const { return kTrackBlocks * blockHeight; }
};

// The view's settings and the main window's switches the builders read.
struct Options {
    bool logGas = false;                  // "Logrithmic Gas"
    bool logRop = false;                  // "Logarithmic ROP"
    bool logGamma = false;                // "Logarithmic Gamma"
    bool verticalGasScales = false;       // "Use Vertical Gas Scales"
    bool blockedRop = false;              // "Blocked ROP"
    bool gammaOnWellTrack = false;        // "Draw Gamma  On Well Track", at the 5-inch scale only
    bool wrtGammaShown = false;           // "Draw WRT Gamma"
    float rateFullScale = 2.5f;           // minutes per foot of "Rate Scale"
    float gammaFullScale = 150;           // API of "Gamma Scale"
    int32_t gasScale = 1;                 // "Gas Scale", 1-based
    std::span<const int32_t> gasScales;   // the view's gas full scales
    float co2FullScale = 3.5f;
    // The main window's.
    bool feetPerHour = false;
    bool logRate = false;
    bool rateFromBottom = false;
    bool co2Recorded = false;
    bool sonicShown = false;
    int32_t currentDepth = 0;
    int32_t siteProfile = 0;
};

// The e-log curve records, indexed by depth in feet, and the last depth the checks accepted.
struct CurveSource {
    std::span<const CURVERECORD> records;
    int32_t lastDepth = 0;
};

// The well path as the trace pass left it, for gamma drawn on the well track.
struct WellTrack {
    const PathTrace* trace = nullptr;     // one per image column from the first path point
    std::span<const float> slope;         // one per loaded row
};

// A point list that takes no more points than the render sized it for.
struct PointList {
    std::vector<gfx::Point> points;
    std::size_t capacity = 0;
    // The points from the first on whose x never falls: a range drawn finds its points among
    // them by x without checking the order again.
    std::size_t inOrder = 0;
    void Reset(std::size_t room);
    // False, and nothing kept, once the list is full.
    bool Add(gfx::Point p);
    int32_t Count() const { return static_cast<int32_t>(points.size()); }
};

struct Points {
    PointList rate, rateBackup;
    std::array<PointList, kGasChannels> gas;
    PointList gamma, gammaBackup, sonic, wrt, wrtBackup;
    bool rateWrapped = false;
    bool gammaWrapped = false;
    bool wrtWrapped = false;
    // Sizes every list for a view of spanFeet feet of MD, emptied.
    void Allocate(int32_t spanFeet);
    void Free();
};

// The y of a rate in feet per hour on the feet-per-hour rate track of scale code `code`.
int32_t RateToY(float feetPerHour, int32_t code, int32_t blockHeight, int32_t rateTop,
                bool logRate, bool fromBottom);

// The records the curves take: up to a record of depth 0 or the current depth.
std::span<RECORD> CurveRecords(std::span<RECORD> records, int32_t currentDepth);

// The gas curves built record by record, only as far right as they are asked for: the points
// come out as one whole build makes them.
class GasBuild {
public:
    GasBuild() = default;
    GasBuild(const GasBuild&) = delete;
    GasBuild& operator=(const GasBuild&) = delete;
    // Takes what the build reads as it stands now: the records, the frame and the options, their
    // gas scales copied. Nothing is built yet.
    void Start(std::span<const RECORD> records, const Frame& f, const Options& o);
    // Builds on until a point lies right of lastX, or the records or the lists' room run out.
    void BuildThrough(int32_t lastX, Points& out);

private:
    std::span<const RECORD> records_;
    Frame frame_;
    Options options_;
    std::vector<int32_t> gasScales_;
    std::size_t next_ = 0;                // the next record to build
    int32_t x_ = 0;                       // its x
    bool full_ = false;
};

void BuildGas(std::span<const RECORD> records, const Frame& f, const Options& o, Points& out);

// The rate curve built record by record, only as far right as it is asked for: the points come
// out as one whole build makes them. A curve that wraps at the rate top is built whole at the
// start, since the fill of its wrapped trace takes every point.
class RateBuild {
public:
    RateBuild() = default;
    RateBuild(const RateBuild&) = delete;
    RateBuild& operator=(const RateBuild&) = delete;
    // Takes the records, the frame and the options as they stand now, empties the rate lists
    // and settles whether the curve wraps.
    void Start(std::span<const RECORD> records, const Frame& f, const Options& o, Points& out);
    // Builds on until a point lies right of lastX, or the records or the lists' room run out.
    void BuildThrough(int32_t lastX, Points& out);

private:
    // The y of a rate of the record, and its backup y where it wraps (whether the curve wraps
    // is settled at the start).
    int32_t RateY(const RECORD& r, float minutes, int32_t& backupY);
    bool Add(gfx::Point p, int32_t backupY, Points& out) const;
    // Whether a record the whole build would reach wraps, worked out without laying points.
    bool ReachedRecordsWrap(std::size_t room);

    std::span<const RECORD> records_;
    Frame frame_;
    Options options_;
    int32_t code_ = 0;                    // the feet-per-hour scale code carried on
    int32_t baseY_ = 0;
    int32_t backupBase_ = 0;
    std::size_t next_ = 0;                // the next record to build
    int32_t x_ = 0;                       // its x
    bool started_ = false;                // the staircase's opening point laid
    bool done_ = false;                   // the records or the room ran out
};

// The rate in feet per hour, or in minutes per foot; the points made.
int32_t BuildRateCurve(std::span<const RECORD> records, const Frame& f, const Options& o,
                       Points& out);
void BuildGamma(std::span<const RECORD> records, const Frame& f, const Options& o,
                const CurveSource& c, const WellTrack& track, Points& out);
void BuildSonic(std::span<const RECORD> records, const Frame& f, const Options& o,
                const CurveSource& c, Points& out);
// Zeroes the WRT values older than the blanking depth in the view's copy of the records.
void BlankOldWrtGamma(std::span<RECORD> records, const Options& o);

// The WRT gamma points built value by value, only as far right as they are asked for, and only
// for a view that draws the curve (not with gamma on the well track): the points come out as
// one whole build makes them. A curve that wraps is built whole at the start, since the fill of
// its wrapped trace takes every point.
class WrtBuild {
public:
    WrtBuild() = default;
    WrtBuild(const WrtBuild&) = delete;
    WrtBuild& operator=(const WrtBuild&) = delete;
    // Takes the records (blanked already), the frame and the options as they stand now, and
    // settles whether the curve wraps.
    void Start(std::span<const RECORD> records, const Frame& f, const Options& o, Points& out);
    // Builds on until a point lies right of lastX, or the values or the lists' room run out.
    void BuildThrough(int32_t lastX, Points& out);

private:
    std::span<const RECORD> records_;
    Frame frame_;
    Options options_;
    std::size_t next_ = 0;                // the next value: two a record
    int32_t x_ = 0;                       // its x
    bool done_ = true;
};

// Blanks the old WRT values, then builds the WRT points whole.
void BuildWrtGamma(std::span<RECORD> records, const Frame& f, const Options& o, Points& out);

// Every curve; twice the records taken, less one.
int32_t BuildAll(std::span<RECORD> records, const Frame& f, const Options& o,
                 const CurveSource& c, const WellTrack& track, Points& out);

} // namespace horizontal_curves
