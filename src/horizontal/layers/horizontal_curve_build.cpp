// The point lists of the horizontal view's curves: gas and CO2 in the gas track; rate, gamma,
// sonic and WRT gamma in the rate and gamma track. Every float becomes a pixel by truncation.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "horizontal/layers/HorizontalCurves.h"

namespace horizontal_curves {

namespace {

// A foot count back from the current depth: WRT values of records shallower than that are zeroed
// before the curve is built.
constexpr int32_t kWrtBlankFeet = 300;
constexpr int32_t kWrtBlankFeetProfile21 = 150;
constexpr int kProfileShortWrt = 21;
constexpr double kGasLogDecades = 4;       // 1 to 10000 units
constexpr double kGammaLogSpan = 4;        // 0.1 to 1000 API
constexpr double kRopLogSpan = 3;          // 0.1 to 100 minutes per foot
// The logarithm has no value at 0 or below, so such rates and gamma values are plotted as 0.1 on
// the log scales.
constexpr float kLogFloor = 0.1f;
constexpr float kGasLogFloor = 0.01f;
constexpr double kSonicFactor = 2.857142857142857;
constexpr int32_t kSonicBaseBlocks = 15;

// Rounds toward zero, so 2.9 gives 2 and -2.9 gives -2. The value must fit int32_t, since
// converting one that does not is undefined behaviour.
int32_t Trunc(double v)
{
    return static_cast<int32_t>(v);
}

// The eight gas channels of a record in list order: total gas, C1 .. IC5, CO2.
std::array<float, kGasChannels> GasChannels(const RECORD& r)
{
    std::array<float, kGasChannels> v{};
    // Relies on RECORD holding the eight floats side by side from totalGas on. Moving or inserting
    // a field there shifts the channels without any compile error.
    std::memcpy(v.data(), reinterpret_cast<const char*>(&r) + offsetof(RECORD, totalGas),
                sizeof v);
    return v;
}

// A value above the rate top wraps: the excess goes to the backup point one track height
// lower, the value itself stays at the rate top. True when it wrapped.
bool WrapAtRateTop(const Frame& f, int32_t& y, int32_t& backupY)
{
    // A point exactly on the rate top does not wrap, and backupY then keeps what the caller put in
    // it, so callers set it to their base line first.
    if (y >= f.rateTop)
        return false;
    // With a rate top of 100 and a track height of 160, y = 60 gives a backup of 220 and y = 100.
    // A value more than a whole track height above, such as y = -100, would give 60, so its backup
    // is held at 100.
    backupY = std::max(y + f.TrackHeight(), f.rateTop);
    y = f.rateTop;
    return true;
}

// The y of a rate in minutes per foot on the linear scale, before any wrap.
float ScaledMinutes(const Frame& f, float minutes, float fullScale)
{
    // 1.25 minutes on a full scale of 2.5 over 160 pixels gives 80. The wrap test and the point
    // itself both go through this, so they round alike.
    return minutes * f.TrackHeight() / fullScale;
}

// The y of a WRT gamma value, before any wrap.
float ScaledWrtGamma(const Frame& f, float gamma, float fullScale)
{
    // Dividing first can round differently from ScaledMinutes. The wrap test at the start and the
    // points laid later must share this form, or they could disagree by a pixel.
    return gamma * (f.TrackHeight() / fullScale);
}

// Whether any value forEach visits stands above the rate top at y = base line less its scaled
// value, without working out every y: where scaled rises with the value and every value lies
// between 0 and a finite greatest one whose scaled value stays in range, the greatest tells.
template <typename ForEachValue, typename Scaled>
bool AnyAboveRateTop(const Frame& f, bool scaledRises, ForEachValue forEach, Scaled scaled)
{
    const auto above = [&](float v) { return f.bottomLine - Trunc(scaled(v)) < f.rateTop; };
    bool any = false;
    // A base line at or above 0 keeps the subtraction in the test from overflowing once the scaled
    // value is known to fit.
    bool plain = scaledRises && f.bottomLine >= 0;
    float greatest = 0;
    forEach([&](float v) {
        any = true;
        // Written as a negation so that NaN, which fails each comparison, also forces the
        // value-by-value pass; std::max below would pass over it.
        if (!(v >= 0))
            plain = false;
        greatest = std::max(greatest, v);
    });
    if (!any)
        return false;
    constexpr double kLargest = std::numeric_limits<int32_t>::max();
    if (plain && std::isfinite(greatest) && static_cast<double>(scaled(greatest)) < kLargest)
        return above(greatest);
    bool found = false;
    // The slow pass visits the values a second time, so forEach must be repeatable and give the
    // same values on each call.
    forEach([&](float v) { found = found || above(v); });
    return found;
}

// Gives the y before any wrap; BuildGamma applies the wrap afterwards. On the log scale 100 API
// over 160 pixels is 2 / 4 * 160 = 80 pixels above the base line.
int32_t GammaY(const Frame& f, const Options& o, float gamma)
{
    if (o.logGamma) {
        const double v = gamma <= 0 ? kLogFloor : gamma;
        return f.bottomLine - Trunc(std::log10(v) / kGammaLogSpan * f.TrackHeight());
    }
    return f.bottomLine - Trunc(gamma * (f.TrackHeight() / o.gammaFullScale));
}

// Depth in feet is the index itself. A depth outside the table gives null, which callers must test
// before reading values.
const CURVERECORD* CurveAt(const CurveSource& c, int32_t md)
{
    if (md < 0 || static_cast<std::size_t>(md) >= c.records.size())
        return nullptr;
    return &c.records[static_cast<std::size_t>(md)];
}

// Gamma drawn beside the traced path, perpendicular to it where the path is flat, and along x
// where it is steeper than 0.5.
gfx::Point OnTrackGammaPoint(const Frame& f, const Options& o, const WellTrack& track,
                             int32_t point, float gamma, gfx::Point previous)
{
    // The point number counts feet from the first path point, and the trace has one entry per
    // pixel column: foot 12 at scale 5 is column 60.
    const auto column = static_cast<std::size_t>(point) * static_cast<std::size_t>(f.scale);
    // Without a trace, or past its end, the previous point is repeated, so the curve stays where
    // it was instead of jumping.
    if (!track.trace || column >= track.trace->Size())
        return previous;
    const gfx::Point at = track.trace->At(column);
    // Each loaded row covers two feet, so points 6 and 7 both read the slope of row 3.
    const auto row = static_cast<std::size_t>(point / 2);
    // A missing or zero slope counts as 0.01, which sends the point through the flat branch below.
    float s = row < track.slope.size() ? track.slope[row] : 0.0f;
    if (s == 0)
        s = 0.01f;
    const double t = f.TrackHeight() / o.gammaFullScale;
    // With t * gamma = 80, a slope of 0.25 moves the point 23 right (80 * 0.25 + 3) and 80 up,
    // while a slope of 2 moves it 80 right and 40 up. Dividing by the slope happens only in the
    // steep case, where it cannot be zero.
    if (std::fabs(s) <= 0.5f)
        return {at.x + Trunc(t * gamma * s + 3), at.y - Trunc(t * gamma)};
    return {at.x + Trunc(t * gamma), at.y - Trunc(t * gamma / s)};
}

} // namespace

// Reserving the full room up front means Add does not reallocate, as it refuses points beyond that
// room.
void PointList::Reset(std::size_t room)
{
    points.clear();
    points.reserve(room);
    capacity = room;
    inOrder = 0;
}

bool PointList::Add(gfx::Point p)
{
    if (points.size() >= capacity)
        return false;
    // The count grows only while it equals the list's size, so the first x that falls freezes it
    // for good. For x of 10, 20, 15, 30 it stays at 2.
    if (inOrder == points.size() && (points.empty() || p.x >= points.back().x))
        ++inOrder;
    points.push_back(p);
    return true;
}

void Points::Allocate(int32_t spanFeet)
{
    // A negative span is taken as 0, since converted to an unsigned size it would become enormous.
    const auto span = static_cast<std::size_t>(std::max(spanFeet, 0));
    // A staircase needs four points for each two-foot record, plus one to open and one to close:
    // 1000 feet make 500 records and 2002 points, within the 2200 allowed.
    rate.Reset(2 * (span + 100));
    rateBackup.Reset(2 * (span + 100));
    // Gas lays one point per record in each channel. The equal room keeps the eight lists the same
    // length when they fill up.
    for (PointList& list : gas)
        list.Reset(span + 200);
    gamma.Reset(span + 200);
    gammaBackup.Reset(span + 200);
    sonic.Reset(span + 200);
    wrtBackup.Reset(span + 200);
    wrt.Reset(span + 300);
    rateWrapped = gammaWrapped = wrtWrapped = false;
}

void Points::Free()
{
    for (PointList* list : {&rate, &rateBackup, &gamma, &gammaBackup, &wrt, &wrtBackup})
        *list = {};
    for (PointList& list : gas)
        list = {};
}

int32_t RateToY(float feetPerHour, int32_t code, int32_t blockHeight, int32_t rateTop,
                bool logRate, bool fromBottom)
{
    // The rate must be above 0 for the log branch. RateBuild::RateY sees to that by turning zero
    // or negative minutes into 1 foot per hour.
    const double b = feetPerHour;
    const double d = blockHeight;
    const double m = fromBottom ? rateTop + kTrackBlocks * d : rateTop;
    if (logRate) {
        // The log scale covers two decades from h: 3 to 300 feet per hour for code 1, and 6 to 600
        // for the other codes.
        const double h = code == 1 ? 3 : 6;
        return Trunc(m - std::log(b / h) / (std::log(100 * h) - std::log(h)) * kTrackBlocks * d);
    }
    // Five blocks, a quarter of the 20-block track. The linear scales below are written in these
    // quarters.
    const double f = 5 * d;
    double deflection = 0;
    // The pieces of a scale meet at their break points, so the curve has no step there. On code 4,
    // 150 feet per hour gives 2f + 50 * f / 100 = 2.5f, or 100 pixels with blocks of 8. Change a
    // limit and its offset together.
    switch (code) {
    case 1:
        deflection = b * f / 25;
        break;
    case 2:
        deflection = b <= 50 ? b * f / 25 : b <= 100 ? 2 * f + (b - 50) * f / 50
                                                     : 3 * f + (b - 100) * f / 100;
        break;
    case 3:
        deflection = b <= 150 ? b * f / 50 : 3 * f + (b - 150) * f / 150;
        break;
    case 4:
        deflection = b <= 100 ? b * f / 50 : b <= 200 ? 2 * f + (b - 100) * f / 100
                                                      : 3 * f + (b - 200) * f / 200;
        break;
    case 5:
        deflection = b * f / 10;
        break;
    case 6:
        deflection = b <= 200 ? b * f / 100 : 2 * f + (b - 200) * f / 200;
        break;
    case 7:
        deflection = b <= 400 ? b * f / 200 : b <= 800 ? 2 * f + (b - 400) * f / 400
                                                       : 3 * f + (b - 800) * f / 400;
        break;
    // An unknown code, 0 included, leaves the deflection at 0, so the rate lies on the scale's
    // origin.
    default:
        break;
    }
    return Trunc(fromBottom ? m - deflection : m + deflection);
}

std::span<RECORD> CurveRecords(std::span<RECORD> records, int32_t currentDepth)
{
    const auto end = std::find_if(records.begin(), records.end(), [&](const RECORD& r) {
        // The cut falls at the first such record, which is itself left out along with everything
        // after it. The result still views the caller's records, so writes through it change them.
        return r.depth == 0 || r.depth >= currentDepth;
    });
    return records.first(static_cast<std::size_t>(end - records.begin()));
}

void GasBuild::Start(std::span<const RECORD> records, const Frame& f, const Options& o)
{
    records_ = records;
    frame_ = f;
    options_ = o;
    gasScales_.assign(o.gasScales.begin(), o.gasScales.end());
    // The span must point at the build's own copy, as the caller's table may be gone by the next
    // BuildThrough. The records are not copied and must outlive the build.
    options_.gasScales = gasScales_;
    next_ = 0;
    x_ = f.leftMargin;
    full_ = false;
}

// The position is kept between calls, so a call with a larger lastX carries on where the last one
// stopped. Start does not empty the gas lists; they must come in emptied, as Allocate leaves them.
void GasBuild::BuildThrough(int32_t lastX, Points& out)
{
    const Frame& f = frame_;
    const Options& o = options_;
    const int32_t g = f.TrackHeight();
    const int32_t step = Trunc(2.0 * f.scale);
    // Most channels of most records read nothing: the floor's logarithm is worked out once.
    const float floorLog = std::log10(kGasLogFloor);
    // On until the last point built lies right of lastX.
    for (; !full_ && next_ < records_.size() && (next_ == 0 || x_ - step <= lastX); ++next_) {
        const RECORD& r = records_[next_];
        // The record's own scale code counts only with vertical scales on the linear track, and a
        // code outside 1 to 9 is read as 2.
        int32_t index = o.gasScale;
        if (o.verticalGasScales && !o.logGas)
            index = r.gasScaleCode >= 1 && r.gasScaleCode <= 9 ? r.gasScaleCode : 2;
        // Looked up on the log scale too, so the table needs at least one entry whenever there are
        // records.
        const double full = ScaleEntry(o.gasScales, index);
        std::array<float, kGasChannels> v = GasChannels(r);
        for (int j = 0; j < kGasChannels; ++j) {
            int32_t y = 0;
            // Gas units lose their fraction before scaling: 250.7 on a full scale of 1000 over 160
            // pixels is 250 * 160 / 1000 = 40 pixels above the gas bottom.
            if (!o.logGas) {
                if (j == kGasChannels - 1 && o.co2Recorded)
                    y = Trunc(std::fabs(v[j]) * g / o.co2FullScale);
                else
                    y = f.gasBottom - Trunc(std::abs(Trunc(v[j])) * g / full);
                y = std::clamp(y, f.customTracksHeight, f.gasBottom);
            } else {
                // On the log scale the last channel plots nc5 instead of the last float of the
                // block.
                float value = j == kGasChannels - 1 ? r.nc5 : v[j];
                value = value == 0 ? kGasLogFloor : std::fabs(value);
                // Other channels plot a negative value by its size; a negative nc5 goes to the
                // floor instead.
                if (j == kGasChannels - 1 && r.nc5 <= 0)
                    value = kGasLogFloor;
                const float decades = value == kGasLogFloor ? floorLog : std::log10(value);
                y = f.gasBottom - Trunc(decades / kGasLogDecades * g);
                // Anything below 1 unit has a negative logarithm and would fall under the track,
                // so it is held at the gas bottom. 100 units stand 2 / 4 * 160 = 80 pixels above
                // it.
                y = std::min(y, f.gasBottom);
            }
            if (!out.gas[static_cast<std::size_t>(j)].Add({x_, y})) {
                // Remembered, so that later calls return without trying the full lists again.
                full_ = true;
                return;
            }
        }
        x_ += step;
    }
}

void BuildGas(std::span<const RECORD> records, const Frame& f, const Options& o, Points& out)
{
    GasBuild build;
    build.Start(records, f, o);
    build.BuildThrough(std::numeric_limits<int32_t>::max(), out);
}

void RateBuild::Start(std::span<const RECORD> records, const Frame& f, const Options& o,
                      Points& out)
{
    records_ = records;
    frame_ = f;
    options_ = o;
    // The rate curve reads no gas scales; dropping the span avoids keeping a view of a table the
    // caller may release.
    options_.gasScales = {};
    // Records with selector 0 take the last nonzero code before them, so the first record's code
    // starts the chain.
    code_ = records.empty() ? 0 : records.front().rateScaleSelector;
    baseY_ = o.feetPerHour ? f.rateTop : f.bottomLine;
    backupBase_ = o.blockedRop ? f.bottomLine : f.bottomLine - 1;
    next_ = 0;
    x_ = f.leftMargin;
    started_ = false;
    done_ = false;
    // Resetting to the list's own capacity empties it but keeps the room set by Allocate, which
    // must therefore have run before.
    out.rate.Reset(out.rate.capacity);
    out.rateBackup.Reset(out.rateBackup.capacity);
    if (ReachedRecordsWrap(out.rate.capacity)) {
        // The flag is raised here and lowered by Allocate, and it is settled before any point is
        // laid.
        out.rateWrapped = true;
        BuildThrough(std::numeric_limits<int32_t>::max(), out);
    }
}

bool RateBuild::ReachedRecordsWrap(std::size_t room)
{
    // Feet-per-hour rates are held at the track edge in RateY, not wrapped. Log rates can still be
    // split there, but do not raise the flag.
    if (options_.feetPerHour || options_.logRop)
        return false;
    // The whole build works out a record's rates only while every point before it found room.
    const std::size_t reached =
        options_.blockedRop ? room / 4 + (room % 4 != 0 ? 1 : 0) : room / 2 + 1;
    // With room for 10 points, a line fits 5 records and works out a sixth before it is refused. A
    // staircase uses 1 opening point and 8 for two records, then works out a third, giving 10 / 4
    // + 1 = 3.
    const std::span<const RECORD> records = records_.first(std::min(records_.size(), reached));
    const Frame& f = frame_;
    const float fullScale = options_.rateFullScale;
    return AnyAboveRateTop(
        f, fullScale > 0 && f.TrackHeight() >= 0,
        [&](const auto& visit) {
            for (const RECORD& r : records) {
                visit(r.drillRateShallowFoot);
                visit(r.drillRateDeepFoot);
            }
        },
        [&](float minutes) { return ScaledMinutes(f, minutes, fullScale); });
}

int32_t RateBuild::RateY(const RECORD& r, float minutes, int32_t& backupY)
{
    const Frame& f = frame_;
    const Options& o = options_;
    if (o.feetPerHour) {
        // Changes the code carried on, so records must be passed in order.
        if (r.rateScaleSelector != 0)
            code_ = r.rateScaleSelector;
        // 3 minutes per foot is 20 feet per hour. Zero or less would divide by zero or turn
        // negative, so it counts as 1.
        const float fph = minutes <= 0 ? 1.0f : 60.0f / minutes;
        const int32_t y =
            RateToY(fph, code_, f.blockHeight, f.rateTop, o.logRate, o.rateFromBottom);
        // Only the side toward which fast rates move is limited: the top when measured from the
        // bottom, the base line otherwise.
        return o.rateFromBottom ? std::max(y, f.rateTop) : std::min(y, f.bottomLine);
    }
    const int32_t h = f.TrackHeight();
    int32_t y = 0;
    if (o.logRop) {
        const double v = minutes <= 0 ? kLogFloor : minutes;
        // The factor 10 puts 0.1 minutes on the base line, as log10(1) is 0. One minute is a third
        // of the way up: 53 pixels of 160.
        y = f.bottomLine - Trunc(std::log10(10 * v) / kRopLogSpan * h);
    } else {
        y = f.bottomLine - Trunc(ScaledMinutes(f, minutes, o.rateFullScale));
    }
    (void)WrapAtRateTop(f, y, backupY);
    return y;
}

bool RateBuild::Add(gfx::Point p, int32_t backupY, Points& out) const
{
    // A backup point is added only after its main point was kept, so the same index means the same
    // rate in both lists.
    const bool kept = out.rate.Add(p);
    if (kept && !options_.feetPerHour)
        (void)out.rateBackup.Add({p.x, backupY});
    return kept;
}

// Two rates a record as a line, or as a staircase of four points a record between an opening
// and a closing point at the base line.
void RateBuild::BuildThrough(int32_t lastX, Points& out)
{
    if (done_)
        return;
    const int32_t s = frame_.scale;
    const bool blocked = options_.blockedRop;
    // Done once however many calls the build takes; a second opening point would draw the base
    // line back into the curve.
    if (!started_) {
        started_ = true;
        if (blocked && !Add({frame_.leftMargin, baseY_}, backupBase_, out)) {
            done_ = true;
            return;
        }
    }
    for (; next_ < records_.size(); ++next_) {
        // Checked before each record, so the build ends with a point beyond lastX and the line
        // drawn reaches past that edge.
        if (!out.rate.points.empty() && out.rate.points.back().x > lastX)
            return;
        const RECORD& r = records_[next_];
        int32_t b1 = backupBase_;
        int32_t b2 = backupBase_;
        const int32_t y1 = RateY(r, r.drillRateShallowFoot, b1);
        const int32_t y2 = RateY(r, r.drillRateDeepFoot, b2);
        // The && chain lays the points left to right and stops at the first refusal. From x = 40
        // at scale 5 a staircase record gives x of 40, 45, 45 and 50: the first rate over one
        // foot, then the second over the next.
        const bool kept = blocked ? Add({x_, y1}, b1, out) && Add({x_ + s, y1}, b1, out) &&
                                        Add({x_ + s, y2}, b2, out) &&
                                        Add({x_ + 2 * s, y2}, b2, out)
                                  : Add({x_, y1}, b1, out) && Add({x_ + s, y2}, b2, out);
        if (!kept) {
            done_ = true;
            return;
        }
        x_ += 2 * s;
    }
    // Reached only once the records run out, so a build paused at lastX does not drop to the base
    // line in mid-curve.
    if (blocked && !out.rate.points.empty())
        (void)Add({out.rate.points.back().x, baseY_}, backupBase_, out);
    done_ = true;
}

int32_t BuildRateCurve(std::span<const RECORD> records, const Frame& f, const Options& o,
                       Points& out)
{
    RateBuild build;
    build.Start(records, f, o, out);
    build.BuildThrough(std::numeric_limits<int32_t>::max(), out);
    return out.rate.Count();
}

void BuildGamma(std::span<const RECORD> records, const Frame& f, const Options& o,
                const CurveSource& c, const WellTrack& track, Points& out)
{
    if (c.records.empty() || f.firstMd >= c.lastDepth)
        return;
    const gfx::Point start{f.leftMargin, f.bottomLine};
    // The opening point also makes sure the list is not empty when the on-track case below reads
    // its last point.
    if (!out.gamma.Add(start) || !(o.gammaOnWellTrack || out.gammaBackup.Add(start)))
        return;
    const int32_t points = 2 * static_cast<int32_t>(records.size());
    for (int32_t i = 1; i <= points; ++i) {
        const int32_t md = f.firstMd + i;
        if (md > c.lastDepth)
            return;
        const int32_t x = f.leftMargin + i * f.scale;
        const CURVERECORD* record = CurveAt(c, md);
        // A foot without curve data lies on the base line at its own x.
        gfx::Point p{x, f.bottomLine};
        int32_t backupY = f.bottomLine;
        // At the last depth itself the point stays on the base line, which closes the curve; the
        // loop returns one foot later.
        if (record && md < c.lastDepth) {
            const float gamma = record->values[curve_value::kGamma];
            if (o.gammaOnWellTrack) {
                p = OnTrackGammaPoint(f, o, track, i, gamma, out.gamma.points.back());
            } else {
                p.y = GammaY(f, o, gamma);
                // A log value is split at the rate top as well, but only the linear scale reports
                // the curve as wrapped.
                if (WrapAtRateTop(f, p.y, backupY) && !o.logGamma)
                    out.gammaWrapped = true;
                if (backupY > f.bottomLine)
                    backupY = f.bottomLine;
            }
        }
        if (!out.gamma.Add(p))
            return;
        if (!o.gammaOnWellTrack)
            (void)out.gammaBackup.Add({x, backupY});
    }
}

void BuildSonic(std::span<const RECORD> records, const Frame& f, const Options& o,
                const CurveSource& c, Points& out)
{
    if (!o.sonicShown || c.records.empty() || f.firstMd >= c.lastDepth)
        return;
    const int32_t base = f.bottomLine - kSonicBaseBlocks * f.blockHeight;
    const int32_t points = 2 * static_cast<int32_t>(records.size());
    for (int32_t i = 0; i <= points; ++i) {
        const int32_t md = f.firstMd + i;
        const CURVERECORD* record = CurveAt(c, md);
        // The sonic curve ends at the first depth without a record, where gamma carries on along
        // the base line.
        if (md >= c.lastDepth || !record)
            return;
        int32_t x = f.leftMargin + i * f.scale;
        const float value = record->values[curve_value::kSonic];
        int32_t y = base;
        // A record whose own depth lies before the view's first foot is put on the sonic base line
        // at the left margin.
        if (record->values[curve_value::kDepth] < static_cast<float>(f.firstMd)) {
            x = f.leftMargin;
        } else if (o.logGamma) {
            const double v = value <= 0 ? kLogFloor : value;
            y = f.bottomLine - Trunc(std::log10(v) / kGammaLogSpan * f.TrackHeight());
        } else {
            // Larger linear values go down the image from the sonic base line, 15 blocks above the
            // bottom.
            y = base + Trunc(value * f.TrackHeight() * kSonicFactor);
        }
        // Off-scale values stay inside the track.
        if (!out.sonic.Add({x, std::clamp(y, f.rateTop, f.bottomLine)}))
            return;
    }
}

void BlankOldWrtGamma(std::span<RECORD> records, const Options& o)
{
    const int32_t keep =
        o.siteProfile == kProfileShortWrt ? kWrtBlankFeetProfile21 : kWrtBlankFeet;
    for (RECORD& r : records) {
        // At a current depth of 10000 a keep of 300 zeroes records shallower than 9700; 9700
        // itself stays. The records are changed in place.
        if (r.depth < o.currentDepth - keep) {
            r.gammaFirst = 0;
            r.gammaSecond = 0;
        }
    }
}

void WrtBuild::Start(std::span<const RECORD> records, const Frame& f, const Options& o,
                     Points& out)
{
    records_ = records;
    frame_ = f;
    options_ = o;
    options_.gasScales = {};
    next_ = 0;
    x_ = f.leftMargin;
    // Only a view that draws the curve needs its points: a long lateral's are many.
    done_ = o.gammaOnWellTrack || !o.wrtGammaShown;
    if (done_)
        return;
    // The whole build works out a value only while every point before it found room.
    const std::size_t reached = std::min(2 * records.size(), out.wrt.capacity + 1);
    const float fullScale = o.gammaFullScale;
    const bool wraps = AnyAboveRateTop(
        f, f.TrackHeight() / fullScale >= 0,
        [&](const auto& visit) {
            for (std::size_t k = 0; k < reached; ++k) {
                // Values are numbered two to a record: value 5 is the second gamma of record 2.
                // BuildThrough counts them the same way.
                const RECORD& r = records[k / 2];
                visit(k % 2 == 0 ? r.gammaFirst : r.gammaSecond);
            }
        },
        [&](float gamma) { return ScaledWrtGamma(f, gamma, fullScale); });
    // Must come after next_, x_ and done_ are set, as BuildThrough starts from them.
    if (wraps) {
        out.wrtWrapped = true;
        BuildThrough(std::numeric_limits<int32_t>::max(), out);
    }
}

void WrtBuild::BuildThrough(int32_t lastX, Points& out)
{
    const Frame& f = frame_;
    for (; !done_ && next_ < 2 * records_.size(); ++next_) {
        if (!out.wrt.points.empty() && out.wrt.points.back().x > lastX)
            return;
        const RECORD& r = records_[next_ / 2];
        const float value = next_ % 2 == 0 ? r.gammaFirst : r.gammaSecond;
        int32_t y = f.bottomLine - Trunc(ScaledWrtGamma(f, value, options_.gammaFullScale));
        // An unwrapped value leaves its backup point one pixel above the base line.
        int32_t backupY = f.bottomLine - 1;
        // Whether the curve wraps was settled at the start.
        (void)WrapAtRateTop(f, y, backupY);
        if (!out.wrt.Add({x_, y})) {
            done_ = true;
            return;
        }
        (void)out.wrtBackup.Add({x_, backupY});
        x_ += f.scale;
    }
    done_ = true;
}

void BuildWrtGamma(std::span<RECORD> records, const Frame& f, const Options& o, Points& out)
{
    // Blanking comes first, or a high old value could mark the curve as wrapped although it is
    // then drawn as zero.
    BlankOldWrtGamma(records, o);
    WrtBuild build;
    build.Start(records, f, o, out);
    build.BuildThrough(std::numeric_limits<int32_t>::max(), out);
}

int32_t BuildAll(std::span<RECORD> records, const Frame& f, const Options& o,
                 const CurveSource& c, const WellTrack& track, Points& out)
{
    // All curves get the same cut of records, so they end at the same depth at most. The blanking
    // inside BuildWrtGamma reaches the caller's records through it.
    const std::span<RECORD> taken = CurveRecords(records, o.currentDepth);
    BuildGas(taken, f, o, out);
    (void)BuildRateCurve(taken, f, o, out);
    BuildGamma(taken, f, o, c, track, out);
    BuildWrtGamma(taken, f, o, out);
    BuildSonic(taken, f, o, c, out);
    // 500 records give 999, and no records give -1, which the caller must expect.
    return 2 * static_cast<int32_t>(taken.size()) - 1;
}

} // namespace horizontal_curves
