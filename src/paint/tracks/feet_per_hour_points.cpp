// The rate curve's points in feet per hour: one or two per row, taken from the records or from
// the record groups of the compressed scales.
#include <algorithm>

#include "paint/LogRenderer.h"
#include "paint/tracks/RateTrackSpan.h"

namespace {

constexpr float kNoRateMinutesPerFoot = 10;   // an empty rate plots as 6 ft/hr
constexpr int32_t kNearStartFeet = 50;
constexpr uint16_t kPerRecordProfile = 136;

// Writes points in order into the caller's array, each x held between the origin and the far
// edge; a full array takes no more.
class PointWriter {
public:
    PointWriter(LogPainter& painter, std::span<gfx::Point> points, int32_t unit)
        : painter_(painter), points_(points), unit_(unit)
    {
        const RateTrackSpan track = RateTrackOf(painter);
        const bool reversed = painter.View().Settings().reverseRop != 0;
        origin_ = reversed ? track.left : track.right;
        far_ = reversed ? track.right : track.left;
    }

    int32_t Origin() const { return origin_; }
    int32_t Far() const { return far_; }
    int32_t Middle() const { return (origin_ + far_) / 2; }
    int32_t Count() const { return count_; }

    // x of a rate in minutes per foot on the record's scale.
    int32_t RateX(float minutesPerFoot, const RECORD& record) const
    {
        const float rate = minutesPerFoot > 0 ? minutesPerFoot : kNoRateMinutesPerFoot;
        return painter_.FeetPerHourToX(60 / rate, FeetPerHourScaleType(record), unit_, origin_);
    }

    void Add(int32_t x, int32_t y)
    {
        if (static_cast<std::size_t>(count_) >= points_.size())
            return;
        const int32_t held = std::clamp(x, std::min(origin_, far_), std::max(origin_, far_));
        points_[static_cast<std::size_t>(count_++)] = {held, y};
    }

    // While drilling the screen curve starts where the last live draw ended.
    void ContinueLiveCurve()
    {
        if (count_ > 0 && painter_.View().DrillingMode() && !painter_.Printing())
            points_[0].x = painter_.rateCurveEndX;
    }

private:
    LogPainter& painter_;
    std::span<gfx::Point> points_;
    int32_t unit_;
    int32_t origin_ = 0;
    int32_t far_ = 0;
    int32_t count_ = 0;
};

bool NearWellStart(const LogPainter& w, const RECORD& record)
{
    return record.depth < w.View().StartDepth() + kNearStartFeet;
}

int32_t OddExtra(int32_t h) { return h % 2 != 0 ? 1 : 0; }

// Scale mode 1: the two one-foot rates of every record.
void AddOneFootPoints(PointWriter& out, const LogPainter& w, const RECORD* record, int32_t count,
                      int32_t y, int32_t h)
{
    const RECORD& before = record[-1];
    const bool wellStart = record->depth == w.View().StartDepth();
    out.Add(wellStart ? out.Middle() : out.RateX(before.drillRateDeepFoot, before), y);
    y += h / 2;
    for (; out.Count() < count; ++record) {
        const int32_t written = out.Count();
        out.Add(out.RateX(record->drillRateShallowFoot, *record), y);
        y += h / 2;
        out.Add(out.RateX(record->drillRateDeepFoot, *record), y);
        y += h / 2 + OddExtra(h);
        if (out.Count() == written)
            return;
    }
}

// Scale mode 3 with five-foot rates: two group means to each ten-foot row.
void AddFiveFootPoints(PointWriter& out, LogPainter& p, const RECORD* record, int32_t count,
                       int32_t y, int32_t h)
{
    int32_t groupSize = 0;
    const RECORD* earlier = record - 3;
    out.Add(NearWellStart(p, *record)
                ? out.Far()
                : out.RateX(p.AverageRateOverGroup(earlier, groupSize), *earlier),
            y);
    y += h / 2;
    while (out.Count() < count) {
        const int32_t written = out.Count();
        const RECORD* group = record;
        out.Add(out.RateX(p.AverageRateOverGroup(group, groupSize), *group), y);
        y += h / 2 + OddExtra(h);
        record += groupSize;
        group = record;
        out.Add(out.RateX(p.AverageRateOverGroup(group, groupSize), *group), y);
        y += h / 2;
        record += groupSize;
        if (out.Count() == written)
            return;
    }
}

// Where the group of the row above the first row begins.
const RECORD* GroupBefore(int mode, const RECORD* record)
{
    if (mode == 3)
        return record - 5;
    return record[-1].depth % 10 != 0 ? record - 2 : record - 3;
}

// Scale modes 2 to 4: one point per row, after the point of the row above.
void AddRowPoints(PointWriter& out, LogPainter& p, const RECORD* record, int32_t count,
                  int32_t y, int32_t h)
{
    const int mode = p.Request().scaleMode;
    int32_t groupSize = 1;
    if (NearWellStart(p, *record)) {
        out.Add(out.Far(), y);
    } else if (mode == 2) {
        out.Add(out.RateX(record[-1].drillRateTwoFoot, record[-1]), y);
    } else {
        const RECORD* group = GroupBefore(mode, record);
        out.Add(out.RateX(p.AverageRateOverGroup(group, groupSize), *group), y);
    }
    y += h;
    for (int32_t row = 0; row < count; ++row, y += h) {
        if (mode == 2) {
            out.Add(out.RateX(record->drillRateTwoFoot, *record), y);
            ++record;
            continue;
        }
        out.Add(out.RateX(p.AverageRateOverGroup(record, groupSize), *record), y);
        record += groupSize;
    }
}

bool FiveFootRows(const LogPainter& w) { return w.FiveFootRateRows(); }

void AddPoints(PointWriter& out, LogPainter& p, const RECORD* first, int32_t count, int32_t y,
               int32_t h)
{
    const LogPainter& w = p;
    if (w.Request().scaleMode == 1)
        AddOneFootPoints(out, w, first, count, y, h);
    else if (FiveFootRows(w))
        AddFiveFootPoints(out, p, first, count, y, h);
    else
        AddRowPoints(out, p, first, count, y, h);
    out.ContinueLiveCurve();
}

// Profile 136's one-inch log with five-foot rates: a point for every record's two-foot mean,
// five to a row.
void AddRecordPoints(PointWriter& out, const LogPainter& w, const RECORD* record, int32_t count,
                     int32_t y, int32_t h)
{
    out.Add(NearWellStart(w, *record) ? out.Far() : out.RateX(record->drillRateTwoFoot, *record),
            y);
    y += h / 5;
    for (int32_t i = 1; i <= count; ++i) {
        out.Add(out.RateX(record[i].drillRateTwoFoot, record[i]), y);
        y = static_cast<int32_t>(y + 0.2 * h) + OddExtra(h);
    }
    out.ContinueLiveCurve();
}

} // namespace

int32_t LogPainter::BuildFeetPerHourPoints(const RECORD* first, std::span<gfx::Point> points,
                                           int32_t unit, int32_t count, int32_t y, int32_t h)
{
    if (Request().scaleMode <= 0)
        return 1;
    if (View().SiteProfile() == kPerRecordProfile)
        return BuildFeetPerHourPointsPerRecord(first, points, unit, count, y, h);
    PointWriter out(*this, points, unit);
    AddPoints(out, *this, first, count, y, h);
    return out.Count();
}

int32_t LogPainter::BuildFeetPerHourPointsPerRecord(const RECORD* first,
                                                    std::span<gfx::Point> points, int32_t unit,
                                                    int32_t count, int32_t y, int32_t h)
{
    if (Request().scaleMode <= 0)
        return 1;
    PointWriter out(*this, points, unit);
    if (FiveFootRows(*this))
        AddRecordPoints(out, *this, first, count, y, h);
    else
        AddPoints(out, *this, first, count, y, h);
    return out.Count();
}
